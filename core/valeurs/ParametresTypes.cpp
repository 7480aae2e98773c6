#include "core/valeurs/ParametresTypes.h"

#include "core/valeurs/LectureBornee.h"
#include "core/valeurs/NetException.h"

#include "compat/nls/Nls.h"

namespace {

template <class T>
Integer Ordre(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

Integer SelonMode(Integer AResultat, Integer AMode)
{
    return AMode == 1 ? -AResultat : AResultat;
}

// An array as its count, then each element; the count is checked against
// what the stream still holds before room is taken.
template <class C, class FEcrire>
void EcrireTableau(const C& AValeur, IFormatter* AFormateur, FEcrire ecrire)
{
    AFormateur->EcrireEntier(Integer(AValeur.size()));
    for (const auto& e : AValeur)
        ecrire(e);
}

template <class C, class FLire>
C LireTableau(IFormatter* AFormateur, Int64 AOctetsParElement, FLire lire)
{
    Integer n = 0;
    AFormateur->LireEntier(n);
    cv_valeurs::VerifierCompteLu(AFormateur, n, AOctetsParElement);
    C resultat;
    resultat.resize(n);
    for (Integer i = 0; i < n; ++i)
        lire(resultat[i]);
    return resultat;
}

Ref<IMetaInfo> MetaInfoType(const TGUID& guid, const QString& nom, const QStringList& autres = {})
{
    return TSingletonMetaInfo::GetMetaInfo(guid, nom, autres);
}

} // namespace

// ---------------------------------------------------------------------------

Ref<IMetaInfo> TMethodesBooleen::DeclarerMetaInfo()
{
    return MetaInfoType(GuidDe("{D5381AE6-CC50-4DE4-A078-91796D74706F}"), QStringLiteral("BOOLEAN"));
}

// ---------------------------------------------------------------------------

void TMethodesByteArray::Vider(TBytes& AValeur, Boolean)
{
    AValeur = TBytes();
}

void TMethodesByteArray::Serialiser(const TBytes& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    EcrireTableau(AValeur, AFormateur, [&](char o) { AFormateur->EcrireByte(Byte(o)); });
}

TBytes TMethodesByteArray::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    return LireTableau<TBytes>(AFormateur, 1, [&](char& o) {
        Byte b = 0;
        AFormateur->LireByte(b);
        o = char(b);
    });
}

Ref<IMetaInfo> TMethodesByteArray::DeclarerMetaInfo()
{
    return MetaInfoType(GuidDe("{CF6E2D22-3BF4-4CC6-8AF9-BBE5E0682370}"), QStringLiteral("TBYTEDYNARRAY"), {QStringLiteral("TBYTES")});
}

// ---------------------------------------------------------------------------

Ref<IMetaInfo> TMethodesCardinal::DeclarerMetaInfo()
{
    return MetaInfoType(GuidDe("{D4B4E294-DF27-413D-9616-D75D69765B60}"), QStringLiteral("CARDINAL"),
                        {QStringLiteral("LONGWORD"), QStringLiteral("LONGCARD"), QStringLiteral("UINT32")});
}

// ---------------------------------------------------------------------------

void TMethodesCardinalArray::Vider(TCardinalDynArray& AValeur, Boolean)
{
    AValeur = TCardinalDynArray();
}

void TMethodesCardinalArray::Serialiser(const TCardinalDynArray& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    EcrireTableau(AValeur, AFormateur, [&](Cardinal v) { AFormateur->EcrireCardinal(v); });
}

TCardinalDynArray TMethodesCardinalArray::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    return LireTableau<TCardinalDynArray>(AFormateur, 4, [&](Cardinal& v) { AFormateur->LireCardinal(v); });
}

Ref<IMetaInfo> TMethodesCardinalArray::DeclarerMetaInfo()
{
    return MetaInfoType(GuidDe("{F0F9D6B5-B809-48B3-9F8B-E1E89BD1CBDC}"), QStringLiteral("TCARDINALDYNARRAY"));
}

// ---------------------------------------------------------------------------

Ref<IMetaInfo> TMethodesDateTime::DeclarerMetaInfo()
{
    return MetaInfoType(GuidDe("{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}"), QStringLiteral("TDateTime"));
}

// ---------------------------------------------------------------------------

