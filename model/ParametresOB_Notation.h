#pragma once
// The grading settings of the base. The twelve stored fields, their setters,
// their written form and the replay of their modifications come from
// ParametresOB_Notation.decl.toml; the scale and threshold of a new base
// depend on the country the application is distributed in, which the
// application information of the base's extension dictionary gives.

#include "model/ParametresOB_Notation.decl.h"

#include "compat/rtl/ResourceStrings.h"

#include <QString>

namespace RS_ParametresOB_Notation {
CV_RESOURCESTRING(ParametresOB_Notation, SHintRattrapage, "ECTS accordés sur la base de la moyenne générale")
} // namespace RS_ParametresOB_Notation

class TParametresNotation : public TParametresNotation_Base
{
    CV_CLASSE(TParametresNotation, TParametresNotation_Base)

    TParametresNotation() = default;

    // Every default stored directly: no snapshot, command or notification.
    void InitialiserParDefaut();
    // 20 in France, 30 elsewhere.
    double BaremeParDefaut() const;
    // 10 in France, 18 in Italy, 15 elsewhere.
    double SeuilParDefaut() const;
};
