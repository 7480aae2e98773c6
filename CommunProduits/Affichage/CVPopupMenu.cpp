#include "CommunProduits/Affichage/CVPopupMenu.h"

TCVPopupMenu::TCVPopupMenu(TComponent* AOwner) : TPopupMenu(AOwner) { SetOwnerDraw(true); }

void TCVPopupMenu::Popup(Integer X, Integer Y)
{
    if (OnInitBeforePopup)
        OnInitBeforePopup(this);
    try {
        inherited::Popup(X, Y);
    } catch (...) {
        DeclencherPopupClosed();
        throw;
    }
    DeclencherPopupClosed();
}

void TCVPopupMenu::DeclencherPopupClosed()
{
    if (OnPopupClosed)
        OnPopupClosed(this);
}
