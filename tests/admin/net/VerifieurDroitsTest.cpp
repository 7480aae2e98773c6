// The rights verifier of the connected user, driven by the server's
// broadcasts applied to the user base.

#include "admin/net/AbonneNotifModificationsBaseUTI.h"
#include "admin/net/VerifieurDroitsUtilisateurConnecte.h"

#include "tests/admin/net/SupportBaseUTI.h"

namespace {

using GA = TypeGenreAutorisation;

class TReactionEssai : public TObjetInterfacable, public virtual IReactionDroitsUtilisateurConnecte
{
    CV_CLASSE(TReactionEssai, TObjetInterfacable)
    CV_INTERFACES(TReactionEssai, IReactionDroitsUtilisateurConnecte)

public:
    TReactionEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void Deconnecter(const QString& AMessage) override { Journal << u"déconnecté: "_s + AMessage; }
    void ActualiserAffichage() override { Journal << u"actualisé"_s; }
    QStringList Journal;
};

// One user base per case, the user connected on S1 in a modification group.
struct Verifieur
{
    BaseUTI Base;
    TReactionEssai* Reaction = Nouveau<TReactionEssai>();
    Ref<IReactionDroitsUtilisateurConnecte> ReactionRef{Reaction};
    Cardinal Connecte = 0;
    Cardinal ServeurEnCours = 0;
    Cardinal Superviseur = 0, Utilisateur = 0, S1 = 0, S2 = 0, Modif = 0, Consult = 0;

    Verifieur()
    {
        TAbonneNotifModificationsBaseUTI::Creer(Base.Xi, Base.Net);
        TVerifieurDroitsUtilisateurConnecte::Creer(Base.Xi, ReactionRef,
                                                   TypeSourcesConnexion{[this] { return Connecte; }, [this] { return ServeurEnCours; }, {}, {}});
        Superviseur = Base.Utilisateur(1, u"SPR"_s, u"Superviseur"_s);
        Base.Xi->Utilisateurs()->SetNumeroSuperviseur(Superviseur);
        Utilisateur = Base.Utilisateur(7, u"u"_s, u"U"_s);
        S1 = Base.Serveur(11, u"S1"_s);
        S2 = Base.Serveur(12, u"S2"_s);
        Modif = Base.Groupe(3, u"Saisie"_s, GA::GA_Modif, DroitsEnTableau(DroitsDeAa(1, 10)));
        Consult = Base.Groupe(4, u"Lecture"_s, GA::GA_Consult);
        Base.Affectation(21, Utilisateur, S1, Modif);
        Base.Affectation(22, Utilisateur, S2, Modif);
        Base.Affectation(23, Superviseur, S1, Modif);
        Connecte = Utilisateur;
        ServeurEnCours = S1;
    }

    Ref<INotifieurCSDiffusionModificationsBaseUTI> Serveur()
    {
        return Base.Net->GestionnaireEvenements()->GetInvocateur<Ref<INotifieurCSDiffusionModificationsBaseUTI>>()->Invocateur();
    }
    void ModifierGroupe(Cardinal ANumero, const std::function<void(TypeGroupeUtilisateurs&)>& AChangement)
    {
        TypeGroupeUtilisateurs g = Base.Xi->Groupes()->Lire(ANumero);
        AChangement(g);
        Serveur()->SurModificationGroupeUtilisateurs(TypeGenreModifBU::GM_Modification, g);
    }
    void DeplacerAffectation(Cardinal AIdent, Cardinal AGroupe)
    {
        TypeAffectationUtilisateur a = Base.Xi->Affectations()->Lire(Base.Xi->Affectations()->ChercherParIdent(AIdent));
        a.NumeroGroupeUtilisateurs = AGroupe;
        Serveur()->SurModificationAffectationUtilisateur(TypeGenreModifBU::GM_Modification, a);
    }
};

const QString Deconnecte = u"déconnecté: Vous n'avez plus les autorisations pour modifier ce planning !"_s;

TEST(VerifieurDroits, Reactions)
{
    struct Cas
    {
        const char* Nom;
        std::function<void(Verifieur&)> Changement;
        QStringList Attendu;
    };
    const QList<Cas> cas = {
        {"groupe passé en consultation", [](Verifieur& v) { v.ModifierGroupe(v.Modif, [](auto& g) { g.Autorisations = GA::GA_Consult; }); },
         {Deconnecte}},
        {"groupe passé en modification restreinte",
         [](Verifieur& v) { v.ModifierGroupe(v.Modif, [](auto& g) { g.Autorisations = GA::GA_ModifRestreinte; }); }, {u"actualisé"_s}},
        {"droits seuls",
         [](Verifieur& v) {
             v.ModifierGroupe(v.Modif, [](auto& g) { g.Droits[TypeGenreClientMetier::GCM_KRT] = DroitsEnTableau(DroitsDeAa(1, 3)); });
         },
         {u"actualisé"_s}},
        {"nom seul", [](Verifieur& v) { v.ModifierGroupe(v.Modif, [](auto& g) { g.Nom = u"Autre"_s; }); }, {}},
        {"un autre groupe", [](Verifieur& v) { v.ModifierGroupe(v.Consult, [](auto& g) { g.Autorisations = GA::GA_Modif; }); }, {}},
        {"affectation supprimée sur le serveur courant", [](Verifieur& v) { v.Serveur()->SurSuppressionAffectationUtilisateur(21); },
         {Deconnecte}},
        {"affectation supprimée sur un autre serveur", [](Verifieur& v) { v.Serveur()->SurSuppressionAffectationUtilisateur(22); }, {}},
        {"affectation déplacée en consultation", [](Verifieur& v) { v.DeplacerAffectation(21, v.Consult); }, {Deconnecte}},
        {"affectation déplacée d'un groupe de consultation à un autre",
         [](Verifieur& v) {
             v.DeplacerAffectation(21, v.Consult);
             v.Reaction->Journal.clear();
             const Cardinal autre = v.Base.Groupe(5, u"Lecture 2"_s, GA::GA_Consult);
             v.DeplacerAffectation(21, autre);
         },
         {}},
        {"superviseur connecté",
         [](Verifieur& v) {
             v.Connecte = v.Superviseur;
             v.ModifierGroupe(v.Modif, [](auto& g) { g.Autorisations = GA::GA_Consult; });
         },
         {}},
        {"personne de connecté",
         [](Verifieur& v) {
             v.Connecte = 0;
             v.Serveur()->SurSuppressionAffectationUtilisateur(21);
         },
         {}},
    };
    for (const Cas& c : cas) {
        Verifieur v;
        c.Changement(v);
        EXPECT_EQ(v.Reaction->Journal, c.Attendu) << c.Nom;
    }
}

} // namespace
