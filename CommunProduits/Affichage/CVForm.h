#pragma once
// The base of the program's windows: the skin look, a fixed 96-pixel
// design, the border switches, where a window is placed when first shown
// (near the mouse or centred on the window it belongs to), how it stays
// inside the work area of its monitor (with scroll bars when it is larger),
// closing with Escape, the title help button and the forced close used when
// the application closes all its windows. Also the disabling of all windows
// around a wait window and the reference form that dialogs take as owner.

#include "CommunProduits/Affichage/CVSkin.h"

#include "core/object/ObjetInterfacable.h"

#include "compat/vcl/Forms.h"

#include <QList>

#include <memory>

class TCVFlatBoutonImage;

// What every program window answers.
class ICVForm
{
public:
    virtual void SetFermetureForcee(bool AValeur) = 0;
    virtual bool GetFermetureForcee() = 0;

protected:
    ~ICVForm() = default;
};

// A window that must stay enabled while the others are disabled (the
// patience windows).
class IRequeteFenetreDesactivable
{
public:
    virtual bool NePasDesactiver() = 0;

protected:
    ~IRequeteFenetreDesactivable() = default;
};

// The help assistant: the help page of a key.
struct IMonsieurFiche : virtual IInterface
{
    CV_INTERFACE(IMonsieurFiche, IInterface, "{DA2A1438-2E27-402D-9781-EA0A61FE00FE}")
    // The help dialog's modal result; 0 for an empty key or a failure.
    virtual Integer AfficherAide(const QString& ACle) = 0;
    virtual QString TitreAide(const QString& ACle) = 0;
    virtual Integer AfficherAide2(const QString& ACle) = 0;
    virtual QString TitreAide2(const QString& ACle) = 0;
};

class TCVCustomForm : public TForm, public ICVForm
{
    CV_CLASSE(TCVCustomForm, TForm)

    explicit TCVCustomForm(TComponent* AOwner = nullptr);

    bool Resizeable() const { return FResizeable; }
    void SetResizeable(bool AValeur);
    bool SansBordure() const { return FSansBordure; }
    void SetSansBordure(bool AValeur);
    bool Maximiser() const { return FMaximiser; }
    void SetMaximiser(bool AValeur);
    // The default placements become poDesigned, poDesktopCenter becomes
    // poScreenCenter; an unknown value is ignored.
    void SetPosition(TPosition AValeur) override;

    void SetFermetureForcee(bool AValeur) override { FFermetureForcee = AValeur; }
    bool GetFermetureForcee() override { return FFermetureForcee; }
    const QString& CleAide() const { return FCleAide; }

    // Where the form is wanted; moves it at once when it was placed already.
    void SetPointVoulu(TPoint P);
    TPoint PointVoulu() const { return FPointVoulu; }
    bool DeplacerVers(TPoint P);
    // The point, moved inside the work area of the form's monitor.
    void PlacerDansZoneTravail(Integer X, Integer Y);
    // On the form, else on the visible main form, else on the work area.
    void CentrerSur(TCustomForm* AFiche);
    void CentrerSurParentPopup() { CentrerSur(PopupParent()); }
    Integer AfficherModale() { return ShowModal(); }
    void AffecterBoutonMonsieurFiche(const QString& ACle, TCVFlatBoutonImage* ABouton);
    // No window styles: never without border by style.
    bool StyleSansBordure() const { return false; }
    TCustomForm* FicheReferenceCalculee() const { return FFicheReference.Get(); }
    bool PositionInitialeFaite() const { return FPositionInitialeFaite; }

    bool CloseQuery() override;
    void SetParent(TControl* AParent) override;

    TNotifyEvent OnBoutonAideTitreClick;

protected:
    virtual void InitialiserFiche();
    // Each time the form is about to be shown: derived forms size their contents.
    virtual void InitialiserDimensions() {}
    virtual void ApresCreation() {}
    virtual void PositionnerPremierAffichage();
    virtual void RetirerBordureStyle() {}
    virtual bool FicheReferenceModale();
    virtual bool EstModale() { return TCustomForm::EstModale(); }
    // A form may forbid the fitting to its monitor; a maximised one does.
    virtual void AjustementAutorise(bool& AAutorise);

