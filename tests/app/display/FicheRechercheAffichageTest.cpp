#include "app/display/FicheRechercheAffichage.h"
#include "app/display/ObjetsAffichage.h"

#include "tests/app/display/ApplicationEssai.h"

#include "compat/vcl/Menus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace {

void Pomper(int AMs = 20)
{
    QElapsedTimer t;
    t.start();
    // At least twenty passes: chains of posted messages go through even on
    // a loaded machine.
    for (int passe = 0; t.elapsed() < AMs || passe < 20; ++passe) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
}

class TGroupesEssai : public TGroupesDeTravail
{
    CV_CLASSE(TGroupesEssai, TGroupesDeTravail)
public:
    TGroupesEssai() : TGroupesDeTravail(nullptr) {}
    void OnQueryActivation(TObjetAffichage*, bool, bool& AActivate) override { AActivate = true; }
};

struct TTemoinClic
{
    int Clics = 0;
    void Clic(TObject*) { ++Clics; }
};

class RechercheAffichage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplicationAffichage();
        Groupes = Nouveau<TGroupesEssai>();
        auto* g = Nouveau<TGroupeDeTravail>(Groupes, QStringLiteral("PLANNINGS"));
        g->Libelle = QStringLiteral("Plannings");
        for (const char* o : {"Cours", "Salles"}) {
            auto* onglet = Nouveau<TOnglet>(g->Enfants, QString::fromLatin1(o));
            onglet->Libelle = QString::fromLatin1(o);
            for (int i = 1; i <= 2; ++i) {
                auto* a = Nouveau<TAffichage>(onglet->Enfants, QStringLiteral("%1%2").arg(QString::fromLatin1(o)).arg(i));
                a->Libelle = QStringLiteral("Vue %1").arg(i);
                Entrees.append({QStringLiteral("Plannings.%1.Vue %2").arg(QString::fromLatin1(o)).arg(i), a});
            }
        }
        Menu = Nouveau<TMainMenu>();
        Commande = Nouveau<TMenuItem>(Menu);
        Commande->SetCaption(QStringLiteral("Exporter"));
        Commande->OnClick = TNotifyEvent::De<&TTemoinClic::Clic>(&Temoin);
        Menu->Items()->Add(Commande);
        Entrees.append({QStringLiteral("Fichier > Exporter"), Commande});
        Fiche = static_cast<TFicheRechercheAffichageNoDfm*>(CreerFicheRechercheAffichage(
            [this] { return Entrees; }, [this](const QString& AAdresse) { Choisies << AAdresse; }));
        Fiche->AfficherA(100, 100, 600, 28);
        Pomper();
        // The drop-down stays only while the edit has the focus.
        Fiche->Widget()->activateWindow();
        Fiche->Recherche()->SetFocus();
        Pomper();
    }
    void TearDown() override
    {
        Liberer(Fiche);
        Liberer(Menu);
        Liberer(Groupes);
    }
    QStringList Lignes() const
    {
        QStringList l;
        for (const auto& r : Fiche->Recherche()->ListeDeroulante()->Resultats())
            l << r.Texte;
        return l;
    }

    TGroupesEssai* Groupes = nullptr;
    TMainMenu* Menu = nullptr;
    TMenuItem* Commande = nullptr;
    QList<QPair<QString, TObject*>> Entrees;
    QStringList Choisies;
    TTemoinClic Temoin;
    TFicheRechercheAffichageNoDfm* Fiche = nullptr;
};

TEST_F(RechercheAffichage, PremieresLettresDuGroupeEtDeLOnglet)
{
    EXPECT_TRUE(Fiche->Visible());
    Fiche->Recherche()->setText(QStringLiteral("p"));
    Pomper();
    EXPECT_TRUE(Lignes().isEmpty());
    Fiche->Recherche()->setText(QStringLiteral("PLA sal"));
    Pomper();
    EXPECT_EQ(Lignes(), (QStringList{QStringLiteral("Plannings.Salles.Vue 1"), QStringLiteral("Plannings.Salles.Vue 2")}));
    Fiche->Recherche()->Selectionner(1, false);
    Fiche->Recherche()->Valider();
    EXPECT_EQ(Choisies, QStringList{QStringLiteral("PLANNINGS.Salles.Salles2")});
}

TEST_F(RechercheAffichage, CommandeGriseeNeFaitRien)
{
    Fiche->Recherche()->setText(QStringLiteral("export"));
    Pomper();
    ASSERT_EQ(Lignes(), QStringList{QStringLiteral("Fichier > Exporter")});
    Commande->SetEnabled(false);
    Fiche->Recherche()->Valider();
    EXPECT_EQ(Temoin.Clics, 0);
    EXPECT_TRUE(Fiche->Visible());
    Commande->SetEnabled(true);
    Fiche->Recherche()->Valider();
    EXPECT_EQ(Temoin.Clics, 1);
    EXPECT_FALSE(Fiche->Visible());
}

TEST_F(RechercheAffichage, EchapListeOuverteNeMasquePasLaFiche)
{
    Fiche->Recherche()->SetTexteSansRecherche(QStringLiteral("vue"));
    // The search now, before the drop-down's timer looks at the focus.
    Fiche->Recherche()->Rechercher();
    ASSERT_TRUE(Fiche->Recherche()->ListeVisible());
    Fiche->Recherche()->Perform(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_TRUE(Fiche->Visible());
    EXPECT_FALSE(Fiche->Recherche()->ListeVisible());
    Fiche->Recherche()->Perform(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_FALSE(Fiche->Visible());
}

} // namespace
