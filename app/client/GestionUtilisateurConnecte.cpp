#include "app/client/GestionUtilisateurConnecte.h"

#include "core/trace/GestionnaireAssertions.h"

TGestionUtilisateurConnecte::TGestionUtilisateurConnecte(const Ref<IGestionNetBaseUtilisateurs>& ABase,
                                                         const Ref<ISourceUtilisateurConnecte>& ASource,
                                                         const Ref<IInfosServeurDonneesEnCours>& AServeurCourant)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FBase(ABase), FSource(ASource), FServeurCourant(AServeurCourant)
{
    Reinitialiser();
}

void TGestionUtilisateurConnecte::Actualiser()
{
    if (FEtat.Valide)
        return;
    TypeEtatUtilisateurConnecte etat;
    if (FSource && FSource->LireUtilisateur(FEtat.NumeroUtilisateur, etat)) {
        Definir(etat.ValeurLogin1, etat.ValeurLogin2, etat.ValeurLogin3, etat.Genre1, etat.Genre2, etat.ConnexionExterne,
                etat.IndexUtilisateur, etat.SecondNumero);
        return;
    }
    if (!OptionsLibrairies().TolererInenxistenceJetonLogin)
        throw Exception(RS_GestionUtilisateurConnecte::SUtilisateurInconnu);
}

bool TGestionUtilisateurConnecte::LireUtilisateur(TypeUtilisateurBaseConnexion& AUtilisateur)
{
    return FBase && FEtat.IndexUtilisateur != 0 && FBase->LireUtilisateur(FEtat.IndexUtilisateur, AUtilisateur);
}

Cardinal TGestionUtilisateurConnecte::GetValeurLogin1()
{
    Actualiser();
    return FEtat.ValeurLogin1;
}

Cardinal TGestionUtilisateurConnecte::GetValeurLogin2()
{
    Actualiser();
    return FEtat.ValeurLogin2;
}

Cardinal TGestionUtilisateurConnecte::GetValeurLogin3()
{
    Actualiser();
    return FEtat.ValeurLogin3;
}

bool TGestionUtilisateurConnecte::EstConnexionExterne()
{
    Actualiser();
    return FEtat.ConnexionExterne;
}

TypeLoginChiffre TGestionUtilisateurConnecte::GetLoginChiffre()
{
    Actualiser();
    TypeUtilisateurBaseConnexion u;
    return LireUtilisateur(u) ? u.Login : TypeLoginChiffre();
}

TypeMotDePasseChiffre TGestionUtilisateurConnecte::GetMotDePasseChiffre()
{
    Actualiser();
    TypeUtilisateurBaseConnexion u;
    return LireUtilisateur(u) ? u.MotDePasse : TypeMotDePasseChiffre();
}

QString TGestionUtilisateurConnecte::GetNomComplet()
{
    Actualiser();
    return FBase ? FBase->NomCompletUtilisateur(FEtat.IndexUtilisateur) : QString();
}

QString TGestionUtilisateurConnecte::GetIdentifiantCAS()
{
    Actualiser();
    TypeUtilisateurBaseConnexion u;
    return LireUtilisateur(u) ? u.IdentifiantCAS : QString();
}

Cardinal TGestionUtilisateurConnecte::GetIndexUtilisateur()
{
    Actualiser();
    return FEtat.IndexUtilisateur;
}

Cardinal TGestionUtilisateurConnecte::GetArticleUtilisateur()
{
    Actualiser();
    return FBase ? FBase->ArticleUtilisateur(FEtat.IndexUtilisateur) : 0;
}

Cardinal TGestionUtilisateurConnecte::GetSecondNumero()
{
    Actualiser();
    return FEtat.SecondNumero;
}

Cardinal TGestionUtilisateurConnecte::GetNumeroEffectif()
{
    Actualiser();
    return FEtat.ConnexionExterne ? FEtat.SecondNumero : FEtat.IndexUtilisateur;
}

Byte TGestionUtilisateurConnecte::GetGenre1()
{
    Actualiser();
    return FEtat.Genre1;
}

Byte TGestionUtilisateurConnecte::GetGenre2()
{
    Actualiser();
    return FEtat.Genre2;
}

