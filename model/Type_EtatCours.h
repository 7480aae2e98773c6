#pragma once
// Placement states of a course: which ones are placed, which of two states
// prevails when courses are shown together, and the number under which the
// lists sort them.

#include "model/Type_EtatCours.decl.h"

// Impose, TjsPose and Pose.
inline bool EtatCoursEstPlace(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::TjsPose || AEtat == TypeEtatCours::Pose;
}

// EnEchec 5, APoser 4, Pose 3, TjsPose 2, Impose 1; 0 outside the enumeration.
Integer PrioriteEtatCours(TypeEtatCours AEtat);
// The first state when its priority is strictly greater, else the second.
TypeEtatCours EtatCoursPrioritaire(TypeEtatCours AEtat1, TypeEtatCours AEtat2);
// Pose 1, APoser 2, EnEchec 3, TjsPose 4, Impose 5; 0 outside the enumeration.
Integer NumeroAffichageEtatCours(TypeEtatCours AEtat);
// The first state, in ordinal order, of that display number; APoser when none.
TypeEtatCours EtatCoursDeNumeroAffichage(Integer ANumero);
