#include "compat/crypto/LoginChiffre.h"

#include "compat/nls/Nls.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <array>
#include <memory>
#include <vector>

namespace {

constexpr int cTailleCle = 32;
constexpr int cTailleNonce = 12;
constexpr int cTailleEtiquette = 16;

// The process's key: drawn once, never written anywhere, wiped at exit.
class TCleProcessus
{
public:
    TCleProcessus()
    {
        if (RAND_bytes(FCle.data(), cTailleCle) != 1)
            throw Exception(RS_LoginChiffre::SAleatoireIndisponible);
    }
    ~TCleProcessus() { OPENSSL_cleanse(FCle.data(), FCle.size()); }
    TCleProcessus(const TCleProcessus&) = delete;
    TCleProcessus& operator=(const TCleProcessus&) = delete;

    const unsigned char* Octets() const { return FCle.data(); }

private:
    std::array<unsigned char, cTailleCle> FCle{};
};

const TCleProcessus& Cle()
{
    static const TCleProcessus cle;
    return cle;
}

struct TLibererContexte
{
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using TContexte = std::unique_ptr<EVP_CIPHER_CTX, TLibererContexte>;

[[noreturn]] void LeverDechiffrement()
{
    throw EErreurDechiffrement();
}

QString Utf8EnTexte(const QByteArray& octets)
{
    return QString::fromUtf8(octets);
}

// The collator of the locale comparison without flags: same settings as the
// national-language layer gives it (tertiary strength, no case level,
// punctuation not ignorable, canonical equivalence on), so that its keys
// are equal exactly when that comparison answers equal.
const icu::Collator* CollateurEgalite()
{
    struct TCache
    {
        QString Locale;
        std::unique_ptr<icu::Collator> Collateur;
    };
    thread_local TCache cache;
    const QString locale = LocaleUtilisateur();
    if (!cache.Collateur || cache.Locale != locale) {
        UErrorCode statut = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale(locale.toLatin1().constData()), statut));
        if (U_FAILURE(statut) || !c)
            return nullptr;
        c->setAttribute(UCOL_STRENGTH, UCOL_TERTIARY, statut);
        c->setAttribute(UCOL_CASE_LEVEL, UCOL_OFF, statut);
        c->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, statut);
        c->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_OFF, statut);
        c->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_ON, statut);
        if (U_FAILURE(statut))
            return nullptr;
        cache.Collateur = std::move(c);
        cache.Locale = locale;
    }
    return cache.Collateur.get();
}

} // namespace

TBytes ChiffrerOctetsLogin(const QByteArray& AClair)
{
    if (AClair.isEmpty())
        return {};
    QByteArray resultat(cTailleNonce + AClair.size() + cTailleEtiquette, '\0');
    auto* sortie = reinterpret_cast<unsigned char*>(resultat.data());
    if (RAND_bytes(sortie, cTailleNonce) != 1)
        throw Exception(RS_LoginChiffre::SAleatoireIndisponible);
    TContexte ctx(EVP_CIPHER_CTX_new());
    int n = 0;
    int fin = 0;
    const bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, cTailleNonce, nullptr) == 1 &&
                    EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, Cle().Octets(), sortie) == 1 &&
                    EVP_EncryptUpdate(ctx.get(), sortie + cTailleNonce, &n, reinterpret_cast<const unsigned char*>(AClair.constData()),
                                      int(AClair.size())) == 1 &&
                    EVP_EncryptFinal_ex(ctx.get(), sortie + cTailleNonce + n, &fin) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, cTailleEtiquette, sortie + cTailleNonce + AClair.size()) == 1;
    if (!ok)
        throw Exception(RS_LoginChiffre::SErreurChiffrement);
    return resultat;
}

