#include "model/Type_NomenclatureFichierPhoto.h"

void TypeNomenclatureFichierPhoto::Init(TypeGenreIndividu AGenre)
{
    using E = TypeElementNomenclature;
    NomenclatureDebut = E::EN_Nom;
    DelimiteurDebut = QStringLiteral(".");
    NomenclatureSuite = E::EN_Prenoms;
    DelimiteurFin.clear();
    NomenclatureFin = E::EN_Vide;
    if (AGenre == TypeGenreIndividu::GI_Enseignant) {
        DelimiteurFin = QStringLiteral(".");
        NomenclatureFin = E::EN_Code;
    } else if (AGenre == TypeGenreIndividu::GI_Etudiant) {
        DelimiteurFin = QStringLiteral(".");
        NomenclatureFin = E::EN_DateDeNaissance;
    }
}

TypeElementsNomenclature TypeNomenclatureFichierPhoto::GetElementsDIndividu(TypeGenreIndividu AGenre)
{
    using E = TypeElementNomenclature;
    switch (AGenre) {
    case TypeGenreIndividu::GI_Enseignant:
        return {E::EN_Vide, E::EN_Nom, E::EN_Prenoms, E::EN_Code};
    case TypeGenreIndividu::GI_Etudiant:
        return {E::EN_Vide, E::EN_Nom, E::EN_Prenoms, E::EN_DateDeNaissance, E::EN_NumeroNational};
    default:
        return {};
    }
}

TypeElementNomenclature ElementNomenclatureDeLibelle(const QString& ALibelle)
{
    for (int i = 1; i < NombreValeursEnum<TypeElementNomenclature>(); ++i)
        if (LibelleElementNomenclature(TypeElementNomenclature(i)) == ALibelle)
            return TypeElementNomenclature(i);
    return TypeElementNomenclature::EN_Vide;
}
