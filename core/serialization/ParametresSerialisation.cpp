#include "core/serialization/ParametresSerialisation.h"

#include "compat/rtl/Classes.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace {

template <class F>
void ElementTrace(IFormatter* AFormateur, const QString& ANom, F AEcrire)
{
    AFormateur->DebutEcritureStructure(ANom);
    AEcrire();
    AFormateur->FinEcritureStructure();
}

std::size_t Arrondir(std::size_t AValeur, std::size_t AMultiple)
{
    return AMultiple <= 1 ? AValeur : (AValeur + AMultiple - 1) / AMultiple * AMultiple;
}

Integer ArrondirEntier(Integer AValeur, Integer AMultiple)
{
    return AMultiple <= 1 ? AValeur : (AValeur + AMultiple - 1) / AMultiple * AMultiple;
}

Byte* Decaler(void* AAdresse, std::size_t ADecalage)
{
    return static_cast<Byte*>(AAdresse) + ADecalage;
}

const Byte* Decaler(const void* AAdresse, std::size_t ADecalage)
{
    return static_cast<const Byte*>(AAdresse) + ADecalage;
}

// A dynamic array of elements counted by element: how a length read from a
// stream is bounded before the array is made.
void VerifierLongueurTableau(IFormatter* AFormateur, Int64 ANombreOctets)
{
    TStream* flux = AFormateur->GetFlux();
    const Int64 taille = flux ? flux->Size() : 0;
    if (ANombreOctets < 0 || ANombreOctets > 4 * taille)
        throw Exception(RS_SysConst::SReadError);
}

[[noreturn]] void LeverNonTransportable(const QString& ANomType)
{
    throw EInvalidOpException(RS_ParametresSerialisation::SValeurNonTransportable, {ANomType});
}

// Dynamic arrays read from a stream without a C++ type: a shared block of
// elements in the element serializer's form.
using TTableauGenerique = std::shared_ptr<TStockageElements>;

const TAccesTableauDynamique* AccesTableauGenerique()
{
    static const TAccesTableauDynamique acces{
        [](const void* p) {
            const TTableauGenerique& t = *static_cast<const TTableauGenerique*>(p);
            return t ? t->Nombre() : 0;
        },
        [](void* p, Integer i) { return (*static_cast<TTableauGenerique*>(p))->Element(i); },
        [](const void* p, Integer i) -> const void* { return (*static_cast<const TTableauGenerique*>(p))->Element(i); },
        [](void* p, Integer n, ISerialisateurParametre* element) {
            TTableauGenerique& t = *static_cast<TTableauGenerique*>(p);
            if (n <= 0)
                t.reset();
            else
                t = std::make_shared<TStockageElements>(Ref<ISerialisateurParametre>(element), n);
        },
        [](const void* p) { return static_cast<const TTableauGenerique*>(p)->use_count() > 1; },
    };
    return &acces;
}

} // namespace

void VerifierNombreLu(IFormatter* AFormateur, Int64 ANombre, Int64 AOctetsParElement)
{
    if (ANombre < 0)
        throw EReadError();
    TStream* flux = AFormateur ? AFormateur->GetFlux() : nullptr;
    if (!flux || AOctetsParElement <= 0)
        return;
    const Int64 reste = std::max<Int64>(0, flux->Size() - flux->Position());
    if (ANombre > reste / AOctetsParElement)
        throw EReadError();
}

namespace cv_detail {

const TAccesTableauDynamique* AccesOctets()
{
    static const TAccesTableauDynamique acces{
        [](const void* p) { return Integer(static_cast<const QByteArray*>(p)->size()); },
        [](void* p, Integer i) -> void* { return static_cast<QByteArray*>(p)->data() + i; },
        [](const void* p, Integer i) -> const void* { return static_cast<const QByteArray*>(p)->constData() + i; },
        [](void* p, Integer n, ISerialisateurParametre*) { *static_cast<QByteArray*>(p) = QByteArray(n, '\0'); },
        [](const void* p) {
            const QByteArray* o = static_cast<const QByteArray*>(p);
            return !o->isEmpty() && !o->isDetached();
        },
    };
    return &acces;
}

} // namespace cv_detail

// ---------------------------------------------------------------------------
// Containers

TConteneurParametreValeur::TConteneurParametreValeur(const QString& ANom, ISerialisateurParametre* ASerialisateur,
                                                     std::size_t ATailleMinimale)
    : TConteneurParametre(ANom, nullptr), FSerialisateur(ASerialisateur)
{
    FTaille = std::max({ATailleMinimale, ASerialisateur->GetTailleMemoire(), std::size_t(1)});
    FAlignement = std::max(ASerialisateur->GetAlignementMemoire(), alignof(std::max_align_t));
    FAdresseValeur = ::operator new(FTaille, std::align_val_t(FAlignement));
    std::memset(FAdresseValeur, 0, FTaille);
    try {
        ASerialisateur->ConstruireValeur(FAdresseValeur);
    } catch (...) {
        ::operator delete(FAdresseValeur, std::align_val_t(FAlignement));
        throw;
    }
}

