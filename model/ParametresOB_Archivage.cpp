#include "model/ParametresOB_Archivage.h"

#include "model/I_GestionnaireRepertoires.h"

using namespace Qt::StringLiterals;

void TParametresCPArchivage::GetParametresParDefaut(TypeParametresArchivage& AParametres, bool APasDansLePasse) const
{
    const TDateTime maintenant = Maintenant();
    AParametres.ArchivageActif = true;
    AParametres.OptionsArchivage = TypeOptionsArchivage{TypeOptionArchivage::oaQuotidien};
    AParametres.HeureArchivage = TDateTime(1.0 / 3.0);
    AParametres.NombreArchivesMax = 15;
    AParametres.RepertoireArchivage = RepertoireParDefaut();
    AParametres.DateProchainArchivage = DateOf(maintenant) + AParametres.HeureArchivage.Valeur();
    AParametres.AvecPhoto = false;
    AParametres.AvecDocJoint = false;
    AParametres.AvecLettreEnvoyee = false;
    if (APasDansLePasse && AParametres.DateProchainArchivage < maintenant)
        AParametres.DateProchainArchivage += 1.0;
}

void TParametresCPArchivage::InitialiserParDefaut()
{
    TypeParametresArchivage p;
    GetParametresParDefaut(p, false);
    FArchivageActif = p.ArchivageActif;
    FOptionsArchivage = p.OptionsArchivage;
    FHeureArchivage = p.HeureArchivage;
    FNombreArchivesMax = p.NombreArchivesMax;
    FRepertoireArchivage = p.RepertoireArchivage;
    FDateProchainArchivage = p.DateProchainArchivage;
    FAvecPhoto = p.AvecPhoto;
    FAvecDocJoint = p.AvecDocJoint;
    FAvecLettreEnvoyee = p.AvecLettreEnvoyee;
}

TypeParametresArchivage TParametresCPArchivage::GetParametres() const
{
    TypeParametresArchivage p;
    p.ArchivageActif = GetArchivageActif();
    p.OptionsArchivage = GetOptionsArchivage();
    p.HeureArchivage = GetHeureArchivage();
    p.NombreArchivesMax = GetNombreArchivesMax();
    p.RepertoireArchivage = GetRepertoireArchivage();
    p.DateProchainArchivage = GetDateProchainArchivage();
    p.AvecPhoto = GetAvecPhoto();
    p.AvecDocJoint = GetAvecDocJoint();
    p.AvecLettreEnvoyee = GetAvecLettreEnvoyee();
    return p;
}

QString TParametresCPArchivage::RepertoireParDefaut() const
{
    return RepertoireParDefautDe(this, u"ARCHIVAGE"_s, FSousRepertoire, FAjouterSousRepertoire);
}

void TParametresCPArchivage::VerifierRepertoire(bool AForcer)
{
    if (FRepertoireArchivage.isEmpty() || AForcer)
        FRepertoireArchivage = RepertoireParDefaut();
    CreerRepertoireSiAbsent(FRepertoireArchivage);
}
