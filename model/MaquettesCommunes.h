#pragma once
// What the templates of report cards, transcripts and ECTS recaps share: the
// texts and option values of a new template, and the default template that
// may not be deleted.

#include "compat/rtl/ResourceStrings.h"
#include "model/Type_OptionEnteteEtablissementPourReleveEtBulletin.decl.h"
#include "model/Type_OptionsAffichageElevePourReleveEtBulletin.decl.h"
#include "model/Type_OptionsQuelsServicesPourReleveEtBulletin.decl.h"
#include "model/Type_OptionsRerIvorazarPourReleveEtBulletin.decl.h"

namespace RS_MaquettesCommunes {
CV_RESOURCESTRING(MaquettesCommunes, STitreBulletin, "Bulletin du <<Période>>")
CV_RESOURCESTRING(MaquettesCommunes, STitreReleve, "Relevé du <<Période>>")
CV_RESOURCESTRING(MaquettesCommunes, STitreRecapECTS, "Récapitulatif du <<Période>>")
CV_RESOURCESTRING(MaquettesCommunes, SNomEntete, "CALVERN SYSTEMS")
CV_RESOURCESTRING(MaquettesCommunes, SLibelleAppreciation, "Appréciations")
CV_RESOURCESTRING(MaquettesCommunes, SLibelleCorrection, "Correction")
CV_RESOURCESTRING(MaquettesCommunes, SLibelleMoyenneCorrigee, "Moyenne corrigée")
CV_RESOURCESTRING(MaquettesCommunes, SNomSignataire1, "Le chef d'établissement")
CV_RESOURCESTRING(MaquettesCommunes, SNomSignataire2, "Le chef d'établissement-adjoint")
} // namespace RS_MaquettesCommunes

// The fields every new template starts with; the caller adds its own.
template <class T>
void InitialiserMaquetteCommune(T& AMaquette, const QString& ATitre, Cardinal ANumeroEntete)
{
    using namespace RS_MaquettesCommunes;
    AMaquette = T();
    AMaquette.EstParDefaut = false;
    AMaquette.Titre = ATitre;
    AMaquette.OptionEnteteEtablissement = TypeOptionEnteteEtablissementPourReleveEtBulletin::TOEERB_EnteteDefiniDansParametre;
    AMaquette.NomEntete = SNomEntete;
    AMaquette.NumeroEntete = ANumeroEntete;
    AMaquette.OptionsAffichageEleve = {TypeOptionsAffichageElevePourReleveEtBulletin::TOAERB_AfficherDateNaissance,
                                       TypeOptionsAffichageElevePourReleveEtBulletin::TOAERB_AfficherEffectifClasse,
                                       TypeOptionsAffichageElevePourReleveEtBulletin::TOAERB_AfficherLibelleClasse};
    AMaquette.LibelleCorrection = SLibelleCorrection;
    AMaquette.LibelleMoyenneCorrigee = SLibelleMoyenneCorrigee;
    using Q = TypeOptionsQuelsServicesPourReleveEtBulletin;
    const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin tous = {
        Q::TOQSRB_SansNoteCauseAbsence, Q::TOQSRB_SansNoteCauseNonNote, Q::TOQSRB_SansNoteCauseDispense,
        Q::TOQSRB_SansNoteCauseInapte,  Q::TOQSRB_SansNoteCauseNonRendu, Q::TOQSRB_SansNoteSansCause,
        Q::TOQSRB_SansDevoir,           Q::TOQSRB_DeCoefficientNul};
    AMaquette.OptionsAffichageQuelsServices = tous;
    AMaquette.OptionsAffichageQuelsSousServices = tous;
    AMaquette.OptionsAffichageRerIvorazar = {TypeOptionsRerIvorazarPourReleveEtBulletin::TOVSRB_AfficherAbsencesInjustifiees};
    AMaquette.AvecSignataire1 = false;
    AMaquette.NomSignataire1 = SNomSignataire1;
    AMaquette.NumeroSignature1 = 0;
    AMaquette.AvecSignataire2 = false;
    AMaquette.NomSignataire2 = SNomSignataire2;
    AMaquette.NumeroSignature2 = 0;
}

// The default template stays; any other goes only when nothing names it.
template <class TTable>
bool MaquetteSupprimable(TTable* ATable, Cardinal ANumero)
{
    return ANumero != ATable->MaquetteParDefaut() && !ATable->EstReference(ANumero);
}
