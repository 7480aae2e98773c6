#include "core/results/ExceptionSerialisable.h"

#include <QHash>

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace {

QHash<TClass, EExceptionSerialisable::TDeclarationInstanciateur>* gDeclarations = nullptr;

EExceptionSerialisable::TDeclarationInstanciateur DeclarationDe(TClass classe)
{
    if (gDeclarations)
        for (TClass c = classe; c; c = c->Parent)
            if (auto d = gDeclarations->value(c, nullptr))
                return d;
    return &EExceptionSerialisable::DeclarerInstanciateur;
}

} // namespace

HRESULT EExceptionSerialisable::QueryInterface(const TGUID& iid, void** obj)
{
    *obj = nullptr;
    return ChercherInterface(iid, obj) ? S_OK : E_NOINTERFACE;
}

bool EExceptionSerialisable::ChercherInterface(const TGUID& iid, void** obj)
{
    if (iid == IInterface::IID)
        return Repondre<IInterface>(this, obj);
    if (iid == IFSTout::IID)
        return Repondre<IFSTout>(this, obj);
    if (iid == IAvecMetaInfoClasse::IID)
        return Repondre<IAvecMetaInfoClasse>(this, obj);
    return false;
}

void EExceptionSerialisable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    AFormateur->EcrireString(Message());
}

void EExceptionSerialisable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    QString message;
    AFormateur->LireString(message);
    SetMessage(message);
}

Ref<IMetaInfoClasse> EExceptionSerialisable::GetMetaInfoClasse()
{
    return DeclarerMetaInfoClasse(ClassType());
}

Ref<IMetaInfoClasse> EExceptionSerialisable::DeclarerMetaInfoClasse(TClass AClasse)
{
    // Test and declaration in one step, whoever asks first.
    TVerrouMetaInfo verrou;
    Ref<IMetaInfoClasse> meta = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
    if (meta && !Supports<IInstanciateur>(meta))
        DeclarationDe(AClasse)(AClasse, meta);
    return meta;
}

void EExceptionSerialisable::DeclarerInstanciateur(TClass AClasse, const Ref<IMetaInfoClasse>& AMetaInfo)
{
    if (AMetaInfo)
        AMetaInfo->AjouterExtension(IInstanciateur::IID, Nouveau<TInstanciateurExceptionSerialisable>(AClasse));
}

void EExceptionSerialisable::RedefinirDeclarerInstanciateur(TClass AClasse, TDeclarationInstanciateur ADeclaration)
{
    if (!AClasse)
        return;
    TVerrouMetaInfo verrou;
    if (!gDeclarations) {
        gDeclarations = new QHash<TClass, TDeclarationInstanciateur>;
        TClasseFinalisable::EnregistrerFinaliseur(&EExceptionSerialisable::Finaliser);
    }
    if (ADeclaration)
        gDeclarations->insert(AClasse, ADeclaration);
    else
        gDeclarations->remove(AClasse);
}

void EExceptionSerialisable::Finaliser()
{
    delete gDeclarations;
    gDeclarations = nullptr;
}

// ---------------------------------------------------------------------------

void EExceptionSerialisableAvecTitre::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireString(FTitre);
}

void EExceptionSerialisableAvecTitre::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireString(FTitre);
}

void EExceptionRendueSerialisable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireString(FNomClasseExceptionOrigine);
}

void EExceptionRendueSerialisable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireString(FNomClasseExceptionOrigine);
}

// ---------------------------------------------------------------------------

TObject* TInstanciateurExceptionSerialisable::CreerInstance()
{
    if (!FClasse || !FClasse->InheritsFrom(EExceptionSerialisable::Classe()))
        return nullptr;
    return FClasse->Creer();
}

// ---------------------------------------------------------------------------

QString NomClasseException(const std::exception& AException)
{
    if (const auto* e = dynamic_cast<const Exception*>(&AException))
        return e->ClassName();
    const char* nom = typeid(AException).name();
    int statut = 0;
    char* lisible = abi::__cxa_demangle(nom, nullptr, nullptr, &statut);
    const QString resultat = QString::fromUtf8(statut == 0 && lisible ? lisible : nom);
    std::free(lisible);
    return resultat;
}

void EcrireException(IFormatter* AFormateur, const std::exception& AException)
{
    if (const auto* e = dynamic_cast<const EExceptionSerialisable*>(&AException)) {
        // Writing reads the exception only.
        AFormateur->EcrireObjet(const_cast<EExceptionSerialisable*>(e), TFSTout::Format());
        return;
    }
    const auto* e = dynamic_cast<const Exception*>(&AException);
    const QString message = e ? e->Message() : QString::fromUtf8(AException.what());
    EExceptionRendueSerialisable remplacante(message, NomClasseException(AException));
    AFormateur->EcrireObjet(&remplacante, TFSTout::Format());
}

Exception* LireException(IFormatter* AFormateur)
{
    // Read as an object: the caller owns the exception. An object of a
    // self-freeing class named where an exception should be is refused by
    // the reader; any other object is freed here.
    TObject* objet = AFormateur->LireObjet(TFSTout::Format());
    if (!objet)
        return nullptr;
    if (auto* e = dynamic_cast<EExceptionSerialisable*>(objet))
        return e;
    Liberer(objet);
    throw EReadError();
}

void LeverException(Exception* AException)
{
    if (!AException)
        throw EInvalidPointer();
    struct TLiberation
    {
        Exception* E;
        ~TLiberation() { Liberer(E); }
    } liberation{AException};
    // The copy is raised before the original goes.
    AException->Relancer();
    // Every class raises itself; nothing comes back here.
    std::terminate();
}

void InitialiserUnite_ExceptionSerialisable()
{
    EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionSerialisable>();
    EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionSerialisableAvecTitre>();
    EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionRendueSerialisable>();
}
