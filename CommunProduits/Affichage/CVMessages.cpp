#include "CommunProduits/Affichage/CVMessages.h"

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"
#include "CommunProduits/Affichage/CVForm.h"

#include "app/core/BoucleApplication.h"
#include "compat/vcl/Messages.h"
#include "core/object/DictionnaireExtensions.h"
#include "core/trace/Attente.h"
#include "core/trace/ServicesApplication.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>

namespace {
// The registered help assistant, or nothing.
Ref<IMonsieurFiche> MonsieurFicheRecense()
{
    Ref<IMonsieurFiche> assistant;
    TSingletonDictionnaireExtensions::TryGet(assistant);
    return assistant;
}
} // namespace

QString NomApplicationMessages()
{
    Ref<IInformationApplication> information;
    if (TSingletonDictionnaireExtensions::TryGet(information) && information)
        return information->GetNomCommercial();
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// ---------------------------------------------------------------------------

void TCVCustomMessage::CreateInterne(TCustomForm* AOwner, TCVBDBoutons ABoutons, const QString& ATitre,
                                     TControl* AContenu)
{
    TCVCustomBoiteDeDialogue::CreateInterne(AOwner, ABoutons, ATitre, AContenu);
    OnShow = TNotifyEvent::De<&TCVCustomMessage::SurAffichage>(this);
    InitialiserApparence();
    SetColor(clWhite);
    PanelContenu()->SetColor(clWhite);
    PanelBoutons()->SetColor(clWhite);
    SetBorderWidth(FMarge);
    SetSansBordure(true);
    SetStyleElements(TStyleElements());
    OnMouseDown = TMouseEvent::De<&TCVCustomMessage::DeplacerFenetre>(this);
    AjusterTaille(false);
}

void TCVCustomMessage::CreerEntete()
{
    FPanelTitre = Nouveau<TCVPanelTitre>(this);
    FPanelTitre->SetAlign(TAlign::alTop);
    FPanelTitre->SetParent(this);
    FPanelTitre->SetAlignWithMargins(false);
    FPanelTitre->Font()->SetSize(9);
    FPanelTitre->Font()->SetStyle({TFontStyle::fsBold});
    FPanelTitre->Font()->SetColor(clWhite);
    FPanelTitre->SetBoutonAide(false);
    FPanelTitre->OnAideClick = TNotifyEvent::De<&TCVCustomMessage::AideCliquee>(this);
    FPanelTitre->SetBoutonConfiguration(false);
    FPanelTitre->SetImage(nullptr);
    FPanelTitre->SetColor(JeuxCouleursParDefaut().CouleurFoncee);
    FPanelTitre->OnMouseDown = TMouseEvent::De<&TCVCustomMessage::DeplacerFenetre>(this);
}

Integer TCVCustomMessage::HauteurEntete()
{
    if (!FPanelTitre)
        return 0;
    return FPanelTitre->Top() + FPanelTitre->Height() + FPanelTitre->Margins()->Bottom;
}

void TCVCustomMessage::SetIdentifiantAide(const QString& AValeur)
{
    FIdentifiantAide = AValeur;
    ActualiserAide();
}

void TCVCustomMessage::ActualiserAide()
{
    if (!FPanelTitre)
        return;
    const Ref<IMonsieurFiche> assistant = FIdentifiantAide.isEmpty() ? Ref<IMonsieurFiche>() : MonsieurFicheRecense();
    if (assistant) {
        FPanelTitre->SetBoutonAide(true);
        FPanelTitre->SetHintBouton(cBoutonAide, assistant->TitreAide(FIdentifiantAide));
    } else
        FPanelTitre->SetBoutonAide(false);
}

void TCVCustomMessage::AideCliquee(TObject* ASender)
{
    if (!FIdentifiantAide.isEmpty())
        if (const Ref<IMonsieurFiche> assistant = MonsieurFicheRecense()) {
            assistant->AfficherAide(FIdentifiantAide);
            return;
        }
    if (OnAide)
        OnAide(ASender);
}

void TCVCustomMessage::DeplacerFenetre(TObject*, TMouseButton AButton, TShiftState, Integer, Integer)
{
    if (AButton != TMouseButton::mbLeft)
        return;
    if (QWidget* w = QWidget::mouseGrabber())
        w->releaseMouse();
    Perform(WM_SYSCOMMAND, 0xF012);
}

void TCVCustomMessage::SetIcone(const QString& ANomImage)
{
    if (!FPanelTitre)
        return;
    if (ANomImage.isEmpty() || !RessourceExiste(ANomImage, QStringLiteral("PNG"))) {
        FPanelTitre->SetImage(nullptr);
        return;
    }
    TPngImage png;
    png.LoadFromResourceName(ANomImage);
    FPanelTitre->SetImage(&png);
}

void TCVCustomMessage::SetCouleurTitre(TColor ACouleur)
{
    if (FPanelTitre)
        FPanelTitre->SetColor(ACouleur);
    update();
}

void TCVCustomMessage::SetTitre(const QString& ATitre)
{
    if (FPanelTitre)
        FPanelTitre->SetCaption(ATitre);
}

void TCVCustomMessage::SurAffichage(TObject*) { FocaliserBoutonParDefaut(); }

void TCVCustomMessage::FocaliserBoutonParDefaut()
{
    if (Boutons() == TCVBDBoutons{TCVBDBouton::CVBFermer})
        FocaliserBouton(TCVBDBouton::CVBFermer);
    else if (Boutons().Contient(TCVBDBouton::CVBYes))
        FocaliserBouton(TCVBDBouton::CVBYes);
}

void TCVCustomMessage::DoClose(TCloseAction& AAction)
{
    TCVCustomBoiteDeDialogue::DoClose(AAction);
    if (FLibererALaFermeture)
        AAction = TCloseAction::caFree;
}

void TCVCustomMessage::paintEvent(QPaintEvent* AEvenement)
{
    TCVCustomBoiteDeDialogue::paintEvent(AEvenement);
    // The outline stands where the system frame would be: in the border
    // the margin leaves around the children.
    const Integer epaisseur = FMarge - 1;
    if (epaisseur <= 0)
        return;
    QPainter peintre(this);
    const QColor couleur = CouleurVersQColor(CouleurTitre());
    for (Integer i = 0; i < epaisseur; ++i) {
        const Integer d = FMarge - 1 - i;
        peintre.setPen(couleur);
        peintre.drawRect(d - 1, d - 1, width() - 2 * (d - 1) - 1, height() - 2 * (d - 1) - 1);
    }
}

namespace cv_messages {
// Over when no message of the stack is on screen (or the application stops);
// a message answered but still shown is hidden on the way.
class TFinMessagesAffiches : public TObjetInterfacable, public virtual IConditionFinDAttente
{
    CV_CLASSE(TFinMessagesAffiches, TObjetInterfacable)
    CV_INTERFACES(TFinMessagesAffiches, IConditionFinDAttente)

    explicit TFinMessagesAffiches(TPileMessagesEnAttente* APile)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FPile(APile)
    {
    }
    bool EstTerminee(bool AArret) override
    {
        if (AArret || Application()->Terminated())
            return true;
        TCVCustomMessage* affiche = nullptr;
        if (!FPile->MessageAffiche(affiche))
            return true;
        if (affiche->ModalResult() != mrNone)
            affiche->Hide();
        return false;
    }

private:
    TPileMessagesEnAttente* FPile;
};
} // namespace cv_messages

void TCVCustomMessage::Afficher(bool AAttendre)
{
    TPileMessagesEnAttente* pile = TSingletonPileMessagesEnAttente::Instance();
    TGarde<TCVCustomMessage> moi(this);
    if (FEmpilable) {
        pile->Empiler(this);
        if (!AAttendre) {
            FLibererALaFermeture = true;
            return;
        }
        // Wait for the messages on screen to go, sleeping between two looks.
        Ref<IAttente> attente;
        if (!TSingletonDictionnaireExtensions::TryGet(attente) || !attente)
            attente = NouveauRef<IAttente, TAttenteApplicationVcl>();
        attente->Attendre(NouveauRef<IConditionFinDAttente, cv_messages::TFinMessagesAffiches>(pile), 100);
    } else {
        pile->AfficherMessage(this);
    }
    if (pile->AMessagesEnAttente())
        pile->AfficherMessagesEnAttente();
}

// ---------------------------------------------------------------------------

void TCVInformation::InitialiserApparence()
{
    SetTitre(RS_CVMessages::SInformation.Texte() + QStringLiteral(" - ") + NomApplicationMessages());
    SetCouleurTitre(CouleurTitreInformation);
    SetIcone(QStringLiteral("FenetreIconePourMessageInfo"));
    SetEmpilable(true);
}

TCVInformation* TCVInformation::Creer(TCustomForm* AOwner, TControl* AContenu)
{
    auto* m = Nouveau<TCVInformation>(AOwner);
    m->CreateInterne(AOwner, {TCVBDBouton::CVBFermer}, QString(), AContenu);
    return m;
}

void TCVConfirmation::InitialiserApparence()
{
    SetTitre(RS_CVMessages::SConfirmation.Texte() + QStringLiteral(" - ") + NomApplicationMessages());
    SetCouleurTitre(CouleurTitreConfirmation);
    SetIcone(QStringLiteral("FenetreIconePourMessageAlerte"));
    SetEmpilable(false);
}

TCVConfirmation* TCVConfirmation::Creer(TCustomForm* AOwner, TCVBDBoutons ABoutons, TControl* AContenu)
{
    auto* m = Nouveau<TCVConfirmation>(AOwner);
    m->CreateInterne(AOwner, ABoutons, QString(), AContenu);
    return m;
}

void TCVMrFiche::InitialiserApparence()
{
    SetCouleurTitre(CouleurTitreMrFiche);
    SetIcone(QStringLiteral("FenetreIconePourMessageMfiche"));
    SetEmpilable(false);
}

TCVMrFiche* TCVMrFiche::Creer(TCustomForm* AOwner, const QString& ATitre, TControl* AContenu)
{
    auto* m = Nouveau<TCVMrFiche>(AOwner);
    m->CreateInterne(AOwner, {TCVBDBouton::CVBFermer}, ATitre, AContenu);
    return m;
}

// ---------------------------------------------------------------------------

TPileMessagesEnAttente::TPileMessagesEnAttente() : TServiceCalvernNonReentrant(TLiberation::ALaDerniereReference) {}

TPileMessagesEnAttente::~TPileMessagesEnAttente() = default;

void TPileMessagesEnAttente::Retirer() { TServicesApplication::Enlever(Ref<IServiceCalvern>(this)); }

void TPileMessagesEnAttente::Empiler(TCVCustomMessage* AMessage) { FEnAttente.append(TGarde<TCVCustomMessage>(AMessage)); }

TCVCustomMessage* TPileMessagesEnAttente::Depiler()
{
    while (!FEnAttente.isEmpty()) {
        // A message freed while it waited is passed over.
        if (TCVCustomMessage* m = FEnAttente.takeFirst().Get())
            return m;
    }
    return nullptr;
}

void TPileMessagesEnAttente::AfficherMessage(TCVCustomMessage* AMessage)
{
    FAffiches.append(TGarde<TCVCustomMessage>(AMessage));
    try {
        AMessage->AfficherModal();
    } catch (...) {
        FAffiches.removeLast();
        throw;
    }
    FAffiches.removeLast();
}

void TPileMessagesEnAttente::AfficherMessagesEnAttente()
{
    while (TCVCustomMessage* m = Depiler())
        AfficherMessage(m);
}

bool TPileMessagesEnAttente::MessageAffiche(TCVCustomMessage*& AForm) const
{
    for (qsizetype i = FAffiches.size() - 1; i >= 0; --i) {
        TCVCustomMessage* m = FAffiches[i].Get();
        if (m && m->Visible()) {
            AForm = m;
            return true;
        }
    }
    AForm = nullptr;
    return false;
}

bool TPileMessagesEnAttente::AMessagesEnAttente() const
{
    for (const auto& g : FEnAttente)
        if (g.Get())
            return true;
    return false;
}

bool TPileMessagesEnAttente::ExecuterService()
{
    TCVCustomMessage* affiche = nullptr;
    if (!MessageAffiche(affiche))
        AfficherMessagesEnAttente();
    return true;
}

// ---------------------------------------------------------------------------

namespace {
Ref<TPileMessagesEnAttente>& PileUnique()
{
    static Ref<TPileMessagesEnAttente> pile;
    return pile;
}
} // namespace

TPileMessagesEnAttente* TSingletonPileMessagesEnAttente::Instance()
{
    Ref<TPileMessagesEnAttente>& pile = PileUnique();
    if (!pile) {
        pile = NouveauRef<TPileMessagesEnAttente>();
        TServicesApplication::Ajouter(Ref<IServiceCalvern>(pile.Get()), TypeDeclenchementServiceCalvern::dsiIdle,
                                      TypePrioriteServiceCalvern::psiEnPremier, true);
        TClasseFinalisable::Enregistrer<TSingletonPileMessagesEnAttente>();
    }
    return pile.Get();
}

bool TSingletonPileMessagesEnAttente::MessageEnCoursAffichage()
{
    const Ref<TPileMessagesEnAttente>& pile = PileUnique();
    return pile && pile->AMessageAffiche();
}

bool TSingletonPileMessagesEnAttente::MessagesEnAttente()
{
    const Ref<TPileMessagesEnAttente>& pile = PileUnique();
    return pile && pile->AMessagesEnAttente();
}

void TSingletonPileMessagesEnAttente::Finaliser()
{
    Ref<TPileMessagesEnAttente>& pile = PileUnique();
    if (!pile)
        return;
    pile->Retirer();
    pile = nullptr;
}
