#include "server/login/ServiceLoginServeur.h"

namespace {

constexpr qsizetype cTailleMasque = 16;
constexpr qsizetype cTailleReponse = 48;

} // namespace

// ---------------------------------------------------------------------------
// Tokens

TGestionJetonsLoginServeur::TGestionJetonsLoginServeur(const Ref<ISourceAleatoire>& AAleatoire)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FAleatoire(AAleatoire)
{
}

Cardinal TGestionJetonsLoginServeur::Emettre(const TypeJeton& AJeton)
{
    Cardinal jeton = 0;
    while (jeton == 0 || FJetons.contains(jeton))
        FAleatoire->Remplir(&jeton, sizeof(jeton));
    FJetons.insert(jeton, AJeton);
    return jeton;
}

bool TGestionJetonsLoginServeur::Lire(Cardinal AJeton, TypeJeton& AValeur) const
{
    const auto it = FJetons.constFind(AJeton);
    if (it == FJetons.constEnd())
        return false;
    AValeur = *it;
    return true;
}

void TGestionJetonsLoginServeur::EnregistrerJeton(const TGUID&, Integer, Integer AIdentConnexion, Integer, Byte, Cardinal AIdUtilisateur,
                                                  Cardinal, TypeStatutConnexion, TypeStatutConnexion AStatut, Cardinal AJeton)
{
    if (AJeton != 0)
        FJetons.insert(AJeton, TypeJeton{AIdentConnexion, AIdUtilisateur, AStatut});
}

// ---------------------------------------------------------------------------
// Service

TServiceLoginServeur::TServiceLoginServeur(TListeProxiesServicesInvocables* AListeProxies, const Ref<IBaseUtilisateursServeurLogin>& ABase,
                                           const Ref<ILiaisonServeurLogin>& ALiaison, const Ref<ISourceAleatoire>& AAleatoire)
    : TServiceInvocable(AListeProxies), FBase(ABase), FLiaison(ALiaison), FAleatoire(AAleatoire)
{
    if (!FAleatoire)
        FAleatoire = NouveauRef<ISourceAleatoire, TSourceAleatoireSysteme>();
    FJetons = NouveauRef<IGestionJetonsLogin, TGestionJetonsLoginServeur>(FAleatoire);
}

void TServiceLoginServeur::DeclarerEtPublier()
{
    PublierService<IServiceLogin>(TYPES_CLIENT_TOUS);
    PublierService<IServiceLoginCalvern>(TYPES_CLIENT_TOUS);
    PublierService<IServiceRecupBaseUtilisateurs>(TYPES_CLIENT_TOUS);
    PublierService<IManagerServiceLogin>(TYPES_CLIENT_TOUS);
    PublierService<IServiceLoginClientsServeursSecondaires>(TYPES_CLIENT_TOUS);
}

TGestionJetonsLoginServeur* TServiceLoginServeur::Jetons() const
{
    return static_cast<TGestionJetonsLoginServeur*>(ObjetDe(FJetons.Get()));
}

const TServiceLoginServeur::TypeConnexionLogin* TServiceLoginServeur::Connexion(Integer AIdentConnexion) const
{
    const auto it = FConnexions.constFind(AIdentConnexion);
    return it == FConnexions.constEnd() ? nullptr : &*it;
}

TServiceLoginServeur::TypeConnexionLogin& TServiceLoginServeur::ConnexionAModifier(Integer AIdentConnexion)
{
    return FConnexions[AIdentConnexion];
}

bool TServiceLoginServeur::NoterEchec(TypeConnexionLogin& AConnexion)
{
    ++AConnexion.Echecs;
    if (AConnexion.Utilisateur != 0)
        ++FEchecsParLogin[AConnexion.Utilisateur];
    if (AConnexion.Echecs >= MaxEchecsParConnexion ||
        (AConnexion.Utilisateur != 0 && FEchecsParLogin.value(AConnexion.Utilisateur) >= MaxEchecsParLogin))
        AConnexion.Refusee = true;
    return AConnexion.Refusee;
}

