#include "model/ParametresOB_Sauvegarde.h"

#include "model/I_GestionnaireRepertoires.h"

using namespace Qt::StringLiterals;

void TParametresCPSauvegarde::GetParametresParDefaut(TypeParametresSauvegarde& AParametres) const
{
    AParametres.SauvegardeActive = true;
    AParametres.FrequenceSauvegarde = 24;
    AParametres.RepertoireSauvegarde = RepertoireParDefaut();
    AParametres.CompteurDerniereSauvegarde = 0;
    AParametres.DateDerniereSauvegarde = TDateTime(0.0);
}

void TParametresCPSauvegarde::InitialiserParDefaut()
{
    TypeParametresSauvegarde p;
    GetParametresParDefaut(p);
    FSauvegardeActive = p.SauvegardeActive;
    FFrequenceSauvegarde = p.FrequenceSauvegarde;
    FRepertoireSauvegarde = p.RepertoireSauvegarde;
    FCompteurDerniereSauvegarde = p.CompteurDerniereSauvegarde;
    FDateDerniereSauvegarde = p.DateDerniereSauvegarde;
}

TypeParametresSauvegarde TParametresCPSauvegarde::GetParametres() const
{
    TypeParametresSauvegarde p;
    p.SauvegardeActive = GetSauvegardeActive();
    p.FrequenceSauvegarde = GetFrequenceSauvegarde();
    p.RepertoireSauvegarde = GetRepertoireSauvegarde();
    p.CompteurDerniereSauvegarde = GetCompteurDerniereSauvegarde();
    p.DateDerniereSauvegarde = GetDateDerniereSauvegarde();
    return p;
}

QString TParametresCPSauvegarde::RepertoireParDefaut() const
{
    return RepertoireParDefautDe(this, u"SAUVEGARDE"_s, FSousRepertoire, FAjouterSousRepertoire);
}

void TParametresCPSauvegarde::VerifierRepertoire(bool AForcer)
{
    if (FRepertoireSauvegarde.isEmpty() || AForcer)
        FRepertoireSauvegarde = RepertoireParDefaut();
    CreerRepertoireSiAbsent(FRepertoireSauvegarde);
}
