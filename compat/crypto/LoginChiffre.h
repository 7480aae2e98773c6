#pragma once
// Logins held enciphered in memory. A login is enciphered with AES-256-GCM
// under a key drawn at random when the process first needs it and kept only
// in this process's memory, with a fresh nonce each time: two encipherments
// of one login are different bytes, and only this process can read them
// back. The clear text is trimmed and enciphered from its UTF-8 bytes; the
// empty login is the empty array.
//
//   TypeLoginChiffre login = TypeLoginChiffre::Create(u"dupont"_s);
//   TypeLoginChiffre::ComparerPourIndex(login, autre, NORM_IGNORECASE);
//
// A value that does not decipher (not made here, or altered) raises
// EErreurDechiffrement "Erreur de déchiffrement.".

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QString>

namespace RS_LoginChiffre {
CV_RESOURCESTRING(LoginChiffre, SErreurDechiffrement, "Erreur de déchiffrement.")
CV_RESOURCESTRING(LoginChiffre, SErreurChiffrement, "Erreur de chiffrement.")
CV_RESOURCESTRING(LoginChiffre, SAleatoireIndisponible, "Générateur aléatoire indisponible")
}

class EErreurDechiffrement : public Exception
{
    CV_EXCEPTION_MESSAGE(EErreurDechiffrement, Exception, RS_LoginChiffre::SErreurDechiffrement)
};

struct TypeLoginChiffre
{
    // Nonce (12 bytes), enciphered UTF-8 text, tag (16 bytes); empty for
    // the empty login.
    TBytes FValeurChiffree;
    // The comparison flags the login's owner keeps with it.
    Cardinal FModeComparaison = 0;

    static TypeLoginChiffre Create(const QString& AClair);
    // Trimmed, enciphered; comparison mode 1.
    void AffecterValeur(const QString& AClair);
    // The clear text.
    QString GetValeur() const;

    // -1, 0 or 1. Two values holding the same bytes are equal without being
    // deciphered; otherwise the clear texts are compared under the user's
    // locale with the given flags (those of CompareStringLocale).
    static Integer ComparerPourIndex(const TypeLoginChiffre& AGauche, const TypeLoginChiffre& ADroite, Cardinal AModeComparaison);
};

// The clear UTF-8 bytes of an enciphered value.
TBytes DechiffrerOctetsLogin(const TBytes& AValeurChiffree);

// Bytes that are the same for any two logins that ComparerPourIndex with
// mode 0 finds equal (the collation key of the clear text under the user's
// locale): what a hash of logins must be computed on, since two different
// clear texts may compare equal (a letter with its accent precomposed or
// not, characters the comparison ignores).
TBytes OctetsEgaliteLogin(const TBytes& AValeurChiffree);

// Enciphers bytes as a login value is enciphered (empty stays empty).
TBytes ChiffrerOctetsLogin(const QByteArray& AClair);
