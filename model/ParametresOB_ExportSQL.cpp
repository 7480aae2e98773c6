#include "model/ParametresOB_ExportSQL.h"

TParametresExportAutoSQL TParametresExportSQL::GetParametres() const
{
    TParametresExportAutoSQL p;
    p.Repertoire = GetRepertoire();
    p.Actif = GetActif();
    p.Frequence = GetFrequence();
    p.Heure = GetHeure();
    p.Intervalle = GetIntervalle();
    p.Format = GetFormat();
    p.NomFichier = GetNomFichier();
    p.Encodage = GetEncodage();
    return p;
}