Ref<IMetaInfo> TMethodesDouble::DeclarerMetaInfo()
{
    return MetaInfoType(GuidDe("{D7216D02-09B3-4B38-9C83-F7435A77B025}"), QStringLiteral("DOUBLE"), {QStringLiteral("REAL")});
}

// ---------------------------------------------------------------------------

Ref<IMetaInfo> TMethodesInt64::DeclarerMetaInfo()
{
    return MetaInfoType(GuidDe("{D15B85B0-D6DE-4430-BC7C-300B6B69116C}"), QStringLiteral("INT64"));
}

// ---------------------------------------------------------------------------

Ref<IMetaInfo> TMethodesInteger::DeclarerMetaInfo()
{
    return MetaInfoType(GuidDe("{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}"), QStringLiteral("INTEGER"), {QStringLiteral("LONGINT")});
}

// ---------------------------------------------------------------------------

void TMethodesIntegerArray::Vider(TIntegerDynArray& AValeur, Boolean)
{
    AValeur = TIntegerDynArray();
}

void TMethodesIntegerArray::Serialiser(const TIntegerDynArray& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    EcrireTableau(AValeur, AFormateur, [&](Integer v) { AFormateur->EcrireEntier(v); });
}

TIntegerDynArray TMethodesIntegerArray::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    return LireTableau<TIntegerDynArray>(AFormateur, 4, [&](Integer& v) { AFormateur->LireEntier(v); });
}

Ref<IMetaInfo> TMethodesIntegerArray::DeclarerMetaInfo()
{
    return MetaInfoType(GuidDe("{E60715E5-D9CB-49C8-804A-4D3EEBEE38BE}"), QStringLiteral("TINTEGERDYNARRAY"));
}

// ---------------------------------------------------------------------------

Boolean TMethodesString::EstValeurNulle(const QString& AValeur)
{
    return AValeur.isEmpty();
}

Integer TMethodesString::Comparer(const QString& AValeur1, const QString& AValeur2, Integer AMode, const Ref<IInterface>&)
{
    Integer resultat;
    switch (CompareStringLocale(AValeur1, AValeur2, NORM_IGNORECASE)) {
    case CSTR_LESS_THAN:
        resultat = -1;
        break;
    case CSTR_GREATER_THAN:
        resultat = 1;
        break;
    case CSTR_EQUAL:
        resultat = 0;
        break;
    default:
        // A text the locale refuses still gets a consistent place.
        resultat = Ordre(QString::compare(AValeur1, AValeur2, Qt::CaseInsensitive), 0);
        break;
    }
    return SelonMode(resultat, AMode);
}

Ref<IMetaInfo> TMethodesString::DeclarerMetaInfo()
{
    return MetaInfoType(GuidDe("{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}"), QStringLiteral("STRING"));
}

// ---------------------------------------------------------------------------

TAvecMetaInfoTypeDonnee::TAvecMetaInfoTypeDonnee(const Ref<IMetaInfo>& AMetaInfo, IMetaInfoClasse* AProprietaire)
    : TObjetInterfacable(TLiberation::ALaDerniereReference),
      FMetaInfo(AMetaInfo), FProprietaire(AProprietaire ? static_cast<IInterface*>(AProprietaire) : nullptr)
{
}

TAvecMetaInfoTypeDonnee::~TAvecMetaInfoTypeDonnee()
{
    cv_valeurs::DelierClasse<IAvecClasseParametre>(FMetaInfo, FProprietaire, &TAvecClasseParametre::SetMetaInfoClasseParametre);
}

// ---------------------------------------------------------------------------

void TCustomParametre::Assigner(ICustomParametre* ASource)
{
    if (!ASource)
        return;
    FNom = ASource->GetNom();
    FLibererValeur = ASource->GetLibererValeur();
}

void TCustomParametre::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireString(FNom);
    AFormateur->EcrireBooleen(TBooleenOctet(FLibererValeur));
    EcrireValeur(AFormateur, AFormat);
}

void TCustomParametre::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireString(FNom);
    AFormateur->LireBooleen(FLibererValeur);
    LireValeur(AFormateur, AFormat);
}

void TCustomParametre::SerialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    EcrireValeur(AFormateur, AFormat);
}

void TCustomParametre::DeserialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    LireValeur(AFormateur, AFormat);
}

