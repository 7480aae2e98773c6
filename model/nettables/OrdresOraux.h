#pragma once
// The order positions of an oral's students, as bases before 15.0.0 left
// them: positions without a relation are filled with relations without a
// student, so that an oral's list runs from 0 without gaps. The positions
// come from the file: a damaged one could name a position in the billions,
// so the positions filled are bounded by the oral's own number of relations
// plus a margin, and an oral beyond it is reported rather than filled.

#include "core/results/Resultat.h"

#include "compat/rtl/Types.h"

#include <QList>

namespace RS_OrdresOraux {
CV_RESOURCESTRING(OrdresOraux, SOrdresOralHorsLimite,
                  "Oral %d : numéro d'ordre %d au-delà de %d, les places suivantes ne sont pas complétées")
} // namespace RS_OrdresOraux

// Positions filled beyond the oral's number of relations, at most.
inline constexpr Integer MargeOrdresOral = 1000;

// The positions to fill for an oral whose relations have the order numbers
// AOrdres (any order, duplicates allowed): those from 0 to the highest one
// that no relation has, ascending. When the highest is beyond the oral's
// number of relations plus the margin, only the positions up to that bound
// are given and AResultat gets an error naming the oral (ANumeroOral).
QList<Integer> OrdresACompleterOral(Cardinal ANumeroOral, const QList<Integer>& AOrdres, Ref<IResultat>& AResultat);
