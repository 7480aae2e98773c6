#pragma once
// Serializable objects: the base of the counted objects that travel through
// a formatter as objects (parameter serializers, proxies, service
// descriptions, results, network orders...).
//
// TObjetSerialisable gives each descendant:
// - IFSTout, bound to the virtual Serialiser / Deserialiser that the
//   descendant overrides as a pair (same items, same order, usually after
//   the inherited call);
// - IAvecMetaInfoClasse, through which a formatter learns the object's
//   class identity (its class meta-information, named after the class in
//   upper case);
// - the instanciators in its class meta-information, declared on first
//   request, through which a reader recreates an object of the right class
//   from the name found on the stream.
//
// The virtual constructor: a descendant keeps a default constructor. When an
// instanciator creates the object, TObjetSerialisable's default constructor
// receives the self-freeing flag the instanciator was asked for; a
// descendant that always frees itself at its last release passes
// TLiberation::ALaDerniereReference to TObjetSerialisable instead, whatever
// was asked.

#include "core/serialization/Formateur.h"

#include "core/object/Instanciateurs.h"
#include "core/object/MetaInfo.h"
#include "core/object/ObjetInterfacable.h"

struct IInstanciateurObjetSerialisable : virtual IInterface
{
    CV_INTERFACE(IInstanciateurObjetSerialisable, IInterface, "{A664AAF8-770B-407F-A93F-BDA33DEF5137}")
    // A new instance of the instanciator's class, made by its virtual
    // constructor with the given flag.
    virtual TObject* InstancierObjetSerialisable(bool AAutoLiberation) = 0;
};

class TObjetSerialisable : public TObjetInterfacable, public virtual IFSTout, public virtual IAvecMetaInfoClasse
{
    CV_CLASSE(TObjetSerialisable, TObjetInterfacable)
    CV_INTERFACES(TObjetSerialisable, IFSTout, IAvecMetaInfoClasse)

    // The flag of the instanciation in progress, false when made directly.
    TObjetSerialisable();
    explicit TObjetSerialisable(TLiberation ALiberation);

    // Nothing here: an object that does not override them travels as its
    // class identity alone.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // DeclarerMetaInfoClasse of the object's class.
    Ref<IMetaInfoClasse> GetMetaInfoClasse() override;

    // The virtual constructor (Create): a new object of the class, or
    // nullptr for a class without factory or not a serializable object.
    static TObjetSerialisable* Creer(TClass AClasse, bool AAutoLiberation);

    // The class meta-information of AClasse, with the class's instanciators
    // declared on the first request (when it does not answer IInstanciateur
    // yet). Call it at start-up for every class that may be read back.
    static Ref<IMetaInfoClasse> DeclarerMetaInfoClasse(TClass AClasse);
    template <class C>
    static Ref<IMetaInfoClasse> DeclarerMetaInfoClasse()
    {
        return DeclarerMetaInfoClasse(ClasseDe<C>());
    }

    // Attaches two TInstanciateurObjetSerialisable of AClasse to its
    // meta-information: as IInstanciateur and as IInstanciateurObjetSerialisable.
    static void DeclarerInstanciateurs(TClass AClasse, const Ref<IMetaInfoClasse>& AMetaInfoClasse);

    // A class that declares instanciators of its own registers its
    // declaration at start-up; it serves the class and its descendants that
    // have none of their own.
    using TDeclarationInstanciateurs = void (*)(TClass AClasse, const Ref<IMetaInfoClasse>& AMetaInfoClasse);
    static void RedefinirDeclarerInstanciateurs(TClass AClasse, TDeclarationInstanciateurs ADeclaration);
    static void Finaliser();
};

// Makes objects of one serializable class with their virtual constructor.
class TInstanciateurObjetSerialisable : public TCustomInstanciateur, public virtual IInstanciateurObjetSerialisable
{
    CV_CLASSE(TInstanciateurObjetSerialisable, TCustomInstanciateur)
    CV_INTERFACES(TInstanciateurObjetSerialisable, IInstanciateurObjetSerialisable)

    explicit TInstanciateurObjetSerialisable(TClass AClasse) : TCustomInstanciateur(AClasse) {}

    // Self-freeing flag false (unless the class forces it).
    TObject* CreerInstance() override;
    TObject* InstancierObjetSerialisable(bool AAutoLiberation) override;
};

// Declares the meta-information of IInstanciateurObjetSerialisable.
void InitialiserUnite_ObjetSerialisable();
