#pragma once
// The templates of ECTS recaps, with the default one that new classes receive.

#include "model/MaquettesCommunes.h"
#include "model/TableOB_Entete.h"
#include "model/TableOB_Signature.h"
#include "model/TableOB_MaquetteRecapECTS.decl.h"

class TXiMaquetteRecapECTS : public TXiMaquetteRecapECTS_Base
{
    CV_CLASSE(TXiMaquetteRecapECTS, TXiMaquetteRecapECTS_Base)

    using TXiMaquetteRecapECTS_Base::TXiMaquetteRecapECTS_Base;

    bool EstSupprimable(Cardinal ANumero) override { return MaquetteSupprimable(this, ANumero); }
    // A new template prints the principal header; with none yet, its header
    // is 0 and the reference check refuses it.
    void InitialiserEnregistrement(TypeMaquetteRecapECTS& AMaquette) override;
};
