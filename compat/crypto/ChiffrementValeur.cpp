#include "compat/crypto/ChiffrementValeur.h"

#include "compat/crypto/Aleatoire.h"
#include "compat/crypto/FormatChiffrement.h"
#include "compat/crypto/Hachage.h"
#include "compat/nls/Nls.h"
#include "compat/rtl/SysUtils.h"

#include <openssl/crypto.h>

#include <array>
#include <cstring>

namespace {

constexpr int cTaillePool = 146;
constexpr int cTailleCleValeur = 4;

// Key-stream generator: six words, C and F acting as counters, and a pool
// the output is drawn from.
struct TypeGenerateurFlux
{
    std::uint16_t A, B, C, D, E, F;
    std::array<std::uint16_t, cTaillePool> Pool;
};

inline std::uint16_t EtapeGenerateurFlux(std::uint16_t& x, std::uint16_t& y, std::uint16_t& z)
{
    const std::uint16_t s = std::uint16_t(x + y + z);
    z = std::uint16_t(z + 1);
    x = y;
    y = std::uint16_t((s << 8) | (s >> 8));
    return y;
}

void InitialiserGenerateurFlux(TypeGenerateurFlux& g, const quint8* ACle, int ATaille)
{
    g.A = cGraineFluxChiffrant[0];
    g.B = cGraineFluxChiffrant[1];
    g.C = cGraineFluxChiffrant[2];
    g.D = cGraineFluxChiffrant[3];
    g.E = cGraineFluxChiffrant[4];
    g.F = cGraineFluxChiffrant[5];
    for (int i = 0; i < ATaille; ++i) {
        const std::uint16_t c = ACle[i];
        std::uint16_t r = EtapeGenerateurFlux(g.A, g.B, g.C);
        g.A = std::uint16_t(c + r);
        r = EtapeGenerateurFlux(g.A, g.E, g.C);
        g.D = std::uint16_t(c + r);
        r = EtapeGenerateurFlux(g.D, g.B, g.C);
        g.B = std::uint16_t(c + r);
        r = EtapeGenerateurFlux(g.D, g.E, g.C);
        g.E = std::uint16_t(c + r);
    }
    for (int i = 0; i < cTaillePool; ++i)
        g.Pool[std::size_t(i)] = EtapeGenerateurFlux(g.A, g.B, g.C);
}

inline std::uint16_t MotSuivantGenerateurFlux(TypeGenerateurFlux& g)
{
    const std::size_t i = EtapeGenerateurFlux(g.D, g.E, g.F) % cTaillePool;
    const std::uint16_t r = g.Pool[i];
    g.Pool[i] = EtapeGenerateurFlux(g.A, g.B, g.C);
    return r;
}

[[noreturn]] void LeverHexaIncorrecte()
{
    throw EConvertError(RS_ChiffrementValeur::SValeurHexaIncorrecte);
}

// Two upper-case digits per byte; false on any other character.
bool LireHexa(QStringView AHexa, quint8* ADestination)
{
    auto chiffre = [](QChar c) -> int {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            return u - u'0';
        if (u >= u'A' && u <= u'F')
            return u - u'A' + 10;
        return -1;
    };
    for (qsizetype i = 0; i + 1 < AHexa.size(); i += 2) {
        const int h = chiffre(AHexa[i]);
        const int l = chiffre(AHexa[i + 1]);
        if (h < 0 || l < 0)
            return false;
        ADestination[i / 2] = quint8(h * 16 + l);
    }
    return true;
}

} // namespace

void AppliquerFluxChiffrant(const void* ASource, void* ADestination, qsizetype AOctets, const void* ACle, int ATailleCle)
{
    if (AOctets % 2 != 0)
        throw ERangeError(RS_ChiffrementValeur::STamponImpair);
    if (AOctets <= 0)
        return;
    TypeGenerateurFlux g;
    InitialiserGenerateurFlux(g, static_cast<const quint8*>(ACle), ATailleCle);
    const auto* src = static_cast<const quint8*>(ASource);
    auto* dst = static_cast<quint8*>(ADestination);
    for (qsizetype j = 0; j < AOctets; j += 2) {
        const std::uint16_t k = MotSuivantGenerateurFlux(g);
        const std::uint16_t mot = std::uint16_t(src[j] | (src[j + 1] << 8)) ^ k;
        dst[j] = quint8(mot);
        dst[j + 1] = quint8(mot >> 8);
    }
    OPENSSL_cleanse(&g, sizeof g);
}

