#pragma once
// Messages and yes/no questions from code that does not know how they are
// shown: the process-wide stack of simple-message handlers, registered in
// the extension dictionary, hands each message to the handler on top.
// Nothing is shown off the main thread or without a stack: the answer is
// then that of a user who declines.

#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/Sets.h"
#include "compat/vcl/Controls.h"
#include "compat/vcl/Forms.h"

#include <QList>

#include <functional>

CV_ENUM(TMsgDlgBtn, mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp, mbClose)
using TMsgDlgButtons = TEnsemble<TMsgDlgBtn>;

// The kinds of message.
inline constexpr Byte GenreMessageErreur = 0;
inline constexpr Byte GenreMessageConfirmation = 1;
inline constexpr Byte GenreMessageInformation = 3;
inline constexpr Byte GenreMessageAide = 4;

struct IGestionMessageSimple : virtual IInterface
{
    CV_INTERFACE(IGestionMessageSimple, IInterface, "{EA0808FA-1677-44C4-83C8-C5A7B6E6B68E}")
    // The modal result of the button chosen.
    virtual Integer AfficherMessage(bool AAfficher, const QString& AMessage, const QString& ATitre, Byte AGenre,
                                    TMsgDlgButtons ABoutons, TControl* AControle, bool AAjusterLargeur, bool ALibererApres,
                                    Byte AModeCase, Byte AOptions) = 0;
    // Closed by itself after ADelai milliseconds.
    virtual Integer AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre, Integer ADelai, Byte AGenre,
                                             TMsgDlgButtons ABoutons, bool ALibererApres, Byte AModeCase, Byte AOptions) = 0;
    virtual bool EstInteractif() = 0;
};

struct IPileGestionMessageSimple : virtual IGestionMessageSimple
{
    CV_INTERFACE(IPileGestionMessageSimple, IGestionMessageSimple, "{14D6721D-98EB-431A-AE2A-FBA1A83AA75E}")
    virtual void Empiler(const Ref<IGestionMessageSimple>& AGestion) = 0;
    virtual void Depiler() = 0;
};

// The answer of a user who declines: No when offered, else Cancel when
// offered, else OK. An unseen question never proceeds.
Integer ReponseParDefautRefus(TMsgDlgButtons ABoutons);

class TPileGestionMessageSimple : public TObjetInterfacable, public virtual IPileGestionMessageSimple
{
    CV_CLASSE(TPileGestionMessageSimple, TObjetInterfacable)
    CV_INTERFACES(TPileGestionMessageSimple, IPileGestionMessageSimple, IGestionMessageSimple)

    explicit TPileGestionMessageSimple(const Ref<IGestionMessageSimple>& APremier = nullptr);

    void Empiler(const Ref<IGestionMessageSimple>& AGestion) override;
    void Depiler() override;
    // An empty stack declines (ReponseParDefautRefus).
    Integer AfficherMessage(bool AAfficher, const QString& AMessage, const QString& ATitre, Byte AGenre,
                            TMsgDlgButtons ABoutons, TControl* AControle, bool AAjusterLargeur, bool ALibererApres,
                            Byte AModeCase, Byte AOptions) override;
    // 0 for an empty stack.
    Integer AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre, Integer ADelai, Byte AGenre,
                                     TMsgDlgButtons ABoutons, bool ALibererApres, Byte AModeCase, Byte AOptions) override;
    bool EstInteractif() override { return false; }
    Integer Nombre() const { return Integer(FPile.size()); }

private:
    QList<Ref<IGestionMessageSimple>> FPile;
};

using TFonctionMessage = std::function<Integer(const QString& AMessage, const QString& ATitre, Byte AGenre)>;
using TFonctionMessageAvecDelai = std::function<void(const QString& AMessage, const QString& ATitre, Byte AGenre)>;

// A handler that answers through routines (a test or self-test runner).
class TGestionMessageSimpleCallback : public TObjetInterfacable, public virtual IGestionMessageSimple
{
    CV_CLASSE(TGestionMessageSimpleCallback, TObjetInterfacable)
    CV_INTERFACES(TGestionMessageSimpleCallback, IGestionMessageSimple)

    TGestionMessageSimpleCallback(TFonctionMessage AFonctionMessage, TFonctionMessageAvecDelai AFonctionMessageAvecDelai,
                                  bool AEstInteractif);

    // The routine's answer; 6 without a routine.
    Integer AfficherMessage(bool AAfficher, const QString& AMessage, const QString& ATitre, Byte AGenre,
                            TMsgDlgButtons ABoutons, TControl* AControle, bool AAjusterLargeur, bool ALibererApres,
                            Byte AModeCase, Byte AOptions) override;
    Integer AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre, Integer ADelai, Byte AGenre,
                                     TMsgDlgButtons ABoutons, bool ALibererApres, Byte AModeCase, Byte AOptions) override;
    bool EstInteractif() override { return FEstInteractif; }

private:
    TFonctionMessage FFonctionMessage;
    TFonctionMessageAvecDelai FFonctionMessageAvecDelai;
    bool FEstInteractif;
};

// The registered stack, on the main thread only; nullptr otherwise.
Ref<IPileGestionMessageSimple> GestionnaireMessageSimple();

// Without a stack (or off the main thread) these decline: see ReponseParDefautRefus.
Integer AfficherMessageSimple(bool AAfficher, const QString& AMessage, const QString& ATitre, Byte AGenre,
                              TMsgDlgButtons ABoutons, TControl* AControle = nullptr, bool AAjusterLargeur = false,
                              bool ALibererApres = true, Byte AModeCase = 0, Byte AOptions = 0);
Integer AfficherMessageSimpleAvecDelai(const QString& AMessage, const QString& ATitre, Integer ADelai, Byte AGenre,
                                       TMsgDlgButtons ABoutons, bool ALibererApres = true, Byte AModeCase = 0,
                                       Byte AOptions = 0);

Integer MessageConfirmation(const QString& AMessage, const QString& ATitre, Byte AOptions = 0);
Integer MessageErreur(const QString& AMessage, const QString& ATitre, Byte AOptions = 0);
Integer MessageInformation(const QString& AMessage, Byte AOptions = 0);
Integer MessageInformationAvecTitre(const QString& AMessage, const QString& ATitre, Byte AOptions = 0);
