// The binary formatters, plain and with sizes, in both error modes, reading
// a program that the input itself carries. The first byte chooses the
// formatter (bit 0: with sizes) and the error mode (bit 1: no exceptions,
// -1 answers); then, until the input ends, one byte names a read, the next
// byte is its argument, and the read takes what follows from the current
// stream (the innermost open structure of a formatter with sizes).

#include "fuzz/Lectures.h"

#include "compat/nls/Encodages.h"

namespace {

enum : Byte { AvecTaille = 1, SansExceptions = 2 };

Ref<IFormatter> Formateur(Byte AMode, TStream* AFlux)
{
    Ref<IFormatter> f;
    if (AMode & AvecTaille)
        f = NouveauRef<IFormatter, TBinaryFormatterWithSize>(TEncoding::UTF8(), AFlux);
    else
        f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), AFlux);
    f->SetLeverExceptions(!(AMode & SansExceptions));
    return f;
}

// A byte of the program, from wherever the formatter reads now.
bool OctetProgramme(IFormatter* AFormateur, Byte& AOctet)
{
    return AFormateur->GetFlux()->Read(&AOctet, 1) == 1;
}

void Graine(const QString& ANom, Byte AMode, const std::vector<std::pair<Byte, Byte>>& AProgramme,
            const Ref<IInterface>& AObjet = {})
{
    TMemoryStream flux;
    flux.WriteBuffer(&AMode, 1);
    {
        const Ref<IFormatter> f = Formateur(AMode, &flux);
        for (const auto& [operation, argument] : AProgramme) {
            f->GetFlux()->WriteBuffer(&operation, 1);
            f->GetFlux()->WriteBuffer(&argument, 1);
            fuzz::Ecrire(f.Get(), operation, argument, AObjet);
        }
    }
    fuzz::Graine(ANom, fuzz::Contenu(flux));
}

void EcrireGraines()
{
    // Every simple value in a row, in each mode.
    std::vector<std::pair<Byte, Byte>> valeurs;
    for (Byte op = fuzz::opBooleen; op < fuzz::opInterface; ++op)
        if (op != fuzz::opDebutStructure && op != fuzz::opFinStructure)
            valeurs.push_back({op, Byte(op == fuzz::opOctets ? 5 : 0)});
    for (Byte mode = 0; mode < 4; ++mode)
        Graine(QStringLiteral("valeurs-%1").arg(mode), mode, valeurs);
    // Nested structures around values, with sizes.
    Graine(QStringLiteral("structures"), AvecTaille,
           {{fuzz::opDebutStructure, 0}, {fuzz::opLongInt, 0}, {fuzz::opDebutStructure, 0}, {fuzz::opString, 0},
            {fuzz::opFinStructure, 0}, {fuzz::opDouble, 0}, {fuzz::opFinStructure, 0}});
    // Objects read by their plain pointer: one that frees itself at its
    // last reference, one its reader must free.
    Graine(QStringLiteral("reproducteur-lireobjet-autoliberation"), 0, {{fuzz::opObjet, 0}}, fuzz::Instance(QStringLiteral("TErreur")));
    Graine(QStringLiteral("reproducteur-lireinterface-exception"), 0, {{fuzz::opInterface, 0}},
           fuzz::Instance(QStringLiteral("EEtapeRefusee")));
    // One object of each class the registry can make, in the plain
    // formatter and in the general format.
    for (const QString& nom : fuzz::ClassesLisibles()) {
        const Ref<IInterface> objet = fuzz::Instance(nom);
        if (!objet)
            continue;
        try {
            Graine(QStringLiteral("objet-%1").arg(nom), 0, {{fuzz::opInterface, 0}}, objet);
        } catch (const Exception&) {
            // A class that cannot write its defaults gives no seed.
        }
    }
}

} // namespace

ORBALIS_CIBLE_FUZZ(EcrireGraines)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    if (ATaille < 1)
        return 0;
    TMemoryStream flux;
    fuzz::Remplir(flux, fuzz::Octets(AData + 1, ATaille - 1));
    const Ref<IFormatter> f = Formateur(AData[0], &flux);
    try {
        Byte operation = 0;
        Byte argument = 0;
        while (OctetProgramme(f.Get(), operation) && OctetProgramme(f.Get(), argument))
            fuzz::Lire(f.Get(), operation, argument);
    } catch (const Exception&) {
        // A refusal of the input: what the reader is for.
    }
    return 0;
}
