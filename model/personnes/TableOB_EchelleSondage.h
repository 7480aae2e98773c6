#pragma once
// Satisfaction scales of the surveys.

#include "model/personnes/TableOB_EchelleSondage.decl.h"

class TXiEchelleSondage : public TXiEchelleSondage_Base
{
    CV_CLASSE(TXiEchelleSondage, TXiEchelleSondage_Base)

    TXiEchelleSondage() = default;

    // The marked scale of highest number; 0 when none is marked.
    Cardinal EchelleParDefaut() const
    {
        Cardinal resultat = 0;
        for (Cardinal n : GetNumerosArticles())
            if (const TypeEchelleSondage* e = Contenu(n); e && e->EstDefaut)
                resultat = n;
        return resultat;
    }
};
