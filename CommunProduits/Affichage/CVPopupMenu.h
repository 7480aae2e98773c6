#pragma once
// The toolkit's popup menu: owner-drawn, and telling its user just before it
// opens and once it has closed, so that a context menu can be filled at the
// last moment and cleaned up afterwards.

#include "compat/vcl/Menus.h"

class TCVPopupMenu : public TPopupMenu
{
    CV_CLASSE(TCVPopupMenu, TPopupMenu)

    explicit TCVPopupMenu(TComponent* AOwner = nullptr);

    // The closing is told also when the chosen item's click raises.
    void Popup(Integer X, Integer Y) override;

    TNotifyEvent OnInitBeforePopup;
    TNotifyEvent OnPopupClosed;

protected:
    virtual void DeclencherPopupClosed();
};
