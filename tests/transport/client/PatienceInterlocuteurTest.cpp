// The patience indicator, offscreen: hourglass and disabled windows for the
// whole wait, the wait window 3000 ms after the wait started and only then,
// nested calls joining one wait, interruption by the user, everything put
// back when the last call ends.

#include "ApplicationEssai.h"

#include "transport/invocation/CanalEssai.h"

#include "transport/client/FermetureFenetres.h"
#include "transport/client/PatienceInterlocuteur.h"

#include "compat/vcl/Forms.h"
#include "compat/win/Temps.h"

#include <QDialog>

using namespace essai_invocation;

namespace {

class TProgressionEssai : public TObjetInterfacable, public virtual IProgression
{
    CV_CLASSE(TProgressionEssai, TObjetInterfacable)
    CV_INTERFACES(TProgressionEssai, IProgression)

    TProgressionEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    bool GetInterrompu() override { return Interrompre; }
    void AnnulerInterruption() override { Interrompre = false; }
    void SetTitre(const QString&) override {}
    void SetTexteInfoProgression(const QString&) override {}
    Integer GetValeur() override { return 0; }
    void SetValeur(Integer) override {}
    Integer GetValeurMin() override { return 0; }
    void SetValeurMin(Integer) override {}
    Integer GetValeurMax() override { return 0; }
    void SetValeurMax(Integer) override {}
    void Incrementer(Integer) override {}
    void SetOptions(TCVPatienceOptions) override {}
    TCVPatienceOptions GetOptions() override { return {}; }
    bool EstVisible() override { return Affichee && !Fermee; }
    void Afficher() override { Affichee = true; }
    void Masquer() override { Fermee = true; }

    bool Affichee = false;
    bool Fermee = false;
    bool Interrompre = false;
};

class TFabriqueEssai : public TObjetInterfacable, public virtual IFabriqueProgression
{
    CV_CLASSE(TFabriqueEssai, TObjetInterfacable)
    CV_INTERFACES(TFabriqueEssai, IFabriqueProgression)

    TFabriqueEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    Ref<IProgression> CreerProgression(QWidget* AFenetre, const QString& ATitre, TCVPatienceOptions AOptions) override
    {
        Fenetres << AFenetre;
        Titre = ATitre;
        Options = AOptions;
        Derniere = Nouveau<TProgressionEssai>();
        Tenue = Ref<IProgression>(Derniere);
        return Tenue;
    }

    QList<QWidget*> Fenetres;
    QString Titre;
    TCVPatienceOptions Options;
    TProgressionEssai* Derniere = nullptr;
    Ref<IProgression> Tenue;
};

class TFenetreToujoursActive : public QWidget, public IRequeteFenetreDesactivable
{
public:
    bool NePasDesactiver() override { return true; }
};

class PatienceInterlocuteur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        essai_client::PreparerApplication();
        PreparerBoucle();
        Precedente = DefinirSourceTicks([this] { return Maintenant; });
        Principale.setWindowTitle(QStringLiteral("principale"));
        Principale.show();
        SetFichePrincipale(&Principale);
        Dialogue.show();
        Active.show();
        Cachee.hide();
        Fabrique = Nouveau<TFabriqueEssai>();
        TenueFabrique = Ref<IFabriqueProgression>(Fabrique);
    }
    void TearDown() override
    {
        DefinirSourceTicks(Precedente);
        SetFichePrincipale(nullptr);
    }

    Ref<IGestionAttenteMaxInterlocuteur> Creer(bool AAvecInterruption)
    {
        Patience = Nouveau<TPatienceInterlocuteur>(AAvecInterruption, TenueFabrique);
        return Ref<IGestionAttenteMaxInterlocuteur>(Patience);
    }

    void VerifierRestaure()
    {
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(Principale.isEnabled());
        EXPECT_TRUE(Dialogue.isEnabled());
        EXPECT_TRUE(Active.isEnabled());
    }

    Cardinal Maintenant = 5000;
    TSourceTicks Precedente;
    QWidget Principale;
    QDialog Dialogue;
    TFenetreToujoursActive Active;
    QWidget Cachee;
    TFabriqueEssai* Fabrique = nullptr;
    Ref<IFabriqueProgression> TenueFabrique;
    TPatienceInterlocuteur* Patience = nullptr;
};