TConteneurParametreValeur::~TConteneurParametreValeur()
{
    FSerialisateur->DetruireValeur(FAdresseValeur);
    ::operator delete(FAdresseValeur, std::align_val_t(FAlignement));
}

TStockageElements::TStockageElements(const Ref<ISerialisateurParametre>& AElement, Integer ANombre)
    : FElement(AElement), FNombre(std::max(ANombre, 0))
{
    const std::size_t pas = FElement->GetTailleMemoire();
    const std::size_t taille = pas * std::size_t(FNombre);
    if (taille == 0)
        return;
    const std::size_t alignement = std::max(FElement->GetAlignementMemoire(), alignof(std::max_align_t));
    FMemoire = ::operator new(taille, std::align_val_t(alignement));
    std::memset(FMemoire, 0, taille);
    Integer construits = 0;
    try {
        for (; construits < FNombre; ++construits)
            FElement->ConstruireValeur(Element(construits));
    } catch (...) {
        while (construits > 0)
            FElement->DetruireValeur(Element(--construits));
        ::operator delete(FMemoire, std::align_val_t(alignement));
        throw;
    }
}

TStockageElements::~TStockageElements()
{
    if (!FMemoire)
        return;
    for (Integer i = FNombre; i > 0; --i)
        FElement->DetruireValeur(Element(i - 1));
    ::operator delete(FMemoire, std::align_val_t(std::max(FElement->GetAlignementMemoire(), alignof(std::max_align_t))));
}

void* TStockageElements::Element(Integer AIndice) const
{
    return Decaler(FMemoire, FElement->GetTailleMemoire() * std::size_t(AIndice));
}

// ---------------------------------------------------------------------------
// TSerialisateurParametre

void TSerialisateurParametre::LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer)
{
    if (!AConteneur)
        return;
    ViderValeur(AConteneur->FAdresseValeur, ALiberer);
    Liberer(AConteneur);
}

void TSerialisateurParametre::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    ElementTrace(AFormateur, QStringLiteral("Classe"), [&] { AFormateur->EcrireString(ClassName()); });
}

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
    : FGuid(AGuid), FForme(FormeDe<Ref<IInterface>>()), FAcces(cv_detail::AccesInterfaceDe<IInterface>())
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

TSerialisateurParametreObject::TSerialisateurParametreObject() : FAcces(cv_detail::AccesObjetDe<TObject>()) {}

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

// ---------------------------------------------------------------------------
// Record

TSerialisateurParametreRecord::TSerialisateurParametreRecord()
{
    Champs.FProprietaireInfoParametres = true;
}

TSerialisateurParametreRecord::~TSerialisateurParametreRecord()
{
    Champs.Vider();
}

TInfoParametreServiceInvocable* TSerialisateurParametreRecord::AjouterChamp(const QString& ANom, Integer AOffset,
                                                                            const Ref<ISerialisateurParametre>& ASerialisateur,
                                                                            std::size_t AOffsetMemoire)
{
    auto* champ = Nouveau<TInfoParametreServiceInvocable>();
    champ->Nom = ANom;
    champ->Offset = AOffset;
    champ->SetSerialisateur(ASerialisateur);
    champ->OffsetMemoire = AOffsetMemoire;
    Champs.AjouterInfoParametre(champ);
    return champ;
}

Integer TSerialisateurParametreRecord::GetAlignement()
{
    if (Compacte)
        return 1;
    Integer alignement = 0;
    for (TInfoParametreServiceInvocable* champ : std::as_const(Champs.FInfoParametres))
        alignement = std::max(alignement, champ->GetAlignement());
    return alignement;
}

bool TSerialisateurParametreRecord::EstGere()
{
    for (TInfoParametreServiceInvocable* champ : std::as_const(Champs.FInfoParametres))
        if (champ->EstGere())
            return true;
    return false;
}

void TSerialisateurParametreRecord::DetecterCompactage(Integer ATailleDeclaree)
{
    Compacte = false;
    Integer courant = 0;
    TInfoParametreServiceInvocable* precedent = nullptr;
    Integer alignementRecord = 0;
    for (TInfoParametreServiceInvocable* champ : std::as_const(Champs.FInfoParametres)) {
        if (precedent)
            courant = precedent->Offset + precedent->GetTaille();
        const Integer alignement = champ->GetAlignement();
        alignementRecord = std::max(alignementRecord, alignement);
        const Integer arrondi = ArrondirEntier(courant, alignement);
        if (arrondi != courant) {
            if (champ->Offset == arrondi) {
                Compacte = false;
                return;
            }
            if (champ->Offset == courant) {
                Compacte = true;
                return;
            }
        }
        precedent = champ;
    }
    if (!precedent)
        return;
    courant = precedent->Offset + precedent->GetTaille();
    const Integer arrondi = ArrondirEntier(courant, alignementRecord);
    if (arrondi != courant) {
        if (ATailleDeclaree == arrondi)
            Compacte = false;
        else if (ATailleDeclaree == courant)
            Compacte = true;
    }
}

void TSerialisateurParametreRecord::CalculerDisposition()
{
    const bool compacte = bool(Compacte);
    Integer courant = 0;
    for (TInfoParametreServiceInvocable* champ : std::as_const(Champs.FInfoParametres)) {
        const Integer offset = compacte ? courant : ArrondirEntier(courant, champ->GetAlignement());
        champ->Offset = offset;
        courant = offset + champ->GetTaille();
    }
    Taille = compacte ? courant : ArrondirEntier(courant, GetAlignement());
}

