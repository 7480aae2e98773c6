#pragma once
// Constants of the formats enciphered values are stored and exchanged in.
// Every program that reads or writes those values (this client, the data
// server) includes this header: changing a constant makes every stored
// login, password and channel key of existing bases and settings
// unreadable.
//
// The value scrambler built on the seed words only keeps logins and
// passwords from being read at a glance in a settings file or a memory
// dump. It hides and protects nothing: the key travels with the value and
// the seed words are public. Confidentiality on the wire comes from the
// channel cipher and TLS, never from it.

#include <QChar>

#include <array>
#include <cstdint>

// The six 16-bit words A to F the key-stream generator starts from.
inline constexpr std::array<std::uint16_t, 6> cGraineFluxChiffrant = {0x6F2B, 0x91D4, 0x3A5C, 0xE807, 0x47B9, 0x1C62};

// The key texts of the channel cipher: the login (and the password after
// the separator) between two delimiters. Control characters, so that no
// login or password typed at a keyboard holds them.
inline constexpr char16_t cDelimiteurCleCanal = u'\x1E';
inline constexpr char16_t cSeparateurCleCanal = u'\x1F';
