#pragma once
// The connector of an interlocutor over the local service channel: its
// service, the message format version (3 or 7), its identifier, and two
// AES-128-CBC keys: a current key (made at random on first request, or
// given) and the default key shared with the local update service, which
// comes from a setting (16 bytes given as a GUID). Routing messages (kind
// bit 256) go with the default key.

#include "transport/localchannel/ServiceCommunication.h"

#include "transport/invocation/Interlocuteurs.h"

#include "platform/I_Chiffrement.h"

#include "compat/rtl/Guid.h"

namespace RS_ConnecteurServiceCommunication {
CV_RESOURCESTRING(ConnecteurServiceCommunication, SCleNonDefinie, "Clé de chiffrement non définie.")
} // namespace RS_ConnecteurServiceCommunication

struct IConnecteurServiceCommunication : virtual IConnecteurInterlocuteur
{
    CV_INTERFACE(IConnecteurServiceCommunication, IConnecteurInterlocuteur, "{0E55A671-575B-4BA6-82D0-55FEBD9D580E}")
    virtual TServiceCommunication* GetService() = 0;
    virtual Cardinal GetVersionFormat() = 0;
    virtual Ref<IFabriqueInvocateursInterlocuteurs> GetFabrique() = 0;
    // The 16 bytes of the current key, made at random when there is none.
    virtual TGUID GetCle() = 0;
    virtual void SetCle(const TGUID& ACle) = 0;
    virtual TGUID GetIdConnecteur() = 0;
    virtual void Demarrer() = 0;
    virtual void EnvoyerDonnees(TypeCanal ACanal, QByteArray& ADonnees, Cardinal AIdEchange) = 0;
    virtual void DiffuserParametre(TypeCanal ACanal, const Ref<IInterface>& AParametre) = 0;
    virtual void FermerCanal(TypeCanal ACanal, const QString& ARaison) = 0;
    // Bit 256 of the kind: the default key; else the current one.
    virtual QByteArray Chiffrer(const QByteArray& ADonnees, Cardinal AGenre) = 0;
    // Without a current key: empty for a multicast request (bit 16), else
    // "Clé de chiffrement non définie.".
    virtual QByteArray Dechiffrer(const QByteArray& ADonnees, Cardinal AGenre) = 0;
    virtual void OublierCle() = 0;
};

class TConnecteurServiceCommunication : public TObjetInterfacable, public virtual IConnecteurServiceCommunication
{
    CV_CLASSE(TConnecteurServiceCommunication, TObjetInterfacable)
    CV_INTERFACES(TConnecteurServiceCommunication, IConnecteurInterlocuteur, IConnecteurServiceCommunication)

    // AChemin: the socket's path; ACleParDefaut: the setting's value.
    TConnecteurServiceCommunication(const QString& AChemin, Cardinal AVersionFormat,
                                    const Ref<IFabriqueInvocateursInterlocuteurs>& AFabrique, const TGUID& AIdentifiant,
                                    const TGUID& ACleParDefaut);
    ~TConnecteurServiceCommunication() override;

    bool EstConnecte() override { return FService->EstActif(); }
    void Connecter(bool AValeur) override { FService->Activer(AValeur); }
    Ref<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override { return FFabrique; }

    TServiceCommunication* GetService() override { return FService; }
    Cardinal GetVersionFormat() override { return FVersionFormat; }
    Ref<IFabriqueInvocateursInterlocuteurs> GetFabrique() override { return FFabrique; }
    TGUID GetCle() override;
    void SetCle(const TGUID& ACle) override;
    TGUID GetIdConnecteur() override { return FIdentifiant; }
    void Demarrer() override { FService->Demarrer(); }
    void EnvoyerDonnees(TypeCanal ACanal, QByteArray& ADonnees, Cardinal AIdEchange) override
    {
        FService->EnvoyerDonnees(ACanal, ADonnees, AIdEchange);
    }
    void DiffuserParametre(TypeCanal ACanal, const Ref<IInterface>& AParametre) override
    {
        FService->DiffuserParametre(ACanal, AParametre);
    }
    void FermerCanal(TypeCanal ACanal, const QString& ARaison) override { FService->FermerCanal(ACanal, ARaison); }
    QByteArray Chiffrer(const QByteArray& ADonnees, Cardinal AGenre) override;
    QByteArray Dechiffrer(const QByteArray& ADonnees, Cardinal AGenre) override;
    void OublierCle() override;

private:
    Ref<IChiffreur> Cle(Cardinal AGenre);

    TServiceCommunication* FService;
    Cardinal FVersionFormat;
    Ref<IFabriqueInvocateursInterlocuteurs> FFabrique;
    TGUID FIdentifiant;
    Ref<IChiffreur> FCle;
    Ref<IChiffreur> FCleParDefaut;
};
