#include "compat/nls/Nls.h"

#include "compat/rtl/Exceptions.h"

#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/unistr.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <memory>
#include <mutex>

namespace {

// ---------------------------------------------------------------------------
// Bridges between QString and ICU (both UTF-16).

icu::UnicodeString VersIcu(const QString& s)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(s.utf16()), int32_t(s.size()));
}

QString DepuisIcu(const icu::UnicodeString& s)
{
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

bool EchecAvec(int code)
{
    errno = code;
    return false;
}

// ---------------------------------------------------------------------------
// The user's locale and its collators, one per comparison setting.

struct ReglageCollation
{
    UColAttributeValue Force = UCOL_TERTIARY; // UCOL_PRIMARY, UCOL_SECONDARY or UCOL_TERTIARY
    bool NiveauCasse = false;
    bool SymbolesIgnores = false;
    bool Numerique = false;

    int Cle() const { return int(Force) * 8 + (NiveauCasse ? 4 : 0) + (SymbolesIgnores ? 2 : 0) + (Numerique ? 1 : 0); }
};
constexpr int cNombreReglages = 24;

struct EtatLocale
{
    std::mutex Verrou;
    QString Nom = QString::fromLatin1(LocaleUtilisateurParDefaut);
    std::atomic<unsigned> Generation{0}; // changes with the locale
    std::atomic<bool> Turque{false};
};

EtatLocale& Etat()
{
    static EtatLocale etat;
    return etat;
}

std::shared_ptr<const icu::Collator> CreerCollateur(const QString& locale, const ReglageCollation& reglage)
{
    UErrorCode statut = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale(locale.toLatin1().constData()), statut));
    if (U_FAILURE(statut) || !c)
        return nullptr;
    c->setAttribute(UCOL_STRENGTH, reglage.Force, statut);
    c->setAttribute(UCOL_CASE_LEVEL, reglage.NiveauCasse ? UCOL_ON : UCOL_OFF, statut);
    c->setAttribute(UCOL_ALTERNATE_HANDLING, reglage.SymbolesIgnores ? UCOL_SHIFTED : UCOL_NON_IGNORABLE, statut);
    if (reglage.SymbolesIgnores)
        c->setMaxVariable(UCOL_REORDER_CODE_SYMBOL, statut);
    c->setAttribute(UCOL_NUMERIC_COLLATION, reglage.Numerique ? UCOL_ON : UCOL_OFF, statut);
    // Canonically equivalent texts (é precomposed or e + accent) are equal.
    c->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_ON, statut);
    if (U_FAILURE(statut))
        return nullptr;
    return std::shared_ptr<const icu::Collator>(c.release());
}

// Each thread keeps its own collators, made on first use and dropped when
// the locale changes: sorting compares often, and no lock is taken then.
const icu::Collator* Collateur(const ReglageCollation& reglage)
{
    struct Cache
    {
        unsigned Generation = ~0u;
        std::array<std::shared_ptr<const icu::Collator>, cNombreReglages> Collateurs;
    };
    thread_local Cache cache;
    EtatLocale& etat = Etat();
    const unsigned generation = etat.Generation.load(std::memory_order_acquire);
    if (cache.Generation != generation) {
        cache.Collateurs = {};
        cache.Generation = generation;
    }
    std::shared_ptr<const icu::Collator>& c = cache.Collateurs[reglage.Cle()];
    if (!c) {
        QString locale;
        {
            std::lock_guard<std::mutex> verrou(etat.Verrou);
            locale = etat.Nom;
        }
        c = CreerCollateur(locale, reglage);
    }
    return c.get();
}

bool LocaleTurque()
{
    return Etat().Turque.load(std::memory_order_relaxed);
}

// ---------------------------------------------------------------------------
// Text preparations for the flags ICU has no attribute for.

// Hyphens and apostrophes, which the word sort weighs last.
bool EstTraitOuApostrophe(char16_t c)
{
    return c == u'-' || c == u'\'' || c == 0x2010 || c == 0x2011 || c == 0x2019;
}

bool ContientTraitOuApostrophe(const QString& s)
{
    for (QChar c : s)
        if (EstTraitOuApostrophe(c.unicode()))
            return true;
    return false;
}

QString SansTraitsNiApostrophes(const QString& s)
{
    QString r;
    r.reserve(s.size());
    for (QChar c : s)
        if (!EstTraitOuApostrophe(c.unicode()))
            r.append(c);
    return r;
}

