#include "transport/session/ModeExclusifClient.h"

#include <gtest/gtest.h>

namespace {

using GAC = TypeGenreApplicationCalvern;
using AE = TypeActionExclusive;

class TEnvironnementEssai : public TObjetInterfacable, public virtual IEnvironnementModeExclusif
{
    CV_CLASSE(TEnvironnementEssai, TObjetInterfacable)
    CV_INTERFACES(TEnvironnementEssai, IEnvironnementModeExclusif)

    TEnvironnementEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    bool TcpActive() override { return Tcp; }
    Integer IdentConnexion() override { return 7; }
    bool SortirDesSaisiesEtFermerFiches() override { return EnSaisie; }
    void Differer(const std::function<void()>& A) override { Differes.append(A); }
    bool ApplicationEnArret() override { return false; }
    void AbandonnerSaisie() override { Journal << QStringLiteral("abandon"); }
    bool UtilisateurEnModification() override { return Modification; }
    void SetConsultationImposee(bool A) override { Journal << QStringLiteral("imposee %1").arg(A); }
    void SetModeModification(bool A) override { Journal << QStringLiteral("modification %1").arg(A); }
    void RechargerBase() override { Journal << QStringLiteral("recharger"); }
    void ArreterControleActivite() override { Journal << QStringLiteral("arret controle"); }
    void DemarrerControlePolitique() override { Journal << QStringLiteral("controle politique"); }
    void UsageExclusifBase(bool A) override { Journal << QStringLiteral("usage %1").arg(A); }
    QString NomUtilisateur(Cardinal A) override { return A == 5 ? QStringLiteral("<b>Marie</b>") : QString(); }
    void AfficherInformation(const QString& T, const QString& X, Cardinal) override { Journal << T + u'|' + X; }
    bool DroitModeExclusif() override { return Droit; }
    bool ConfirmerEntree(const QString& T, const QString& X) override
    {
        Journal << QStringLiteral("confirmer ") + T + u'|' + X;
        return Reponse;
    }
    bool ConfirmerSortie(bool& AEnregistrer) override
    {
        Journal << QStringLiteral("confirmer sortie");
        AEnregistrer = Enregistrer;
        return Reponse;
    }
    void EnregistrerBaseAffichee() override { Journal << QStringLiteral("enregistrer"); }
    void AbandonnerFichiersExternes() override { Journal << QStringLiteral("abandon fichiers"); }
    bool ServiceDemanderModeExclusif(AE) override
    {
        Journal << QStringLiteral("demander");
        return Accorde;
    }
    bool ServiceLibererModeExclusif(bool V, AE) override
    {
        Journal << QStringLiteral("liberer %1").arg(V);
        return true;
    }
    void ActualiserPortions() override { Journal << QStringLiteral("portions"); }

    bool Tcp = true;
    bool EnSaisie = false;
    bool Modification = true;
    bool Droit = true;
    bool Reponse = true;
    bool Enregistrer = true;
    bool Accorde = true;
    QStringList Journal;
    QList<std::function<void()>> Differes;
};

class TConsultationEssai : public TObjetInterfacable, public virtual IConsultationEtatModeExclusif
{
    CV_CLASSE(TConsultationEssai, TObjetInterfacable)
    CV_INTERFACES(TConsultationEssai, IConsultationEtatModeExclusif)

    TConsultationEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    bool BaseEnModeExclusif() override { return Client; }
    bool AutreEnModeExclusif() override { return false; }
    bool ClientEnModeExclusif() override { return Client; }
    bool BaseVerrouModeExclusif() override { return false; }
    bool AutreVerrouModeExclusif() override { return false; }
    bool ClientVerrouModeExclusif() override { return false; }
    TypeActionExclusive GetAction() override { return {}; }
    bool GetModificationsValidees() override { return false; }
    Integer GetIdentClientDemandeur() override { return 0; }
    Cardinal GetIdentUtilisateurDemandeur() override { return 0; }
    void LibererAbonnes() override {}
    bool DeverrouillerNotifications() override { return true; }
    bool Client = false;
};

} // namespace