TBytes ChiffrerValeurAvecCle(const TBytes& AClair, Cardinal ACle)
{
    const qsizetype n = AClair.size();
    const qsizetype p = (n | 15) + 1;
    TBytes r(cTailleCleValeur + p, char(p - n));
    auto* o = reinterpret_cast<quint8*>(r.data());
    for (int i = 0; i < cTailleCleValeur; ++i)
        o[i] = quint8(ACle >> (8 * i));
    if (n > 0)
        std::memcpy(o + cTailleCleValeur, AClair.constData(), std::size_t(n));
    AppliquerFluxChiffrant(o + cTailleCleValeur, o + cTailleCleValeur, p, o, cTailleCleValeur);
    return r;
}

TBytes ChiffrerValeur(const TBytes& AClair)
{
    return ChiffrerValeurAvecCle(AClair, CleAleatoire32());
}

namespace {

// Deciphers into ATampon (m bytes) and checks the padding: the clear length,
// or -1 for a value that is not valid (the buffer is then wiped).
qsizetype DechiffrerDans(const TBytes& AChiffre, quint8* ATampon)
{
    const qsizetype m = AChiffre.size() - cTailleCleValeur;
    const auto* src = reinterpret_cast<const quint8*>(AChiffre.constData());
    AppliquerFluxChiffrant(src + cTailleCleValeur, ATampon, m, src, cTailleCleValeur);
    const int p = ATampon[m - 1];
    const qsizetype c = m - p;
    bool valide = p != 0 && p <= 16 && c >= 0;
    for (qsizetype i = c; valide && i < m; ++i)
        valide = ATampon[i] == p;
    if (!valide) {
        OPENSSL_cleanse(ATampon, std::size_t(m));
        return -1;
    }
    return c;
}

bool LongueurValide(const TBytes& AChiffre)
{
    const qsizetype m = AChiffre.size() - cTailleCleValeur;
    return m > 0 && m % 16 == 0;
}

} // namespace

bool TryDechiffrerValeur(const TBytes& AChiffre, TBytes& AClair)
{
    AClair.clear();
    if (!LongueurValide(AChiffre))
        return false;
    TBytes tampon(AChiffre.size() - cTailleCleValeur, '\0');
    const qsizetype c = DechiffrerDans(AChiffre, reinterpret_cast<quint8*>(tampon.data()));
    if (c < 0)
        return false;
    OPENSSL_cleanse(tampon.data() + c, std::size_t(tampon.size() - c));
    tampon.truncate(c);
    AClair = tampon;
    return true;
}

TBytes DechiffrerValeur(const TBytes& AChiffre)
{
    TBytes clair;
    if (!TryDechiffrerValeur(AChiffre, clair))
        throw EErreurDechiffrement();
    return clair;
}

TBytes ChiffrerValeurTexte(const QString& ATexte)
{
    TBytes clair = ATexte.toUtf8();
    TBytes r = ChiffrerValeur(clair);
    OPENSSL_cleanse(clair.data(), std::size_t(clair.size()));
    return r;
}

bool TryDechiffrerValeurTexte(const TBytes& AChiffre, QString& ATexte)
{
    ATexte.clear();
    if (!LongueurValide(AChiffre))
        return false;
    // Logins and passwords are short: sorted lists decipher on every
    // comparison, so the usual sizes need no allocation for the clear bytes.
    const qsizetype m = AChiffre.size() - cTailleCleValeur;
    std::array<quint8, 256> pile;
    TBytes tas;
    quint8* tampon = pile.data();
    if (m > qsizetype(pile.size())) {
        tas.resize(m);
        tampon = reinterpret_cast<quint8*>(tas.data());
    }
    const qsizetype c = DechiffrerDans(AChiffre, tampon);
    if (c < 0)
        return false;
    ATexte = QString::fromUtf8(reinterpret_cast<const char*>(tampon), c);
    OPENSSL_cleanse(tampon, std::size_t(m));
    return true;
}

