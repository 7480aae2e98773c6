#pragma once
// Interlocutors: addressable endpoints of remote invocation.
//
// Each interlocutor has a GUID identifier, a functions mask, the proxies of
// the services it executes and a routing table from the identifier of every
// interlocutor it can reach to the local object that stands for it and the
// intermediary its messages leave through. Interlocutors pass messages to
// intermediaries: a network or pipe intermediary carries them to a peer, and
// an interlocutor is itself an intermediary, so that two local interlocutors
// can be linked and route for each other.
//
// Messages are routing announcements and withdrawals, probes of a previous
// channel, requests and answers. When a peer announces an interlocutor this
// side does not hold, an image of it is made, through whose proxies the
// peer's services are reached.

#include "transport/invocation/ProxiesServices.h"

#include "core/trace/Attente.h"

#include "core/results/ExceptionSerialisable.h"
#include "core/valeurs/NetException.h"

#include <QHash>
#include <QList>

namespace RS_Interlocuteurs {
CV_RESOURCESTRING(Interlocuteurs, SCanalFerme, "Le canal de communication a été fermé.")
CV_RESOURCESTRING(Interlocuteurs, SRoutageDepuis, "Routage impossible depuis %s")
CV_RESOURCESTRING(Interlocuteurs, SRoutageVers, "Routage impossible vers %s")
CV_RESOURCESTRING(Interlocuteurs, SRequeteIncorrecte, "La requête a un format incorrect.")
CV_RESOURCESTRING(Interlocuteurs, SReponseIncorrecte, "La réponse a un format incorrect.")
CV_RESOURCESTRING(Interlocuteurs, SInfoRoutageIncorrecte, "Les informations de routage ont un format incorrect")
CV_RESOURCESTRING(Interlocuteurs, SCanalPrecedentOuvert,
                  "Le canal de communication utilisé précédemment n'est pas encore fermé. Veuillez retenter de vous connecter ultérieurement.")
} // namespace RS_Interlocuteurs

// Message kinds (bits of the kind argument of Transmettre).
namespace GenreMessage {
inline constexpr Integer Annonce = 1;
inline constexpr Integer Retrait = 2;
inline constexpr Integer Requete = 4;
inline constexpr Integer Reponse = 8;
inline constexpr Integer Multidiffusion = 16;
inline constexpr Integer Reflechie = 64;
inline constexpr Integer Routage = 256;
inline constexpr Integer RecueDUnPair = 4096;
inline constexpr Integer Sonde = 16384;
} // namespace GenreMessage

// Where routing messages are addressed.
inline constexpr TGUID IdDestinationRoutage = GuidDe("{9610F1A5-4631-47BF-9BE7-4295802E5F43}");
// The request header: service GUID, method index, two lengths.
inline constexpr Integer TailleEnteteRequete = 28;
// The smallest routing entry: five GUIDs, the functions, a string's count.
inline constexpr Integer TailleMinEntreeRoutage = 88;

class ERoutageImpossible : public EExceptionSerialisable { CV_EXCEPTION(ERoutageImpossible, EExceptionSerialisable) };
class ERoutageImpossibleSilencieux : public ERoutageImpossible { CV_EXCEPTION(ERoutageImpossibleSilencieux, ERoutageImpossible) };
class EExceptionMauvaisFormatInfoRoutage : public EExceptionSerialisable
{
    CV_EXCEPTION(EExceptionMauvaisFormatInfoRoutage, EExceptionSerialisable)
};
class EInterruptionAttenteReponse : public EExceptionSerialisable
{
    CV_EXCEPTION(EInterruptionAttenteReponse, EExceptionSerialisable)
};

struct IInterlocuteur;
struct IGestEchangeInterlocuteurs;
struct IFabriqueInvocateursInterlocuteurs;

struct IIntermediaire : virtual IInterface
{
    CV_INTERFACE(IIntermediaire, IInterface, "{A3E81F52-7C4B-4D90-8E16-5B2F0C9D3A74}")
    // Delivers one message; AEmetteur is who hands it over, so that an
    // answer can go back the same way.
    virtual void Transmettre(const Ref<IIntermediaire>& AEmetteur, const TGUID& ASource, const TGUID& ADestination,
                             Cardinal ANumero, Integer AGenre, const QByteArray& ADonnees) = 0;
};

struct TypeInfoRoutageInterlocuteur
{
    Ref<IInterlocuteur> Cible;
    TGUID IdIsolation;
    // Nil when the destination is Cible itself.
    Ref<IIntermediaire> Intermediaire;
};