TEST(ModeExclusifClient, OwnAndSufferedChanges)
{
    struct Cas
    {
        const char* Nom;
        bool Mode;
        GAC Genre;
        Integer Demandeur;
        bool Validees;
        bool Modification;
        bool EnSaisie;
        QStringList Attendu;
    };
    const QString pris = QStringLiteral(
        "USAGE EXCLUSIF|<b>Marie</b> est passé en mode à usage exclusif pour effectuer des opérations sur la base. Vous êtes temporairement mis en mode consultation.");
    const Cas cas[] = {
        {"own mode taken", true, GAC::GAC_Client, 7, false, true, false, {QStringLiteral("arret controle"), QStringLiteral("usage 1")}},
        {"own mode left", false, GAC::GAC_Client, 7, false, true, false,
         {QStringLiteral("arret controle"), QStringLiteral("controle politique"), QStringLiteral("usage 0")}},
        {"own base-level release", false, GAC::GAC_ServeurDonnees, 7, false, true, false, {}},
        {"suffered, in modification", true, GAC::GAC_ServeurDonnees, 3, false, true, false,
         {QStringLiteral("abandon"), QStringLiteral("imposee 1"), pris, QStringLiteral("modification 0")}},
        {"suffered, in consultation", true, GAC::GAC_ServeurDonnees, 3, false, false, false,
         {QStringLiteral("abandon"), QStringLiteral("imposee 0"),
          QStringLiteral("USAGE EXCLUSIF|<b>Marie</b> est passé en mode à usage exclusif pour effectuer des opérations sur la base.")}},
    };
    for (const Cas& k : cas) {
        TGestionnaireInvocateursMultiples evenements;
        auto* env = Nouveau<TEnvironnementEssai>();
        const Ref<IEnvironnementModeExclusif> refEnv(env);
        env->Modification = k.Modification;
        env->EnSaisie = k.EnSaisie;
        TAbonneChangementModeExclusifClientLourdOB abonne(&evenements, refEnv);
        evenements.GetInvocateur<TEvenementChangementModeExclusif>()->Invocateur()(k.Mode, k.Genre, 0, k.Validees, AE::AE_ChangementManuelMode,
                                                                                 k.Demandeur, 5);
        EXPECT_EQ(env->Journal, k.Attendu) << k.Nom;
    }
}

TEST(ModeExclusifClient, SufferedAfterAnEditAndTheReleaseGivesTheRightsBack)
{
    TGestionnaireInvocateursMultiples evenements;
    auto* env = Nouveau<TEnvironnementEssai>();
    const Ref<IEnvironnementModeExclusif> refEnv(env);
    TAbonneChangementModeExclusifClientLourdOB abonne(&evenements, refEnv);
    const auto publier = [&](bool AMode, bool AValidees) {
        evenements.GetInvocateur<TEvenementChangementModeExclusif>()->Invocateur()(AMode, GAC::GAC_ServeurDonnees, 0, AValidees,
                                                                                 AE::AE_ChangementManuelMode, 3, 9);
    };
    env->EnSaisie = true;
    publier(true, false);
    EXPECT_TRUE(env->Journal.isEmpty()) << "nothing before the edit is left";
    ASSERT_EQ(env->Differes.size(), 1);
    env->Differes.takeFirst()();
    EXPECT_TRUE(abonne.AncienModeModification());
    EXPECT_TRUE(env->Journal.contains(QStringLiteral("modification 0")));
    env->Journal.clear();
    env->EnSaisie = false;
    publier(false, true);
    EXPECT_EQ(env->Journal,
              (QStringList{QStringLiteral("USAGE EXCLUSIF|Un utilisateur a terminé ses opérations sur la base. Cette dernière va être mise à jour et vous allez retrouver vos droits."),
                           QStringLiteral("imposee 0"), QStringLiteral("modification 1"), QStringLiteral("recharger")}));
    EXPECT_FALSE(abonne.AncienModeModification());
    env->Tcp = false;
    env->Journal.clear();
    publier(true, false);
    EXPECT_TRUE(env->Journal.isEmpty()) << "no TCP: ignored";
}

