// Supervision of waiting calls: the clock of a wait starts with its first
// exchange, an interruption ends every pending call with its message and
// refuses new calls until they have all returned, a time-out of 0 never
// fires. The clock is replaced by one the tests move.

#include "CanalEssai.h"

#include "transport/invocation/AttenteInterlocuteur.h"

#include "core/trace/GestionnaireAssertions.h"

#include "compat/win/Temps.h"

using namespace essai_invocation;

namespace {

class AttenteInterlocuteur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PreparerBoucle();
        DeclarerServicesEssai();
        Precedente = DefinirSourceTicks([this] { return Maintenant; });
    }
    void TearDown() override
    {
        DefinirSourceTicks(Precedente);
        if (Canal[0]) {
            A->SetConnecte(false);
            B->SetConnecte(false);
            Canal[0]->Local = nullptr;
            Canal[1]->Local = nullptr;
            QCoreApplication::processEvents();
            Liberer(Canal[0]);
            Liberer(Canal[1]);
        }
    }

    // A client and a server that never answers, the calls supervised by ASupervision.
    void Relier(const Ref<IGestionAttenteMaxInterlocuteur>& ASupervision)
    {
        Supervision = ASupervision;
        A = NouveauRef<IInterlocuteur, TInterlocuteur>(1, nullptr, false);
        B = NouveauRef<IInterlocuteur, TInterlocuteur>(2, nullptr, false);
        Nouveau<TServiceCalcul>(B->GetListeProxies());
        for (auto& c : Canal)
            c = Nouveau<TCanalEssai>();
        Canal[0]->Autre = Canal[1];
        Canal[1]->Autre = Canal[0];
        Canal[0]->Local = A;
        Canal[1]->Local = B;
        static_cast<TInterlocuteur*>(ObjetDe(A.Get()))->DeclarerInterlocuteurs(Ref<IIntermediaire>(Canal[0]));
        static_cast<TInterlocuteur*>(ObjetDe(B.Get()))->DeclarerInterlocuteurs(Ref<IIntermediaire>(Canal[1]));
        Canal[0]->Muet = true;
        Invocateur = NouveauRef<IInvocateurService, TInvocateurServiceInterlocuteur>(A, B->GetIdentifiant(), 0x2004, ASupervision);
    }

    // A call of Compter through the invoker; its outcome in AJournal.
    void Appeler(QStringList& AJournal)
    {
        QByteArray parametres;
        try {
            Invocateur->Invoquer(essai_invocation::IServiceCalcul::IID, 5, parametres, 0, false);
            AJournal << QStringLiteral("réponse");
        } catch (const Exception& e) {
            AJournal << e.Message();
        }
    }

    TGestionAttenteMaxInterlocuteur* Objet() const
    {
        return static_cast<TGestionAttenteMaxInterlocuteur*>(ObjetDe(Supervision.Get()));
    }

    Cardinal Maintenant = 1000;
    TSourceTicks Precedente;
    Ref<IGestionAttenteMaxInterlocuteur> Supervision;
    Ref<IInterlocuteur> A;
    Ref<IInterlocuteur> B;
    TCanalEssai* Canal[2] = {nullptr, nullptr};
    Ref<IInvocateurService> Invocateur;
};

TEST_F(AttenteInterlocuteur, LeDelaiMaximalVientDesOptionsEtZeroNInterromptJamais)
{
    EXPECT_EQ(OptionsLibrairies().Interlocuteur.DelaiAttenteMax, 30000u);
    EXPECT_EQ(TTimeoutInterlocuteur().DureeMax(), 30000u);

    Relier(NouveauRef<IGestionAttenteMaxInterlocuteur, TTimeoutInterlocuteur>(0u));
    QStringList journal;
    Plus_tard(0, [&] {
        Maintenant += 1000000;
        Objet()->ServiceInactivite()->Executer();
        EXPECT_FALSE(Objet()->Interruption());
        EXPECT_EQ(Objet()->NombreEchanges(), 1);
        // Only the link's close ends the call.
        A->SetConnecte(false);
    });
    Appeler(journal);
    EXPECT_EQ(journal, QStringList{QStringLiteral("Le canal de communication a été fermé.")});
    EXPECT_FALSE(Objet()->ServiceInactivite()->EstActive());
}

TEST_F(AttenteInterlocuteur, LeDelaiCompteDepuisLePremierEchangeDeLAttente)
{
    Relier(NouveauRef<IGestionAttenteMaxInterlocuteur, TTimeoutInterlocuteur>(30000u));
    QStringList journal;
    Plus_tard(0, [&] {
        EXPECT_TRUE(Objet()->ServiceInactivite()->EstActive());
        Maintenant += 20000;
        // A nested call joins the wait without restarting its clock.
        Plus_tard(0, [&] {
            EXPECT_EQ(Objet()->NombreEchanges(), 2);
            Maintenant += 10000; // 30000 exactly: not yet
            Objet()->ServiceInactivite()->Executer();
            EXPECT_FALSE(Objet()->Interruption());
            Maintenant += 1;
            Objet()->ServiceInactivite()->Executer();
            EXPECT_TRUE(Objet()->Interruption());
        });
        Appeler(journal);
    });
    Appeler(journal);
    EXPECT_EQ(journal, QStringList(2, QStringLiteral("La durée d'exécution maximale est dépassée.")));
    EXPECT_EQ(Objet()->NombreEchanges(), 0);
    EXPECT_FALSE(Objet()->Interruption());
    EXPECT_FALSE(Objet()->ServiceInactivite()->EstActive());
}

TEST_F(AttenteInterlocuteur, PendantUneInterruptionLesNouveauxAppelsSontRefuses)
{
    Relier(NouveauRef<IGestionAttenteMaxInterlocuteur, TTimeoutInterlocuteur>(30000u));
    QStringList journal;
    QStringList pendant;
    Plus_tard(0, [&] {
        Plus_tard(0, [&] {
            Objet()->InterrompreEchanges(QStringLiteral("Appel interrompu sur demande de l'utilisateur"));
            // The interrupted calls have not returned yet.
            Appeler(pendant);
        });
        Appeler(journal);
    });
    Appeler(journal);
    EXPECT_EQ(pendant, QStringList{QStringLiteral("Interruption en cours.")});
    EXPECT_EQ(journal, QStringList(2, QStringLiteral("Appel interrompu sur demande de l'utilisateur")));
    // Once every interrupted call has returned, calls work again.
    Canal[0]->Muet = false;
    Canal[0]->Differe = Canal[1]->Differe = true;
    journal.clear();
    Appeler(journal);
    EXPECT_EQ(journal, QStringList{QStringLiteral("réponse")});
}

TEST_F(AttenteInterlocuteur, UnEchangeInconnuNeChangeRien)
{
    auto* supervision = Nouveau<TTimeoutInterlocuteur>(10u);
    Ref<IGestionAttenteMaxInterlocuteur> tenu(supervision);
    auto interlocuteur = NouveauRef<IInterlocuteur, TInterlocuteur>(1, nullptr, false);
    tenu->DebuterEchange(interlocuteur, TGUID(), TGUID(), 7, 0);
    tenu->TerminerEchange(interlocuteur, 8);
    tenu->TerminerEchange(nullptr, 7);
    EXPECT_EQ(supervision->NombreEchanges(), 1);
    tenu->TerminerEchange(interlocuteur, 7);
    EXPECT_EQ(supervision->NombreEchanges(), 0);
    interlocuteur->SetConnecte(false);
}

} // namespace
