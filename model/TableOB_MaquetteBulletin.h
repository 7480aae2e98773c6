#pragma once
// The templates of report cards, with the default one that new classes receive.

#include "model/MaquettesCommunes.h"
#include "model/TableOB_Entete.h"
#include "model/TableOB_Signature.h"
#include "model/TableOB_MaquetteBulletin.decl.h"

class TXiMaquetteBulletin : public TXiMaquetteBulletin_Base
{
    CV_CLASSE(TXiMaquetteBulletin, TXiMaquetteBulletin_Base)

    using TXiMaquetteBulletin_Base::TXiMaquetteBulletin_Base;

    bool EstSupprimable(Cardinal ANumero) override { return MaquetteSupprimable(this, ANumero); }
    // A new template prints the principal header; with none yet, its header
    // is 0 and the reference check refuses it.
    void InitialiserEnregistrement(TypeMaquetteBulletin& AMaquette) override;

    // The services-and-averages columns of a new report card.
    static TypeEnsembleOptionServiceEtMoyennePourBulletin OptionsServiceEtMoyenneParDefaut();
    // N exists and allows correction together with the student's general
    // average.
    bool AvecMoyenneGeneraleCorrigee(Cardinal ANumero) const;
    // N exists and does not show levels alone.
    bool AvecMoyennes(Cardinal ANumero) const;
    // N exists and shows levels.
    bool AvecNiveaux(Cardinal ANumero) const;
};
