#include "model/ParametresOB_ExportICAL.h"

using namespace Qt::StringLiterals;

void TParametresExportICAL::InitialiserParDefaut()
{
    for (int i = 0; i < NombreValeursEnum<TypeGenreRessourceImp>(); ++i) {
        FRepertoire[i] = u"C:\\ICAL"_s;
        FNomFichier[i].clear();
        FExtension[i] = u".ics"_s;
        FActif[i] = false;
        FFrequence[i] = TypeFrequenceImportExport::FE_Fermeture;
        FHeure[i] = TDateTime(0.75);
        FIntervalle[i] = 12;
        FNomFichierAvecUID[i] = false;
        FNomFichierAvecCleUnique[i] = true;
    }
}

TParametresExportAutoICAL TParametresExportICAL::GetParametres(TypeGenreRessourceImp AType) const
{
    TParametresExportAutoICAL p;
    p.Repertoire = GetRepertoire(AType);
    p.NomFichier = GetNomFichier(AType);
    p.Extension = GetExtension(AType);
    p.Actif = GetActif(AType);
    p.Frequence = GetFrequence(AType);
    p.Heure = GetHeure(AType);
    p.Intervalle = GetIntervalle(AType);
    p.NomFichierAvecUID = GetNomFichierAvecUID(AType);
    p.NomFichierAvecCleUnique = GetNomFichierAvecCleUnique(AType);
    return p;
}
