#pragma once
// Teacher statuses, the default one that new teachers take, the T2 ratio
// and the protected statuses of the base's initial articles.

#include "model/ParametresOB_Temps.h"
#include "model/TableOB_StatutProfesseur.decl.h"

class TXiStatutProfesseur : public TXiStatutProfesseur_Base
{
    CV_CLASSE(TXiStatutProfesseur, TXiStatutProfesseur_Base)

    using TXiStatutProfesseur_Base::TXiStatutProfesseur_Base;

    // (Quotite - T1 - T3 - T2Forfait) / T1; 0.0 for 0 or a T1 not above 0.
    // EExceptionArticleInexistant for a missing status.
    double RatioT2(Cardinal ANumero) const;
    // The amount times the ratio, to the nearest integer, a half to even.
    Integer RepartirT2(Cardinal ANumero, Integer AMontant) const;
    // Quotite - T1 - T3 - T2Forfait; 0 when absent.
    Integer QuotiteRestante(Cardinal ANumero) const;
    // The first status, by number, whose ratio times 10000 is nearest the
    // target, nearer than the target itself; 0 when none.
    Cardinal StatutLePlusProche(double ACible) const;

    void InitialiserEnregistrement(TypeStatutProfesseur& AStatut) override;
};
