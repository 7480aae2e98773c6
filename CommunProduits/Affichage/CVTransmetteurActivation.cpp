#include "CommunProduits/Affichage/CVTransmetteurActivation.h"

void TCVTransmetteurActivation::TransmettreActivation(TControl* AControl, bool AActivation)
{
    TransmettreActivation(AControl, AActivation, {});
}

void TCVTransmetteurActivation::TransmettreActivation(TControl* AControl, bool AActivation,
                                                      const QList<TControl*>& AControlsAIgnorer)
{
    if (!AControl)
        return;
    // A child's own handling may change the list; walk a copy.
    QList<TGarde<TControl>> enfants;
    for (Integer i = 0; i < AControl->ControlCount(); ++i)
        enfants.append(TGarde<TControl>(AControl->Controls(i)));
    for (const TGarde<TControl>& g : enfants) {
        TControl* enfant = g.Get();
        if (!enfant || AControlsAIgnorer.contains(enfant))
            continue;
        enfant->SetEnabled(AActivation);
        if (!dynamic_cast<ITransmetteurActivable*>(enfant) && g.Get())
            TransmettreActivation(enfant, AActivation, AControlsAIgnorer);
    }
}

void TCVTransmetteurActivation::MAJActivationDesDescandants(bool AActivation)
{
    TransmettreActivation(FParent, AActivation);
    if (AActivation && FSurActivation)
        FSurActivation(FParent);
    if (FParent)
        FParent->Invalidate();
}
