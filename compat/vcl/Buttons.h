#pragma once
// The speed button: a button that takes no focus and, given a group index,
// stays down until another button of its group (same parent, same index)
// goes down, or until clicked again when the group may be all up.

#include "compat/vcl/Controls.h"

#include <QToolButton>

class TSpeedButton : public TControlImpl<QToolButton>
{
    CV_CLASSE(TSpeedButton, TControlImpl<QToolButton>)

    explicit TSpeedButton(TComponent* AOwner = nullptr);

    void SetCaption(const QString& ACaption) override;
    bool Flat() const { return autoRaise(); }
    void SetFlat(bool AValeur) { setAutoRaise(AValeur); }
    // 0: a plain button that never stays down.
    Integer GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(Integer AValeur);
    // Shared by the whole group.
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool AValeur);
    bool Down() const { return FDown; }
    // Refused without a group, and refused upwards while the group may not
    // be all up.
    void SetDown(bool AValeur);

protected:
    bool ClicParSouris() const override { return false; }

private:
    void ClicUtilisateur();
    template <class F>
    void PourLeGroupe(F AFaire);
    void MontrerEtat();

    Integer FGroupIndex = 0;
    bool FAllowAllUp = false;
    bool FDown = false;
};
