#pragma once
// The patience window of long treatments run on the main thread: logo,
// title, optional secondary line, a progress bar or the endless gauge,
// "Veuillez patienter." and an optional "Interrompre" button. The treatment
// drives it through IProgressionPatience; the window goes with the last
// reference. While it is shown the other windows are disabled, and hiding
// or freeing it always gives them back. Bar refreshes are throttled to one
// every 250 ms; reaching the bounds refreshes at once.

#include "CommunProduits/Affichage/CVBouton.h"
#include "CommunProduits/Affichage/CVForm.h"
#include "CommunProduits/Affichage/CVGaugeInfinie.h"
#include "CommunProduits/Affichage/CVSkinPanel.h"

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Sets.h"
#include "compat/vcl/ComCtrls.h"
#include "compat/vcl/ExtCtrls.h"
#include "compat/vcl/Forms.h"
#include "core/object/ObjetInterfacable.h"

#include <functional>

namespace RS_CVMerePatience {
CV_RESOURCESTRING(CVMerePatience, SVeuillezPatienter, "Veuillez patienter.")
CV_RESOURCESTRING(CVMerePatience, SInterrompre, "&Interrompre")
CV_RESOURCESTRING(CVMerePatience, STraitementEnCours, "Traitement en cours...")
} // namespace RS_CVMerePatience

CV_ENUM(TCVPatienceOption, CVPOAvecInterruption, CVPOInfinie, CVPODecroissant, CVPOInfoSecondaire,
        CVPOPourcentageProgression, CVPOChiffreProgression, CVPOAfficherRestant, CVPOForcerProcessMessage,
        CVPOSansDisableWindows)
using TCVPatienceOptions = TEnsemble<TCVPatienceOption>;

class TCVMerePatience;

// What a long treatment sees of its patience window.
struct IProgressionPatience : virtual IInterface
{
    CV_INTERFACE(IProgressionPatience, IInterface, "{5B0C3E1A-7D42-4F86-9A1B-2C8E6F4D3A91}")
    virtual bool GetInterrompu() = 0;
    virtual void AnnulerInterruption() = 0;
    virtual void SetTitre(const QString& ATitre) = 0;
    virtual void SetTexteInfoProgression(const QString& ATexte) = 0;
    virtual Integer GetValeur() = 0;
    virtual void SetValeur(Integer AValeur) = 0;
    virtual Integer GetValeurMin() = 0;
    virtual void SetValeurMin(Integer AValeur) = 0;
    virtual Integer GetValeurMax() = 0;
    virtual void SetValeurMax(Integer AValeur) = 0;
    virtual void Incrementer(Integer APas) = 0;
    virtual void SetOptions(TCVPatienceOptions AOptions) = 0;
    virtual TCVPatienceOptions GetOptions() = 0;
    virtual bool EstVisible() = 0;
    virtual void Afficher() = 0;
    virtual void Masquer() = 0;
    // The same window through the counting of a simple progression.
    virtual void Initialiser(Integer AMax) = 0;
    virtual void Avancer(Integer APas, Integer AAjoutMax) = 0;
    virtual void Suspendre(bool ASuspendre) = 0;
    // The window itself (nothing once freed).
    virtual TCVMerePatience* Fenetre() = 0;
};

struct IInstanciateurProgression : virtual IInterface
{
    CV_INTERFACE(IInstanciateurProgression, IInterface, "{A3E95D27-1F4C-4B68-8E02-6D7C9B5A4F13}")
    virtual Ref<IProgressionPatience> CreerProgression(const QString& ATitre, TCVPatienceOptions AOptions) = 0;
};

class TCVMerePatience : public TCVSkinForm, public IRequeteFenetreDesactivable
{
    CV_CLASSE(TCVMerePatience, TCVSkinForm)

    explicit TCVMerePatience(TComponent* AOwner = nullptr);
    ~TCVMerePatience() override;
    void Preparer(const QString& ATitre, TCVPatienceOptions AOptions);

    bool Interrompu() const { return FInterrompu; }
    void SetInterrompu(bool v) { FInterrompu = v; }
    Integer Valeur() const { return FValeur; }
    void SetValeur(Integer AValeur);
    Integer ValeurMin() const { return FValeurMin; }
    void SetValeurMin(Integer AValeur);
    Integer ValeurMax() const { return FValeurMax; }
    void SetValeurMax(Integer AValeur);
    void Incrementer(Integer APas);
    TCVPatienceOptions Options() const { return FOptions; }
    void SetOptions(TCVPatienceOptions AOptions);
    void SetTitre(const QString& ATitre);
    QString Titre() const { return FLabelTitre->Caption(); }
    void SetTexteInfoProgression(const QString& ATexte);
    void Afficher();
    void Masquer();
    void Suspendre(bool ASuspendre);
    void Avancer(Integer APas, Integer AAjoutMax);

