#pragma once
// The remote services through which every change to the user base is asked
// of the server. The position of an operation in its list is its index on
// the wire: the lists keep the server's order, placeholders included, and
// the server's side of these interfaces includes this same header.

#include "admin/Types_BaseUtilisateurs.decl.h"

#include "core/results/Resultat.h"
#include "core/serialization/Concentrateur.h"
#include "core/serialization/FluxSerialisable.h"
#include "core/serialization/SerialisateurParametre.h"

// How an operation over several articles goes on after a failure.
CV_ENUM(TypeOptionOperationTableau, OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces)

CV_ENUM(TypeOptionRecuperation, OR_Creer, OR_MettreAJour, OR_UtilisateurOrphelin)
using TypeOptionsRecuperation = TEnsemble<TypeOptionRecuperation>;

using TTableauNumeros = TTableauOuvertDistant<Cardinal>;

struct IServiceUtilisateur : virtual IInterface
{
    CV_INTERFACE(IServiceUtilisateur, IInterface, "{962FC43B-DBEB-4C81-901F-C9CC16B65FCD}")
    virtual void Creer(const QString& ACivilite, const QString& ANom, const QString& APrenom, const TypeLoginChiffre& ALogin,
                       TypeGenreUtilisateur AGenre, Sortie<Cardinal> ANumeroCree) = 0;
    virtual void ModifierCivilite(Cardinal ANumeroUtilisateur, const QString& ACivilite) = 0;
    virtual void ModifierNom(Cardinal ANumeroUtilisateur, const QString& ANom) = 0;
    virtual void ModifierPrenom(Cardinal ANumeroUtilisateur, const QString& APrenom) = 0;
    virtual void ModifierLogin(Cardinal ANumeroUtilisateur, const TypeLoginChiffre& ALogin) = 0;
    virtual void ModifierMotDePasse(Cardinal ANumeroUtilisateur, const TypeMotDePasseChiffre& AMotDePasse, Boolean AMasquerMDP,
                                    Cardinal ANumeroServeurDonneesDuModifiant) = 0;
    virtual void ModifierAdminPotentiel(Cardinal ANumeroUtilisateur, Boolean AAdminPotentiel) = 0;
    virtual void ModifierTableauAdminPotentiel(TTableauNumeros ATableauUtilisateurs, Boolean AAdminPotentiel) = 0;
    virtual void ModifierMDPModifiable(Cardinal ANumeroUtilisateur, Boolean AMDPModifiable) = 0;
    virtual void ModifierTableauMDPModifiable(TTableauNumeros ATableauUtilisateurs, Boolean AMDPModifiable) = 0;
    virtual void ModifierEmail(Cardinal ANumeroUtilisateur, const QString& AEmail) = 0;
    virtual void ModifierIndicatifTelephonePortable(Cardinal ANumeroUtilisateur, const QString& AIndicatif) = 0;
    virtual void ModifierNumeroTelephonePortable(Cardinal ANumeroUtilisateur, const QString& ATelPortable) = 0;
    virtual void ModifierIndicatifTelephoneFixe(Cardinal ANumeroUtilisateur, const QString& AIndicatif) = 0;
    virtual void ModifierNumeroTelephoneFixe(Cardinal ANumeroUtilisateur, const QString& ATelFixe) = 0;
    virtual void ModifierIdentifiantLDAP(Cardinal ANumeroUtilisateur, const QString& AIdentifiantLDAP) = 0;
    virtual void ModifierIdentifiantCAS(Cardinal ANumeroUtilisateur, const QString& AIdentifiantCAS) = 0;
    virtual void EffacerIdentifiantCASTableau(TTableauNumeros ATableauUtilisateurs) = 0;
    virtual void MarquerMotDePasseTemporaire(Cardinal ANumeroUtilisateur, Boolean AMotDePasseTemporaire) = 0;
    virtual void ModifierTableauMotDePasseTemporaire(TTableauNumeros ATableauUtilisateurs, Boolean AMotDePasseTemporaire) = 0;
    virtual void CreerO365Utilisateur(Cardinal ANumeroUtilisateur, const QString& AEmail, const QString& AImmutableID) = 0;
    virtual void GenererMotDePasseTelechargementCertificat(Cardinal ANumeroUtilisateur,
                                                           const TypeMotDePasseChiffre& AMotDePasse) = 0;
    virtual void EffacerMotDePasseTelechargementCertificat(Cardinal ANumeroUtilisateur) = 0;
    virtual void ModifierAutorisationAccesConsoleHebergement(Cardinal ANumeroUtilisateur, Boolean AAutoriser) = 0;
    virtual void Supprimer(Cardinal ANumeroUtilisateur) = 0;
    virtual void SupprimerTableau(TTableauNumeros ATableauUtilisateurs) = 0;
};
CV_OPERATIONS(IServiceUtilisateur,
              CV_OP(Creer, "ACivilite", "ANom", "APrenom", "ALogin", "AGenre", "ANumeroCree"),
              CV_OP(ModifierCivilite, "ANumeroUtilisateur", "ACivilite"),
              CV_OP(ModifierNom, "ANumeroUtilisateur", "ANom"),
              CV_OP(ModifierPrenom, "ANumeroUtilisateur", "APrenom"),
              CV_OP(ModifierLogin, "ANumeroUtilisateur", "ALogin"),
              CV_OP(ModifierMotDePasse, "ANumeroUtilisateur", "AMotDePasse", "AMasquerMDP", "ANumeroServeurDonneesDuModifiant"),
              CV_OP(ModifierAdminPotentiel, "ANumeroUtilisateur", "AAdminPotentiel"),
              CV_OP(ModifierTableauAdminPotentiel, "ATableauUtilisateurs", "AAdminPotentiel"),
              CV_OP(ModifierMDPModifiable, "ANumeroUtilisateur", "AMDPModifiable"),
              CV_OP(ModifierTableauMDPModifiable, "ATableauUtilisateurs", "AMDPModifiable"),
              CV_OP(ModifierEmail, "ANumeroUtilisateur", "AEmail"),
              CV_OP(ModifierIndicatifTelephonePortable, "ANumeroUtilisateur", "AIndicatif"),
              CV_OP(ModifierNumeroTelephonePortable, "ANumeroUtilisateur", "ATelPortable"),
              CV_OP(ModifierIndicatifTelephoneFixe, "ANumeroUtilisateur", "AIndicatif"),
              CV_OP(ModifierNumeroTelephoneFixe, "ANumeroUtilisateur", "ATelFixe"),
              CV_OP(ModifierIdentifiantLDAP, "ANumeroUtilisateur", "AIdentifiantLDAP"),
              CV_OP(ModifierIdentifiantCAS, "ANumeroUtilisateur", "AIdentifiantCAS"),
              CV_OP(EffacerIdentifiantCASTableau, "ATableauUtilisateurs"),
              CV_OP(MarquerMotDePasseTemporaire, "ANumeroUtilisateur", "AMotDePasseTemporaire"),
              CV_OP(ModifierTableauMotDePasseTemporaire, "ATableauUtilisateurs", "AMotDePasseTemporaire"),
              CV_OP(CreerO365Utilisateur, "ANumeroUtilisateur", "AEmail", "AImmutableID"),
              CV_OP(GenererMotDePasseTelechargementCertificat, "ANumeroUtilisateur", "AMotDePasse"),
              CV_OP(EffacerMotDePasseTelechargementCertificat, "ANumeroUtilisateur"),
              CV_OP(ModifierAutorisationAccesConsoleHebergement, "ANumeroUtilisateur", "AAutoriser"),
              CV_OP(Supprimer, "ANumeroUtilisateur"),
              CV_OP(SupprimerTableau, "ATableauUtilisateurs"))

