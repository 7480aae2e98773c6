#include "app/display/EcranPrincipalCalvern.h"

#include "tests/app/display/ApplicationEssai.h"

#include "app/core/FermetureApplicationsSoeurs.h"
#include "app/core/InformationApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLocalSocket>
#include <QPixmap>
#include <QThread>

#include <gtest/gtest.h>

namespace {

void Pomper(int AMs = 30)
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

// The list of network bases as the window sees it.
class TListeBasesEssai : public TObjetInterfacable, public virtual IListeNetBasesEcran
{
    CV_CLASSE(TListeBasesEssai, TObjetInterfacable)
    CV_INTERFACES(TListeBasesEssai, IListeNetBasesEcran)
public:
    TListeBasesEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void AbonnerEvenementsBase(const TEvenementBaseEcranEvent& AEvenement) override { Abonnes.append(AEvenement); }
    void DesabonnerEvenementsBase(const TEvenementBaseEcranEvent& AEvenement) override { Abonnes.removeAll(AEvenement); }
    bool BaseChargee() override { return Chargee; }
    bool ModeExclusifPermis() override { return false; }
    void Emettre(TypeEvenementBaseEcran AEvenement)
    {
        const auto abonnes = Abonnes;
        for (const auto& a : abonnes)
            a(nullptr, AEvenement);
    }
    QList<TEvenementBaseEcranEvent> Abonnes;
    bool Chargee = false;
};

// The product's window of a base consulted from a backup.
class TEcranConsultation : public TEcranPrincipalMinimal
{
    CV_CLASSE(TEcranConsultation, TEcranPrincipalMinimal)
public:
    using TEcranPrincipalMinimal::TEcranPrincipalMinimal;
    Byte GenreConsultation() override { return Genre; }
    Byte Genre = 4;
};

class TGroupesEssai : public TCVGroupesDeTravail
{
    CV_CLASSE(TGroupesEssai, TCVGroupesDeTravail)
public:
    TGroupesEssai() : TCVGroupesDeTravail(nullptr) {}
};

QRgb Pixel(TControl* AControle, Integer X, Integer Y)
{
    const QImage image = AControle->Widget()->grab().toImage();
    return image.pixel(X, Y) & 0xFFFFFF;
}

class EcranPrincipal : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplicationAffichage();
        Application()->Reprendre();
        auto* composition = Nouveau<TCVCompositionAffichage>();
        auto* groupes = Nouveau<TGroupesEssai>();
        groupes->InstancierDictionnaireObjets();
        for (const char* cle : {"PLANNINGS", "ETATS", "ENSEIGNEMENTS", "NOTATION", "ABSENCES", "STAGES", "COURRIERSSMS"}) {
            auto* g = Nouveau<TCVGroupeDeTravail>(groupes, QString::fromLatin1(cle));
            g->Libelle = QString::fromLatin1(cle).left(4);
            auto* o = Nouveau<TCVOnglet>(g->Enfants, QStringLiteral("O"));
            o->Libelle = QStringLiteral("Onglet");
            auto* a = Nouveau<TCVAffichage>(o->Enfants, QStringLiteral("A"));
            a->Libelle = QStringLiteral("Affichage");
            Cles << QString::fromLatin1(cle);
        }
        Moteur = NouveauRef<TMoteurAffichage>(groupes, composition, nullptr, TypeOptionsMoteurAffichage{}, QString());
        TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichage::IID, Ref<IInterface>(Ref<IMoteurAffichage>(Moteur.Get())));
        Liste = NouveauRef<TListeBasesEssai>();
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBasesEcran::IID, Ref<IInterface>(Ref<IListeNetBasesEcran>(Liste.Get())));
        Fenetre = Nouveau<TEcranConsultation>();
        Fenetre->SetBounds(0, 0, 1100, 700);
        Fenetre->Show();
        Pomper();
    }
    void TearDown() override
    {
        Liberer(Fenetre);
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBasesEcran::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichage::IID);
        Moteur->GetComposition()->ChangerAffichage(nullptr, nullptr);
        Moteur = Ref<TMoteurAffichage>();
        Liste = Ref<TListeBasesEssai>();
        Application()->Reprendre();
    }

    QStringList Cles;
    Ref<TMoteurAffichage> Moteur;
    Ref<TListeBasesEssai> Liste;
    TEcranConsultation* Fenetre = nullptr;
};