    // The user cannot close it.
    bool CloseQuery() override { return false; }
    // It stays usable while the others are disabled.
    bool NePasDesactiver() override { return true; }

    virtual void ArrangerControles();
    virtual void MettreAJourBarre();
    // Throttled refresh (also lets the application handle its messages with
    // interruption or when forced).
    void RafraichirSiDelaiEcoule();

    TProgressBar* Barre() const { return FProgressBar; }
    TCVGaugeInfinie* Jauge() const { return FJaugeInfinie; }
    TCVButton* BoutonInterrompre() const { return FBoutonInterrompre; }
    TLabel* LabelTitre() const { return FLabelTitre; }
    // Bar refreshes so far (for tests of the throttle).
    Integer NombreMisesAJourBarre() const { return FMisesAJourBarre; }

protected:
    // Stands for the window's resource.
    void ConstruireFiche() override;
    void PositionnerPremierAffichage() override;
    void DoShow() override;
    void DoHide() override;
    void paintEvent(QPaintEvent* AEvenement) override;

private:
    void ClicInterrompre(TObject*) { FInterrompu = true; }
    void DeplacerFenetre(TObject*, TMouseButton AButton, TShiftState, Integer, Integer);
    void Desactiver();
    void Restaurer();
    bool DelaiEcoule();

    TImage* FImage = nullptr;
    TCVSkinPanel* FPanelCtrls = nullptr;
    TLabel* FLabelTitre = nullptr;
    TLabel* FLabelTexteSecondaire = nullptr;
    TProgressBar* FProgressBar = nullptr;
    TCVGaugeInfinie* FJaugeInfinie = nullptr;
    TLabel* FLabelPatientez = nullptr;
    TCVButton* FBoutonInterrompre = nullptr;

    TCVPatienceOptions FOptions;
    bool FInterrompu = false;
    Integer FValeurMin = 0, FValeurMax = 100, FValeur = 0;
    Cardinal FDernierRafraichissement = 0;
    TListeBackupForms FDesactivees;
    Integer FMisesAJourBarre = 0;
    bool FDestruction = false;
};

class TCVSkinPatience : public TCVMerePatience
{
    CV_CLASSE(TCVSkinPatience, TCVMerePatience)
    explicit TCVSkinPatience(TComponent* AOwner = nullptr) : TCVMerePatience(AOwner) {}
};

// The counted side of a patience window: the window goes with the last reference.
class TProgressionPatience : public TObjetInterfacable, public virtual IProgressionPatience
{
    CV_CLASSE(TProgressionPatience, TObjetInterfacable)
    CV_INTERFACES(TProgressionPatience, IProgressionPatience)

    explicit TProgressionPatience(TCVMerePatience* AFenetre);
    ~TProgressionPatience() override;
    using TObjetInterfacable::Initialiser;

    bool GetInterrompu() override;
    void AnnulerInterruption() override;
    void SetTitre(const QString& ATitre) override;
    void SetTexteInfoProgression(const QString& ATexte) override;
    Integer GetValeur() override;
    void SetValeur(Integer AValeur) override;
    Integer GetValeurMin() override;
    void SetValeurMin(Integer AValeur) override;
    Integer GetValeurMax() override;
    void SetValeurMax(Integer AValeur) override;
    void Incrementer(Integer APas) override;
    void SetOptions(TCVPatienceOptions AOptions) override;
    TCVPatienceOptions GetOptions() override;
    bool EstVisible() override;
    void Afficher() override;
    void Masquer() override;
    void Initialiser(Integer AMax) override;
    void Avancer(Integer APas, Integer AAjoutMax) override;
    void Suspendre(bool ASuspendre) override;
    TCVMerePatience* Fenetre() override { return FFenetre.Get(); }

private:
    TGarde<TCVMerePatience> FFenetre;
};

Ref<IProgressionPatience> CreerFenetrePatience(TComponent* AOwner, const QString& ATitre, TCVPatienceOptions AOptions);
Ref<IProgressionPatience> CreerFenetrePatience(TComponent* AOwner, TCVPatienceOptions AOptions);
Ref<IProgressionPatience> CreerFenetrePatienceInfinie(TComponent* AOwner, const QString& ATitre);
// Shows an endless patience window while AProc runs; hidden whatever happens.
void ExecuterAvecPatience(const QString& ATitre, const std::function<void()>& AProc);

class TInstanciateurProgressionSkinnee : public TObjetInterfacable, public virtual IInstanciateurProgression
{
    CV_CLASSE(TInstanciateurProgressionSkinnee, TObjetInterfacable)
    CV_INTERFACES(TInstanciateurProgressionSkinnee, IInstanciateurProgression)

    TInstanciateurProgressionSkinnee() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    Ref<IProgressionPatience> CreerProgression(const QString& ATitre, TCVPatienceOptions AOptions) override
    {
        return CreerFenetrePatience(nullptr, ATitre, AOptions);
    }
};