void TSerialisateurParametreRecord::CalculerFormeGenerique()
{
    std::size_t courant = 0;
    std::size_t alignementRecord = 1;
    for (TInfoParametreServiceInvocable* champ : std::as_const(Champs.FInfoParametres)) {
        ISerialisateurParametre* s = champ->Serialisateur.Get();
        const std::size_t taille = s ? s->GetTailleMemoire() : 0;
        const std::size_t alignement = s ? std::max<std::size_t>(s->GetAlignementMemoire(), 1) : 1;
        champ->OffsetMemoire = Arrondir(courant, alignement);
        courant = champ->OffsetMemoire + taille;
        alignementRecord = std::max(alignementRecord, alignement);
    }
    FForme = TFormeValeur{};
    FForme.Taille = Arrondir(courant, alignementRecord);
    FForme.Alignement = alignementRecord;
    FFormeDefinie = false;
}

void TSerialisateurParametreRecord::ConstruireValeur(void* AValeur)
{
    if (FFormeDefinie) {
        FForme.ConstruireEn(AValeur);
        return;
    }
    for (TInfoParametreServiceInvocable* champ : std::as_const(Champs.FInfoParametres))
        if (champ->Serialisateur)
            champ->Serialisateur->ConstruireValeur(Decaler(AValeur, champ->OffsetMemoire));
}

void TSerialisateurParametreRecord::DetruireValeur(void* AValeur)
{
    if (FFormeDefinie) {
        FForme.DetruireEn(AValeur);
        return;
    }
    for (Integer i = Champs.Nombre(); i > 0; --i) {
        TInfoParametreServiceInvocable* champ = Champs[i - 1];
        if (champ->Serialisateur)
            champ->Serialisateur->DetruireValeur(Decaler(AValeur, champ->OffsetMemoire));
    }
}

TConteneurParametre* TSerialisateurParametreRecord::CreerConteneur(const QString& ANom)
{
    auto* conteneur = Nouveau<TConteneurParametreRecord>(ANom, this);
    conteneur->SetNombreChamps(Champs.Nombre());
    try {
        for (Integer i = 0; i < Champs.Nombre(); ++i)
            conteneur->SetConteneurChamp(i, Champs[i]->CreerConteneur());
    } catch (...) {
        LibererConteneur(conteneur, false);
        throw;
    }
    return conteneur;
}

void TSerialisateurParametreRecord::LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer)
{
    if (!AConteneur)
        return;
    auto* conteneur = static_cast<TConteneurParametreRecord*>(AConteneur);
    // The fields' containers only ever hold copies of what the record holds:
    // the record's own clearing frees what it owns, once.
    for (Integer i = 0; i < conteneur->GetNombreChamps(); ++i)
        if (TConteneurParametre* champ = conteneur->GetConteneurChamp(i))
            Champs[i]->LibererConteneur(champ, false);
    inherited::LibererConteneur(AConteneur, ALiberer);
}

void TSerialisateurParametreRecord::AvantEcriture(TypeCadreAppel ACadre, Integer ATailleCadre, TConteneurParametre* AConteneur)
{
    auto* conteneur = static_cast<TConteneurParametreRecord*>(AConteneur);
    for (Integer i = 0; i < Champs.Nombre(); ++i)
        if (Champs[i]->Serialisateur)
            Champs[i]->Serialisateur->AvantEcriture(ACadre, ATailleCadre, conteneur->GetConteneurChamp(i));
}

void TSerialisateurParametreRecord::ApresLecture(TypeCadreAppel ACadre, Integer ATailleCadre, TConteneurParametre* AConteneur)
{
    auto* conteneur = static_cast<TConteneurParametreRecord*>(AConteneur);
    for (Integer i = 0; i < Champs.Nombre(); ++i)
        if (Champs[i]->Serialisateur)
            Champs[i]->Serialisateur->ApresLecture(ACadre, ATailleCadre, conteneur->GetConteneurChamp(i));
}

void TSerialisateurParametreRecord::CopierValeur(const void* ASource, void* ADestination, bool ALiberer)
{
    if (ASource == ADestination)
        return;
    for (TInfoParametreServiceInvocable* champ : std::as_const(Champs.FInfoParametres))
        champ->CopierValeur(Decaler(ASource, champ->OffsetMemoire), Decaler(ADestination, champ->OffsetMemoire), ALiberer);
}

void TSerialisateurParametreRecord::ViderValeur(void* AValeur, bool ALiberer)
{
    for (TInfoParametreServiceInvocable* champ : std::as_const(Champs.FInfoParametres))
        champ->ViderValeur(Decaler(AValeur, champ->OffsetMemoire), ALiberer);
}

