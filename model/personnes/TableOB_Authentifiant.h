#pragma once
// Authentication identities of the web spaces. Logins are compared
// enciphered (compat/crypto does the comparing); nothing here deciphers a
// login, a password or a digest.

#include "model/TableOB_Eleve.h"
#include "model/TableOB_Ressource.h"
#include "model/personnes/TableOB_Authentifiant.decl.h"
#include "model/personnes/TableOB_PanneauLumineux.h"
#include "model/personnes/TableOB_Personnel.h"
#include "model/personnes/TableOB_Responsable.h"

class TXiAuthentifiant : public TXiAuthentifiant_Base
{
    CV_CLASSE(TXiAuthentifiant, TXiAuthentifiant_Base)

    using TXiAuthentifiant_Base::TXiAuthentifiant_Base;

    Cardinal ChercherParIndividuNet(Cardinal AIndividu, TypeGenreConnexion AGenreConnexion) const
    {
        return ChercherParIndividu(AIndividu, TypeGenreAuthentifiant::GAut_Net, AGenreConnexion);
    }
    // The proposal without its spaces, followed by 2, 3... while a space
    // identity of that kind of connection holds it; CAS identities do not
    // count. The table is not changed.
    QString LoginLibre(const QString& AProposition, TypeGenreConnexion AGenreConnexion) const;
};
