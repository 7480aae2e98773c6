#pragma once
// The value scrambler of logins and passwords: a 16-bit key-stream XOR
// under a random 32-bit key stored in front of the data. The key is in the
// value and the generator's seed is a constant (FormatChiffrement.h): the
// scrambler keeps values from being read at a glance and protects nothing.
//
// Format of an enciphered value: the key (4 bytes, little-endian), then the
// n clear bytes and P - n padding bytes of value P - n, P = (n | 15) + 1,
// XORed with the key stream. Legacy blocks (older settings and base files)
// hold the key, then UTF-16LE code units up to the first zero one.

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QString>

namespace RS_ChiffrementValeur {
CV_RESOURCESTRING(ChiffrementValeur, SErreurDechiffrement, "Erreur de déchiffrement.")
CV_RESOURCESTRING(ChiffrementValeur, STamponImpair, "La mémoire tampon de chiffrement doit être de taille paire")
CV_RESOURCESTRING(ChiffrementValeur, SValeurHexaIncorrecte, "Valeur héxadécimale incorrecte")
} // namespace RS_ChiffrementValeur

class EErreurDechiffrement : public Exception
{
    CV_EXCEPTION_MESSAGE(EErreurDechiffrement, Exception, RS_ChiffrementValeur::SErreurDechiffrement)
};

// XORs the AOctets bytes of ASource (16-bit little-endian words) with the
// key stream of the key into ADestination (the same buffer is allowed).
// ERangeError "La mémoire tampon de chiffrement doit être de taille paire"
// for an odd count.
void AppliquerFluxChiffrant(const void* ASource, void* ADestination, qsizetype AOctets, const void* ACle, int ATailleCle);

// Enciphers under a key from CleAleatoire32.
TBytes ChiffrerValeur(const TBytes& AClair);
// Enciphers under the given key: the same bytes give the same value.
TBytes ChiffrerValeurAvecCle(const TBytes& AClair, Cardinal ACle);
// False, with AClair empty, when the value is not valid (4 bytes or fewer,
// a length that is not 4 plus a multiple of 16, bad padding). Never raises.
bool TryDechiffrerValeur(const TBytes& AChiffre, TBytes& AClair);
// EErreurDechiffrement when TryDechiffrerValeur fails.
TBytes DechiffrerValeur(const TBytes& AChiffre);

TBytes ChiffrerValeurTexte(const QString& ATexte);
bool TryDechiffrerValeurTexte(const TBytes& AChiffre, QString& ATexte);
QString DechiffrerValeurTexte(const TBytes& AChiffre);

// -1, 0 or 1. The same bytes are equal without deciphering (two values
// never assigned included); otherwise both are deciphered (a failure raises
// EErreurDechiffrement) and compared under the user's locale with the
// flags of AMode (1 ignores case, 2 diacritics).
Integer ComparerValeursChiffrees(const TBytes& AGauche, const TBytes& ADroite, Cardinal AMode);

// Bytes equal for any two values that ComparerValeursChiffrees with mode 0
// finds equal (the collation key of the clear text): what a hash of such
// values is computed on. Empty for a value never assigned; a value that
// does not decipher raises EErreurDechiffrement.
TBytes OctetsEgaliteValeur(const TBytes& AChiffre);

// The text of a legacy block of ATaille bytes.
QString LireValeurV1(const void* ABloc, qsizetype ATaille);

// The text folded by a comparison mode: 1 lower case, 3 lower case without
// diacritics, any other unchanged.
QString NormaliserSelonMode(const QString& ATexte, Cardinal AMode);
// Removes leading and trailing characters of code 32 or below.
QString RognerValeur(const QString& ATexte);

// Hexadecimal form: the value's bytes, then the mode's four bytes
// little-endian; upper-case digits.
QString ValeurChiffreeEnHexa(const TBytes& AValeur, Cardinal AMode);
// EConvertError "Valeur héxadécimale incorrecte" for a malformed text.
void LireValeurChiffreeHexa(const QString& AHexa, TBytes& AValeur, Cardinal& AMode);
