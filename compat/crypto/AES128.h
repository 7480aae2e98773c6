#pragma once
// AES-128 in CBC mode over one key, with the chaining of the platform's
// cipher keys: the vector set last is where every final run starts, and a
// final run ends the chain, while block runs carry it on to the next call.
//
//   TAES128CBC aes(cle);                      // 16 bytes
//   aes.DefinirVecteur(iv);                   // 16 bytes
//   aes.ChiffrerFinal(p, n, capacite, m);     // PKCS#7 padding, m = (n | 15) + 1
//   aes.DechiffrerFinal(p, m, n);             // false on a bad length or padding
//
// Operations answer false when the library refuses; DerniereErreur() then
// gives its code (0 for a size this layer refused itself). The key is
// wiped when the object goes.

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>

namespace RS_AES128 {
CV_RESOURCESTRING(AES128, STailleCle, "Taille de clé AES-128 incorrecte")
}

// The library's text for one of its error codes (empty for 0).
QString TexteErreurChiffrement(Cardinal ACode);

class TAES128CBC
{
public:
    static constexpr int cTailleCle = 16;
    static constexpr int cTailleBloc = 16;

    // A key of another size raises Exception.
    explicit TAES128CBC(const TBytes& ACle);
    ~TAES128CBC();
    TAES128CBC(const TAES128CBC&) = delete;
    TAES128CBC& operator=(const TAES128CBC&) = delete;

    TBytes Cle() const;
    // The vector set last (all zero at first).
    TBytes Vecteur() const;
    // False for another size than 16 bytes.
    bool DefinirVecteur(const TBytes& AVecteur);

    // Enciphers the ATaille bytes at ATampon in place as the last run of the
    // chain, adding PKCS#7 padding when asked: the buffer must hold
    // ACapacite >= the enciphered size. Without padding ATaille must be a
    // multiple of 16.
    bool ChiffrerFinal(void* ATampon, qsizetype ATaille, qsizetype ACapacite, qsizetype& ATailleChiffree, bool ARemplissage = true);
    // Deciphers in place as the last run; with padding, checks and removes it.
    bool DechiffrerFinal(void* ATampon, qsizetype ATaille, qsizetype& ATailleClaire, bool ARemplissage = true);
    // Whole blocks in place, the chain carried on (ATaille a multiple of 16).
    bool ChiffrerBlocs(void* ATampon, qsizetype ATaille);
    bool DechiffrerBlocs(void* ATampon, qsizetype ATaille);

    // The code of the last refusal (the library's, or 0).
    Cardinal DerniereErreur() const { return FDerniereErreur; }
    QString TexteDerniereErreur() const;

private:
    struct TContextes;
    bool Traiter(bool AChiffrer, unsigned char* ATampon, qsizetype ATaille, qsizetype ACapacite, qsizetype& ASortie,
                 bool ARemplissage, bool AFinal);

    std::array<unsigned char, cTailleCle> FCle{};
    std::array<unsigned char, cTailleBloc> FVecteur{};
    std::array<unsigned char, cTailleBloc> FChaine{};
    std::unique_ptr<TContextes> FContextes;
    Cardinal FDerniereErreur = 0;
};
