#include "compat/nls/Encodages.h"
#include "compat/rtl/SysUtils.h"

#include "compat/rtl/Exceptions.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/unistr.h>


#include <memory>

namespace {

bool EstUtf16(Integer codePage)
{
    return codePage == CP_UTF16LE || codePage == CP_UTF16BE;
}

bool EstNatif(Integer codePage)
{
    return codePage == CP_UTF8 || EstUtf16(codePage);
}

struct FermerConvertisseur
{
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using PConvertisseur = std::unique_ptr<UConverter, FermerConvertisseur>;

PConvertisseur Ouvrir(const QByteArray& nom)
{
    UErrorCode statut = U_ZERO_ERROR;
    PConvertisseur c(ucnv_open(nom.constData(), &statut));
    if (U_FAILURE(statut))
        return nullptr;
    return c;
}

// The ICU name of a code page, empty when ICU does not know it.
QByteArray NomIcu(Integer codePage)
{
    switch (codePage) {
    case CP_ASCII: return "US-ASCII";
    case 28591: return "ISO-8859-1";
    case 28605: return "ISO-8859-15";
    case 12000: return "UTF-32LE";
    case 12001: return "UTF-32BE";
    case 65000: return "UTF-7";
    default: break;
    }
    if (codePage <= 0)
        return {};
    for (const char* prefixe : {"windows-", "ibm-", "cp"}) {
        const QByteArray nom = QByteArray(prefixe) + QByteArray::number(codePage);
        if (Ouvrir(nom))
            return nom;
    }
    return {};
}

// The closest character for one the code page lacks: the letter without its
// accents, a few look-alikes, else nothing (the converter's "?").
QString Approchant(UChar32 c)
{
    switch (c) {
    case 0x0141: return QStringLiteral("L");
    case 0x0142: return QStringLiteral("l");
    case 0x00D8: return QStringLiteral("O");
    case 0x00F8: return QStringLiteral("o");
    case 0x0110: return QStringLiteral("D");
    case 0x0111: return QStringLiteral("d");
    case 0x0126: return QStringLiteral("H");
    case 0x0127: return QStringLiteral("h");
    case 0x0131: return QStringLiteral("i");
    case 0x00C6: return QStringLiteral("A");
    case 0x00E6: return QStringLiteral("a");
    case 0x0152: return QStringLiteral("O");
    case 0x0153: return QStringLiteral("o");
    case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032: return QStringLiteral("'");
    case 0x201C: case 0x201D: case 0x201E: case 0x201F: case 0x2033: return QStringLiteral("\"");
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015: return QStringLiteral("-");
    default: break;
    }
    UErrorCode statut = U_ZERO_ERROR;
    const icu::Normalizer2* nfkd = icu::Normalizer2::getNFKDInstance(statut);
    if (!nfkd || U_FAILURE(statut))
        return {};
    icu::UnicodeString decompose;
    nfkd->normalize(icu::UnicodeString(c), decompose, statut);
    if (U_FAILURE(statut))
        return {};
    icu::UnicodeString sansMarques;
    for (int32_t i = 0; i < decompose.length(); i = decompose.moveIndex32(i, 1)) {
        const UChar32 u = decompose.char32At(i);
        if (u_charType(u) != U_NON_SPACING_MARK)
            sansMarques.append(u);
    }
    // A character that decomposes to itself has no closer form.
    if (sansMarques == icu::UnicodeString(c))
        return {};
    return QString(reinterpret_cast<const QChar*>(sansMarques.getBuffer()), sansMarques.length());
}

void RappelApprochant(const void*, UConverterFromUnicodeArgs* args, const UChar*, int32_t, UChar32 c,
                      UConverterCallbackReason raison, UErrorCode* statut)
{
    if (raison > UCNV_IRREGULAR)
        return; // reset, close, clone
    const QString approchant = c > 0x7F ? Approchant(c) : QString();
    *statut = U_ZERO_ERROR;
    if (approchant.isEmpty()) {
        ucnv_cbFromUWriteSub(args, 0, statut);
        return;
    }
    // Converted again through this same callback: the look-alikes are ASCII
    // and decompositions are made of characters that decompose no further.
    const UChar* debut = reinterpret_cast<const UChar*>(approchant.utf16());
    ucnv_cbFromUWriteUChars(args, &debut, debut + approchant.size(), 0, statut);
}

TBytes Utf16VersOctets(const QString& texte, bool grosBoutiste)
{
    TBytes r(texte.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t u = texte[i].unicode();
        const char fort = char(u >> 8);
        const char faible = char(u & 0xFF);
        r[2 * i] = grosBoutiste ? fort : faible;
        r[2 * i + 1] = grosBoutiste ? faible : fort;
    }
    return r;
}

QString OctetsVersUtf16(const char* octets, qsizetype nombre, bool grosBoutiste)
{
    const qsizetype unites = nombre / 2;
    QString r(unites + nombre % 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < unites; ++i) {
        const auto premier = quint8(octets[2 * i]);
        const auto second = quint8(octets[2 * i + 1]);
        r[i] = QChar(char16_t(grosBoutiste ? (premier << 8) | second : (second << 8) | premier));
    }
    // An odd last byte is not a character, but the text was cut there: the
    // caller sees a replacement character rather than nothing.
    if (nombre % 2)
        r[unites] = QChar::ReplacementCharacter;
    return r;
}

// UTF-8 cannot hold a lone surrogate half: it becomes U+FFFD, as the
// platform's UTF-8 encoder writes it, where Qt would write "?".
QString SansDemiSubstituts(const QString& texte)
{
    QString r;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        bool seul = false;
        if (c.isHighSurrogate()) {
            if (i + 1 < texte.size() && texte[i + 1].isLowSurrogate()) {
                if (!r.isNull())
                    r.append(c).append(texte[i + 1]);
                ++i;
                continue;
            }
            seul = true;
        } else {
            seul = c.isLowSurrogate();
        }
        if (seul && r.isNull()) {
            r.reserve(texte.size());
            r.append(texte.constData(), i);
        }
        if (!r.isNull())
            r.append(seul ? QChar(QChar::ReplacementCharacter) : c);
    }
    return r.isNull() ? texte : r;
}

} // namespace

