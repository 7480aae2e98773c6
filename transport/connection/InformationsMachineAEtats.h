#pragma once
// The blackboard of the connection state machines and of the windows that
// start a connection or a login: the server to reach, the login typed by
// the user, which base the login is for, and the pacing of automatic
// reconnection. The login and password are read only in their enciphered
// form.

#include "transport/login/InfosLogin.h"

#include "core/serialization/TypesApplication.h"

#include "compat/rtl/DateTime.h"

struct IInformationsMachineAEtats : virtual IInterface
{
    CV_INTERFACE(IInformationsMachineAEtats, IInterface, "{520D4B9E-8ED5-41BF-B4BA-B8D53FADC4E8}")
    virtual QString GetAdresseServeur() = 0;
    virtual void SetAdresseServeur(const QString& AValeur) = 0;
    virtual QString GetPortServeur() = 0;
    virtual void SetPortServeur(const QString& AValeur) = 0;
    virtual Integer GetIdentServeur() = 0;
    virtual void SetIdentServeur(Integer AValeur) = 0;
    virtual TypeVersion GetVersionServeur() = 0;
    virtual void SetVersionServeur(const TypeVersion& AValeur) = 0;
    virtual Ref<IInfosLogin> GetInfosLogin() = 0;
    virtual void SetInfosLogin(const Ref<IInfosLogin>& AValeur) = 0;
    // Empty values when there is no login information.
    virtual TypeLoginChiffre GetLoginChiffre() = 0;
    virtual TypeMotDePasseChiffre GetMotDePasseChiffre() = 0;
    virtual Byte GetGenreBaseDemandee() = 0;
    virtual void SetGenreBaseDemandee(Byte AValeur) = 0;
    virtual QString GetNomBase() = 0;
    virtual void SetNomBase(const QString& AValeur) = 0;
    virtual Byte GetModeConnexionMemorise() = 0;
    virtual void SetModeConnexionMemorise(Byte AValeur) = 0;
    virtual QString GetNomBaseMemorise() = 0;
    virtual void SetNomBaseMemorise(const QString& AValeur) = 0;
    virtual bool GetEnAttenteReconnexion() = 0;
    // True: the flag and both times to now; false: the flag only.
    virtual void SetEnAttenteReconnexion(bool AValeur) = 0;
    // Durations in seconds (see the class).
    virtual bool TentativeAutorisee(double ADelaiMin, double ADureeMax, bool AProgressif) = 0;
    virtual void NoterTentative() = 0;
    virtual bool GetOption() = 0;
    virtual void SetOption(bool AValeur) = 0;
};

// Reconnection pacing, while waiting for a reconnection: the first attempt
// is allowed at once; then, plain, an attempt every ADelaiMin seconds at
// most; progressive, each wait as long as all the waiting before the last
// attempt, so that attempts space out twice as much each time. ADureeMax
// (> 0) ends the waiting. Times come from Maintenant() (compat/win/Temps.h).
class TInformationsMachineAEtats : public TObjetInterfacable, public virtual IInformationsMachineAEtats
{
    CV_CLASSE(TInformationsMachineAEtats, TObjetInterfacable)
    CV_INTERFACES(TInformationsMachineAEtats, IInformationsMachineAEtats)

    TInformationsMachineAEtats() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    QString GetAdresseServeur() override { return FAdresseServeur; }
    void SetAdresseServeur(const QString& AValeur) override { FAdresseServeur = AValeur; }
    QString GetPortServeur() override { return FPortServeur; }
    void SetPortServeur(const QString& AValeur) override { FPortServeur = AValeur; }
    Integer GetIdentServeur() override { return FIdentServeur; }
    void SetIdentServeur(Integer AValeur) override { FIdentServeur = AValeur; }
    TypeVersion GetVersionServeur() override { return FVersionServeur; }
    void SetVersionServeur(const TypeVersion& AValeur) override { FVersionServeur = AValeur; }
    Ref<IInfosLogin> GetInfosLogin() override { return FInfosLogin; }
    void SetInfosLogin(const Ref<IInfosLogin>& AValeur) override { FInfosLogin = AValeur; }
    TypeLoginChiffre GetLoginChiffre() override { return FInfosLogin ? FInfosLogin->GetLogin() : TypeLoginChiffre(); }
    TypeMotDePasseChiffre GetMotDePasseChiffre() override
    {
        return FInfosLogin ? FInfosLogin->GetMotDePasse() : TypeMotDePasseChiffre();
    }
    Byte GetGenreBaseDemandee() override { return FGenreBaseDemandee; }
    void SetGenreBaseDemandee(Byte AValeur) override { FGenreBaseDemandee = AValeur; }
    QString GetNomBase() override { return FNomBase; }
    void SetNomBase(const QString& AValeur) override { FNomBase = AValeur; }
    Byte GetModeConnexionMemorise() override { return FModeConnexionMemorise; }
    void SetModeConnexionMemorise(Byte AValeur) override { FModeConnexionMemorise = AValeur; }
    QString GetNomBaseMemorise() override { return FNomBaseMemorise; }
    void SetNomBaseMemorise(const QString& AValeur) override { FNomBaseMemorise = AValeur; }
    bool GetEnAttenteReconnexion() override { return FEnAttenteReconnexion; }
    void SetEnAttenteReconnexion(bool AValeur) override;
    bool TentativeAutorisee(double ADelaiMin, double ADureeMax, bool AProgressif) override;
    void NoterTentative() override;
    bool GetOption() override { return FOption; }
    void SetOption(bool AValeur) override { FOption = AValeur; }

private:
    QString FAdresseServeur;
    QString FPortServeur;
    Integer FIdentServeur = 0;
    TypeVersion FVersionServeur;
    Ref<IInfosLogin> FInfosLogin;
    Byte FGenreBaseDemandee = 0;
    QString FNomBase;
    Byte FModeConnexionMemorise = 0;
    QString FNomBaseMemorise;
    bool FEnAttenteReconnexion = false;
    TDateTime FDebutAttente;
    TDateTime FDerniereTentative;
    bool FOption = true;
};
