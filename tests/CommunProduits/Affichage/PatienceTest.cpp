#include "CommunProduits/Affichage/CVGaugeInfinie.h"
#include "CommunProduits/Affichage/CVMerePatience.h"
#include "CommunProduits/Affichage/UtilitairesCouleur.h"

#include "compat/rtl/Exceptions.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

using O = TCVPatienceOption;

void Attendre(int AMs)
{
    QElapsedTimer chrono;
    chrono.start();
    while (chrono.elapsed() < AMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

class Jauge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        FFiche = Nouveau<TForm>();
        FFiche->SetBounds(0, 0, 300, 100);
        FJauge = Nouveau<TCVGaugeInfinie>(FFiche);
        FJauge->SetParent(FFiche);
        FJauge->SetBounds(10, 10, 200, 20);
    }
    void TearDown() override { Liberer(FFiche); }
    TForm* FFiche = nullptr;
    TCVGaugeInfinie* FJauge = nullptr;
};

TEST_F(Jauge, VingtPixelsDonnentDesCarresDeSeizeEtUnTrainDeCinquanteDeux)
{
    EXPECT_EQ(FJauge->LargeurCarre(), 16);
    EXPECT_EQ(FJauge->LongueurTrain(), 52);
}

TEST_F(Jauge, LeTrainAvanceSurLeFilPrincipalQuandElleEstMontreeEtSArreteCachee)
{
    FJauge->SetStartAuto(true);
    FFiche->Show();
    EXPECT_TRUE(FJauge->EnMarche());
    const Integer depart = FJauge->Position();
    // Until the train is well inside the frame (a loaded machine ticks late).
    QElapsedTimer chrono;
    chrono.start();
    while (FJauge->Position() < depart + 60 && chrono.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_GE(FJauge->Position(), depart + 60);
    // The train is drawn on the main thread: something else than the background inside the frame.
    const QImage image = FJauge->grab().toImage();
    bool dessine = false;
    for (int x = 3; x < image.width() - 3 && !dessine; ++x)
        dessine = image.pixelColor(x, 10) != QColor(Qt::white);
    EXPECT_TRUE(dessine);

    FFiche->Hide();
    EXPECT_FALSE(FJauge->EnMarche());
    const Integer arretee = FJauge->Position();
    Attendre(60);
    EXPECT_EQ(FJauge->Position(), arretee);
}

TEST_F(Jauge, LaCouleurRecoloreLaCouleurDominanteDeLImage)
{
    if (!FJauge->Image())
        GTEST_SKIP() << "pas d'image de jauge dans les ressources";
    FJauge->SetChangeCouleurPicture(true);
    FJauge->SetCouleur(0x00A000);
    EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(FJauge->Image()), TColor(0x00A000));
    const QImage avant = FJauge->Image()->VersQImage();
    FJauge->SetCouleur(0x00A000);
    EXPECT_EQ(FJauge->Image()->VersQImage(), avant);
}

TEST_F(Jauge, UnPasSynchroneAvanceSelonLeTempsEcoule)
{
    FFiche->Show();
    FJauge->Demarrer();
    const Integer depart = FJauge->Position();
    QElapsedTimer chrono;
    chrono.start();
    while (chrono.elapsed() < 100) {
    }
    FJauge->AvancerEtPeindre();
    // About 100 pixels a second: 10 or more after 100 ms, without the event loop.
    EXPECT_GE(FJauge->Position() - depart, 9);
    FJauge->Arreter();
}

class Patience : public ::testing::Test
{
protected:
    void SetUp() override { AssurerApplication(); }
};

TEST_F(Patience, LesValeursRapprocheesNeRafraichissentQueQuelquesFois)
{
    const Ref<IProgressionPatience> p = CreerFenetrePatience(nullptr, {});
    p->SetValeurMax(1000);
    p->Afficher();
    TCVMerePatience* f = p->Fenetre();
    const Integer avant = f->NombreMisesAJourBarre();
    QElapsedTimer chrono;
    chrono.start();
    for (Integer i = 1; i <= 1000; ++i)
        p->SetValeur(i);
    const qint64 duree = chrono.elapsed();
    EXPECT_LE(f->NombreMisesAJourBarre() - avant, 2 + duree / 250 + 1);
    EXPECT_EQ(f->Barre()->Position(), 1000);
    p->Masquer();
}

