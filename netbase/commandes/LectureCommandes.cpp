#include "netbase/commandes/LectureCommandes.h"

#include "netbase/fichier/NetFormatter.h"

namespace RS_LectureCommandes {
CV_RESOURCESTRING(LectureCommandes, SSectionIncomplete, "Flux de commandes incomplet")
}

TLectureEcritureCommandesModifications::TLectureEcritureCommandesModifications(const Ref<IContexteSerialisation>& AContexteSerialisation)
    : FContexteSerialisation(AContexteSerialisation), FStreamTravail(Nouveau<TMemoryStream>())
{
}

TLectureEcritureCommandesModifications::~TLectureEcritureCommandesModifications()
{
    Liberer(FStreamTravail);
}

namespace {

void Annoncer(TGestionnaireInvocateursMultiples* AGestionnaire, bool AAvant, bool AEstEmetteur)
{
    if (!AGestionnaire)
        return;
    try {
        const Ref<IAbonneExecutionCommandesSurClient> proxy =
            AGestionnaire->GetInvocateur<Ref<IAbonneExecutionCommandesSurClient>>()->Invocateur();
        if (AAvant)
            proxy->SurAvantExecutionCommandes(AEstEmetteur);
        else
            proxy->SurApresExecutionCommandes(AEstEmetteur);
    } catch (...) {
        // A subscriber never disturbs the batch.
    }
}

} // namespace

void TLectureEcritureCommandesModifications::LireCommandes(const QByteArray& AFluxCommandes,
                                                           TGestionnaireInvocateursMultiples* AGestionnaireEvenement, bool AEstEmetteur)
{
    if (Occupe()) {
        TLectureEcritureCommandesModifications imbrique(FContexteSerialisation);
        imbrique.LireCommandes(AFluxCommandes, AGestionnaireEvenement, AEstEmetteur);
        return;
    }
    Annoncer(AGestionnaireEvenement, true, AEstEmetteur);
    try {
        if (!AFluxCommandes.isEmpty())
            FStreamTravail->WriteBuffer(AFluxCommandes.constData(), AFluxCommandes.size());
        FStreamTravail->SetPosition(0);
        const Ref<IFormatter> tenu = NouveauRef<IFormatter, TNetDatabaseFormatter>(TEncoding::UTF8(), FStreamTravail, nullptr);
        auto* formateur = static_cast<TNetDatabaseFormatter*>(ObjetDe(tenu.Get()));
        formateur->SetContexte(FContexteSerialisation);
        while (formateur->SectionCommandeSuivante()) {
            TypeSectionCommande section;
            const Ref<IResultat> r = formateur->LireCommande(section);
            if (section.Tronquee)
                throw EReadError(RS_LectureCommandes::SSectionIncomplete.Texte());
            TCommandeModification* commande = TFluxCommandes::LireCommande(section.Flux, FContexteSerialisation);
            try {
                commande->Executer();
            } catch (...) {
                Liberer(commande);
                throw;
            }
            Liberer(commande);
        }
    } catch (...) {
        FStreamTravail->SetSize(0);
        Annoncer(AGestionnaireEvenement, false, AEstEmetteur);
        throw;
    }
    FStreamTravail->SetSize(0);
    Annoncer(AGestionnaireEvenement, false, AEstEmetteur);
}

void InitialiserUnite_LectureCommandes()
{
    EnregistrerInterfaceDistante<IAbonneExecutionCommandesSurClient>();
}
