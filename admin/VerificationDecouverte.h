#pragma once
// Answers to the search for servers on the local network carry a check word
// (the CRC-32 of the answer combined with the product's constant); anything
// else that reaches the search port is dropped before it is read.

#include "compat/rtl/Types.h"

// The product's check constant. The server signs its answers with the same
// value: change both together.
inline constexpr Cardinal CConstanteVerificationDecouverte = 0x4F52424Cu;

// The answer proper (bytes 4 to the end) when the check word matches, else
// empty.
TBytes VerifierReponseDecouverte(const TBytes& ADatagramme);

// The datagram of an answer: its check word, then the answer.
TBytes SignerReponseDecouverte(const TBytes& AReponse);
