#pragma once
// Why students could not be distributed into TD groups, with the text of
// each reason.

#include "model/Type_ErreurRepartitionEtudiantDansTD.decl.h"

// "\r\n" and the text of each error of the set, in ordinal order.
QString LibellesErreursRepartitionEtudiantsDansTD(const TypeEnsembleErreursRepartitionEtudiantsDansTD& AErreurs);
