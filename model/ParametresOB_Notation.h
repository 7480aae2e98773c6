#pragma once
// The grading settings of the base. The twelve stored fields, their setters,
// their written form and the replay of their modifications come from
// ParametresOB_Notation.decl.toml; the scale and threshold of a new base
// depend on the country the application is distributed in.

#include "model/ParametresOB_Notation.decl.h"

#include "compat/rtl/ResourceStrings.h"

#include <QString>

#include <functional>

namespace RS_ParametresOB_Notation {
CV_RESOURCESTRING(ParametresOB_Notation, SHintRattrapage, "ECTS accordés sur la base de la moyenne générale")
} // namespace RS_ParametresOB_Notation

// Ordinals of the countries of distribution whose grading differs.
inline constexpr Integer CPaysFrance = 0;
inline constexpr Integer CPaysItalie = 1;

class TParametresNotation : public TParametresNotation_Base
{
    CV_CLASSE(TParametresNotation, TParametresNotation_Base)

    // The ordinal of the application's country of distribution, asked when
    // the defaults are stored. None: France.
    using TLecturePays = std::function<Integer()>;

    explicit TParametresNotation(TLecturePays APays = {}) : FPays(std::move(APays)) {}

    void SetLecturePays(TLecturePays APays) { FPays = std::move(APays); }

    // Every default stored directly: no snapshot, command or notification.
    void InitialiserParDefaut();
    // 20 in France, 30 elsewhere.
    double BaremeParDefaut() const;
    // 10 in France, 18 in Italy, 15 elsewhere.
    double SeuilParDefaut() const;

private:
    Integer Pays() const { return FPays ? FPays() : CPaysFrance; }

    TLecturePays FPays;
};
