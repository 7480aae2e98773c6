#include "core/serialization/FormateurBase.h"

#include "core/object/Instanciateurs.h"

namespace {
const QString NomNil = QStringLiteral("NIL");

// Opens an element on entry and closes it on every exit.
class TElementEcriture
{
public:
    TElementEcriture(TCustomFormateur* formateur, const QString& nom, bool actif)
        : FFormateur(actif ? formateur : nullptr)
    {
        if (FFormateur)
            FFormateur->DebutEcritureStructure(nom);
    }
    ~TElementEcriture() noexcept(false)
    {
        if (!FFormateur)
            return;
        // A failure of the close must not replace the one already passing.
        if (std::uncaught_exceptions() > FExceptions) {
            try {
                FFormateur->FinEcritureStructure();
            } catch (...) {
            }
        } else {
            FFormateur->FinEcritureStructure();
        }
    }
    TElementEcriture(const TElementEcriture&) = delete;
    TElementEcriture& operator=(const TElementEcriture&) = delete;

private:
    TCustomFormateur* FFormateur;
    int FExceptions = std::uncaught_exceptions();
};

// The object's counted IInterface; nil when it has none.
Ref<IInterface> InterfaceDe(TObject* objet)
{
    auto* i = dynamic_cast<IInterface*>(objet);
    if (!i)
        return {};
    void* p = nullptr;
    if (i->QueryInterface(IInterface::IID, &p) != S_OK || !p)
        return {};
    return Ref<IInterface>::Adopter(static_cast<IInterface*>(p));
}

// Objects read from a stream nest as deep as the stream says (an array
// through its comparison parameter, a result through its children...): a
// stream that nests deeper than any real data is refused before the stack
// runs out. Counted per thread, so that a reader that opens a second
// formatter over an inner buffer stays bounded too.
constexpr int ProfondeurObjetsMax = 256;
thread_local int tProfondeurObjets = 0;

class TProfondeurObjets
{
public:
    TProfondeurObjets()
    {
        if (tProfondeurObjets >= ProfondeurObjetsMax)
            throw EReadError();
        ++tProfondeurObjets;
    }
    ~TProfondeurObjets() { --tProfondeurObjets; }
    TProfondeurObjets(const TProfondeurObjets&) = delete;
    TProfondeurObjets& operator=(const TProfondeurObjets&) = delete;
};
} // namespace

// ---------------------------------------------------------------------------

Integer TMethodesParametreesCustomFormateur::EcrireValeur(const void* AValeur, PTypeInfo ATypeInfo)
{
    return FFormateur->Write(AValeur, ATypeInfo);
}

Integer TMethodesParametreesCustomFormateur::LireValeur(void* AValeur, PTypeInfo ATypeInfo)
{
    return FFormateur->Read(AValeur, ATypeInfo);
}

// ---------------------------------------------------------------------------

TCustomFormateur::TCustomFormateur(TEncoding* AEncodage, TStream* AFlux, bool AProprietaireFlux, TLiberation ALiberation)
    : TObjetInterfacable(ALiberation),
      FMethodesParametrees(Nouveau<TMethodesParametreesCustomFormateur>(this)),
      FProprietaireFlux(AProprietaireFlux),
      FFlux(AFlux),
      FEncodage(AEncodage)
{
    if (!FFlux) {
        FFlux = Nouveau<TMemoryStream>();
        FProprietaireFlux = true;
    }
}

TCustomFormateur::~TCustomFormateur()
{
    if (FProprietaireFlux)
        Liberer(FFlux);
    FFlux = nullptr;
    Liberer(FMethodesParametrees);
    FMethodesParametrees = nullptr;
}

void TCustomFormateur::LeverNeSaitPasEcrire(PTypeInfo ATypeInfo) const
{
    throw Exception(RS_FormateurBase::SNeSaitPasEcrire, {ClassName(), NomTypeKind(ATypeInfo ? ATypeInfo->Kind : tkUnknown)});
}

void TCustomFormateur::LeverNeSaitPasLire(PTypeInfo ATypeInfo) const
{
    throw Exception(RS_FormateurBase::SNeSaitPasLire, {ClassName(), NomTypeKind(ATypeInfo ? ATypeInfo->Kind : tkUnknown)});
}

