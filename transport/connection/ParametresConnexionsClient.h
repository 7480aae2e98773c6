#pragma once
// The client's stored connections to data servers and the parameters of
// the UDP search, kept in the section "PARAMETRESCONNEXIONSCLIENT" of the
// settings file and written back after every change. The entries that the
// command line added are never written. The client creates it without
// preconfiguration: only the connection-parameters manager reads (and
// deletes) a preconfiguration file.

#include "transport/connection/ParametresReseau.h"

#include "core/xi/XiClientIP.h"

#include "compat/rtl/ResourceStrings.h"

#include <QList>

namespace RS_ParametresConnexionsClient {
CV_RESOURCESTRING(ParametresConnexionsClient, SConnexionIntrouvable, "Connexion client introuvable")
} // namespace RS_ParametresConnexionsClient

struct TypeParametresRechercheUDPClient
{
    QString Port;
    // An IPv4 multicast group, as text.
    QString AdresseGroupeMulticastV4;
};

class TParametresConnexionsClient : public TObjetInterfacable, public virtual IParametresConnexionClient
{
    CV_CLASSE(TParametresConnexionsClient, TObjetInterfacable)
    CV_INTERFACES(TParametresConnexionsClient, IParametresConnexionClient)

    // Loaded at once from APersistance (may be nil: nothing read or saved).
    TParametresConnexionsClient(const Ref<IPersistanceParametresApplicatif>& APersistance, const TypeParametresRechercheUDPClient& ADefauts,
                                const QString& APortTcpParDefaut);

    bool Connexion(Integer AIdentifiant, TypeConnexionClient& AConnexion) override;
    bool AjouterConnexion(const TypeConnexionClient& AConnexion, bool AOrigineLigneDeCommande, Integer& AIdentifiant) override;

    // Raises "Connexion client introuvable" for an unknown identifier.
    TypeConnexionClient GetConnexion(Integer AIdentifiant);
    const QList<TypeConnexionClient>& GetConnexions() const { return FConnexions; }
    void ModifierConnexion(Integer AIdentifiant, const TypeConnexionClient& AConnexion);
    void SupprimerConnexion(Integer AIdentifiant);
    const QString& GetPortTcpParDefaut() const { return FPortTcpParDefaut; }
    TypeModeDeLogin GetModeDeLogin() const { return FModeDeLogin; }
    void SetModeDeLogin(TypeModeDeLogin AMode);
    bool GetConnexionDepuisExterieur() const { return FConnexionDepuisExterieur; }
    void SetConnexionDepuisExterieur(bool AValeur);
    const TypeParametresRechercheUDPClient& GetParametres() const { return FParametres; }
    const TypeParametresRechercheUDPClient& GetParametresParDefaut() const { return FDefauts; }
    void SetPort(const QString& APort);
    // An address that is no IPv4 address is refused (false).
    bool SetAdresseGroupeMulticastV4(const QString& AAdresse);

private:
    void Charger();
    void Enregistrer();

    Ref<IPersistanceParametresApplicatif> FPersistance;
    TypeParametresRechercheUDPClient FDefauts;
    TypeParametresRechercheUDPClient FParametres;
    QList<TypeConnexionClient> FConnexions;
    QString FPortTcpParDefaut;
    TypeModeDeLogin FModeDeLogin = TypeModeDeLogin::ML_ModeAdministratif;
    bool FConnexionDepuisExterieur = false;
};