struct TypeInfoInterlocuteurConnecte
{
    TGUID Identifiant;
    Ref<IInterlocuteur> Cible;
    TGUID IdIsolation;
};
using TypeInfoInterlocuteursConnectes = QList<TypeInfoInterlocuteurConnecte>;
using TypeInterlocuteurs = QList<Ref<IInterlocuteur>>;
using TypeIdInterlocuteurs = QList<TGUID>;

struct TypeInfoInterlocuteurConnectePortable
{
    TGUID Identifiant;
    TGUID IdCible;
    TGUID IdInterlocuteurOrig;
    TGUID IdInterlocuteurDeclarant;
    Integer Fonctions = 0;
    QString ChaineConnexion;
    TGUID IdIsolation;
};
using TypeInfoInterlocuteursConnectesPortable = QList<TypeInfoInterlocuteurConnectePortable>;

struct TypeInfoInterlocuteursConnectesPortableEtDeclarant
{
    TGUID IdInterlocuteurDeclarant;
    TypeInfoInterlocuteursConnectesPortable InfoConnectes;
};

// The payload of announcements and withdrawals (version 1), and its reader:
// a bad version, a count that the remaining bytes cannot hold, or a short
// read raise EExceptionMauvaisFormatInfoRoutage before anything is kept.
QByteArray EcrireInfoRoutage(const TypeInfoInterlocuteursConnectesPortableEtDeclarant& AInfo);
TypeInfoInterlocuteursConnectesPortableEtDeclarant LireInfoRoutage(const QByteArray& ADonnees);
// Request and answer data.
QByteArray EcrireDonneesRequete(const TGUID& AGuidService, Cardinal AIndiceMethode, const QByteArray& AParametres,
                                const QByteArray& ADonneesAnnexes);
QByteArray EcrireDonneesReponse(Byte AStatut, const QByteArray& AOctets);

struct IConnecteurInterlocuteur : virtual IInterface
{
    CV_INTERFACE(IConnecteurInterlocuteur, IInterface, "{5E9A2C07-31B8-4F6D-A4E2-7D0C6B8F1A95}")
    virtual bool EstConnecte() = 0;
    virtual void Connecter(bool AValeur) = 0;
    virtual Ref<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() = 0;
};

struct IAbonneInterlocuteur : virtual IInterface
{
    CV_INTERFACE(IAbonneInterlocuteur, IInterface, "{C7F04B36-9D2E-4A51-8B73-E6A1D0F59C28}")
    virtual void SurConnexion(const Ref<IInterlocuteur>& AInterlocuteur) = 0;
    virtual void SurDeconnexion(const Ref<IInterlocuteur>& AInterlocuteur) = 0;
    virtual void SurAjoutIdentifiantImage(const TGUID& AIdentifiant) = 0;
    virtual void SurSuppressionIdentifiantImage(const TGUID& AIdentifiant) = 0;
    virtual void SurTrace(const QString& AMessage) = 0;
    virtual void SurErreur(const Ref<IInterlocuteur>& AInterlocuteur, const QString& AMessage) = 0;
};
CV_OPERATIONS(IAbonneInterlocuteur,
              CV_OP(SurConnexion, "AInterlocuteur"),
              CV_OP(SurDeconnexion, "AInterlocuteur"),
              CV_OP(SurAjoutIdentifiantImage, "AIdentifiant"),
              CV_OP(SurSuppressionIdentifiantImage, "AIdentifiant"),
              CV_OP(SurTrace, "AMessage"),
              CV_OP(SurErreur, "AInterlocuteur", "AMessage"))

CV_RELAIS(IAbonneInterlocuteur)
    CV_RELAYER(SurConnexion, 1)
    CV_RELAYER(SurDeconnexion, 1)
    CV_RELAYER(SurAjoutIdentifiantImage, 1)
    CV_RELAYER(SurSuppressionIdentifiantImage, 1)
    CV_RELAYER(SurTrace, 1)
    CV_RELAYER(SurErreur, 2)
CV_FIN_RELAIS

using TypeInvocateurAbonnesInterlocuteur = IInvocateurMultiple<Ref<IAbonneInterlocuteur>>;