void TGestionUtilisateurConnecte::SetNumeroUtilisateur(Cardinal ANumero)
{
    FEtat.NumeroUtilisateur = ANumero;
    FEtat.Valide = false;
}

void TGestionUtilisateurConnecte::Definir(Cardinal AValeurLogin1, Cardinal AValeurLogin2, Cardinal AValeurLogin3, Byte AGenre1,
                                         Byte AGenre2, bool AConnexionExterne, Cardinal AIndexUtilisateur, Cardinal ASecondNumero)
{
    FEtat.ValeurLogin1 = AValeurLogin1;
    FEtat.ValeurLogin2 = AValeurLogin2;
    FEtat.ValeurLogin3 = AValeurLogin3;
    FEtat.Genre1 = AGenre1;
    FEtat.Genre2 = AGenre2;
    FEtat.ConnexionExterne = AConnexionExterne;
    FEtat.IndexUtilisateur = AIndexUtilisateur;
    FEtat.SecondNumero = ASecondNumero;
    FEtat.Valide = true;
}

void TGestionUtilisateurConnecte::DefinirUtilisateur(bool AConnexionExterne, Cardinal AIndexUtilisateur, Cardinal ASecondNumero)
{
    Definir(0, 0, 0, 3, 0, AConnexionExterne, AIndexUtilisateur, ASecondNumero);
}

void TGestionUtilisateurConnecte::DefinirDepuisBase()
{
    Cardinal index = 0;
    if (FBase) {
        TypeUtilisateurBaseConnexion u;
        const Cardinal courant = FBase->UtilisateurCourant();
        if (courant != 0 && FBase->LireUtilisateur(courant, u))
            index = courant;
    }
    Definir(0, 0, 0, 3, 0, false, index, 0);
}

void TGestionUtilisateurConnecte::Reinitialiser()
{
    Definir(0, 0, 0, 3, 6, false, 0, 0);
}

bool TGestionUtilisateurConnecte::EstSuperUtilisateur()
{
    TypeUtilisateurBaseConnexion u;
    return !EstConnexionExterne() && LireUtilisateur(u) && u.SuperUtilisateur;
}

bool TGestionUtilisateurConnecte::EstAdminPotentiel()
{
    TypeUtilisateurBaseConnexion u;
    return !EstConnexionExterne() && LireUtilisateur(u) && u.AdminPotentiel;
}

bool TGestionUtilisateurConnecte::AutoriseConsoleHebergement()
{
    TypeUtilisateurBaseConnexion u;
    return !EstConnexionExterne() && LireUtilisateur(u) && u.AutorisationAccesConsoleHebergement;
}

bool TGestionUtilisateurConnecte::AdministreServeur(Cardinal AServeur)
{
    if (EstConnexionExterne() || FEtat.IndexUtilisateur == 0 || !FBase)
        return false;
    return FBase->AdministreServeur(FEtat.IndexUtilisateur, AServeur);
}

bool TGestionUtilisateurConnecte::AdministreServeurCourant()
{
    return FServeurCourant && AdministreServeur(FServeurCourant->GetNumeroServeurDonnees());
}

bool TGestionUtilisateurConnecte::AdministreServeurDeBase()
{
    if (!FBase)
        return false;
    const Cardinal serveur = FBase->ServeurPropre();
    if (serveur == 0)
        throw Exception(QStringLiteral("Test non pertinent"));
    return AdministreServeur(serveur);
}

bool TGestionUtilisateurConnecte::VerifierLogin(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                                                Cardinal& AIndexUtilisateur, Byte& ACode)
{
    ACode = 1;
    AIndexUtilisateur = 0;
    if (!FBase)
        return false;
    AIndexUtilisateur = FBase->ChercherUtilisateurParLogin(ALogin);
    TypeUtilisateurBaseConnexion u;
    if (AIndexUtilisateur == 0 || !FBase->LireUtilisateur(AIndexUtilisateur, u))
        return false;
    if (u.MotDePasse.MemeValeurQue(AMotDePasse)) {
        ACode = 0;
        return true;
    }
    ACode = 2;
    return false;
}