void TSerialisateurParametreRecord::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                     TypeClasseFormatSerialisation AFormat, bool AContenuSeulement)
{
    auto* conteneur = static_cast<TConteneurParametreRecord*>(AConteneur);
    for (Integer i = 0; i < Champs.Nombre(); ++i) {
        TInfoParametreServiceInvocable* champ = Champs[i];
        TConteneurParametre* conteneurChamp = conteneur->GetConteneurChamp(i);
        champ->CopierValeur(Decaler(AConteneur->FAdresseValeur, champ->OffsetMemoire), conteneurChamp->FAdresseValeur, false);
        champ->SerialiserValeur(conteneurChamp, AFormateur, AFormat, AContenuSeulement);
    }
}

void TSerialisateurParametreRecord::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                       TypeClasseFormatSerialisation AFormat, bool AContenuSeulement)
{
    auto* conteneur = static_cast<TConteneurParametreRecord*>(AConteneur);
    for (Integer i = 0; i < Champs.Nombre(); ++i) {
        TInfoParametreServiceInvocable* champ = Champs[i];
        TConteneurParametre* conteneurChamp = conteneur->GetConteneurChamp(i);
        champ->DeserialiserValeur(conteneurChamp, AFormateur, AFormat, AContenuSeulement);
        champ->CopierValeur(conteneurChamp->FAdresseValeur, Decaler(AConteneur->FAdresseValeur, champ->OffsetMemoire), false);
    }
}

void TSerialisateurParametreRecord::GetListeInfoParametreDeNom(const QString& AChemin,
                                                               TypeListeInfoParametresServiceInvocable& AResultat)
{
    Champs.GetListeInfoParametreDeNom(AChemin, AResultat);
}

void TSerialisateurParametreRecord::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    AFormateur->EcrireBooleen(Compacte);
    Champs.Serialiser(AFormateur, AFormat);
}

void TSerialisateurParametreRecord::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    AFormateur->LireBooleen(Compacte);
    Champs.Deserialiser(AFormateur, AFormat);
    CalculerDisposition();
    CalculerFormeGenerique();
}

void TSerialisateurParametreRecord::SerialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    AFormateur->EcrireEntier(Taille);
    Champs.Serialiser(AFormateur, TFSSerialisationGeneriqueV1SousParametre::Format());
}

void TSerialisateurParametreRecord::DeserialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    Integer taille = 0;
    AFormateur->LireEntier(taille); // recomputed from the fields
    Compacte = false;
    Champs.Deserialiser(AFormateur, TFSSerialisationGeneriqueV1SousParametre::Format());
    CalculerDisposition();
    CalculerFormeGenerique();
}

void TSerialisateurParametreRecord::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::SerialiserPourTrace(AFormateur, AFormat);
    ElementTrace(AFormateur, QStringLiteral("Taille"), [&] { AFormateur->EcrireEntier(Taille); });
    ElementTrace(AFormateur, QStringLiteral("InfoChamps"), [&] { Champs.SerialiserPourTrace(AFormateur, AFormat); });
}

// ---------------------------------------------------------------------------
// Arrays

TSerialisateurParametreTableau::TSerialisateurParametreTableau()
{
    FElements.FProprietaireInfoParametres = true;
    FElements.CreerInfoParametres(1);
    Element()->Nom = QStringLiteral("Elements");
    Element()->PlusieursParametres = true;
}

TSerialisateurParametreTableau::~TSerialisateurParametreTableau()
{
    FElements.Vider();
}

template <class C>
C* TSerialisateurParametreTableau::CreerConteneurTableau(const QString& ANom)
{
    C* conteneur = Nouveau<C>(ANom, this);
    try {
        conteneur->FConteneurElement = Element()->CreerConteneur();
    } catch (...) {
        Liberer(conteneur);
        throw;
    }
    return conteneur;
}

Integer TSerialisateurParametreTableau::TailleElement() const
{
    return Element()->GetTaille();
}

std::size_t TSerialisateurParametreTableau::TailleMemoireElement() const
{
    return Element()->Serialisateur ? Element()->Serialisateur->GetTailleMemoire() : 0;
}

void TSerialisateurParametreTableau::LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer)
{
    if (!AConteneur)
        return;
    if (TConteneurParametre* element = ConteneurElement(AConteneur)) {
        static_cast<TConteneurParametreAvecElement*>(AConteneur)->FConteneurElement = nullptr;
        Element()->LibererConteneur(element, false);
    }
    inherited::LibererConteneur(AConteneur, ALiberer);
}

void TSerialisateurParametreTableau::AvantEcriture(TypeCadreAppel ACadre, Integer ATailleCadre, TConteneurParametre* AConteneur)
{
    if (Element()->Serialisateur)
        Element()->Serialisateur->AvantEcriture(ACadre, ATailleCadre, ConteneurElement(AConteneur));
}

void TSerialisateurParametreTableau::ApresLecture(TypeCadreAppel ACadre, Integer ATailleCadre, TConteneurParametre* AConteneur)
{
    if (Element()->Serialisateur)
        Element()->Serialisateur->ApresLecture(ACadre, ATailleCadre, ConteneurElement(AConteneur));
}

void TSerialisateurParametreTableau::GetListeInfoParametreDeNom(const QString& AChemin,
                                                                TypeListeInfoParametresServiceInvocable& AResultat)
{
    FElements.GetListeInfoParametreDeNom(AChemin, AResultat);
}