struct IInterlocuteur : virtual IIntermediaire
{
    CV_INTERFACE(IInterlocuteur, IIntermediaire, "{E0B6A3D8-4F71-4C29-9A5E-2D8B7C1F6E03}")
    virtual Integer GetFonctions() = 0;
    virtual void SetFonctions(Integer AFonctions) = 0;
    virtual QString GetChaineConnexion() = 0;
    virtual void SetChaineConnexion(const QString& AChaine) = 0;
    virtual TListeProxiesServicesInvocables* GetListeProxies() = 0;
    virtual TGestionnaireInvocateursMultiplesCS* GetGestionnaireInvocateursMultiples() = 0;
    virtual Ref<IContexteSerialisation> GetContexteSerialisation() = 0;
    virtual void SetContexteSerialisation(const Ref<IContexteSerialisation>& AContexte) = 0;
    virtual bool GetConnecte() = 0;
    virtual void SetConnecte(bool AValeur) = 0;
    virtual Ref<IConnecteurInterlocuteur> GetConnecteur() = 0;
    virtual bool CanalConnecte() = 0;
    virtual void ConnecterCanal(bool AValeur) = 0;
    virtual bool GetEstImage() = 0;
    virtual TGUID GetIdentifiant() = 0;
    virtual TGUID GetIdInterlocuteurOrig() = 0;
    virtual void SetIdInterlocuteurOrig(const TGUID& AId) = 0;
    virtual TGUID GetIdInterlocuteurDeclarant() = 0;
    virtual void SetIdInterlocuteurDeclarant(const TGUID& AId) = 0;
    virtual TGUID GetIdAppelant() = 0;
    virtual Cardinal GetNumeroEchangeEnCours() = 0;
    virtual TGUID GetIdReference() = 0;
    virtual void SetIdReference(const TGUID& AId) = 0;
    virtual TypeInterlocuteurs GetInterlocuteurs() = 0;
    virtual TypeIdInterlocuteurs GetIdentifiantsImages() = 0;
    virtual Ref<TypeInvocateurAbonnesInterlocuteur> GetAbonnes() = 0;
    virtual TypeInfoInterlocuteursConnectes InterlocuteursConnectes(const Ref<IIntermediaire>& AFiltre) = 0;
    virtual void AjouterInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes& AListe,
                                                const Ref<IIntermediaire>& AIntermediaire, bool ARefuserSiPresent) = 0;
    virtual void SupprimerInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes& AListe,
                                                  const Ref<IIntermediaire>& AIntermediaire) = 0;
    virtual Cardinal NouveauNumeroEchange() = 0;
    virtual void AjouterEchange(Cardinal ANumero, const Ref<IGestEchangeInterlocuteurs>& AGestionnaire) = 0;
    virtual void SupprimerEchange(Cardinal ANumero) = 0;
    virtual void EnvoyerRequete(const TGUID& ASource, const TGUID& ADestination, Cardinal ANumero, Integer AGenre,
                                const TGUID& AGuidService, Cardinal AIndiceMethode, const QByteArray& AParametres,
                                const QByteArray& ADonneesAnnexes) = 0;
    virtual void EnvoyerReponse(const TGUID& ASource, const TGUID& ADestination, Cardinal ANumero, Integer AGenre,
                                Byte AStatut, const QByteArray& ADonnees) = 0;
    virtual QByteArray SerialiserException(const std::exception& AException) = 0;
    // A new exception owned by the caller.
    virtual Exception* DeserialiserException(const QByteArray& ADonnees) = 0;
    virtual void InterrompreEchange(const TGUID& ASource, const TGUID& ADestination, Cardinal ANumero, Integer AGenre,
                                    const QString& AMessage) = 0;
    virtual void ChargerProxies() = 0;
    virtual void OublierProxies() = 0;
};

struct IGestEchangeInterlocuteurs : virtual IConditionFinDAttente
{
    CV_INTERFACE(IGestEchangeInterlocuteurs, IConditionFinDAttente, "{0F66AA33-B5A6-48C8-8564-EF2C9076DC5E}")
    virtual void SurReponse(Byte AStatut, const QByteArray& AReponse) = 0;
    virtual QByteArray GetReponse() = 0;
};

struct IFabriqueInvocateursInterlocuteurs : virtual IInterface
{
    CV_INTERFACE(IFabriqueInvocateursInterlocuteurs, IInterface, "{D1558057-22F9-4E24-86F7-BAFECF3197DF}")
    virtual Ref<IInvocateurService> CreerInvocateur(const Ref<IInterlocuteur>& AInterlocuteur, const TGUID& ADestination) = 0;
};

