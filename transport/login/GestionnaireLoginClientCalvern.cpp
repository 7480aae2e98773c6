#include "transport/login/GestionnaireLoginClientCalvern.h"

#include "transport/login/EvenementsLogin.h"

#include "transport/invocation/Interlocuteurs.h"

namespace {

constexpr Integer cInterlocuteurDonnees = FonctionsInterlocuteur::SecondLien;
constexpr Integer cInterlocuteurServicesLogin = FonctionsInterlocuteur::ServicesSecondLien;
constexpr Integer cInterlocuteurServeursSecondaires = FonctionsInterlocuteur::ServeurDonnees;

} // namespace

TGestionnaireLoginClientCalvern::TGestionnaireLoginClientCalvern(const TypeCollaborateursLogin& ACollaborateurs, bool APartagerJeton)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FCollab(ACollaborateurs), FPartagerJeton(APartagerJeton)
{
    if (!FCollab.Aleatoire)
        FCollab.Aleatoire = NouveauRef<ISourceAleatoire, TSourceAleatoireSysteme>();
    if (!FCollab.Interlocuteurs)
        FCollab.Interlocuteurs = NouveauRef<IFournisseurInterlocuteur, TFournisseurInterlocuteurPublic>(cInterlocuteurDonnees);
}

Ref<IInterlocuteur> TGestionnaireLoginClientCalvern::Interlocuteur(Integer AFonctions)
{
    return FCollab.Interlocuteurs->Interlocuteur(AFonctions);
}

template <class I>
Ref<I> TGestionnaireLoginClientCalvern::Service(Integer AFonctions)
{
    const Ref<IInterlocuteur> interlocuteur = FCollab.Interlocuteurs->InterlocuteurObligatoire(AFonctions);
    Ref<I> service;
    if (!interlocuteur->GetListeProxies()->TryGetServiceDeGuid(service))
        service = interlocuteur->GetListeProxies()->GetServiceDeGuid(I::IID).template Comme<I>();
    return service;
}

TypeResultatReponseLogin TGestionnaireLoginClientCalvern::Loguer(const Ref<IInfosLogin>& AInfos)
{
    return Executer(Ref<IInfosLoginCalvern>(AInfos.Comme<IInfosLoginCalvern>()), false);
}

TypeResultatReponseLogin TGestionnaireLoginClientCalvern::Reloguer(bool)
{
    if (!FDernieresInfos)
        throw ELoginClient(RS_ManagerGestionnairesLogin::SAucunLoginEnCours);
    const Ref<IInfosLoginCalvern> copie = NouveauRef<IInfosLoginCalvern, TInfosLoginCalvern>(FDernieresInfos, FCollab.BaseLogins);
    if (copie->GetDemandeJeton() == TypeDemandeJeton::DJ_Oui)
        copie->SetDemandeJeton(TypeDemandeJeton::DJ_Forcee);
    const TypeStatutConnexion obtenu =
        FCollab.Utilisateur ? FCollab.Utilisateur->Lire().StatutObtenu : TypeStatutConnexion::NonAutorise;
    copie->SetStatutDemande(StatutDemandeDepuisObtenu(obtenu));
    return Executer(copie, true);
}

TypeResultatReponseLogin TGestionnaireLoginClientCalvern::Executer(const Ref<IInfosLoginCalvern>& AInfos, bool ARelogin)
{
    FDernieresInfos = AInfos;
    FDernierUtilisateur = 0;
    TypeEchangeLogin echange;
    QString message;
    TypeResultatReponseLogin resultat = TypeResultatReponseLogin::LoginInconnu;
    try {
        echange.IdentConnexion = FCollab.Liaison ? FCollab.Liaison->IdentsConnexion().IdentConnexion : 0;
        resultat = Echanger(AInfos, echange);
    } catch (const Exception& e) {
        // The login still ends with its answer: a wrong password once the
        // server knew the login, an unknown login before.
        resultat = echange.Identifie ? TypeResultatReponseLogin::MotDePasseIncorrect : TypeResultatReponseLogin::LoginInconnu;
        message = e.Message();
    }
    if (FEvenements)
        FEvenements->GetInvocateur<TEvenementReponseLogin>()->Invocateur()(true, echange.IdentConnexion, echange.GenreUtilisateur,
                                                                           echange.IdUtilisateur, echange.IdEtendu, ARelogin,
                                                                           AInfos->GetStatutDemande(), echange.StatutObtenu, resultat,
                                                                           message);
    return resultat;
}

