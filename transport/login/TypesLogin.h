#pragma once
// The words every login exchange shares: the results of a login step, the
// token request, the kinds of user a change of login may take, and the
// display text of a connection status. The statuses, modes, methods and
// kinds of base asked for are those of the connection records
// (core/xi/XiClientIP.h). Each value is stored and sent as one byte.

#include "core/xi/XiClientIP.h"

#include "compat/rtl/ResourceStrings.h"

#include <QString>

// The answer of every login step. 6 to 9 and 12 are kept for values this
// client never receives: they only hold their places.
CV_ENUM(TypeResultatReponseLogin, LoginOk, LoginInconnu, MotDePasseIncorrect, DroitsInsuffisants, GroupeInconnu,
        DemandeIncompatibleAvecGroupe, RRL_Reserve6, RRL_Reserve7, RRL_Reserve8, RRL_Reserve9, ConnexionRefusee,
        GenreClientNonAutorise, RRL_Reserve12, ErreurCas)

CV_ENUM(TypeDemandeJeton, DJ_Oui, DJ_Non, DJ_Forcee)

CV_ENUM(TypeGenreUtilisateurAutorise, GUA_Tous, GUA_AdminsPotentiels, GUA_AdminDuServeur, GUA_SPR)

namespace RS_Autorisation {
CV_RESOURCESTRING(Autorisation, SConnecteModification, "Connecté en modification")
CV_RESOURCESTRING(Autorisation, SConnecteConsultation, "Connecté en consultation")
CV_RESOURCESTRING(Autorisation, SConnexionEnCours, "Connexion en cours")
CV_RESOURCESTRING(Autorisation, SDemandeModification, "Demande de connexion en modification")
CV_RESOURCESTRING(Autorisation, SDemandeModificationRestreinte, "Demande de connexion en modification restreinte")
CV_RESOURCESTRING(Autorisation, SDemandeConsultation, "Demande de connexion en consultation")
CV_RESOURCESTRING(Autorisation, SDemandeAutomatique, "Demande de connexion automatique")
} // namespace RS_Autorisation

inline bool EstLoginOk(TypeResultatReponseLogin AResultat)
{
    return AResultat == TypeResultatReponseLogin::LoginOk;
}

// True for the three statuses a login obtains when it is accepted.
bool EstStatutAutorise(TypeStatutConnexion AStatut);

QString TexteStatutConnexion(TypeStatutConnexion AStatut);

// The status a re-login asks for from the one obtained last time.
TypeStatutConnexion StatutDemandeDepuisObtenu(TypeStatutConnexion AStatutObtenu);