// The wait supervisor of two-way calls.
struct IGestionAttenteMaxInterlocuteur : virtual IInterface
{
    CV_INTERFACE(IGestionAttenteMaxInterlocuteur, IInterface, "{60D12B3A-2F24-4351-99B0-8F4A5354A189}")
    virtual void DebuterEchange(const Ref<IInterlocuteur>& AInterlocuteur, const TGUID& AIdOrigine,
                                const TGUID& AIdDestination, Cardinal ANumero, Cardinal AAutorisations) = 0;
    virtual void TerminerEchange(const Ref<IInterlocuteur>& AInterlocuteur, Cardinal ANumero) = 0;
};

class TInterlocuteur : public TObjetInterfacable, public virtual IInterlocuteur
{
    CV_CLASSE(TInterlocuteur, TObjetInterfacable)
    CV_INTERFACES(TInterlocuteur, IIntermediaire, IInterlocuteur)

    // AConnecteur may be nil (a purely local interlocutor); AFormat nil: the
    // full format. Connected at once.
    TInterlocuteur(Integer AFonctions, const Ref<IInterface>& AConnecteur, bool AIsolation, const TGUID& AIdIsolation = TGUID(),
                   bool AEstImage = false, TypeClasseFormatSerialisation AFormat = nullptr);
    ~TInterlocuteur() override;
    void AfterConstruction() override;

    // Announces the routes that AIntermediaire may see, through it.
    void DeclarerInterlocuteurs(const Ref<IIntermediaire>& AIntermediaire);

    // IIntermediaire: the receiving side.
    void Transmettre(const Ref<IIntermediaire>& AEmetteur, const TGUID& ASource, const TGUID& ADestination, Cardinal ANumero,
                     Integer AGenre, const QByteArray& ADonnees) override;

    // IInterlocuteur
    Integer GetFonctions() override { return FFonctions; }
    void SetFonctions(Integer AFonctions) override { FFonctions = AFonctions; }
    QString GetChaineConnexion() override { return FChaineConnexion; }
    void SetChaineConnexion(const QString& AChaine) override { FChaineConnexion = AChaine; }
    TListeProxiesServicesInvocables* GetListeProxies() override { return FListeProxies; }
    TGestionnaireInvocateursMultiplesCS* GetGestionnaireInvocateursMultiples() override { return FGestionMulti; }
    Ref<IContexteSerialisation> GetContexteSerialisation() override { return FContexte; }
    void SetContexteSerialisation(const Ref<IContexteSerialisation>& AContexte) override { FContexte = AContexte; }
    bool GetConnecte() override { return !FRoutes.isEmpty(); }
    void SetConnecte(bool AValeur) override;
    Ref<IConnecteurInterlocuteur> GetConnecteur() override { return FEstImage ? nullptr : FConnecteur; }
    bool CanalConnecte() override { return FConnecteur && FConnecteur->EstConnecte(); }
    void ConnecterCanal(bool AValeur) override;
    bool GetEstImage() override { return FEstImage; }
    TGUID GetIdentifiant() override { return FIdentifiant; }
    TGUID GetIdInterlocuteurOrig() override { return FIdOrig; }
    void SetIdInterlocuteurOrig(const TGUID& AId) override { FIdOrig = AId; }
    TGUID GetIdInterlocuteurDeclarant() override { return FIdDeclarant; }
    void SetIdInterlocuteurDeclarant(const TGUID& AId) override { FIdDeclarant = AId; }
    TGUID GetIdAppelant() override { return FIdAppelant; }
    Cardinal GetNumeroEchangeEnCours() override { return FNumeroEnCours; }
    TGUID GetIdReference() override { return FIdReference; }
    void SetIdReference(const TGUID& AId) override { FIdReference = AId; }
    TypeInterlocuteurs GetInterlocuteurs() override { return FInterlocuteurs; }
    TypeIdInterlocuteurs GetIdentifiantsImages() override { return FIdentifiantsImages; }
    Ref<TypeInvocateurAbonnesInterlocuteur> GetAbonnes() override { return FAbonnes; }
    TypeInfoInterlocuteursConnectes InterlocuteursConnectes(const Ref<IIntermediaire>& AFiltre) override;
    void AjouterInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes& AListe, const Ref<IIntermediaire>& AIntermediaire,
                                        bool ARefuserSiPresent) override;
    void SupprimerInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes& AListe,
                                          const Ref<IIntermediaire>& AIntermediaire) override;
    Cardinal NouveauNumeroEchange() override;
    void AjouterEchange(Cardinal ANumero, const Ref<IGestEchangeInterlocuteurs>& AGestionnaire) override;
    void SupprimerEchange(Cardinal ANumero) override { FEchanges.remove(ANumero); }
    void EnvoyerRequete(const TGUID& ASource, const TGUID& ADestination, Cardinal ANumero, Integer AGenre,
                        const TGUID& AGuidService, Cardinal AIndiceMethode, const QByteArray& AParametres,
                        const QByteArray& ADonneesAnnexes) override;
    void EnvoyerReponse(const TGUID& ASource, const TGUID& ADestination, Cardinal ANumero, Integer AGenre, Byte AStatut,
                        const QByteArray& ADonnees) override;
    QByteArray SerialiserException(const std::exception& AException) override;
    Exception* DeserialiserException(const QByteArray& ADonnees) override;
    void InterrompreEchange(const TGUID& ASource, const TGUID& ADestination, Cardinal ANumero, Integer AGenre,
                            const QString& AMessage) override;
    void ChargerProxies() override;
    void OublierProxies() override;

    // For tests and diagnostics.
    Byte EtatProxies() const { return FEtatProxies; }
    Integer NombreEchanges() const { return Integer(FEchanges.size()); }
    void SetDernierNumeroEchange(Cardinal ANumero) { FDernierNumero = ANumero; }