// Full-width and half-width forms to their ordinary forms.
QString SansLargeur(const QString& s)
{
    UErrorCode statut = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(statut);
    QString r;
    r.reserve(s.size());
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u >= 0xFF00 && u <= 0xFFEF && nfkc) {
            icu::UnicodeString plie;
            nfkc->normalize(icu::UnicodeString(UChar(u)), plie, statut);
            if (U_SUCCESS(statut)) {
                r += DepuisIcu(plie);
                continue;
            }
            statut = U_ZERO_ERROR;
        }
        r.append(c);
    }
    return r;
}

// Katakana to hiragana.
QString SansTypeKana(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c.unicode() >= 0x30A1 && c.unicode() <= 0x30F6)
            c = QChar(char16_t(c.unicode() - 0x60));
    return r;
}

Integer ComparerIcu(const icu::Collator& c, const QString& a, const QString& b, UErrorCode& statut)
{
    const UCollationResult r = c.compare(reinterpret_cast<const UChar*>(a.utf16()), int32_t(a.size()),
                                         reinterpret_cast<const UChar*>(b.utf16()), int32_t(b.size()), statut);
    return r == UCOL_LESS ? CSTR_LESS_THAN : r == UCOL_EQUAL ? CSTR_EQUAL : CSTR_GREATER_THAN;
}

// ---------------------------------------------------------------------------
// Ligatures the platform expands (beyond what compatibility decomposition does).

const char16_t* Ligature(char32_t c)
{
    switch (c) {
    case 0x00C6: return u"AE";
    case 0x00E6: return u"ae";
    case 0x0152: return u"OE";
    case 0x0153: return u"oe";
    case 0x00DF: return u"ss";
    case 0x1E9E: return u"SS";
    case 0x0132: return u"IJ";
    case 0x0133: return u"ij";
    case 0x01C4: return u"D\u017D";
    case 0x01C5: return u"D\u017E";
    case 0x01C6: return u"d\u017E";
    case 0x01C7: return u"LJ";
    case 0x01C8: return u"Lj";
    case 0x01C9: return u"lj";
    case 0x01CA: return u"NJ";
    case 0x01CB: return u"Nj";
    case 0x01CC: return u"nj";
    case 0x01F1: return u"DZ";
    case 0x01F2: return u"Dz";
    case 0x01F3: return u"dz";
    case 0xFB00: return u"ff";
    case 0xFB01: return u"fi";
    case 0xFB02: return u"fl";
    case 0xFB03: return u"ffi";
    case 0xFB04: return u"ffl";
    case 0xFB05: return u"st";
    case 0xFB06: return u"st";
    default: return nullptr;
    }
}

template <class F>
QString ParPointDeCode(const QString& s, F transformer)
{
    QString r;
    r.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t c = s[i].unicode();
        qsizetype n = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(s[i], s[i + 1]);
            n = 2;
        }
        transformer(c, s.mid(i, n), r);
        i += n - 1;
    }
    return r;
}

bool Normaliser(const icu::Normalizer2* forme, const QString& s, QString& r)
{
    UErrorCode statut = U_ZERO_ERROR;
    icu::UnicodeString sortie;
    if (forme)
        forme->normalize(VersIcu(s), sortie, statut);
    if (!forme || U_FAILURE(statut))
        return EchecAvec(EILSEQ);
    r = DepuisIcu(sortie);
    return true;
}

// One-to-one case mapping of a code point; the mapping is dropped when it
// would change the number of UTF-16 units.
char32_t Casse(char32_t c, bool majuscule, bool turc)
{
    if (turc) {
        if (majuscule && c == u'i')
            return 0x0130;
        if (!majuscule && c == u'I')
            return 0x0131;
    }
    const char32_t r = majuscule ? char32_t(u_toupper(UChar32(c))) : char32_t(u_tolower(UChar32(c)));
    return (r > 0xFFFF) == (c > 0xFFFF) ? r : c;
}

QString ChangerCasse(const QString& texte, bool majuscule)
{
    const bool turc = LocaleTurque();
    return ParPointDeCode(texte, [&](char32_t c, const QString&, QString& r) {
        const char32_t m = Casse(c, majuscule, turc);
        if (m > 0xFFFF) {
            r.append(QChar::highSurrogate(m));
            r.append(QChar::lowSurrogate(m));
        } else {
            r.append(QChar(char16_t(m)));
        }
    });
}

} // namespace

