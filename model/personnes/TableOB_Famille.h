#pragma once
// Families. When the base's CFA features are on, the family named "CFA"
// can be neither modified nor deleted.

#include "model/ParametresOB_Configuration.h"
#include "model/TableOB_CopieUtilisateur.h"
#include "model/personnes/TableOB_Famille.decl.h"

class TXiFamille : public TXiFamille_Base
{
    CV_CLASSE(TXiFamille, TXiFamille_Base)

    using TXiFamille_Base::TXiFamille_Base;

    Cardinal NumeroFamilleCFA() const;
    bool CFAActive() const { return Configuration() && Configuration()->GetCFAActive(); }
    // The family exists and applies to the kind (ordinals above 15 never do).
    bool EstPourGenre(Cardinal ANumero, TypeGenreFamilles AGenre) const;
    // In ascending article number.
    TCardinalDynArray ListePourGenre(TypeGenreFamilles AGenre) const;
    Integer NombrePourGenre(TypeGenreFamilles AGenre) const { return Integer(ListePourGenre(AGenre).size()); }
    // The family of rank ARang (from 1) among those of the kind in name
    // order; 0 when none, or when the family at that rank has no name.
    Cardinal FamillePourGenreDeRang(Cardinal ARang, TypeGenreFamilles AGenre) const;
    TCardinalDynArray ListeUtilesPourFiltre() const;

    bool EstModifiable(Cardinal ANumero) override;
    bool EstSupprimable(Cardinal ANumero) override;

private:
    bool EstProtegeeCFA(Cardinal ANumero) const;
};
