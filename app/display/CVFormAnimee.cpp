#include "app/display/CVFormAnimee.h"

#include "app/core/BoucleApplication.h"

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"

#include "core/object/DictionnaireExtensions.h"
#include "core/trace/Attente.h"

#include "compat/vcl/Fenetres.h"
#include "compat/vclgraphics/Ecran.h"
#include "compat/win/Temps.h"

#include <QCursor>

namespace {

// Over once the form is transparent or the time is up.
class TConditionFondu : public TObjetInterfacable, public virtual IConditionFinDAttente
{
    CV_CLASSE(TConditionFondu, TObjetInterfacable)
    CV_INTERFACES(TConditionFondu, IConditionFinDAttente)
public:
    explicit TConditionFondu(TCVCustomFormAnimee* AFiche)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FFiche(AFiche), FDebut(GetTickCount())
    {
    }
    bool EstTerminee(bool AArretApplication) override
    {
        TCVCustomFormAnimee* fiche = FFiche.Get();
        return AArretApplication || !fiche || fiche->AlphaBlendValue() == 0 ||
               GetTickCount() - FDebut >= TCVCustomFormAnimee::cDureeMaxFermeture;
    }

private:
    TGarde<TCVCustomFormAnimee> FFiche;
    Cardinal FDebut;
};

} // namespace

TCVCustomFormAnimee::TCVCustomFormAnimee(TComponent* AOwner) : TCVCustomForm(AOwner)
{
    SetDoubleBuffered(false);
    SetStyleElements(TStyleElements{TStyleElement::seClient, TStyleElement::seBorder});
    InitialiserPoliceSkin(Font());
    SetParentFont(false);
    SetParentColor(false);
    SetParentBackground(false);
    SetCaption(QString());
    SetBorderStyle(TFormBorderStyle::bsNone);
}

TCVCustomFormAnimee::~TCVCustomFormAnimee()
{
    ArreterTimer(cTimerFondu);
    ArreterTimer(cTimerFermeture);
}

void TCVCustomFormAnimee::DemarrerTimer(quint64 AIdentifiant, Cardinal AMs) { SetTimer(Handle(), AIdentifiant, AMs); }

void TCVCustomFormAnimee::ArreterTimer(quint64 AIdentifiant) { KillTimer(Handle(), AIdentifiant); }

void TCVCustomFormAnimee::DemarrerFondu()
{
    SetAlphaBlend(true);
    SetAlphaBlendValue(FEtatAnimation == cAppearing ? 0 : 255);
    DemarrerTimer(cTimerFondu, cIntervalleFondu);
}

void TCVCustomFormAnimee::ArreterFondu()
{
    ArreterTimer(cTimerFondu);
    FEtatAnimation = cStable;
}

void TCVCustomFormAnimee::DemarrerFermetureAuto(Cardinal AMs) { DemarrerTimer(cTimerFermeture, AMs); }

void TCVCustomFormAnimee::FermerAnime()
{
    if (OptionsAnimation & cFonduSortie) {
        FEtatAnimation = cDisparition;
        DemarrerFondu();
        // The nested wait keeps the fade timer and the other events running
        // without spinning the processor.
        Ref<IAttente> attente;
        if (!TSingletonDictionnaireExtensions::TryGet(attente))
            attente = Ref<IAttente>(Nouveau<TAttenteApplicationVcl>());
        TGarde<TCVCustomFormAnimee> garde(this);
        attente->Attendre(Ref<IConditionFinDAttente>(Nouveau<TConditionFondu>(this)), cIntervalleFondu);
        if (!garde)
            return;
        ArreterFondu();
    }
    SetVisible(false);
}

bool TCVCustomFormAnimee::TraiterTimer(quint64 AIdentifiant)
{
    switch (AIdentifiant) {
    case cTimerFondu:
        if (FEtatAnimation == cAppearing) {
            SetAlphaBlendValue(Byte(std::min(AlphaBlendValue() + 20, 255)));
            if (AlphaBlendValue() == 255)
                ArreterFondu();
        } else if (FEtatAnimation == cDisparition)
            SetAlphaBlendValue(AlphaBlendValue() < 21 ? 0 : Byte(AlphaBlendValue() - 20));
        return true;
    case cTimerFermeture:
        ArreterTimer(cTimerFermeture);
        FermerAnime();
        return true;
    default:
        return false;
    }
}

void TCVCustomFormAnimee::WndProc(TMessage& AMessage)
{
    if (AMessage.Msg == WM_TIMER && TraiterTimer(quint64(AMessage.WParam)))
        return;
    inherited::WndProc(AMessage);
}