TypeResultatReponseLogin TGestionnaireLoginClientCalvern::Echanger(const Ref<IInfosLoginCalvern>& AInfos, TypeEchangeLogin& AEchange)
{
    const Integer connexion = AEchange.IdentConnexion;
    Byte& genre = AEchange.GenreUtilisateur;
    Cardinal& idUtilisateur = AEchange.IdUtilisateur;
    Cardinal& idEtendu = AEchange.IdEtendu;
    TypeStatutConnexion& obtenu = AEchange.StatutObtenu;
    ISourceAleatoire& aleatoire = *FCollab.Aleatoire;
    const Ref<IServiceLoginCalvern> service = Service<IServiceLoginCalvern>(cInterlocuteurServicesLogin);

    // Identification: the mask under the login's own key.
    const TypeMasqueCryptage masque = Challenge::ConstruireMasque(aleatoire);
    QByteArray masqueChiffre;
    {
        TChiffreurClientServeur chiffreurLogin(AInfos->GetLogin());
        masqueChiffre = Challenge::Chiffrer(chiffreurLogin, Challenge::EnOctets(masque));
    }
    Cardinal modeComparaison = 0;
    QByteArray challengeChiffre;
    const TypeResultatReponseLogin r1 = service->DemanderIdentification(
        connexion, AInfos->GetModeLogin(), AInfos->GetMethodeLogin(), AInfos->GetGUIDService(), masqueChiffre, Sortie(genre),
        Sortie(idUtilisateur), Sortie(idEtendu), Sortie(modeComparaison), Sortie(challengeChiffre));
    AEchange.Identifie = EstLoginOk(r1);

    TypeReponseIdentification etape;
    etape.Client = true;
    etape.IdentConnexion = connexion;
    etape.GenreUtilisateur = genre;
    etape.IdentUtilisateur = idUtilisateur;
    etape.IdentEtendu = idEtendu;
    etape.Statut = AInfos->GetStatutDemande();
    etape.Resultat = r1;
    if (FEvenements)
        FEvenements->GetInvocateur<TEvenementReponseIdentification>()->Invocateur()(etape);

    // Authentication: the challenge hidden among random bytes, under the
    // login-and-password key, or under a key used once when the challenge
    // did not decipher under it.
    TypeMotDePasseChiffre motDePasse = AInfos->GetMotDePasse();
    motDePasse.FModeComparaison = modeComparaison;
    TChiffreurClientServeur chiffreur(AInfos->GetLogin(), motDePasse);
    TypeChallenge challenge{};
    QByteArray challengeClair;
    const bool challengeLu = Challenge::TryDechiffrer(chiffreur, challengeChiffre, challengeClair) &&
        Challenge::DepuisOctets(challengeClair, challenge);
    QByteArray reponse = Challenge::EnOctets(Challenge::ConstruireReponseChallenge(challenge, masque, aleatoire));
    reponse += Challenge::EnOctets(Challenge::GenererChallenge(aleatoire));
    QByteArray reponseChiffree;
    if (challengeLu) {
        reponseChiffree = Challenge::Chiffrer(chiffreur, reponse);
    } else {
        TChiffreurClientServeur unique(Challenge::CleAleatoire(aleatoire));
        reponseChiffree = Challenge::Chiffrer(unique, reponse);
    }
    QByteArray cleSessionChiffree;
    const TypeResultatReponseLogin r2 = service->DemanderAuthentification(connexion, reponseChiffree, Sortie(cleSessionChiffree));

    TypeReponseAuthentification etapeAuthentification;
    static_cast<TypeReponseEtapeLogin&>(etapeAuthentification) = etape;
    etapeAuthentification.Resultat = r2;
    if (FEvenements)
        FEvenements->GetInvocateur<TEvenementReponseAuthentification>()->Invocateur()(etapeAuthentification);

    TypeResultatReponseLogin resultat = EstLoginOk(r1) ? r2 : r1;
    if (EstLoginOk(resultat)) {
        AInfos->SetIdentite(genre, idUtilisateur, idEtendu);
        QByteArray cleSession;
        if (challengeLu && Challenge::TryDechiffrer(chiffreur, cleSessionChiffree, cleSession) && !cleSession.isEmpty()) {
            if (FCollab.Liaison) {
                FCollab.Liaison->InstallerCleSession(connexion, QString::fromUtf8(cleSession));
                FCollab.Liaison->ChiffrerEmission(connexion);
            }
        } else {
            resultat = TypeResultatReponseLogin::MotDePasseIncorrect;
        }
    }
    if (!EstLoginOk(resultat))
        return resultat;

    Cardinal jeton = 0;
    resultat = service->SeLoguer(connexion, AInfos->GetStatutDemande(), AInfos->GetDemandeJeton(), Sortie(obtenu),
                                 Sortie(jeton));
    if (!EstLoginOk(resultat))
        return resultat;

    ChargerBaseUtilisateurs();
    if (FCollab.Jeton)
        FCollab.Jeton->SetJeton(jeton);
    if (FCollab.Utilisateur) {
        TypeConnexionUtilisateurLogin utilisateur;
        if (FCollab.Liaison)
            utilisateur.Idents = FCollab.Liaison->IdentsConnexion();
        utilisateur.StatutDemande = AInfos->GetStatutDemande();
        utilisateur.StatutObtenu = obtenu;
        utilisateur.GenreUtilisateur = genre;
        utilisateur.IdUtilisateur = idUtilisateur;
        utilisateur.IdEtendu = idEtendu;
        FCollab.Utilisateur->Enregistrer(utilisateur);
    }
    if (FPartagerJeton && Interlocuteur(cInterlocuteurServeursSecondaires)) {
        const Ref<IInterlocuteur> servicesLogin = Interlocuteur(cInterlocuteurServicesLogin);
        Service<IServiceLoginClientsServeursSecondaires>(cInterlocuteurServeursSecondaires)
            ->PartagerJetonLogin(servicesLogin ? servicesLogin->GetIdentifiant() : TGUID::Vide(), jeton);
    }
    FDernierUtilisateur = idUtilisateur;
    return resultat;
}

