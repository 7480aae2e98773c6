#pragma once
// The client's one record of who is connected: the identity values that
// the login hands over and, through the user base, the user's login,
// password, name and capacities.

#include "app/client/InfosServeurDonneesEnCours.h"

namespace RS_GestionUtilisateurConnecte {
CV_RESOURCESTRING(GestionUtilisateurConnecte, SUtilisateurInconnu, "Utilisateur inconnu")
} // namespace RS_GestionUtilisateurConnecte

struct TypeEtatUtilisateurConnecte
{
    Cardinal NumeroUtilisateur = 0;
    bool Valide = false;
    Cardinal ValeurLogin1 = 0;
    Cardinal ValeurLogin2 = 0;
    Cardinal ValeurLogin3 = 0;
    Byte Genre1 = 0;
    Byte Genre2 = 0;
    bool ConnexionExterne = false;
    Cardinal IndexUtilisateur = 0;
    Cardinal SecondNumero = 0;
    friend bool operator==(const TypeEtatUtilisateurConnecte&, const TypeEtatUtilisateurConnecte&) = default;
};

// Refills the values from a user number (absent in the client).
struct ISourceUtilisateurConnecte : virtual IInterface
{
    CV_INTERFACE(ISourceUtilisateurConnecte, IInterface, "{8F2D4C61-7A35-4E19-B0C8-2E6D9A7F1B43}")
    // False when the number is unknown.
    virtual bool LireUtilisateur(Cardinal ANumero, TypeEtatUtilisateurConnecte& AEtat) = 0;
};

struct IGestionUtilisateurConnecte : virtual IInterface
{
    CV_INTERFACE(IGestionUtilisateurConnecte, IInterface, "{67DCD5DF-C569-45F7-A1B5-102C96758BC6}")
    virtual Cardinal GetValeurLogin1() = 0;
    virtual Cardinal GetValeurLogin2() = 0;
    virtual Cardinal GetValeurLogin3() = 0;
    virtual bool EstConnexionExterne() = 0;
    virtual TypeLoginChiffre GetLoginChiffre() = 0;
    virtual TypeMotDePasseChiffre GetMotDePasseChiffre() = 0;
    virtual QString GetNomComplet() = 0;
    virtual QString GetIdentifiantCAS() = 0;
    virtual Cardinal GetIndexUtilisateur() = 0;
    virtual Cardinal GetArticleUtilisateur() = 0;
    virtual Cardinal GetSecondNumero() = 0;
    virtual Cardinal GetNumeroEffectif() = 0;
    virtual Byte GetGenre1() = 0;
    virtual Byte GetGenre2() = 0;
    virtual TypeEtatUtilisateurConnecte GetEtat() = 0;
    virtual void SetEtat(const TypeEtatUtilisateurConnecte& AEtat) = 0;
    virtual void SetNumeroUtilisateur(Cardinal ANumero) = 0;
    virtual void Definir(Cardinal AValeurLogin1, Cardinal AValeurLogin2, Cardinal AValeurLogin3, Byte AGenre1, Byte AGenre2,
                         bool AConnexionExterne, Cardinal AIndexUtilisateur, Cardinal ASecondNumero) = 0;
    virtual void DefinirUtilisateur(bool AConnexionExterne, Cardinal AIndexUtilisateur, Cardinal ASecondNumero) = 0;
    virtual void DefinirDepuisBase() = 0;
    virtual void Reinitialiser() = 0;
    virtual bool EstSuperUtilisateur() = 0;
    virtual bool EstAdminPotentiel() = 0;
    virtual bool AdministreServeur(Cardinal AServeur) = 0;
    virtual bool AdministreServeurCourant() = 0;
    virtual bool AdministreServeurDeBase() = 0;
    virtual bool AutoriseConsoleHebergement() = 0;
    virtual bool VerifierLogin(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse, Cardinal& AIndexUtilisateur,
                               Byte& ACode) = 0;
};

class TGestionUtilisateurConnecte : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte
{
    CV_CLASSE(TGestionUtilisateurConnecte, TObjetInterfacable)
    CV_INTERFACES(TGestionUtilisateurConnecte, IGestionUtilisateurConnecte)

    // Every argument may be nil. Created valid and reset.
    TGestionUtilisateurConnecte(const Ref<IGestionNetBaseUtilisateurs>& ABase, const Ref<ISourceUtilisateurConnecte>& ASource,
                                const Ref<IInfosServeurDonneesEnCours>& AServeurCourant);

    Cardinal GetValeurLogin1() override;
    Cardinal GetValeurLogin2() override;
    Cardinal GetValeurLogin3() override;
    bool EstConnexionExterne() override;
    TypeLoginChiffre GetLoginChiffre() override;
    TypeMotDePasseChiffre GetMotDePasseChiffre() override;
    QString GetNomComplet() override;
    QString GetIdentifiantCAS() override;
    Cardinal GetIndexUtilisateur() override;
    Cardinal GetArticleUtilisateur() override;
    Cardinal GetSecondNumero() override;
    Cardinal GetNumeroEffectif() override;
    Byte GetGenre1() override;
    Byte GetGenre2() override;
    TypeEtatUtilisateurConnecte GetEtat() override { return FEtat; }
    void SetEtat(const TypeEtatUtilisateurConnecte& AEtat) override { FEtat = AEtat; }
    void SetNumeroUtilisateur(Cardinal ANumero) override;
    void Definir(Cardinal AValeurLogin1, Cardinal AValeurLogin2, Cardinal AValeurLogin3, Byte AGenre1, Byte AGenre2,
                 bool AConnexionExterne, Cardinal AIndexUtilisateur, Cardinal ASecondNumero) override;
    void DefinirUtilisateur(bool AConnexionExterne, Cardinal AIndexUtilisateur, Cardinal ASecondNumero) override;
    void DefinirDepuisBase() override;
    void Reinitialiser() override;
    bool EstSuperUtilisateur() override;
    bool EstAdminPotentiel() override;
    bool AdministreServeur(Cardinal AServeur) override;
    bool AdministreServeurCourant() override;
    bool AdministreServeurDeBase() override;
    bool AutoriseConsoleHebergement() override;
    bool VerifierLogin(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse, Cardinal& AIndexUtilisateur,
                       Byte& ACode) override;

private:
    void Actualiser();
    // The record of the user index (not for an external connection).
    bool LireUtilisateur(TypeUtilisateurBaseConnexion& AUtilisateur);

    Ref<IGestionNetBaseUtilisateurs> FBase;
    Ref<ISourceUtilisateurConnecte> FSource;
    Ref<IInfosServeurDonneesEnCours> FServeurCourant;
    TypeEtatUtilisateurConnecte FEtat;
};