struct IServiceGroupeUtilisateurs : virtual IInterface
{
    CV_INTERFACE(IServiceGroupeUtilisateurs, IInterface, "{CB0D3342-BFD7-4E40-BF10-0431D89D0CD8}")
    virtual void Creer(TypeGenreAutorisation AAutorisation, const QString& ANom,
                       const TypeConnexionAutoriseeGenreClientMetier& AConnexionAutorisee,
                       const TypeDroitsGenreClientMetier& ADroits, Sortie<Cardinal> ANumeroCree) = 0;
    virtual void CreerAvecOrigineCreation(TypeGenreAutorisation AAutorisation, TypeOrigineCreationGroupeUtilisateur AOrigineCreation,
                                          const QString& ANom, const TypeConnexionAutoriseeGenreClientMetier& AConnexionAutorisee,
                                          const TypeDroitsGenreClientMetier& ADroits, Sortie<Cardinal> ANumeroCree) = 0;
    virtual Ref<IResultat> DupliquerTableau(TTableauNumeros ATableauGroupeUtilisateurs,
                                            Sortie<TCardinalDynArray> ATableauGroupesDupliques,
                                            TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierAutorisation(Cardinal ANumeroGroupeUtilisateurs, TypeGenreAutorisation AAutorisation) = 0;
    virtual void ModifierNom(Cardinal ANumeroGroupeUtilisateurs, const QString& ANom) = 0;
    virtual void ModifierDroits(Cardinal ANumeroGroupeUtilisateurs, TypeGenreClientMetier AGenreClientMetier,
                                const TBytes& ADroits) = 0;
    virtual void ModifierDroitsTousGenresClientMetier(Cardinal ANumeroGroupeUtilisateurs,
                                                      const TypeDroitsGenreClientMetier& ADroits) = 0;
    virtual void ModifierConnexionAutorisee(Cardinal ANumeroGroupeUtilisateurs, TypeGenreClientMetier AGenreClientMetier,
                                            Boolean AAutorise) = 0;
    // ADelai in seconds.
    virtual void ModifierOptionsDeconnexionAutomatique(Cardinal ANumeroGroupeUtilisateurs, Boolean AActive, Integer ADelai) = 0;
    virtual void Supprimer(Cardinal ANumeroGroupeUtilisateurs) = 0;
    virtual Ref<IResultat> SupprimerTableau(TTableauNumeros ATableauGroupesUtilisateurs, TypeOptionOperationTableau AOption) = 0;
};
CV_OPERATIONS(IServiceGroupeUtilisateurs,
              CV_OP(Creer, "AAutorisation", "ANom", "AConnexionAutorisee", "ADroits", "ANumeroCree"),
              CV_OP(CreerAvecOrigineCreation, "AAutorisation", "AOrigineCreation", "ANom", "AConnexionAutorisee", "ADroits",
                    "ANumeroCree"),
              CV_OP(DupliquerTableau, "ATableauGroupeUtilisateurs", "ATableauGroupesDupliques", "AOption"),
              CV_OP(ModifierAutorisation, "ANumeroGroupeUtilisateurs", "AAutorisation"),
              CV_OP(ModifierNom, "ANumeroGroupeUtilisateurs", "ANom"),
              CV_OP(ModifierDroits, "ANumeroGroupeUtilisateurs", "AGenreClientMetier", "ADroits"),
              CV_OP(ModifierDroitsTousGenresClientMetier, "ANumeroGroupeUtilisateurs", "ADroits"),
              CV_OP(ModifierConnexionAutorisee, "ANumeroGroupeUtilisateurs", "AGenreClientMetier", "AAutorise"),
              CV_OP(ModifierOptionsDeconnexionAutomatique, "ANumeroGroupeUtilisateurs", "AActive", "ADelai"),
              CV_OP(Supprimer, "ANumeroGroupeUtilisateurs"),
              CV_OP(SupprimerTableau, "ATableauGroupesUtilisateurs", "AOption"))

struct IServiceServeurDonnees : virtual IInterface
{
    CV_INTERFACE(IServiceServeurDonnees, IInterface, "{BDA51CA6-C2B0-4474-AC85-D051EC15A47E}")
    virtual void Creer(const QString& ANomSysteme, Sortie<Cardinal> ANumeroCree) = 0;
    virtual void CreerSansNom(Sortie<Cardinal> ANumeroCree) = 0;
    virtual void CreerAvecGUID(const QString& AGUID, Sortie<Cardinal> ANumeroCree) = 0;
    virtual void Dupliquer(Cardinal ANumeroServeurDonnees, Boolean ARecupererUtilisateurs, Sortie<Cardinal> ANumeroCree) = 0;
    virtual void ModifierNomSysteme(Cardinal ANumeroServeurDonnees, const QString& ANomSysteme) = 0;
    virtual void ModifierNomPublie(Cardinal ANumeroServeurDonnees, const QString& ANomPublie) = 0;
    virtual void ModifierAdresseIpEcoute(Cardinal ANumeroServeurDonnees, const QString& AAdresseIp) = 0;
    virtual void ModifierPortTcpEcoute(Cardinal ANumeroServeurDonnees, const QString& APort) = 0;
    virtual void ModifierAdresseIpEcouteAdmin(Cardinal ANumeroServeurDonnees, const QString& AAdresseIp) = 0;
    virtual void ModifierPortTcpEcouteAdmin(Cardinal ANumeroServeurDonnees, const QString& APort) = 0;
    virtual void ModifierAdressesIpLocales(Cardinal ANumeroServeurDonnees, const TStringDynArray& AAdressesIp) = 0;
    virtual void ModifierNomMachineLocale(Cardinal ANumeroServeurDonnees, const QString& ANomMachine) = 0;
    virtual void ModifierAdressePublique(Cardinal ANumeroServeurDonnees, const QString& AAdresse) = 0;
    virtual void ModifierPortTcpPublic(Cardinal ANumeroServeurDonnees, const QString& APort) = 0;
    virtual void SupprimerAssociationPosteHote(Cardinal ANumeroServeurDonnees) = 0;
    // Indexes 15 and 16 are not used by this client; they hold the places
    // of the following operations.
    virtual void OperationReservee15() = 0;
    virtual void OperationReservee16() = 0;
    virtual void Supprimer(Cardinal ANumeroServeurDonnees) = 0;
    virtual void SupprimerTableau(TTableauNumeros ATableauServeursDonnees) = 0;
    virtual void AppliquerUnModele(Cardinal ANumeroServeurDonnees, Cardinal ANumeroModeleServeurDonnees) = 0;
};
CV_OPERATIONS(IServiceServeurDonnees,
              CV_OP(Creer, "ANomSysteme", "ANumeroCree"),
              CV_OP(CreerSansNom, "ANumeroCree"),
              CV_OP(CreerAvecGUID, "AGUID", "ANumeroCree"),
              CV_OP(Dupliquer, "ANumeroServeurDonnees", "ARecupererUtilisateurs", "ANumeroCree"),
              CV_OP(ModifierNomSysteme, "ANumeroServeurDonnees", "ANomSysteme"),
              CV_OP(ModifierNomPublie, "ANumeroServeurDonnees", "ANomPublie"),
              CV_OP(ModifierAdresseIpEcoute, "ANumeroServeurDonnees", "AAdresseIp"),
              CV_OP(ModifierPortTcpEcoute, "ANumeroServeurDonnees", "APort"),
              CV_OP(ModifierAdresseIpEcouteAdmin, "ANumeroServeurDonnees", "AAdresseIp"),
              CV_OP(ModifierPortTcpEcouteAdmin, "ANumeroServeurDonnees", "APort"),
              CV_OP(ModifierAdressesIpLocales, "ANumeroServeurDonnees", "AAdressesIp"),
              CV_OP(ModifierNomMachineLocale, "ANumeroServeurDonnees", "ANomMachine"),
              CV_OP(ModifierAdressePublique, "ANumeroServeurDonnees", "AAdresse"),
              CV_OP(ModifierPortTcpPublic, "ANumeroServeurDonnees", "APort"),
              CV_OP(SupprimerAssociationPosteHote, "ANumeroServeurDonnees"),
              CV_OP(OperationReservee15),
              CV_OP(OperationReservee16),
              CV_OP(Supprimer, "ANumeroServeurDonnees"),
              CV_OP(SupprimerTableau, "ATableauServeursDonnees"),
              CV_OP(AppliquerUnModele, "ANumeroServeurDonnees", "ANumeroModeleServeurDonnees"))

struct IServiceServeurSecondaire : virtual IInterface
{
    CV_INTERFACE(IServiceServeurSecondaire, IInterface, "{F8ACB6FC-5761-41FD-ABA9-C9E725C5EE16}")
    virtual void Creer(Cardinal ANumeroServeurDonnees, TypeGenreServeurSecondaire AGenre, const QString& ANomPublie,
                       const QString& ARacine, Sortie<Cardinal> ANumeroCree) = 0;
    virtual void CreerAvecGUID(Cardinal ANumeroServeurDonnees, const QString& AGUID, TypeGenreServeurSecondaire AGenre,
                               const QString& ANomPublie, const QString& ARacine, Sortie<Cardinal> ANumeroCree) = 0;
    virtual void ModifierNomPublie(Cardinal ANumeroServeurSecondaire, const QString& ANomPublie) = 0;
    virtual void ModifierAdresseIpEcouteDonnees(Cardinal ANumeroServeurSecondaire, const QString& AAdresseIp) = 0;
    virtual void ModifierPortTcpEcouteDonnees(Cardinal ANumeroServeurSecondaire, const QString& APort) = 0;
    virtual void ModifierAdresseIpEcouteAdminDonnees(Cardinal ANumeroServeurSecondaire, const QString& AAdresseIp) = 0;
    virtual void ModifierPortTcpEcouteAdminDonnees(Cardinal ANumeroServeurSecondaire, const QString& APort) = 0;
    virtual void ModifierChiffre(Cardinal ANumeroServeurSecondaire, Boolean AChiffre) = 0;
    virtual void ModifierRacine(Cardinal ANumeroServeurSecondaire, const QString& ARacine) = 0;
    virtual void ModifierAdressesIpLocalesDonnees(Cardinal ANumeroServeurSecondaire, const TStringDynArray& AAdressesIp) = 0;
    virtual void ModifierNomMachineLocaleDonnees(Cardinal ANumeroServeurSecondaire, const QString& ANomMachine) = 0;
    virtual void ModifierUrlPubliqueDonnees(Cardinal ANumeroServeurSecondaire, const QString& AUrl) = 0;
    virtual void ModifierPortTcpPublicDonnees(Cardinal ANumeroServeurSecondaire, const QString& APort) = 0;
    virtual void SupprimerAssociationPosteHote(Cardinal ANumeroServeurSecondaire) = 0;
    virtual void Supprimer(Cardinal ANumeroServeurSecondaire) = 0;
    virtual void SupprimerTableau(TTableauNumeros ATableauServeursSecondaires) = 0;
};
CV_OPERATIONS(IServiceServeurSecondaire,
              CV_OP(Creer, "ANumeroServeurDonnees", "AGenre", "ANomPublie", "ARacine", "ANumeroCree"),
              CV_OP(CreerAvecGUID, "ANumeroServeurDonnees", "AGUID", "AGenre", "ANomPublie", "ARacine", "ANumeroCree"),
              CV_OP(ModifierNomPublie, "ANumeroServeurSecondaire", "ANomPublie"),
              CV_OP(ModifierAdresseIpEcouteDonnees, "ANumeroServeurSecondaire", "AAdresseIp"),
              CV_OP(ModifierPortTcpEcouteDonnees, "ANumeroServeurSecondaire", "APort"),
              CV_OP(ModifierAdresseIpEcouteAdminDonnees, "ANumeroServeurSecondaire", "AAdresseIp"),
              CV_OP(ModifierPortTcpEcouteAdminDonnees, "ANumeroServeurSecondaire", "APort"),
              CV_OP(ModifierChiffre, "ANumeroServeurSecondaire", "AChiffre"),
              CV_OP(ModifierRacine, "ANumeroServeurSecondaire", "ARacine"),
              CV_OP(ModifierAdressesIpLocalesDonnees, "ANumeroServeurSecondaire", "AAdressesIp"),
              CV_OP(ModifierNomMachineLocaleDonnees, "ANumeroServeurSecondaire", "ANomMachine"),
              CV_OP(ModifierUrlPubliqueDonnees, "ANumeroServeurSecondaire", "AUrl"),
              CV_OP(ModifierPortTcpPublicDonnees, "ANumeroServeurSecondaire", "APort"),
              CV_OP(SupprimerAssociationPosteHote, "ANumeroServeurSecondaire"),
              CV_OP(Supprimer, "ANumeroServeurSecondaire"),
              CV_OP(SupprimerTableau, "ATableauServeursSecondaires"))

struct IServiceModeleServeurDonnees : virtual IInterface
{
    CV_INTERFACE(IServiceModeleServeurDonnees, IInterface, "{3108EDBA-CA85-4D45-BB11-67E21C18FD82}")
    virtual void Creer(const QString& ANom, Sortie<Cardinal> ANumeroCree) = 0;
    virtual void CreerDepuisServeurDonnees(Cardinal ANumeroServeurDonnees, Sortie<Cardinal> ANumeroCree) = 0;
    virtual void CreerDepuisServeurDonneesEtNom(Cardinal ANumeroServeurDonnees, const QString& ANom,
                                                Sortie<Cardinal> ANumeroCree) = 0;
    virtual void Supprimer(Cardinal ANumeroModeleServeurDonnees) = 0;
};
CV_OPERATIONS(IServiceModeleServeurDonnees,
              CV_OP(Creer, "ANom", "ANumeroCree"),
              CV_OP(CreerDepuisServeurDonnees, "ANumeroServeurDonnees", "ANumeroCree"),
              CV_OP(CreerDepuisServeurDonneesEtNom, "ANumeroServeurDonnees", "ANom", "ANumeroCree"),
              CV_OP(Supprimer, "ANumeroModeleServeurDonnees"))

struct IServiceModeleAffectationUtilisateur : virtual IInterface
{
    CV_INTERFACE(IServiceModeleAffectationUtilisateur, IInterface, "{871477B7-23AF-4902-8E7B-100F92A6D440}")
    virtual void Supprimer(Cardinal ANumeroModeleAffectationUtilisateur) = 0;
    virtual void AffecterUtilisateurAuGroupe(Cardinal ANumeroModeleServeurDonnees, Cardinal ANumeroUtilisateur,
                                             Cardinal ANumeroGroupe, Sortie<Cardinal> ANumeroCreeOuModifie) = 0;
};
CV_OPERATIONS(IServiceModeleAffectationUtilisateur,
              CV_OP(Supprimer, "ANumeroModeleAffectationUtilisateur"),
              CV_OP(AffecterUtilisateurAuGroupe, "ANumeroModeleServeurDonnees", "ANumeroUtilisateur", "ANumeroGroupe",
                    "ANumeroCreeOuModifie"))

struct IServiceImportBaseUtilisateurs : virtual IInterface
{
    CV_INTERFACE(IServiceImportBaseUtilisateurs, IInterface, "{03638431-D4AB-4983-9913-2CD19A3CC7D0}")
    virtual Ref<IResultat> RecupererDonnees(TFluxSerialisable* AFluxBaseUtilisateurs,
                                            TypeGenresClientMetier AGenresClientMetierSupportes,
                                            TypeOptionsRecuperation AOptionsRecuperation,
                                            Sortie<Cardinal> ANbGroupesUtilisateursCrees,
                                            Sortie<Cardinal> ANbGroupesUtilisateursModifies,
                                            Sortie<Cardinal> ANbUtilisateursCrees, Sortie<Cardinal> ANbUtilisateursModifies,
                                            Sortie<Boolean> AIdentifierPrenoms) = 0;
    virtual Ref<IResultat> FusionnerDonnees(TFluxSerialisable* AFluxBaseUtilisateurs,
                                            TypeGenresClientMetier AGenresClientMetierSupportes,
                                            TypeOptionsRecuperation AOptionsRecuperation,
                                            Sortie<Cardinal> ANbGroupesUtilisateursCrees,
                                            Sortie<Cardinal> ANbGroupesUtilisateursModifies,
                                            Sortie<Cardinal> ANbUtilisateursCrees, Sortie<Cardinal> ANbUtilisateursModifies) = 0;
};
CV_OPERATIONS(IServiceImportBaseUtilisateurs,
              CV_OP(RecupererDonnees, "AFluxBaseUtilisateurs", "AGenresClientMetierSupportes", "AOptionsRecuperation",
                    "ANbGroupesUtilisateursCrees", "ANbGroupesUtilisateursModifies", "ANbUtilisateursCrees",
                    "ANbUtilisateursModifies", "AIdentifierPrenoms"),
              CV_OP(FusionnerDonnees, "AFluxBaseUtilisateurs", "AGenresClientMetierSupportes", "AOptionsRecuperation",
                    "ANbGroupesUtilisateursCrees", "ANbGroupesUtilisateursModifies", "ANbUtilisateursCrees",
                    "ANbUtilisateursModifies"))

struct IServiceEtatServeurDonnees : virtual IInterface
{
    CV_INTERFACE(IServiceEtatServeurDonnees, IInterface, "{A3D81DBA-1D83-4D69-9125-967F96BBC9F6}")
    virtual void ServeurDonneesArrete(Cardinal ANumeroServeurDonnees, Integer AIdentConnexion) = 0;
    virtual void ServeurDonneesLance(Cardinal ANumeroServeurDonnees, Integer AIdentConnexion, const QString& ANomPosteHote) = 0;
    virtual void ServeurDonneesEnService(Cardinal ANumeroServeurDonnees, Integer AIdentConnexion) = 0;
};
CV_OPERATIONS(IServiceEtatServeurDonnees,
              CV_OP(ServeurDonneesArrete, "ANumeroServeurDonnees", "AIdentConnexion"),
              CV_OP(ServeurDonneesLance, "ANumeroServeurDonnees", "AIdentConnexion", "ANomPosteHote"),
              CV_OP(ServeurDonneesEnService, "ANumeroServeurDonnees", "AIdentConnexion"))

// The assignments of users to groups on data servers. Its GUID is this
// system's own choice (docs/architecture.md): the server answers it under
// the same one.
struct IServiceAffectationUtilisateur : virtual IInterface
{
    CV_INTERFACE(IServiceAffectationUtilisateur, IInterface, "{5C1E8B4A-7D2F-4E36-9A81-3B6F0D2C9E47}")
    virtual void Supprimer(Cardinal ANumeroAffectationUtilisateur) = 0;
    virtual Ref<IResultat> SupprimerTableau(TTableauNumeros ATableauAffectationsUtilisateur,
                                            TypeOptionOperationTableau AOption) = 0;
    virtual void AffecterUtilisateurAuGroupe(Cardinal ANumeroServeurDonnees, Cardinal ANumeroUtilisateur, Cardinal ANumeroGroupe,
                                             Sortie<Cardinal> ANumeroCreeOuModifie) = 0;
    virtual void AffecterTableauUtilisateursAuGroupe(Cardinal ANumeroServeurDonnees, TTableauNumeros ATableauUtilisateurs,
                                                     Cardinal ANumeroGroupe) = 0;
    virtual void RetirerUtilisateurDuGroupe(Cardinal ANumeroServeurDonnees, Cardinal ANumeroUtilisateur,
                                            Cardinal ANumeroGroupe) = 0;
    virtual void RetirerTableauUtilisateursDuGroupe(Cardinal ANumeroServeurDonnees, TTableauNumeros ATableauUtilisateurs,
                                                    Cardinal ANumeroGroupe) = 0;
};
CV_OPERATIONS(IServiceAffectationUtilisateur,
              CV_OP(Supprimer, "ANumeroAffectationUtilisateur"),
              CV_OP(SupprimerTableau, "ATableauAffectationsUtilisateur", "AOption"),
              CV_OP(AffecterUtilisateurAuGroupe, "ANumeroServeurDonnees", "ANumeroUtilisateur", "ANumeroGroupe",
                    "ANumeroCreeOuModifie"),
              CV_OP(AffecterTableauUtilisateursAuGroupe, "ANumeroServeurDonnees", "ATableauUtilisateurs", "ANumeroGroupe"),
              CV_OP(RetirerUtilisateurDuGroupe, "ANumeroServeurDonnees", "ANumeroUtilisateur", "ANumeroGroupe"),
              CV_OP(RetirerTableauUtilisateursDuGroupe, "ANumeroServeurDonnees", "ATableauUtilisateurs", "ANumeroGroupe"))