void TGestionnaireLoginClientCalvern::ChargerBaseUtilisateurs()
{
    if (FCollab.Base)
        FCollab.Base->RecreerBaseVide();
    const QByteArray octets = Service<IServiceRecupBaseUtilisateurs>(cInterlocuteurServicesLogin)->RecupererBaseUtilisateurs();
    if (FCollab.Base)
        FCollab.Base->ChargerBase(octets);
}

void TGestionnaireLoginClientCalvern::FireReponseLogin(Integer AIdentConnexion, const Ref<IInfosLoginCalvern>& AInfos, bool ARelogin,
                                                       TypeStatutConnexion AStatutDemande, TypeStatutConnexion AStatutObtenu,
                                                       TypeResultatReponseLogin AResultat, const QString& AMessage)
{
    if (!FEvenements)
        return;
    FEvenements->GetInvocateur<TEvenementReponseLogin>()->Invocateur()(true, AIdentConnexion, AInfos->GetGenreUtilisateur(),
                                                                       AInfos->GetIdUtilisateur(), AInfos->GetIdEtendu(), ARelogin,
                                                                       AStatutDemande, AStatutObtenu, AResultat, AMessage);
}

void TGestionnaireLoginClientCalvern::Deloguer()
{
    if (!Interlocuteur(cInterlocuteurServicesLogin))
        return;
    const Integer connexion = FCollab.Liaison ? FCollab.Liaison->IdentsConnexion().IdentConnexion : 0;
    Service<IServiceLoginCalvern>(cInterlocuteurServicesLogin)->SeDeloguer(connexion);
    FDernierUtilisateur = 0;
    if (FCollab.Liaison)
        FCollab.Liaison->ReinitialiserInfosFlux();
    if (FCollab.Utilisateur)
        FCollab.Utilisateur->Reinitialiser();
    if (!FEvenements)
        return;
    try {
        FEvenements->GetInvocateur<TEvenementAnnulationLogin>()->Invocateur()(true, connexion);
    } catch (...) {
        // A subscriber's failure does not undo the logout.
    }
}

