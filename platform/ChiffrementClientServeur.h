#pragma once
// The cipher of the client-server channel: each buffer carries a random
// vector, the MD5 digest of the clear data and both sizes in front of the
// AES-128-CBC cipher text (little-endian integers):
//
//   0  16  vector            16  16  MD5 of the clear data
//   32  4  total size        36   4  clear size
//   40  P  cipher text, P = (clear size | 15) + 1
//
// Callers size their buffers first: TailleApresChiffrement before Chiffrer,
// TailleApresDechiffrement of a received buffer before TryDechiffrer. One
// object serves any number of buffers in either direction, one thread at a
// time.

#include "platform/Chiffrement.h"

#include "compat/crypto/LoginChiffre.h"
#include "compat/crypto/MotDePasseChiffre.h"

class TChiffreurClientServeur : public TObject
{
    CV_CLASSE(TChiffreurClientServeur, TObject)

    static constexpr Cardinal cTailleEntete = 40;

    // The key is the MD5 digest of the key text.
    explicit TChiffreurClientServeur(const QString& ACle);
    // The key text of a login: its clear text without case nor diacritics
    // between two delimiters, so that the server derives the same key
    // whatever case or accents the user typed.
    explicit TChiffreurClientServeur(const TypeLoginChiffre& ALogin);
    // The login and the password, each folded by its own mode.
    TChiffreurClientServeur(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse);

    static QString TexteCle(const TypeLoginChiffre& ALogin);
    static QString TexteCle(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse);

    // The size of the channel buffer of ATailleDonneesEnClair clear bytes.
    static Cardinal TailleApresChiffrement(Cardinal ATailleDonneesEnClair);
    // The clear size a buffer announces; EExceptionChiffrement (code 0)
    // when its header contradicts its size.
    static Cardinal TailleApresDechiffrement(const void* ADonneesChiffrees, Cardinal ATailleDonneesChiffrees);

    // Writes the channel buffer (ATailleChiffre must be
    // TailleApresChiffrement(ATailleAChiffrer)).
    void Chiffrer(const void* AAChiffrer, Cardinal ATailleAChiffrer, void* AChiffre, Cardinal ATailleChiffre);
    // False, with ADechiffre untouched, for a wrong key, damaged cipher text
    // or a digest that does not match; raises only for sizes that
    // contradict the header.
    bool TryDechiffrer(const void* AADechiffrer, Cardinal ATailleADechiffrer, void* ADechiffre, Cardinal ATailleDechiffre);

private:
    Ref<IChiffreur> FChiffreur;
};