Integer TCustomFormateur::Write(const void* AValeur, PTypeInfo ATypeInfo)
{
    if (!ATypeInfo)
        LeverNeSaitPasEcrire(ATypeInfo);
    switch (ATypeInfo->Kind) {
    case tkInteger:
        switch (ATypeInfo->OrdType) {
        case otSByte: return EcrireShortInt(*static_cast<const ShortInt*>(AValeur));
        case otUByte: return EcrireByte(*static_cast<const Byte*>(AValeur));
        case otSWord: return EcrireSmallInt(*static_cast<const SmallInt*>(AValeur));
        case otUWord: return EcrireWord(*static_cast<const Word*>(AValeur));
        case otSLong: return EcrireLongInt(*static_cast<const Integer*>(AValeur));
        case otULong: return EcrireLongWord(*static_cast<const LongWord*>(AValeur));
        }
        break;
    case tkFloat:
        switch (ATypeInfo->FloatType) {
        case ftSingle: return EcrireSingle(*static_cast<const float*>(AValeur));
        case ftDouble: return EcrireDouble(*static_cast<const double*>(AValeur));
        default: return 0; // other float types are not carried
        }
    case tkClass:
        // The variable holds a class reference.
        return EcrireClasse(*static_cast<const TClass*>(AValeur));
    case tkInt64:
        if (ATypeInfo->MinValue != 0)
            return EcrireInt64(*static_cast<const Int64*>(AValeur));
        return EcrireUInt64(*static_cast<const UInt64*>(AValeur));
    case tkUString:
        return EcrireString(*static_cast<const QString*>(AValeur));
    default:
        break;
    }
    LeverNeSaitPasEcrire(ATypeInfo);
}

Integer TCustomFormateur::Read(void* AValeur, PTypeInfo ATypeInfo)
{
    if (!ATypeInfo)
        LeverNeSaitPasLire(ATypeInfo);
    switch (ATypeInfo->Kind) {
    case tkInteger:
        switch (ATypeInfo->OrdType) {
        case otSByte: return LireShortInt(*static_cast<ShortInt*>(AValeur));
        case otUByte: return LireByte(*static_cast<Byte*>(AValeur));
        case otSWord: return LireSmallInt(*static_cast<SmallInt*>(AValeur));
        case otUWord: return LireWord(*static_cast<Word*>(AValeur));
        case otSLong: return LireLongInt(*static_cast<Integer*>(AValeur));
        case otULong: return LireLongWord(*static_cast<LongWord*>(AValeur));
        }
        break;
    case tkFloat:
        switch (ATypeInfo->FloatType) {
        case ftSingle: return LireSingle(*static_cast<float*>(AValeur));
        case ftDouble: return LireDouble(*static_cast<double*>(AValeur));
        default: return 0;
        }
    case tkClass:
        return LireClasse(*static_cast<TClass*>(AValeur));
    case tkInt64:
        if (ATypeInfo->MinValue != 0)
            return LireInt64(*static_cast<Int64*>(AValeur));
        return LireUInt64(*static_cast<UInt64*>(AValeur));
    case tkUString: {
        auto& chaine = *static_cast<QString*>(AValeur);
        chaine.clear();
        return LireString(chaine);
    }
    default:
        break;
    }
    LeverNeSaitPasLire(ATypeInfo);
}

Integer TCustomFormateur::LireEntier(Integer& AValeur)
{
    Integer valeur = 0;
    const Integer n = LireLongInt(valeur);
    if (n >= 0)
        AValeur = valeur;
    return n;
}

Integer TCustomFormateur::LireCardinal(Cardinal& AValeur)
{
    LongWord valeur = 0;
    const Integer n = LireLongWord(valeur);
    if (n >= 0)
        AValeur = valeur;
    return n;
}

Integer TCustomFormateur::EcrireOctets(const void* ABuffer, Integer ACount)
{
    Integer total = 0;
    const auto* octets = static_cast<const Byte*>(ABuffer);
    for (Integer i = 0; i < ACount; ++i) {
        const Integer n = EcrireByte(octets[i]);
        if (n < 0)
            return n;
        total += n;
    }
    return total;
}

