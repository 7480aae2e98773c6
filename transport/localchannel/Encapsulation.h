#pragma once
// Messages over a stream socket, which has no message boundaries of its
// own: each message goes behind an 8-byte header, the message length L
// multiplied by cMultiplicateurEntete, as an unsigned 64-bit little-endian
// integer. The local update service frames its messages the same way.
//
// A header that is not a multiple of the multiplier, or announces more
// than cTailleMaxMessage bytes, is refused before anything is allocated.

#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QList>

namespace Encapsulation {

inline constexpr quint32 cMultiplicateurEntete = 0x5A3C96E1;
inline constexpr qint64 cTailleMaxMessage = qint64(64) << 20;
inline constexpr int cTailleEntete = 8;

QByteArray Encapsuler(const QByteArray& AMessage);

enum class TypeResultat { Complet, Incomplet, EnteteIncorrecte };

// Takes the whole messages off the front of AAccumules, in order. Stops at
// the first incomplete message (Incomplet, the bytes kept) or a bad header
// (EnteteIncorrecte; the bytes are left as they are).
TypeResultat Extraire(QByteArray& AAccumules, QList<QByteArray>& AMessages);

} // namespace Encapsulation
