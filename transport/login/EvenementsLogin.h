#pragma once
// The login events, fired through the events manager of the login-managers
// registry. AClient is true when a login manager of the client fires, false
// when an order executed on a server does.

#include "transport/login/TypesLogin.h"

#include "transport/orders/TypesReseau.h"

#include "compat/rtl/Methode.h"

// The answer of the identification or authentication step. The two events
// carry the same values; each has its own record type so that each has
// its own invoker in the events manager (invokers are kept by type).
struct TypeReponseEtapeLogin
{
    bool Client = false;
    TypeAdresseDistante AdresseIp;
    QString IdentifiantMachine;
    Integer IdentConnexion = 0;
    Integer IdentConnexionParent = 0;
    Byte GenreUtilisateur = 0;
    Cardinal IdentUtilisateur = 0;
    Cardinal IdentEtendu = 0;
    TypeStatutConnexion Statut = TypeStatutConnexion::AutoriseModif;
    bool PointsBlackListageConnexionARecuperer = false;
    TypeResultatReponseLogin Resultat = TypeResultatReponseLogin::LoginOk;
};
struct TypeReponseIdentification : TypeReponseEtapeLogin
{
};
struct TypeReponseAuthentification : TypeReponseEtapeLogin
{
};

using TEvenementReponseIdentification = TMethode<void(const TypeReponseIdentification& AReponse)>;
using TEvenementReponseAuthentification = TMethode<void(const TypeReponseAuthentification& AReponse)>;

using TEvenementReponseLogin =
    TMethode<void(bool AClient, Integer AIdentConnexion, Byte AGenreUtilisateur, Cardinal AIdentUtilisateur, Cardinal AIdentEtendu,
                  bool ARelogin, TypeStatutConnexion AStatutDemande, TypeStatutConnexion AStatutObtenu,
                  TypeResultatReponseLogin AResultat, const QString& AMessage)>;

using TEvenementAnnulationLogin = TMethode<void(bool AClient, Integer AIdentConnexion)>;
