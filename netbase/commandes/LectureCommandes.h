#pragma once
// The reader of the command fluxes the server broadcasts: it decodes the
// commands one after the other and executes each on this copy of the base,
// telling the subscribers before and after each batch. A flux that arrives
// while a batch executes is read completely by a reader of its own, inside
// the outer batch's pair of events.

#include "netbase/commandes/Commandes.h"

#include "transport/invocation/InvocateursMultiples.h"

struct IAbonneExecutionCommandesSurClient : virtual IInterface
{
    CV_INTERFACE(IAbonneExecutionCommandesSurClient, IInterface, "{B38C1CAD-FBC3-4393-B243-D9046B2B2EE1}")
    virtual void SurAvantExecutionCommandes(bool AEstEmetteur) = 0;
    // Also after a failure.
    virtual void SurApresExecutionCommandes(bool AEstEmetteur) = 0;
};
CV_OPERATIONS(IAbonneExecutionCommandesSurClient, CV_OP(SurAvantExecutionCommandes, "AEstEmetteur"),
              CV_OP(SurApresExecutionCommandes, "AEstEmetteur"))

CV_RELAIS(IAbonneExecutionCommandesSurClient)
    CV_RELAYER(SurAvantExecutionCommandes, 1)
    CV_RELAYER(SurApresExecutionCommandes, 1)
CV_FIN_RELAIS

class TLectureEcritureCommandesModifications : public TObject
{
    CV_CLASSE(TLectureEcritureCommandesModifications, TObject)

    explicit TLectureEcritureCommandesModifications(const Ref<IContexteSerialisation>& AContexteSerialisation);
    ~TLectureEcritureCommandesModifications() override;

    // A command that cannot be read, or whose execution raises, stops the
    // batch: those before it stay applied, the exception goes on after the
    // closing event. Results returned by executions are dropped.
    void LireCommandes(const QByteArray& AFluxCommandes, TGestionnaireInvocateursMultiples* AGestionnaireEvenement,
                       bool AEstEmetteur);

    bool Occupe() const { return FStreamTravail->Size() > 0; }

private:
    Ref<IContexteSerialisation> FContexteSerialisation;
    TMemoryStream* FStreamTravail;
};

void InitialiserUnite_LectureCommandes();
