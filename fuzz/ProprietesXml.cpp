// The XML reader of property trees, over a whole document; what it accepts
// must go through both savers and come back equal.

#include "fuzz/Arbres.h"
#include "fuzz/Support.h"

#include "core/serialization/SauvegardeurXml.h"

#include "compat/xml/DomXml.h"

namespace {

void EcrireGraines()
{
    fuzz::TArbre exemple;
    fuzz::RemplirArbreExemple(exemple.p);
    fuzz::Graine(QStringLiteral("exemple"), fuzz::FormeXml(exemple.p));
    fuzz::TArbre vide;
    fuzz::Graine(QStringLiteral("vide"), fuzz::FormeXml(vide.p));
}

} // namespace

ORBALIS_CIBLE_FUZZ(EcrireGraines)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    fuzz::TArbre arbre;
    try {
        const TDocumentXml document = TDocumentXml::Creer();
        document.LoadBytes(fuzz::Octets(AData, ATaille));
        TSauvegardeurXML::LireXML(arbre.p, document.DocumentElement());
    } catch (const Exception&) {
        return 0;
    }
    fuzz::VerifierRelectures(arbre.p);
    return 0;
}
