#pragma once
// A client's challenge login manager and the stand-in server's login
// services in one process: the client's data-link interlocutor and the
// server's, joined by channels that carry each message on the next turn of
// the event loop as the network would, with doubles for the client's data
// connection, connected user and user-base loader, and for the server's
// user base.

#include "server/login/ServiceLoginServeur.h"

#include "tests/transport/invocation/CanalEssai.h"

#include "transport/login/EvenementsLogin.h"
#include "transport/login/GestionnaireLoginClientCalvern.h"

#include "transport/invocation/GestionnaireInterlocuteurs.h"
#include "transport/invocation/InvocateurInterlocuteur.h"

#include "core/results/ExceptionSerialisable.h"

#include <functional>

namespace essai_login_serveur {

inline constexpr Integer cConnexion = 12;

struct TypeUtilisateurEssai
{
    TypeUtilisateurServeurLogin Utilisateur;
    TypeNiveauServeurLogin Niveau;
};

class TBaseServeurEssai : public TObjetInterfacable, public virtual IBaseUtilisateursServeurLogin
{
    CV_CLASSE(TBaseServeurEssai, TObjetInterfacable)
    CV_INTERFACES(TBaseServeurEssai, IBaseUtilisateursServeurLogin)

    TBaseServeurEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    void Ajouter(Cardinal AIdent, const QString& ALogin, const QString& AMotDePasse, TypeNiveauServeurLogin ANiveau)
    {
        TypeUtilisateurEssai u;
        u.Utilisateur.Ident = AIdent;
        u.Utilisateur.IdEtendu = AIdent * 100;
        u.Utilisateur.Login = TypeLoginChiffre::Create(ALogin);
        u.Utilisateur.MotDePasse = TypeMotDePasseChiffre::Create(AMotDePasse);
        u.Niveau = ANiveau;
        FUtilisateurs.insert(AIdent, u);
        FOrdre.append(AIdent);
    }

    QList<Cardinal> Utilisateurs() override { return FOrdre; }
    bool LireUtilisateur(Cardinal AIdent, TypeUtilisateurServeurLogin& AUtilisateur) override
    {
        if (!FUtilisateurs.contains(AIdent))
            return false;
        AUtilisateur = FUtilisateurs.value(AIdent).Utilisateur;
        return true;
    }
    TypeNiveauServeurLogin Niveau(Cardinal AIdent) override { return FUtilisateurs.value(AIdent).Niveau; }
    bool ModeLoginAutorise(TypeModeDeLogin AMode) override { return AMode == TypeModeDeLogin::ML_ModeAdministratif; }
    QByteArray OctetsBase() override { return QByteArrayLiteral("BASE-UTI"); }

private:
    QHash<Cardinal, TypeUtilisateurEssai> FUtilisateurs;
    QList<Cardinal> FOrdre;
};

// The server's service with what a test changes or watches.
class TServiceLoginEssai : public TServiceLoginServeur
{
    CV_CLASSE(TServiceLoginEssai, TServiceLoginServeur)

    using TServiceLoginServeur::TServiceLoginServeur;

    std::function<TypeResultatReponseLogin(TypeResultatReponseLogin, Sortie<QByteArray>)> SurIdentification;
    bool EchecBase = false;
    QList<std::pair<TypeStatutConnexion, TypeDemandeJeton>> SeLoguers;
    QByteArray ReponseRecue;
    Integer Partages = 0;

    TypeResultatReponseLogin DemanderIdentification(Integer AIdentConnexion, TypeModeDeLogin AModeLogin, TypeMethodeDeLogin AMethodeLogin,
                                                    const QString& AGUIDService, const QByteArray& AMasqueChiffre,
                                                    Sortie<Byte> AGenreUtilisateur, Sortie<Cardinal> AIdUtilisateur,
                                                    Sortie<Cardinal> AIdEtendu, Sortie<Cardinal> AModeComparaisonMdP,
                                                    Sortie<QByteArray> AChallengeChiffre) override
    {
        const TypeResultatReponseLogin r = TServiceLoginServeur::DemanderIdentification(
            AIdentConnexion, AModeLogin, AMethodeLogin, AGUIDService, AMasqueChiffre, AGenreUtilisateur, AIdUtilisateur, AIdEtendu,
            AModeComparaisonMdP, AChallengeChiffre);
        return SurIdentification ? SurIdentification(r, AChallengeChiffre) : r;
    }
    TypeResultatReponseLogin DemanderAuthentification(Integer AIdentConnexion, QByteArray& aChallengesChiffres,
                                                      Sortie<QByteArray> ACleSessionChiffree) override
    {
        ReponseRecue = aChallengesChiffres;
        return TServiceLoginServeur::DemanderAuthentification(AIdentConnexion, aChallengesChiffres, ACleSessionChiffree);
    }
    TypeResultatReponseLogin SeLoguer(Integer AIdentConnexion, TypeStatutConnexion AStatutDemande, TypeDemandeJeton ADemanderJeton,
                                      Sortie<TypeStatutConnexion> AStatutObtenu, Sortie<Cardinal> AJetonObtenu) override
    {
        SeLoguers.append({AStatutDemande, ADemanderJeton});
        return TServiceLoginServeur::SeLoguer(AIdentConnexion, AStatutDemande, ADemanderJeton, AStatutObtenu, AJetonObtenu);
    }
    QByteArray RecupererBaseUtilisateurs() override
    {
        if (EchecBase)
            throw EExceptionSerialisable(QStringLiteral("Base des utilisateurs indisponible"));
        return TServiceLoginServeur::RecupererBaseUtilisateurs();
    }
    void PartagerJetonLogin(const TGUID& AId, Cardinal AJeton) override
    {
        ++Partages;
        TServiceLoginServeur::PartagerJetonLogin(AId, AJeton);
    }
};

class TLiaisonEssai : public TObjetInterfacable, public virtual ILiaisonDonneesLogin
{
    CV_CLASSE(TLiaisonEssai, TObjetInterfacable)
    CV_INTERFACES(TLiaisonEssai, ILiaisonDonneesLogin)

    TLiaisonEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    TypeIdentsConnexionLogin IdentsConnexion() override { return {cConnexion, 3, 4}; }
    void InstallerCleSession(Integer AIdent, const QString& ACle) override
    {
        Connexion = AIdent;
        Cle = ACle;
    }
    void ChiffrerEmission(Integer AIdent) override { Chiffrees.append(AIdent); }
    void ReinitialiserInfosFlux() override { ++Reinitialisations; }

    Integer Connexion = 0;
    QString Cle;
    QList<Integer> Chiffrees;
    Integer Reinitialisations = 0;
};

class TUtilisateurEssai : public TObjetInterfacable, public virtual IUtilisateurConnecteLogin, public virtual IChargeurBaseUtilisateursLogin
{
    CV_CLASSE(TUtilisateurEssai, TObjetInterfacable)
    CV_INTERFACES(TUtilisateurEssai, IUtilisateurConnecteLogin, IChargeurBaseUtilisateursLogin)

    TUtilisateurEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    void Enregistrer(const TypeConnexionUtilisateurLogin& AConnexion) override { Connexion = AConnexion; }
    TypeConnexionUtilisateurLogin Lire() override { return Connexion; }
    void Reinitialiser() override { Connexion = TypeConnexionUtilisateurLogin(); }
    void RecreerBaseVide() override { Base = QByteArray(); }
    void ChargerBase(const QByteArray& AOctets) override { Base = AOctets; }

    TypeConnexionUtilisateurLogin Connexion;
    QByteArray Base;
};

class TClientServeurLogin
{
public:
    // ABase: the server's user base; nil, the two users of the double
    // (Base).
    explicit TClientServeurLogin(const Ref<IBaseUtilisateursServeurLogin>& ABase = {})
    {
        using namespace essai_invocation;
        PreparerBoucle();
        Fabrique = NouveauRef<IFabriqueInvocateursInterlocuteurs, TFabriqueInvocateursInterlocuteurs>(0x2004, nullptr);
        Client = NouveauRef<IInterlocuteur, TInterlocuteur>(FonctionsInterlocuteur::PublicationLienDonnees,
                                                            NouveauRef<IInterface, TConnecteurEssai>(Fabrique), false);
        Serveur = NouveauRef<IInterlocuteur, TInterlocuteur>(FonctionsInterlocuteur::ServeurAnnonce, nullptr, false);
        if (ABase) {
            RefBase = ABase;
        } else {
            Base = Nouveau<TBaseServeurEssai>();
            RefBase = Ref<IBaseUtilisateursServeurLogin>(Base);
            TypeNiveauServeurLogin modif;
            modif.AvecGroupe = true;
            modif.Autorisation = TypeGenreAutorisation::GA_Modif;
            Base->Ajouter(1, QStringLiteral("Dupont"), QStringLiteral("secret"), modif);
            TypeNiveauServeurLogin consult = modif;
            consult.Autorisation = TypeGenreAutorisation::GA_Consult;
            Base->Ajouter(2, QStringLiteral("Hélène"), QStringLiteral("Mot"), consult);
        }
        Service = Nouveau<TServiceLoginEssai>(Serveur->GetListeProxies(), RefBase);
        CanalClient = Nouveau<TCanalEssai>();
        CanalServeur = Nouveau<TCanalEssai>();
        CanalClient->Autre = CanalServeur;
        CanalServeur->Autre = CanalClient;
        CanalClient->Local = Client;
        CanalServeur->Local = Serveur;
        static_cast<TInterlocuteur*>(ObjetDe(Client.Get()))->DeclarerInterlocuteurs(Ref<IIntermediaire>(CanalClient));
        static_cast<TInterlocuteur*>(ObjetDe(Serveur.Get()))->DeclarerInterlocuteurs(Ref<IIntermediaire>(CanalServeur));
        CanalClient->Differe = true;
        CanalServeur->Differe = true;
        Gestion = NouveauRef<IGestionnaireInterlocuteurs, TGestionnaireInterlocuteurs>();
        Gestion->Publier(Client);
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, Ref<IInterface>(Gestion));
        Image = InterlocuteurDeNumeroObligatoire(FonctionsInterlocuteur::ServeurDonnees, FonctionsInterlocuteur::LienDonnees);
        Image->ChargerProxies();