// ---------------------------------------------------------------------------

void DefinirLocaleUtilisateur(const QString& nomLocale)
{
    EtatLocale& etat = Etat();
    std::lock_guard<std::mutex> verrou(etat.Verrou);
    if (etat.Nom == nomLocale)
        return;
    etat.Nom = nomLocale;
    etat.Turque.store(nomLocale.startsWith(u"tr") || nomLocale.startsWith(u"az"), std::memory_order_relaxed);
    etat.Generation.fetch_add(1, std::memory_order_release);
}

QString LocaleUtilisateur()
{
    EtatLocale& etat = Etat();
    std::lock_guard<std::mutex> verrou(etat.Verrou);
    return etat.Nom;
}

namespace {

constexpr Cardinal cDrapeauxComparaison = NORM_IGNORECASE | NORM_IGNORENONSPACE | NORM_IGNORESYMBOLS | SORT_DIGITSASNUMBERS |
                                          LINGUISTIC_IGNORECASE | LINGUISTIC_IGNOREDIACRITIC | SORT_STRINGSORT |
                                          NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH | NORM_LINGUISTIC_CASING;

// The collator of a set of comparison flags, or nullptr (errno EINVAL) for
// flags that cannot be honoured.
const icu::Collator* CollateurDrapeaux(Cardinal drapeaux)
{
    if (drapeaux & ~cDrapeauxComparaison) {
        errno = EINVAL;
        return nullptr;
    }
    const bool sansCasse = drapeaux & (NORM_IGNORECASE | LINGUISTIC_IGNORECASE);
    const bool sansAccents = drapeaux & (NORM_IGNORENONSPACE | LINGUISTIC_IGNOREDIACRITIC);
    ReglageCollation reglage;
    reglage.Force = sansAccents ? UCOL_PRIMARY : sansCasse ? UCOL_SECONDARY : UCOL_TERTIARY;
    reglage.NiveauCasse = sansAccents && !sansCasse;
    reglage.SymbolesIgnores = drapeaux & NORM_IGNORESYMBOLS;
    reglage.Numerique = drapeaux & SORT_DIGITSASNUMBERS;
    const icu::Collator* collateur = Collateur(reglage);
    if (!collateur)
        errno = EINVAL;
    return collateur;
}

// Width and kana type are folded before ICU sees the text.
QString PlieAvantCollation(const QString& texte, Cardinal drapeaux)
{
    QString r = texte;
    if (drapeaux & NORM_IGNOREWIDTH)
        r = SansLargeur(r);
    if (drapeaux & NORM_IGNOREKANATYPE)
        r = SansTypeKana(r);
    return r;
}

} // namespace

Integer CompareStringLocale(const QString& a, const QString& b, Cardinal drapeaux)
{
    const icu::Collator* collateur = CollateurDrapeaux(drapeaux);
    if (!collateur)
        return 0;

    const QString ga = PlieAvantCollation(a, drapeaux);
    const QString gb = PlieAvantCollation(b, drapeaux);

    UErrorCode statut = U_ZERO_ERROR;
    Integer resultat = CSTR_EQUAL;
    if (!(drapeaux & (SORT_STRINGSORT | NORM_IGNORESYMBOLS)) && (ContientTraitOuApostrophe(ga) || ContientTraitOuApostrophe(gb)))
        resultat = ComparerIcu(*collateur, SansTraitsNiApostrophes(ga), SansTraitsNiApostrophes(gb), statut);
    if (resultat == CSTR_EQUAL && U_SUCCESS(statut))
        resultat = ComparerIcu(*collateur, ga, gb, statut);
    if (U_FAILURE(statut)) {
        errno = EILSEQ;
        return 0;
    }
    return resultat;
}

bool CleCollationLocale(const QString& texte, Cardinal drapeaux, TBytes& cle)
{
    cle.clear();
    const icu::Collator* collateur = CollateurDrapeaux(drapeaux);
    if (!collateur)
        return false;
    const QString t = PlieAvantCollation(texte, drapeaux);
    const icu::UnicodeString u = VersIcu(t);
    QByteArray octets(64, '\0');
    int32_t n = collateur->getSortKey(u, reinterpret_cast<uint8_t*>(octets.data()), int32_t(octets.size()));
    if (n > int32_t(octets.size())) {
        octets.resize(n);
        n = collateur->getSortKey(u, reinterpret_cast<uint8_t*>(octets.data()), int32_t(octets.size()));
    }
    if (n <= 0)
        return EchecAvec(EILSEQ);
    // The key ends with its terminating zero, which carries nothing.
    if (octets[n - 1] == '\0')
        --n;
    octets.truncate(n);
    cle = octets;
    return true;
}