TypeResultatReponseLogin TServiceLoginServeur::DemanderIdentification(Integer AIdentConnexion, TypeModeDeLogin AModeLogin,
                                                                      TypeMethodeDeLogin, const QString&, const QByteArray& AMasqueChiffre,
                                                                      Sortie<Byte> AGenreUtilisateur, Sortie<Cardinal> AIdUtilisateur,
                                                                      Sortie<Cardinal> AIdEtendu, Sortie<Cardinal> AModeComparaisonMdP,
                                                                      Sortie<QByteArray> AChallengeChiffre)
{
    AGenreUtilisateur = 0;
    AIdUtilisateur = 0;
    AIdEtendu = 0;
    AModeComparaisonMdP = 0;
    AChallengeChiffre = QByteArray();
    TypeConnexionLogin& connexion = ConnexionAModifier(AIdentConnexion);
    if (connexion.Refusee)
        return TypeResultatReponseLogin::ConnexionRefusee;
    const Integer echecs = connexion.Echecs;
    connexion = TypeConnexionLogin();
    connexion.Echecs = echecs;
    connexion.Mode = AModeLogin;
    connexion.Identifie = true;
    connexion.Challenge = Challenge::GenererChallenge(*FAleatoire);

    // The user whose login key deciphers the mask into 16 distinct
    // positions.
    TypeUtilisateurServeurLogin trouve;
    if (AMasqueChiffre.size() == qsizetype(TChiffreurClientServeur::TailleApresChiffrement(cTailleMasque)) && FBase) {
        for (Cardinal ident : FBase->Utilisateurs()) {
            TypeUtilisateurServeurLogin utilisateur;
            if (!FBase->LireUtilisateur(ident, utilisateur) || utilisateur.Login.FValeurChiffree.isEmpty())
                continue;
            TChiffreurClientServeur chiffreur(utilisateur.Login);
            QByteArray clair;
            TypeMasqueCryptage masque{};
            if (Challenge::TryDechiffrer(chiffreur, AMasqueChiffre, clair) && Challenge::DepuisOctets(clair, masque) &&
                Challenge::MasqueValide(masque)) {
                trouve = utilisateur;
                connexion.Masque = masque;
                break;
            }
        }
    }
    if (trouve.Ident == 0 || trouve.MotDePasse.FValeurChiffree.isEmpty()) {
        // A decoy of the same size under a key nobody holds.
        TChiffreurClientServeur leurre(Challenge::CleAleatoire(*FAleatoire));
        AChallengeChiffre = Challenge::Chiffrer(leurre, Challenge::EnOctets(connexion.Challenge));
        return TypeResultatReponseLogin::LoginOk;
    }
    if (FEchecsParLogin.value(trouve.Ident) >= MaxEchecsParLogin) {
        connexion.Refusee = true;
        return TypeResultatReponseLogin::ConnexionRefusee;
    }
    connexion.Utilisateur = trouve.Ident;
    AGenreUtilisateur = trouve.Genre;
    AIdUtilisateur = trouve.Ident;
    AIdEtendu = trouve.IdEtendu;
    AModeComparaisonMdP = trouve.MotDePasse.FModeComparaison;
    TChiffreurClientServeur chiffreur(trouve.Login, trouve.MotDePasse);
    AChallengeChiffre = Challenge::Chiffrer(chiffreur, Challenge::EnOctets(connexion.Challenge));
    if (!FBase->ModeLoginAutorise(AModeLogin))
        return TypeResultatReponseLogin::GenreClientNonAutorise;
    return TypeResultatReponseLogin::LoginOk;
}