Integer TCustomFormateur::LireOctets(void* ABuffer, Integer ACount)
{
    Integer total = 0;
    auto* octets = static_cast<Byte*>(ABuffer);
    for (Integer i = 0; i < ACount; ++i) {
        const Integer n = LireByte(octets[i]);
        if (n < 0)
            return n;
        total += n;
    }
    return total;
}

// ---------------------------------------------------------------------------
// Class identities.

Integer TCustomFormateur::EcrireMetaInfo(IMetaInfo* AMetaInfo)
{
    const QString nom = AMetaInfo ? AMetaInfo->GetNom() : NomNil;
    TElementEcriture element(this, QStringLiteral("NomMetaInfo"), !FSansElementsObjet);
    return EcrireString(nom);
}

Integer TCustomFormateur::LireMetaInfo(Ref<IMetaInfo>& AMetaInfo)
{
    if (!FSansElementsObjet)
        DebutLectureStructure(QStringLiteral("NomMetaInfo"));
    QString nom;
    const Integer n = LireString(nom);
    if (!FSansElementsObjet)
        FinLectureStructure();
    if (nom == NomNil) {
        AMetaInfo = nullptr;
        return n;
    }
    // The registry is only searched: a name from the stream never creates an entry.
    Ref<IMetaInfo> info = TSingletonMetaInfo::GetMetaInfoParNom(nom);
    if (!info)
        throw Exception(RS_FormateurBase::SMetaInfoManquantes, {nom});
    AMetaInfo = info;
    return n;
}

Integer TCustomFormateur::EcrireClasse(TClass AValeur)
{
    TVerrouMetaInfo verrou;
    const Ref<IMetaInfoClasse> info = TSingletonMetaInfo::GetMetaInfoClasse(AValeur);
    return EcrireMetaInfo(info.Get());
}

Integer TCustomFormateur::LireClasse(TClass& AValeur)
{
    TVerrouMetaInfo verrou;
    Ref<IMetaInfo> info;
    const Integer n = LireMetaInfo(info);
    if (!info) {
        AValeur = nullptr;
        return n;
    }
    const Ref<IMetaInfoClasse> classe = info.Interroger<IMetaInfoClasse>();
    if (!classe)
        throw Exception(RS_FormateurBase::SPasUneClasse, {info->GetNom()});
    AValeur = classe->GetClasse();
    return n;
}

// ---------------------------------------------------------------------------
// Objects.

void TCustomFormateur::EcrireInterface(IInterface* AInterface, TypeClasseFormatSerialisation AFormat)
{
    TElementEcriture element(this, QStringLiteral("Objet"), !FSansElementsObjet);
    if (!AInterface) {
        EcrireMetaInfo(nullptr);
        return;
    }
    const Ref<IAvecMetaInfoClasse> avecMetaInfo = Supports<IAvecMetaInfoClasse>(AInterface);
    if (!avecMetaInfo)
        throw Exception(QString(RS_FormateurBase::SSansAvecMetaInfoClasse));
    {
        TVerrouMetaInfo verrou;
        const Ref<IMetaInfoClasse> info = avecMetaInfo->GetMetaInfoClasse();
        EcrireMetaInfo(info.Get());
    }
    // The content outside the registry's section: nested objects take it again.
    AFormat->SerialiserInterface(AInterface, this);
}

// A context with an allow-list refuses any other class (a class name that is
// not a class counts as refused).
static void VerifierClasseAutorisee(const Ref<IContexteSerialisation>& AContexte, const Ref<IMetaInfo>& AInfo)
{
    const Ref<IFiltreClassesLues> filtre = Supports<IFiltreClassesLues>(AContexte);
    if (!filtre)
        return;
    const Ref<IMetaInfoClasse> classe = AInfo.Interroger<IMetaInfoClasse>();
    if (!classe || !classe->GetClasse() || !filtre->ClasseAutorisee(classe->GetClasse()))
        throw Exception(RS_FormateurBase::SClasseNonAutorisee, {AInfo->GetNom()});
}