void TSerialisateurParametreTableau::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    AFormat->Serialiser(Element(), AFormateur);
}

void TSerialisateurParametreTableau::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    AFormat->Deserialiser(Element(), AFormateur);
}

void TSerialisateurParametreTableau::SerialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    TFSSerialisationGeneriqueV1SousParametre::Format()->Serialiser(Element(), AFormateur);
}

void TSerialisateurParametreTableau::DeserialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    TFSSerialisationGeneriqueV1SousParametre::Format()->Deserialiser(Element(), AFormateur);
}

void TSerialisateurParametreTableau::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::SerialiserPourTrace(AFormateur, AFormat);
    ElementTrace(AFormateur, QStringLiteral("SousParametreElements"), [&] { AFormat->Serialiser(Element(), AFormateur); });
}

// Dynamic arrays

TSerialisateurParametreTableauDynamique::TSerialisateurParametreTableauDynamique()
    : FForme(FormeDe<TTableauGenerique>()), FAcces(AccesTableauGenerique())
{
}

TSerialisateurParametreTableauDynamique::TSerialisateurParametreTableauDynamique(const Ref<ISerialisateurParametre>& AElement)
    : TSerialisateurParametreTableauDynamique()
{
    DefinirSerialisateurElement(AElement);
}

void TSerialisateurParametreTableauDynamique::DefinirForme(const TFormeValeur& AForme, const TAccesTableauDynamique* AAcces)
{
    FForme = AForme;
    FAcces = AAcces;
    FOperations = nullptr;
}

void TSerialisateurParametreTableauDynamique::DefinirFormeDuType(const TFormeValeur& AForme,
                                                                 const TOperationsTableauDynamique* AOperations)
{
    FForme = AForme;
    FAcces = nullptr;
    FOperations = AOperations;
}

void TSerialisateurParametreTableauDynamique::VerifierAccessible() const
{
    if (!Accessible())
        LeverNonTransportable(QStringLiteral("array of ") + (Element()->Serialisateur ? ObjetDe(Element()->Serialisateur)->ClassName() : QString()));
}

Integer TSerialisateurParametreTableauDynamique::LongueurTableau(const void* ATableau) const
{
    VerifierAccessible();
    if (FAcces)
        return FAcces->Longueur(ATableau);
    const qsizetype longueur = FOperations->Longueur(ATableau);
    if (longueur > std::numeric_limits<Integer>::max())
        throw EWriteError();
    return Integer(longueur);
}

void* TSerialisateurParametreTableauDynamique::ElementTableau(void* ATableau, Integer AIndice) const
{
    VerifierAccessible();
    return FAcces ? FAcces->Element(ATableau, AIndice) : FOperations->ElementModifiable(ATableau, AIndice);
}

const void* TSerialisateurParametreTableauDynamique::ElementTableauConst(const void* ATableau, Integer AIndice) const
{
    VerifierAccessible();
    return FAcces ? FAcces->ElementConst(ATableau, AIndice) : FOperations->Element(ATableau, AIndice);
}

void TSerialisateurParametreTableauDynamique::AllouerTableau(void* ATableau, Integer ANombre) const
{
    VerifierAccessible();
    if (FAcces) {
        FAcces->Allouer(ATableau, ANombre, Element()->Serialisateur.Get());
        return;
    }
    // A new array: emptied first, so that none of the old elements stays
    // and an array shared with another value is left to it.
    FOperations->Redimensionner(ATableau, 0);
    if (ANombre > 0)
        FOperations->Redimensionner(ATableau, ANombre);
}

bool TSerialisateurParametreTableauDynamique::TableauPartage(const void* ATableau) const
{
    VerifierAccessible();
    if (FAcces)
        return FAcces->EstPartage(ATableau);
    return FOperations->EstPartage && FOperations->EstPartage(ATableau);
}

TConteneurParametre* TSerialisateurParametreTableauDynamique::CreerConteneur(const QString& ANom)
{
    return CreerConteneurTableau<TConteneurParametreTableauDynamique>(ANom);
}

void TSerialisateurParametreTableauDynamique::Relacher(void* AValeur, bool ALiberer)
{
    if (ALiberer && !TableauPartage(AValeur)) {
        const Integer nombre = LongueurTableau(AValeur);
        for (Integer i = 0; i < nombre; ++i)
            Element()->ViderValeur(ElementTableau(AValeur, i), true);
    }
    AllouerTableau(AValeur, 0);
}

void TSerialisateurParametreTableauDynamique::CopierValeur(const void* ASource, void* ADestination, bool ALiberer)
{
    if (ASource == ADestination)
        return;
    VerifierAccessible();
    // Holding the source first keeps an array that both share from being
    // taken for the destination's last reference.
    if (ALiberer && !TableauPartage(ADestination))
        Relacher(ADestination, true);
    if (FForme.Copier)
        FForme.Copier(ADestination, ASource);
    else
        std::memcpy(ADestination, ASource, FForme.Taille);
}

void TSerialisateurParametreTableauDynamique::ViderValeur(void* AValeur, bool ALiberer)
{
    // Without access no value was ever stored: nothing to clear.
    if (Accessible())
        Relacher(AValeur, ALiberer);
}