bool FoldString(Cardinal drapeaux, const QString& source, QString& destination)
{
    constexpr Cardinal connus = MAP_FOLDCZONE | MAP_PRECOMPOSED | MAP_COMPOSITE | MAP_FOLDDIGITS | MAP_EXPAND_LIGATURES;
    if (drapeaux == 0 || (drapeaux & ~connus))
        return EchecAvec(EINVAL);
    if ((drapeaux & MAP_PRECOMPOSED) && (drapeaux & MAP_COMPOSITE))
        return EchecAvec(EINVAL);
    if ((drapeaux & MAP_EXPAND_LIGATURES) && (drapeaux & (MAP_PRECOMPOSED | MAP_COMPOSITE)))
        return EchecAvec(EINVAL);
    if (source.isEmpty())
        return EchecAvec(EINVAL);

    UErrorCode statut = U_ZERO_ERROR;
    QString r = source;
    if (drapeaux & MAP_FOLDCZONE) {
        const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(statut);
        if (!nfkc || U_FAILURE(statut))
            return EchecAvec(EILSEQ);
        r = ParPointDeCode(r, [&](char32_t c, const QString& unites, QString& sortie) {
            QString plie;
            if (c >= 0xF900 && c <= 0xFFEF && Normaliser(nfkc, unites, plie))
                sortie += plie;
            else
                sortie += unites;
        });
    }
    if (drapeaux & MAP_FOLDDIGITS) {
        r = ParPointDeCode(r, [](char32_t c, const QString& unites, QString& sortie) {
            if (c > 0x7F && u_charType(UChar32(c)) == U_DECIMAL_DIGIT_NUMBER)
                sortie.append(QChar(char16_t(u'0' + u_charDigitValue(UChar32(c)))));
            else
                sortie += unites;
        });
    }
    if (drapeaux & MAP_EXPAND_LIGATURES) {
        r = ParPointDeCode(r, [](char32_t c, const QString& unites, QString& sortie) {
            if (const char16_t* l = Ligature(c))
                sortie += QString::fromUtf16(l);
            else
                sortie += unites;
        });
    }
    if (drapeaux & MAP_COMPOSITE) {
        if (!Normaliser(icu::Normalizer2::getNFDInstance(statut), r, r))
            return false;
    }
    if (drapeaux & MAP_PRECOMPOSED) {
        if (!Normaliser(icu::Normalizer2::getNFCInstance(statut), r, r))
            return false;
    }
    destination = r;
    return true;
}

bool LCMapStringLocale(Cardinal drapeaux, const QString& source, QString& destination)
{
    const Cardinal casse = drapeaux & (LCMAP_LOWERCASE | LCMAP_UPPERCASE);
    if ((drapeaux & ~(LCMAP_LOWERCASE | LCMAP_UPPERCASE | LCMAP_LINGUISTIC_CASING)) ||
        (casse != LCMAP_LOWERCASE && casse != LCMAP_UPPERCASE))
        return EchecAvec(EINVAL);
    destination = ChangerCasse(source, casse == LCMAP_UPPERCASE);
    return true;
}

QString MajusculesLocale(const QString& texte)
{
    return ChangerCasse(texte, true);
}

QString MinusculesLocale(const QString& texte)
{
    return ChangerCasse(texte, false);
}

QChar MajusculeLocale(QChar c)
{
    if (c.isSurrogate())
        return c;
    return QChar(char16_t(Casse(c.unicode(), true, LocaleTurque())));
}

Cardinal DerniereErreurNls()
{
    return Cardinal(errno);
}

void DefinirDerniereErreurNls(Cardinal code)
{
    errno = int(code);
}

QString MessageErreurSysteme(Cardinal code)
{
    QString texte = SysErrorMessage(int(code));
    while (!texte.isEmpty() && (texte.back().isSpace() || texte.back() == u'.'))
        texte.chop(1);
    return texte;
}
