#include "core/serialization/SerialisateursSimples.h"

#include "core/serialization/SerialisateurParametreOutils.h"

#include <algorithm>
#include <cstring>

using namespace cv_parametres;

// ---------------------------------------------------------------------------
// Raw and float

TSerialisateurParametreRaw::TSerialisateurParametreRaw(Integer ATailleUtile, Integer AAlignement)
{
    Definir(ATailleUtile, AAlignement);
}

Integer TSerialisateurParametreRaw::TailleDe(Integer ATailleUtile)
{
    if (ATailleUtile > 7)
        return ATailleUtile;
    if (ATailleUtile <= 1)
        return 1;
    if (ATailleUtile == 2)
        return 2;
    if (ATailleUtile <= 4)
        return 4;
    return 8;
}

void TSerialisateurParametreRaw::Definir(Integer ATailleUtile, Integer AAlignement)
{
    FTailleUtile = std::max(ATailleUtile, 0);
    FTaille = TailleDe(FTailleUtile);
    FAlignement = AAlignement == -1 ? FTailleUtile : AAlignement;
    FForme = TFormeValeur{};
    FForme.Taille = std::size_t(FTailleUtile);
}

TConteneurParametre* TSerialisateurParametreRaw::CreerConteneur(const QString& ANom)
{
    return Nouveau<TConteneurParametreRaw>(ANom, this, std::size_t(FTaille));
}

void TSerialisateurParametreRaw::CopierValeur(const void* ASource, void* ADestination, bool)
{
    // The value's own bytes: in this program a variable is exactly its C++
    // size, which may be below the stored Taille.
    if (ASource != ADestination && FForme.Taille)
        std::memcpy(ADestination, ASource, FForme.Taille);
}

void TSerialisateurParametreRaw::ViderValeur(void* AValeur, bool)
{
    if (FForme.Taille)
        std::memset(AValeur, 0, FForme.Taille);
}

void TSerialisateurParametreRaw::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                  TypeClasseFormatSerialisation, bool)
{
    AFormateur->EcrireOctets(AConteneur->FAdresseValeur, FTailleUtile);
}

void TSerialisateurParametreRaw::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                    TypeClasseFormatSerialisation, bool)
{
    AFormateur->LireOctets(AConteneur->FAdresseValeur, FTailleUtile);
    const std::size_t stockage = static_cast<TConteneurParametreValeur*>(AConteneur)->TailleStockage();
    if (stockage > std::size_t(FTailleUtile))
        std::memset(Decaler(AConteneur->FAdresseValeur, std::size_t(FTailleUtile)), 0, stockage - std::size_t(FTailleUtile));
}

void TSerialisateurParametreRaw::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    AFormateur->EcrireEntier(FTailleUtile);
    AFormateur->EcrireEntier(FAlignement);
}

void TSerialisateurParametreRaw::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    Integer tailleUtile = FTailleUtile;
    Integer alignement = FAlignement;
    AFormateur->LireEntier(tailleUtile);
    AFormateur->LireEntier(alignement);
    if (tailleUtile < 0)
        throw EReadError();
    Definir(tailleUtile, alignement);
}

void TSerialisateurParametreRaw::SerialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    AFormateur->EcrireEntier(FTailleUtile);
}

void TSerialisateurParametreRaw::DeserialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    Integer tailleUtile = FTailleUtile;
    AFormateur->LireEntier(tailleUtile);
    if (tailleUtile < 0)
        throw EReadError();
    Definir(tailleUtile, TailleDe(tailleUtile));
}

void TSerialisateurParametreRaw::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::SerialiserPourTrace(AFormateur, AFormat);
    ElementTrace(AFormateur, QStringLiteral("TailleUtile"), [&] { AFormateur->EcrireEntier(FTailleUtile); });
    ElementTrace(AFormateur, QStringLiteral("Taille"), [&] { AFormateur->EcrireEntier(FTaille); });
    ElementTrace(AFormateur, QStringLiteral("Alignement"), [&] { AFormateur->EcrireEntier(FAlignement); });
}

// ---------------------------------------------------------------------------
// String

TConteneurParametre* TSerialisateurParametreString::CreerConteneur(const QString& ANom)
{
    return Nouveau<TConteneurParametreString>(ANom, this);
}

void TSerialisateurParametreString::CopierValeur(const void* ASource, void* ADestination, bool)
{
    *static_cast<QString*>(ADestination) = *static_cast<const QString*>(ASource);
}

void TSerialisateurParametreString::ViderValeur(void* AValeur, bool)
{
    static_cast<QString*>(AValeur)->clear();
}

void TSerialisateurParametreString::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                     TypeClasseFormatSerialisation, bool)
{
    AFormateur->EcrireString(*static_cast<const QString*>(AConteneur->FAdresseValeur));
}

void TSerialisateurParametreString::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                       TypeClasseFormatSerialisation, bool)
{
    AFormateur->LireString(*static_cast<QString*>(AConteneur->FAdresseValeur));
}

// ---------------------------------------------------------------------------
// Interface

TSerialisateurParametreInterface::TSerialisateurParametreInterface() : TSerialisateurParametreInterface(IInterface::IID) {}

TSerialisateurParametreInterface::TSerialisateurParametreInterface(const TGUID& AGuid)
    : TSerialisateurParametreForme(FormeDe<Ref<IInterface>>()), FGuid(AGuid), FAcces(cv_detail::AccesInterfaceDe<IInterface>())
{
}

