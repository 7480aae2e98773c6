#pragma once
// Exceptions that cross the client-server link with their class: the side
// that caught one writes it through a formatter, the other side reads it back
// as an object of the same class, with its message and fields, and raises it
// again with its dynamic type. An exception of any other class travels as an
// EExceptionRendueSerialisable that names the class it stands for.
//
// Executing side:
//   catch (const std::exception& e) { EcrireException(formateur, e); }
// Calling side:
//   if (Exception* e = LireException(formateur))
//       LeverException(e);
//
// A serializable exception is an interface object that counts nothing: it
// lives until the exception machinery (or its owner) frees it, whatever
// interface references were taken on it while it was written or read.

#include "core/serialization/ObjetSerialisable.h"

#include "core/object/Instanciateurs.h"
#include "core/object/MetaInfo.h"

#include "compat/rtl/Exceptions.h"

#include <exception>

class EExceptionSerialisable : public Exception, public virtual IFSTout, public virtual IAvecMetaInfoClasse
{
    CV_EXCEPTION(EExceptionSerialisable, Exception)

    HRESULT QueryInterface(const TGUID& iid, void** obj) final;
    // No counting block: references taken on the exception count nothing.
    TCompteurObjet* _Compteur() final { return nullptr; }

    // The message; descendants write their fields after the inherited part.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // DeclarerMetaInfoClasse of the exception's class.
    Ref<IMetaInfoClasse> GetMetaInfoClasse() override;

    // The class meta-information of AClasse, with its instanciator attached on
    // the first request. Called at start-up for every class that may be read
    // back before one has been written.
    static Ref<IMetaInfoClasse> DeclarerMetaInfoClasse(TClass AClasse);
    template <class C>
    static Ref<IMetaInfoClasse> DeclarerMetaInfoClasse()
    {
        return DeclarerMetaInfoClasse(ClasseDe<C>());
    }

    // Attaches a TInstanciateurExceptionSerialisable of AClasse to its
    // meta-information under IInstanciateur.
    static void DeclarerInstanciateur(TClass AClasse, const Ref<IMetaInfoClasse>& AMetaInfo);

    // A class whose instanciator is not the base one registers its own
    // declaration at start-up; it serves the class and its descendants.
    using TDeclarationInstanciateur = void (*)(TClass AClasse, const Ref<IMetaInfoClasse>& AMetaInfo);
    static void RedefinirDeclarerInstanciateur(TClass AClasse, TDeclarationInstanciateur ADeclaration);
    static void Finaliser();

protected:
    // The exception's own interfaces; a descendant that adds one answers it,
    // then asks its parent. The pointer handed out is not counted.
    virtual bool ChercherInterface(const TGUID& iid, void** obj);

    template <class I, class C>
    static bool Repondre(C* objet, void** obj)
    {
        *obj = static_cast<I*>(objet);
        return true;
    }
};

// A title shown above the message.
class EExceptionSerialisableAvecTitre : public EExceptionSerialisable
{
    CV_EXCEPTION(EExceptionSerialisableAvecTitre, EExceptionSerialisable)

    // Message, then the title.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    QString FTitre;
};

// Stands for an exception whose class cannot travel.
class EExceptionRendueSerialisable : public EExceptionSerialisable
{
    CV_EXCEPTION(EExceptionRendueSerialisable, EExceptionSerialisable)

    EExceptionRendueSerialisable(const QString& AMessage, const QString& ANomClasseExceptionOrigine)
        : EExceptionSerialisable(AMessage), FNomClasseExceptionOrigine(ANomClasseExceptionOrigine)
    {
    }

    // Message, then the class name.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    QString FNomClasseExceptionOrigine;
};

// Makes an exception of the remembered class with an empty message.
class TInstanciateurExceptionSerialisable : public TCustomInstanciateur
{
    CV_CLASSE(TInstanciateurExceptionSerialisable, TCustomInstanciateur)

    explicit TInstanciateurExceptionSerialisable(TClass AClasse) : TCustomInstanciateur(AClasse) {}

    // nullptr for a class that is not a serializable exception.
    TObject* CreerInstance() override;
};

// The class name an exception travels under when its class cannot: the
// class name for the system's exceptions, the C++ type name for the others.
QString NomClasseException(const std::exception& AException);

// Writes an exception as an object in the full format: a serializable
// exception as it is, any other as an EExceptionRendueSerialisable with its
// message and class name.
void EcrireException(IFormatter* AFormateur, const std::exception& AException);

// Reads what EcrireException wrote: a new exception of the class written,
// owned by the caller; nullptr when no object was written. An object that is
// not a serializable exception is freed and EReadError raised.
Exception* LireException(IFormatter* AFormateur);

// Raises a copy of AException with its dynamic type and frees AException.
[[noreturn]] void LeverException(Exception* AException);

// Declares the meta-information of the three exception classes above.
void InitialiserUnite_ExceptionSerialisable();