TEST_F(EcranPrincipal, OuvertureConsultationEtFermeture)
{
    // No base: the logo, no strip.
    ASSERT_NE(Fenetre->Logo(), nullptr);
    EXPECT_TRUE(Fenetre->Logo()->Visible());
    EXPECT_FALSE(Fenetre->GroupeDeTravail()->Visible());
    EXPECT_EQ(Fenetre->ModeCadre(), 0);
    EXPECT_EQ(Fenetre->MenuCourant()->Items()->Items(0)->Items(0)->Caption(), QStringLiteral("Quitter"));

    Liste->Chargee = true;
    Liste->Emettre(TypeEvenementBaseEcran::evt_FinLectureBase);
    Pomper(60);
    EXPECT_TRUE(Fenetre->GroupeDeTravail()->Visible());
    QStringList montres;
    for (TGraphicTab* onglet : Fenetre->GroupeDeTravail()->Onglets())
        montres.prepend(onglet->Objet()->ID);
    EXPECT_EQ(montres, Cles);
    EXPECT_FALSE(Fenetre->Logo()->Visible());
    EXPECT_EQ(Moteur->GetComposition()->GetAdresseCourante(), QStringLiteral("PLANNINGS.O.A"));
    EXPECT_EQ(Moteur->GetMenuPrincipal(), Fenetre->MenuCourant());

    // A base consulted from a backup: the window is framed.
    EXPECT_EQ(Fenetre->ModeCadre(), 1);
    EXPECT_EQ(Fenetre->InfoMode()->Caption(), QStringLiteral("Consultation d'une sauvegarde"));
    EXPECT_EQ(Pixel(Fenetre, 1, 300), QRgb(0xF38F19));
    EXPECT_EQ(Fenetre->GroupeCommandes()->Color(), TColor(0x9CCFFA));
    EXPECT_EQ(Pixel(Fenetre->GroupeCommandes(), 2, 2), QRgb(0xFACF9C));

    Liste->Emettre(TypeEvenementBaseEcran::evt_AvantFermetureBase);
    Liste->Emettre(TypeEvenementBaseEcran::evt_ApresFermetureBase);
    Pomper();
    EXPECT_TRUE(Fenetre->Logo()->Visible());
    EXPECT_FALSE(Fenetre->GroupeDeTravail()->Visible());
    EXPECT_EQ(Fenetre->ModeCadre(), 0);
    EXPECT_EQ(Moteur->GetComposition()->Affichage(), nullptr);
}

TEST_F(EcranPrincipal, ServicePeriodiqueEspace)
{
    IServiceCalvern* service = Fenetre->Service();
    EXPECT_TRUE(service->ExecuterService());
    EXPECT_TRUE(service->ExecuterService());
    EXPECT_TRUE(service->EntrerService());
    EXPECT_FALSE(service->EntrerService());
    service->SortirService();
}

TEST_F(EcranPrincipal, ArretDemandeParLeMemeUtilisateur)
{
    ASSERT_TRUE(Fenetre->EcouteArretActive());
    QLocalSocket socket;
    socket.connectToServer(CheminSocketArretDemande(QCoreApplication::applicationFilePath(), QCoreApplication::applicationPid()));
    ASSERT_TRUE(socket.waitForConnected(1000));
    socket.write("A");
    socket.flush();
    Pomper(100);
    EXPECT_TRUE(Application()->Terminated());
}

TEST(AvertissementEcran, Resolution)
{
    EXPECT_FALSE(TEcranPrincipalCalvern::AvertissementEcran(1023, 700, 1023, 700, QStringLiteral("P")).isEmpty());
    EXPECT_TRUE(TEcranPrincipalCalvern::AvertissementEcran(1024, 700, 1024, 700, QStringLiteral("P")).isEmpty());
    EXPECT_TRUE(TEcranPrincipalCalvern::AvertissementEcran(1023, 700, 1023, 700, QStringLiteral("P"))
                    .startsWith(QStringLiteral("La configuration de votre écran (1023x700) est inférieure à la résolution minimum supportée (1024x700).")));
    EXPECT_TRUE(TEcranPrincipalCalvern::AvertissementEcran(1920, 1080, 960, 540, QStringLiteral("P"))
                    .startsWith(QStringLiteral("Les paramètres d'affichage de Windows (200%)")));
}

} // namespace

namespace {

TEST_F(EcranPrincipal, RaccourcisDansUneSaisie)
{
    Liste->Emettre(TypeEvenementBaseEcran::evt_FinLectureBase);
    Pomper(60);
    auto* saisie = Nouveau<TEdit>(Fenetre);
    saisie->SetParent(Fenetre->Engine());
    saisie->Show();
    // The engine's keys are taken first while its strips show.
    EXPECT_TRUE(Fenetre->TraiterRaccourci(VK_HOME, TShiftState{TShiftStateItem::ssAlt}));
    // Other keys in an edit reach the edit, not the menu.
    EXPECT_TRUE(Fenetre->EstControleSaisie(saisie));
    EXPECT_FALSE(Fenetre->EstControleSaisie(Fenetre->Engine()));
}

TEST_F(EcranPrincipal, FermerLaFenetreTermineLApplication)
{
    Fenetre->Close();
    Pomper();
    EXPECT_TRUE(Application()->Terminated());
}

} // namespace

namespace {

struct TTemoinCommande
{
    int Clics = 0;
    void Clic(TObject*) { ++Clics; }
};

TEST_F(EcranPrincipal, BoutonDeCommandeEtLargeur)
{
    TTemoinCommande temoin;
    TCVFlatBoutonImage* bouton =
        Fenetre->AjouterBoutonCommande(QStringLiteral("CommandeRecherche"), TNotifyEvent::De<&TTemoinCommande::Clic>(&temoin));
    EXPECT_EQ(bouton->Parent(), Fenetre->Commandes());
    EXPECT_EQ(Fenetre->Commandes()->Width(), bouton->Left() + bouton->Width() + 3);
    EXPECT_EQ(Fenetre->GroupeDeTravail()->Marge, Fenetre->Commandes()->Width());
    bouton->Click();
    EXPECT_EQ(temoin.Clics, 1);
    // Without registered help the help button stays hidden.
    EXPECT_FALSE(Fenetre->BoutonAide()->Visible());
    EXPECT_FALSE(Fenetre->BoutonModeExclusif()->Visible());
}

} // namespace