TEncoding::TEncoding(Integer codePage) : FCodePage(codePage)
{
    if (EstNatif(codePage))
        return;
    FNomIcu = NomIcu(codePage);
    if (FNomIcu.isEmpty())
        throw EEncodingError(RS_Encodages::SPageCodeIncorrecte, {codePage});
}

TEncoding* TEncoding::UTF8()
{
    static TEncoding e(CP_UTF8);
    return &e;
}

TEncoding* TEncoding::Unicode()
{
    static TEncoding e(CP_UTF16LE);
    return &e;
}

TEncoding* TEncoding::BigEndianUnicode()
{
    static TEncoding e(CP_UTF16BE);
    return &e;
}

TEncoding* TEncoding::ASCII()
{
    static TEncoding e(CP_ASCII);
    return &e;
}

TEncoding* TEncoding::ANSI()
{
    static TEncoding e(CP_ANSI_PAR_DEFAUT);
    return &e;
}

TEncoding* TEncoding::Default()
{
    return ANSI();
}

TEncoding* TEncoding::GetEncoding(Integer codePage)
{
    return Nouveau<TEncoding>(codePage);
}

bool TEncoding::IsStandardEncoding(const TEncoding* encodage)
{
    return encodage && (encodage == UTF8() || encodage == Unicode() || encodage == BigEndianUnicode() ||
                        encodage == ASCII() || encodage == ANSI());
}