TEST(ModeExclusifClient, RequestsOfTheUser)
{
    struct Cas
    {
        const char* Nom;
        bool Sortir;
        bool Tenu;
        AE Action;
        bool Silencieux;
        bool Valider;
        bool Droit;
        bool Reponse;
        bool Enregistrer;
        bool Accorde;
        bool Resultat;
        QStringList Attendu;
    };
    const QString entree = QStringLiteral("confirmer USAGE EXCLUSIF|Voulez-vous être mis en mode Usage exclusif (les utilisateurs connectés seront temporairement mis en consultation) ?");
    const Cas cas[] = {
        {"entering while holding", false, true, AE::AE_ChangementManuelMode, false, true, true, true, true, true, true, {}},
        {"leaving while not holding", true, false, AE::AE_ChangementManuelMode, false, true, true, true, true, true, true, {}},
        {"no right", false, false, AE::AE_ChangementManuelMode, false, true, false, true, true, true, false, {}},
        {"entering", false, false, AE::AE_ChangementManuelMode, false, true, true, true, true, true, true,
         {entree, QStringLiteral("demander"), QStringLiteral("portions")}},
        {"entering refused by the server", false, false, AE::AE_ChangementManuelMode, true, true, true, true, true, false, false,
         {QStringLiteral("demander"),
          QStringLiteral("|Impossible de passer en mode exclusif pour l'instant. Veuillez réitérer votre demande un peu plus tard."),
          QStringLiteral("portions")}},
        {"entering declined", false, false, AE::AE_ChangementManuelMode, false, true, true, false, true, true, false,
         {entree, QStringLiteral("portions")}},
        {"leaving with saving", true, true, AE::AE_ChangementManuelMode, false, false, true, true, true, true, true,
         {QStringLiteral("confirmer sortie"), QStringLiteral("enregistrer"), QStringLiteral("liberer 1"), QStringLiteral("portions")}},
        {"leaving without saving", true, true, AE::AE_ChangementManuelMode, false, true, true, true, false, true, true,
         {QStringLiteral("confirmer sortie"), QStringLiteral("abandon fichiers"), QStringLiteral("liberer 0"), QStringLiteral("recharger"),
          QStringLiteral("portions")}},
        {"silent exit keeps its choice, connection change: no reload", true, true, AE::AE_ChangementConnexion, true, false, true, true,
         true, true, true,
         {QStringLiteral("imposee 0"), QStringLiteral("abandon fichiers"), QStringLiteral("liberer 0"), QStringLiteral("portions")}},
    };
    for (const Cas& k : cas) {
        auto* env = Nouveau<TEnvironnementEssai>();
        const Ref<IEnvironnementModeExclusif> refEnv(env);
        auto* consultation = Nouveau<TConsultationEssai>();
        const Ref<IConsultationEtatModeExclusif> refConsultation(consultation);
        consultation->Client = k.Tenu;
        env->Droit = k.Droit;
        env->Reponse = k.Reponse;
        env->Enregistrer = k.Enregistrer;
        env->Accorde = k.Accorde;
        TGestionModeExclusifClientLourdOB gestion(refConsultation, refEnv);
        EXPECT_EQ(gestion.ChangerModeExclusif(k.Sortir, k.Action, false, QString(), k.Silencieux, k.Valider), k.Resultat) << k.Nom;
        EXPECT_EQ(env->Journal, k.Attendu) << k.Nom;
    }
    // The message of a command that needs the mode.
    auto* env = Nouveau<TEnvironnementEssai>();
    const Ref<IEnvironnementModeExclusif> refEnv(env);
    TGestionModeExclusifClientLourdOB gestion(NouveauRef<IConsultationEtatModeExclusif, TConsultationEssai>(), refEnv);
    gestion.ChangerModeExclusif(false, AE::AE_ChangementManuelMode, true, QString(), false, true);
    EXPECT_EQ(env->Journal.first(),
              QStringLiteral("confirmer USAGE EXCLUSIF REQUIS|Cette commande nécessite qu'aucun utilisateur ne soit connecté en Modification.\n"
                             "Voulez-vous être mis en mode Usage exclusif (les utilisateurs connectés seront temporairement mis en consultation) ?"));
}
