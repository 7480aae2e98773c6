#pragma once
// What the services of the data connection read in the user base: the
// users' records and data servers, the base's own rules (its current user,
// its own server, who administers which server), and the events of its
// changes. The user-base manager answers it; the services take it at
// construction and live without it (every answer empty or false).

#include "compat/crypto/LoginChiffre.h"
#include "compat/crypto/MotDePasseChiffre.h"

#include "core/object/ObjetInterfacable.h"

#include <QString>

// A user's record as the connection's services read it.
struct TypeUtilisateurBaseConnexion
{
    TypeLoginChiffre Login;
    TypeMotDePasseChiffre MotDePasse;
    QString IdentifiantCAS;
    bool SuperUtilisateur = false;
    bool AdminPotentiel = false;
    bool AutorisationAccesConsoleHebergement = false;
};

struct IAbonneEvenementsBaseUtilisateurs : virtual IInterface
{
    CV_INTERFACE(IAbonneEvenementsBaseUtilisateurs, IInterface, "{C2B6A39F-3CB7-41D7-8E50-8CAA2A024326}")
    // After each batch of changes executed on the base.
    virtual void ChangementsExecutes() = 0;
    // The base closes or the subscription ends.
    virtual void BaseDetachee() = 0;
};

struct IGestionNetBaseUtilisateurs : virtual IInterface
{
    CV_INTERFACE(IGestionNetBaseUtilisateurs, IInterface, "{3BC70741-42AE-4397-B7BB-A94D15DB0210}")
    // Users by their key (0 or unknown: false, empty, 0).
    virtual bool LireUtilisateur(Cardinal AIndex, TypeUtilisateurBaseConnexion& AUtilisateur) = 0;
    virtual Cardinal ArticleUtilisateur(Cardinal AIndex) = 0;
    virtual QString NomCompletUtilisateur(Cardinal AIndex) = 0;
    virtual Cardinal ChercherUtilisateurParLogin(const TypeLoginChiffre& ALogin) = 0;
    // The key of the base's current user, 0 when none.
    virtual Cardinal UtilisateurCourant() = 0;
    // The base's own server record, 0 when it has none.
    virtual Cardinal ServeurPropre() = 0;
    virtual bool AdministreServeur(Cardinal AIndex, Cardinal AServeur) = 0;
    // Data-server articles: the table's own current one, by name, by the
    // identifier a server announces, and that identifier (0: none).
    virtual Cardinal ServeurDonneesCourant() = 0;
    virtual Cardinal ServeurDonneesDeNom(const QString& ANom) = 0;
    virtual Cardinal ServeurDonneesDeIdent(Cardinal AIdent) = 0;
    virtual Cardinal IdentServeurDonnees(Cardinal AArticle) = 0;
    virtual void AbonnerEvenements(const Ref<IAbonneEvenementsBaseUtilisateurs>& AAbonne) = 0;
    virtual void DesabonnerEvenements(const Ref<IAbonneEvenementsBaseUtilisateurs>& AAbonne) = 0;
};
