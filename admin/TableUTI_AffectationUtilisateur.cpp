#include "admin/TableUTI_AffectationUtilisateur.h"

#include "admin/TableUTI_GroupeUtilisateurs.h"
#include "admin/TableUTI_ServeurDonnees.h"
#include "admin/TableUTI_Utilisateur.h"

Cardinal TXiAffectationUtilisateur::ChercherAffectationEtLire(Cardinal ANumeroUtilisateur, Cardinal ANumeroServeurDonnees,
                                                              TypeAffectationUtilisateur& AAffectation) const
{
    const Cardinal numero = ChercherAffectation(ANumeroServeurDonnees, ANumeroUtilisateur);
    if (!TryLire(numero, AAffectation))
        return 0;
    return numero;
}

bool TXiAffectationUtilisateur::EstGroupeSansAffectation(Cardinal ANumeroGroupe) const
{
    return AffectationsDuGroupe(ANumeroGroupe).isEmpty();
}

TCardinalDynArray TXiAffectationUtilisateur::UtilisateursDuGroupeSurServeur(Cardinal ANumeroGroupe,
                                                                          Cardinal ANumeroServeurDonnees) const
{
    TCardinalDynArray resultat;
    for (Cardinal n : AffectationsDuGroupe(ANumeroGroupe)) {
        const TypeAffectationUtilisateur* a = Contenu(n);
        if (a && a->NumeroServeurDonnees == ANumeroServeurDonnees)
            resultat.append(a->NumeroUtilisateur);
    }
    return resultat;
}

bool TXiAffectationUtilisateur::EstSuperviseur(Cardinal ANumeroUtilisateur) const
{
    return ANumeroUtilisateur != 0 && ANumeroUtilisateur == Utilisateurs()->NumeroSuperviseur();
}

bool TXiAffectationUtilisateur::EstInvite(Cardinal ANumeroUtilisateur) const
{
    return ANumeroUtilisateur != 0 && ANumeroUtilisateur == Utilisateurs()->NumeroInvite();
}

bool TXiAffectationUtilisateur::AutorisationDuGroupe(Cardinal ANumeroGroupe, TypeGenreAutorisation& AAutorisation) const
{
    const TypeGroupeUtilisateurs* g = Groupes()->Contenu(ANumeroGroupe);
    if (!g)
        return false;
    AAutorisation = g->Autorisations;
    return true;
}

Cardinal TXiAffectationUtilisateur::GetNumeroGroupe(Cardinal ANumeroUtilisateur, Cardinal ANumeroServeurDonnees) const
{
    if (EstSuperviseur(ANumeroUtilisateur))
        return Groupes()->GetGroupeAdministrateur();
    const TypeAffectationUtilisateur* a = Contenu(ChercherAffectation(ANumeroServeurDonnees, ANumeroUtilisateur));
    return a ? a->NumeroGroupeUtilisateurs : 0;
}

Cardinal TXiAffectationUtilisateur::GetGroupe(Cardinal ANumeroUtilisateur, Cardinal ANumeroServeurDonnees,
                                              TypeGroupeUtilisateurs& AGroupe) const
{
    const Cardinal groupe = GetNumeroGroupe(ANumeroUtilisateur, ANumeroServeurDonnees);
    if (groupe != 0)
        Groupes()->LireGroupe(groupe, AGroupe);
    return groupe;
}

TypeGenreAutorisation TXiAffectationUtilisateur::GetAutorisation(Cardinal ANumeroUtilisateur,
                                                                Cardinal ANumeroServeurDonnees) const
{
    if (!Utilisateurs()->ArticleExiste(ANumeroUtilisateur))
        return TypeGenreAutorisation::GA_Consult;
    if (EstSuperviseur(ANumeroUtilisateur))
        return TypeGenreAutorisation::GA_Admin;
    TypeGenreAutorisation autorisation = TypeGenreAutorisation::GA_Consult;
    AutorisationDuGroupe(GetNumeroGroupe(ANumeroUtilisateur, ANumeroServeurDonnees), autorisation);
    return autorisation;
}

bool TXiAffectationUtilisateur::EstAdministrateurSurUnServeur(Cardinal ANumeroUtilisateur) const
{
    if (EstSuperviseur(ANumeroUtilisateur))
        return true;
    for (Cardinal serveur : ServeursDonnees()->GetNumerosArticles()) {
        TypeGenreAutorisation autorisation{};
        if (AutorisationDuGroupe(GetNumeroGroupe(ANumeroUtilisateur, serveur), autorisation)
            && autorisation == TypeGenreAutorisation::GA_Admin)
            return true;
    }
    return false;
}

bool TXiAffectationUtilisateur::EstAdministrateurDuServeur(Cardinal ANumeroUtilisateur, Cardinal ANumeroServeurDonnees) const
{
    if (EstInvite(ANumeroUtilisateur))
        return false;
    if (EstSuperviseur(ANumeroUtilisateur))
        return true;
    const TypeAffectationUtilisateur* a = Contenu(ChercherAffectation(ANumeroServeurDonnees, ANumeroUtilisateur));
    TypeGenreAutorisation autorisation{};
    return a && AutorisationDuGroupe(a->NumeroGroupeUtilisateurs, autorisation)
           && autorisation == TypeGenreAutorisation::GA_Admin;
}

bool TXiAffectationUtilisateur::PeutAccederAuServeur(Cardinal ANumeroUtilisateur, Cardinal ANumeroServeurDonnees) const
{
    const TypeUtilisateur* u = Utilisateurs()->Contenu(ANumeroUtilisateur);
    if (!u || !ServeursDonnees()->ArticleExiste(ANumeroServeurDonnees))
        return false;
    return TXiUtilisateur::EstSuperUtilisateur(*u) || EstInvite(ANumeroUtilisateur)
           || GetNumeroGroupe(ANumeroUtilisateur, ANumeroServeurDonnees) != 0;
}

bool TXiAffectationUtilisateur::EstAffecte(Cardinal ANumeroUtilisateur) const
{
    const TypeUtilisateur* u = Utilisateurs()->Contenu(ANumeroUtilisateur);
    if (!u)
        return false;
    return TXiUtilisateur::EstSuperUtilisateur(*u) || !AffectationsDeLUtilisateur(ANumeroUtilisateur).isEmpty();
}
