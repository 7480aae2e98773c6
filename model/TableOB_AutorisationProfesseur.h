#pragma once
// Teachers' authorisation profiles, with the predefined profile that new
// teachers receive.

#include "model/TableOB_AutorisationProfesseur.decl.h"

class TXiAutorisationProfesseur : public TXiAutorisationProfesseur_Base
{
    CV_CLASSE(TXiAutorisationProfesseur, TXiAutorisationProfesseur_Base)

    TXiAutorisationProfesseur() = default;

    // The profile of a predefined origin; 0 for any other origin.
    Cardinal ProfilPredefiniDOrigine(TypeOrigineCreationAutorisationProfesseur AOrigine) const
    {
        if (AOrigine != TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1)
            return 0;
        return NumeroParOrigineCreation(AOrigine);
    }
    Cardinal ProfilPredefini() const { return ProfilPredefiniDOrigine(TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1); }

    // False for 0, a missing profile and the predefined one.
    bool EstModifiable(Cardinal ANumero) override { return EstProfilUtilisateur(ANumero); }
    bool EstSupprimable(Cardinal ANumero) override { return EstProfilUtilisateur(ANumero); }

    // A user profile: no right through the desktop client, the usual ones
    // through the web client.
    void InitialiserEnregistrement(TypeAutorisationProfesseur& AProfil) override;

protected:
    TypeModeIndexation ModeIndexationOrigineCreation(const TypeAutorisationProfesseur& AProfil) const override
    {
        return AProfil.OrigineCreation == TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1
                   ? TypeModeIndexation::modeUnique
                   : TypeModeIndexation::modeNonIndexe;
    }

private:
    bool EstProfilUtilisateur(Cardinal ANumero) const
    {
        const TypeAutorisationProfesseur* p = Contenu(ANumero);
        return p && p->OrigineCreation != TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
    }
};
