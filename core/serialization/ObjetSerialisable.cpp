#include "core/serialization/ObjetSerialisable.h"

#include <QHash>

#include <utility>

namespace {

// The flag handed from TObjetSerialisable::Creer to the default constructor
// of the object it makes. Consumed by the first serializable object
// constructed, which is the outermost one (its base part runs first), so
// objects its constructor makes in turn get false.
thread_local bool tAutoLiberationDemandee = false;

QHash<TClass, TObjetSerialisable::TDeclarationInstanciateurs>* gDeclarations = nullptr;

TObjetSerialisable::TDeclarationInstanciateurs DeclarationDe(TClass classe)
{
    if (gDeclarations)
        for (TClass c = classe; c; c = c->Parent)
            if (auto d = gDeclarations->value(c, nullptr))
                return d;
    return &TObjetSerialisable::DeclarerInstanciateurs;
}

} // namespace

TObjetSerialisable::TObjetSerialisable()
    : TObjetInterfacable(std::exchange(tAutoLiberationDemandee, false) ? TLiberation::ALaDerniereReference : TLiberation::ParLeProprietaire)
{
}

TObjetSerialisable::TObjetSerialisable(TLiberation ALiberation) : TObjetInterfacable(ALiberation)
{
    // A descendant that imposes its flag still uses up the one asked for,
    // which must not reach the objects its constructor makes.
    tAutoLiberationDemandee = false;
}

void TObjetSerialisable::Serialiser(IFormatter*, TypeClasseFormatSerialisation) {}

void TObjetSerialisable::Deserialiser(IFormatter*, TypeClasseFormatSerialisation) {}

Ref<IMetaInfoClasse> TObjetSerialisable::GetMetaInfoClasse()
{
    return DeclarerMetaInfoClasse(ClassType());
}

TObjetSerialisable* TObjetSerialisable::Creer(TClass AClasse, bool AAutoLiberation)
{
    if (!AClasse || !AClasse->InheritsFrom(TObjetSerialisable::Classe()) || !AClasse->Fabrique)
        return nullptr;
    struct TDrapeau
    {
        explicit TDrapeau(bool valeur) { tAutoLiberationDemandee = valeur; }
        ~TDrapeau() { tAutoLiberationDemandee = false; }
    } drapeau(AAutoLiberation);
    return static_cast<TObjetSerialisable*>(AClasse->Creer());
}

Ref<IMetaInfoClasse> TObjetSerialisable::DeclarerMetaInfoClasse(TClass AClasse)
{
    // Test and declaration in one step, whoever asks first (a writer taking
    // an object's identity on another thread, or the start-up).
    TVerrouMetaInfo verrou;
    Ref<IMetaInfoClasse> meta = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
    if (meta && !Supports<IInstanciateur>(meta))
        DeclarationDe(AClasse)(AClasse, meta);
    return meta;
}

void TObjetSerialisable::DeclarerInstanciateurs(TClass AClasse, const Ref<IMetaInfoClasse>& AMetaInfoClasse)
{
    if (!AMetaInfoClasse)
        return;
    // An extension the meta-information refuses frees itself at once.
    AMetaInfoClasse->AjouterExtension(IInstanciateur::IID, Nouveau<TInstanciateurObjetSerialisable>(AClasse));
    AMetaInfoClasse->AjouterExtension(IInstanciateurObjetSerialisable::IID, Nouveau<TInstanciateurObjetSerialisable>(AClasse));
}

void TObjetSerialisable::RedefinirDeclarerInstanciateurs(TClass AClasse, TDeclarationInstanciateurs ADeclaration)
{
    if (!AClasse)
        return;
    if (!gDeclarations) {
        gDeclarations = new QHash<TClass, TDeclarationInstanciateurs>;
        TClasseFinalisable::EnregistrerFinaliseur(&TObjetSerialisable::Finaliser);
    }
    if (ADeclaration)
        gDeclarations->insert(AClasse, ADeclaration);
    else
        gDeclarations->remove(AClasse);
}

void TObjetSerialisable::Finaliser()
{
    delete gDeclarations;
    gDeclarations = nullptr;
}

// ---------------------------------------------------------------------------

TObject* TInstanciateurObjetSerialisable::CreerInstance()
{
    return TObjetSerialisable::Creer(FClasse, false);
}

TObject* TInstanciateurObjetSerialisable::InstancierObjetSerialisable(bool AAutoLiberation)
{
    return TObjetSerialisable::Creer(FClasse, AAutoLiberation);
}

// ---------------------------------------------------------------------------

void InitialiserUnite_ObjetSerialisable()
{
    TSingletonMetaInfo::GetMetaInfo(IInstanciateurObjetSerialisable::IID, QStringLiteral("IInstanciateurObjetSerialisable"));
}
