#pragma once
// The title band of screens, frames, dialogs and message boxes: a picture,
// a caption, up to eight fixed buttons and named buttons on the right, and
// the owner's controls in a left, a right and a stretched group, laid out
// again at the next paint whenever something changed. When the band is too
// narrow the grouped controls shrink in proportion and the caption goes.

#include "CommunProduits/Affichage/CVFlatBoutonImage.h"
#include "CommunProduits/Affichage/CVSkinPanel.h"

#include "compat/rtl/ResourceStrings.h"
#include "compat/vcl/ExtCtrls.h"
#include "compat/vcl/StdCtrls.h"

#include <QList>

#include <array>
#include <memory>

namespace RS_CVPanelTitre {
CV_RESOURCESTRING(CVPanelTitre, SHintPhoto, "Photo")
CV_RESOURCESTRING(CVPanelTitre, SHintContact, "Fiche contact")
CV_RESOURCESTRING(CVPanelTitre, SHintAide, "Aide")
CV_RESOURCESTRING(CVPanelTitre, SHintConfiguration, "Paramètres de l'affichage")
} // namespace RS_CVPanelTitre

CV_ENUM(TypeTitre, TT_Principal, TT_Secondaire, TT_PiedDePage, TT_CommandesApplication)

// The fixed buttons, by number.
inline constexpr int cBoutonBasculeCours = 1;
inline constexpr int cBoutonPhoto = 2;
inline constexpr int cBoutonContact = 3;
inline constexpr int cBoutonAssistant = 4;
inline constexpr int cBoutonAide = 5;
inline constexpr int cBoutonPunaise = 6;
inline constexpr int cBoutonPleinEcran = 7;
inline constexpr int cBoutonConfiguration = 8;

// Groups of AjouterControle.
inline constexpr int cGroupeGauche = 0;
inline constexpr int cGroupeDroite = 1;
inline constexpr int cGroupeEtire = 2;

// A control placed by the owner; the band does not own it.
class TCtrlRef
{
public:
    Integer FDefaultWidth = 0;
    Integer FLastWidth = 0;
    bool FLastVisible = false;
    Integer FCtrlSpace = 0;
    TGarde<TControl> FCtrl;
};

// A 20 x 20 picture button of the band. A button of a toggle group stays
// down until clicked again.
class TCVBoutonTitre : public TCVFlatBoutonImage
{
    CV_CLASSE(TCVBoutonTitre, TCVFlatBoutonImage)

    explicit TCVBoutonTitre(TComponent* AOwner = nullptr);

    QString Identifiant;
    bool DernierVisible = false;
};

class TCVCustomPanelTitre : public TCVCustomSkinPanel
{
    CV_CLASSE(TCVCustomPanelTitre, TCVCustomSkinPanel)

    explicit TCVCustomPanelTitre(TComponent* AOwner = nullptr);
    ~TCVCustomPanelTitre() override;

    QString Caption() const override;
    void SetCaption(const QString& ACaption) override;
    TAlignment Alignment() const;
    void SetAlignment(TAlignment AValeur);
    TypeTitre NiveauTitre() const { return FNiveauTitre; }
    virtual void SetNiveauTitre(TypeTitre ANiveau);
    Integer HauteurTitre() const { return FHauteurTitre; }

    // Fixed buttons 1 to 8: reading tells whether it exists, writing creates or frees it.
    bool Bouton(int ANumero) const;
    void SetBouton(int ANumero, bool AValeur);
    TCVBoutonTitre* BoutonFixe(int ANumero) const;
    bool BoutonAide() const { return Bouton(cBoutonAide); }
    void SetBoutonAide(bool v) { SetBouton(cBoutonAide, v); }
    bool BoutonConfiguration() const { return Bouton(cBoutonConfiguration); }
    void SetBoutonConfiguration(bool v) { SetBouton(cBoutonConfiguration, v); }
    bool AfficherCoursSelection() const { return FAfficherCoursSelection; }
    void SetAfficherCoursSelection(bool AValeur);
    const QString& IdentifiantAide() const { return FIdentifiantAide; }
    void SetIdentifiantAide(const QString& AValeur);

    void SetHintBouton(int ANumero, const QString& AHint);
    bool BoutonEnfonce(int ANumero) const;
    void SetBoutonEnfonce(int ANumero, bool AEnfonce);
    void SetBoutonActif(int ANumero, bool AActif);

    // Group: cGroupeGauche, cGroupeDroite or cGroupeEtire.
    void AjouterControle(TControl* AControle, int AGroupe, Integer AEspace);
    TCVBoutonTitre* AjouterBouton(Integer APosition, const QString& AIdentifiant);
    void SupprimerBouton(const QString& AIdentifiant);
    TCVBoutonTitre* TrouverBouton(const QString& AIdentifiant) const;
    bool ExisteBouton(const QString& AIdentifiant) const { return TrouverBouton(AIdentifiant) != nullptr; }
    void SetImage(TGraphic* ASource);
    TPicture* Picture() const { return FPicture.get(); }
    TImage* ImageTitre() const { return FImage; }
    TLabel* Libelle() const { return FLibelle; }

    virtual void Realigner();
    // Something changed since the last layout.
    bool ABesoinRealignement() const;
    // Number of layouts run (for tests of the change detection).
    Integer NombreRealignements() const { return FNombreRealignements; }

    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;

    TNotifyEvent OnConfigurationClick, OnAideClick, OnContactClick, OnPhotoClick, OnPunaiseClick, OnAssistantClick,
        OnBasculeCoursClick, OnPleinEcranClick;
    TNotifyEvent OnCtrlPosUpdated;

protected:
    void Paint() override;
    void Resize() override;
    // The help button's own click: the assistant when it can answer, else OnAideClick.
    virtual void ClicAide(TObject* ASender);

private:
    void ClicBouton(TObject* ASender);
    void PictureChange(TObject* ASender);
    void CalculerHauteur();
    void SourisLibelle(TObject* ASender, TMouseButton AButton, TShiftState AShift, Integer X, Integer Y);
    void ClicLibelle(TObject* ASender);
    void DoubleClicLibelle(TObject* ASender);
    TCtrlRef* Reference(const TControl* AControle) const;

    std::unique_ptr<TPicture> FPicture;
    TImage* FImage = nullptr;
    TLabel* FLibelle = nullptr;
    TypeTitre FNiveauTitre = TypeTitre::TT_Principal;
    Integer FHauteurTitre = 0;
    bool FRealignementNecessaire = true;
    std::array<TCVBoutonTitre*, 9> FBoutons{};
    bool FAfficherCoursSelection = true;
    QList<TCVBoutonTitre*> FBoutonsNommes;
    std::array<QList<TCtrlRef*>, 3> FGroupes;
    QString FIdentifiantAide;
    Integer FNombreRealignements = 0;
    bool FEnDestruction = false;
};

class TCVPanelTitre : public TCVCustomPanelTitre
{
    CV_CLASSE(TCVPanelTitre, TCVCustomPanelTitre)
    explicit TCVPanelTitre(TComponent* AOwner = nullptr) : TCVCustomPanelTitre(AOwner) {}
};
