#include "model/ParametresOB_ImportSQL.h"

TParametresImportAutoSQL TParametresImportSQL::GetParametres(TypeImportAsciiAutomatique AType) const
{
    TParametresImportAutoSQL p;
    p.NomFormat = GetNomFormat(AType);
    p.Actif = GetActif(AType);
    p.Frequence = GetFrequence(AType);
    p.Heure = GetHeure(AType);
    p.Intervalle = GetIntervalle(AType);
    return p;
}
