#pragma once
// What became of each course of a duplication.

#include "model/Type_ResultDuplicationEtDecalage.decl.h"

#include <QList>

struct TypeResultDuplication
{
    Cardinal RessourceInitial = 0;
    Cardinal RessourceDupliquer = 0;
    Cardinal CoursInitial = 0;
    Cardinal CoursDupliquer = 0;
    TypeResultDuplicationOrigine EtatCoursOrigine{};
    TypeResultDuplicationFinal EtatCoursFinal{};
    TypeResultDuplicationFusion EtatCoursDupliquerFusion{};

    friend bool operator==(const TypeResultDuplication&, const TypeResultDuplication&) = default;
};
CV_ENREGISTREMENT(TypeResultDuplication, RessourceInitial, RessourceDupliquer, CoursInitial, CoursDupliquer,
                  EtatCoursOrigine, EtatCoursFinal, EtatCoursDupliquerFusion)

using TypeResultDuplicationArray = QList<TypeResultDuplication>;
