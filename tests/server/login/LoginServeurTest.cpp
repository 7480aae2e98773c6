#include "tests/server/login/LoginServeurEssai.h"

#include <gtest/gtest.h>

using namespace essai_login_serveur;

namespace {

Cardinal LireCardinal(const QByteArray& AOctets, qsizetype APosition)
{
    Cardinal v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | quint8(AOctets[APosition + i]);
    return v;
}

} // namespace

// The right password: the session opens, both ends hold the same session
// key, the client's emission is enciphered, the token and the user base
// arrive, and the token is shared once the server's image serves
// function 2.
TEST(LoginServeur, RightPasswordOpensTheSession)
{
    TClientServeurLogin banc;
    EXPECT_EQ(banc.Registre->Loguer(banc.Infos(QStringLiteral("DUPONT"), QStringLiteral("secret"))), TypeResultatReponseLogin::LoginOk);
    const auto* connexion = banc.Service->Connexion(cConnexion);
    ASSERT_TRUE(connexion);
    EXPECT_EQ(connexion->CleSession.size(), 32);
    EXPECT_EQ(banc.Liaison->Cle, connexion->CleSession);
    EXPECT_EQ(banc.Liaison->Connexion, cConnexion);
    EXPECT_EQ(banc.Liaison->Chiffrees, QList<Integer>{cConnexion});
    EXPECT_NE(banc.Jeton->GetJeton(), 0u);
    EXPECT_EQ(banc.Jeton->GetJeton(), connexion->Jeton);
    EXPECT_EQ(banc.Utilisateur->Base, QByteArrayLiteral("BASE-UTI"));
    EXPECT_EQ(banc.Utilisateur->Connexion.IdUtilisateur, 1u);
    EXPECT_EQ(banc.Utilisateur->Connexion.IdEtendu, 100u);
    EXPECT_EQ(banc.Utilisateur->Connexion.StatutObtenu, TypeStatutConnexion::AutoriseModif);
    EXPECT_EQ(banc.Service->Partages, 1);
    EXPECT_EQ(banc.Evenements, QStringList({QStringLiteral("identification 1 LoginOk"), QStringLiteral("authentification 1 LoginOk"),
                                            QStringLiteral("login 12 1 0 AutoriseModif LoginOk ")}));
    // The secret never reaches an event's message.
    for (const QString& e : std::as_const(banc.Evenements))
        EXPECT_FALSE(e.contains(connexion->CleSession));
}

// A wrong password and an unknown login end alike; past the limit the
// connection is refused, even with the right password.
TEST(LoginServeur, WrongPasswordUnknownLoginAndTheLimit)
{
    TClientServeurLogin banc;
    banc.Service->MaxEchecsParConnexion = 3;
    EXPECT_EQ(banc.Registre->Loguer(banc.Infos(QStringLiteral("dupont"), QStringLiteral("Secret"))),
              TypeResultatReponseLogin::MotDePasseIncorrect);
    EXPECT_EQ(banc.Registre->Loguer(banc.Infos(QStringLiteral("inconnu"), QStringLiteral("secret"))),
              TypeResultatReponseLogin::MotDePasseIncorrect);
    // The decoy challenge has the size of a real one.
    EXPECT_EQ(banc.Service->ReponseRecue.size(), 104);
    EXPECT_TRUE(banc.Liaison->Cle.isEmpty());
    EXPECT_EQ(banc.Jeton->GetJeton(), 0u);
    EXPECT_EQ(banc.Registre->Loguer(banc.Infos(QStringLiteral("dupont"), QStringLiteral("faux"))),
              TypeResultatReponseLogin::ConnexionRefusee);
    EXPECT_EQ(banc.Registre->Loguer(banc.Infos(QStringLiteral("dupont"), QStringLiteral("secret"))),
              TypeResultatReponseLogin::ConnexionRefusee);
    EXPECT_TRUE(banc.Liaison->Cle.isEmpty());
}

// A peer that sends a challenge no password deciphers receives a
// well-formed answer under a key used once: neither the real password nor
// any guess deciphers it, and the login fails.
TEST(LoginServeur, RoguePeerGetsAnAnswerNoPasswordDeciphers)
{
    TClientServeurLogin banc;
    banc.Service->SurIdentification = [](TypeResultatReponseLogin ARes, Sortie<QByteArray> AChallenge) {
        TChiffreurClientServeur autre(QStringLiteral("une autre clé"));
        *AChallenge = Challenge::Chiffrer(autre, QByteArray(16, '\x5A'));
        return ARes;
    };
    EXPECT_EQ(banc.Registre->Loguer(banc.Infos(QStringLiteral("dupont"), QStringLiteral("secret"))),
              TypeResultatReponseLogin::MotDePasseIncorrect);
    const QByteArray reponse = banc.Service->ReponseRecue;
    ASSERT_EQ(reponse.size(), 104);
    EXPECT_EQ(LireCardinal(reponse, 32), 104u);
    EXPECT_EQ(LireCardinal(reponse, 36), 48u);
    const TypeLoginChiffre login = TypeLoginChiffre::Create(QStringLiteral("dupont"));
    for (const char* essai : {"secret", "Secret", "", "dupont", "motdepasse"}) {
        for (Cardinal mode : {cModeComparaisonExact, cModeComparaisonSansCasse}) {
            TypeMotDePasseChiffre mdp = TypeMotDePasseChiffre::Create(QString::fromUtf8(essai));
            mdp.FModeComparaison = mode;
            TChiffreurClientServeur chiffreur(login, mdp);
            QByteArray clair;
            EXPECT_FALSE(Challenge::TryDechiffrer(chiffreur, reponse, clair)) << essai;
        }
    }
    EXPECT_TRUE(banc.Liaison->Cle.isEmpty());
}

