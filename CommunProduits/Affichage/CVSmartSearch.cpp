#include "CommunProduits/Affichage/CVSmartSearch.h"

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"

#include "compat/nls/Nls.h"
#include "compat/rtl/Format.h"
#include "compat/vcl/Forms.h"
#include "compat/vclgraphics/Ecran.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr Integer cLignesMax = 50;

bool EstBlanc(QChar c)
{
    return c.unicode() <= 0x20;
}

} // namespace

QString NormaliserTexteRecherche(const QString& ATexte)
{
    const QString majuscules = MajusculesLocale(ATexte);
    QString r;
    r.reserve(majuscules.size());
    // Each character on its own, so that the result keeps the positions.
    for (const QChar c : majuscules) {
        const QString d = QString(c).normalized(QString::NormalizationForm_D);
        QString reste;
        for (const QChar x : d)
            if (x.unicode() < 0x0300 || x.unicode() > 0x036F)
                reste.append(x);
        reste = reste.normalized(QString::NormalizationForm_C);
        r.append(reste.size() == 1 ? reste.at(0) : c);
    }
    return r;
}

QStringList MotsRecherche(const QString& ATexte)
{
    QStringList mots;
    QString mot;
    bool guillemets = false;
    bool enMot = false;
    for (const QChar c : ATexte) {
        if (c == u'"') {
            guillemets = !guillemets;
            enMot = true;
        } else if (c == u' ' && !guillemets) {
            if (enMot && !mot.isEmpty())
                mots << mot;
            mot.clear();
            enMot = false;
        } else {
            mot.append(c);
            enMot = true;
        }
    }
    if (!mot.isEmpty())
        mots << mot;
    return mots;
}

bool CorrespondRecherche(const QString& ACandidatNormalise, const QStringList& AMotsNormalises)
{
    return std::all_of(AMotsNormalises.cbegin(), AMotsNormalises.cend(),
                       [&](const QString& m) { return ACandidatNormalise.contains(m); });
}

Integer NombreLignesAffichees(Integer ANombreLignes, Integer ADropDownCount)
{
    return std::max(0, std::min({ANombreLignes, cLignesMax, ADropDownCount}));
}

TRect CalculerPositionListe(const TParametresPositionListe& P)
{
    const Integer n = NombreLignesAffichees(P.NombreLignes, P.DropDownCount);
    const Integer h0 = n * P.HauteurLigne + 4 + P.HauteurLigneResultats;
    Integer w = std::max(P.LargeurSaisie, P.LargeurTexteMax);
    Integer x = P.OrigineSaisie.X - 1;
    if (P.LargeurPrevisualisation > 0) {
        if (!P.PrevisualisationADroite)
            x = P.OrigineSaisie.X - P.LargeurPrevisualisation - 1;
        w += P.LargeurPrevisualisation;
    }
    Integer y = P.OrigineSaisie.Y + P.HauteurSaisie - 1;
    const Integer h = std::min(std::max(P.OrigineSaisie.Y - P.BornesMoniteur.Top, P.BornesMoniteur.Bottom - y), h0);
    if (y + h > P.BornesMoniteur.Bottom)
        y = P.OrigineSaisie.Y - h;
    if (x + w > P.BornesMoniteur.Right)
        x = P.BornesMoniteur.Right - w;
    return TRect(x, y, x + w, y + h);
}

TCVListBoxForm::TCVListBoxForm(QWidget* AParent)
    : QWidget(AParent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
}

void TCVListBoxForm::AjouterCandidat(const QString& ATexte, TObject* AObjet)
{
    FCandidats.append({ATexte, AObjet});
}

void TCVListBoxForm::ViderCandidats()
{
    FCandidats.clear();
}

void TCVListBoxForm::Rechercher(const QString& ATexte)
{
    if (!ResolvePosition) {
        FTexteRecherche = ATexte;
        FResultats = FCandidats;
        ItemIndex = -1;
        return;
    }
    QString t = ATexte;
    while (!t.isEmpty() && EstBlanc(t.front()))
        t.remove(0, 1);
    while (!t.isEmpty() && EstBlanc(t.back()))
        t.chop(1);
    if (t.size() < 2) {
        if (t.isEmpty())
            ViderResultats();
        return;
    }
    FTexteRecherche = ATexte;
    const QStringList mots = MotsRecherche(NormaliserTexteRecherche(ATexte));
    ViderResultats();
    for (const TCandidat& c : std::as_const(FCandidats))
        if (CorrespondRecherche(NormaliserTexteRecherche(c.Texte), mots))
            FResultats.append(c);
}