    void InitialiserFicheVide() override;
    void DoCreate() override;
    void DoShow() override;
    void VisibleChanging() override;
    void AvantAffichage(bool APremiereFois) override;
    void KeyDown(Word& AKey, TShiftState AShift) override;
    void AjusterAuMoniteur();

private:
    void ClicAideTitre(TObject* ASender);
    TMoniteur MoniteurDePlacement() const;

    bool FResizeable = false;
    bool FSansBordure = false;
    bool FMaximiser = false;
    bool FDimensionsInitialisees = false;
    bool FPositionInitialeFaite = false;
    TPosition FPositionAuChargement = TPosition::poDesigned;
    TGarde<TCustomForm> FFicheReference;
    TPoint FPointVoulu;
    bool FPointVouluDefini = false;
    bool FFermetureForcee = false;
    QString FCleAide;
};

class TCVSkinForm : public TCVCustomForm, public ISkinnable
{
    CV_CLASSE(TCVSkinForm, TCVCustomForm)

    explicit TCVSkinForm(TComponent* AOwner = nullptr) : TCVSkinForm(AOwner, 1) {}
    // With the skin data of that variant when the skin service is there.
    TCVSkinForm(TComponent* AOwner, Integer AVariante);
    // An empty skinned form with its caption.
    static TCVSkinForm* CreateNewAvecSkin(TComponent* AOwner, const QString& ACaption, Integer AVariante);
    void Initialiser() override;

    TCVCustomSkinnable* CVSkinInformations() { return FSkinnable.get(); }
    TCVSkinData* GetCVSkinData() override { return FSkinnable->GetCVSkinData(); }
    void SetCVSkinData(TCVSkinData* ASkinData) override { FSkinnable->SetCVSkinData(ASkinData); }
    bool IsInitialized() override { return FSkinnable->IsInitialized(); }
    TEventInitSkinData GetOnInitialiseSkinData() override { return FSkinnable->GetOnInitialiseSkinData(); }
    void SetOnInitialiseSkinData(const TEventInitSkinData& AEvent) override { FSkinnable->SetOnInitialiseSkinData(AEvent); }
    bool GetUseSkinFont() override { return FSkinnable->GetUseSkinFont(); }
    void SetUseSkinFont(bool AValeur) override { FSkinnable->SetUseSkinFont(AValeur); }
    void ResetSkinData(bool ATraiteControleFils) override { FSkinnable->ResetSkinData(ATraiteControleFils); }
    // Always true; writing it does nothing.
    bool Fermer() const { return true; }

    TNotifyEvent OnPostInitSkinData;

protected:
    void InitialiserFiche() override;

private:
    void DeclencherPostInitSkinData(TCVSkinData* ASkinData);

    std::unique_ptr<TCVCustomSkinnable> FSkinnable;
    Integer FVariante;
};

// The topmost visible form (skinned ones only when modal) other than
// AExclue, in activation order above the main form; else the active form
// when visible and modal; else the visible main form; else none.
TCustomForm* FicheReference(TCustomForm* AExclue = nullptr);
// The same, or the application when there is none.
TComponent* FicheReferenceOuApplication(TCustomForm* AExclue = nullptr);

// A window disabled around a wait window; a freed one is skipped on return.
struct TBackupForm
{
    TGarde<TCustomForm> Fiche;
    bool Active = false;
};
using TListeBackupForms = QList<TBackupForm>;
// Disables every visible enabled form except those that ask not to be.
TListeBackupForms DesactiverFiches();
// Enables them again, last first, and activates the one that was active.
void RestaurerFiches(TListeBackupForms& AListe);
// The primary display's size.
TSize ResolutionEcran();
// The first form of the screen's list, frames set inline left out, whose
// name is ANom without regard to case; registered as a global finder when
// the toolkit starts.
TComponent* ChercherFicheGlobale(const QString& ANom);
