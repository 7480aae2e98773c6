#pragma once
// Logins held scrambled (ChiffrementValeur.h) with their comparison mode.
// The clear text is produced only to show it, to compare two values or to
// derive the key of the channel cipher. The bytes and the mode are what
// settings, base files and network records store; the hexadecimal form is
// the text form of settings files.
//
//   TypeLoginChiffre login = TypeLoginChiffre::Create(u" dupont "_s);   // "dupont", mode 1
//   login.MemeValeurQue(TypeLoginChiffre::Create(u"DUPONT"_s));         // true
//   TypeLoginChiffre::CreateHexa(login.GetValeurHexa());                 // the same value
//
// A value never assigned (no bytes) is not the value of the empty text (20
// bytes): comparing it with any assigned value raises EErreurDechiffrement.

#include "compat/crypto/ChiffrementValeur.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QString>

#include <array>

// The legacy block: the key, then 32 UTF-16 code units.
struct TypeLoginChiffreV1
{
    std::array<Cardinal, 17> Mots{};
};

// Comparison modes.
inline constexpr Cardinal cModeComparaisonExact = 0;
inline constexpr Cardinal cModeComparaisonSansCasse = 1;
inline constexpr Cardinal cModeComparaisonSansCasseNiAccents = 3;

struct TypeLoginChiffre
{
    // Shared by copies, never changed in place: every assignment installs
    // a new array.
    TBytes FValeurChiffree;
    // 0 exact; bit 0 ignores case, bit 1 diacritics.
    Cardinal FModeComparaison = 0;

    static TypeLoginChiffre Create(const QString& AValeur);
    // EConvertError "Valeur héxadécimale incorrecte" for a malformed text.
    static TypeLoginChiffre CreateHexa(const QString& AValeurHexa);
    // The legacy block's text, trimmed, enciphered, mode 1.
    static TypeLoginChiffre CreateV1(const TypeLoginChiffreV1& ALogin);

    // Trimmed (characters of code 32 or below), enciphered, mode 1.
    void AffecterValeur(const QString& AValeur);
    // EErreurDechiffrement when the bytes do not decipher.
    QString GetValeur() const;
    QString GetValeurHexa() const;
    // Mode 1: lower case; mode 3: lower case without diacritics.
    QString GetValeurNormalisee() const;

    // With the OR of the two modes.
    static Integer Comparer(const TypeLoginChiffre& AGauche, const TypeLoginChiffre& ADroite);
    static Integer ComparerPourIndex(const TypeLoginChiffre& AGauche, const TypeLoginChiffre& ADroite, Cardinal AModeComparaison);
    bool MemeValeurQue(const TypeLoginChiffre& ALogin) const;
};
CV_ENREGISTREMENT(TypeLoginChiffre, FValeurChiffree, FModeComparaison)

// The order of sorted lists of logins: case and diacritics ignored.
Integer ComparerLoginsPourTri(const TypeLoginChiffre& AGauche, const TypeLoginChiffre& ADroite);

// The comparer of an index field holding a TypeLoginChiffre (logins,
// identifiers in identity sources, CAS identities): ComparerPourIndex with
// case and diacritics ignored, so that no clear text leaves this layer. A
// value never assigned comes before every assigned one.
Integer ComparerLoginsChiffresPourIndex(const void* AGauche, const void* ADroite);

// Bytes equal for logins that ComparerPourIndex with mode 0 finds equal.
inline TBytes OctetsEgaliteLogin(const TBytes& AValeurChiffree)
{
    return OctetsEgaliteValeur(AValeurChiffree);
}
