#pragma once
// The copies of users in the timetable base, with the connected user's copy
// that new articles are stamped with, and the display name of a copy.

#include "model/I_GestionUtilisateurs.h"
#include "model/TableOB_CopieUtilisateur.decl.h"
#include "model/Type_Modifiant.h"

namespace RS_TableOB_CopieUtilisateur {
CV_RESOURCESTRING(TableOB_CopieUtilisateur, SBaseUtilisateursNonAssignee, "Base utilisateurs non assignée")
}

class TXiCopieUtilisateur : public TXiCopieUtilisateur_Base
{
    CV_CLASSE(TXiCopieUtilisateur, TXiCopieUtilisateur_Base)

    explicit TXiCopieUtilisateur(const Ref<IGestionUtilisateurConnecte>& AGestionUtilisateurConnecte = nullptr)
        : FGestionUtilisateurConnecte(AGestionUtilisateurConnecte)
    {
    }

    void SetGestionUtilisateurConnecte(const Ref<IGestionUtilisateurConnecte>& AGestion) { FGestionUtilisateurConnecte = AGestion; }
    Ref<IGestionUtilisateurConnecte> GestionUtilisateurConnecte() const { return FGestionUtilisateurConnecte; }

    // The users of the users base; Exception "Base utilisateurs non assignée"
    // when none is loaded.
    Ref<IUtilisateursBase> TableUtilisateurs() const;

    // 0 for 0, and when no copy has the value; the lowest number otherwise.
    Cardinal NumeroCopieDUtilisateur(Cardinal ANumeroUtilisateur) const;
    Cardinal NumeroCopieDIdentOriginal(Cardinal AIdent) const;
    // Case ignored; 0 for an empty name.
    Cardinal NumeroParNomPrenom(const QString& ANom, const QString& APrenom) const;

    // The connected user's copy; 0 without manager or copy.
    Cardinal NumeroCopieUtilisateurCourant() const;
    Cardinal NoCopieGroupeCourant() const { return GetNoCopieGroupe(NumeroCopieUtilisateurCourant()); }
    TypeModifiant ModifiantCourant() const;

    // The civility title of the user, the name and the first name, without
    // outer blanks; empty for a copy without name.
    QString NomUtilisateur(Cardinal ANumero) const;
    // Points every copy to its user's current number in the users base (0
    // for a user that has gone), changing only the copies that moved.
    void SynchroniserNumerosOriginaux();

private:
    Ref<IGestionUtilisateurConnecte> FGestionUtilisateurConnecte;
};
