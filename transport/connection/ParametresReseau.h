#pragma once
// Where the client's two connection ends connect: per end a small
// parameter object, per source (the settings file, the registry, the
// command line) a complete set of network parameters, and the collection
// of named sets with its current and default set. The stored connections
// that the command line registers are the client's (IParametresConnexionClient).

#include "app/core/PersistanceParametres.h"

#include "core/serialization/TypesApplication.h"

#include "compat/rtl/System.h"

#include <QMap>
#include <QString>

class TCvClient;
struct IMachineEtatsSimpleClients;

CV_ENUM(TypeGenreSupport, GS_Fichier, GS_Registre, GS_LigneDeCommande)
CV_ENUM(TypeModeConnexion, MC_Controleur, MC_Serveur)

// One stored connection to a data server.
struct TypeConnexionClient
{
    Integer Identifiant = 0;
    QString AdresseServeur;
    QString PortServeur;
    QString Description;
    TypeProduitCalvernSystems ProduitServeur = TypeProduitCalvernSystems::PCV_NONASSIGNE;
    // The address retained for the host: its family (0 none, 2 IPv4, 23
    // IPv6) and its text.
    Integer FamilleAdresseRetenue = 0;
    QString AdresseRetenue;
    bool OrigineLigneDeCommande = false;
};

// The client's stored connections (what this layer needs of them).
struct IParametresConnexionClient : virtual IInterface
{
    CV_INTERFACE(IParametresConnexionClient, IInterface, "{3E0B6C27-8F14-4A9D-B2E5-71C9D05A4F18}")
    virtual bool Connexion(Integer AIdentifiant, TypeConnexionClient& AConnexion) = 0;
    // The identifier given (one more than the greatest, 0 first); an entry
    // with the same address and port (case-blind) gives its own and false.
    virtual bool AjouterConnexion(const TypeConnexionClient& AConnexion, bool AOrigineLigneDeCommande, Integer& AIdentifiant) = 0;
};

// A port text in one of the classes well-known, registered or dynamic
// (1 to 65535), or a service name the system knows for the protocol.
bool PortValide(const QString& APort, bool AUdp);

class TParametresConnexion : public TObject
{
    CV_CLASSE(TParametresConnexion, TObject)

    explicit TParametresConnexion(TCvClient* AClientServeur) : FClientServeur(AClientServeur) {}

    TCvClient* ClientServeur() const { return FClientServeur; }
    const QString& PortUdpServeur() const { return FPortUdpServeur; }
    void SetPortUdpServeur(const QString& AValeur) { FPortUdpServeur = AValeur; }
    const QString& PortTcpServeur() const { return FPortTcpServeur; }
    void SetPortTcpServeur(const QString& AValeur) { FPortTcpServeur = AValeur.trimmed(); }

    void Initialiser() override;
    virtual void Synchroniser();
    virtual bool Verifier() { return true; }

private:
    TCvClient* FClientServeur;
    QString FPortUdpServeur;
    QString FPortTcpServeur;
};

class TParametresConnexionClient : public TParametresConnexion
{
    CV_CLASSE(TParametresConnexionClient, TParametresConnexion)

    explicit TParametresConnexionClient(TCvClient* AClient) : TParametresConnexion(AClient) {}

    TCvClient* Client() const { return ClientServeur(); }
    bool RechercheUdpActivee = false;
    bool ConnexionTcpAutomatique = false;
    const QString& AdresseIpServeur() const { return FAdresseIpServeur; }
    void SetAdresseIpServeur(const QString& AValeur) { FAdresseIpServeur = AValeur.trimmed(); }

    void Initialiser() override;
    void Synchroniser() override;
    bool Verifier() override;
    void CopierDepuis(const TParametresConnexionClient& ASource);

private:
    QString FAdresseIpServeur;
};

class TParametresReseau : public TObject
{
    CV_CLASSE(TParametresReseau, TObject)

    explicit TParametresReseau(TypeGenreSupport ASupport) : FSupport(ASupport) {}

    TypeGenreSupport Support() const { return FSupport; }
    void Initialiser() override {}
    virtual void Lire() = 0;
    virtual void Ecrire() = 0;
    virtual void Synchroniser() = 0;
    virtual bool Verifier() { return true; }

private:
    TypeGenreSupport FSupport;
};

// The two ends of the client and what their parameters push into besides:
// the data connection's state machine (direct connection) and the stored
// connections with the starter of the data connection (command line).
struct TypeEnvironnementParametresReseau
{
    TCvClient* ClientDonnees = nullptr;
    TCvClient* ClientControleur = nullptr;
    Ref<IMachineEtatsSimpleClients> MachineDonnees;
    Ref<IMachineEtatsSimpleClients> MachineControleur;
    Ref<IParametresConnexionClient> Connexions;
};

