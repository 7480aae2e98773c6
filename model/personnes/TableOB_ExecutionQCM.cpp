#include "model/personnes/TableOB_ExecutionQCM.h"

bool TXiExecutionQCM::UnDevoirSansExecution(const TCardinalDynArray& ADevoirs) const
{
    for (Cardinal d : ADevoirs)
        if (ExecutionDuDevoir(d) == 0)
            return true;
    return false;
}

TCardinalDynArray TXiExecutionQCM::ListeParServiceProgramme(Cardinal AServiceProgramme) const
{
    TypeExecutionQCM cle;
    cle.GenreReference1 = TypeReferenceExecutionQCM::TR_ServiceProgramme;
    cle.NumeroReference1 = AServiceProgramme;
    return IndexReference1()->GetNumerosArticles(cle, 2);
}

TCardinalDynArray TXiExecutionQCM::ListeParProgrammeTAF(Cardinal AProgrammeTAF) const
{
    TypeExecutionQCM cle;
    cle.GenreReference2 = TypeReferenceExecutionQCM::TR_ProgrammeTAF;
    cle.NumeroReference2 = AProgrammeTAF;
    return IndexReference2()->GetNumerosArticles(cle, 2);
}

Cardinal TXiExecutionQCM::GetNumeroDevoir(Cardinal ANumero) const
{
    const TypeExecutionQCM* e = Contenu(ANumero);
    return e ? ::GetNumeroDevoir(*e) : 0;
}

Cardinal TXiExecutionQCM::GetNumeroServiceProgramme(Cardinal ANumero) const
{
    const TypeExecutionQCM* e = Contenu(ANumero);
    return e ? ::GetNumeroServiceProgramme(*e) : 0;
}

Cardinal TXiExecutionQCM::GetNumeroProgrammeTAF(Cardinal ANumero) const
{
    const TypeExecutionQCM* e = Contenu(ANumero);
    return e ? ::GetNumeroProgrammeTAF(*e) : 0;
}
