#include "compat/crypto/OpenSSL.h"

#include <openssl/err.h>
#include <openssl/evp.h>

namespace cv_crypto {

Cardinal DerniereErreur()
{
    unsigned long code = 0;
    // The most recent error is the one that tells why; the queue is emptied
    // so that it does not name a later failure.
    for (unsigned long c = ERR_get_error(); c != 0; c = ERR_get_error())
        code = c;
    return Cardinal(code);
}

QString TexteErreur(Cardinal ACode)
{
    if (ACode == 0)
        return QString();
    char texte[256] = {};
    ERR_error_string_n(ACode, texte, sizeof texte);
    return QString::fromUtf8(texte);
}

void TLibererHachage::operator()(evp_md_ctx_st* c) const
{
    EVP_MD_CTX_free(c);
}

void TLibererChiffre::operator()(evp_cipher_ctx_st* c) const
{
    EVP_CIPHER_CTX_free(c);
}

} // namespace cv_crypto