QString TCVListBoxForm::TexteLigneResultats() const
{
    const Integer n = Integer(FResultats.size());
    if (n == 0)
        return RS_CVSmartSearch::SAucunResultat.Texte() + u' ';
    if (n == 1)
        return RS_CVSmartSearch::SUnResultat.Texte() + u' ';
    return Format(RS_CVSmartSearch::SNResultats, {n}) + u' ';
}

Integer TCVListBoxForm::LigneEn(Integer Y) const
{
    if (HauteurLigne <= 0 || Y < 2)
        return -1;
    const Integer ligne = (Y - 2) / HauteurLigne;
    return ligne < NombreLignesAffichees(Integer(FResultats.size()), cLignesMax) ? ligne : -1;
}

void TCVListBoxForm::paintEvent(QPaintEvent*)
{
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    {
        TCanvas canvas(&image);
        canvas.Brush()->SetColor(clWhite);
        canvas.FillRect(TRect(0, 0, width(), height()));
        const Integer n = std::min<Integer>(Integer(FResultats.size()), (height() - 4 - HauteurLigneResultats) / std::max<Integer>(1, HauteurLigne));
        for (Integer i = 0; i < n && Saisie; ++i)
            Saisie->DessinerLigne(&canvas, i, TRect(2, 2 + i * HauteurLigne, width() - 2, 2 + (i + 1) * HauteurLigne));
        if (HauteurLigneResultats > 0 && Saisie) {
            canvas.Brush()->SetStyle(TBrushStyle::bsClear);
            TFontStyles styles;
            styles.Inclure(TFontStyle::fsBold);
            styles.Inclure(TFontStyle::fsItalic);
            canvas.Font()->SetStyle(styles);
            TRect r(2, height() - HauteurLigneResultats, width() - 4, height());
            canvas.DrawText(Saisie->LigneResultats(), r, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
        }
    }
    QPainter p(this);
    p.drawImage(0, 0, image);
}

void TCVListBoxForm::mouseMoveEvent(QMouseEvent* AEvenement)
{
    const Integer ligne = LigneEn(Integer(AEvenement->position().y()));
    if (Saisie && ligne >= 0 && ligne != ItemIndex)
        Saisie->Selectionner(ligne, false);
}

void TCVListBoxForm::mouseReleaseEvent(QMouseEvent* AEvenement)
{
    if (!Saisie)
        return;
    if (Saisie->AutoComplete) {
        const Integer ligne = LigneEn(Integer(AEvenement->position().y()));
        if (ligne >= 0)
            Saisie->Selectionner(ligne, true);
    }
    Saisie->ValiderDepuisListe();
}

// --- The edit ----------------------------------------------------------------

TCVSmartSearch::TCVSmartSearch(TComponent* AOwner) : TCVEdit(AOwner), FListe(new TCVListBoxForm())
{
    FListe->Saisie = this;
    FListe->HauteurLigne = 16;
    ChargerImage(QStringLiteral("CroixFermeture"));
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        if (FTexteEnAffectation)
            return;
        PostMessage(Handle(), SSM_RECHERCHER);
        update();
    });
}

TCVSmartSearch::~TCVSmartSearch()
{
    KillTimer(Handle(), cMinuteur);
    delete FListe;
}

void TCVSmartSearch::SetTexteSansRecherche(const QString& ATexte)
{
    FTexteEnAffectation = true;
    setText(ATexte);
    FTexteEnAffectation = false;
}

void TCVSmartSearch::Rechercher()
{
    const Integer caret = SelStart();
    const QString texte = text();
    if (OnUpdateValueNeeded)
        OnUpdateValueNeeded(this, texte);
    QString t = texte.trimmed();
    if (!FListe->ResolvePosition) {
        FListe->Rechercher(texte);
        AfficherOuMasquer();
    } else if (t.size() >= 2) {
        FListe->Rechercher(texte);
        AfficherOuMasquer();
    } else {
        if (t.isEmpty() && !FListe->Resultats().isEmpty()) {
            FListe->Rechercher(texte);
            Selectionner(-2, true);
            AfficherOuMasquer();
        }
        MasquerListe();
    }
    if (!FListe->Resultats().isEmpty())
        Selectionner(AutoComplete ? -1 : 0, false);
    const Integer n = Integer(FListe->Resultats().size());
    QString ligne = FListe->TexteLigneResultats();
    if (OnStatusBarInfo)
        OnStatusBarInfo(this, n, ligne);
    FLigneResultats = ligne;
    FListe->update();
    SetFocusSiPossible();
    SetSelStart(caret);
    if (OnSearchDone) {
        QStringList trouves;
        for (const auto& r : FListe->Resultats())
            trouves << r.Texte;
        OnSearchDone(this, texte, trouves);
    }
}

