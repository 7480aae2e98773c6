#include "app/display/ImplMoteurAffichage.h"

#include "tests/app/display/ApplicationEssai.h"

#include "compat/vcl/ExtCtrls.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace {

void Pomper(int AMs = 15)
{
    QElapsedTimer t;
    t.start();
    // At least twenty passes: chains of posted messages go through even on
    // a loaded machine.
    for (int passe = 0; t.elapsed() < AMs || passe < 20; ++passe) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
}

class TGroupesEssai : public TCVGroupesDeTravail
{
    CV_CLASSE(TGroupesEssai, TCVGroupesDeTravail)
public:
    TGroupesEssai() : TCVGroupesDeTravail(nullptr) {}
};

// What the main window does: a work group made current shows its tabs in the
// bar, a display made current goes to the engine.
class TFenetreEssai : public TObject
{
    CV_CLASSE(TFenetreEssai, TObject)
public:
    TFenetreEssai() = default;
    void SurGroupe(TObject*, TObjetAffichage* AObjet)
    {
        if (auto* groupe = dynamic_cast<TGroupeDeTravail*>(AObjet))
            Barre->SetGroupe(groupe->Onglets());
    }
    void SurAffichage(TObject*, TObjetAffichage* AObjet) { Moteur->AfficherAffichage(dynamic_cast<TCVAffichage*>(AObjet)); }
    void SurClic(TObject* ASender) { Clics << static_cast<TMenuItem*>(ASender)->Caption(); }
    TCVControleOngletsEtAffichages* Barre = nullptr;
    TMoteurAffichage* Moteur = nullptr;
    QStringList Clics;
};

// G1 { T1 { A1..A6 }, T2 { B1..B6 } }, G2 { T3 { C1 } }
class Moteur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplicationAffichage();
        auto* groupes = Nouveau<TGroupesEssai>();
        groupes->InstancierDictionnaireObjets();
        auto creerOnglet = [&](TGroupeDeTravail* AGroupe, const QString& AId, const QString& APrefixe) {
            auto* onglet = Nouveau<TOnglet>(AGroupe->Enfants, AId);
            onglet->Libelle = QStringLiteral("Onglet ") + AId;
            for (int i = 1; i <= (APrefixe == u"C" ? 1 : 6); ++i) {
                auto* a = Nouveau<TCVAffichage>(onglet->Enfants, APrefixe + QString::number(i));
                a->Libelle = QStringLiteral("Affichage ") + a->ID;
                Affichages[a->ID] = a;
            }
        };
        G1 = Nouveau<TGroupeDeTravail>(groupes, QStringLiteral("G1"));
        G1->Libelle = QStringLiteral("Groupe 1");
        G2 = Nouveau<TGroupeDeTravail>(groupes, QStringLiteral("G2"));
        G2->Libelle = QStringLiteral("Groupe 2");
        creerOnglet(G1, QStringLiteral("T1"), QStringLiteral("A"));
        creerOnglet(G1, QStringLiteral("T2"), QStringLiteral("B"));
        creerOnglet(G2, QStringLiteral("T3"), QStringLiteral("C"));
        auto* composition = Nouveau<TCVCompositionAffichage>();
        M = Ref<TMoteurAffichage>(Nouveau<TMoteurAffichage>(
            groupes, composition, nullptr,
            TypeOptionsMoteurAffichage{TypeOptionMoteurAffichage::omaHistorique, TypeOptionMoteurAffichage::omaRecherche},
            QString()));
        Fiche = Nouveau<TForm>();
        Fiche->SetBounds(0, 0, 1200, 700);
        Groupes = Nouveau<TCVControleCollectionAffichage>(Fiche);
        Groupes->SetParent(Fiche);
        Groupes->SetBounds(0, 0, 1200, 30);
        Groupes->AffecterSeparateur(Ref<IGestionPeintureSeparateur>(
            Nouveau<TGestionPeintureSeparateurCouleursFixes>(1, QList<TColor>{TColor(0x979797)})));
        Barre = Nouveau<TCVControleOngletsEtAffichages>(Fiche);
        Barre->SetParent(Fiche);
        Barre->SetBounds(0, 30, 1200, 33);
        Hote = Nouveau<TPanel>(Fiche);
        Hote->SetParent(Fiche);
        Hote->SetBounds(0, 70, 1200, 600);
        composition->SetHote(Hote);
        Fenetre.Barre = Barre;
        Fenetre.Moteur = M.Get();
        Groupes->OnPageActivate = TNotifyActionObjetAffichage::De<&TFenetreEssai::SurGroupe>(&Fenetre);
        Barre->OnAffichageActivate = TNotifyActionObjetAffichage::De<&TFenetreEssai::SurAffichage>(&Fenetre);
        M->AttacherControles(Barre, Groupes);
        Groupes->SetCollection(M->GetGroupesDeTravail());
        Pomper(30);
    }
    void TearDown() override
    {
        M->GetComposition()->ChangerAffichage(nullptr, nullptr);
        Liberer(Fiche);
        M = Ref<TMoteurAffichage>();
    }
    bool Aller(const QString& AAdresse, bool AStrict = true)
    {
        const bool r = M->NaviguerVersAdresse(AAdresse, AStrict);
        Attendre();
        return r;
    }
    // Until the bar's news and the composition's change are through.
    void Attendre()
    {
        QElapsedTimer attente;
        attente.start();
        do
            Pomper();
        while ((Barre->BoutonsEnAttente() || M->GetComposition()->ChangementEnCours()) && attente.elapsed() < 5000);
    }
    QString Courante() { return M->GetComposition()->GetAdresseCourante(); }
    QStringList AdressesHistorique()
    {
        QStringList l;
        for (TAffichage* a : M->Historique())
            l << a->ID;
        return l;
    }

    Ref<TMoteurAffichage> M;
    TGroupeDeTravail *G1 = nullptr, *G2 = nullptr;
    QHash<QString, TCVAffichage*> Affichages;
    TForm* Fiche = nullptr;
    TCVControleCollectionAffichage* Groupes = nullptr;
    TCVControleOngletsEtAffichages* Barre = nullptr;
    TPanel* Hote = nullptr;
    TFenetreEssai Fenetre;
};

