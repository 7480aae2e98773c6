// Whole texts read from streams: the byte-order mark chooses the encoding,
// else the default one, a code page chosen by the first byte. A text read
// and written back in the encoding found reads back the same, unless its
// bytes held what the encoding cannot carry.

#include "fuzz/Support.h"

#include "core/text/FluxTexte.h"

namespace {

// Code pages of the settings files, templates and imports met in practice.
constexpr Integer CodesPages[] = {65001, CP_UTF16LE, CP_UTF16BE, 1252, CP_ASCII, 850, 437, 1250, 1251, 28591, 28605, 932};

void EcrireGraines()
{
    const QString texte = QStringLiteral("Emploi du temps — été\r\nSalle 12 € ✓\n");
    int numero = 0;
    for (Integer codePage : {65001, CP_UTF16LE, CP_UTF16BE, 1252, 850}) {
        TEncoding* encodage = TEncoding::GetEncoding(codePage);
        TFluxMemoireTexte flux;
        EcrireTexteFlux(&flux, texte, encodage);
        Liberer(encodage);
        fuzz::Graine(QStringLiteral("texte-%1").arg(codePage), QByteArray(1, char(numero++)) + fuzz::Contenu(flux));
    }
}

} // namespace

ORBALIS_CIBLE_FUZZ(EcrireGraines)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    if (ATaille < 1)
        return 0;
    TEncoding* parDefaut = TEncoding::GetEncoding(CodesPages[AData[0] % std::size(CodesPages)]);
    TFluxMemoireTexte flux;
    fuzz::Remplir(flux, fuzz::Octets(AData + 1, ATaille - 1));
    QString texte;
    TEncoding* trouve = nullptr;
    LireTexteEtEncodage(&flux, texte, parDefaut, trouve);
    if (!texte.contains(QChar(0xFFFD)) && !texte.contains(u'?')) {
        TFluxMemoireTexte copie;
        EcrireTexteFlux(&copie, texte, trouve);
        const QByteArray octets = fuzz::Contenu(copie);
        // Without a mark of its own, a text whose bytes begin like a mark is
        // taken for one: that is what a mark is.
        const bool commeUneMarque = trouve->GetPreamble().isEmpty()
                                    && (octets.startsWith("\xEF\xBB\xBF") || octets.startsWith("\xFF\xFE") || octets.startsWith("\xFE\xFF"));
        QString relu;
        LireTexte(&copie, relu, parDefaut);
        if (!commeUneMarque && relu != texte)
            fuzz::Echec("texte relu autre après réécriture dans le code page", QString::number(trouve->CodePage()));
    }
    Liberer(parDefaut);
    return 0;
}