// A refusal at identification is the result even when authentication
// passes; both events fire.
TEST(LoginServeur, RefusalAtIdentificationWins)
{
    TClientServeurLogin banc;
    banc.Service->SurIdentification = [](TypeResultatReponseLogin, Sortie<QByteArray>) {
        return TypeResultatReponseLogin::DroitsInsuffisants;
    };
    EXPECT_EQ(banc.Registre->Loguer(banc.Infos(QStringLiteral("dupont"), QStringLiteral("secret"))),
              TypeResultatReponseLogin::DroitsInsuffisants);
    EXPECT_EQ(banc.Evenements, QStringList({QStringLiteral("identification 1 DroitsInsuffisants"),
                                            QStringLiteral("authentification 1 LoginOk"),
                                            QStringLiteral("login 12 1 0 NonAutorise DroitsInsuffisants ")}));
    EXPECT_TRUE(banc.Liaison->Cle.isEmpty());
    EXPECT_TRUE(banc.Service->SeLoguers.isEmpty());
}

// A failure in the middle of the login still ends with the login answer,
// with its message.
TEST(LoginServeur, AnExceptionInTheMiddleStillFiresTheAnswer)
{
    TClientServeurLogin banc;
    banc.Service->EchecBase = true;
    const TypeResultatReponseLogin r = banc.Registre->Loguer(banc.Infos(QStringLiteral("dupont"), QStringLiteral("secret")));
    EXPECT_EQ(r, TypeResultatReponseLogin::MotDePasseIncorrect);
    ASSERT_EQ(banc.Evenements.size(), 3);
    EXPECT_TRUE(banc.Evenements.last().startsWith(QStringLiteral("login 12 1 0 AutoriseModif MotDePasseIncorrect")));
    EXPECT_TRUE(banc.Evenements.last().contains(QStringLiteral("Base des utilisateurs indisponible")));
}

// Statuses granted by level (docs/login.md).
TEST(LoginServeur, StatusGrantedByLevel)
{
    using S = TypeStatutConnexion;
    using R = TypeResultatReponseLogin;
    using G = TypeGenreAutorisation;
    struct Cas
    {
        bool Superviseur;
        bool AvecGroupe;
        G Autorisation;
        S Demande;
        R Resultat;
        S Obtenu;
    };
    const Cas cas[] = {
        {true, false, G::GA_Consult, S::DemandeAutomatique, R::LoginOk, S::AutoriseModif},
        {false, true, G::GA_Admin, S::DemandeModif, R::LoginOk, S::AutoriseModif},
        {false, true, G::GA_Modif, S::DemandeConsult, R::LoginOk, S::AutoriseConsult},
        {false, true, G::GA_Modif, S::DemandeModifRestreinte, R::LoginOk, S::AutoriseModifRestreinte},
        {false, true, G::GA_ModifRestreinte, S::DemandeModif, R::LoginOk, S::AutoriseModifRestreinte},
        {false, true, G::GA_ModifRestreinte, S::DemandeAutomatique, R::LoginOk, S::AutoriseModifRestreinte},
        {false, true, G::GA_Consult, S::DemandeAutomatique, R::LoginOk, S::AutoriseConsult},
        {false, true, G::GA_Consult, S::DemandeModif, R::DemandeIncompatibleAvecGroupe, S::NonAutorise},
        {false, true, G::GA_Consult, S::DemandeModifRestreinte, R::DemandeIncompatibleAvecGroupe, S::NonAutorise},
        {false, false, G::GA_Admin, S::DemandeModif, R::GroupeInconnu, S::NonAutorise},
        {false, true, G::GA_Admin, S::DemandeInvite, R::DroitsInsuffisants, S::NonAutorise},
    };
    for (const Cas& c : cas) {
        TypeNiveauServeurLogin niveau{c.Superviseur, c.AvecGroupe, c.Autorisation};
        S obtenu = S::AutoriseModif;
        EXPECT_EQ(TServiceLoginServeur::StatutAccorde(niveau, c.Demande, obtenu), c.Resultat) << NomValeur(c.Demande).toStdString();
        EXPECT_EQ(obtenu, c.Obtenu) << NomValeur(c.Demande).toStdString();
    }
    // A client kind the server does not serve is refused at the session.
    TClientServeurLogin banc;
    const Ref<IInfosLogin> enseignant = banc.Infos(QStringLiteral("dupont"), QStringLiteral("secret"));
    enseignant->SetModeLogin(TypeModeDeLogin::ML_ModeEnseignant);
    EXPECT_EQ(banc.Registre->Loguer(enseignant), TypeResultatReponseLogin::GenreClientNonAutorise);
    // A consultation group asking to modify.
    EXPECT_EQ(banc.Registre->Loguer(banc.Infos(QStringLiteral("HÉLÈNE"), QStringLiteral("Mot"), S::DemandeModif)),
              R::DemandeIncompatibleAvecGroupe);
}

