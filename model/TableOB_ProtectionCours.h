#pragma once
// The users and user groups granted a protected course.

#include "model/EnsembleAdministre.h"
#include "model/TableOB_CopieGroupeUtilisateur.h"
#include "model/TableOB_CopieUtilisateur.h"
#include "model/TableOB_Cours.h"
#include "model/TableOB_ProtectionCours.decl.h"

class TXiProtectionCours : public TXiProtectionCours_Base
{
    CV_CLASSE(TXiProtectionCours, TXiProtectionCours_Base)

    using TXiProtectionCours_Base::TXiProtectionCours_Base;

    TCardinalDynArray ListeParCoursEtGenre(Cardinal ACours, TypeGenreAdministre AGenre) const;
    TCardinalDynArray CopiesUtilisateurDeCours(Cardinal ACours) const { return AdministresDeGenre(ACours, TypeGenreAdministre::User); }
    TCardinalDynArray CopiesGroupeDeCours(Cardinal ACours) const { return AdministresDeGenre(ACours, TypeGenreAdministre::Grp); }
    // Groups first, then users, each by number.
    TypeAdministreDynArray AdministresDeCours(Cardinal ACours) const;
    TCardinalDynArray ListeParNumeroEtGenreAdministre(Cardinal ANumero, TypeGenreAdministre AGenre) const;

    // Off for the one course operation that follows the validation of a
    // booking request.
    bool ProtectionActive() const { return FProtectionActive; }
    void SetProtectionActive(bool AActive) { FProtectionActive = AActive; }

private:
    TCardinalDynArray AdministresDeGenre(Cardinal ACours, TypeGenreAdministre AGenre) const;

    bool FProtectionActive = true;
};