class TParametresReseauClientOb : public TParametresReseau
{
    CV_CLASSE(TParametresReseauClientOb, TParametresReseau)

    TParametresReseauClientOb(TypeGenreSupport ASupport, const TypeEnvironnementParametresReseau& AEnvironnement);
    ~TParametresReseauClientOb() override;

    TParametresConnexionClient* ParametresConnexionAuControleur() const { return FControleur; }
    TParametresConnexionClient* ParametresConnexionAuServeur() const { return FServeur; }
    TypeModeConnexion ModeConnexion = TypeModeConnexion::MC_Controleur;
    QString GuidServeurDonnees;
    bool VerrouillageAutomatique = true;
    Integer IdentifiantConnexion = -1;

    void Initialiser() override;
    bool Verifier() override;
    void Synchroniser() override;
    void CopierDepuis(const TParametresReseauClientOb& ASource);

protected:
    const TypeEnvironnementParametresReseau& Environnement() const { return FEnvironnement; }

private:
    TypeEnvironnementParametresReseau FEnvironnement;
    TParametresConnexionClient* FControleur;
    TParametresConnexionClient* FServeur;
};

// The section "PARAMETRESCONNEXION" of the settings file; after reading,
// the options "Serveur", "Adresse" and "PortTcp" register and start a
// direct connection.
class TParametresReseauClientObFichierXcfg : public TParametresReseauClientOb
{
    CV_CLASSE(TParametresReseauClientObFichierXcfg, TParametresReseauClientOb)

    TParametresReseauClientObFichierXcfg(const Ref<IPersistanceParametresApplicatif>& APersistance,
                                         const TypeEnvironnementParametresReseau& AEnvironnement);
    // A new set on another settings file, for the data server AGuidServeur,
    // with the mode and both ends copied from ASource.
    static TParametresReseauClientObFichierXcfg* CreateCopie(const TParametresReseauClientOb& ASource, const QString& AGuidServeur,
                                                              const Ref<IPersistanceParametresApplicatif>& APersistance,
                                                              const TypeEnvironnementParametresReseau& AEnvironnement);

    void Lire() override;
    void Ecrire() override;

private:
    Ref<IPersistanceParametresApplicatif> FPersistance;
};

// Values under "Software\Calvern Systems\Orbalis\<root>\Connexion" of both
// hives, the more recently saved winning.
class TParametresReseauClientObRegistre : public TParametresReseauClientOb
{
    CV_CLASSE(TParametresReseauClientObRegistre, TParametresReseauClientOb)

    TParametresReseauClientObRegistre(const QString& ARacineRegistres, const TypeEnvironnementParametresReseau& AEnvironnement);

    void Lire() override;
    void Ecrire() override;
    const QString& Cle() const { return FCle; }

private:
    QString FCle;
};

class TParametresReseauClientObLigneDeCommande : public TParametresReseauClientOb
{
    CV_CLASSE(TParametresReseauClientObLigneDeCommande, TParametresReseauClientOb)

    explicit TParametresReseauClientObLigneDeCommande(const TypeEnvironnementParametresReseau& AEnvironnement)
        : TParametresReseauClientOb(TypeGenreSupport::GS_LigneDeCommande, AEnvironnement)
    {
    }

    bool PrmCnxPresent = false;
    void Lire() override;
    void Ecrire() override {}
};

class TMultiParametresReseau : public TObject
{
    CV_CLASSE(TMultiParametresReseau, TObject)

    TMultiParametresReseau() = default;
    ~TMultiParametresReseau() override;

    // Owned from now on; nothing for an empty or known name (the set is then freed).
    void DefinirJeuParametres(const QString& ANom, TParametresReseau* AParam);
    TParametresReseau* GetJeuParametres(const QString& ANom) const;
    const QString& NomJeuCourant() const { return FNomJeuCourant; }
    const QString& NomJeuParDefaut() const { return FNomJeuParDefaut; }
    // Only a name present in the collection is taken.
    void SetNomJeuCourant(const QString& ANom);
    void SetNomJeuParDefaut(const QString& ANom);
    TParametresReseau* Courants() const;
    TParametresReseau* ParDefaut() const;
    bool Verifier() const;

private:
    QMap<QString, TParametresReseau*> FJeux;
    QString FNomJeuCourant;
    QString FNomJeuParDefaut;
};