void TSerialisateurParametreInterface::DefinirForme(const TFormeValeur& AForme, const TAccesInterface* AAcces)
{
    FForme = AForme;
    FAcces = AAcces;
    FOperations = nullptr;
}

void TSerialisateurParametreInterface::DefinirFormeDuType(const TFormeValeur& AForme, const TOperationsInterface* AOperations)
{
    FForme = AForme;
    FAcces = nullptr;
    FOperations = AOperations;
}

Ref<IInterface> TSerialisateurParametreInterface::ValeurInterface(const void* AValeur) const
{
    if (FAcces)
        return FAcces->Lire(AValeur);
    if (!FOperations)
        LeverNonTransportable(FGuid.ToString());
    return Ref<IInterface>(FOperations->VersInterface(AValeur));
}

void TSerialisateurParametreInterface::StockerInterface(void* AValeur, IInterface* AInterface) const
{
    if (FAcces)
        FAcces->Ecrire(AValeur, AInterface);
    else if (FOperations)
        FOperations->DepuisInterface(AValeur, AInterface);
    else
        LeverNonTransportable(FGuid.ToString());
}

TConteneurParametre* TSerialisateurParametreInterface::CreerConteneur(const QString& ANom)
{
    return Nouveau<TConteneurParametreInterface>(ANom, this);
}

void TSerialisateurParametreInterface::CopierValeur(const void* ASource, void* ADestination, bool)
{
    if (ASource == ADestination)
        return;
    StockerInterface(ADestination, ValeurInterface(ASource).Get());
}

void TSerialisateurParametreInterface::ViderValeur(void* AValeur, bool)
{
    // Without access no value was ever stored: nothing to clear.
    if (Accessible())
        StockerInterface(AValeur, nullptr);
}

void TSerialisateurParametreInterface::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                        TypeClasseFormatSerialisation AFormat, bool AContenuSeulement)
{
    const Ref<IInterface> valeur = ValeurInterface(AConteneur->FAdresseValeur);
    if (AContenuSeulement) {
        if (valeur)
            AFormat->SerialiserInterface(valeur.Get(), AFormateur);
        return;
    }
    AFormateur->EcrireInterface(valeur.Get(), AFormat);
}

void TSerialisateurParametreInterface::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                          TypeClasseFormatSerialisation AFormat, bool AContenuSeulement)
{
    if (!Accessible())
        LeverNonTransportable(FGuid.ToString());
    if (AContenuSeulement) {
        const Ref<IInterface> valeur = ValeurInterface(AConteneur->FAdresseValeur);
        if (valeur)
            AFormat->DeserialiserInterface(valeur.Get(), AFormateur);
        return;
    }
    const Ref<IInterface> lu = AFormateur->LireInterface(AFormat);
    // An object that does not answer the expected interface is dropped; the
    // value read is then nil, never what the container held before.
    void* demande = nullptr;
    if (lu && lu->QueryInterface(FGuid, &demande) == S_OK) {
        lu->_Release();
        StockerInterface(AConteneur->FAdresseValeur, lu.Get());
    } else {
        StockerInterface(AConteneur->FAdresseValeur, nullptr);
    }
}

void TSerialisateurParametreInterface::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    AFormateur->EcrireGUID(FGuid);
}

void TSerialisateurParametreInterface::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    AFormateur->LireGUID(FGuid);
}

void TSerialisateurParametreInterface::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::SerialiserPourTrace(AFormateur, AFormat);
    ElementTrace(AFormateur, QStringLiteral("Guid"), [&] { AFormateur->EcrireGUID(FGuid); });
}

// ---------------------------------------------------------------------------
// Object

TSerialisateurParametreObject::TSerialisateurParametreObject()
    : TSerialisateurParametreForme(FormeDe<TObject*>()), FAcces(cv_detail::AccesObjetDe<TObject>())
{
}

TConteneurParametre* TSerialisateurParametreObject::CreerConteneur(const QString& ANom)
{
    return Nouveau<TConteneurParametreObjet>(ANom, this);
}

void TSerialisateurParametreObject::CopierValeur(const void* ASource, void* ADestination, bool ALiberer)
{
    TObject* source = FAcces->Lire(ASource);
    TObject* destination = FAcces->Lire(ADestination);
    if (source == destination)
        return;
    if (ALiberer)
        Liberer(destination);
    FAcces->Ecrire(ADestination, source);
}

void TSerialisateurParametreObject::ViderValeur(void* AValeur, bool ALiberer)
{
    TObject* objet = FAcces->Lire(AValeur);
    FAcces->Ecrire(AValeur, nullptr);
    if (ALiberer)
        Liberer(objet);
}

void TSerialisateurParametreObject::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                     TypeClasseFormatSerialisation AFormat, bool AContenuSeulement)
{
    TObject* objet = FAcces->Lire(AConteneur->FAdresseValeur);
    if (AContenuSeulement) {
        if (objet)
            AFormat->Serialiser(objet, AFormateur);
        return;
    }
    AFormateur->EcrireObjet(objet, AFormat);
}

void TSerialisateurParametreObject::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                       TypeClasseFormatSerialisation AFormat, bool AContenuSeulement)
{
    if (AContenuSeulement) {
        if (TObject* objet = FAcces->Lire(AConteneur->FAdresseValeur))
            AFormat->Deserialiser(objet, AFormateur);
        return;
    }
    TObject* lu = AFormateur->LireObjet(AFormat);
    // An object of another class than the parameter's is never stored
    // where a pointer of that class is expected.
    if (!FAcces->Ecrire(AConteneur->FAdresseValeur, lu)) {
        Liberer(lu);
        throw EInvalidCast();
    }
}
