#pragma once
// The toolkit's modal dialog: a form holding one content control above a
// bar of standard buttons taken from a fixed catalogue. It sizes itself
// around the content, closes itself when a button is pressed and answers
// ShowModal with the modal result of the button pressed.

#include "CommunProduits/Affichage/CVBouton.h"
#include "CommunProduits/Affichage/CVForm.h"
#include "CommunProduits/Affichage/CVSkinPanel.h"

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Sets.h"
#include "compat/vcl/Forms.h"

#include <array>

namespace RS_CVBoiteDeDialogue {
CV_RESOURCESTRING(CVBoiteDeDialogue, SOui, "&Oui")
CV_RESOURCESTRING(CVBoiteDeDialogue, SOuiPourTous, "Oui pour tous")
CV_RESOURCESTRING(CVBoiteDeDialogue, SNon, "&Non")
CV_RESOURCESTRING(CVBoiteDeDialogue, SNonPourTous, "Non pour tous")
CV_RESOURCESTRING(CVBoiteDeDialogue, SAnnuler, "&Annuler")
CV_RESOURCESTRING(CVBoiteDeDialogue, SValider, "&Valider")
CV_RESOURCESTRING(CVBoiteDeDialogue, SReessayer, "&Réessayer")
CV_RESOURCESTRING(CVBoiteDeDialogue, SVoirDonnees, "Voir les données concernées")
CV_RESOURCESTRING(CVBoiteDeDialogue, SExtraireDonnees, "Extraire les données concernées")
CV_RESOURCESTRING(CVBoiteDeDialogue, SFermer, "&Fermer")
CV_RESOURCESTRING(CVBoiteDeDialogue, SCreer, "&Créer")
CV_RESOURCESTRING(CVBoiteDeDialogue, SInterrompre, "&Interrompre")
CV_RESOURCESTRING(CVBoiteDeDialogue, SExporter, "&Exporter")
CV_RESOURCESTRING(CVBoiteDeDialogue, SEnvoyerRapport, "&Envoyer le rapport")
CV_RESOURCESTRING(CVBoiteDeDialogue, SConfirmerSuppression, "Confirmer la suppression")
} // namespace RS_CVBoiteDeDialogue

CV_ENUM(TCVBDBouton, CVBAucun, CVBInfo, CVBYes, CVBYesToAll, CVBNo, CVBNoToAll, CVBCancel, CVBOK, CVBRetry,
        CVBVoirDonnees, CVBExtraireDonnees, CVBFermer, CVBCreer, CVBInterrompre, CVBExporter, CVBRappErr,
        CVBSuppression)
using TCVBDBoutons = TEnsemble<TCVBDBouton>;

inline constexpr TModalResult mrNoToAll = 13;
inline constexpr TModalResult mrYesToAll = 14;

class TCVCustomBoiteDeDialogue : public TCVSkinForm
{
    CV_CLASSE(TCVCustomBoiteDeDialogue, TCVSkinForm)

    static constexpr int NombreBoutons = 17;

    // Plain creation; CreateInterne builds the dialog.
    explicit TCVCustomBoiteDeDialogue(TComponent* AOwner = nullptr);
    ~TCVCustomBoiteDeDialogue() override;

    // Builds the dialog; the dialog owns the content from then on.
    virtual void CreateInterne(TCustomForm* AOwner, TCVBDBoutons ABoutons, const QString& ATitre, TControl* AContenu);

    TCVBDBoutons Boutons() const { return FBoutons; }
    void SetBoutons(TCVBDBoutons ABoutons);
    void SetOnClickBouton(TCVBDBouton ABouton, TNotifyEvent AHandler);
    void SetBoutonActif(TCVBDBouton ABouton, bool AActif);
    void FocaliserBouton(TCVBDBouton ABouton);
    void SetTailleContenu(Integer ALargeur, Integer AHauteur);
    void AjusterTaille(bool ATailleMinimale);
    Integer AfficherModal();
    virtual void Afficher(bool AAttendre);
    Integer ShowModal() override;
    static TModalResult ModalResultBouton(TCVBDBouton ABouton);
    virtual void SetTitre(const QString& ATitre);
    static TCVCustomBoiteDeDialogue* BoiteDeDialogueParente(TControl* AControle);

    TCVBDBouton BoutonClique() const { return FBoutonClique; }
    // The button of a catalogue value, or nullptr when it is not shown.
    TCVButton* Bouton(TCVBDBouton ABouton) const { return FBoutonsCrees[std::size_t(ABouton)]; }
    TCVSkinPanel* PanelContenu() const { return FPanelContenu; }
    TCVSkinPanel* PanelBoutons() const { return FPanelBoutons; }
    TControl* Contenu() const { return FContenu; }
    Integer Marge() const { return FMarge; }
    // The width the buttons ask for (the form's minimum width).
    Integer LargeurMinimale() const { return Constraints()->MinWidth; }
    // What the system close command does: closing by the window leaves the
    // recorded button as it was.
    void FermerParSysteme();

protected:
    virtual void CreerEntete() {}
    virtual Integer HauteurEntete() { return 0; }
    virtual void ActualiserAide() {}
    void InitialiserDimensions() override;
    void Dispatch(TMessage& AMessage) override;
    // Recomputes the minimum width from the buttons.
    void CalculerLargeurMinimale();

    Integer FMarge = 3;

private:
    void ClicBouton(TObject* ASender);
    void ToucheEchap(TObject* ASender, Word& AKey, TShiftState AShift);
    void PlacerBoutons();
    void LibererBoutons();

    TCVSkinPanel* FPanelContenu = nullptr;
    TControl* FContenu = nullptr;
    TCVBDBoutons FBoutons;
    TCVSkinPanel* FPanelBoutons = nullptr;
    std::array<TCVButton*, NombreBoutons> FBoutonsCrees{};
    std::array<Integer, NombreBoutons> FLargeurs{};
    std::array<TNotifyEvent, NombreBoutons> FClics{};
    std::array<QString, NombreBoutons> FLibelles{};
    std::array<bool, NombreBoutons> FActifs{};
    TCVBDBouton FBoutonClique = TCVBDBouton::CVBAucun;
    bool FConstruite = false;
};

class TCVBoiteDeDialogueGenerale : public TCVCustomBoiteDeDialogue
{
    CV_CLASSE(TCVBoiteDeDialogueGenerale, TCVCustomBoiteDeDialogue)

    explicit TCVBoiteDeDialogueGenerale(TComponent* AOwner = nullptr) : TCVCustomBoiteDeDialogue(AOwner) {}

    void CreateInterne(TCustomForm* AOwner, TCVBDBoutons ABoutons, const QString& ATitre, TControl* AContenu) override;
    bool BordureSimple() const { return BorderStyle() == TFormBorderStyle::bsNone; }
    void SetBordureSimple(bool AValeur);

protected:
    void paintEvent(QPaintEvent* AEvenement) override;
};

// A general dialog built at once.
TCVBoiteDeDialogueGenerale* NouvelleBoiteDeDialogue(TCustomForm* AOwner, TCVBDBoutons ABoutons, const QString& ATitre,
                                                    TControl* AContenu);