void TSerialisateurParametreTableauDynamique::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                               TypeClasseFormatSerialisation AFormat, bool AContenuSeulement)
{
    const void* tableau = AConteneur->FAdresseValeur;
    TConteneurParametre* element = ConteneurElement(AConteneur);
    const Integer nombre = LongueurTableau(tableau);
    AFormateur->EcrireEntier(nombre);
    for (Integer i = 0; i < nombre; ++i) {
        Element()->CopierValeur(ElementTableauConst(tableau, i), element->FAdresseValeur, false);
        Element()->SerialiserValeur(element, AFormateur, AFormat, AContenuSeulement);
    }
}

void TSerialisateurParametreTableauDynamique::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                                 TypeClasseFormatSerialisation AFormat, bool AContenuSeulement)
{
    void* tableau = AConteneur->FAdresseValeur;
    Relacher(tableau, false);
    Integer nombre = 0;
    if (AFormateur->LireEntier(nombre) < 0)
        return;
    // An element of no stored size still costs memory here: count it as one byte.
    VerifierLongueurTableau(AFormateur, Int64(nombre) * std::max<Int64>(TailleElement(), 1));
    AllouerTableau(tableau, nombre);
    TConteneurParametre* element = ConteneurElement(AConteneur);
    for (Integer i = 0; i < nombre; ++i) {
        Element()->DeserialiserValeur(element, AFormateur, AFormat, AContenuSeulement);
        Element()->CopierValeur(element->FAdresseValeur, ElementTableau(tableau, i), false);
    }
}

// Open arrays

TSerialisateurParametreTableauOuvert::TSerialisateurParametreTableauOuvert(const Ref<ISerialisateurParametre>& AElement)
{
    DefinirSerialisateurElement(AElement);
}

TConteneurParametre* TSerialisateurParametreTableauOuvert::CreerConteneur(const QString& ANom)
{
    return CreerConteneurTableau<TConteneurParametreTableauOuvert>(ANom);
}

void TSerialisateurParametreTableauOuvert::CopierValeur(const void* ASource, void* ADestination, bool)
{
    *static_cast<TypeTableauOuvert*>(ADestination) = *static_cast<const TypeTableauOuvert*>(ASource);
}

void TSerialisateurParametreTableauOuvert::ViderValeur(void* AValeur, bool ALiberer)
{
    if (!ALiberer)
        return;
    const TypeTableauOuvert& tableau = *static_cast<const TypeTableauOuvert*>(AValeur);
    const std::size_t pas = TailleMemoireElement();
    for (Integer i = 0; i <= tableau.DernierIndice; ++i)
        Element()->ViderValeur(Decaler(tableau.Elements, pas * std::size_t(i)), true);
}

void TSerialisateurParametreTableauOuvert::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                            TypeClasseFormatSerialisation AFormat, bool AContenuSeulement)
{
    const TypeTableauOuvert& tableau = *static_cast<const TypeTableauOuvert*>(AConteneur->FAdresseValeur);
    TConteneurParametre* element = ConteneurElement(AConteneur);
    const std::size_t pas = TailleMemoireElement();
    AFormateur->EcrireEntier(tableau.DernierIndice);
    for (Integer i = 0; i <= tableau.DernierIndice; ++i) {
        Element()->CopierValeur(Decaler(tableau.Elements, pas * std::size_t(i)), element->FAdresseValeur, false);
        Element()->SerialiserValeur(element, AFormateur, AFormat, AContenuSeulement);
    }
}

void TSerialisateurParametreTableauOuvert::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                              TypeClasseFormatSerialisation AFormat, bool AContenuSeulement)
{
    auto* conteneur = static_cast<TConteneurParametreTableauOuvert*>(AConteneur);
    Integer dernier = -1;
    if (AFormateur->LireEntier(dernier) < 0)
        return;
    const Int64 nombre = Int64(dernier) + 1;
    VerifierLongueurTableau(AFormateur, nombre * std::max<Int64>(TailleElement(), 1));
    auto stockage = std::make_unique<TStockageElements>(Element()->Serialisateur, Integer(nombre));
    TConteneurParametre* element = ConteneurElement(AConteneur);
    for (Integer i = 0; i < Integer(nombre); ++i) {
        Element()->DeserialiserValeur(element, AFormateur, AFormat, AContenuSeulement);
        Element()->CopierValeur(element->FAdresseValeur, stockage->Element(i), false);
    }
    TypeTableauOuvert& tableau = *static_cast<TypeTableauOuvert*>(AConteneur->FAdresseValeur);
    tableau.Elements = stockage->Donnees();
    tableau.DernierIndice = dernier;
    conteneur->FStockage = std::move(stockage);
}

// Fixed-size arrays

TSerialisateurParametreTableauTailleFixe::TSerialisateurParametreTableauTailleFixe(Integer ANombreElements,
                                                                                   const Ref<ISerialisateurParametre>& AElement)
    : NombreElements(ANombreElements)
{
    DefinirSerialisateurElement(AElement);
}

Integer TSerialisateurParametreTableauTailleFixe::GetTaille()
{
    return NombreElements * TailleElement();
}

Integer TSerialisateurParametreTableauTailleFixe::GetAlignement()
{
    return Element()->GetAlignement();
}