void TCVSmartSearch::AfficherOuMasquer()
{
    if (!AcceptDropDown)
        return;
    if (FListe->Resultats().isEmpty()) {
        MasquerListe();
        return;
    }
    Positionner();
    if (!FListe->isVisible()) {
        FListe->show();
        SetTimer(Handle(), cMinuteur, cIntervalleMinuteur);
        FMinuteurActif = true;
    }
}

void TCVSmartSearch::Positionner()
{
    TParametresPositionListe p;
    p.OrigineSaisie = ClientToScreen(TPoint(0, 0));
    p.LargeurSaisie = Width();
    p.HauteurSaisie = Height();
    const TMoniteur moniteur = Ecran()->MonitorFromPoint(p.OrigineSaisie);
    p.BornesMoniteur = moniteur.BoundsRect;
    p.NombreLignes = Integer(FListe->Resultats().size());
    p.DropDownCount = DropDownCount;
    p.HauteurLigne = FListe->HauteurLigne;
    FListe->HauteurLigneResultats = ShowResultsLine ? HauteurStandardSaisie() : 0;
    p.HauteurLigneResultats = FListe->HauteurLigneResultats;
    if (AutosizeListWidth) {
        TBitmap mesure(1, 1);
        mesure.Canvas()->SetFont(Font());
        for (const auto& r : FListe->Resultats())
            p.LargeurTexteMax = std::max(p.LargeurTexteMax, mesure.Canvas()->TextWidth(r.Texte) + 8);
    }
    const TRect r = CalculerPositionListe(p);
    if (FListe->geometry() != QRect(r.Left, r.Top, r.Width(), r.Height()))
        FListe->setGeometry(r.Left, r.Top, r.Width(), r.Height());
}

void TCVSmartSearch::MasquerListe()
{
    if (FMinuteurActif) {
        KillTimer(Handle(), cMinuteur);
        FMinuteurActif = false;
    }
    FListe->hide();
}

void TCVSmartSearch::Tic()
{
    try {
        if (!Focused())
            MasquerListe();
        else
            Positionner();
    } catch (...) {
        MasquerListe();
    }
}

void TCVSmartSearch::Selectionner(Integer ALigne, bool ADuClavier)
{
    if (ALigne == FListe->ItemIndex && ALigne != -2)
        return;
    FListe->ItemIndex = ALigne >= 0 && ALigne < FListe->Resultats().size() ? ALigne : -1;
    FListe->update();
    if (ALigne >= 0) {
        if (OnDropDownChange) {
            Positionner();
            const auto& r = FListe->Resultats().at(FListe->ItemIndex);
            OnDropDownChange(this, r.Texte, r.Objet, nullptr);
        }
        if (AutoComplete && ADuClavier)
            Valider();
    } else if (ALigne == -1) {
        if (AutoComplete && ADuClavier)
            Valider();
    } else {
        if (OnDropDownChange)
            OnDropDownChange(this, QString(), nullptr, nullptr);
        Valider();
    }
}

void TCVSmartSearch::Valider()
{
    const Integer i = FListe->ItemIndex;
    if (i < 0 || i >= FListe->Resultats().size()) {
        TexteSelectionne.clear();
        ObjetSelectionne = nullptr;
    } else {
        if (!AutoComplete)
            SetTexteSansRecherche(FListe->Resultats().at(i).Texte);
        TexteSelectionne = text();
        ObjetSelectionne = FListe->Resultats().at(i).Objet;
    }
    deselect();
    SetSelStart(Integer(text().size()));
    if (OnItemSelected)
        OnItemSelected(this);
}

void TCVSmartSearch::ValiderDepuisListe()
{
    if (!CanFocus())
        return;
    SetFocusSiPossible();
    if (AutoComplete) {
        FListe->ViderResultats();
        if (!text().isEmpty())
            SetTexteSansRecherche(text() + u' ');
        SetSelStart(Integer(text().size()));
    } else {
        if (FListe->ItemIndex >= 0)
            SetTexteSansRecherche(FListe->Resultats().at(FListe->ItemIndex).Texte);
        Valider();
    }
    MasquerListe();
}