TypeResultatReponseLogin TServiceLoginServeur::DemanderAuthentification(Integer AIdentConnexion, QByteArray& aChallengesChiffres,
                                                                        Sortie<QByteArray> ACleSessionChiffree)
{
    ACleSessionChiffree = QByteArray();
    TypeConnexionLogin& connexion = ConnexionAModifier(AIdentConnexion);
    if (connexion.Refusee)
        return TypeResultatReponseLogin::ConnexionRefusee;
    if (!connexion.Identifie) {
        NoterEchec(connexion);
        return TypeResultatReponseLogin::LoginInconnu;
    }
    connexion.Identifie = false;
    TypeUtilisateurServeurLogin utilisateur;
    bool valide = false;
    QByteArray clair;
    if (connexion.Utilisateur != 0 && FBase && FBase->LireUtilisateur(connexion.Utilisateur, utilisateur) &&
        aChallengesChiffres.size() == qsizetype(TChiffreurClientServeur::TailleApresChiffrement(cTailleReponse))) {
        TChiffreurClientServeur chiffreur(utilisateur.Login, utilisateur.MotDePasse);
        TypeReponseChallenge reponse{};
        if (Challenge::TryDechiffrer(chiffreur, aChallengesChiffres, clair) && clair.size() == cTailleReponse &&
            Challenge::DepuisOctets(clair.left(32), reponse))
            valide = Challenge::ExtraireChallenge(reponse, connexion.Masque) == connexion.Challenge;
        if (valide) {
            connexion.CleSession = Challenge::CleAleatoire(*FAleatoire);
            ACleSessionChiffree = Challenge::Chiffrer(chiffreur, connexion.CleSession.toUtf8());
        }
    }
    connexion.Challenge = TypeChallenge{};
    if (!valide) {
        if (NoterEchec(connexion))
            return TypeResultatReponseLogin::ConnexionRefusee;
        return TypeResultatReponseLogin::MotDePasseIncorrect;
    }
    connexion.Authentifie = true;
    connexion.Echecs = 0;
    FEchecsParLogin.remove(connexion.Utilisateur);
    if (FLiaison)
        FLiaison->InstallerCleSession(AIdentConnexion, connexion.CleSession);
    return TypeResultatReponseLogin::LoginOk;
}

TypeResultatReponseLogin TServiceLoginServeur::StatutAccorde(const TypeNiveauServeurLogin& ANiveau, TypeStatutConnexion AStatutDemande,
                                                             TypeStatutConnexion& AStatutObtenu)
{
    using S = TypeStatutConnexion;
    using G = TypeGenreAutorisation;
    AStatutObtenu = S::NonAutorise;
    if (!ANiveau.Superviseur && !ANiveau.AvecGroupe)
        return TypeResultatReponseLogin::GroupeInconnu;
    // The best status the level allows.
    S meilleur = S::AutoriseModif;
    if (!ANiveau.Superviseur) {
        if (ANiveau.Autorisation == G::GA_ModifRestreinte)
            meilleur = S::AutoriseModifRestreinte;
        else if (ANiveau.Autorisation == G::GA_Consult)
            meilleur = S::AutoriseConsult;
    }
    switch (AStatutDemande) {
    case S::DemandeAutomatique:
        AStatutObtenu = meilleur;
        return TypeResultatReponseLogin::LoginOk;
    case S::DemandeModif:
    case S::DemandeModifRestreinte:
        if (meilleur == S::AutoriseConsult)
            return TypeResultatReponseLogin::DemandeIncompatibleAvecGroupe;
        AStatutObtenu = AStatutDemande == S::DemandeModifRestreinte ? S::AutoriseModifRestreinte : meilleur;
        return TypeResultatReponseLogin::LoginOk;
    case S::DemandeConsult:
        AStatutObtenu = S::AutoriseConsult;
        return TypeResultatReponseLogin::LoginOk;
    default:
        return TypeResultatReponseLogin::DroitsInsuffisants;
    }
}

TypeResultatReponseLogin TServiceLoginServeur::SeLoguer(Integer AIdentConnexion, TypeStatutConnexion AStatutDemande,
                                                        TypeDemandeJeton ADemanderJeton, Sortie<TypeStatutConnexion> AStatutObtenu,
                                                        Sortie<Cardinal> AJetonObtenu)
{
    AStatutObtenu = TypeStatutConnexion::NonAutorise;
    AJetonObtenu = 0;
    TypeConnexionLogin& connexion = ConnexionAModifier(AIdentConnexion);
    if (connexion.Refusee)
        return TypeResultatReponseLogin::ConnexionRefusee;
    if (!connexion.Authentifie || !FBase)
        return TypeResultatReponseLogin::DroitsInsuffisants;
    if (!FBase->ModeLoginAutorise(connexion.Mode))
        return TypeResultatReponseLogin::GenreClientNonAutorise;
    TypeStatutConnexion statut = TypeStatutConnexion::NonAutorise;
    const TypeResultatReponseLogin resultat = StatutAccorde(FBase->Niveau(connexion.Utilisateur), AStatutDemande, statut);
    if (!EstLoginOk(resultat))
        return resultat;
    connexion.Statut = statut;
    if (connexion.Jeton != 0)
        Jetons()->Retirer(connexion.Jeton);
    connexion.Jeton = 0;
    if (ADemanderJeton != TypeDemandeJeton::DJ_Non)
        connexion.Jeton = Jetons()->Emettre({AIdentConnexion, connexion.Utilisateur, statut});
    AStatutObtenu = statut;
    AJetonObtenu = connexion.Jeton;
    return TypeResultatReponseLogin::LoginOk;
}

