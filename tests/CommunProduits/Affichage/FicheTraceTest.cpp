#include "CommunProduits/Affichage/FicheTrace.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

Integer NombreFichesTrace()
{
    Integer n = 0;
    for (Integer i = 0; i < Screen()->FormCount(); ++i)
        if (dynamic_cast<TFicheTrace*>(Screen()->Forms(i)))
            ++n;
    return n;
}

class Traces : public ::testing::Test
{
protected:
    void SetUp() override { AssurerApplication(); }
    void TearDown() override
    {
        for (Integer i = Screen()->FormCount() - 1; i >= 0; --i)
            if (auto* f = dynamic_cast<TFicheTrace*>(Screen()->Forms(i)))
                Liberer(f);
    }
};

TEST_F(Traces, LaMemeTraceDeuxFoisNOuvreQuUneFenetre)
{
    const Ref<IAfficheurTrace> afficheur = NouveauRef<IAfficheurTrace, TAfficheurTrace>(QStringLiteral("Vérification"));
    const Integer avant = NombreFichesTrace();
    afficheur->AfficherTrace(QStringLiteral("Résultat"), QStringLiteral("A\nB"), QStringLiteral("cle"), true, false);
    afficheur->AfficherTrace(QStringLiteral("Résultat"), QStringLiteral("A\nB"), QStringLiteral("cle"), true, false);
    EXPECT_EQ(NombreFichesTrace(), avant + 1);
    // Not only when new: shown again.
    afficheur->AfficherTrace(QStringLiteral("Résultat"), QStringLiteral("A\nB"), QStringLiteral("cle"), false, false);
    EXPECT_EQ(NombreFichesTrace(), avant + 2);
}

TEST_F(Traces, LaComparaisonNEstOfferteQuAvecLOutil)
{
    struct Cas
    {
        QString Outil;
        bool SeulementSiNouvelle;
        bool Offerte;
    };
    const Cas cas[] = {
        {QStringLiteral("/bin/true"), true, true},
        {QString(), true, false},
        {QStringLiteral("/bin/true"), false, false},
    };
    for (const Cas& c : cas) {
        auto* a = Nouveau<TAfficheurTrace>(QStringLiteral("Vérification"), c.Outil);
        const Ref<IAfficheurTrace> afficheur(a);
        afficheur->AfficherTrace(QStringLiteral("m"), QStringLiteral("ancienne"), QStringLiteral("k"), false, true);
        afficheur->AfficherTrace(QStringLiteral("m"), QStringLiteral("nouvelle"), QStringLiteral("k"),
                                 c.SeulementSiNouvelle, false);
        TFicheTrace* f = a->DerniereFiche();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->BtnComparaisonTraces()->Visible(), c.Offerte) << c.Outil.toStdString();
        EXPECT_EQ(f->LabelTracesDifferentes()->Visible(), c.Offerte);
        EXPECT_EQ(f->MemoTrace()->GetTexte(), QStringLiteral("nouvelle"));
    }
}

TEST_F(Traces, SansAffichageLaTraceEstSeulementRetenue)
{
    auto* a = Nouveau<TAfficheurTrace>(QStringLiteral("T"));
    const Ref<IAfficheurTrace> afficheur(a);
    const Integer avant = NombreFichesTrace();
    afficheur->AfficherTrace(QStringLiteral("m"), QStringLiteral("x"), QStringLiteral("k"), false, true);
    afficheur->AfficherTrace(QStringLiteral("m"), QStringLiteral("x"), QStringLiteral("k"), true, false);
    EXPECT_EQ(NombreFichesTrace(), avant);
    afficheur->OublierTrace(QStringLiteral("jamais"));
    afficheur->OublierTrace(QStringLiteral("k"));
    afficheur->AfficherTrace(QStringLiteral("m"), QStringLiteral("x"), QStringLiteral("k"), true, false);
    EXPECT_EQ(NombreFichesTrace(), avant + 1);
}

TEST_F(Traces, LesFichiersComparesSontAuSeulUtilisateur)
{
    TFicheTrace* f = CreerFicheTrace(QStringLiteral("T"), QStringLiteral("m"));
    f->AjouterTexte(QStringLiteral("nouvelle"));
    f->SetTraceAncienne(QStringLiteral("ancienne"), QStringLiteral("/bin/true"));
    const QStringList fichiers = f->ComparerTraces();
    ASSERT_EQ(fichiers.size(), 2);
    const QString contenus[] = {QStringLiteral("ancienne"), QStringLiteral("nouvelle")};
    for (int i = 0; i < 2; ++i) {
        QFile fichier(fichiers[i]);
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(fichier.readAll()), contenus[i]);
        EXPECT_EQ(fichier.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                           | QFileDevice::WriteOther),
                  QFileDevice::Permissions());
        EXPECT_TRUE(QFileInfo(fichiers[i]).fileName().startsWith(QStringLiteral("Verificateur")));
        EXPECT_TRUE(fichiers[i].endsWith(QStringLiteral(".log")));
        fichier.close();
        QFile::remove(fichiers[i]);
    }
}

TEST(TexteResultat, AvecEtSansDetail)
{
    const Ref<IResultat> seul = NouveauRef<IResultat, TErreur>(QStringLiteral("Échec"));
    EXPECT_EQ(TexteResultatAvecDetail(seul.Get(), 1), QStringLiteral("Échec"));
    EXPECT_EQ(TexteResultatAvecDetail(seul.Get(), 0), QStringLiteral("Échec"));
    const Ref<IResultat> parent = NouveauRef<IResultat, TErreur>(QStringLiteral("Échec"));
    parent->AjouterResultat(NouveauRef<IResultat, TErreur>(QStringLiteral("un")).Get());
    parent->AjouterResultat(NouveauRef<IResultat, TErreur>(QStringLiteral("deux")).Get());
    EXPECT_EQ(TexteResultatAvecDetail(parent.Get(), 1), QStringLiteral("Échec (Détail : un - deux)"));
    EXPECT_EQ(TexteResultatAvecDetail(parent.Get(), 0), QStringLiteral("Échec\r\n\r\nDétail :\r\n\r\nun\r\ndeux"));
}

} // namespace
