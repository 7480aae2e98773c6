#pragma once
// Property trees for the targets of their two savers: an example tree with
// every kind, its TLV and XML forms, and the check that what a reader
// accepted goes through both savers and comes back equal.

#include "core/serialization/Proprietes.h"

#include <QByteArray>

namespace fuzz {

// Freed with its scope.
struct TArbre
{
    TProprietes* p = Nouveau<TProprietes>();
    TArbre() = default;
    TArbre(const TArbre&) = delete;
    TArbre& operator=(const TArbre&) = delete;
    ~TArbre() { Liberer(p); }
};

// Every kind of value, texts that need escaping, nested and empty lists.
void RemplirArbreExemple(TProprietes* AArbre);

QByteArray FormeTLV(TProprietes* AArbre);
// The whole document, its root element "Options".
QByteArray FormeXml(TProprietes* AArbre);

// A tree a reader accepted, written by either saver, must read back as the
// same tree; a saver may instead refuse it when writing. Aborts otherwise.
void VerifierRelectures(TProprietes* AArbre);

} // namespace fuzz