void TCVCustomFormAnimee::DoShow()
{
    inherited::DoShow();
    if (OptionsAnimation & cFonduEntree) {
        FEtatAnimation = cAppearing;
        DemarrerFondu();
    }
}

// --- Hint --------------------------------------------------------------------

TCVHintFormAnimee::TCVHintFormAnimee(TComponent* AOwner) : TCVCustomFormAnimee(AOwner)
{
    SetEnabled(false);
    SetColor(CouleurFond);
    Widget()->setAttribute(Qt::WA_ShowWithoutActivating);
    Widget()->setWindowFlag(Qt::ToolTip);
}

TCVHintFormAnimee::~TCVHintFormAnimee() { ArreterTimer(cTimerSouris); }

void TCVHintFormAnimee::SetContenu(TControl* AContenu)
{
    if (FContenu && FContenu != AContenu)
        FContenu->SetParent(nullptr);
    FContenu = AContenu;
    if (!AContenu) {
        ArreterTimer(cTimerFermeture);
        FermerAnime();
        return;
    }
    AContenu->SetParent(this);
}

TRect TCVHintFormAnimee::Placement(const TRect& AMoniteur, Integer X, Integer Y, Integer ALargeur, Integer AHauteur)
{
    const Integer largeur = std::min(ALargeur, AMoniteur.Width());
    const Integer hauteur = std::min(AHauteur, AMoniteur.Height());
    auto axe = [](Integer APoint, Integer ATaille, Integer ACurseur, Integer ADebut, Integer AFin) {
        Integer p = APoint + ACurseur / 2;
        if (p + ATaille > AFin) {
            p = APoint - ATaille;
            if (p < ADebut + ACurseur / 2)
                p = (APoint - ADebut < AFin - APoint) ? AFin - ATaille : ADebut;
        }
        return p;
    };
    const Integer gauche = axe(X, largeur, GetSystemMetrics(SM_CXCURSOR), AMoniteur.Left, AMoniteur.Right);
    const Integer haut = axe(Y, hauteur, GetSystemMetrics(SM_CYCURSOR), AMoniteur.Top, AMoniteur.Bottom);
    return TRect(gauche, haut, gauche + largeur, haut + hauteur);
}

void TCVHintFormAnimee::AfficherPres(TControl* AProprietaire, Integer X, Integer Y, Integer ALargeur, Integer AHauteur,
                                     bool AForcer)
{
    if (!FContenu || !AProprietaire)
        return;
    FProprietaire = AProprietaire;
    const TMoniteur moniteur = Ecran()->MonitorFromPoint(TPoint(X, Y));
    if (moniteur.BoundsRect.Width() <= 0)
        return;
    const TRect r = Placement(moniteur.BoundsRect, X, Y, ALargeur, AHauteur);
    if (r == BoundsRect() && !AForcer && Visible())
        return;
    if (!Visible()) {
        SetVisible(true);
        FEtatAnimation = cAppearing;
        DemarrerFondu();
        DemarrerTimer(cTimerSouris, 100);
    }
    FContenu->SetAlign(TAlign::alNone);
    SetBoundsRect(r);
    DemarrerTimer(cTimerFermeture, cDelaiFermeture);
    ++FDemarragesFermeture;
    PostMessage(Handle(), WM_DISPOSER);
}

void TCVHintFormAnimee::FermerSiStable()
{
    if (Visible() && FEtatAnimation == cStable) {
        ArreterTimer(cTimerFermeture);
        FermerAnime();
    }
}

void TCVHintFormAnimee::SurveillerSouris()
{
    const TPoint curseur(QCursor::pos().x(), QCursor::pos().y());
    TControl* proprietaire = dynamic_cast<TControl*>(FProprietaire.Get());
    if (proprietaire && !BoundsRect().Contains(curseur) &&
        proprietaire->ClientRect().Contains(proprietaire->ScreenToClient(curseur)))
        return;
    ArreterTimer(cTimerSouris);
    ArreterTimer(cTimerFermeture);
    FermerAnime();
}

bool TCVHintFormAnimee::TraiterTimer(quint64 AIdentifiant)
{
    if (TCVCustomFormAnimee::TraiterTimer(AIdentifiant))
        return true;
    if (AIdentifiant != cTimerSouris)
        return false;
    SurveillerSouris();
    return true;
}

void TCVHintFormAnimee::WndProc(TMessage& AMessage)
{
    if (AMessage.Msg == WM_DISPOSER) {
        if (FContenu)
            FContenu->SetBounds(4, 4, ClientWidth() - 8, ClientHeight() - 8);
        return;
    }
    inherited::WndProc(AMessage);
}
