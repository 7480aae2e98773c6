#pragma once
// Digests: MD5 fingerprints (external files of a base, the program's own
// path, the key of the channel cipher) and SHA-256, with their upper-case
// hexadecimal texts. Texts are hashed as their UTF-8 bytes.
//
//   TypeEmpreinteMD5 e = EmpreinteMD5Texte(u"été"_s);
//   QString hexa = EmpreinteMD5EnHexa(e);        // 32 digits, "0".."9" "A".."F"
//
// A failure of the library raises Exception "Échec de l'opération de
// hachage (<function>, 0x<code>) : <text>"; a digest of an unexpected size
// raises "La valeur de hachage n'a pas la taille attendue".

#include "compat/rtl/Classes.h"
#include "compat/rtl/Guid.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QString>

namespace RS_Hachage {
CV_RESOURCESTRING(Hachage, SEchecHachage, "Échec de l'opération de hachage (%2:s, 0x%0:.8x) : %1:s")
CV_RESOURCESTRING(Hachage, STailleHachage, "La valeur de hachage n'a pas la taille attendue")
} // namespace RS_Hachage

// The 16 digest bytes, in order, in a GUID-shaped value.
struct TypeEmpreinteMD5
{
    TGUID Valeur;

    TBytes Octets() const;
    static TypeEmpreinteMD5 DepuisOctets(const void* AOctets);

    friend bool operator==(const TypeEmpreinteMD5&, const TypeEmpreinteMD5&) = default;
};
CV_ENREGISTREMENT(TypeEmpreinteMD5, Valeur)

// Algorithm identifiers, as the stored data name them.
inline constexpr Cardinal CALG_MD5 = 0x8003;
inline constexpr Cardinal CALG_SHA_256 = 0x800C;
inline constexpr int cTailleMD5 = 16;
inline constexpr int cTailleSHA256 = 32;

// The general forms: ADestination receives ATailleAttendue bytes.
void HacherTampon(Cardinal AAlgorithme, const void* ATampon, qsizetype ATaille, void* ADestination, int ATailleAttendue);
void HacherOctets(Cardinal AAlgorithme, const TBytes& AOctets, void* ADestination, int ATailleAttendue);
void HacherTexte(Cardinal AAlgorithme, const QString& ATexte, void* ADestination, int ATailleAttendue);
// The whole stream from its first byte; its position is restored. A memory
// stream is hashed in place; any other is read 16 KiB at a time.
void HacherFlux(Cardinal AAlgorithme, TStream* AFlux, void* ADestination, int ATailleAttendue);

TypeEmpreinteMD5 EmpreinteMD5Tampon(const void* ATampon, qsizetype ATaille);
TypeEmpreinteMD5 EmpreinteMD5Octets(const TBytes& AOctets);
TypeEmpreinteMD5 EmpreinteMD5Texte(const QString& ATexte);
TypeEmpreinteMD5 EmpreinteMD5Flux(TStream* AFlux);
TBytes EmpreinteSHA256Tampon(const void* ATampon, qsizetype ATaille);
TBytes EmpreinteSHA256Octets(const TBytes& AOctets);
TBytes EmpreinteSHA256Texte(const QString& ATexte);

// Two upper-case digits per byte, high half first.
QString OctetsEnHexa(const void* AOctets, qsizetype ATaille);
QString EmpreinteMD5EnHexa(const TypeEmpreinteMD5& AEmpreinte);
QString EmpreinteSHA256EnHexa(const TBytes& AEmpreinte);
