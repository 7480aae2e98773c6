// The TLV reader of property trees; what it accepts must go through both
// savers and come back equal.

#include "fuzz/Arbres.h"
#include "fuzz/Support.h"

#include "core/serialization/SauvegardeurTLV.h"

namespace {

void EcrireGraines()
{
    fuzz::TArbre exemple;
    fuzz::RemplirArbreExemple(exemple.p);
    fuzz::Graine(QStringLiteral("exemple"), fuzz::FormeTLV(exemple.p));
    fuzz::TArbre vide;
    fuzz::Graine(QStringLiteral("vide"), fuzz::FormeTLV(vide.p));
}

} // namespace

ORBALIS_CIBLE_FUZZ(EcrireGraines)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    TMemoryStream flux;
    fuzz::Remplir(flux, fuzz::Octets(AData, ATaille));
    fuzz::TArbre arbre;
    try {
        TSauvegardeurTLV::LireTLV(arbre.p, &flux);
    } catch (const Exception&) {
        return 0;
    }
    fuzz::VerifierRelectures(arbre.p);
    return 0;
}