void TServiceLoginServeur::SeDeloguer(Integer AIdentConnexion)
{
    const auto it = FConnexions.find(AIdentConnexion);
    if (it == FConnexions.end())
        return;
    const bool refusee = it->Refusee;
    const Integer echecs = it->Echecs;
    // The token stays valid for a later re-login.
    *it = TypeConnexionLogin();
    it->Refusee = refusee;
    it->Echecs = echecs;
}

void TServiceLoginServeur::GetJetonLogin(const TGUID&, TypeStatutConnexion, TypeStatutConnexion, Byte, Cardinal, Cardinal,
                                         Cardinal& AJetonLogin)
{
    // Tokens go only to the sessions this server opened itself.
    AJetonLogin = 0;
}

TypeResultatReponseLogin TServiceLoginServeur::ChangerDeLogin(Integer AIdentConnexion, TypeGenreUtilisateurAutorise, Byte, Cardinal, Cardinal,
                                                              const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                                                              Cardinal& AJetonLogin)
{
    TypeConnexionLogin& connexion = ConnexionAModifier(AIdentConnexion);
    TGestionJetonsLoginServeur::TypeJeton jeton;
    if (connexion.Refusee)
        return TypeResultatReponseLogin::ConnexionRefusee;
    if (!connexion.Authentifie || AJetonLogin == 0 || AJetonLogin != connexion.Jeton || !Jetons()->Lire(AJetonLogin, jeton) || !FBase)
        return TypeResultatReponseLogin::DroitsInsuffisants;
    for (Cardinal ident : FBase->Utilisateurs()) {
        TypeUtilisateurServeurLogin utilisateur;
        if (!FBase->LireUtilisateur(ident, utilisateur) || utilisateur.Login.FValeurChiffree.isEmpty() ||
            utilisateur.MotDePasse.FValeurChiffree.isEmpty() || !utilisateur.Login.MemeValeurQue(ALogin))
            continue;
        // Compared as the user's own password compares.
        TypeMotDePasseChiffre donne = AMotDePasse;
        donne.FModeComparaison = utilisateur.MotDePasse.FModeComparaison;
        if (TChiffreurClientServeur::TexteCle(utilisateur.Login, utilisateur.MotDePasse) !=
            TChiffreurClientServeur::TexteCle(utilisateur.Login, donne)) {
            NoterEchec(connexion);
            return TypeResultatReponseLogin::MotDePasseIncorrect;
        }
        TypeStatutConnexion statut = TypeStatutConnexion::NonAutorise;
        const TypeResultatReponseLogin resultat = StatutAccorde(FBase->Niveau(ident), TypeStatutConnexion::DemandeAutomatique, statut);
        if (!EstLoginOk(resultat))
            return resultat;
        Jetons()->Retirer(connexion.Jeton);
        connexion.Utilisateur = ident;
        connexion.Statut = statut;
        connexion.Jeton = Jetons()->Emettre({AIdentConnexion, ident, statut});
        AJetonLogin = connexion.Jeton;
        return TypeResultatReponseLogin::LoginOk;
    }
    NoterEchec(connexion);
    return TypeResultatReponseLogin::MotDePasseIncorrect;
}

void TServiceLoginServeur::MemoriserInfosLoginService(Integer, const QString&, const TypeLoginChiffre&, const TypeMotDePasseChiffre&)
{
    // The stand-in server runs no other service that would log in with
    // them: nothing is kept.
}

QByteArray TServiceLoginServeur::RecupererBaseUtilisateurs()
{
    return FBase ? FBase->OctetsBase() : QByteArray();
}

QByteArray TServiceLoginServeur::RecupererFichierProfils(Sortie<QString> ANomFichier)
{
    ANomFichier = QString();
    return QByteArray();
}

void TServiceLoginServeur::GetJetonLoginClient(Byte, Cardinal, Cardinal, TypeStatutConnexion, TypeStatutConnexion, Cardinal& AJetonLogin)
{
    AJetonLogin = 0;
}

void TServiceLoginServeur::PartagerJetonLogin(const TGUID&, Cardinal)
{
    // No secondary server behind the stand-in: accepted and ignored.
}