QString DechiffrerValeurTexte(const TBytes& AChiffre)
{
    QString texte;
    if (!TryDechiffrerValeurTexte(AChiffre, texte))
        throw EErreurDechiffrement();
    return texte;
}

Integer ComparerValeursChiffrees(const TBytes& AGauche, const TBytes& ADroite, Cardinal AMode)
{
    if (AGauche.size() == ADroite.size() && (AGauche.constData() == ADroite.constData() || AGauche == ADroite))
        return 0;
    const QString gauche = DechiffrerValeurTexte(AGauche);
    const QString droite = DechiffrerValeurTexte(ADroite);
    switch (CompareStringLocale(gauche, droite, AMode)) {
    case CSTR_LESS_THAN: return -1;
    case CSTR_EQUAL: return 0;
    case CSTR_GREATER_THAN: return 1;
    default: {
        // Flags the locale comparison refuses (a mode read from outside):
        // the code-unit order still gives sorted lists a consistent order.
        const int c = QString::compare(gauche, droite);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    }
}

TBytes OctetsEgaliteValeur(const TBytes& AChiffre)
{
    if (AChiffre.isEmpty())
        return {};
    const QString texte = DechiffrerValeurTexte(AChiffre);
    TBytes cle;
    if (!CleCollationLocale(texte, 0, cle))
        return texte.toUtf8();
    return cle;
}

QString LireValeurV1(const void* ABloc, qsizetype ATaille)
{
    if (ATaille <= cTailleCleValeur)
        return QString();
    // A stored length with an odd last byte keeps the whole code units.
    const qsizetype m = (ATaille - cTailleCleValeur) & ~qsizetype(1);
    const auto* bloc = static_cast<const quint8*>(ABloc);
    TBytes tampon(m, '\0');
    AppliquerFluxChiffrant(bloc + cTailleCleValeur, tampon.data(), m, bloc, cTailleCleValeur);
    QString texte;
    for (qsizetype i = 0; i < m; i += 2) {
        const char16_t u = char16_t(quint8(tampon[i]) | (quint8(tampon[i + 1]) << 8));
        if (u == 0)
            break;
        texte.append(QChar(u));
    }
    OPENSSL_cleanse(tampon.data(), std::size_t(tampon.size()));
    return texte;
}

QString RognerValeur(const QString& ATexte)
{
    return Trim(ATexte);
}

QString NormaliserSelonMode(const QString& ATexte, Cardinal AMode)
{
    if (AMode == 1)
        return MinusculesLocale(ATexte);
    if (AMode != 3)
        return ATexte;
    const QString minuscules = MinusculesLocale(ATexte);
    QString decompose;
    if (minuscules.isEmpty() || !FoldString(MAP_COMPOSITE, minuscules, decompose))
        return minuscules;
    decompose.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    QString recompose;
    if (decompose.isEmpty() || !FoldString(MAP_PRECOMPOSED, decompose, recompose))
        return decompose;
    return recompose;
}

QString ValeurChiffreeEnHexa(const TBytes& AValeur, Cardinal AMode)
{
    const quint8 mode[4] = {quint8(AMode), quint8(AMode >> 8), quint8(AMode >> 16), quint8(AMode >> 24)};
    return OctetsEnHexa(AValeur.constData(), AValeur.size()) + OctetsEnHexa(mode, 4);
}

void LireValeurChiffreeHexa(const QString& AHexa, TBytes& AValeur, Cardinal& AMode)
{
    const qsizetype l = AHexa.size();
    if (l < 8 || (l - 8) % 2 != 0)
        LeverHexaIncorrecte();
    TBytes valeur((l - 8) / 2, '\0');
    quint8 mode[4];
    if (!LireHexa(QStringView(AHexa).left(l - 8), reinterpret_cast<quint8*>(valeur.data())) ||
        !LireHexa(QStringView(AHexa).right(8), mode))
        LeverHexaIncorrecte();
    AValeur = valeur;
    AMode = Cardinal(mode[0]) | (Cardinal(mode[1]) << 8) | (Cardinal(mode[2]) << 16) | (Cardinal(mode[3]) << 24);
}
