#include "model/ParametresOB_ExportNotavia.h"

TParametresExportAutoNotaVia TParametresExportNotavia::GetParametres() const
{
    TParametresExportAutoNotaVia p;
    p.Repertoire = GetRepertoire();
    p.Actif = GetActif();
    p.Frequence = GetFrequence();
    p.Heure = GetHeure();
    p.Intervalle = GetIntervalle();
    p.GestionGroupe = GetGestionGroupe();
    return p;
}
