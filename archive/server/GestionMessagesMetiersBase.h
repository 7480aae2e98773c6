#pragma once
// The business messages of a base: producers whose messages are shown once
// the base has been read, from the idle queue, as soon as every attached
// analyser allows it. Switched off while a base is replaced.

#include "netbase/base/NetBase.h"
#include "transport/client/TraitementDiffere.h"

#include "core/xi/BaseXi.h"

#include <QList>

struct IMessageMetierBase : virtual IInterface
{
    CV_INTERFACE(IMessageMetierBase, IInterface, "{7C75685D-F6A5-4DB2-B9DA-57932422E30A}")
    virtual bool MessageAAfficher() = 0;
    // Produces and shows the message.
    virtual void TraiterMessage() = 0;
};

class TTraitementDiffereMessageMetier;

class TGestionMessagesMetiersBase : public TObject
{
    CV_CLASSE(TGestionMessagesMetiersBase, TObject)

    // Subscribes to the network base's events until destroyed.
    TGestionMessagesMetiersBase(TBaseXi* ABaseXi, TNetBase* ANetBase, const Ref<IGestionTraitementDiffere>& AGestionTraitementDiffere,
                                const QList<Ref<IAnalyseurExecutionPossibleTraitementDiffere>>& AAnalyseurs,
                                const QList<Ref<IMessageMetierBase>>& AMessages);
    ~TGestionMessagesMetiersBase() override;

    void GestionActivationGestionMessages(bool AActif) { FActif = AActif; }
    bool AffichagePossible();
    // Runs every producer; one that fails does not stop the others.
    void Traitement();

    // The network base's events; public for the subscription.
    void SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
    // The state of the network base during which nothing is queued.
    static constexpr Byte cEtatSansMessages = 19;

private:
    TBaseXi* FBaseXi;
    TNetBase* FNetBase;
    QList<Ref<IMessageMetierBase>> FMessagesMetiers;
    QList<Ref<IAnalyseurExecutionPossibleTraitementDiffere>> FAnalyseursMessagesMetiers;
    Ref<IGestionTraitementDiffere> FGestionTraitementDiffere;
    Ref<ITraitementDiffere> FTraitementDiffere;
    bool FActif = true;
};

class TTraitementDiffereMessageMetier : public TTraitementDiffere
{
    CV_CLASSE(TTraitementDiffereMessageMetier, TTraitementDiffere)

    explicit TTraitementDiffereMessageMetier(TGestionMessagesMetiersBase* AGestion) : FGestion(AGestion) {}
    bool ExecuterTraitement() override;
    bool EstExecutable() override { return !FGestion || FGestion->AffichagePossible(); }
    void Detacher() override { FGestion = nullptr; }

private:
    TGestionMessagesMetiersBase* FGestion;
};
