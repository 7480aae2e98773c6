#include "CommunProduits/Affichage/CVGaugeInfinie.h"
#include "CommunProduits/Affichage/CVMerePatience.h"
#include "CommunProduits/Affichage/UtilitairesCouleur.h"

#include "compat/rtl/Exceptions.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

using O = TCVPatienceOption;

TCVMerePatience* Fiche(const Ref<IProgression>& AProgression)
{
    return Supports<IFichePatienceVcl>(AProgression)->Fiche();
}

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
    const Ref<IProgression> p = CreerFenetrePatience(nullptr, {});
    p->SetValeurMax(1000);
    p->Afficher();
    TCVMerePatience* f = Fiche(p);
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

// Code that only knows the instanciator gets the skinned window, and the
// counting side of the window drives the same values.
TEST_F(Patience, LInstanciateurDonneLaFenetreSkinnee)
{
    const Ref<IInstanciateurProgression> instanciateur =
        NouveauRef<IInstanciateurProgression, TInstanciateurProgressionSkinnee>();
    const Ref<IProgression> p = instanciateur->CreerProgression(QStringLiteral("Copie"), {O::CVPODecroissant});
    ASSERT_TRUE(p);
    ASSERT_NE(Fiche(p), nullptr);
    EXPECT_EQ(Fiche(p)->Titre(), QStringLiteral("Copie"));
    EXPECT_EQ(p->GetOptions(), (TCVPatienceOptions{O::CVPODecroissant}));
    const Ref<IProgressable> comptage = Supports<IProgressable>(p);
    ASSERT_TRUE(comptage);
    comptage->Initialiser(50);
    EXPECT_TRUE(p->EstVisible());
    EXPECT_EQ(p->GetValeurMax(), 50);
    EXPECT_TRUE(p->GetOptions().EstVide());
    comptage->Avancer(5, 10);
    EXPECT_EQ(p->GetValeurMax(), 60);
    EXPECT_EQ(p->GetValeur(), 5);
    p->Masquer();
    EXPECT_FALSE(p->EstVisible());
}

TEST_F(Patience, DecroissantEtRestant)
{
    {
        const Ref<IProgression> p = CreerFenetrePatience(nullptr, {O::CVPODecroissant});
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
        const Ref<IProgression> p = CreerFenetrePatience(nullptr, {O::CVPOAfficherRestant});
        p->SetValeur(30);
        Fiche(p)->MettreAJourBarre();
        EXPECT_EQ(Fiche(p)->Barre()->Position(), 70);
    }
}

TEST_F(Patience, InterrompreEtAfficher)
{
    const Ref<IProgression> p = CreerFenetrePatience(nullptr, {O::CVPOAvecInterruption});
    p->Afficher();
    EXPECT_TRUE(Fiche(p)->BoutonInterrompre()->Visible());
    Fiche(p)->BoutonInterrompre()->Click();
    EXPECT_TRUE(p->GetInterrompu());
    p->Masquer();
    p->Afficher();
    EXPECT_FALSE(p->GetInterrompu());
    // The user cannot close it.
    Fiche(p)->Close();
    EXPECT_TRUE(p->EstVisible());
    p->Masquer();
}

TEST_F(Patience, InfinieMontreLaJaugeEtPasLaBarre)
{
    const Ref<IProgression> p = CreerFenetrePatienceInfinie(nullptr, QStringLiteral("Calcul"));
    p->Afficher();
    EXPECT_FALSE(Fiche(p)->Barre()->Visible());
    EXPECT_TRUE(Fiche(p)->Jauge()->Visible());
    EXPECT_TRUE(Fiche(p)->Jauge()->EnMarche());
    p->SetOptions({});
    EXPECT_FALSE(Fiche(p)->Jauge()->EnMarche());
    EXPECT_TRUE(Fiche(p)->Barre()->Visible());
    p->Masquer();
}

TEST_F(Patience, LesAutresFenetresReviennentQuoiQuIlArrive)
{
    TForm* principale = Nouveau<TForm>();
    principale->Show();
    {
        const Ref<IProgression> p = CreerFenetrePatience(nullptr, {});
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
        const Ref<IProgression> p = CreerFenetrePatience(nullptr, {O::CVPOSansDisableWindows});
        p->Afficher();
        EXPECT_TRUE(principale->Enabled());
        p->Masquer();
    }
    Liberer(principale);
}

TEST_F(Patience, UnTitreDeTroisLignesGranditLaFenetre)
{
    const Ref<IProgression> p = CreerFenetrePatience(nullptr, QStringLiteral("Une ligne"), {});
    p->Afficher();
    TCVMerePatience* f = Fiche(p);
    const Integer hauteur = f->ClientHeight();
    const Integer ligne = f->LabelTitre()->Height();
    p->SetTitre(QStringLiteral("Un\nDeux\nTrois"));
    EXPECT_EQ(f->ClientHeight(), hauteur + 2 * ligne);
    p->Masquer();
}

} // namespace
