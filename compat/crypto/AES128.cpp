#include "compat/crypto/AES128.h"

#include "compat/crypto/OpenSSL.h"
#include "compat/rtl/Exceptions.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>

QString TexteErreurChiffrement(Cardinal ACode)
{
    return cv_crypto::TexteErreur(ACode);
}

struct TAES128CBC::TContextes
{
    cv_crypto::TContexteChiffre Chiffrement;
    cv_crypto::TContexteChiffre Dechiffrement;
};

TAES128CBC::TAES128CBC(const TBytes& ACle) : FContextes(std::make_unique<TContextes>())
{
    if (ACle.size() != cTailleCle)
        throw Exception(RS_AES128::STailleCle);
    std::memcpy(FCle.data(), ACle.constData(), cTailleCle);
}

TAES128CBC::~TAES128CBC()
{
    OPENSSL_cleanse(FCle.data(), FCle.size());
}

TBytes TAES128CBC::Cle() const
{
    return TBytes(reinterpret_cast<const char*>(FCle.data()), cTailleCle);
}

TBytes TAES128CBC::Vecteur() const
{
    return TBytes(reinterpret_cast<const char*>(FVecteur.data()), cTailleBloc);
}

bool TAES128CBC::DefinirVecteur(const TBytes& AVecteur)
{
    if (AVecteur.size() != cTailleBloc) {
        FDerniereErreur = 0;
        return false;
    }
    std::memcpy(FVecteur.data(), AVecteur.constData(), cTailleBloc);
    FChaine = FVecteur;
    return true;
}

QString TAES128CBC::TexteDerniereErreur() const
{
    return cv_crypto::TexteErreur(FDerniereErreur);
}

bool TAES128CBC::Traiter(bool AChiffrer, unsigned char* ATampon, qsizetype ATaille, qsizetype ACapacite, qsizetype& ASortie,
                         bool ARemplissage, bool AFinal)
{
    ASortie = 0;
    FDerniereErreur = 0;
    const bool ajoutRemplissage = AChiffrer && ARemplissage && AFinal;
    const qsizetype attendue = ajoutRemplissage ? (ATaille | 15) + 1 : ATaille;
    if (ATaille < 0 || ATaille > INT_MAX - cTailleBloc || ACapacite < attendue || (!ajoutRemplissage && ATaille % cTailleBloc != 0)) {
        if (AFinal)
            FChaine = FVecteur;
        return false;
    }
    if (!AChiffrer && ARemplissage && AFinal && ATaille == 0) {
        FChaine = FVecteur;
        return false;
    }
    cv_crypto::TContexteChiffre& ctx = AChiffrer ? FContextes->Chiffrement : FContextes->Dechiffrement;
    bool ok = true;
    if (!ctx) {
        ctx.reset(EVP_CIPHER_CTX_new());
        ok = ctx && EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, FCle.data(), nullptr, AChiffrer ? 1 : 0) == 1;
        if (!ok)
            ctx.reset();
    }
    // The last cipher block is the next chaining value; in place, the
    // deciphering side must take it before it is overwritten.
    std::array<unsigned char, cTailleBloc> suivante{};
    if (!AChiffrer && ATaille >= cTailleBloc)
        std::memcpy(suivante.data(), ATampon + ATaille - cTailleBloc, cTailleBloc);
    int n = 0;
    int fin = 0;
    ok = ok && EVP_CipherInit_ex(ctx.get(), nullptr, nullptr, nullptr, FChaine.data(), AChiffrer ? 1 : 0) == 1 &&
         EVP_CIPHER_CTX_set_padding(ctx.get(), (ARemplissage && AFinal) ? 1 : 0) == 1 &&
         EVP_CipherUpdate(ctx.get(), ATampon, &n, ATampon, int(ATaille)) == 1 &&
         EVP_CipherFinal_ex(ctx.get(), ATampon + n, &fin) == 1;
    if (!ok) {
        FDerniereErreur = cv_crypto::DerniereErreur();
        FChaine = FVecteur;
        return false;
    }
    ASortie = qsizetype(n) + fin;
    if (AFinal)
        FChaine = FVecteur;
    else if (AChiffrer && ASortie >= cTailleBloc)
        std::memcpy(FChaine.data(), ATampon + ASortie - cTailleBloc, cTailleBloc);
    else if (!AChiffrer && ATaille >= cTailleBloc)
        FChaine = suivante;
    return true;
}

bool TAES128CBC::ChiffrerFinal(void* ATampon, qsizetype ATaille, qsizetype ACapacite, qsizetype& ATailleChiffree, bool ARemplissage)
{
    return Traiter(true, static_cast<unsigned char*>(ATampon), ATaille, ACapacite, ATailleChiffree, ARemplissage, true);
}

bool TAES128CBC::DechiffrerFinal(void* ATampon, qsizetype ATaille, qsizetype& ATailleClaire, bool ARemplissage)
{
    return Traiter(false, static_cast<unsigned char*>(ATampon), ATaille, ATaille, ATailleClaire, ARemplissage, true);
}

bool TAES128CBC::ChiffrerBlocs(void* ATampon, qsizetype ATaille)
{
    qsizetype n = 0;
    return Traiter(true, static_cast<unsigned char*>(ATampon), ATaille, ATaille, n, false, false);
}

bool TAES128CBC::DechiffrerBlocs(void* ATampon, qsizetype ATaille)
{
    qsizetype n = 0;
    return Traiter(false, static_cast<unsigned char*>(ATampon), ATaille, ATaille, n, false, false);
}
