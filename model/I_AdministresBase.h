#pragma once
// What the copies of users and groups and the requests about administered
// persons read in the users base: its built-in users, its users and groups,
// and the assignments of users to data servers. The users base answers it
// beside IUtilisateursBase (the object that IAccesUtilisateursCopies hands
// out), so that the base reaches the users base by one way only.

#include "model/I_GestionUtilisateurs.h"

#include "compat/crypto/LoginChiffre.h"
#include "core/object/DictionnaireExtensions.h"

#include <QList>

struct IAdministresBase : virtual IInterface
{
    CV_INTERFACE(IAdministresBase, IInterface, "{0E7B5C2A-93D4-4F61-B8A7-2C5D1E9F4A36}")
    // The two users made with the users base, which can be neither changed
    // nor deleted.
    virtual Cardinal NumeroSuperviseur() = 0;
    virtual Cardinal NumeroInvite() = 0;
    // False when the number designates no user; otherwise its name and login.
    virtual bool LireUtilisateur(Cardinal ANumero, QString& ANom, TypeLoginChiffre& ALogin) = 0;
    virtual bool GroupeExiste(Cardinal ANumero) = 0;
    // 0 when no group has that Ident.
    virtual Cardinal NumeroGroupeParIdent(Cardinal AIdent) = 0;
    // The groups whose authorisation is administration.
    virtual QList<Cardinal> GroupesAdministrateurs() = 0;
    // The group of the user's assignment on that data server; 0 when none.
    virtual Cardinal GroupeDAffectation(Cardinal AServeurDonnees, Cardinal AUtilisateur) = 0;
};

// Information on the data server the client works with.
struct IInfosServeurDonneesEnCours : virtual IInterface
{
    CV_INTERFACE(IInfosServeurDonneesEnCours, IInterface, "{A4C81F3E-5B27-4D90-9E6C-71F2B8D035C4}")
    // Its number in the users base.
    virtual Cardinal NumeroServeurDonneesEnCours() = 0;
};

// The users base of the dictionary's manager. Exception "Base utilisateurs
// non assignée" when no users base is assigned or it cannot answer; the
// dictionary's own error when it has no manager.
Ref<IAdministresBase> AdministresBaseDe(TDictionnaireExtensions* ADictionnaire);
