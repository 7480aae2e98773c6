#pragma once
// Runs of questionnaires. The references are read by the run's kind: an
// assignment run names its assignment in reference 1; a homework run names
// the programme service in reference 1 and the homework entry in
// reference 2.

#include "model/notation/TableOB_Devoir.h"
#include "model/personnes/TableOB_ExecutionQCM.decl.h"
#include "model/personnes/TableOB_ProgrammeTAF.h"
#include "model/personnes/TableOB_QCM.h"

inline Cardinal GetNumeroDevoir(const TypeExecutionQCM& AExecution)
{
    return AExecution.GenreExecutionQCM == TypeGenreExecutionQCM::EQ_Devoir ? AExecution.NumeroReference1 : 0;
}
// Nothing for a homework run.
inline void SetNumeroDevoir(TypeExecutionQCM& AExecution, Cardinal ADevoir)
{
    if (AExecution.GenreExecutionQCM == TypeGenreExecutionQCM::EQ_Devoir)
        AExecution.NumeroReference1 = ADevoir;
}
inline Cardinal GetNumeroServiceProgramme(const TypeExecutionQCM& AExecution)
{
    return AExecution.GenreExecutionQCM == TypeGenreExecutionQCM::EQ_TravailAFaire ? AExecution.NumeroReference1 : 0;
}
inline Cardinal GetNumeroProgrammeTAF(const TypeExecutionQCM& AExecution)
{
    return AExecution.GenreExecutionQCM == TypeGenreExecutionQCM::EQ_TravailAFaire ? AExecution.NumeroReference2 : 0;
}

class TXiExecutionQCM : public TXiExecutionQCM_Base
{
    CV_CLASSE(TXiExecutionQCM, TXiExecutionQCM_Base)

    using TXiExecutionQCM_Base::TXiExecutionQCM_Base;

    Cardinal ExecutionDuDevoir(Cardinal ADevoir) const
    {
        return ChercherExecution(TypeGenreExecutionQCM::EQ_Devoir, ADevoir, 0);
    }
    Cardinal ExecutionDuTravailAFaire(Cardinal AServiceProgramme, Cardinal AProgrammeTAF) const
    {
        return ChercherExecution(TypeGenreExecutionQCM::EQ_TravailAFaire, AServiceProgramme, AProgrammeTAF);
    }
    // True as soon as one assignment has no run; false for none.
    bool UnDevoirSansExecution(const TCardinalDynArray& ADevoirs) const;
    TCardinalDynArray ListeParServiceProgramme(Cardinal AServiceProgramme) const;
    TCardinalDynArray ListeParProgrammeTAF(Cardinal AProgrammeTAF) const;

    Cardinal GetNumeroDevoir(Cardinal ANumero) const;
    Cardinal GetNumeroServiceProgramme(Cardinal ANumero) const;
    Cardinal GetNumeroProgrammeTAF(Cardinal ANumero) const;
};
