#pragma once
// The grading kinds of a grading service, with their coefficient and the
// service's default kind. The pair is given service first.

#include "model/notation/OutilsNotation.h"
#include "model/notation/TableOB_GenreNotation.h"
#include "model/notation/TableOB_RelationServiceNotationGenreNotation.decl.h"
#include "model/notation/TableOB_ServiceNotation.h"

#include <QStringList>

class TXiRelationServiceNotationGenreNotation : public TXiRelationServiceNotationGenreNotation_Base
{
    CV_CLASSE(TXiRelationServiceNotationGenreNotation, TXiRelationServiceNotationGenreNotation_Base)

    using TXiRelationServiceNotationGenreNotation_Base::TXiRelationServiceNotationGenreNotation_Base;

    // Ascending.
    TCardinalDynArray GenresDuService(Cardinal AService) const;
    // The highest kind flagged as default; else the lowest kind, whatever
    // its flag; 0 without kinds.
    Cardinal GenreParDefaut(Cardinal AService) const;
    // The default kind of every given service when they all share it; else 0.
    Cardinal GenreParDefautCommun(const TCardinalDynArray& AServices) const;
    // The labels of the kinds every given service has, by kind number; with
    // no service, those of every kind.
    QStringList LibellesGenresCommuns(const TCardinalDynArray& AServices) const;
    // 1.0 when the service does not use the kind.
    TypeCoefficient CoefficientDuGenre(Cardinal AService, Cardinal AGenre) const;
    bool EstGenreParDefaut(Cardinal AService, Cardinal AGenre) const { return GetDefaut(NumeroRelation(AService, AGenre)); }
};