std::size_t TSerialisateurParametreTableauTailleFixe::GetTailleMemoire()
{
    return std::size_t(std::max(NombreElements, 0)) * TailleMemoireElement();
}

std::size_t TSerialisateurParametreTableauTailleFixe::GetAlignementMemoire()
{
    return Element()->Serialisateur ? Element()->Serialisateur->GetAlignementMemoire() : 1;
}

void* TSerialisateurParametreTableauTailleFixe::AdresseElement(void* AValeur, Integer AIndice)
{
    return Decaler(AValeur, TailleMemoireElement() * std::size_t(AIndice));
}

void TSerialisateurParametreTableauTailleFixe::ConstruireValeur(void* AValeur)
{
    if (!Element()->Serialisateur)
        return;
    for (Integer i = 0; i < NombreElements; ++i)
        Element()->Serialisateur->ConstruireValeur(AdresseElement(AValeur, i));
}

void TSerialisateurParametreTableauTailleFixe::DetruireValeur(void* AValeur)
{
    if (!Element()->Serialisateur)
        return;
    for (Integer i = NombreElements; i > 0; --i)
        Element()->Serialisateur->DetruireValeur(AdresseElement(AValeur, i - 1));
}

TConteneurParametre* TSerialisateurParametreTableauTailleFixe::CreerConteneur(const QString& ANom)
{
    return CreerConteneurTableau<TConteneurParametreTableauTailleFixe>(ANom);
}

void TSerialisateurParametreTableauTailleFixe::CopierValeur(const void* ASource, void* ADestination, bool ALiberer)
{
    if (ASource == ADestination)
        return;
    for (Integer i = 0; i < NombreElements; ++i)
        Element()->CopierValeur(AdresseElement(const_cast<void*>(ASource), i), AdresseElement(ADestination, i), ALiberer);
}

void TSerialisateurParametreTableauTailleFixe::ViderValeur(void* AValeur, bool ALiberer)
{
    for (Integer i = 0; i < NombreElements; ++i)
        Element()->ViderValeur(AdresseElement(AValeur, i), ALiberer);
}

void TSerialisateurParametreTableauTailleFixe::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                                TypeClasseFormatSerialisation AFormat, bool AContenuSeulement)
{
    TConteneurParametre* element = ConteneurElement(AConteneur);
    for (Integer i = 0; i < NombreElements; ++i) {
        Element()->CopierValeur(AdresseElement(AConteneur->FAdresseValeur, i), element->FAdresseValeur, false);
        Element()->SerialiserValeur(element, AFormateur, AFormat, AContenuSeulement);
    }
}

void TSerialisateurParametreTableauTailleFixe::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                                  TypeClasseFormatSerialisation AFormat, bool AContenuSeulement)
{
    TConteneurParametre* element = ConteneurElement(AConteneur);
    for (Integer i = 0; i < NombreElements; ++i) {
        Element()->DeserialiserValeur(element, AFormateur, AFormat, AContenuSeulement);
        Element()->CopierValeur(element->FAdresseValeur, AdresseElement(AConteneur->FAdresseValeur, i), false);
    }
}

void TSerialisateurParametreTableauTailleFixe::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireEntier(NombreElements);
}

void TSerialisateurParametreTableauTailleFixe::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    Integer nombre = 0;
    AFormateur->LireEntier(nombre);
    // The stored size of the whole array must stay a 32-bit count.
    if (nombre < 0 || Int64(nombre) * std::max<Int64>(TailleElement(), 1) > MaxInt)
        throw EReadError();
    NombreElements = nombre;
}

void TSerialisateurParametreTableauTailleFixe::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::SerialiserPourTrace(AFormateur, AFormat);
    ElementTrace(AFormateur, QStringLiteral("NombreElements"), [&] { AFormateur->EcrireEntier(NombreElements); });
}

// ---------------------------------------------------------------------------
// The serializer of a type

Ref<ISerialisateurParametre> CreerSerialisateurTableauOuvert(const Ref<ISerialisateurParametre>& AElement)
{
    if (!AElement)
        return {};
    return Ref<ISerialisateurParametre>(Nouveau<TSerialisateurParametreTableauOuvert>(AElement));
}