TEST_F(Moteur, DouzeVisitesGardentLesDixDernieres)
{
    const QStringList visites{"G1.T1.A1", "G1.T1.A2", "G1.T1.A3", "G1.T1.A4", "G1.T1.A5", "G1.T1.A6",
                              "G1.T2.B1", "G1.T2.B2", "G1.T2.B3", "G1.T2.B4", "G1.T2.B5", "G1.T2.B6"};
    for (const QString& v : visites)
        ASSERT_TRUE(Aller(v)) << v.toStdString();
    EXPECT_EQ(Courante(), QStringLiteral("G1.T2.B6"));
    EXPECT_EQ(AdressesHistorique(), (QStringList{"A3", "A4", "A5", "A6", "B1", "B2", "B3", "B4", "B5", "B6"}));
    EXPECT_EQ(M->IndexHistorique(), 9);
    EXPECT_TRUE(Groupes->BoutonArriere()->Enabled());
    EXPECT_FALSE(Groupes->BoutonAvant()->Enabled());
    EXPECT_EQ(Groupes->BoutonAvant()->Hint(), QStringLiteral("Suivant"));
    EXPECT_EQ(Groupes->BoutonArriere()->Hint(),
              QStringLiteral("Revenir à \"Groupe 1 - Onglet T2 - Affichage B5\"\r\n(Alt + flèche gauche)\r\n"
                             "Clic droit affiche la liste des 10 derniers affichages parcourus"));
    // The same display again is recorded once.
    ASSERT_FALSE(Aller(QStringLiteral("G1.T2.B6"), false));
    EXPECT_EQ(M->Historique().size(), 10);
}

TEST_F(Moteur, ReculerDeuxPuisChoisirEfface)
{
    for (const char* v : {"G1.T1.A1", "G1.T1.A2", "G1.T1.A3", "G1.T1.A4"})
        ASSERT_TRUE(Aller(QString::fromLatin1(v)));
    M->Reculer(nullptr, false);
    Pomper();
    M->Reculer(nullptr, false);
    Pomper();
    EXPECT_EQ(Courante(), QStringLiteral("G1.T1.A2"));
    EXPECT_EQ(M->IndexHistorique(), 1);
    EXPECT_EQ(AdressesHistorique(), (QStringList{"A1", "A2", "A3", "A4"}));
    ASSERT_TRUE(Aller(QStringLiteral("G1.T2.B1")));
    EXPECT_EQ(AdressesHistorique(), (QStringList{"A1", "A2", "B1"}));
    EXPECT_EQ(M->IndexHistorique(), 2);
}

TEST_F(Moteur, EntreeDHistoriqueMasqueeDeplaceLIndexSeulement)
{
    for (const char* v : {"G1.T1.A1", "G1.T1.A2", "G1.T1.A3"})
        ASSERT_TRUE(Aller(QString::fromLatin1(v)));
    TSetupObjetAffichage::SetVisible(Affichages[QStringLiteral("A2")], false);
    M->Reculer(nullptr, false);
    Pomper();
    EXPECT_EQ(M->IndexHistorique(), 1);
    EXPECT_EQ(Courante(), QStringLiteral("G1.T1.A3"));
    EXPECT_TRUE(Groupes->BoutonAvant()->Enabled());
}

