#pragma once
// The reception buffer of the cache of external files: the pieces of the
// file being received are gathered in a byte stream, and the file is
// complete when the bytes received are as many as the size recorded for it.

#include "compat/rtl/Classes.h"
#include "compat/rtl/Guid.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

#include <QString>

// The record of an external file of the base.
struct TypeFichierExterne
{
    Cardinal Ident = 0;
    // The kind of file; it chooses the root folder.
    Cardinal Genre = 0;
    // The path under the kind's root folder.
    QString CheminRelatif_;
    // The size in bytes when the file was recorded.
    Int64 Taille = 0;
    // MD5 of the content, 32 upper-case hexadecimal digits.
    QString Checksum;
};

CV_ENREGISTREMENT(TypeFichierExterne, Ident, Genre, CheminRelatif_, Taille, Checksum)

inline constexpr Byte cReceptionInactive = 0;
inline constexpr Byte cReceptionEnCours = 2;
inline constexpr Byte cReceptionComplete = 3;

struct TypeReceptionFichierExterne
{
    // The bytes received so far.
    TMemoryStream Contenu;
    // cReceptionInactive, cReceptionEnCours or cReceptionComplete.
    Byte Etat = cReceptionInactive;
    // Kept by the cache.
    Int64 Position = 0;
    TypeFichierExterne Fichier;
    // The number of the external file being received.
    Cardinal Numero = 0;
    // Identifies the transfer.
    TGUID Transfert;

    // Everything back to idle and empty.
    void Reinitialiser();
    // The whole of ASource after what was received; complete when the size
    // received is the recorded size, receiving otherwise (also when it went
    // past it: the cache decides).
    void AjouterMorceau(TStream* ASource);
};
