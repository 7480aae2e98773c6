#pragma once
// The sites of the establishment, one of them the default that new rooms
// receive.

#include "model/TableOB_Site.decl.h"

// What a site is asked for: a course gets no default site.
inline constexpr Integer CUsageSiteCours = 1;
inline constexpr Integer CUsageSiteSalle = 2;

class TXiSite : public TXiSite_Base
{
    CV_CLASSE(TXiSite, TXiSite_Base)

    TXiSite() = default;

    // 0 for a course; otherwise the lowest-numbered site flagged as default,
    // 0 when none.
    Cardinal SiteParDefaut(Integer AUsage = 0) const { return AUsage == CUsageSiteCours ? 0 : PremierSiteParDefaut(); }
    // A default site may not go, whether or not rooms name it.
    bool EstSupprimable(Cardinal ANumero) override
    {
        const TypeSite* site = Contenu(ANumero);
        return !(site && site->EstParDefaut);
    }
};
