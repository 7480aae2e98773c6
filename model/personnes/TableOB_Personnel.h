#pragma once
// Staff members. Only members with a name take part in the name index, and
// only those standing for a user copy in the external index; both uniquely.

#include "model/TableCP_O365.h"
#include "model/TableOB_Civilite.h"
#include "model/TableOB_CopieUtilisateur.h"
#include "model/personnes/TableOB_Personnel.decl.h"

class TXiPersonnel : public TXiPersonnel_Base
{
    CV_CLASSE(TXiPersonnel, TXiPersonnel_Base)

    using TXiPersonnel_Base::TXiPersonnel_Base;

    bool EstDeGenre(Cardinal ANumero, TypeGenrePersonnel AGenre) const;
    // [civility " "] name [" " first names]; empty for an absent member.
    QString NomComplet(Cardinal ANumero, bool AAvecCivilite, bool AAvecPrenoms) const;
    QString CiviliteDe(Cardinal ANumero) const;
    TCardinalDynArray ListeAppariteurs() const;
    // 0 for an empty name.
    Cardinal ChercherParNomPrenoms(const QString& ANom, const QString& APrenoms) const;
    // 0 unless AGenre is GP_CopieUtilisateur.
    Cardinal ChercherParTableExterne(TypeGenrePersonnel AGenre, Cardinal ANoTableExterne) const;

protected:
    TypeModeIndexation EstIndexeParNom(const TypePersonnel& AEnregistrement) const override;
    TypeModeIndexation EstIndexeParTableExterne(const TypePersonnel& AEnregistrement) const override;
};
