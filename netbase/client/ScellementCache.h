#pragma once
// The seal of the cache of bases: the base stream, zlib-compressed, is
// enciphered with a fresh AES-128 key and vector (CBC, PKCS#7); key and
// vector travel in a 256-byte envelope: their 32 bytes and their MD5,
// padded as a PKCS#1 v1.5 type-2 block and raised to the client's private
// exponent; opening raises it to 65537 with the same modulus.
//
//   0    256  envelope (big-endian)
//   256  4    C, the ciphertext's byte count (u32, little-endian)
//   260  C    ciphertext
//
// The key pair is a setting of the client (ValeurCleScellement), never a
// value of the program: without it, no cache is written or read.

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace RS_ScellementCache {
CV_RESOURCESTRING(ScellementCache, SDechiffrementCle, "Problème déchiffrement clé AES")
CV_RESOURCESTRING(ScellementCache, STropGrande, "Donnée à chiffrer trop grande")
CV_RESOURCESTRING(ScellementCache, SDechiffrement, "Problème déchiffrement du cache")
CV_RESOURCESTRING(ScellementCache, SDecompression, "Problème décompression du cache")
}

inline constexpr Integer MotsCleScellement = 64;
inline constexpr Integer TailleEnveloppe = 256;

// Modulus and private exponent, 64 words each, least significant first.
struct TypeCleScellementCache
{
    QList<Cardinal> Module;
    QList<Cardinal> ExposantPrive;

    bool EstValide() const;
    // From 512 hexadecimal digits each (big-endian); an invalid text gives
    // an invalid key.
    static TypeCleScellementCache DepuisHexa(const QString& AModule, const QString& AExposantPrive);
};

// The key pair from the program's settings: the values "ModuleCleCache"
// and "ExposantCleCache" of the key ACle, the user's settings first, then
// the machine's. Invalid when absent.
TypeCleScellementCache LireCleScellementCache(const QString& ACle);

namespace ScellementCache {
// The sealed bytes of AOctets, with a fresh key and vector.
QByteArray Sceller(const QByteArray& AOctets, const TypeCleScellementCache& ACle);
// The same with the given key, vector and padding bytes (zero bytes become
// 255; at least 256 - 3 - 48 given).
QByteArray ScellerAvec(const QByteArray& AOctets, const TypeCleScellementCache& ACle, const QByteArray& ACleAES,
                       const QByteArray& AVecteur, const QByteArray& ARemplissage);
// The clear bytes; raises "Problème déchiffrement clé AES" when the
// envelope does not open, and an exception for any other fault.
QByteArray Desceller(const QByteArray& ASceau, const TypeCleScellementCache& ACle);

// zlib, default level; the inflation stops past ATailleMax.
QByteArray Compresser(const QByteArray& AOctets);
QByteArray Decompresser(const QByteArray& AOctets, Int64 ATailleMax);
} // namespace ScellementCache
