#include "CommunProduits/Affichage/CVMerePatience.h"

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"

#include "compat/vcl/Messages.h"
#include "compat/win/Temps.h"

#include <QPainter>
#include <QWindow>

#include <algorithm>

namespace {
constexpr Integer cMarge = 12;
constexpr Integer cLargeurClient = 456;
constexpr Integer cHauteurClient = 104;
constexpr Cardinal cDelaiRafraichissement = 250;
} // namespace

TCVMerePatience::TCVMerePatience(TComponent* AOwner) : TCVSkinForm(AOwner) {}

void TCVMerePatience::ConstruireFiche()
{
    TCVSkinForm::ConstruireFiche();
    SetSansBordure(true);
    SetBorderWidth(1);
    SetKeyPreview(true);
    SetPosition(TPosition::poMainFormCenter);
    SetColor(clWhite);
    SetClientSize(cLargeurClient, cHauteurClient);
    Constraints()->MinWidth = 100;
    Constraints()->MinHeight = 100;

    FImage = Nouveau<TImage>(this);
    FImage->SetParent(this);
    FImage->SetBounds(cMarge, cMarge, 80, 80);
    FImage->SetStretch(true);
    if (RessourceExiste(QStringLiteral("LogoCalvernFairePatienter"), QStringLiteral("PNG"))) {
        TPngImage png;
        png.LoadFromResourceName(QStringLiteral("LogoCalvernFairePatienter"));
        FImage->Picture()->SetGraphic(&png);
    }
    FPanelCtrls = Nouveau<TCVSkinPanel>(this);
    FPanelCtrls->SetBevelOuter(TBevelCut::bvNone);
    FPanelCtrls->SetParent(this);
    FPanelCtrls->SetParentColor(true);
    FPanelCtrls->SetBounds(cMarge + 80 + 4, cMarge, cLargeurClient - 2 * cMarge - 84, cHauteurClient - 2 * cMarge);
    FPanelCtrls->SetAnchors(
        TAnchors{TAnchorKind::akLeft, TAnchorKind::akTop, TAnchorKind::akRight, TAnchorKind::akBottom});

    auto libelle = [this] {
        auto* l = Nouveau<TLabel>(this);
        l->SetParent(FPanelCtrls);
        l->SetTransparent(true);
        l->SetWidth(FPanelCtrls->Width());
        l->SetWordWrap(true);
        return l;
    };
    FLabelTitre = libelle();
    FLabelTitre->Font()->SetSize(9);
    FLabelTexteSecondaire = libelle();
    FProgressBar = Nouveau<TProgressBar>(this);
    FProgressBar->SetParent(FPanelCtrls);
    FProgressBar->SetBounds(0, 0, FPanelCtrls->Width(), HauteurStandardSaisie());
    FJaugeInfinie = Nouveau<TCVGaugeInfinie>(this);
    FJaugeInfinie->SetParent(FPanelCtrls);
    FJaugeInfinie->SetBounds(0, 0, FPanelCtrls->Width(), 20);
    FLabelPatientez = libelle();
    FBoutonInterrompre = Nouveau<TCVButton>(this);
    FBoutonInterrompre->SetParent(FPanelCtrls);
    FBoutonInterrompre->SetAutoSize(false);
    FBoutonInterrompre->SetBounds((FPanelCtrls->Width() - 148) / 2, FPanelCtrls->Height() - HauteurStandardBouton(), 148,
                                  HauteurStandardBouton());
    FBoutonInterrompre->OnClick = TNotifyEvent::De<&TCVMerePatience::ClicInterrompre>(this);
    OnMouseDown = TMouseEvent::De<&TCVMerePatience::DeplacerFenetre>(this);
}

TCVMerePatience::~TCVMerePatience()
{
    FDestruction = true;
    // Freed while shown (an exception skipped the hiding): the windows come back all the same.
    Restaurer();
    if (FJaugeInfinie) {
        TCVGaugeInfinie* jauge = FJaugeInfinie;
        FJaugeInfinie = nullptr;
        Liberer(jauge);
    }
}

