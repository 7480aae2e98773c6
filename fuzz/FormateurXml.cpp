// The XML formatter reading a document: the first byte is the number of
// reads P, the next 2P bytes the reads (operation, argument), and the rest
// the document they read from.

#include "fuzz/Lectures.h"

#include "core/serialization/FormateurXml.h"

namespace {

using TypeProgramme = std::vector<std::pair<Byte, Byte>>;

void Graine(const QString& ANom, const TypeProgramme& AProgramme, const Ref<IInterface>& AObjet = {})
{
    QByteArray entete(1, char(AProgramme.size()));
    TMemoryStream flux;
    {
        const Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurXml>(&flux);
        for (const auto& [operation, argument] : AProgramme) {
            try {
                fuzz::Ecrire(f.Get(), operation, argument, AObjet);
            } catch (const Exception&) {
                // A kind this format cannot carry (sets, raw blocks): left out.
                continue;
            }
            entete += char(operation);
            entete += char(argument);
        }
    }
    entete[0] = char((entete.size() - 1) / 2);
    fuzz::Graine(ANom, entete + fuzz::Contenu(flux));
}

void EcrireGraines()
{
    TypeProgramme valeurs;
    for (Byte op = fuzz::opBooleen; op < fuzz::opInterface; ++op)
        if (op != fuzz::opDebutStructure && op != fuzz::opFinStructure && op != fuzz::opFlux)
            valeurs.push_back({op, Byte(op == fuzz::opOctets ? 3 : 0)});
    Graine(QStringLiteral("valeurs"), valeurs);
    Graine(QStringLiteral("structures"), {{fuzz::opDebutStructure, 0}, {fuzz::opString, 0}, {fuzz::opDebutStructure, 0},
                                          {fuzz::opLongInt, 0}, {fuzz::opFinStructure, 0}, {fuzz::opFinStructure, 0}});
    for (const char* nom : {"TErreur", "TResultatOperationTableau", "TArrayOfInteger", "TParametreString", "EResultat"}) {
        try {
            if (const Ref<IInterface> objet = fuzz::Instance(QString::fromLatin1(nom)))
                Graine(QStringLiteral("objet-%1").arg(QString::fromLatin1(nom)), {{fuzz::opInterface, 0}}, objet);
        } catch (const Exception&) {
        }
    }
}

} // namespace

ORBALIS_CIBLE_FUZZ(EcrireGraines)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    if (ATaille < 1)
        return 0;
    const std::size_t lectures = AData[0];
    if (ATaille < 1 + 2 * lectures)
        return 0;
    TMemoryStream flux;
    fuzz::Remplir(flux, fuzz::Octets(AData + 1 + 2 * lectures, ATaille - 1 - 2 * lectures));
    const Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurXml>(&flux);
    try {
        for (std::size_t i = 0; i < lectures; ++i)
            fuzz::Lire(f.Get(), AData[1 + 2 * i], AData[2 + 2 * i]);
    } catch (const Exception&) {
    }
    return 0;
}
