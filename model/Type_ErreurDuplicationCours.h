#pragma once
// Why a duplication of courses was refused, with the text of each reason.

#include "model/Type_ErreurDuplicationCours.decl.h"

// "\r\n" and the text of each error of the set, in ordinal order.
QString LibellesErreursDuplicationCours(const TypeEnsembleErreursDuplicationCours& AErreurs);