void TCustomParametre::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    AFormateur->DebutEcritureStructure(QStringLiteral("Nom"));
    AFormateur->EcrireString(FNom);
    AFormateur->FinEcritureStructure();
    AFormateur->DebutEcritureStructure(QStringLiteral("LibererValeur"));
    AFormateur->EcrireBooleen(TBooleenOctet(FLibererValeur));
    AFormateur->FinEcritureStructure();
    AFormateur->DebutEcritureStructure(QStringLiteral("Valeur"));
    EcrireValeur(AFormateur, AFormat);
    AFormateur->FinEcritureStructure();
}

Ref<IMetaInfoClasse> TCustomParametre::GetMetaInfoClasse()
{
    return TObjetSerialisable::DeclarerMetaInfoClasse(ClassType());
}

Ref<IMetaInfoClasse> TCustomParametre::DeclarerMetaInfoClasse(TClass AClasse, Ref<IMetaInfo> (*AMetaInfoTypeValeur)())
{
    TVerrouMetaInfo verrou;
    Ref<IMetaInfoClasse> meta = TObjetSerialisable::DeclarerMetaInfoClasse(AClasse);
    if (!meta || !AMetaInfoTypeValeur || meta.Interroger<IAvecMetaInfoTypeDonnee>())
        return meta;
    const Ref<IMetaInfo> type = AMetaInfoTypeValeur();
    if (!type)
        return meta;
    meta->AjouterExtension(IAvecMetaInfoTypeDonnee::IID, Nouveau<TAvecMetaInfoTypeDonnee>(type, meta.Get()));
    if (!type.Interroger<IAvecClasseParametre>())
        type->AjouterExtension(IAvecClasseParametre::IID, Nouveau<TAvecClasseParametre>(meta.Get()));
    return meta;
}

// ---------------------------------------------------------------------------

void TDictionnaireParametres::Ajouter(const Ref<ICustomParametre>& AParametre)
{
    if (!AParametre)
        return;
    const QString nom = AParametre->GetNom();
    if (FParametres.contains(nom))
        throw EListError(QString(RS_SysConst::SDuplicateItem));
    FParametres.insert(nom, AParametre);
}

Ref<ICustomParametre> TDictionnaireParametres::GetParametre(const QString& ANomParametre) const
{
    return FParametres.value(ANomParametre);
}

void TDictionnaireParametres::LeverNomInconnu()
{
    const Ref<IResultat> erreur = NouveauRef<IResultat, TErreur>(QString(RS_ParametresTypes::SNomParametreInconnu));
    throw EExceptionLectureFichier(erreur.Get());
}

// ---------------------------------------------------------------------------

void InitialiserUnite_ParametresTypes()
{
    TSingletonMetaInfo::GetMetaInfo(IAvecMetaInfoTypeDonnee::IID, QStringLiteral("IAvecMetaInfoTypeDonnee"));
    TSingletonMetaInfo::GetMetaInfo(IAvecClasseParametre::IID, QStringLiteral("IAvecClasseParametre"));

#define CV_DECLARER_PARAMETRE(Classe, Interface)                                                     \
    TSingletonMetaInfo::GetMetaInfo(Interface::IID, QStringLiteral(#Interface));                   \
    TCustomParametre::DeclarerMetaInfoClasseParametre<Classe>();

    CV_DECLARER_PARAMETRE(TParametreBooleen, IParametreBooleen)
    CV_DECLARER_PARAMETRE(TParametreByteArray, IParametreByteArray)
    CV_DECLARER_PARAMETRE(TParametreCardinal, IParametreCardinal)
    CV_DECLARER_PARAMETRE(TParametreCardinalArray, IParametreCardinalArray)
    CV_DECLARER_PARAMETRE(TParametreDateTime, IParametreDateTime)
    CV_DECLARER_PARAMETRE(TParametreDouble, IParametreDouble)
    CV_DECLARER_PARAMETRE(TParametreInt64, IParametreInt64)
    CV_DECLARER_PARAMETRE(TParametreInteger, IParametreInteger)
    CV_DECLARER_PARAMETRE(TParametreIntegerArray, IParametreIntegerArray)
    CV_DECLARER_PARAMETRE(TParametreString, IParametreString)
#undef CV_DECLARER_PARAMETRE
}
