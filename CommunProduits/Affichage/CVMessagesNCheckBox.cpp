#include "CommunProduits/Affichage/CVMessagesNCheckBox.h"

#include "compat/rtl/Exceptions.h"
#include "compat/vcl/Messages.h"

// ---------------------------------------------------------------------------

void TCVCustomNCheckBox::Ajuster()
{
    FParent->AjusterTaille(true);
}

TCheckBox* TCVCustomNCheckBox::AjouterUneCheckBox(const QString& ATexte, Integer ANiveau, const QString& ANom,
                                                  Integer APosition, bool AChecked, TNotifyEvent AOnClick)
{
    TCheckBox* c = FFrame->CreerCheckBox(ATexte, ANom, APosition, ANiveau, AChecked, AOnClick);
    Ajuster();
    return c;
}

TRadioButton* TCVCustomNCheckBox::AjouterUnRadioButton(const QString& ATexte, Integer ANiveau, const QString& ANom,
                                                       Integer APosition, bool AChecked, TNotifyEvent AOnClick)
{
    TRadioButton* r = FFrame->CreerRadioButton(ATexte, ANom, APosition, ANiveau, AChecked, AOnClick);
    Ajuster();
    return r;
}

TCVButton* TCVCustomNCheckBox::AjouterUnBouton(const QString& ATitre, const QString& ANom, Integer APosition,
                                               TNotifyEvent AOnClick)
{
    TCVButton* b = FFrame->CreerBouton(ATitre, ANom, APosition, AOnClick);
    Ajuster();
    return b;
}

TControl* TCVCustomNCheckBox::Option(const QString& ANom) const
{
    TControl* c = FFrame->ControleParNom(ANom);
    if (!c)
        throw EListError(QStringLiteral("Option inconnue : %1").arg(ANom));
    return c;
}

bool TCVCustomNCheckBox::GetCheckBoxChecked(const QString& ANom) const
{
    TControl* c = Option(ANom);
    if (auto* r = dynamic_cast<TRadioButton*>(c))
        return r->Checked();
    if (auto* b = dynamic_cast<TCheckBox*>(c))
        return b->Checked();
    throw EListError(QStringLiteral("Option inconnue : %1").arg(ANom));
}

void TCVCustomNCheckBox::SetCheckBoxChecked(const QString& ANom, bool AValeur)
{
    TControl* c = Option(ANom);
    if (auto* r = dynamic_cast<TRadioButton*>(c))
        r->SetChecked(AValeur);
    else if (auto* b = dynamic_cast<TCheckBox*>(c))
        b->SetChecked(AValeur);
    else
        throw EListError(QStringLiteral("Option inconnue : %1").arg(ANom));
}

TNotifyEvent TCVCustomNCheckBox::GetCheckBoxOnClick(const QString& ANom) const
{
    TControl* c = Option(ANom);
    if (!dynamic_cast<TRadioButton*>(c) && !dynamic_cast<TCheckBox*>(c))
        throw EListError(QStringLiteral("Option inconnue : %1").arg(ANom));
    return c->OnClick;
}

void TCVCustomNCheckBox::SetCheckBoxOnClick(const QString& ANom, TNotifyEvent AValeur)
{
    TControl* c = Option(ANom);
    if (!dynamic_cast<TRadioButton*>(c) && !dynamic_cast<TCheckBox*>(c))
        throw EListError(QStringLiteral("Option inconnue : %1").arg(ANom));
    c->OnClick = AValeur;
}

bool TCVCustomNCheckBox::GetCheckBoxEnabled(const QString& ANom) const { return Option(ANom)->Enabled(); }

void TCVCustomNCheckBox::SetCheckBoxEnabled(const QString& ANom, bool AValeur) { Option(ANom)->SetEnabled(AValeur); }

void TCVCustomNCheckBox::ReajusterDialogue()
{
    const TAlign alignement = FFrame->Align();
    FFrame->SetAlign(TAlign::alNone);
    FFrame->Disposer();
    Ajuster();
    FFrame->SetAlign(alignement);
}

// ---------------------------------------------------------------------------

TCVCustomDelai::TCVCustomDelai(TCVCustomBoiteDeDialogue* ADialogue) : TComponent(ADialogue), FDialogue(ADialogue) {}

TCVCustomDelai::~TCVCustomDelai()
{
    if (FTimer) {
        TTimer* t = FTimer;
        FTimer = nullptr;
        Liberer(t);
    }
}

Integer TCVCustomDelai::GetDelai() const { return FTimer ? Integer(FTimer->Interval()) : 0; }

void TCVCustomDelai::SetDelai(Integer AMs)
{
    if (!FDialogue.Get())
        return;
    if (AMs != 0) {
        if (!FTimer) {
            FTimer = Nouveau<TTimer>(this);
            FTimer->SetEnabled(false);
            FTimer->SetInterval(Cardinal(AMs));
            FTimer->SetOnTimer(TNotifyEvent::De<&TCVCustomDelai::Tic>(this));
        } else {
            FTimer->SetEnabled(false);
            FTimer->SetInterval(Cardinal(AMs));
        }
        FTimer->SetEnabled(true);
    } else if (FTimer) {
        TTimer* t = FTimer;
        FTimer = nullptr;
        Liberer(t);
    }
}

