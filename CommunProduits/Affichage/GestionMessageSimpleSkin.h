#pragma once
// The graphical handler of simple messages: each request becomes one of the
// skinned message boxes, shown, and its answer returned as a modal result.

#include "CommunProduits/Affichage/I_MessageSimple.h"
#include "CommunProduits/Affichage/CVBoiteDeDialogue.h"

class TGestionMessageSimpleSkin : public TObjetInterfacable, public virtual IGestionMessageSimple
{
    CV_CLASSE(TGestionMessageSimpleSkin, TObjetInterfacable)
    CV_INTERFACES(TGestionMessageSimpleSkin, IGestionMessageSimple)

    explicit TGestionMessageSimpleSkin(bool AEstInteractif);

    // AAfficher false: 1 for information and help, 6 otherwise.
    // ALibererApres: waits for the answer, then frees the box.
    Integer AfficherMessage(bool AAfficher, const QString& AMessage, const QString& ATitre, Byte AGenre,
                            TMsgDlgButtons ABoutons, TControl* AControle, bool AAjusterLargeur, bool ALibererApres,
                            Byte AModeCase, Byte AOptions) override;
    Integer AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre, Integer ADelai, Byte AGenre,
                                     TMsgDlgButtons ABoutons, bool ALibererApres, Byte AModeCase, Byte AOptions) override;
    bool EstInteractif() override { return FEstInteractif; }

    // The dialog buttons of a request's buttons, bit by bit.
    static TCVBDBoutons BoutonsDialogue(TMsgDlgButtons ABoutons);
    // The width a text and its title ask for: 300 at least.
    static Integer LargeurAjustee(const QString& AMessage, const QString& ATitre);

    // The last box made (for tests, which answer it while it is shown).
    static TCVCustomBoiteDeDialogue* DerniereBoite();

private:
    bool FEstInteractif;
};