void TCVMerePatience::Preparer(const QString& ATitre, TCVPatienceOptions AOptions)
{
    FOptions = AOptions;
    FInterrompu = false;
    FValeurMin = 0;
    FValeurMax = 100;
    FValeur = 0;
    FDernierRafraichissement = 0;
    SetTitre(ATitre);
    FLabelTexteSecondaire->SetCaption(QString());
    FLabelPatientez->SetCaption(RS_CVMerePatience::SVeuillezPatienter);
    FJaugeInfinie->Arreter();
    FJaugeInfinie->SetCouleurFond(clWhite);
    FJaugeInfinie->SetNbImage(3);
    FJaugeInfinie->SetCouleurTransparente(0xFF00FF);
    FJaugeInfinie->SetChangeCouleurPicture(true);
    FJaugeInfinie->SetCouleur(clRed);
    FBoutonInterrompre->SetCaption(RS_CVMerePatience::SInterrompre);
    ArrangerControles();
}

void TCVMerePatience::DeplacerFenetre(TObject*, TMouseButton AButton, TShiftState, Integer, Integer)
{
    if (AButton != TMouseButton::mbLeft)
        return;
    if (QWindow* fenetre = windowHandle())
        fenetre->startSystemMove();
}

void TCVMerePatience::ArrangerControles()
{
    if (FDestruction || !FJaugeInfinie)
        return;
    const bool infinie = FOptions.Contient(TCVPatienceOption::CVPOInfinie);
    FJaugeInfinie->SetStartAuto(infinie);
    FJaugeInfinie->SetVisible(infinie);
    if (!infinie)
        FJaugeInfinie->Arreter();
    else if (FJaugeInfinie->Widget()->isVisible())
        FJaugeInfinie->Demarrer();
    FProgressBar->SetVisible(!infinie);
    FLabelTexteSecondaire->SetVisible(FOptions.Contient(TCVPatienceOption::CVPOInfoSecondaire));
    FBoutonInterrompre->SetVisible(FOptions.Contient(TCVPatienceOption::CVPOAvecInterruption));
    if (!FOptions.Contient(TCVPatienceOption::CVPOChiffreProgression))
        FProgressBar->setFormat(FOptions.Contient(TCVPatienceOption::CVPOPourcentageProgression) ? QStringLiteral("%p%")
                                                                                                 : QString());
    FProgressBar->setTextVisible(FOptions.Contient(TCVPatienceOption::CVPOPourcentageProgression)
                                 || FOptions.Contient(TCVPatienceOption::CVPOChiffreProgression));

    FLabelTitre->SetWordWrap(false);
    FLabelTitre->SetWordWrap(true);
    FLabelTitre->SetTop(0);
    Integer y = FLabelTitre->Top() + FLabelTitre->Height() + 6;
    if (FLabelTexteSecondaire->Visible()) {
        FLabelTexteSecondaire->SetTop(y);
        y = FLabelTexteSecondaire->Top() + FLabelTexteSecondaire->Height();
    }
    FProgressBar->SetTop(y);
    FJaugeInfinie->SetTop(y);
    const TControl* barre = infinie ? static_cast<TControl*>(FJaugeInfinie) : FProgressBar;
    FLabelPatientez->SetTop(barre->Top() + barre->Height() + 6);
}

bool TCVMerePatience::DelaiEcoule()
{
    const Cardinal maintenant = GetTickCount();
    // Unsigned difference: the tick counter may wrap.
    if (Cardinal(maintenant - FDernierRafraichissement) <= cDelaiRafraichissement)
        return false;
    FDernierRafraichissement = maintenant;
    return true;
}

void TCVMerePatience::RafraichirSiDelaiEcoule()
{
    if (!DelaiEcoule())
        return;
    MettreAJourBarre();
    // A treatment holds the main thread: the gauge moves only here.
    if (FJaugeInfinie && FJaugeInfinie->Visible())
        FJaugeInfinie->AvancerEtPeindre();
    if (FOptions.Contient(TCVPatienceOption::CVPOAvecInterruption)
        || FOptions.Contient(TCVPatienceOption::CVPOForcerProcessMessage))
        Application()->ProcessMessages();
}

void TCVMerePatience::MettreAJourBarre()
{
    ++FMisesAJourBarre;
    FProgressBar->SetMin(FValeurMin);
    FProgressBar->SetMax(FValeurMax);
    const bool restant = FOptions.Contient(TCVPatienceOption::CVPOAfficherRestant)
                         && !FOptions.Contient(TCVPatienceOption::CVPODecroissant);
    const Integer aMontrer = restant ? FValeurMax - FValeur : FValeur;
    if (FProgressBar->Position() != aMontrer) {
        FProgressBar->SetPosition(aMontrer);
        if (FOptions.Contient(TCVPatienceOption::CVPOChiffreProgression))
            FProgressBar->setFormat(QString::number(FProgressBar->Position()));
    }
    if (FProgressBar->Widget()->isVisible())
        FProgressBar->Repaint();
}