Ref<IInterface> TCustomFormateur::LireInstance(TypeClasseFormatSerialisation AFormat, TProprietaireObjetLu AProprietaire,
                                               TObject*& AObjet)
{
    AObjet = nullptr;
    const TProfondeurObjets profondeur;
    TObject* objet = nullptr;
    {
        TVerrouMetaInfo verrou;
        Ref<IMetaInfo> info;
        LireMetaInfo(info);
        if (!info)
            return {};
        VerifierClasseAutorisee(FContexte, info);
        const Ref<IInstanciateur> instanciateur = info.Interroger<IInstanciateur>();
        if (!instanciateur)
            throw Exception(RS_FormateurBase::SPasDInstanciateur, {info->GetNom()});
        objet = instanciateur->CreerInstance();
    }
    Ref<IInterface> instance = InterfaceDe(objet);
    if (!instance) {
        Liberer(objet);
        throw Exception(QString(RS_FormateurBase::SPasInterfacable));
    }
    // Who frees the new object is settled here, once, before its content is
    // read: whatever its class does when made directly, an object read by
    // interface goes with its last reference, and one read as an object is
    // the caller's. Nothing read from a stream is left without an owner.
    auto* interfacable = dynamic_cast<TObjetInterfacable*>(objet);
    bool sansProprietaire = false;
    if (AProprietaire == TProprietaireObjetLu::Reference) {
        // The reader's reference is held: this only makes the object free
        // itself at the last release. One that counts no reference (a
        // serializable exception) cannot be owned by a reference: its
        // content is read, so that the stream stays in step, then it is
        // freed and answered as no object, like any object of a kind the
        // caller cannot use.
        if (interfacable)
            interfacable->LibererSiPossible();
        else
            sansProprietaire = !instance.Compteur();
    } else if (interfacable && interfacable->AutoLiberation()) {
        // Frees itself at its last release: it cannot be handed over.
        instance = nullptr;
        throw EReadError();
    }
    try {
        AFormat->DeserialiserInterface(instance.Get(), this);
    } catch (...) {
        Abandonner(instance, objet, sansProprietaire ? TProprietaireObjetLu::Appelant : AProprietaire);
        throw;
    }
    if (sansProprietaire) {
        Abandonner(instance, objet, TProprietaireObjetLu::Appelant);
        return {};
    }
    AObjet = objet;
    return instance;
}

void TCustomFormateur::Abandonner(Ref<IInterface>& AInstance, TObject* AObjet, TProprietaireObjetLu AProprietaire)
{
    AInstance = nullptr;
    if (AProprietaire == TProprietaireObjetLu::Appelant)
        Liberer(AObjet);
}

Ref<IInterface> TCustomFormateur::LireInterface(TypeClasseFormatSerialisation AFormat)
{
    if (!FSansElementsObjet)
        DebutLectureStructure(QStringLiteral("Objet"));
    TObject* objet = nullptr;
    Ref<IInterface> resultat = LireInstance(AFormat, TProprietaireObjetLu::Reference, objet);
    if (!FSansElementsObjet)
        FinLectureStructure();
    return resultat;
}

void TCustomFormateur::EcrireObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat)
{
    if (!AObjet) {
        EcrireInterface(nullptr, AFormat);
        return;
    }
    const Ref<IInterface> i = InterfaceDe(AObjet);
    if (!i)
        throw Exception(RS_FormateurBase::SSansIInterface, {AObjet->ClassName()});
    EcrireInterface(i.Get(), AFormat);
}

TObject* TCustomFormateur::LireObjet(TypeClasseFormatSerialisation AFormat)
{
    if (!FSansElementsObjet)
        DebutLectureStructure(QStringLiteral("Objet"));
    TObject* objet = nullptr;
    Ref<IInterface> instance = LireInstance(AFormat, TProprietaireObjetLu::Appelant, objet);
    if (!FSansElementsObjet) {
        try {
            FinLectureStructure();
        } catch (...) {
            Abandonner(instance, objet, TProprietaireObjetLu::Appelant);
            throw;
        }
    }
    return objet;
}
