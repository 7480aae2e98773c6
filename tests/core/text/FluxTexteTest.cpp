#include "core/text/FluxTexte.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

using namespace Qt::StringLiterals;

QByteArray Contenu(TCustomMemoryStream& flux)
{
    return QByteArray(static_cast<const char*>(flux.Memory()), qsizetype(flux.Size()));
}

struct CasMarque
{
    const char* Nom;
    TEncoding* Encodage;
    QByteArray Marque;
};

std::vector<CasMarque> EncodagesAMarque()
{
    return {
        {"UTF-8", TEncoding::UTF8(), QByteArray("\xEF\xBB\xBF")},
        {"UTF-16 LE", TEncoding::Unicode(), QByteArray("\xFF\xFE")},
        {"UTF-16 BE", TEncoding::BigEndianUnicode(), QByteArray("\xFE\xFF")},
    };
}

// Whatever default the reader gives, the mark decides.
TEST(FluxTexte, RelectureAvecChaqueMarque)
{
    const QString texte = u"Cours d'été\r\n\u4E00 \U0001F600 fin"_s;
    const std::vector<TEncoding*> defauts = {TEncoding::UTF8(), TEncoding::Unicode(), TEncoding::BigEndianUnicode(),
                                             TEncoding::ANSI(), TEncoding::ASCII(), nullptr};
    for (const CasMarque& c : EncodagesAMarque()) {
        TFluxMemoireTexte flux;
        const Integer ecrits = flux.EcrireContenu(texte, c.Encodage);
        const QByteArray octets = Contenu(flux);
        EXPECT_TRUE(octets.startsWith(c.Marque)) << c.Nom;
        EXPECT_EQ(ecrits, octets.size()) << c.Nom;
        EXPECT_EQ(octets.mid(c.Marque.size()), c.Encodage->GetBytes(texte)) << c.Nom;
        for (TEncoding* defaut : defauts) {
            QString relu;
            TEncoding* trouve = nullptr;
            EXPECT_EQ(LireTexteEtEncodage(&flux, relu, defaut, trouve), ecrits) << c.Nom;
            EXPECT_EQ(relu, texte) << c.Nom;
            EXPECT_EQ(trouve, c.Encodage) << c.Nom;
            relu.clear();
            EXPECT_EQ(flux.LireContenu(relu, defaut), ecrits) << c.Nom;
            EXPECT_EQ(relu, texte) << c.Nom;
        }
    }
}

TEST(FluxTexte, CasLimites)
{
    TFluxMemoireTexte flux;
    EXPECT_EQ(flux.EcrireContenu(u"é"_s, TEncoding::UTF8()), 5);
    EXPECT_EQ(Contenu(flux), QByteArray("\xEF\xBB\xBF\xC3\xA9"));

    // Without a mark, the default decides; an encoding without a mark writes none.
    EXPECT_EQ(flux.EcrireContenu(u"AB"_s, TEncoding::ASCII()), 2);
    EXPECT_EQ(Contenu(flux), QByteArray("AB"));
    QString relu;
    TEncoding* trouve = nullptr;
    EXPECT_EQ(LireTexteEtEncodage(&flux, relu, TEncoding::UTF8(), trouve), 2);
    EXPECT_EQ(relu, u"AB"_s);
    EXPECT_EQ(trouve, TEncoding::UTF8());

    EXPECT_EQ(flux.EcrireContenu(u"é"_s, TEncoding::ANSI()), 1);
    EXPECT_EQ(flux.LireContenu(relu, TEncoding::ANSI()), 1);
    EXPECT_EQ(relu, u"é"_s);

    // A mark alone is an empty text.
    flux.EcrireContenu(u"x"_s, TEncoding::Unicode());
    flux.SetSize(2);
    EXPECT_EQ(flux.LireContenu(relu, nullptr), 2);
    EXPECT_EQ(relu, QString());

    // Writing an empty text empties the stream, without a mark.
    EXPECT_EQ(flux.EcrireContenu(QString(), TEncoding::UTF8()), 0);
    EXPECT_EQ(flux.Size(), 0);
    relu = u"ancien"_s;
    EXPECT_EQ(flux.LireContenu(relu, TEncoding::UTF8()), 0);
    EXPECT_EQ(relu, QString());
}

TEST(FluxTexte, FichierRemplaceParLeTexte)
{
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(u"modele.txt"_s);
    {
        TFichierTexte fichier(nom, fmCreate);
        fichier.EcrireContenu(u"un texte assez long pour dépasser le suivant"_s, TEncoding::UTF8());
        fichier.EcrireContenu(u"court"_s, TEncoding::BigEndianUnicode());
    }
    QFile brut(nom);
    ASSERT_TRUE(brut.open(QIODevice::ReadOnly));
    EXPECT_EQ(brut.readAll(), QByteArray("\xFE\xFF\0c\0o\0u\0r\0t", 12)) << "rien de l'ancien contenu ne reste";
    brut.close();

    TFichierTexte fichier(nom, fmOpenRead);
    QString relu;
    EXPECT_EQ(fichier.LireContenu(relu, TEncoding::UTF8()), 12);
    EXPECT_EQ(relu, u"court"_s);
    // The file is read whole, wherever its position was.
    fichier.SetPosition(7);
    EXPECT_EQ(LireTexte(&fichier, relu, nullptr), 12);
    EXPECT_EQ(relu, u"court"_s);

    TFichierTexte vide(nom, fmOpenReadWrite);
    EXPECT_EQ(vide.EcrireContenu(QString(), TEncoding::UTF8()), 0);
    EXPECT_EQ(vide.Size(), 0);
}

TEST(FluxTexte, RessourceAbsente)
{
    try {
        TRessourceTexte ressource(u"absente.html"_s, u"HTML"_s);
        FAIL() << "une ressource absente ouverte";
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message(), u"Ressource absente.html non trouvée"_s);
    }
}

} // namespace
