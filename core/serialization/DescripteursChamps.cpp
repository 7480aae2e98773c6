#include "core/serialization/DescripteursChamps.h"

#include "core/serialization/Formateur.h"

#include "compat/nls/Encodages.h"
#include "compat/nls/Nls.h"
#include "compat/rtl/DateTime.h"
#include "compat/rtl/Format.h"

#include <cstring>

namespace {

template <class T>
T Lire(const void* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The index type of a static array, when the type information carries one.
template <class I>
PTypeInfo TypeIndexDe(const I& info)
{
    if constexpr (requires { info.IndexType; })
        return info.IndexType;
    else
        return nullptr;
}

QString Adresse(const void* p)
{
    return QString::number(reinterpret_cast<quintptr>(p), 16).toUpper().rightJustified(16, u'0');
}

Int64 OrdinalDe(const void* p, const TTypeInfo& t)
{
    switch (t.OrdType) {
    case otSByte: return Lire<qint8>(p);
    case otUByte: return Lire<quint8>(p);
    case otSWord: return Lire<qint16>(p);
    case otUWord: return Lire<quint16>(p);
    case otSLong: return Lire<qint32>(p);
    case otULong: return Lire<quint32>(p);
    }
    return 0;
}

QString TexteValeur(const void* p, PTypeInfo t);

QString TexteElements(const void* premier, qsizetype nombre, PTypeInfo elem)
{
    QStringList textes;
    const auto* octets = static_cast<const char*>(premier);
    for (qsizetype i = 0; i < nombre; ++i)
        textes << TexteValeur(octets + i * qsizetype(elem->TailleCpp), elem);
    return u'[' + textes.join(u',') + u']';
}

QString TexteEnsemble(const void* p, const TTypeInfo& t)
{
    PTypeInfo base = t.CompType;
    if (!base)
        return QStringLiteral("[]");
    const auto* octets = static_cast<const Byte*>(p);
    const int min = int(base->MinValue);
    const int max = int(base->MaxValue);
    QStringList elements;
    for (int e = min; e <= max; ++e) {
        if (!((octets[e / 8 - min / 8] >> (e & 7)) & 1))
            continue;
        const QString nom = base->Kind == tkEnumeration ? base->NomValeur(e) : QString();
        elements << (nom.isEmpty() ? QString::number(e) : nom);
    }
    return u'[' + elements.join(u',') + u']';
}

// The run-time's generic text of a value.
QString TexteValeur(const void* p, PTypeInfo t)
{
    if (!t)
        return QStringLiteral("(unknown)");
    switch (t->Kind) {
    case tkInteger:
        return QString::number(OrdinalDe(p, *t));
    case tkInt64:
        if (t->MinValue == 0)
            return QString::number(Lire<quint64>(p));
        return QString::number(Lire<qint64>(p));
    case tkChar:
        return TEncoding::ANSI()->GetString(QByteArray(static_cast<const char*>(p), 1));
    case tkWChar:
        return QString(QChar(Lire<quint16>(p)));
    case tkEnumeration: {
        if (t == TypeInfo<bool>())
            return Lire<quint8>(p) ? QStringLiteral("True") : QStringLiteral("False");
        const Int64 v = OrdinalDe(p, *t);
        const QString nom = t->NomValeur(v);
        return nom.isEmpty() ? QString::number(v) : nom;
    }
    case tkFloat:
        if (t == TypeInfo<TDateTime>())
            return DateTimeToStr(TDateTime(Lire<double>(p)));
        switch (t->FloatType) {
        case ftSingle: return FloatToStrF(double(Lire<float>(p)), ffGeneral, 7, 0);
        case ftCurr: return FloatToStrF(double(Lire<qint64>(p)) / 10000.0, ffGeneral, 15, 0);
        case ftComp: return QString::number(Lire<qint64>(p));
        default: return FloatToStrF(Lire<double>(p), ffGeneral, 15, 0);
        }
    case tkUString:
        return *static_cast<const QString*>(p);
    case tkString: {
        const auto* octets = static_cast<const Byte*>(p);
        return TEncoding::ANSI()->GetString(QByteArray(reinterpret_cast<const char*>(octets + 1), octets[0]));
    }
    case tkSet:
        return TexteEnsemble(p, *t);
    case tkClass: {
        const TObject* objet = Lire<const TObject*>(p);
        if (!objet)
            return QStringLiteral("(empty)");
        return QStringLiteral("(%1 @ %2)").arg(objet->ClassName(), Adresse(objet));
    }
    case tkClassRef: {
        const TClasse* classe = Lire<const TClasse*>(p);
        if (!classe)
            return QStringLiteral("(empty)");
        return QStringLiteral("(class '%1' @ %2)").arg(classe->Nom, Adresse(classe));
    }
    case tkInterface: {
        const void* interface_ = Lire<const void*>(p);
        if (!interface_)
            return QStringLiteral("(empty)");
        return QStringLiteral("(%1 @ %2)").arg(t->Nom, Adresse(interface_));
    }
    case tkRecord:
        return QStringLiteral("(record)");
    case tkArray:
        if (!t->ElemType || t->ElemType->TailleCpp == 0)
            return QStringLiteral("[]");
        return TexteElements(p, t->NbElements, t->ElemType);
    case tkDynArray:
        if (const TOperationsTableauDynamique* ops = t->ElemType ? OperationsTableauDynamique(t) : nullptr) {
            QStringList textes;
            const qsizetype nombre = ops->Longueur(p);
            for (qsizetype i = 0; i < nombre; ++i)
                textes << TexteValeur(ops->Element(p, i), t->ElemType);
            return u'[' + textes.join(u',') + u']';
        }
        // A container without addressable elements (packed bits): shown
        // by its type name.
        return QStringLiteral("(%1)").arg(t->Nom);
    default:
        return QStringLiteral("(unknown)");
    }
}

bool EstOctet(PTypeInfo t)
{
    return t && t->Kind == tkInteger && t->TailleDelphi == 1;
}

// The byte-array comparer for the C++ containers whose layout it knows.
TComparateur_ ComparateurBlobDe(PTypeInfo t)
{
    if (t == TypeInfo<QByteArray>())
        return &TBaseComparer::ComparerBlob;
    if (t == TypeInfo<QList<Byte>>() || t == TypeInfo<QList<ShortInt>>())
        return &TBaseComparer::ComparerBlobListe;
    return nullptr;
}

QString CleChamp(const QString& nom)
{
    return MinusculesLocale(nom);
}

} // namespace

// ---------------------------------------------------------------------------
// TInfoChamp

TInfoChamp::TInfoChamp(TInfoChamp* AParent, const QString& ANom, Integer AOffset, Integer ASize, PTypeInfo ATypeInfo)
    : FNomChamp(ANom), FParent(AParent), FOffset(AOffset), FSize(ASize), FTypeInfo(ATypeInfo),
      FTypeKind(ATypeInfo ? ATypeInfo->Kind : tkUnknown)
{
    FComparateur = TInfosGlobalesComparateurs::GetInfo(ATypeInfo, ASize);
    FSerialiseur = TInfosGlobalesSerialiseurs::GetInfo(ATypeInfo, ASize);
    FStringRepr = TInfosGlobalesStringRepr::GetInfo(ATypeInfo, ASize);
}

bool TInfoChamp::Parent_Has_Repr() const
{
    for (const TInfoChamp* p = FParent; p; p = p->FParent)
        if (p->FStringRepr)
            return true;
    return false;
}

QString TInfoChamp::StrContenuChamp(const void* AData) const
{
    try {
        const void* valeur = static_cast<const char*>(AData) + FOffset;
        if (FStringRepr)
            return FStringRepr->ToStringRepr(valeur);
        return TexteValeur(valeur, FTypeInfo);
    } catch (...) {
        return RS_DescripteursChamps::SContenuInvalide.Texte();
    }
}

QString TInfoChamp::ToString() const
{
    return FNomChamp + QStringLiteral(" @") + QString::number(FOffset) + QStringLiteral(" : ") + NomTypeKind(FTypeKind);
}

bool TInfoChamp::EstRetenu(TypeModeFiltreChamps AFiltre) const
{
    if (AFiltre == TypeModeFiltreChamps::mfRaw)
        return true;
    if (Parent_Has_Repr())
        return false;
    return FStringRepr || FTypeKind != tkRecord;
}

// ---------------------------------------------------------------------------
// TInfosChamps

TInfosChamps::TInfosChamps(PTypeInfo ATypeInfo)
{
    if (!ATypeInfo || ATypeInfo->Kind != tkRecord)
        return;
    try {
        Decrire(ATypeInfo, QString(), nullptr, 0);
    } catch (...) {
        // A constructor that raises runs no destructor.
        LibererChamps();
        throw;
    }
}

TInfosChamps::~TInfosChamps()
{
    LibererChamps();
}

void TInfosChamps::LibererChamps()
{
    FChampsParNom.clear();
    for (TInfoChamp* c : std::as_const(FChamps))
        Liberer(c);
    FChamps.clear();
}

void TInfosChamps::Ajouter(TInfoChamp* AChamp)
{
    const QString cle = CleChamp(AChamp->FNomChamp);
    if (FChampsParNom.contains(cle)) {
        Liberer(AChamp);
        throw EListError(QString(RS_SysConst::SDuplicateItem));
    }
    FChampsParNom.insert(cle, AChamp);
    FChamps.append(AChamp);
}

void TInfosChamps::Decrire(PTypeInfo ATypeInfo, const QString& APrefixe, TInfoChamp* AParent, Integer ABase)
{
    for (const TChampEnregistrement& champ : ATypeInfo->Champs) {
        PTypeInfo type = champ.Type;
        const Integer taille = type ? type->TailleDelphi : -1;
        auto* info = Nouveau<TInfoChamp>(AParent, APrefixe + QString::fromUtf8(champ.Nom), ABase + Integer(champ.OffsetCpp),
                                         taille, type);
        Ajouter(info);
        if (!type)
            continue;
        switch (type->Kind) {
        case tkRecord:
            Decrire(type, info->FNomChamp + u'.', info, info->FOffset);
            break;
        case tkArray:
            DecrireTableau(info);
            break;
        case tkDynArray:
            if (!info->FComparateur && EstOctet(type->ElemType))
                info->FComparateur = ComparateurBlobDe(type);
            break;
        default:
            break;
        }
    }
}

void TInfosChamps::DecrireTableau(TInfoChamp* ATableau)
{
    const TTypeInfo& type = *ATableau->FTypeInfo;
    PTypeInfo elem = type.ElemType;
    if (!elem || type.NbElements <= 0)
        return;
    PTypeInfo index = TypeIndexDe(type);
    if (index && index->Kind == tkEnumeration) {
        for (Int64 v = index->MinValue; v <= index->MaxValue; ++v)
            ATableau->FValeursEnum << index->NomValeur(v);
    } else if (index && index->Kind != tkInteger && index->Kind != tkChar && index->Kind != tkWChar) {
        return; // only ordinal indexes name their positions
    } else {
        // Positions from 0, whatever the declared bounds.
        for (int i = 0; i < type.NbElements; ++i)
            ATableau->FValeursEnum << QString::number(i);
    }
    const Integer pas = Integer(elem->TailleCpp);
    for (qsizetype i = 0; i < ATableau->FValeursEnum.size(); ++i) {
        auto* element = Nouveau<TInfoChamp>(ATableau, ATableau->FNomChamp + u'[' + ATableau->FValeursEnum[i] + u']',
                                            ATableau->FOffset + Integer(i) * pas, elem->TailleDelphi, elem);
        Ajouter(element);
        if (elem->Kind == tkRecord)
            Decrire(elem, element->FNomChamp + u'.', element, element->FOffset);
    }
}

TInfoChamp* TInfosChamps::GetInfoChamp(const QString& ANomChamp) const
{
    return FChampsParNom.value(CleChamp(ANomChamp), nullptr);
}

TInfoChamp* TInfosChamps::GetInfoChamp(const TInfosChamps* AInfos, const QString& ANomChamp)
{
    return AInfos ? AInfos->GetInfoChamp(ANomChamp) : nullptr;
}

TInfoChampDynArray TInfosChamps::GetChamps(const QString& ANomChamp) const
{
    static const QString joker = QStringLiteral("[*]");
    const qsizetype position = ANomChamp.indexOf(joker);
    if (position < 0)
        return {GetInfoChamp(ANomChamp)};
    TInfoChampDynArray resultat;
    const TInfoChamp* tableau = GetInfoChamp(ANomChamp.left(position));
    if (!tableau)
        return resultat;
    for (const QString& valeur : tableau->FValeursEnum) {
        QString nom = ANomChamp;
        nom.replace(position, joker.size(), u'[' + valeur + u']');
        resultat.append(GetInfoChamp(nom));
    }
    return resultat;
}

QStringList TInfosChamps::GetNomChamps() const
{
    QStringList noms;
    for (const TInfoChamp* c : FChamps)
        noms << c->FNomChamp;
    return noms;
}

QStringList TInfosChamps::NomsChamps(TypeModeFiltreChamps AFiltre) const
{
    QStringList noms;
    for (const TInfoChamp* c : FChamps)
        if (c->EstRetenu(AFiltre))
            noms << c->ToString();
    return noms;
}

QStringList TInfosChamps::StrContenuSimple(const void* AData, TypeModeFiltreChamps AFiltre) const
{
    QStringList textes;
    for (const TInfoChamp* c : FChamps)
        if (c->EstRetenu(AFiltre))
            textes << c->StrContenuChamp(AData);
    return textes;
}

QStringList TInfosChamps::ContenuInexistant(TypeModeFiltreChamps AFiltre) const
{
    QStringList textes;
    for (const TInfoChamp* c : FChamps)
        if (c->EstRetenu(AFiltre))
            textes << QStringLiteral("<>");
    return textes;
}

QString TInfosChamps::ToString() const
{
    QString texte;
    for (const TInfoChamp* c : FChamps)
        texte += c->ToString() + QStringLiteral("; ");
    return texte;
}

bool TInfosChamps::ChampDansTableau(const TInfoChamp* AChamp, const TInfoChampDynArray& ATableau)
{
    for (const TInfoChamp* c : ATableau)
        if (c == AChamp)
            return true;
    return false;
}

bool TInfosChamps::UnChampDansTableau(const TInfoChampDynArray& ATableauA, const TInfoChampDynArray& ATableauB)
{
    for (const TInfoChamp* c : ATableauA)
        if (ChampDansTableau(c, ATableauB))
            return true;
    return false;
}

// ---------------------------------------------------------------------------
// TypeComparateur

Integer TypeComparateur::AppliquerComparateur(const void* ARecord1, const void* ARecord2) const
{
    if (!FComparateur)
        return 0;
    const Integer r = FComparateur(static_cast<const char*>(ARecord1) + FOffset, static_cast<const char*>(ARecord2) + FOffset);
    return FInverse ? -r : r;
}

QString TypeComparateur::ToString() const
{
    if (!FField)
        return QStringLiteral("(nil)");
    return (FInverse ? QStringLiteral("!") : QString()) + FField->FNomChamp;
}

// ---------------------------------------------------------------------------
// TComparateurChamps

TComparateurChamps* TComparateurChamps::CreerDepuisChamps(const QStringList& AChamps, const TInfosChamps* AInfosChamps)
{
    auto* comparateur = Nouveau<TComparateurChamps>();
    try {
        comparateur->RemplirDepuisChamps(AChamps, AInfosChamps);
    } catch (...) {
        Liberer(comparateur);
        throw;
    }
    return comparateur;
}

TComparateurChamps* TComparateurChamps::CreerDepuisInfosChamps(const TInfoChampDynArray& ATableauChamps)
{
    auto* comparateur = Nouveau<TComparateurChamps>();
    comparateur->RemplirDepuisInfosChamps(ATableauChamps);
    return comparateur;
}

void TComparateurChamps::RemplirDepuisChamps(const QStringList& AChamps, const TInfosChamps* AInfosChamps)
{
    FComparateurs.clear();
    FComparateurs.reserve(AChamps.size());
    FNbChamps = Integer(AChamps.size());
    for (QString nom : AChamps) {
        TypeComparateur entree;
        if (nom.startsWith(u'!')) {
            entree.FInverse = true;
            nom.remove(0, 1);
        }
        bool sansAccents = false;
        if (nom.endsWith(u'^')) {
            sansAccents = true;
            nom.chop(1);
        }
        TInfoChamp* champ = TInfosChamps::GetInfoChamp(AInfosChamps, nom);
        if (!champ) {
            FNbChamps = 0;
            throw EExceptionErreurCreationIndex(RS_DescripteursChamps::SChampInexistant, {nom});
        }
        entree.FField = champ;
        entree.FOffset = champ->FOffset;
        entree.FComparateur = sansAccents && champ->FTypeKind == tkUString ? &ComparateurTexteSansAccents : champ->FComparateur;
        if (!entree.FComparateur) {
            FNbChamps = 0;
            throw EExceptionErreurCreationIndex(RS_DescripteursChamps::SPasDeComparateur, {nom});
        }
        FComparateurs.append(entree);
    }
}

void TComparateurChamps::RemplirDepuisInfosChamps(const TInfoChampDynArray& ATableauChamps)
{
    FComparateurs.clear();
    for (TInfoChamp* champ : ATableauChamps) {
        TypeComparateur entree;
        if (champ) {
            entree.FField = champ;
            entree.FOffset = champ->FOffset;
            entree.FComparateur = champ->FComparateur;
        }
        FComparateurs.append(entree);
    }
    FNbChamps = Integer(FComparateurs.size());
}

Integer TComparateurChamps::ComparerArticles(const void* ARecord1, const void* ARecord2, Integer ALevel) const
{
    // A level beyond the keys uses them all.
    const Integer n = ALevel > 0 && ALevel < FNbChamps ? ALevel : FNbChamps;
    for (Integer i = 0; i < n; ++i) {
        const Integer r = FComparateurs[i].AppliquerComparateur(ARecord1, ARecord2);
        if (r != 0)
            return r;
    }
    return 0;
}

TInfoChampDynArray TComparateurChamps::CompareContenus_(const void* ARecord1, const void* ARecord2) const
{
    TInfoChampDynArray differents;
    for (Integer i = 0; i < FNbChamps; ++i)
        if (FComparateurs[i].AppliquerComparateur(ARecord1, ARecord2) != 0)
            differents.append(FComparateurs[i].FField);
    return differents;
}

TInfoChampDynArray TComparateurChamps::CompareContenusGaranti_(const void* ARecord1, const void* ARecord2) const
{
    TInfoChampDynArray differents;
    for (Integer i = 0; i < FNbChamps; ++i) {
        const TypeComparateur& c = FComparateurs[i];
        if (c.FComparateur && c.AppliquerComparateur(ARecord1, ARecord2) != 0)
            differents.append(c.FField);
    }
    return differents;
}

TInfoChampDynArray TComparateurChamps::GetChamps() const
{
    TInfoChampDynArray champs;
    for (Integer i = 0; i < FNbChamps; ++i)
        champs.append(FComparateurs[i].FField);
    return champs;
}

QString TComparateurChamps::ToString() const
{
    QStringList textes;
    for (Integer i = 0; i < FNbChamps; ++i)
        textes << FComparateurs[i].ToString();
    return u'[' + textes.join(QStringLiteral(", ")) + u']';
}
