#pragma once
// The historical school years, each known by its first and last days.

#include "model/notation/TableOB_AnneeHistorique.decl.h"

class TXiAnneeHistorique : public TXiAnneeHistorique_Base
{
    CV_CLASSE(TXiAnneeHistorique, TXiAnneeHistorique_Base)

    using TXiAnneeHistorique_Base::TXiAnneeHistorique_Base;

    // The latest first day, and among equal first days the latest last day;
    // 0 without years.
    Cardinal DerniereAnnee() const
    {
        Cardinal resultat = 0;
        const TypeAnneeHistorique* derniere = nullptr;
        for (Cardinal n : GetNumerosArticles()) {
            const TypeAnneeHistorique* annee = Contenu(n);
            if (!derniere || annee->DateDebut > derniere->DateDebut
                || (annee->DateDebut == derniere->DateDebut && annee->DateFin > derniere->DateFin)) {
                derniere = annee;
                resultat = n;
            }
        }
        return resultat;
    }
};