// A re-login keeps login, password and mode, asks for the status obtained
// last time, forces a token only when one was asked, and the token stays
// after a logout.
TEST(LoginServeur, ReloginAndLogout)
{
    TClientServeurLogin banc;
    ASSERT_EQ(banc.Registre->Loguer(banc.Infos(QStringLiteral("HÉLÈNE"), QStringLiteral("Mot"), TypeStatutConnexion::DemandeAutomatique,
                                               TypeDemandeJeton::DJ_Non)),
              TypeResultatReponseLogin::LoginOk);
    EXPECT_EQ(banc.Jeton->GetJeton(), 0u);
    EXPECT_EQ(banc.Registre->Reloguer(false), TypeResultatReponseLogin::LoginOk);
    ASSERT_EQ(banc.Service->SeLoguers.size(), 2);
    EXPECT_EQ(banc.Service->SeLoguers[1].first, TypeStatutConnexion::DemandeConsult);
    EXPECT_EQ(banc.Service->SeLoguers[1].second, TypeDemandeJeton::DJ_Non);
    EXPECT_TRUE(banc.Evenements.last().startsWith(QStringLiteral("login 12 2 1 AutoriseConsult LoginOk")));

    ASSERT_EQ(banc.Registre->Loguer(banc.Infos(QStringLiteral("dupont"), QStringLiteral("secret"))), TypeResultatReponseLogin::LoginOk);
    ASSERT_EQ(banc.Registre->Reloguer(false), TypeResultatReponseLogin::LoginOk);
    EXPECT_EQ(banc.Service->SeLoguers.last().first, TypeStatutConnexion::DemandeModif);
    EXPECT_EQ(banc.Service->SeLoguers.last().second, TypeDemandeJeton::DJ_Forcee);
    const Cardinal jeton = banc.Jeton->GetJeton();
    EXPECT_NE(jeton, 0u);

    banc.Registre->Deloguer();
    EXPECT_EQ(banc.Jeton->GetJeton(), jeton);
    EXPECT_EQ(banc.Liaison->Reinitialisations, 1);
    EXPECT_EQ(banc.Utilisateur->Connexion.StatutObtenu, TypeStatutConnexion::NonAutorise);
    EXPECT_EQ(banc.Evenements.last(), QStringLiteral("annulation 12"));
    EXPECT_FALSE(banc.Service->Connexion(cConnexion)->Authentifie);
}

// A change of login inside the session proves the other user's password
// with the session's token; it records the new user and its token, and
// ends with the login answer under the statuses already held.
TEST(LoginServeur, ChangeOfLogin)
{
    TClientServeurLogin banc;
    ASSERT_EQ(banc.Registre->Loguer(banc.Infos(QStringLiteral("dupont"), QStringLiteral("secret"))), TypeResultatReponseLogin::LoginOk);
    const Cardinal premier = banc.Jeton->GetJeton();
    EXPECT_EQ(banc.Registre->ChangerDeLogin(banc.Infos(QStringLiteral("hélène"), QStringLiteral("faux"))),
              TypeResultatReponseLogin::MotDePasseIncorrect);
    EXPECT_EQ(banc.Jeton->GetJeton(), premier);
    EXPECT_EQ(banc.Registre->ChangerDeLogin(banc.Infos(QStringLiteral("hélène"), QStringLiteral("Mot"))), TypeResultatReponseLogin::LoginOk);
    EXPECT_NE(banc.Jeton->GetJeton(), premier);
    EXPECT_EQ(banc.Jeton->GetJeton(), banc.Service->Connexion(cConnexion)->Jeton);
    EXPECT_EQ(banc.Service->Connexion(cConnexion)->Utilisateur, 2u);
    EXPECT_TRUE(banc.Evenements.last().startsWith(QStringLiteral("login 12 0 0 AutoriseModif LoginOk")));
    // A token that is not the session's is refused.
    banc.Jeton->SetJeton(premier + 1);
    EXPECT_EQ(banc.Registre->ChangerDeLogin(banc.Infos(QStringLiteral("dupont"), QStringLiteral("secret"))),
              TypeResultatReponseLogin::DroitsInsuffisants);
}