TypeResultatReponseLogin TGestionnaireLoginClientCalvern::ChangerDeLogin(const Ref<IInfosLogin>& AInfos)
{
    const Ref<IInfosLoginCalvern> infos = AInfos.Comme<IInfosLoginCalvern>();
    const Integer connexion = FCollab.Liaison ? FCollab.Liaison->IdentsConnexion().IdentConnexion : 0;
    const TypeConnexionUtilisateurLogin courant = FCollab.Utilisateur ? FCollab.Utilisateur->Lire() : TypeConnexionUtilisateurLogin{};
    Cardinal jeton = FCollab.Jeton ? FCollab.Jeton->GetJeton() : 0;
    TypeResultatReponseLogin resultat = TypeResultatReponseLogin::LoginInconnu;
    QString message;
    try {
        resultat = Service<IServiceLoginCalvern>(cInterlocuteurServicesLogin)
                       ->ChangerDeLogin(connexion, infos->GetGenreUtilisateurAutorise(), infos->GetGenreUtilisateur(),
                                        infos->GetIdUtilisateur(), infos->GetIdEtendu(), infos->GetLogin(), infos->GetMotDePasse(), jeton);
        if (EstLoginOk(resultat)) {
            if (FCollab.Jeton)
                FCollab.Jeton->SetJeton(jeton);
            if (FCollab.Utilisateur) {
                TypeConnexionUtilisateurLogin connexionUtilisateur = courant;
                if (FCollab.Liaison)
                    connexionUtilisateur.Idents = FCollab.Liaison->IdentsConnexion();
                connexionUtilisateur.GenreUtilisateur = infos->GetGenreUtilisateur();
                connexionUtilisateur.IdUtilisateur = infos->GetIdUtilisateur();
                connexionUtilisateur.IdEtendu = infos->GetIdEtendu();
                FCollab.Utilisateur->Enregistrer(connexionUtilisateur);
            }
        }
    } catch (const Exception& e) {
        resultat = TypeResultatReponseLogin::LoginInconnu;
        message = e.Message();
    }
    FireReponseLogin(connexion, infos, false, courant.StatutDemande, courant.StatutObtenu, resultat, message);
    return resultat;
}

void TGestionnaireLoginClientCalvern::MemoriserInfosLoginService(const QString& AIdentService, const TypeLoginChiffre& ALogin,
                                                                 const TypeMotDePasseChiffre& AMotDePasse)
{
    const Integer connexion = FCollab.Liaison ? FCollab.Liaison->IdentsConnexion().IdentConnexion : 0;
    Service<IServiceLoginCalvern>(cInterlocuteurServicesLogin)->MemoriserInfosLoginService(connexion, AIdentService, ALogin, AMotDePasse);
}

TypeResultatReponseLogin TGestionnaireLoginClientsOB::Reloguer(bool ADemandeServeur)
{
    if (!ADemandeServeur)
        return TGestionnaireLoginClientCalvern::Reloguer(false);
    if (FReconnexion)
        FReconnexion->Reconnecter();
    return TypeResultatReponseLogin::LoginOk;
}
