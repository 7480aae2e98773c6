#pragma once
// How photo files are named: start element, start delimiter, middle
// element, end delimiter, end element.

#include "model/Type_GenreIndividu.decl.h"
#include "model/Type_NomenclatureFichierPhoto.decl.h"

struct TypeNomenclatureFichierPhoto
{
    TypeElementNomenclature NomenclatureDebut{};
    QString DelimiteurDebut;
    TypeElementNomenclature NomenclatureSuite{};
    QString DelimiteurFin;
    TypeElementNomenclature NomenclatureFin{};

    // Nom.Prénoms, then .Code for a teacher, .Date de naissance for a
    // student, nothing for anyone else.
    void Init(TypeGenreIndividu AGenre);
    // The elements a user may choose for that kind of person.
    static TypeElementsNomenclature GetElementsDIndividu(TypeGenreIndividu AGenre);
};
CV_ENREGISTREMENT(TypeNomenclatureFichierPhoto, NomenclatureDebut, DelimiteurDebut, NomenclatureSuite, DelimiteurFin,
                  NomenclatureFin)

// The element whose label equals the text exactly; EN_Vide when none.
TypeElementNomenclature ElementNomenclatureDeLibelle(const QString& ALibelle);
