#pragma once
// The calendars of the base, one of them the default that new classes
// receive and that may not be deleted.

#include "model/TableOB_Calendrier.decl.h"
#include "model/TableOB_CopieUtilisateur.h"

class TXiCalendrier : public TXiCalendrier_Base
{
    CV_CLASSE(TXiCalendrier, TXiCalendrier_Base)

    using TXiCalendrier_Base::TXiCalendrier_Base;

    // The lowest-numbered calendar flagged as default; 0 when none.
    Cardinal CalendrierParDefaut() const { return PremierParDefaut(true); }
    TCardinalDynArray ListeParGroupeProprietaire(Cardinal ANoCopieGroupe) const
    {
        return ListeParGroupeProprietaireDe(this, CopiesUtilisateurs(), ANoCopieGroupe);
    }
    // A new calendar belongs to the connected user's copy.
    void InitialiserEnregistrement(TypeCalendrier& ACalendrier) override
    {
        ACalendrier = TypeCalendrier();
        if (CopiesUtilisateurs())
            ACalendrier.Proprietaire = CopiesUtilisateurs()->NumeroCopieUtilisateurCourant();
    }
    bool EstModifiable(Cardinal) override { return true; }
    // The default calendar stays; any other may go (the generic deletion
    // still refuses a calendar that classes name).
    bool EstSupprimable(Cardinal ANumero) override { return ANumero != CalendrierParDefaut(); }
};
