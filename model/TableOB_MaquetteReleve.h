#pragma once
// The templates of transcripts of grades, with the default one that new classes receive.

#include "model/MaquettesCommunes.h"
#include "model/TableOB_Entete.h"
#include "model/TableOB_Signature.h"
#include "model/TableOB_MaquetteReleve.decl.h"

class TXiMaquetteReleve : public TXiMaquetteReleve_Base
{
    CV_CLASSE(TXiMaquetteReleve, TXiMaquetteReleve_Base)

    using TXiMaquetteReleve_Base::TXiMaquetteReleve_Base;

    bool EstSupprimable(Cardinal ANumero) override { return MaquetteSupprimable(this, ANumero); }
    // A new template prints the principal header; with none yet, its header
    // is 0 and the reference check refuses it.
    void InitialiserEnregistrement(TypeMaquetteReleve& AMaquette) override;
};