TBytes DechiffrerOctetsLogin(const TBytes& AValeurChiffree)
{
    if (AValeurChiffree.isEmpty())
        return {};
    if (AValeurChiffree.size() < cTailleNonce + cTailleEtiquette)
        LeverDechiffrement();
    const auto* entree = reinterpret_cast<const unsigned char*>(AValeurChiffree.constData());
    const int tailleChiffree = int(AValeurChiffree.size()) - cTailleNonce - cTailleEtiquette;
    QByteArray clair(tailleChiffree, '\0');
    auto* sortie = reinterpret_cast<unsigned char*>(clair.data());
    std::array<unsigned char, cTailleEtiquette> etiquette{};
    std::copy(entree + cTailleNonce + tailleChiffree, entree + AValeurChiffree.size(), etiquette.begin());
    TContexte ctx(EVP_CIPHER_CTX_new());
    int n = 0;
    int fin = 0;
    const bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, cTailleNonce, nullptr) == 1 &&
                    EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, Cle().Octets(), entree) == 1 &&
                    EVP_DecryptUpdate(ctx.get(), sortie, &n, entree + cTailleNonce, tailleChiffree) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, cTailleEtiquette, etiquette.data()) == 1 &&
                    EVP_DecryptFinal_ex(ctx.get(), sortie + n, &fin) == 1;
    if (!ok) {
        OPENSSL_cleanse(clair.data(), std::size_t(clair.size()));
        LeverDechiffrement();
    }
    return clair;
}

TBytes OctetsEgaliteLogin(const TBytes& AValeurChiffree)
{
    const QString texte = Utf8EnTexte(DechiffrerOctetsLogin(AValeurChiffree));
    const icu::Collator* collateur = CollateurEgalite();
    if (!collateur)
        return texte.toUtf8();
    const icu::UnicodeString u(reinterpret_cast<const UChar*>(texte.utf16()), int32_t(texte.size()));
    std::vector<uint8_t> cle(64);
    int32_t n = collateur->getSortKey(u, cle.data(), int32_t(cle.size()));
    if (n > int32_t(cle.size())) {
        cle.resize(std::size_t(n));
        n = collateur->getSortKey(u, cle.data(), int32_t(cle.size()));
    }
    // The key ends with its terminating zero, which carries nothing.
    if (n > 0 && cle[std::size_t(n) - 1] == 0)
        --n;
    return QByteArray(reinterpret_cast<const char*>(cle.data()), qsizetype(n));
}

TypeLoginChiffre TypeLoginChiffre::Create(const QString& AClair)
{
    TypeLoginChiffre login;
    login.AffecterValeur(AClair);
    return login;
}

void TypeLoginChiffre::AffecterValeur(const QString& AClair)
{
    QByteArray clair = AClair.trimmed().toUtf8();
    FValeurChiffree = ChiffrerOctetsLogin(clair);
    OPENSSL_cleanse(clair.data(), std::size_t(clair.size()));
    FModeComparaison = 1;
}

QString TypeLoginChiffre::GetValeur() const
{
    return Utf8EnTexte(DechiffrerOctetsLogin(FValeurChiffree));
}

Integer TypeLoginChiffre::ComparerPourIndex(const TypeLoginChiffre& AGauche, const TypeLoginChiffre& ADroite, Cardinal AModeComparaison)
{
    const TBytes& g = AGauche.FValeurChiffree;
    const TBytes& d = ADroite.FValeurChiffree;
    if (g.size() == d.size() && (g.constData() == d.constData() || g == d))
        return 0;
    const QString texteGauche = AGauche.GetValeur();
    const QString texteDroite = ADroite.GetValeur();
    switch (CompareStringLocale(texteGauche, texteDroite, AModeComparaison)) {
    case CSTR_LESS_THAN:
        return -1;
    case CSTR_EQUAL:
        return 0;
    case CSTR_GREATER_THAN:
        return 1;
    default: {
        // Flags the locale comparison refuses: the code-unit order still
        // gives an index a consistent order.
        const int c = QString::compare(texteGauche, texteDroite);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    }
}
