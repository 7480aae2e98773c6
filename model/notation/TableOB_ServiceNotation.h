#pragma once
// The grading services: a graded subject with its coefficient, its
// report-card options, its ECTS settings and its absence penalty.

#include "model/ParametresOB_Notation.h"
#include "model/TableOB_Matiere.h"
#include "model/notation/TableOB_ServiceNotation.decl.h"

// Every report-card option set to the flag.
inline TypeOptionsAffichageServicesPourBulletin OptionsBulletinUniformes(Boolean AValeur)
{
    TypeOptionsAffichageServicesPourBulletin o;
    o.AfficherSousServices = o.AfficherMoyennesSousServices = o.AfficherMoyenneMatiere = AValeur;
    o.AppreciationParSousService = o.AfficherProfService = o.AfficherProfsSousServices = AValeur;
    o.AfficherMatieresSousServices = AValeur;
    return o;
}

class TXiServiceNotation : public TXiServiceNotation_Base
{
    CV_CLASSE(TXiServiceNotation, TXiServiceNotation_Base)

    using TXiServiceNotation_Base::TXiServiceNotation_Base;

    // The constant defaults, and the base's grading threshold at this moment
    // as the ECTS threshold.
    void InitialiserEnregistrement(TypeServiceNotation& AService) override
    {
        TXiServiceNotation_Base::InitialiserEnregistrement(AService);
        if (ParametresNotation())
            AService.MoyenneSeuilECTS = ParametresNotation()->GetSeuilNotation();
    }
    // The label of the service's subject; empty when either is absent.
    QString LibelleMatiere(Cardinal ANumero) const { return Matieres()->GetLibelle(GetNumeroMatiere(ANumero)); }
};
