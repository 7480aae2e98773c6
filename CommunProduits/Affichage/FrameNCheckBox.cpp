#include "CommunProduits/Affichage/FrameNCheckBox.h"

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"
#include "CommunProduits/Affichage/CVOutilsDessin.h"

#include <algorithm>

namespace {

constexpr Integer cLargeurBarre = 16;

TLabel* NouveauLibelle(TComponent* AOwner, TControl* AParent, bool AGras)
{
    auto* l = Nouveau<TLabel>(AOwner);
    l->SetParent(AParent);
    l->SetWordWrap(true);
    l->SetAutoSize(true);
    l->SetLeft(15);
    l->Font()->SetSize(8);
    if (AGras)
        l->Font()->SetStyle({TFontStyle::fsBold});
    return l;
}

} // namespace

TFrameNCheckBox::TFrameNCheckBox(TComponent* AOwner) : TCVSkinPanel(AOwner)
{
    SetBevelOuter(TBevelCut::bvNone);
    SetParentColor(true);
    InitialiserPoliceSkin9(Font());
    FPanelMessages = Nouveau<TCVSkinPanel>(this);
    FPanelMessages->SetBevelOuter(TBevelCut::bvNone);
    FPanelMessages->SetParent(this);
    FPanelMessages->SetParentColor(true);
    FPanelMessages->SetLeft(0);
    FLabelTitreMessage = NouveauLibelle(this, FPanelMessages, true);
    FLabelMessage = NouveauLibelle(this, FPanelMessages, false);
    FLabelTitreQuestion = NouveauLibelle(this, FPanelMessages, true);
    FLabelMessageQuestion = NouveauLibelle(this, FPanelMessages, false);
    FPanelCheckBox = Nouveau<TCVSkinPanel>(this);
    FPanelCheckBox->SetBevelOuter(TBevelCut::bvNone);
    FPanelCheckBox->SetParent(FPanelMessages);
    FPanelCheckBox->SetParentColor(true);
    FPanelCheckBox->SetLeft(30);
    FPanelCheckBox->SetVisible(false);
    FCheckBoxBas = Nouveau<TCheckBox>(this);
    FCheckBoxBas->SetParent(FPanelMessages);
    FCheckBoxBas->SetLeft(7);
    FCheckBoxBas->Font()->SetSize(8);
    FScrollBar = Nouveau<TScrollBar>(this);
    FScrollBar->SetVertical(true);
    FScrollBar->SetParent(this);
    FScrollBar->SetWidth(cLargeurBarre);
    FScrollBar->SetLargeChange(10);
    FScrollBar->OnChange = TNotifyEvent::De<&TFrameNCheckBox::ScrollBarChange>(this);
    FScrollBar->SetVisible(false);
    FLargeur = AjusterDPI(418);
    FHauteurMin = AjusterDPI(118);
    FHauteurMax = AjusterDPI(418);
    AppliquerLargeur();
    AppliquerTextes();
    EmpilerControles();
    Disposer();
}

TFrameNCheckBox::~TFrameNCheckBox()
{
    const QList<TControleNomme> controles = FControles;
    FControles.clear();
    for (const TControleNomme& c : controles)
        Liberer(c.Controle);
}

void TFrameNCheckBox::SetTexte(QString& AChamp, const QString& AValeur)
{
    if (AChamp == AValeur)
        return;
    AChamp = AValeur;
    AppliquerTextes();
    Disposer();
}

void TFrameNCheckBox::SetDimension(Integer& AChamp, Integer AValeur)
{
    if (AChamp == AValeur)
        return;
    AChamp = AValeur;
    AppliquerLargeur();
    AppliquerTextes();
    Disposer();
}

void TFrameNCheckBox::AppliquerLargeur()
{
    const Integer s = FScrollBar->Visible() ? FScrollBar->Width() + 2 : 0;
    Constraints()->MinHeight = 0;
    Constraints()->MaxHeight = 0;
    SetWidth(FLargeur);
    Constraints()->MinHeight = FHauteurMin;
    Constraints()->MaxHeight = FHauteurMax;
    FPanelMessages->SetWidth(FLargeur - s);
    const Integer w = FLargeur - s - 30;
    for (TLabel* l : {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion}) {
        l->Constraints()->MinWidth = w;
        l->Constraints()->MaxWidth = w;
        l->SetWidth(w);
        l->AjusterTaille();
    }
    FCheckBoxBas->SetWidth(w);
    FPanelCheckBox->SetWidth(FLargeur - s - 45);
    if (!FControles.isEmpty())
        EmpilerControles();
}

QString TFrameNCheckBox::TexteAffiche() const
{
    // Until the viewer comes, an HTML message shows its text without tags.
    return FDisplayHTML ? TexteSansBalises(FTexteMessage) : FTexteMessage;
}

void TFrameNCheckBox::AppliquerTextes()
{
    auto appliquer = [](TLabel* ALabel, const QString& ATexte) {
        ALabel->SetVisible(!ATexte.isEmpty());
        ALabel->SetCaption(ATexte);
        ALabel->AjusterTaille();
    };
    appliquer(FLabelTitreMessage, FTitreMessage);
    appliquer(FLabelMessage, TexteAffiche());
    appliquer(FLabelTitreQuestion, FTitreQuestion);
    appliquer(FLabelMessageQuestion, FTexteQuestion);
    FCheckBoxBas->SetVisible(!FTexteCheckBoxBas.isEmpty());
    FCheckBoxBas->SetCaption(FTexteCheckBoxBas);
}