void TCVCustomDelai::DelaiEcoule()
{
    TCVCustomBoiteDeDialogue* d = FDialogue.Get();
    if (!d)
        return;
    d->SetModalResult(mrOk);
    if (static_cast<TCustomForm*>(d)->EstModale())
        d->FermerParSysteme();
}

// ---------------------------------------------------------------------------

TCVSkinBoiteDeDialogueNCheckBox::~TCVSkinBoiteDeDialogueNCheckBox() { delete FNCheckBox; }

void TCVSkinBoiteDeDialogueNCheckBox::Construire(TCustomForm* AOwner, TCVBDBoutons ABoutons, const QString& ACaption)
{
    auto* frame = Nouveau<TFrameNCheckBox>(this);
    FNCheckBox = new TCVCustomNCheckBox(this, frame);
    CreateInterne(AOwner, ABoutons, ACaption, frame);
    InitialiserDialogue();
    SetBordureSimple(false);
}

TCVSkinBoiteDeDialogueNCheckBox* TCVSkinBoiteDeDialogueNCheckBox::Creer(TCustomForm* AOwner, TCVBDBoutons ABoutons,
                                                                        const QString& ACaption)
{
    auto* d = Nouveau<TCVSkinBoiteDeDialogueNCheckBox>(AOwner);
    d->Construire(AOwner, ABoutons, ACaption);
    return d;
}

TCVConfirmationNCheckBox::~TCVConfirmationNCheckBox() { delete FNCheckBox; }

void TCVConfirmationNCheckBox::Construire(TCustomForm* AOwner, TCVBDBoutons ABoutons)
{
    auto* frame = Nouveau<TFrameNCheckBox>(this);
    FNCheckBox = new TCVCustomNCheckBox(this, frame);
    CreateInterne(AOwner, ABoutons, QString(), frame);
}

TCVConfirmationNCheckBox* TCVConfirmationNCheckBox::Creer(TCustomForm* AOwner, TCVBDBoutons ABoutons)
{
    auto* d = Nouveau<TCVConfirmationNCheckBox>(AOwner);
    d->Construire(AOwner, ABoutons);
    return d;
}

TCVInformationNCheckBox::~TCVInformationNCheckBox() { delete FNCheckBox; }

void TCVInformationNCheckBox::Construire(TCustomForm* AOwner, TCVBDBoutons ABoutons)
{
    auto* frame = Nouveau<TFrameNCheckBox>(this);
    FNCheckBox = new TCVCustomNCheckBox(this, frame);
    CreateInterne(AOwner, ABoutons + TCVBDBouton::CVBFermer, QString(), frame);
}

TCVInformationNCheckBox* TCVInformationNCheckBox::Creer(TCustomForm* AOwner, TCVBDBoutons ABoutons)
{
    auto* d = Nouveau<TCVInformationNCheckBox>(AOwner);
    d->Construire(AOwner, ABoutons);
    return d;
}

// ---------------------------------------------------------------------------

void TCVSkinBoiteDeDialogueNCheckBoxAvecDelai::InitialiserDialogue()
{
    TCVSkinBoiteDeDialogueNCheckBox::InitialiserDialogue();
    FDelai = Nouveau<TCVCustomDelai>(this);
}

TCVSkinBoiteDeDialogueNCheckBoxAvecDelai* TCVSkinBoiteDeDialogueNCheckBoxAvecDelai::Creer(TCustomForm* AOwner,
                                                                                          TCVBDBoutons ABoutons,
                                                                                          const QString& ACaption)
{
    auto* d = Nouveau<TCVSkinBoiteDeDialogueNCheckBoxAvecDelai>(AOwner);
    d->Construire(AOwner, ABoutons, ACaption);
    return d;
}

void TCVConfirmationNCheckBoxAvecDelai::InitialiserApparence()
{
    TCVConfirmationNCheckBox::InitialiserApparence();
    if (!FDelai)
        FDelai = Nouveau<TCVCustomDelai>(this);
}

TCVConfirmationNCheckBoxAvecDelai* TCVConfirmationNCheckBoxAvecDelai::Creer(TCustomForm* AOwner, TCVBDBoutons ABoutons)
{
    auto* d = Nouveau<TCVConfirmationNCheckBoxAvecDelai>(AOwner);
    d->Construire(AOwner, ABoutons);
    return d;
}

void TCVInformationNCheckBoxAvecDelai::InitialiserApparence()
{
    TCVInformationNCheckBox::InitialiserApparence();
    if (!FDelai)
        FDelai = Nouveau<TCVCustomDelai>(this);
}

TCVInformationNCheckBoxAvecDelai* TCVInformationNCheckBoxAvecDelai::Creer(TCustomForm* AOwner, TCVBDBoutons ABoutons)
{
    auto* d = Nouveau<TCVInformationNCheckBoxAvecDelai>(AOwner);
    d->Construire(AOwner, ABoutons);
    return d;
}
