#include "core/serialization/Comparateurs.h"

#include "core/object/Instanciateurs.h"
#include "core/text/Chaines.h"

#include "compat/nls/Encodages.h"
#include "compat/nls/Nls.h"

#include <cstring>

namespace {

template <class T>
T Lire(const void* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class T>
Integer Signe(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

template <class T>
Integer ComparerValeurs(const void* a, const void* b)
{
    return Signe(Lire<T>(a), Lire<T>(b));
}

Integer ComparerOctetsMemoire(const void* a, const void* b, int n)
{
    const int r = std::memcmp(a, b, std::size_t(n)); // memcmp compares unsigned bytes
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// The system's comparison under the user's locale, reduced to -1, 0, 1. A
// comparison the locale refuses falls back to the code units, so that an
// index still gets a consistent order.
Integer ComparerLocale(const QString& a, const QString& b, Cardinal drapeaux)
{
    const Integer r = ComparerTextes(a, b, drapeaux);
    if (r >= -1 && r <= 1)
        return r;
    if (drapeaux & NORM_IGNORECASE)
        return Signe(a.compare(b, Qt::CaseInsensitive), 0);
    return Signe(a.compare(b), 0);
}

QString TexteCourt(const void* p)
{
    const auto* octets = static_cast<const Byte*>(p);
    return TEncoding::ANSI()->GetString(QByteArray(reinterpret_cast<const char*>(octets + 1), octets[0]));
}

template <class L>
Integer ComparerTableauxOctets(const L& a, const L& b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    if (a.isEmpty())
        return 0;
    return ComparerOctetsMemoire(a.constData(), b.constData(), int(a.size()));
}

bool Etape(Integer r, Integer& AResultat)
{
    AResultat = r;
    return r != 0;
}

} // namespace

// ---------------------------------------------------------------------------
// Basic comparers

Integer TBaseComparer::ComparerAnsiChar(const void* a, const void* b) { return ComparerValeurs<quint8>(a, b); }
Integer TBaseComparer::ComparerBoolean(const void* a, const void* b) { return ComparerValeurs<quint8>(a, b); }
Integer TBaseComparer::ComparerByte(const void* a, const void* b) { return ComparerValeurs<quint8>(a, b); }
Integer TBaseComparer::ComparerWord(const void* a, const void* b) { return ComparerValeurs<quint16>(a, b); }
Integer TBaseComparer::ComparerChar(const void* a, const void* b) { return ComparerValeurs<quint16>(a, b); }
Integer TBaseComparer::ComparerInteger(const void* a, const void* b) { return ComparerValeurs<qint32>(a, b); }
Integer TBaseComparer::ComparerCardinal(const void* a, const void* b) { return ComparerValeurs<quint32>(a, b); }
Integer TBaseComparer::ComparerInt64(const void* a, const void* b) { return ComparerValeurs<qint64>(a, b); }
Integer TBaseComparer::ComparerEntierFlottant(const void* a, const void* b) { return ComparerValeurs<qint64>(a, b); }

Integer TBaseComparer::ComparerDate(const void* a, const void* b)
{
    // Signe answers 0 whenever a NaN is involved: neither < holds.
    return ComparerValeurs<double>(a, b);
}

Integer TBaseComparer::ComparerDouble(const void* a, const void* b)
{
    return ComparerDoublesTotal(Lire<double>(a), Lire<double>(b));
}

Integer TBaseComparer::ComparerSingle(const void* a, const void* b)
{
    // Widening keeps both the order and the NaN payload's rank.
    return ComparerDoublesTotal(double(Lire<float>(a)), double(Lire<float>(b)));
}

Integer TBaseComparer::ComparerTexte(const void* a, const void* b)
{
    return ComparerLocale(*static_cast<const QString*>(a), *static_cast<const QString*>(b), NORM_IGNORECASE);
}

Integer TBaseComparer::ComparerShortTexte(const void* a, const void* b)
{
    return ComparerLocale(TexteCourt(a), TexteCourt(b), NORM_IGNORECASE);
}

Integer TBaseComparer::ComparerTObject(const void* a, const void* b)
{
    return Signe(reinterpret_cast<quintptr>(Lire<const TObject*>(a)), reinterpret_cast<quintptr>(Lire<const TObject*>(b)));
}

Integer TBaseComparer::ComparerTGUID(const void* a, const void* b)
{
    return ComparerOctetsMemoire(a, b, 16);
}

Integer TBaseComparer::ComparerBlob(const void* a, const void* b)
{
    return ComparerTableauxOctets(*static_cast<const QByteArray*>(a), *static_cast<const QByteArray*>(b));
}

Integer TBaseComparer::ComparerBlobListe(const void* a, const void* b)
{
    // QList<Byte> and QList<ShortInt> share one layout; the bytes compare unsigned.
    return ComparerTableauxOctets(*static_cast<const QList<Byte>*>(a), *static_cast<const QList<Byte>*>(b));
}

Integer TBaseComparer::ComparerEnsembleDeuxOctets(const void* a, const void* b) { return ComparerOctetsMemoire(a, b, 2); }
Integer TBaseComparer::ComparerEnsembleQuatreOctets(const void* a, const void* b) { return ComparerOctetsMemoire(a, b, 4); }
Integer TBaseComparer::ComparerEnsembleCinqOctets(const void* a, const void* b) { return ComparerOctetsMemoire(a, b, 5); }
Integer TBaseComparer::ComparerEnsembleSixOctets(const void* a, const void* b) { return ComparerOctetsMemoire(a, b, 6); }
Integer TBaseComparer::ComparerEnsembleSeptOctets(const void* a, const void* b) { return ComparerOctetsMemoire(a, b, 7); }
Integer TBaseComparer::ComparerEnsembleHuitOctets(const void* a, const void* b) { return ComparerOctetsMemoire(a, b, 8); }
Integer TBaseComparer::ComparerEnsembleNeufOctets(const void* a, const void* b) { return ComparerOctetsMemoire(a, b, 9); }

bool TStringReprDecl::FromStrinRepr(void*, const QString&) const
{
    return false;
}

// ---------------------------------------------------------------------------
// Attributes

DefaultComparer::DefaultComparer(TClassComparerDecl ADeclComparateur)
    : FComparateur_(ADeclComparateur ? ADeclComparateur->GetComparateur() : nullptr)
{
}

DefaultSerializer::DefaultSerializer(TClassSerializerDecl ADeclSerializer)
    : FSerialiseur_(ADeclSerializer ? ADeclSerializer->GetSerialiseur() : nullptr)
{
}

namespace {
QHash<PTypeInfo, QList<TCustomAttribute*>>* gAttributs = nullptr;
}

void TAttributsTypes::Declarer(PTypeInfo ATypeInfo, TCustomAttribute* AAttribut)
{
    if (!ATypeInfo || !AAttribut) {
        Liberer(AAttribut);
        return;
    }
    if (!gAttributs) {
        gAttributs = new QHash<PTypeInfo, QList<TCustomAttribute*>>;
        Enregistrer<TAttributsTypes>();
    }
    (*gAttributs)[ATypeInfo].append(AAttribut);
}

QList<TCustomAttribute*> TAttributsTypes::Attributs(PTypeInfo ATypeInfo)
{
    return gAttributs ? gAttributs->value(ATypeInfo) : QList<TCustomAttribute*>();
}

void TAttributsTypes::Finaliser()
{
    if (!gAttributs)
        return;
    for (const QList<TCustomAttribute*>& liste : std::as_const(*gAttributs))
        for (TCustomAttribute* a : liste)
            Liberer(a);
    delete gAttributs;
    gAttributs = nullptr;
}

// ---------------------------------------------------------------------------
// Registries

void TInfosGlobalesComparateurs::EnregistrerTypesDeBase()
{
    EnregistrerType(TypeInfo<Cardinal>(), &TBaseComparer::ComparerCardinal);
    EnregistrerType(TypeInfo<TDateTime>(), &TBaseComparer::ComparerDate);
    EnregistrerType(TypeInfo<bool>(), &TBaseComparer::ComparerBoolean);
    EnregistrerType(TypeInfo<Integer>(), &TBaseComparer::ComparerInteger);
    EnregistrerType(TypeInfo<double>(), &TBaseComparer::ComparerDouble);
    EnregistrerType(TypeInfo<Word>(), &TBaseComparer::ComparerWord);
    // Both C++ spellings of the UTF-16 character.
    EnregistrerType(TypeInfo<char16_t>(), &TBaseComparer::ComparerChar);
    EnregistrerType(TypeInfo<QChar>(), &TBaseComparer::ComparerChar);
    EnregistrerType(TypeInfo<Int64>(), &TBaseComparer::ComparerInt64);
    EnregistrerType(TypeInfo<TGUID>(), &TBaseComparer::ComparerTGUID);
    // One-byte characters have no type of their own here: the kind rule
    // below gives them ComparerAnsiChar.
}

TComparateur_ TInfosGlobalesComparateurs::Fabriquer(PTypeInfo ATypeInfo, Integer ASize)
{
    if (!ATypeInfo)
        return nullptr;
    if (auto* attribut = TAttributsTypes::Premier<DefaultComparer>(ATypeInfo))
        return attribut->FComparateur_;
    switch (ATypeInfo->Kind) {
    case tkInteger:
        switch (ASize) {
        case 4: return &TBaseComparer::ComparerInteger;
        case 2: return &TBaseComparer::ComparerWord;
        case 1: return &TBaseComparer::ComparerByte;
        default: return nullptr;
        }
    case tkChar:
    case tkWChar:
        // A one-byte character read as two bytes would take its neighbour along.
        return ASize == 1 ? &TBaseComparer::ComparerAnsiChar : &TBaseComparer::ComparerChar;
    case tkEnumeration:
        return ASize == 1 ? &TBaseComparer::ComparerByte : nullptr;
    case tkFloat:
        if (ASize == 4 || ATypeInfo->FloatType == ftSingle)
            return &TBaseComparer::ComparerSingle;
        // Currency and comp hold integers: their bits are no double.
        if (ATypeInfo->FloatType == ftCurr || ATypeInfo->FloatType == ftComp)
            return &TBaseComparer::ComparerEntierFlottant;
        return &TBaseComparer::ComparerDouble;
    case tkString:
        return &TBaseComparer::ComparerShortTexte;
    case tkSet:
        switch (ASize) {
        case 1: return &TBaseComparer::ComparerByte;
        case 2: return &TBaseComparer::ComparerEnsembleDeuxOctets;
        case 4: return &TBaseComparer::ComparerEnsembleQuatreOctets;
        case 5: return &TBaseComparer::ComparerEnsembleCinqOctets;
        case 6: return &TBaseComparer::ComparerEnsembleSixOctets;
        case 7: return &TBaseComparer::ComparerEnsembleSeptOctets;
        case 8: return &TBaseComparer::ComparerEnsembleHuitOctets;
        case 9: return &TBaseComparer::ComparerEnsembleNeufOctets;
        default: return nullptr;
        }
    case tkClass:
        return &TBaseComparer::ComparerTObject;
    case tkUString:
        return &TBaseComparer::ComparerTexte;
    default:
        return nullptr;
    }
}

TClassStringReprDecl TInfosGlobalesStringRepr::Fabriquer(PTypeInfo ATypeInfo, Integer)
{
    if (!ATypeInfo)
        return nullptr;
    if (auto* attribut = TAttributsTypes::Premier<DefaultStringRepr>(ATypeInfo))
        return attribut->FStringRepr_;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Comparison steps

bool ComparerEntiers(Integer a, Integer b, Integer& r) { return Etape(Signe(a, b), r); }
bool ComparerOctets(Byte a, Byte b, Integer& r) { return Etape(Signe(a, b), r); }
bool ComparerBooleens(Byte a, Byte b, Integer& r) { return Etape(Signe(a, b), r); }
bool ComparerCardinaux(Cardinal a, Cardinal b, Integer& r) { return Etape(Signe(a, b), r); }

bool ComparerMemoire(const void* a, const void* b, Integer n, Integer& r)
{
    return Etape(n > 0 ? ComparerOctetsMemoire(a, b, n) : 0, r);
}

bool ComparerTextesSansCasse(const QString& a, const QString& b, Integer& r)
{
    return Etape(ComparerLocale(a, b, NORM_IGNORECASE), r);
}

bool ComparerTextesTri(const QString& a, const QString& b, Integer& r)
{
    return Etape(ComparerLocale(a, b, NORM_IGNORECASE | SORT_STRINGSORT), r);
}

bool ComparerTextesTriVidesEnFin(const QString& a, const QString& b, Integer& r)
{
    if (!a.isEmpty() && !b.isEmpty())
        return ComparerTextesTri(a, b, r);
    // An empty text goes last; two empty texts are equal.
    return Etape(Signe(a.isEmpty(), b.isEmpty()), r);
}

bool ComparerTextesSansAccents(const QString& a, const QString& b, Integer& r)
{
    return Etape(ComparerLocale(a, b, NORM_IGNORECASE | NORM_IGNORENONSPACE), r);
}

bool ComparerTextes(const QString& a, const QString& b, Integer& r)
{
    return Etape(ComparerLocale(a, b, 0), r);
}

bool ComparerReels(double a, double b, Integer& r) { return Etape(Signe(a, b), r); }
bool ComparerReelsTotal(double a, double b, Integer& r) { return Etape(ComparerDoublesTotal(a, b), r); }

Integer ComparateurTexteSansAccents(const void* a, const void* b)
{
    Integer r = 0;
    ComparerTextesSansAccents(*static_cast<const QString*>(a), *static_cast<const QString*>(b), r);
    return r;
}
