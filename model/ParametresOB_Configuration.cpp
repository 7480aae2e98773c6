#include "model/ParametresOB_Configuration.h"

#include "model/I_GestionnaireRepertoires.h"
#include "model/PaysDistribution.h"

#include "compat/win/CVPath.h"
#include "compat/win/DossiersSpeciaux.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

QString TParametresConfiguration::IndicatifSMSParDefaut() const
{
    switch (PaysDistributionDe(this)) {
    case TypePaysDistribution::ITALIE:
        return u"39"_s;
    case TypePaysDistribution::ANGLETERRE:
        return u"44"_s;
    default:
        return u"33"_s;
    }
}

QString TParametresConfiguration::NomFichierHTMLParDefaut() const
{
    QString nomBase = QFileInfo(NomFichierBaseDe(this)).completeBaseName();
    while (!nomBase.isEmpty() && nomBase.back().isSpace())
        nomBase.chop(1);
    QString dossier = TPath::Make(DossierSpecialSysteme(CSIDL_LOCAL_APPDATA), u"Dossier_HTML"_s, false);
    if (!nomBase.isEmpty())
        dossier = TPath::Make(dossier, nomBase, false);
    return TPath::Make(dossier, u"index.htm"_s, false);
}

void TParametresConfiguration::InitialiserParDefaut()
{
    InitialiserValeursParDefaut();
    FIndicatifSMSDefaut = IndicatifSMSParDefaut();
    FNomFichierHTML = NomFichierHTMLParDefaut();
    FGestionEchelleNotation = PaysDistributionDe(this) != TypePaysDistribution::ITALIE;
    FMessageAlerteSondageEtudiant = RS_ParametresOB_Configuration::SMessageAlerteSondageEtudiant.Texte();
    FListeCoursNonPlacables_Avant15_0_0.clear();
}
