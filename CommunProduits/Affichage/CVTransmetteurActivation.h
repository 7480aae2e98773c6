#pragma once
// The cascade of enabling that a container owns: enabling or disabling the
// container sets every descendant the same way, except below a container
// that handles its own descendants (ITransmetteurActivable).

#include "compat/vcl/Controls.h"

#include <QList>

#include <memory>

// A container that handles the activation of its own descendants.
class ITransmetteurActivable
{
public:
    virtual TNotifyEvent GetSurActivationB() = 0;
    virtual void SetSurActivationB(const TNotifyEvent& AEvenement) = 0;

protected:
    ~ITransmetteurActivable() = default;
};

class TCVTransmetteurActivation : public TObject
{
    CV_CLASSE(TCVTransmetteurActivation, TObject)

    explicit TCVTransmetteurActivation(TControl* AParent) : FParent(AParent) {}

    TNotifyEvent GetSurActivationB() const { return FSurActivation; }
    void SetSurActivationB(const TNotifyEvent& AEvenement) { FSurActivation = AEvenement; }

    static void TransmettreActivation(TControl* AControl, bool AActivation);
    static void TransmettreActivation(TControl* AControl, bool AActivation, const QList<TControl*>& AControlsAIgnorer);
    // The cascade from the container; when enabled again, SurActivation
    // (after the children, so that it can disable some again); then a repaint.
    void MAJActivationDesDescandants(bool AActivation);

private:
    TControl* FParent;
    TNotifyEvent FSurActivation;
};