private:
    struct TRoute
    {
        TGUID Identifiant;
        TypeInfoRoutageInterlocuteur Info;
    };
    struct TAutreIntermediaire
    {
        Ref<IIntermediaire> Intermediaire;
        bool SansFiltre = false;
        QList<TGUID> Isolations;
    };

    Integer ChercherRoute(const TGUID& AIdentifiant) const;
    QList<TAutreIntermediaire> AutresIntermediaires(const Ref<IIntermediaire>& AExclu) const;
    bool PasseFiltre(const TAutreIntermediaire& AAutre, const TGUID& AIsolation) const;
    TypeInfoInterlocuteursConnectesPortable Portables(const TypeInfoInterlocuteursConnectes& AListe) const;
    QByteArray DonneesRoutage(const TypeInfoInterlocuteursConnectes& AListe) const;
    void RecalculerListes();
    void Notifier();
    [[noreturn]] void LeverRoutage(const TChaineRessource& AMessage, const TGUID& AId, Integer AGenre) const;
    void TraiterAnnonce(const Ref<IIntermediaire>& AEmetteur, const QByteArray& ADonnees);
    void TraiterRetrait(const QByteArray& ADonnees);
    void TraiterSonde(const Ref<IIntermediaire>& AEmetteur, const TGUID& ASource, const TGUID& ADestination, Integer AGenre);
    void ViderProxies();
    Ref<IIntermediaire> Moi() { return Ref<IIntermediaire>(static_cast<IIntermediaire*>(this)); }
    Ref<IInterlocuteur> MoiInterlocuteur() { return Ref<IInterlocuteur>(static_cast<IInterlocuteur*>(this)); }

    Integer FFonctions;
    QString FChaineConnexion;
    Ref<IConnecteurInterlocuteur> FConnecteur;
    bool FEstImage;
    bool FIsolation;
    TGUID FIdIsolation;
    TypeClasseFormatSerialisation FFormat;
    TListeProxiesServicesInvocables* FListeProxies;
    TGestionnaireInvocateursMultiplesCS* FGestionMulti;
    TGUID FIdentifiant;
    TGUID FIdOrig;
    TGUID FIdDeclarant;
    TGUID FIdAppelant;
    TGUID FIdReference;
    Byte FEtatProxies;
    Ref<IContexteSerialisation> FContexte;
    Cardinal FDernierNumero = 0;
    QHash<Cardinal, Ref<IGestEchangeInterlocuteurs>> FEchanges;
    // In order of addition: the enumeration order is stable between changes.
    QList<TRoute> FRoutes;
    TypeInterlocuteurs FInterlocuteurs;
    TypeInterlocuteurs FInterlocuteursPrecedents;
    TypeIdInterlocuteurs FIdentifiantsImages;
    TypeIdInterlocuteurs FIdentifiantsImagesPrecedents;
    Ref<TypeInvocateurAbonnesInterlocuteur> FAbonnes;
    Cardinal FNumeroEnCours = 0;
};

// Links two connected local interlocutors: each routes the other's
// identifiers through the other. Nothing when either is disconnected.
void ConnecterInterlocuteurs(const Ref<IInterlocuteur>& A, const Ref<IInterlocuteur>& B);
void DeconnecterInterlocuteurs(const Ref<IInterlocuteur>& A, const Ref<IInterlocuteur>& B);

void InitialiserUnite_Interlocuteurs();