namespace {

Integer LargeurOrdinal(PTypeInfo AType)
{
    switch (AType->OrdType) {
    case otSByte:
    case otUByte:
        return 1;
    case otSWord:
    case otUWord:
        return 2;
    default:
        return 4;
    }
}

Ref<ISerialisateurParametre> Raw(Integer ATaille, Integer AAlignement)
{
    return Ref<ISerialisateurParametre>(Nouveau<TSerialisateurParametreRaw>(ATaille, AAlignement));
}

// The C++ form its type information gives; the alignment is left at 1.
TFormeValeur FormeDuType(PTypeInfo AType)
{
    TFormeValeur forme;
    forme.Taille = AType->TailleCpp;
    forme.Construire = AType->Operations.Construire;
    forme.Detruire = AType->Operations.Detruire;
    forme.Copier = AType->Operations.Copier;
    return forme;
}

Ref<ISerialisateurParametre> SerialisateurEnregistrement(PTypeInfo AType)
{
    const std::vector<TChampEnregistrement>& champs = AType->Champs;
    QList<Ref<ISerialisateurParametre>> serialisateurs;
    for (const TChampEnregistrement& champ : champs) {
        Ref<ISerialisateurParametre> s = SerialisateurDeType(champ.Type);
        if (!s)
            return {};
        serialisateurs.append(s);
    }
    // Overlapping variant parts: the record travels as its bytes.
    if (champs.size() >= 2 && champs.back().OffsetDelphi == 0) {
        Integer alignement = 0;
        for (const Ref<ISerialisateurParametre>& s : std::as_const(serialisateurs))
            alignement = std::max(alignement, s->GetAlignement());
        auto* raw = Nouveau<TSerialisateurParametreRaw>(AType->TailleDelphi, alignement);
        Ref<ISerialisateurParametre> resultat(raw);
        TFormeValeur forme;
        forme.Taille = AType->TailleCpp;
        raw->DefinirForme(forme);
        return resultat;
    }
    auto* record = Nouveau<TSerialisateurParametreRecord>();
    Ref<ISerialisateurParametre> resultat(record);
    record->Taille = AType->TailleDelphi;
    for (std::size_t i = 0; i < champs.size(); ++i)
        record->AjouterChamp(QString::fromUtf8(champs[i].Nom), champs[i].OffsetDelphi, serialisateurs[qsizetype(i)],
                             champs[i].OffsetCpp);
    record->DetecterCompactage(AType->TailleDelphi);
    record->CalculerDisposition();
    // The C++ record as its type describes it; its alignment is not given,
    // the largest power of two dividing its size (at most 16) stands for it.
    TFormeValeur forme = FormeDuType(AType);
    while (forme.Alignement < 16 && forme.Taille % (forme.Alignement * 2) == 0 && forme.Taille > 0)
        forme.Alignement *= 2;
    record->DefinirForme(forme);
    return resultat;
}

} // namespace

Ref<ISerialisateurParametre> SerialisateurDeType(PTypeInfo AType)
{
    if (!AType)
        return {};
    switch (AType->Kind) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkWChar: {
        Ref<ISerialisateurParametre> s = Raw(LargeurOrdinal(AType), -1);
        return s;
    }
    case tkFloat:
        switch (AType->FloatType) {
        case ftSingle:
            return Ref<ISerialisateurParametre>(Nouveau<TSerialisateurParametreFlottant>(4, -1));
        case ftDouble:
            return Ref<ISerialisateurParametre>(Nouveau<TSerialisateurParametreFlottant>(8, -1));
        default:
            return Raw(8, -1);
        }
    case tkSet:
        return Raw(AType->CompType ? AType->CompType->TailleEnsemble() : AType->TailleDelphi, 1);
    case tkClass:
        return Ref<ISerialisateurParametre>(Nouveau<TSerialisateurParametreObject>());
    case tkArray: {
        if (!AType->ElemType)
            return Raw(AType->TailleDelphi, -1);
        Ref<ISerialisateurParametre> element = SerialisateurDeType(AType->ElemType);
        if (!element)
            return {};
        return Ref<ISerialisateurParametre>(Nouveau<TSerialisateurParametreTableauTailleFixe>(AType->NbElements, element));
    }
    case tkRecord:
        if (AType == TypeInfo<TGUID>())
            return Raw(16, 4);
        return SerialisateurEnregistrement(AType);
    case tkInterface: {
        auto* s = Nouveau<TSerialisateurParametreInterface>(AType->Guid);
        Ref<ISerialisateurParametre> resultat(s);
        // A typed interface reaches its IInterface through the operations
        // of its type information; without them (nor a C++ type) the value
        // is described but not handled.
        if (AType->Guid != IInterface::IID) {
            TFormeValeur forme;
            forme.Taille = sizeof(Ref<IInterface>);
            forme.Alignement = alignof(Ref<IInterface>);
            if (AType->OperationsInterface && AType->Operations.Construire) {
                forme = FormeDuType(AType);
                forme.Alignement = alignof(Ref<IInterface>);
            }
            s->DefinirFormeDuType(forme, AType->OperationsInterface);
        }
        return resultat;
    }
    case tkInt64:
        return Raw(8, -1);
    case tkDynArray: {
        Ref<ISerialisateurParametre> element = SerialisateurDeType(AType->ElemType);
        if (!element)
            return {};
        auto* s = Nouveau<TSerialisateurParametreTableauDynamique>(element);
        Ref<ISerialisateurParametre> resultat(s);
        // The container is reached through the operations of its type
        // information; without them the value is described, not handled.
        TFormeValeur forme = FormeDuType(AType);
        forme.Alignement = alignof(void*);
        s->DefinirFormeDuType(forme, AType->OperationsTableau);
        return resultat;
    }
    case tkUString:
        return Ref<ISerialisateurParametre>(Nouveau<TSerialisateurParametreString>());
    default:
        return {};
    }
}

void InitialiserUnite_ParametresSerialisation()
{
    TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreFlottant>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreInterface>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreObject>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreRaw>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreRecord>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreString>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreTableauDynamique>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreTableauOuvert>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreTableauTailleFixe>();
}