TEST_F(PatienceInterlocuteur, DeuxAppelsImbriquesUneSeuleAttente)
{
    Ref<IGestionAttenteMaxInterlocuteur> patience = Creer(false);
    auto interlocuteur = NouveauRef<IInterlocuteur, TInterlocuteur>(1, nullptr, false);
    patience->DebuterEchange(interlocuteur, TGUID(), TGUID(), 1, 0);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_FALSE(Principale.isEnabled());
    EXPECT_FALSE(Dialogue.isEnabled());
    EXPECT_TRUE(Active.isEnabled());
    EXPECT_TRUE(Cachee.isEnabled());

    Maintenant += 2000;
    patience->DebuterEchange(interlocuteur, TGUID(), TGUID(), 2, 0);
    Maintenant += 1000; // 3000 since the first call: not yet
    Patience->ServiceInactivite()->Executer();
    EXPECT_TRUE(Fabrique->Fenetres.isEmpty());
    Maintenant += 1;
    Patience->ServiceInactivite()->Executer();
    ASSERT_EQ(Fabrique->Fenetres.size(), 1);
    // No window was in front: the wait window belongs to the main window.
    EXPECT_EQ(Fabrique->Fenetres.at(0), &Principale);
    EXPECT_EQ(Fabrique->Titre, QStringLiteral("Traitement en cours..."));
    EXPECT_EQ(Fabrique->Options, (TCVPatienceOptions{TCVPatienceOption::CVPOInfinie, TCVPatienceOption::CVPOSansDisableWindows}));
    EXPECT_TRUE(Fabrique->Derniere->Affichee);
    Patience->ServiceInactivite()->Executer();
    EXPECT_EQ(Fabrique->Fenetres.size(), 1); // once per wait

    patience->TerminerEchange(interlocuteur, 1);
    EXPECT_FALSE(Principale.isEnabled());
    EXPECT_FALSE(Fabrique->Derniere->Fermee);
    patience->TerminerEchange(interlocuteur, 2);
    EXPECT_TRUE(Fabrique->Derniere->Fermee);
    VerifierRestaure();
    EXPECT_FALSE(Patience->ServiceInactivite()->EstActive());
    interlocuteur->SetConnecte(false);
}

TEST_F(PatienceInterlocuteur, UnAppelRapideNOuvrePasDeFenetreMaisDesactiveLesFenetres)
{
    Ref<IGestionAttenteMaxInterlocuteur> patience = Creer(true);
    auto interlocuteur = NouveauRef<IInterlocuteur, TInterlocuteur>(1, nullptr, false);
    patience->DebuterEchange(interlocuteur, TGUID(), TGUID(), 1, 0);
    EXPECT_FALSE(Principale.isEnabled());
    Maintenant += 2999;
    Patience->ServiceInactivite()->Executer();
    patience->TerminerEchange(interlocuteur, 1);
    EXPECT_TRUE(Fabrique->Fenetres.isEmpty());
    VerifierRestaure();
    interlocuteur->SetConnecte(false);
}

