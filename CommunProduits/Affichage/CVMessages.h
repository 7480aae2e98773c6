#pragma once
// Message boxes: the dialog dressed as a message (a white frameless window
// with a coloured outline and a title band). Information messages wait
// their turn in the process-wide pending-message stack and show one after
// the other, oldest first, once no message is on screen; confirmations and
// the help assistant's advice show at once.

#include "CommunProduits/Affichage/CVBoiteDeDialogue.h"
#include "CommunProduits/Affichage/CVPanelTitre.h"

#include "app/core/ServicesApplication.h"
#include "compat/rtl/ResourceStrings.h"
#include "core/object/ObjetInterfacable.h"

#include <QList>

namespace RS_CVMessages {
CV_RESOURCESTRING(CVMessages, SInformation, "Information")
CV_RESOURCESTRING(CVMessages, SConfirmation, "Confirmation")
} // namespace RS_CVMessages

// Lets a creator force a message to wait its turn or to show at once. A
// message is a component owned by its form, not a counted object: the
// creator finds this side of it by its class.
class IGestionEmpilable
{
public:
    virtual void SetEmpilable(bool AEmpilable) = 0;

protected:
    ~IGestionEmpilable() = default;
};

inline constexpr TColor CouleurTitreInformation = 0x65941B;
inline constexpr TColor CouleurTitreConfirmation = 0x5555E5;
inline constexpr TColor CouleurTitreMrFiche = 0x198FF3;

// The commercial name of the registered application information, else the
// program's file name without its extension.
QString NomApplicationMessages();

class TCVCustomMessage : public TCVCustomBoiteDeDialogue, public IGestionEmpilable
{
    CV_CLASSE(TCVCustomMessage, TCVCustomBoiteDeDialogue)

    explicit TCVCustomMessage(TComponent* AOwner = nullptr) : TCVCustomBoiteDeDialogue(AOwner) {}

    void CreateInterne(TCustomForm* AOwner, TCVBDBoutons ABoutons, const QString& ATitre, TControl* AContenu) override;
    void SetEmpilable(bool AEmpilable) override { FEmpilable = AEmpilable; }
    bool Empilable() const { return FEmpilable; }
    // Shows the message: a stackable one waits its turn (and, without
    // AAttendre, frees itself when closed); another shows at once.
    void Afficher(bool AAttendre) override;
    void SetIcone(const QString& ANomImage);
    void SetCouleurTitre(TColor ACouleur);
    TColor CouleurTitre() const { return FPanelTitre ? FPanelTitre->Color() : clNone; }
    void SetTitre(const QString& ATitre) override;
    TCVPanelTitre* PanelTitre() const { return FPanelTitre; }
    // The help key of the message.
    const QString& IdentifiantAide() const { return FIdentifiantAide; }
    void SetIdentifiantAide(const QString& AValeur);

    TNotifyEvent OnAide;

protected:
    void CreerEntete() override;
    Integer HauteurEntete() override;
    void ActualiserAide() override;
    virtual void InitialiserApparence() { FEmpilable = false; }
    virtual void SurAffichage(TObject* ASender);
    virtual void FocaliserBoutonParDefaut();
    void DoClose(TCloseAction& AAction) override;
    void paintEvent(QPaintEvent* AEvenement) override;

private:
    void AideCliquee(TObject* ASender);
    void DeplacerFenetre(TObject* ASender, TMouseButton AButton, TShiftState AShift, Integer X, Integer Y);

    bool FEmpilable = false;
    bool FLibererALaFermeture = false;
    TCVPanelTitre* FPanelTitre = nullptr;
    QString FIdentifiantAide;
};

class TCVInformation : public TCVCustomMessage
{
    CV_CLASSE(TCVInformation, TCVCustomMessage)
    explicit TCVInformation(TComponent* AOwner = nullptr) : TCVCustomMessage(AOwner) {}
    static TCVInformation* Creer(TCustomForm* AOwner, TControl* AContenu);

protected:
    void InitialiserApparence() override;
};

class TCVConfirmation : public TCVCustomMessage
{
    CV_CLASSE(TCVConfirmation, TCVCustomMessage)
    explicit TCVConfirmation(TComponent* AOwner = nullptr) : TCVCustomMessage(AOwner) {}
    static TCVConfirmation* Creer(TCustomForm* AOwner, TCVBDBoutons ABoutons, TControl* AContenu);

protected:
    void InitialiserApparence() override;
};

class TCVMrFiche : public TCVCustomMessage
{
    CV_CLASSE(TCVMrFiche, TCVCustomMessage)
    explicit TCVMrFiche(TComponent* AOwner = nullptr) : TCVCustomMessage(AOwner) {}
    static TCVMrFiche* Creer(TCustomForm* AOwner, const QString& ATitre, TControl* AContenu);

protected:
    void InitialiserApparence() override;
};

// The messages waiting their turn and those shown by it. It holds guarded
// references: a message freed by someone else meanwhile is skipped.
class TPileMessagesEnAttente : public TServiceCalvernNonReentrant
{
    CV_CLASSE(TPileMessagesEnAttente, TServiceCalvernNonReentrant)

    // Registered with the application's idle services, first, active.
    TPileMessagesEnAttente();
    ~TPileMessagesEnAttente() override;

    void Empiler(TCVCustomMessage* AMessage);
    TCVCustomMessage* Depiler();
    void AfficherMessage(TCVCustomMessage* AMessage);
    void AfficherMessagesEnAttente();
    bool MessageAffiche(TCVCustomMessage*& AForm) const;
    bool AMessagesEnAttente() const;
    bool AMessageAffiche() const { return !FAffiches.isEmpty(); }
    bool ExecuterService() override;
    // Leaves the application services (before the last reference goes).
    void Retirer();

private:
    QList<TGarde<TCVCustomMessage>> FEnAttente;
    QList<TGarde<TCVCustomMessage>> FAffiches;
};

class TSingletonPileMessagesEnAttente : public TClasseFinalisable
{
public:
    static TPileMessagesEnAttente* Instance();
    // Never create the stack.
    static bool MessageEnCoursAffichage();
    static bool MessagesEnAttente();
    static void Finaliser();
};