void TCVMerePatience::SetValeur(Integer AValeur)
{
    if (AValeur == FValeur)
        return;
    FValeur = AValeur;
    if (AValeur == FValeurMax || AValeur == FValeurMin)
        MettreAJourBarre();
    else
        RafraichirSiDelaiEcoule();
}

void TCVMerePatience::SetValeurMin(Integer AValeur)
{
    FValeurMin = AValeur;
    if (!FOptions.Contient(TCVPatienceOption::CVPODecroissant))
        FValeur = AValeur;
    MettreAJourBarre();
}

void TCVMerePatience::SetValeurMax(Integer AValeur)
{
    if (AValeur == FValeurMax)
        return;
    FValeurMax = AValeur;
    if (FOptions.Contient(TCVPatienceOption::CVPODecroissant))
        FValeur = AValeur;
    MettreAJourBarre();
}

void TCVMerePatience::Incrementer(Integer APas)
{
    if (FOptions.Contient(TCVPatienceOption::CVPODecroissant))
        FValeur -= std::min(FValeur, APas);
    else
        FValeur += APas;
    FValeur = std::clamp(FValeur, FValeurMin, std::max(FValeurMin, FValeurMax));
    if (FValeur == FValeurMax)
        MettreAJourBarre();
    else
        RafraichirSiDelaiEcoule();
}

void TCVMerePatience::SetOptions(TCVPatienceOptions AOptions)
{
    FOptions = AOptions;
    ArrangerControles();
    if (Visible())
        Repaint();
}

void TCVMerePatience::SetTitre(const QString& ATitre)
{
    const Integer avant = FLabelTitre->Height();
    FLabelTitre->SetWordWrap(false);
    FLabelTitre->SetCaption(ATitre);
    FLabelTitre->SetWidth(FPanelCtrls->Width());
    FLabelTitre->SetWordWrap(true);
    if (Visible() && isVisible()) {
        SetClientSize(ClientWidth(), ClientHeight() + FLabelTitre->Height() - avant);
        ArrangerControles();
        Repaint();
    }
}

void TCVMerePatience::SetTexteInfoProgression(const QString& ATexte)
{
    FLabelTexteSecondaire->SetCaption(ATexte);
    FLabelTexteSecondaire->SetWidth(FPanelCtrls->Width());
    ArrangerControles();
    if (Visible() && isVisible())
        Repaint();
}

void TCVMerePatience::Afficher()
{
    FInterrompu = false;
    Show();
    ArrangerControles();
    MettreAJourBarre();
    Repaint();
}

void TCVMerePatience::Masquer() { Hide(); }

void TCVMerePatience::Suspendre(bool ASuspendre)
{
    FProgressBar->SetEnabled(!ASuspendre);
    Screen()->SetCursor(ASuspendre ? crHourGlass : crDefault);
}

void TCVMerePatience::Avancer(Integer APas, Integer AAjoutMax)
{
    if (!FProgressBar->Enabled())
        return;
    if (AAjoutMax != 0)
        SetValeurMax(FValeurMax + AAjoutMax);
    Incrementer(APas);
}

void TCVMerePatience::PositionnerPremierAffichage() { CentrerSur(Screen()->ActiveForm()); }

void TCVMerePatience::DoShow()
{
    TCVSkinForm::DoShow();
    CentrerSurParentPopup();
    if (!FOptions.Contient(TCVPatienceOption::CVPOSansDisableWindows))
        Desactiver();
}

void TCVMerePatience::DoHide()
{
    Restaurer();
    TCVSkinForm::DoHide();
}

void TCVMerePatience::Desactiver()
{
    Restaurer();
    FDesactivees = DesactiverFiches();
}

void TCVMerePatience::Restaurer()
{
    TListeBackupForms fiches;
    fiches.swap(FDesactivees);
    RestaurerFiches(fiches);
}

void TCVMerePatience::paintEvent(QPaintEvent* AEvenement)
{
    TCVSkinForm::paintEvent(AEvenement);
    QPainter peintre(this);
    peintre.setPen(CouleurVersQColor(PaletteSkin[6]));
    peintre.drawRect(0, 0, width() - 1, height() - 1);
}

