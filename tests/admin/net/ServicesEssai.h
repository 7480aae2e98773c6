#pragma once
// Doubles of the user base's services for the initial-article managers:
// every operation does nothing, but the creations, which the test gives.
// The stubs follow admin/ServicesBaseUtilisateurs.h operation by operation.

#include "admin/ServicesBaseUtilisateurs.h"

#include <functional>

namespace essai_uti_net {

class TServiceServeurDonneesEssai : public TObjetInterfacable, public virtual IServiceServeurDonnees
{
    CV_CLASSE(TServiceServeurDonneesEssai, TObjetInterfacable)
    CV_INTERFACES(TServiceServeurDonneesEssai, IServiceServeurDonnees)

public:
    TServiceServeurDonneesEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    std::function<Cardinal(const QString&)> SurCreer;
    void Creer(const QString& ANomSysteme, Sortie<Cardinal> ANumeroCree) override { ANumeroCree = SurCreer(ANomSysteme); }
    void CreerSansNom(Sortie<Cardinal>) override { }
    void CreerAvecGUID(const QString&, Sortie<Cardinal>) override { }
    void Dupliquer(Cardinal, Boolean, Sortie<Cardinal>) override { }
    void ModifierNomSysteme(Cardinal, const QString&) override { }
    void ModifierNomPublie(Cardinal, const QString&) override { }
    void ModifierAdresseIpEcoute(Cardinal, const QString&) override { }
    void ModifierPortTcpEcoute(Cardinal, const QString&) override { }
    void ModifierAdresseIpEcouteAdmin(Cardinal, const QString&) override { }
    void ModifierPortTcpEcouteAdmin(Cardinal, const QString&) override { }
    void ModifierAdressesIpLocales(Cardinal, const TStringDynArray&) override { }
    void ModifierNomMachineLocale(Cardinal, const QString&) override { }
    void ModifierAdressePublique(Cardinal, const QString&) override { }
    void ModifierPortTcpPublic(Cardinal, const QString&) override { }
    void SupprimerAssociationPosteHote(Cardinal) override { }
    void OperationReservee15() override { }
    void OperationReservee16() override { }
    void Supprimer(Cardinal) override { }
    void SupprimerTableau(TTableauNumeros) override { }
    void AppliquerUnModele(Cardinal, Cardinal) override { }
};

class TServiceUtilisateurEssai : public TObjetInterfacable, public virtual IServiceUtilisateur
{
    CV_CLASSE(TServiceUtilisateurEssai, TObjetInterfacable)
    CV_INTERFACES(TServiceUtilisateurEssai, IServiceUtilisateur)

public:
    TServiceUtilisateurEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    std::function<Cardinal(const QString&, const TypeLoginChiffre&, TypeGenreUtilisateur)> SurCreer;
    void Creer(const QString&, const QString& ANom, const QString&, const TypeLoginChiffre& ALogin, TypeGenreUtilisateur AGenre,
               Sortie<Cardinal> ANumeroCree) override
    {
        ANumeroCree = SurCreer(ANom, ALogin, AGenre);
    }
    void ModifierCivilite(Cardinal, const QString&) override { }
    void ModifierNom(Cardinal, const QString&) override { }
    void ModifierPrenom(Cardinal, const QString&) override { }
    void ModifierLogin(Cardinal, const TypeLoginChiffre&) override { }
    void ModifierMotDePasse(Cardinal, const TypeMotDePasseChiffre&, Boolean, Cardinal) override { }
    void ModifierAdminPotentiel(Cardinal, Boolean) override { }
    void ModifierTableauAdminPotentiel(TTableauNumeros, Boolean) override { }
    void ModifierMDPModifiable(Cardinal, Boolean) override { }
    void ModifierTableauMDPModifiable(TTableauNumeros, Boolean) override { }
    void ModifierEmail(Cardinal, const QString&) override { }
    void ModifierIndicatifTelephonePortable(Cardinal, const QString&) override { }
    void ModifierNumeroTelephonePortable(Cardinal, const QString&) override { }
    void ModifierIndicatifTelephoneFixe(Cardinal, const QString&) override { }
    void ModifierNumeroTelephoneFixe(Cardinal, const QString&) override { }
    void ModifierIdentifiantLDAP(Cardinal, const QString&) override { }
    void ModifierIdentifiantCAS(Cardinal, const QString&) override { }
    void EffacerIdentifiantCASTableau(TTableauNumeros) override { }
    void MarquerMotDePasseTemporaire(Cardinal, Boolean) override { }
    void ModifierTableauMotDePasseTemporaire(TTableauNumeros, Boolean) override { }
    void CreerO365Utilisateur(Cardinal, const QString&, const QString&) override { }
    void GenererMotDePasseTelechargementCertificat(Cardinal, const TypeMotDePasseChiffre&) override { }
    void EffacerMotDePasseTelechargementCertificat(Cardinal) override { }
    void ModifierAutorisationAccesConsoleHebergement(Cardinal, Boolean) override { }
    void Supprimer(Cardinal) override { }
    void SupprimerTableau(TTableauNumeros) override { }
};

class TServiceGroupeUtilisateursEssai : public TObjetInterfacable, public virtual IServiceGroupeUtilisateurs
{
    CV_CLASSE(TServiceGroupeUtilisateursEssai, TObjetInterfacable)
    CV_INTERFACES(TServiceGroupeUtilisateursEssai, IServiceGroupeUtilisateurs)

public:
    TServiceGroupeUtilisateursEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    std::function<Cardinal(TypeGenreAutorisation, TypeOrigineCreationGroupeUtilisateur, const QString&,
                           const TypeConnexionAutoriseeGenreClientMetier&, const TypeDroitsGenreClientMetier&)>
        SurCreer;
    void Creer(TypeGenreAutorisation AAutorisation, const QString& ANom, const TypeConnexionAutoriseeGenreClientMetier& AConnexion,
               const TypeDroitsGenreClientMetier& ADroits, Sortie<Cardinal> ANumeroCree) override
    {
        ANumeroCree = SurCreer(AAutorisation, TypeOrigineCreationGroupeUtilisateur::OCGU_Utilisateur, ANom, AConnexion, ADroits);
    }
    void CreerAvecOrigineCreation(TypeGenreAutorisation AAutorisation, TypeOrigineCreationGroupeUtilisateur AOrigine, const QString& ANom,
                                  const TypeConnexionAutoriseeGenreClientMetier& AConnexion, const TypeDroitsGenreClientMetier& ADroits,
                                  Sortie<Cardinal> ANumeroCree) override
    {
        ANumeroCree = SurCreer(AAutorisation, AOrigine, ANom, AConnexion, ADroits);
    }
    Ref<IResultat> DupliquerTableau(TTableauNumeros, Sortie<TCardinalDynArray>, TypeOptionOperationTableau) override { return {}; }
    void ModifierAutorisation(Cardinal, TypeGenreAutorisation) override { }
    void ModifierNom(Cardinal, const QString&) override { }
    void ModifierDroits(Cardinal, TypeGenreClientMetier, const TBytes&) override { }
    void ModifierDroitsTousGenresClientMetier(Cardinal, const TypeDroitsGenreClientMetier&) override { }
    void ModifierConnexionAutorisee(Cardinal, TypeGenreClientMetier, Boolean) override { }
    void ModifierOptionsDeconnexionAutomatique(Cardinal, Boolean, Integer) override { }
    void Supprimer(Cardinal) override { }
    Ref<IResultat> SupprimerTableau(TTableauNumeros, TypeOptionOperationTableau) override { return {}; }
};

} // namespace essai_uti_net