void TFrameNCheckBox::EmpilerControles()
{
    Integer y = 0;
    bool premier = true;
    for (const TControleNomme& c : FControles) {
        if (!premier)
            y += 4;
        premier = false;
        c.Controle->SetTop(y);
        y += c.Controle->Height();
    }
    FPanelCheckBox->SetHeight(FControles.isEmpty() ? 0 : y - 2);
}

void TFrameNCheckBox::AjouterControle(TControl* AControle, const QString& ANom, Integer APosition, Integer ANiveau,
                                      const QString& ACaption, bool AChecked, TNotifyEvent AOnClick)
{
    AControle->SetParent(FPanelCheckBox);
    AControle->SetLeft(ANiveau * 8);
    if (auto* cb = dynamic_cast<TCheckBox*>(AControle)) {
        cb->SetWidth(FPanelCheckBox->Width() - cb->Left());
        cb->SetChecked(AChecked);
        cb->SetCaption(ACaption);
        cb->OnClick = AOnClick;
    } else if (auto* rb = dynamic_cast<TRadioButton*>(AControle)) {
        rb->SetWidth(FPanelCheckBox->Width() - rb->Left());
        rb->SetChecked(AChecked);
        rb->SetCaption(ACaption);
        rb->OnClick = AOnClick;
    } else {
        AControle->SetCaption(ACaption);
        if (AOnClick)
            AControle->OnClick = AOnClick;
    }
    const QString nom = ANom.isEmpty() ? ACaption : ANom;
    if (APosition < 0 || APosition > FControles.size())
        FControles.append({nom, AControle});
    else
        FControles.insert(APosition, {nom, AControle});
    EmpilerControles();
    FPanelCheckBox->SetVisible(!FControles.isEmpty());
    Disposer();
}

TCheckBox* TFrameNCheckBox::CreerCheckBox(const QString& ATexte, const QString& ANom, Integer APosition, Integer ANiveau,
                                          bool AChecked, TNotifyEvent AOnClick)
{
    auto* c = Nouveau<TCheckBox>(this);
    c->Font()->SetSize(8);
    c->SetHeight(HauteurStandardSaisie());
    AjouterControle(c, ANom, APosition, ANiveau, ATexte, AChecked, AOnClick);
    return c;
}

TRadioButton* TFrameNCheckBox::CreerRadioButton(const QString& ATexte, const QString& ANom, Integer APosition,
                                                Integer ANiveau, bool AChecked, TNotifyEvent AOnClick)
{
    auto* r = Nouveau<TRadioButton>(this);
    r->Font()->SetSize(8);
    r->SetHeight(HauteurStandardSaisie());
    AjouterControle(r, ANom, APosition, ANiveau, ATexte, AChecked, AOnClick);
    return r;
}

TCVButton* TFrameNCheckBox::CreerBouton(const QString& ATitre, const QString& ANom, Integer APosition, TNotifyEvent AOnClick)
{
    auto* b = Nouveau<TCVButton>(this);
    b->SetGroupeAlignement(TAlignment::taLeftJustify);
    AjouterControle(b, ANom, APosition, 0, ATitre, false, AOnClick);
    return b;
}

TControl* TFrameNCheckBox::ControleParNom(const QString& ANom) const
{
    for (const TControleNomme& c : FControles)
        if (c.Nom.compare(ANom, Qt::CaseInsensitive) == 0)
            return c.Controle;
    return nullptr;
}

Integer TFrameNCheckBox::NbControlesVisibles() const
{
    return Integer(std::count_if(FControles.begin(), FControles.end(),
                                 [](const TControleNomme& c) { return c.Controle->Visible(); }));
}

QString TFrameNCheckBox::NomIemeControleVisible(Integer AIeme) const
{
    Integer n = 0;
    for (const TControleNomme& c : FControles)
        if (c.Controle->Visible() && ++n == AIeme)
            return c.Nom;
    return {};
}

void TFrameNCheckBox::ScrollBarChange(TObject*) { FPanelMessages->SetTop(-FScrollBar->Position()); }

void TFrameNCheckBox::Disposer()
{
    if (FEnDisposition)
        return;
    FEnDisposition = true;
    FPanelMessages->SetTop(0);
    Integer y = 0;
    if (FLabelTitreMessage->Visible()) {
        FLabelTitreMessage->SetTop(0);
        y = FLabelTitreMessage->Height() + 15;
    }
    for (TLabel* l : {FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion}) {
        if (l->Visible()) {
            l->SetTop(y);
            y += l->Height() + 15;
        }
    }
    if (FPanelCheckBox->Visible()) {
        if (y != 0)
            y -= 7;
        FPanelCheckBox->SetTop(y);
        if (FPanelCheckBox->Height() != 0)
            y += FPanelCheckBox->Height() + 5;
    }
    if (FCheckBoxBas->Visible()) {
        FCheckBoxBas->SetTop(std::max(y, FHauteurMin - FCheckBoxBas->Height() - 4));
        y = FCheckBoxBas->Top() + FCheckBoxBas->Height();
    }
    const bool barreNecessaire = y > FHauteurMax;
    if (barreNecessaire != FScrollBar->Visible()) {
        FScrollBar->SetVisible(barreNecessaire);
        FEnDisposition = false;
        AppliquerLargeur();
        AppliquerTextes();
        Disposer();
        return;
    }
    FPanelMessages->SetHeight(y);
    SetHeight(std::min(std::max(FHauteurMin, y), FHauteurMax));
    if (FScrollBar->Visible()) {
        FScrollBar->SetBounds(FLargeur - 18, 0, FScrollBar->Width(), FHauteurMax);
        FScrollBar->SetParams(0, 0, y - FHauteurMax);
    }
    FEnDisposition = false;
}