TEST_F(Patience, DecroissantEtRestant)
{
    {
        const Ref<IProgressionPatience> p = CreerFenetrePatience(nullptr, {O::CVPODecroissant});
        p->SetValeurMax(10);
        EXPECT_EQ(p->GetValeur(), 10);
        QList<Integer> valeurs;
        for (int i = 0; i < 4; ++i) {
            p->Incrementer(3);
            valeurs.append(p->GetValeur());
        }
        EXPECT_EQ(valeurs, (QList<Integer>{7, 4, 1, 0}));
    }
    {
        const Ref<IProgressionPatience> p = CreerFenetrePatience(nullptr, {O::CVPOAfficherRestant});
        p->SetValeur(30);
        p->Fenetre()->MettreAJourBarre();
        EXPECT_EQ(p->Fenetre()->Barre()->Position(), 70);
    }
}

TEST_F(Patience, InterrompreEtAfficher)
{
    const Ref<IProgressionPatience> p = CreerFenetrePatience(nullptr, {O::CVPOAvecInterruption});
    p->Afficher();
    EXPECT_TRUE(p->Fenetre()->BoutonInterrompre()->Visible());
    p->Fenetre()->BoutonInterrompre()->Click();
    EXPECT_TRUE(p->GetInterrompu());
    p->Masquer();
    p->Afficher();
    EXPECT_FALSE(p->GetInterrompu());
    // The user cannot close it.
    p->Fenetre()->Close();
    EXPECT_TRUE(p->EstVisible());
    p->Masquer();
}

TEST_F(Patience, InfinieMontreLaJaugeEtPasLaBarre)
{
    const Ref<IProgressionPatience> p = CreerFenetrePatienceInfinie(nullptr, QStringLiteral("Calcul"));
    p->Afficher();
    EXPECT_FALSE(p->Fenetre()->Barre()->Visible());
    EXPECT_TRUE(p->Fenetre()->Jauge()->Visible());
    EXPECT_TRUE(p->Fenetre()->Jauge()->EnMarche());
    p->SetOptions({});
    EXPECT_FALSE(p->Fenetre()->Jauge()->EnMarche());
    EXPECT_TRUE(p->Fenetre()->Barre()->Visible());
    p->Masquer();
}

TEST_F(Patience, LesAutresFenetresReviennentQuoiQuIlArrive)
{
    TForm* principale = Nouveau<TForm>();
    principale->Show();
    {
        const Ref<IProgressionPatience> p = CreerFenetrePatience(nullptr, {});
        p->Afficher();
        EXPECT_FALSE(principale->Enabled());
        p->Masquer();
        EXPECT_TRUE(principale->Enabled());
        p->Afficher();
        EXPECT_FALSE(principale->Enabled());
        // Dropped while shown.
    }
    EXPECT_TRUE(principale->Enabled());

    EXPECT_THROW(ExecuterAvecPatience(QStringLiteral("Calcul"),
                                      [principale] {
                                          EXPECT_FALSE(principale->Enabled());
                                          throw EConvertError(QStringLiteral("échec"));
                                      }),
                 EConvertError);
    EXPECT_TRUE(principale->Enabled());

    {
        const Ref<IProgressionPatience> p = CreerFenetrePatience(nullptr, {O::CVPOSansDisableWindows});
        p->Afficher();
        EXPECT_TRUE(principale->Enabled());
        p->Masquer();
    }
    Liberer(principale);
}

TEST_F(Patience, UnTitreDeTroisLignesGranditLaFenetre)
{
    const Ref<IProgressionPatience> p = CreerFenetrePatience(nullptr, QStringLiteral("Une ligne"), {});
    p->Afficher();
    TCVMerePatience* f = p->Fenetre();
    const Integer hauteur = f->ClientHeight();
    const Integer ligne = f->LabelTitre()->Height();
    p->SetTitre(QStringLiteral("Un\nDeux\nTrois"));
    EXPECT_EQ(f->ClientHeight(), hauteur + 2 * ligne);
    p->Masquer();
}

} // namespace
