#pragma once
// The user-activity controller: notices that the user has touched neither
// the keyboard nor the mouse for a given delay and then runs what its
// subclass defines (the client disconnects the user). Activity is read from
// the input events of the application's main thread; the period is timed
// by a timer of that thread, replaceable for tests together with the clock
// (compat/win's Maintenant).
//
// The disconnection notifications: the data client module's handler of the
// server's disconnection notices, attached to whichever connected party
// offers the data-server function.

#include "app/core/PersistanceParametres.h"

#include "transport/invocation/Interlocuteurs.h"

#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/DateTime.h"

#include <functional>
#include <memory>

class QObject;

// Given to DemarrerControle by who restarts the control when the policy
// changes; kept alive while the control runs.
struct IAbonneChangementPolitiqueControleActiviteUtilisateur : virtual IInterface
{
    CV_INTERFACE(IAbonneChangementPolitiqueControleActiviteUtilisateur, IInterface,
                 "{17FA2E3C-5C34-4611-9FEF-5C645188E0D3}")
};

struct IControleurActiviteUtilisateur : virtual IInterface
{
    CV_INTERFACE(IControleurActiviteUtilisateur, IInterface, "{86D044D6-FE7E-4514-A3D7-0A88B8DB5A63}")
    virtual void ArreterControle() = 0;
    virtual void DemarrerControle(const Ref<IAbonneChangementPolitiqueControleActiviteUtilisateur>& AAbonne) = 0;
    // Stores the delay (seconds) and writes it to the settings.
    virtual void SetDelai(Cardinal ADelai) = 0;
    virtual bool ControleActif() = 0;
    virtual Cardinal GetDelai() = 0;
    virtual void InitialiserDelaiParDefaut() = 0;
    virtual TDateTime GetHeureExpiration() = 0;
};

// The timer of a period: disabled at creation; a tick calls OnTic.
class TMinuterieActivite
{
public:
    virtual ~TMinuterieActivite() = default;
    virtual void SetActive(bool AActive) = 0;
    virtual bool Active() const = 0;
    virtual void SetIntervalle(Cardinal AMs) = 0;
    virtual Cardinal Intervalle() const = 0;
    std::function<void()> OnTic;
};

// Over a QTimer of the creating thread.
std::unique_ptr<TMinuterieActivite> NouvelleMinuterieActivite();

class TControleurActiviteUtilisateur : public TObjetInterfacable, public virtual IControleurActiviteUtilisateur
{
    CV_CLASSE(TControleurActiviteUtilisateur, TObjetInterfacable)
    CV_INTERFACES(TControleurActiviteUtilisateur, IControleurActiviteUtilisateur)

    static constexpr Cardinal cDelaiParDefaut = 180;

    // AMinuterie: the timer to use, a QTimer's when none. The input events
    // of the application are watched while the controller lives.
    TControleurActiviteUtilisateur(const Ref<IPersistanceParametresApplicatif>& AParametres, Cardinal ADelaiInitial,
                                   std::unique_ptr<TMinuterieActivite> AMinuterie = nullptr);
    ~TControleurActiviteUtilisateur() override;

    void ArreterControle() override;
    void DemarrerControle(const Ref<IAbonneChangementPolitiqueControleActiviteUtilisateur>& AAbonne) override;
    void SetDelai(Cardinal ADelai) override;
    bool ControleActif() override { return FMinuterie->Active(); }
    Cardinal GetDelai() override { return FDelai; }
    void InitialiserDelaiParDefaut() override { FDelai = cDelaiParDefaut; }
    TDateTime GetHeureExpiration() override { return FHeureExpiration; }

    // One input message of the main thread (keyboard 0x100 to 0x109, mouse
    // 0x200 to 0x20E; for a mouse move, ALParam holds y in its high word and
    // x in its low word). Activity restarts the period while the control runs.
    void TraiterMessage(Cardinal AMessage, Integer ALParam, bool AApplicationActive);

    // The controller the input watch reports to, nil when none.
    static TControleurActiviteUtilisateur* Instance();

protected:
    // The delay has passed with no activity.
    virtual void SurInactivite() = 0;

private:
    void RedemarrerPeriode();
    void LireParametres();

    Ref<IPersistanceParametresApplicatif> FParametres;
    Cardinal FDelai = 0;
    TDateTime FHeureExpiration{};
    Integer FDerniereSourisY = -1;
    Integer FDerniereSourisX = -1;
    std::unique_ptr<TMinuterieActivite> FMinuterie;
    QObject* FCrochet = nullptr;
    Ref<IAbonneChangementPolitiqueControleActiviteUtilisateur> FAbonne;
};

// Implemented by the data client module's disconnection handler; the
// server notifies it remotely.
struct INotifCSDeconnexion : virtual IInterface
{
    CV_INTERFACE(INotifCSDeconnexion, IInterface, "{A8BD91F6-3353-4889-A821-8AC757B65663}")
    // aMode: a TypeModeDeconnexionApplicatif, as its ordinal.
    virtual void SurDeconnexionImminente(Byte aMode) = 0;
    virtual void SurDeconnecteClient(Integer aIdentConnexion, Integer aIdentConnexionServeur, Byte aMode,
                                     TDateTime aParam) = 0;
};
CV_OPERATIONS(INotifCSDeconnexion, CV_OP(SurDeconnexionImminente, "aMode"),
              CV_OP(SurDeconnecteClient, "aIdentConnexion", "aIdentConnexionServeur", "aMode", "aParam"))

CV_RELAIS(INotifCSDeconnexion)
    CV_RELAYER(SurDeconnexionImminente, 1)
    CV_RELAYER(SurDeconnecteClient, 4)
CV_FIN_RELAIS

class TGestionNotificationsDeconnexion : public TObject
{
    CV_CLASSE(TGestionNotificationsDeconnexion, TObject)

    // AFonctionServeur: the server functions (bit mask) of the parties whose
    // notices reach AGestionnaire.
    TGestionNotificationsDeconnexion(const Ref<IInterlocuteur>& AInterlocuteur,
                                     const Ref<INotifCSDeconnexion>& AGestionnaire, Integer AFonctionServeur);
    ~TGestionNotificationsDeconnexion() override;

    class TAbonneInterlocuteur;

private:
    TAbonneInterlocuteur* FAbonne = nullptr;
};