TEST_F(Moteur, NavigationStricteOuNon)
{
    EXPECT_FALSE(M->NaviguerVersAdresse(QString(), false));
    ASSERT_TRUE(Aller(QStringLiteral("G1.T2.B2")));
    EXPECT_FALSE(Aller(QStringLiteral("G1.T1.X9"), true));
    EXPECT_EQ(Courante(), QStringLiteral("G1.T2.B2"));
    EXPECT_TRUE(Aller(QStringLiteral("G1.T1.X9"), false));
    EXPECT_EQ(Courante(), QStringLiteral("G1.T1.A1"));
    EXPECT_FALSE(Aller(QStringLiteral("G9.T1.A1"), false));
    // An empty address goes to the remembered one.
    M->SetAdresseMemorisee(QStringLiteral("G2.T3.C1"));
    EXPECT_TRUE(Aller(QString()));
    EXPECT_EQ(Courante(), QStringLiteral("G2.T3.C1"));
    TSetupObjetAffichage::SetVisible(G2, false);
    M->ValiderAdresseMemorisee();
    EXPECT_EQ(M->GetAdresseMemorisee(), QString());
    EXPECT_EQ(M->GetAdressePremierAffichage(), QStringLiteral("G1.T1.A1"));
}

TEST_F(Moteur, ToucheAltEtCtrlAlt)
{
    for (const char* v : {"G1.T1.A1", "G1.T1.A2", "G1.T1.A3"})
        ASSERT_TRUE(Aller(QString::fromLatin1(v)));
    const TShiftState alt{TShiftStateItem::ssAlt};
    EXPECT_TRUE(M->TraiterTouche(VK_HOME, alt));
    Pomper();
    EXPECT_EQ(Courante(), QStringLiteral("G1.T1.A1"));
    EXPECT_TRUE(M->TraiterTouche(VK_END, alt));
    Pomper();
    EXPECT_EQ(Courante(), QStringLiteral("G1.T1.A3"));
    // At the newest entry: handled, nothing moves.
    EXPECT_TRUE(M->TraiterTouche(VK_RIGHT, alt));
    Pomper();
    EXPECT_EQ(M->IndexHistorique(), 2);
    EXPECT_FALSE(M->TraiterTouche(VK_HOME, TShiftState{}));

    const TShiftState ctrlAlt{TShiftStateItem::ssAlt, TShiftStateItem::ssCtrl};
    EXPECT_TRUE(M->TraiterTouche(VK_RIGHT, ctrlAlt));
    Pomper();
    EXPECT_EQ(Courante(), QStringLiteral("G1.T1.A4"));
    ASSERT_TRUE(Aller(QStringLiteral("G1.T1.A6")));
    EXPECT_TRUE(M->TraiterTouche(VK_RIGHT, ctrlAlt));
    Pomper();
    EXPECT_EQ(Courante(), QStringLiteral("G1.T2.B1"));
    ASSERT_TRUE(Aller(QStringLiteral("G2.T3.C1")));
    // The last display of the tree: handled, it stays.
    EXPECT_TRUE(M->TraiterTouche(VK_RIGHT, ctrlAlt));
    Pomper();
    EXPECT_EQ(Courante(), QStringLiteral("G2.T3.C1"));
}

TEST_F(Moteur, ListeDeRecherche)
{
    TSetupObjetAffichage::SetVisible(Affichages[QStringLiteral("A2")], false);
    auto* menu = Nouveau<TMainMenu>(Fiche);
    auto element = [&](TMenuItem* AParent, const QString& ACaption, bool AClic = true) {
        auto* e = Nouveau<TMenuItem>(menu);
        e->SetCaption(ACaption);
        if (AClic)
            e->OnClick = TNotifyEvent::De<&TFenetreEssai::SurClic>(&Fenetre);
        AParent->Add(e);
        return e;
    };
    TMenuItem* fichier = element(menu->Items(), QStringLiteral("&Fichier"));
    element(fichier, QStringLiteral("&Ouvrir"));
    element(fichier, QStringLiteral("-"));
    element(fichier, QStringLiteral("Grisé"))->SetEnabled(false);
    element(fichier, QStringLiteral("Caché"))->SetVisible(false);
    TMenuItem* export_ = element(fichier, QStringLiteral("Exporter"), false);
    element(export_, QStringLiteral("En &PDF"));
    element(menu->Items(), QStringLiteral("Quitter"));
    M->SetMenuPrincipal(menu);

    const TListeEntreesRecherche liste = M->ListeEntreesRecherche();
    QStringList textes;
    for (const auto& e : liste)
        textes << e.Texte;
    EXPECT_EQ(textes.size(), 12 + 2);
    EXPECT_FALSE(textes.contains(QStringLiteral("Groupe 1.Onglet T1.Affichage A2")));
    EXPECT_TRUE(textes.contains(QStringLiteral("Groupe 1.Onglet T1.Affichage A1")));
    EXPECT_EQ(textes.mid(12), (QStringList{QStringLiteral("Fichier > Ouvrir"), QStringLiteral("Fichier > Exporter > En PDF")}));
    // The top-level item with sub-items refreshes them; the plain command is not run.
    EXPECT_EQ(Fenetre.Clics, QStringList{QStringLiteral("&Fichier")});
}

TEST_F(Moteur, BaseFermeeVideLHistorique)
{
    ASSERT_TRUE(Aller(QStringLiteral("G1.T1.A2")));
    M->AfficherAffichage(nullptr);
    EXPECT_TRUE(M->Historique().isEmpty());
    EXPECT_EQ(M->GetAdresseMemorisee(), QStringLiteral("G1.T1.A2"));
}

} // namespace
