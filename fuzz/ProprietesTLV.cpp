// The TLV reader of property trees; what it accepts must go through both
// savers and come back equal.

#include "fuzz/Arbres.h"
#include "fuzz/Support.h"

#include "core/serialization/SauvegardeurTLV.h"

#include <limits>

namespace {

void EcrireGraines()
{
    fuzz::TArbre exemple;
    fuzz::RemplirArbreExemple(exemple.p);
    fuzz::Graine(QStringLiteral("exemple"), fuzz::FormeTLV(exemple.p));
    fuzz::TArbre vide;
    fuzz::Graine(QStringLiteral("vide"), fuzz::FormeTLV(vide.p));

    // Trees the TLV form carries and the XML form, as written today, does
    // not give back.
    fuzz::TArbre controle;
    controle.p->Ajouter(QStringLiteral("Texte"), QStringLiteral("a\x01b"));
    fuzz::Graine(QStringLiteral("reproducteur-caractere-de-controle"), fuzz::FormeTLV(controle.p));
    fuzz::TArbre nul;
    nul.p->Ajouter(QStringLiteral("a"), 1);
    nul.p->Ajouter(QString::fromUtf16(u"a\0b", 3), 2);
    fuzz::Graine(QStringLiteral("reproducteur-nul-dans-un-nom"), fuzz::FormeTLV(nul.p));
    fuzz::TArbre nan;
    nan.p->Ajouter(QStringLiteral("Reel"), std::numeric_limits<double>::quiet_NaN());
    fuzz::Graine(QStringLiteral("reproducteur-nan"), fuzz::FormeTLV(nan.p));
    fuzz::TArbre sauts;
    sauts.p->Ajouter(QStringLiteral("LF"), QStringLiteral("a\nb"));
    sauts.p->Ajouter(QStringLiteral("CR"), QStringLiteral("a\rb"));
    fuzz::Graine(QStringLiteral("reproducteur-saut-de-ligne-seul"), fuzz::FormeTLV(sauts.p));
    fuzz::TArbre feff;
    feff.p->Ajouter(QString(QChar(0xFEFF)) + QStringLiteral("nom"), QString(QChar(0xFEFF)) + QStringLiteral("texte"));
    fuzz::Graine(QStringLiteral("feff-en-tete"), fuzz::FormeTLV(feff.p));
    fuzz::TArbre date;
    date.p->Ajouter(QStringLiteral("Date"), TDateTime(45123.51234567891));
    fuzz::Graine(QStringLiteral("reproducteur-date-a-17-chiffres"), fuzz::FormeTLV(date.p));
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
