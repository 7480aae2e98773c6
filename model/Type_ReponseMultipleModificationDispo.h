#pragma once
// The counts of a change of availability over several articles.

#include "compat/rtl/TypInfo.h"

struct TypeReponseMultipleModificationDispo
{
    Integer NbArticlesTotalementTraites = 0;
    Integer NbArticlesTraitesPartiellement = 0;
    Integer NbArticlesProteges = 0;

    void Init() { *this = TypeReponseMultipleModificationDispo(); }
    // Adds the other response's counts; a response added to itself doubles.
    void Ajouter(const TypeReponseMultipleModificationDispo& AAutre)
    {
        const TypeReponseMultipleModificationDispo autre = AAutre;
        NbArticlesTotalementTraites += autre.NbArticlesTotalementTraites;
        NbArticlesTraitesPartiellement += autre.NbArticlesTraitesPartiellement;
        NbArticlesProteges += autre.NbArticlesProteges;
    }
};
CV_ENREGISTREMENT(TypeReponseMultipleModificationDispo, NbArticlesTotalementTraites, NbArticlesTraitesPartiellement,
                  NbArticlesProteges)
