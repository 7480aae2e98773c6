#pragma once
// Bytes written as hex text in the tests: "01 00 00 00" <-> bytes.

#include <QByteArray>

#include <string>

namespace essai {

// "01 00 00 00" -> bytes; spaces are ignored.
inline QByteArray Octets(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

// Bytes -> "01 00 00 00" (upper case), as gtest prints it on a mismatch.
inline std::string Hex(const QByteArray& octets)
{
    return octets.toHex(' ').toUpper().toStdString();
}

// Hex text -> the same text in the form above, to compare with it.
inline std::string Hex(const char* hex)
{
    return Hex(Octets(hex));
}

} // namespace essai
