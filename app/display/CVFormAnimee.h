#pragma once
// Borderless pop-up forms that fade in when shown and fade out when they
// close, and the rich hint built on them: a never-activated floating window
// showing any control next to the mouse, closed after ten seconds or when
// the mouse leaves the control it belongs to.

#include "CommunProduits/Affichage/CVForm.h"

class TCVCustomFormAnimee : public TCVCustomForm
{
    CV_CLASSE(TCVCustomFormAnimee, TCVCustomForm)

    static constexpr quint64 cTimerFondu = 1;
    static constexpr quint64 cTimerFermeture = 2;
    static constexpr Cardinal cIntervalleFondu = 20;
    static constexpr Cardinal cDureeMaxFermeture = 1000;
    static constexpr Byte cAppearing = 0, cDisparition = 1, cStable = 2;
    static constexpr Byte cFonduEntree = 1, cFonduSortie = 2;

    explicit TCVCustomFormAnimee(TComponent* AOwner = nullptr);
    ~TCVCustomFormAnimee() override;

    void DemarrerFondu();
    void ArreterFondu();
    void DemarrerFermetureAuto(Cardinal AMs);
    // Fades out (at most a second, waiting through the nested wait), then hides.
    virtual void FermerAnime();
    // Handled or not.
    virtual bool TraiterTimer(quint64 AIdentifiant);

    Byte EtatAnimation() const { return FEtatAnimation; }
    Byte OptionsAnimation = cFonduEntree | cFonduSortie;

protected:
    void WndProc(TMessage& AMessage) override;
    void DoShow() override;
    void ArreterTimer(quint64 AIdentifiant);
    void DemarrerTimer(quint64 AIdentifiant, Cardinal AMs);

    Byte FEtatAnimation = cStable;
};

class TCVHintFormAnimee : public TCVCustomFormAnimee
{
    CV_CLASSE(TCVHintFormAnimee, TCVCustomFormAnimee)

    static constexpr quint64 cTimerSouris = 3;
    static constexpr Cardinal WM_DISPOSER = 0x2400;
    static constexpr Cardinal cDelaiFermeture = 10000;

    explicit TCVHintFormAnimee(TComponent* AOwner = nullptr);
    ~TCVHintFormAnimee() override;

    void SetContenu(TControl* AContenu);
    TControl* Contenu() const { return FContenu; }
    void AfficherPres(TControl* AProprietaire, Integer X, Integer Y, Integer ALargeur, Integer AHauteur, bool AForcer);
    void FermerSiStable();
    bool TraiterTimer(quint64 AIdentifiant) override;
    // The rectangle AfficherPres computes, in screen coordinates.
    static TRect Placement(const TRect& AMoniteur, Integer X, Integer Y, Integer ALargeur, Integer AHauteur);

    Integer EpaisseurBordure = 1;
    TColor CouleurFond = clBtnFace;
    TColor CouleurTexte = clBlack;
    TColor CouleurBordure = clBlack;
    // Restarts of the automatic close so far (for tests).
    Integer NombreDemarragesFermeture() const { return FDemarragesFermeture; }

protected:
    void WndProc(TMessage& AMessage) override;

private:
    void SurveillerSouris();
    TControl* FContenu = nullptr;
    TGarde<TComponent> FProprietaire;
    Integer FDemarragesFermeture = 0;
};