Integer TCVSmartSearch::LigneEgaleAuTexte() const
{
    const auto& r = FListe->Resultats();
    for (Integer i = 0; i < r.size(); ++i)
        if (r.at(i).Texte.compare(text(), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TCVSmartSearch::KeyDown(Word& AKey, TShiftState AShift)
{
    const Integer n = Integer(FListe->Resultats().size());
    switch (AKey) {
    case VK_RETURN:
        if (ListeVisible() && FListe->ItemIndex >= 0) {
            ValiderDepuisListe();
            AKey = 0;
            return;
        }
        MasquerListe();
        if (FListe->ItemIndex < 0) {
            const Integer ligne = LigneEgaleAuTexte();
            FListe->ItemIndex = ligne;
            if (ligne >= 0)
                Selectionner(ligne, true);
        } else
            Valider();
        break;
    case VK_ESCAPE:
        MasquerListe();
        break;
    case VK_DOWN:
        if (n > 0) {
            AKey = 0;
            Integer ligne;
            if (ListeVisible())
                ligne = FListe->ItemIndex >= 0 ? std::min(FListe->ItemIndex + 1, n - 1)
                                               : (AutoComplete ? 0 : std::min<Integer>(1, n - 1));
            else {
                AfficherOuMasquer();
                ligne = AutoComplete ? -1 : 0;
            }
            if (!AutoComplete)
                ligne = std::max(ligne, LigneEgaleAuTexte());
            Selectionner(ligne, true);
            return;
        }
        break;
    case VK_UP:
        if (ListeVisible() && FListe->ItemIndex > 0) {
            AKey = 0;
            Selectionner(FListe->ItemIndex - 1, true);
            return;
        }
        if (ListeVisible() && FListe->ItemIndex == 0) {
            AKey = 0;
            if (AutoComplete)
                Selectionner(-1, true);
            else
                MasquerListe();
            return;
        }
        break;
    default:
        break;
    }
    inherited::KeyDown(AKey, AShift);
}

void TCVSmartSearch::WndProc(TMessage& AMessage)
{
    switch (AMessage.Msg) {
    case SSM_RECHERCHER:
        Rechercher();
        return;
    case SSM_SELECTIONNER:
    case SSM_SELECTIONCHANGEE:
        Selectionner(Integer(AMessage.LParam), AMessage.WParam == 1);
        return;
    case WM_TIMER:
        if (AMessage.WParam == cMinuteur) {
            Tic();
            return;
        }
        break;
    default:
        break;
    }
    inherited::WndProc(AMessage);
}

void TCVSmartSearch::DessinerLigne(TCanvas* ACanvas, Integer ALigne, const TRect& ARect)
{
    const auto& resultats = FListe->Resultats();
    if (ALigne < 0 || ALigne >= resultats.size())
        return;
    const bool selectionne = ALigne == FListe->ItemIndex;
    const QString texte = resultats.at(ALigne).Texte;
    ACanvas->Brush()->SetColor(selectionne ? clHighlight : clWhite);
    ACanvas->FillRect(ARect);
    ACanvas->SetFont(Font());
    TRect rt = ARect;
    rt.Left += 2;
    TGraphic* graphique = nullptr;
    bool parDefaut = true;
    if (OnDropDownDrawItem)
        OnDropDownDrawItem(this, ACanvas, ALigne, texte, resultats.at(ALigne).Objet, rt, selectionne, graphique, parDefaut);
    if (!parDefaut)
        return;
    if (graphique) {
        const Integer cote = ARect.Height();
        ACanvas->Draw(rt.Left + (cote - graphique->Width()) / 2, ARect.Top + (cote - graphique->Height()) / 2, graphique);
        rt.Left += cote + 2;
    }
    // Highlighted letters: positions found in the normalised text apply to
    // the row's characters one to one.
    QList<bool> marques(texte.size(), false);
    if (HighLightWords && !selectionne) {
        const QString normal = NormaliserTexteRecherche(texte);
        for (const QString& mot : MotsRecherche(NormaliserTexteRecherche(FListe->TexteRecherche()))) {
            if (mot.isEmpty())
                continue;
            for (qsizetype p = normal.indexOf(mot); p >= 0; p = normal.indexOf(mot, p + 1))
                for (qsizetype k = p; k < p + mot.size() && k < marques.size(); ++k)
                    marques[k] = true;
        }
    }
    const Integer haut = ARect.Top + (ARect.Height() - ACanvas->TextHeight(texte)) / 2;
    Integer x = rt.Left;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QString c(texte.at(i));
        const Integer l = ACanvas->TextWidth(c);
        if (marques.at(i)) {
            ACanvas->Brush()->SetColor(clHighlight);
            ACanvas->FillRect(TRect(x, ARect.Top, x + l, ARect.Bottom));
        }
        ACanvas->Brush()->SetStyle(TBrushStyle::bsClear);
        ACanvas->Font()->SetColor(selectionne ? clHighlightText : clBlack);
        ACanvas->TextOut(x, haut, c);
        ACanvas->Brush()->SetStyle(TBrushStyle::bsSolid);
        x += l;
    }
}

// --- The dialog --------------------------------------------------------------

void TSmartSearchSettings::SetDefault()
{
    *this = TSmartSearchSettings();
    FCaption = RS_CVSmartSearch::SOutilDeRecherche.Texte();
    FDefaultText = RS_CVSmartSearch::STaperIci.Texte();
}

TFicheSmartSearch::TFicheSmartSearch(TComponent* AOwner) : TCVSkinForm(AOwner, 1)
{
    SetCaption(RS_CVSmartSearch::SOutilDeRecherche.Texte());
    SetClientSize(533, 26);
    SetKeyPreview(true);
    FSmartSearch = Nouveau<TCVSmartSearch>(this);
    FSmartSearch->SetParent(this);
    FSmartSearch->SetName(QStringLiteral("SmartSearch"));
    FSmartSearch->SetAlign(TAlign::alClient);
    FSmartSearch->SetDropDownItemHeight(20);
    FSmartSearch->DropDownCount = 4;
    FSmartSearch->OnMouseDown = TMouseEvent::De<&TFicheSmartSearch::SurAppuiSaisie>(this);
}

std::function<Integer(TFicheSmartSearch*)>& TFicheSmartSearch::ExecutionSimulee()
{
    static std::function<Integer(TFicheSmartSearch*)> f;
    return f;
}

void TFicheSmartSearch::SurAppuiSaisie(TObject*, TMouseButton, TShiftState, Integer, Integer)
{
    if (!FPremierClic)
        return;
    FPremierClic = false;
    FSmartSearch->SetTexteSansRecherche(QString());
}

void TFicheSmartSearch::KeyDown(Word& AKey, TShiftState AShift)
{
    if (AKey == VK_RETURN)
        SetModalResult(mrOk);
    else if (AKey == VK_ESCAPE)
        SetModalResult(mrCancel);
    inherited::KeyDown(AKey, AShift);
}

Integer TFicheSmartSearch::ChoisirElement(const QList<TStringItem>& AListe, TPoint APosition,
                                          const TSmartSearchSettings& ASettings, TStringItem& AResultat)
{
    auto* fiche = Nouveau<TFicheSmartSearch>();
    struct Liberation
    {
        TFicheSmartSearch* Fiche;
        ~Liberation() { Liberer(Fiche); }
    } liberation{fiche};
    TCVSmartSearch* saisie = fiche->FSmartSearch;
    saisie->SetDefaultText(ASettings.FDefaultText);
    fiche->SetCaption(ASettings.FCaption);
    saisie->OnItemSelected = ASettings.FOnItemSelected;
    saisie->OnDropDownDrawItem = ASettings.FOnDropDownDrawItem;
    saisie->SetDropDownItemHeight(ASettings.FDropDownItemHeight);
    saisie->DropDownCount = ASettings.FDropDownCount;
    for (const TStringItem& e : AListe)
        saisie->AjouterCandidat(e.FString, e.FObject);
    fiche->FPositionVoulue = APosition;
    fiche->SetBounds(std::max(0, APosition.X), std::max(0, APosition.Y), 500, HauteurStandardSaisie() + 5);
    const Integer resultat = ExecutionSimulee() ? ExecutionSimulee()(fiche) : fiche->ShowModal();
    if (resultat == mrOk)
        AResultat = TStringItem{saisie->TexteSelectionne, saisie->ObjetSelectionne};
    else
        AResultat = TStringItem();
    return resultat;
}
