#include "model/ParametresOB_ImportTexte.h"

using namespace Qt::StringLiterals;

void TParametresImportTexte::InitialiserParDefaut()
{
    for (int i = 0; i < NombreValeursEnum<TypeImportAsciiAutomatique>(); ++i) {
        FNomFormat[i].clear();
        FRepertoire[i].clear();
        FActif[i] = false;
        FFrequence[i] = TypeFrequenceImportExport::FE_Fermeture;
        FHeure[i] = TDateTime(0.75);
        FIntervalle[i] = 12;
    }
}

TParametresImportAutoASCII TParametresImportTexte::GetParametres(TypeImportAsciiAutomatique AType) const
{
    TParametresImportAutoASCII p;
    p.NomFormat = GetNomFormat(AType);
    p.Repertoire = GetRepertoire(AType);
    p.Actif = GetActif(AType);
    p.Frequence = GetFrequence(AType);
    p.Heure = GetHeure(AType);
    p.Intervalle = GetIntervalle(AType);
    return p;
}