        Liaison = Nouveau<TLiaisonEssai>();
        Utilisateur = Nouveau<TUtilisateurEssai>();
        Jeton = NouveauRef<IMemorisationJetonLogin, TMemorisationJetonLogin>();
        TypeCollaborateursLogin collab;
        collab.Liaison = Ref<ILiaisonDonneesLogin>(Liaison);
        collab.Jeton = Jeton;
        collab.Utilisateur = Ref<IUtilisateurConnecteLogin>(Utilisateur);
        collab.Base = Ref<IChargeurBaseUtilisateursLogin>(Utilisateur);
        Registre = NouveauRef<IManagerGestionnairesLoginClient, TManagerGestionnairesLoginClient>();
        Registre->AjouterGestionnaire(IInfosLoginCalvern::IID,
                                      NouveauRef<IGestionnaireLoginClient, TGestionnaireLoginClientsOB>(collab, nullptr));
        TGestionnaireInvocateursMultiples* evenements = Registre->GetEvenements();
        evenements->GetInvocateur<TEvenementReponseIdentification>()->Abonner(
            TEvenementReponseIdentification::De<&TClientServeurLogin::SurIdentification>(this));
        evenements->GetInvocateur<TEvenementReponseAuthentification>()->Abonner(
            TEvenementReponseAuthentification::De<&TClientServeurLogin::SurAuthentification>(this));
        evenements->GetInvocateur<TEvenementReponseLogin>()->Abonner(TEvenementReponseLogin::De<&TClientServeurLogin::SurLogin>(this));
        evenements->GetInvocateur<TEvenementAnnulationLogin>()->Abonner(
            TEvenementAnnulationLogin::De<&TClientServeurLogin::SurAnnulation>(this));
    }
    ~TClientServeurLogin()
    {
        Registre = nullptr;
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
        Image = nullptr;
        Gestion = nullptr;
        CanalClient->Differe = CanalServeur->Differe = false;
        Client->SetConnecte(false);
        Serveur->SetConnecte(false);
        CanalClient->Local = nullptr;
        CanalServeur->Local = nullptr;
        QCoreApplication::processEvents();
        Liberer(CanalClient);
        Liberer(CanalServeur);
    }
    TClientServeurLogin(const TClientServeurLogin&) = delete;
    TClientServeurLogin& operator=(const TClientServeurLogin&) = delete;

    Ref<IInfosLogin> Infos(const QString& ALogin, const QString& AMotDePasse,
                           TypeStatutConnexion AStatut = TypeStatutConnexion::DemandeAutomatique,
                           TypeDemandeJeton AJeton = TypeDemandeJeton::DJ_Oui)
    {
        return NouveauRef<IInfosLogin, TInfosLoginCalvern>(QString(), TypeLoginChiffre::Create(ALogin), TypeMotDePasseChiffre::Create(AMotDePasse),
                                                            TypeModeDeLogin::ML_ModeAdministratif, TypeMethodeDeLogin::ML_Standard, AStatut,
                                                            AJeton, nullptr);
    }

    void SurIdentification(const TypeReponseIdentification& A)
    {
        Evenements << QStringLiteral("identification %1 %2").arg(A.IdentUtilisateur).arg(NomValeur(A.Resultat));
    }
    void SurAuthentification(const TypeReponseAuthentification& A)
    {
        Evenements << QStringLiteral("authentification %1 %2").arg(A.IdentUtilisateur).arg(NomValeur(A.Resultat));
    }
    void SurLogin(bool, Integer AIdent, Byte, Cardinal AUtilisateur, Cardinal, bool ARelogin, TypeStatutConnexion, TypeStatutConnexion AObtenu,
                  TypeResultatReponseLogin AResultat, const QString& AMessage)
    {
        Evenements << QStringLiteral("login %1 %2 %3 %4 %5 %6")
                          .arg(AIdent)
                          .arg(AUtilisateur)
                          .arg(ARelogin)
                          .arg(NomValeur(AObtenu), NomValeur(AResultat), AMessage);
    }
    void SurAnnulation(bool, Integer AIdent) { Evenements << QStringLiteral("annulation %1").arg(AIdent); }

    Ref<IFabriqueInvocateursInterlocuteurs> Fabrique;
    Ref<IInterlocuteur> Client;
    Ref<IInterlocuteur> Serveur;
    Ref<IInterlocuteur> Image;
    TBaseServeurEssai* Base = nullptr;
    Ref<IBaseUtilisateursServeurLogin> RefBase;
    TServiceLoginEssai* Service = nullptr;
    essai_invocation::TCanalEssai* CanalClient = nullptr;
    essai_invocation::TCanalEssai* CanalServeur = nullptr;
    Ref<IGestionnaireInterlocuteurs> Gestion;
    TLiaisonEssai* Liaison = nullptr;
    TUtilisateurEssai* Utilisateur = nullptr;
    Ref<IMemorisationJetonLogin> Jeton;
    Ref<IManagerGestionnairesLoginClient> Registre;
    QStringList Evenements;
};

} // namespace essai_login_serveur
