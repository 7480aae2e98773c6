#pragma once
// The requester and the handler of a reservation request travel as a kind
// in four bytes and the ident of a user copy or a resource. Before 13.0.0
// the kind was numbered otherwise: 1 a user, anything else a resource.

#include "model/nettables/NetTableOB_DemandeReservation.decl.h"

class TNetDemandeReservation : public TNetDemandeReservation_Base
{
    CV_CLASSE(TNetDemandeReservation, TNetDemandeReservation_Base)

public:
    using TNetDemandeReservation_Base::TNetDemandeReservation_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetDemandeReservation& ANet, TypeDemandeReservation& AArticle,
                               bool AModification) override;
    void CompleterArticleEnNet(Ref<IResultat>& AResultat, const TypeDemandeReservation& AArticle, TypeNetDemandeReservation& ANet,
                               bool AEcriture, Cardinal ANumeroArticle) override;
};

class TNetDemandeReservationAvant13_0_0 : public TNetDemandeReservationAvant13_0_0_Base
{
    CV_CLASSE(TNetDemandeReservationAvant13_0_0, TNetDemandeReservationAvant13_0_0_Base)

public:
    using TNetDemandeReservationAvant13_0_0_Base::TNetDemandeReservationAvant13_0_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetDemandeReservationAvant13_0_0& ANet,
                               TypeDemandeReservation& AArticle, bool AModification) override;
};
