#pragma once
// The ghost: a small borderless, semi-transparent window that follows the
// mouse during a drag or a selection and shows a short text, coloured to
// tell whether the pointer is over the area where the drop is possible. It
// never takes the keyboard or the activation.

#include "CommunProduits/Affichage/CVForm.h"

#include "compat/rtl/ResourceStrings.h"

namespace RS_Fantome {
CV_RESOURCESTRING(Fantome, SSelection, "Sélection")
} // namespace RS_Fantome

class TFantome : public TCVCustomForm
{
    CV_CLASSE(TFantome, TCVCustomForm)

    explicit TFantome(TComponent* AOwner = nullptr) : TCVCustomForm(AOwner) {}

    bool MultiLigne = false;
    bool ModeMoniteur = false;
    bool GarderBas = false;
    bool Translucide() const { return FTranslucide; }
    // Translucent: white frame, alpha blending, placed just below the
    // pointer; otherwise black frame, opaque, the pointer at three quarters
    // of its height.
    void SetTranslucide(bool AValeur);
    Integer Marge() const { return FMarge; }
    TColor CouleurCadre() const { return FCouleurCadre; }

    static void ChangerCurseurEcran(TCursor ACurseur);
    // Near the point, inside the desktop (or the monitor under the point).
    void PlacerPresDuPoint(TPoint APoint, bool AGarderDedans);
    // Yellow with black text over the zone, red with white text outside.
    void DeplacerSurZone(TPoint APointEcran, TPoint APointZone, Integer ALargeurZone, Integer AHauteurZone);
    // The widest of the text's lines (split at CR LF); 0 without a canvas.
    static Integer LargeurMaxLignes(TCanvas* ACanvas, const QString& ATexte);
    Qt::WindowFlags FlagsFenetre() const override;
    bool PrendActivation() const override { return false; }

protected:
    void DoCreate() override;
    void DoDestroy() override;
    void KeyDown(Word& AKey, TShiftState AShift) override {}
    void PositionnerPremierAffichage() override {}
    bool EstModale() override { return false; }
    void Dispatch(TMessage& AMessage) override;

private:
    void Peindre(TCanvas* ACanvas);

    bool FTranslucide = false;
    bool FRegionAMettreAJour = true;
    Integer FMarge = 8;
    TColor FCouleurCadre = clBlack;
    TCursor FCurseurSauve = crDefault;
};

// A ghost owned by the application, captioned "Sélection", of that height.
void CreerFantome(TFantome*& AFantome, Integer ATop, Integer ABottom, const TFont* AFont, bool AModeMoniteur);
// Frees the ghost and clears the variable.
void LibererFantome(TFantome*& AFantome);
