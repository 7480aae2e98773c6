#pragma once
// The edit in progress: the one in-place input that is editing, the state of
// its edit, the mouse hook that ends it when the user clicks elsewhere, and
// whether the last edit ended with the keyboard. Commands call
// SortirSiEnSaisie first so that a pending edit is settled before they run.

#include "compat/rtl/TypInfo.h"
#include "compat/vcl/Controls.h"
#include "core/object/ObjetInterfacable.h"

#include <functional>

class QWidget;

CV_ENUM(TEtatSaisie, esInit, esAnnulation, esError, esValidationParClavier, esValidationParClickAilleurs,
        esValidationParSortirSiEnSaisie)

CV_ENUM(TypeToucheDeValidation, tvAucune, tvRetour, tvTabulationAvant, tvTabulationArriere, tvFlecheHaut,
        tvFlecheBas, tvDebut, tvFin, tvPageHaut, tvPageBas, tvFlecheGauche, tvFlecheDroite)

// What every in-place input answers; it is a control.
class IControleDynamiqueSaisie
{
public:
    virtual bool EstEnSaisie() = 0;
    virtual HWND HandleSaisie() = 0;
    virtual bool EstVide() = 0;

protected:
    ~IControleDynamiqueSaisie() = default;
};

// The owner of an in-place input gives it its own font.
class IImposePoliceASaisie
{
public:
    virtual void ImposerPolice(TFont* AFont) = 0;

protected:
    ~IImposePoliceASaisie() = default;
};

// Called by an input on each key it receives.
using TypeProcKeyOverride = std::function<void(Word& AKey, TShiftState AShift)>;
// Whether an edit is in progress; empty: an input is registered and editing.
using TypeFonctionTestEnSaisie = std::function<bool()>;

class TSingletonGestionSaisies : public TClasseFinalisable
{
public:
    // With an input: its edit starts (esInit) and the hook is installed.
    // With none: the hook is removed and the input forgotten.
    static void AffecterControleDynamiqueSaisie(IControleDynamiqueSaisie* AControle);
    // esInit clears the keyboard flag, esValidationParClavier sets it.
    static void SetEtatSaisie(TEtatSaisie AEtat);
    static TEtatSaisie EtatSaisie();
    static bool EstEnSaisie();
    // Asks a running edit to end (abandoned or validated) without waiting
    // for it; whether one was running.
    static bool SortirSiEnSaisie(bool AAbandonner);
    static bool SaisieTermineeAvecClavier();
    static TypeFonctionTestEnSaisie& FonctionTestEnSaisie();
    // The registered input, when it still exists.
    static IControleDynamiqueSaisie* ControleDynamiqueSaisie();

    static void Finaliser();

    // The hook's decision for a press on AWidget (owned by AControle):
    // true swallows it.
    static bool CrochetSouris(QWidget* AWidget, TControl* AControle, Cardinal AMsg);
};