// ---------------------------------------------------------------------------

TProgressionPatience::TProgressionPatience(TCVMerePatience* AFenetre)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FFenetre(AFenetre)
{
}

TProgressionPatience::~TProgressionPatience()
{
    if (TCVMerePatience* f = FFenetre.Get())
        Liberer(f);
}

bool TProgressionPatience::GetInterrompu() { return FFenetre.Get() && FFenetre->Interrompu(); }
void TProgressionPatience::AnnulerInterruption() { if (FFenetre.Get()) FFenetre->SetInterrompu(false); }
void TProgressionPatience::SetTitre(const QString& ATitre) { if (FFenetre.Get()) FFenetre->SetTitre(ATitre); }
void TProgressionPatience::SetTexteInfoProgression(const QString& ATexte)
{
    if (FFenetre.Get())
        FFenetre->SetTexteInfoProgression(ATexte);
}
Integer TProgressionPatience::GetValeur() { return FFenetre.Get() ? FFenetre->Valeur() : 0; }
void TProgressionPatience::SetValeur(Integer AValeur) { if (FFenetre.Get()) FFenetre->SetValeur(AValeur); }
Integer TProgressionPatience::GetValeurMin() { return FFenetre.Get() ? FFenetre->ValeurMin() : 0; }
void TProgressionPatience::SetValeurMin(Integer AValeur) { if (FFenetre.Get()) FFenetre->SetValeurMin(AValeur); }
Integer TProgressionPatience::GetValeurMax() { return FFenetre.Get() ? FFenetre->ValeurMax() : 0; }
void TProgressionPatience::SetValeurMax(Integer AValeur) { if (FFenetre.Get()) FFenetre->SetValeurMax(AValeur); }
void TProgressionPatience::Incrementer(Integer APas) { if (FFenetre.Get()) FFenetre->Incrementer(APas); }
void TProgressionPatience::SetOptions(TCVPatienceOptions AOptions) { if (FFenetre.Get()) FFenetre->SetOptions(AOptions); }
TCVPatienceOptions TProgressionPatience::GetOptions() { return FFenetre.Get() ? FFenetre->Options() : TCVPatienceOptions(); }
bool TProgressionPatience::EstVisible() { return FFenetre.Get() && FFenetre->Visible(); }
void TProgressionPatience::Afficher() { if (FFenetre.Get()) FFenetre->Afficher(); }
void TProgressionPatience::Masquer() { if (FFenetre.Get()) FFenetre->Masquer(); }

void TProgressionPatience::Initialiser(Integer AMax)
{
    TCVMerePatience* f = FFenetre.Get();
    if (!f)
        return;
    f->SetOptions({});
    f->SetValeurMax(AMax);
    f->SetValeurMin(0);
    f->SetValeur(0);
    f->Afficher();
}

void TProgressionPatience::Avancer(Integer APas, Integer AAjoutMax) { if (FFenetre.Get()) FFenetre->Avancer(APas, AAjoutMax); }
void TProgressionPatience::Suspendre(bool ASuspendre) { if (FFenetre.Get()) FFenetre->Suspendre(ASuspendre); }

// ---------------------------------------------------------------------------

Ref<IProgressionPatience> CreerFenetrePatience(TComponent* AOwner, const QString& ATitre, TCVPatienceOptions AOptions)
{
    auto* f = Nouveau<TCVSkinPatience>(AOwner);
    f->Preparer(ATitre, AOptions);
    return NouveauRef<IProgressionPatience, TProgressionPatience>(f);
}

Ref<IProgressionPatience> CreerFenetrePatience(TComponent* AOwner, TCVPatienceOptions AOptions)
{
    return CreerFenetrePatience(AOwner, RS_CVMerePatience::STraitementEnCours, AOptions);
}

Ref<IProgressionPatience> CreerFenetrePatienceInfinie(TComponent* AOwner, const QString& ATitre)
{
    return CreerFenetrePatience(AOwner, ATitre, {TCVPatienceOption::CVPOInfinie});
}

void ExecuterAvecPatience(const QString& ATitre, const std::function<void()>& AProc)
{
    const Ref<IProgressionPatience> patience = CreerFenetrePatienceInfinie(Application(), ATitre);
    patience->Afficher();
    try {
        AProc();
    } catch (...) {
        patience->Masquer();
        throw;
    }
    patience->Masquer();
}