TEST_F(PatienceInterlocuteur, LUtilisateurInterromptLAppelEnAttente)
{
    Ref<IGestionAttenteMaxInterlocuteur> patience = Creer(true);
    auto A = NouveauRef<IInterlocuteur, TInterlocuteur>(1, nullptr, false);
    auto B = NouveauRef<IInterlocuteur, TInterlocuteur>(2, nullptr, false);
    auto* canalA = Nouveau<TCanalEssai>();
    auto* canalB = Nouveau<TCanalEssai>();
    canalA->Autre = canalB;
    canalB->Autre = canalA;
    canalA->Local = A;
    canalB->Local = B;
    static_cast<TInterlocuteur*>(ObjetDe(A.Get()))->DeclarerInterlocuteurs(Ref<IIntermediaire>(canalA));
    static_cast<TInterlocuteur*>(ObjetDe(B.Get()))->DeclarerInterlocuteurs(Ref<IIntermediaire>(canalB));
    canalA->Muet = true; // the server keeps the link and never answers
    auto invocateur = NouveauRef<IInvocateurService, TInvocateurServiceInterlocuteur>(A, B->GetIdentifiant(), 0x2004, patience);

    QStringList refus;
    Plus_tard(0, [&] {
        Maintenant += 3001;
        Patience->ServiceInactivite()->Executer();
        ASSERT_NE(Fabrique->Derniere, nullptr);
        EXPECT_TRUE(Fabrique->Options.Contient(TCVPatienceOption::CVPOAvecInterruption));
        Fabrique->Derniere->Interrompre = true;
        Patience->ServiceInactivite()->Executer();
        // A new call before the interrupted one has returned is refused.
        QByteArray p;
        try {
            invocateur->Invoquer(GuidDe("{8E3B5A71-1C2D-4E6F-9A0B-C1D2E3F40516}"), 5, p, 0, false);
        } catch (const Exception& e) {
            refus << e.Message();
        }
    });
    QByteArray parametres;
    try {
        invocateur->Invoquer(GuidDe("{8E3B5A71-1C2D-4E6F-9A0B-C1D2E3F40516}"), 5, parametres, 0, false);
        ADD_FAILURE() << "l'appel aurait dû être interrompu";
    } catch (const EInterruptionAttenteReponse& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Appel interrompu sur demande de l'utilisateur"));
    }
    EXPECT_EQ(refus, QStringList{QStringLiteral("Interruption en cours.")});
    EXPECT_TRUE(Fabrique->Derniere->Fermee);
    VerifierRestaure();
    EXPECT_FALSE(Patience->Interruption());

    A->SetConnecte(false);
    B->SetConnecte(false);
    canalA->Local = nullptr;
    canalB->Local = nullptr;
    Liberer(canalA);
    Liberer(canalB);
}

TEST(FabriqueInvocateursDonnees, LesAppelsDuLienDeDonneesSontInterruptibles)
{
    auto interlocuteur = NouveauRef<IInterlocuteur, TInterlocuteur>(1, nullptr, false);
    const Ref<IInvocateurService> invocateur = CreerFabriqueInvocateursDonnees()->CreerInvocateur(interlocuteur, TGUID());
    EXPECT_EQ(invocateur->GetTypeDeClient(), 8196u);
    auto* objet = dynamic_cast<TInvocateurServiceInterlocuteur*>(ObjetDe(invocateur.Get()));
    ASSERT_NE(objet, nullptr);
    auto* patience = dynamic_cast<TPatienceInterlocuteur*>(ObjetDe(objet->Supervision().Get()));
    ASSERT_NE(patience, nullptr);
    EXPECT_TRUE(patience->AvecInterruption());
    interlocuteur->SetConnecte(false);
}

// The plain wait window counts like any other: bounds kept, counting down,
// the interruption cleared when shown again.
TEST(ProgressionSimple, CompteCommeToutesLesAttentes)
{
    essai_client::PreparerApplication();
    const Ref<IProgression> p = NouveauRef<IFabriqueProgression, TFabriqueProgressionSimple>()->CreerProgression(
        nullptr, QStringLiteral("Copie"), {TCVPatienceOption::CVPODecroissant});
    p->SetValeurMax(10);
    QList<Integer> valeurs;
    for (int i = 0; i < 4; ++i) {
        p->Incrementer(3);
        valeurs.append(p->GetValeur());
    }
    EXPECT_EQ(valeurs, (QList<Integer>{7, 4, 1, 0}));
    p->SetOptions({});
    p->SetValeur(500);
    EXPECT_EQ(p->GetValeur(), 10);
    p->Afficher();
    EXPECT_TRUE(p->EstVisible());
    EXPECT_FALSE(p->GetInterrompu());
    p->Masquer();
    EXPECT_FALSE(p->EstVisible());
}

} // namespace
