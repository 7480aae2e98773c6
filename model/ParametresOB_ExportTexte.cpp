#include "model/ParametresOB_ExportTexte.h"

using namespace Qt::StringLiterals;

void TParametresExportTexte::InitialiserParDefaut()
{
    for (int i = 0; i < NombreValeursEnum<TypeExportAsciiAutomatique>(); ++i) {
        FNomFormat[i].clear();
        FRepertoire[i].clear();
        FNomFichier[i] = u"EXPAUTO_"_s + NomExportAsciiAutomatique(TypeExportAsciiAutomatique(i));
        FExtension[i] = u".txt"_s;
        FActif[i] = false;
        FFrequence[i] = TypeFrequenceImportExport::FE_Fermeture;
        FHeure[i] = TDateTime(0.75);
        FIntervalle[i] = 12;
    }
}

TParametresExportAutoASCII TParametresExportTexte::GetParametres(TypeExportAsciiAutomatique AType) const
{
    TParametresExportAutoASCII p;
    p.NomFormat = GetNomFormat(AType);
    p.Repertoire = GetRepertoire(AType);
    p.NomFichier = GetNomFichier(AType);
    p.Extension = GetExtension(AType);
    p.Actif = GetActif(AType);
    p.Frequence = GetFrequence(AType);
    p.Heure = GetHeure(AType);
    p.Intervalle = GetIntervalle(AType);
    return p;
}