TBytes TEncoding::GetBytes(const QString& texte) const
{
    if (FCodePage == CP_UTF8)
        return SansDemiSubstituts(texte).toUtf8();
    if (EstUtf16(FCodePage))
        return Utf16VersOctets(texte, FCodePage == CP_UTF16BE);
    if (texte.isEmpty())
        return {};

    PConvertisseur c = Ouvrir(FNomIcu);
    if (!c)
        throw EEncodingError(RS_Encodages::SPageCodeIncorrecte, {FCodePage});
    UErrorCode statut = U_ZERO_ERROR;
    ucnv_setFallback(c.get(), true);
    // The platform's default character, where ICU would write a control code.
    // Encodings whose characters are wider than a byte (UTF-32) refuse it and
    // keep their own, U+FFFD.
    ucnv_setSubstChars(c.get(), "?", 1, &statut);
    statut = U_ZERO_ERROR;
    ucnv_setFromUCallBack(c.get(), RappelApprochant, nullptr, nullptr, nullptr, &statut);
    const auto* source = reinterpret_cast<const UChar*>(texte.utf16());
    const int32_t longueur = int32_t(texte.size());
    int32_t taille = ucnv_fromUChars(c.get(), nullptr, 0, source, longueur, &statut);
    if (statut != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(statut))
        throw EEncodingError(RS_Encodages::SPageCodeIncorrecte, {FCodePage});
    TBytes r(taille, Qt::Uninitialized);
    statut = U_ZERO_ERROR;
    ucnv_resetFromUnicode(c.get());
    taille = ucnv_fromUChars(c.get(), r.data(), taille, source, longueur, &statut);
    if (U_FAILURE(statut) && statut != U_STRING_NOT_TERMINATED_WARNING)
        throw EEncodingError(RS_Encodages::SPageCodeIncorrecte, {FCodePage});
    r.truncate(taille);
    return r;
}

QString TEncoding::GetString(const TBytes& octets) const
{
    return GetString(octets, 0, Integer(octets.size()));
}

QString TEncoding::GetString(const TBytes& octets, Integer index, Integer nombre) const
{
    if (index < 0 || nombre < 0 || qsizetype(index) + nombre > octets.size())
        throw EArgumentOutOfRangeException();
    const char* debut = octets.constData() + index;
    if (FCodePage == CP_UTF8) {
        // A U+FEFF at the start is text like any other; taking the
        // byte-order mark off is the detection's business, not decoding's.
        return DepuisUtf8(QByteArrayView(debut, nombre));
    }
    if (EstUtf16(FCodePage))
        return OctetsVersUtf16(debut, nombre, FCodePage == CP_UTF16BE);
    if (nombre == 0)
        return {};

    PConvertisseur c = Ouvrir(FNomIcu);
    if (!c)
        throw EEncodingError(RS_Encodages::SPageCodeIncorrecte, {FCodePage});
    UErrorCode statut = U_ZERO_ERROR;
    int32_t taille = ucnv_toUChars(c.get(), nullptr, 0, debut, nombre, &statut);
    if (statut != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(statut))
        throw EEncodingError(RS_Encodages::SPageCodeIncorrecte, {FCodePage});
    QString r(taille, Qt::Uninitialized);
    statut = U_ZERO_ERROR;
    ucnv_resetToUnicode(c.get());
    taille = ucnv_toUChars(c.get(), reinterpret_cast<UChar*>(r.data()), taille, debut, nombre, &statut);
    if (U_FAILURE(statut) && statut != U_STRING_NOT_TERMINATED_WARNING)
        throw EEncodingError(RS_Encodages::SPageCodeIncorrecte, {FCodePage});
    r.truncate(taille);
    return r;
}

TBytes TEncoding::GetPreamble() const
{
    switch (FCodePage) {
    case CP_UTF8: return TBytes("\xEF\xBB\xBF", 3);
    case CP_UTF16LE: return TBytes("\xFF\xFE", 2);
    case CP_UTF16BE: return TBytes("\xFE\xFF", 2);
    default: return {};
    }
}
