#pragma once
// The weightings' initial articles. Weightings are found by value (1/4
// answers 15/60). On every start the weighting of value 1 becomes the unit
// weighting, made as 60/60 when missing and the base may change; a table
// that held nothing gets the usual sixtieths. A creation that fails leaves
// that weighting out (and the unit weighting 0).

#include "model/nettables/NetTableOB_Ponderation.decl.h"

#include "model/TableOB_Ponderation.h"

class TGestionnaireArticlesInitiauxPonderation : public TGestionnaireArticlesInitiauxOB
{
    CV_CLASSE(TGestionnaireArticlesInitiauxPonderation, TGestionnaireArticlesInitiauxOB)

public:
    using TGestionnaireArticlesInitiauxOB::TGestionnaireArticlesInitiauxOB;

    void InitialiserArticles(Boolean ALectureSeule) override;
    void CompleterArticles(Cardinal ANombreArticlesAvant) override;

    // The numerators over 60 a new base gets, in their order.
    static const QList<Integer>& NumerateursParDefaut();
};

// The weighting of that value (0: none), whatever its terms.
Cardinal NumeroPonderationDeValeur(TXiPonderation* APonderations, Integer ANumerateur, Integer ADenominateur);
