#pragma once
// What the units of this folder share about the library: its last error
// as a code and a text, and owning handles.

#include "compat/rtl/Types.h"

#include <QString>

#include <memory>

struct evp_md_ctx_st;
struct evp_cipher_ctx_st;

namespace cv_crypto {

// The library's last error of the calling thread (0 when none), taken
// off its queue, and the library's text for a code.
Cardinal DerniereErreur();
QString TexteErreur(Cardinal ACode);

struct TLibererHachage
{
    void operator()(evp_md_ctx_st* c) const;
};
using THachage = std::unique_ptr<evp_md_ctx_st, TLibererHachage>;

struct TLibererChiffre
{
    void operator()(evp_cipher_ctx_st* c) const;
};
using TContexteChiffre = std::unique_ptr<evp_cipher_ctx_st, TLibererChiffre>;

} // namespace cv_crypto
