#include "model/personnes/TableOB_Authentifiant.h"

QString TXiAuthentifiant::LoginLibre(const QString& AProposition, TypeGenreConnexion AGenreConnexion) const
{
    QString base = AProposition;
    base.remove(u' ');
    QString candidat = base;
    for (Integer n = 2; ChercherParLogin(TypeLoginChiffre::Create(candidat), TypeGenreAuthentifiant::GAut_Net, AGenreConnexion) != 0; ++n)
        candidat = base + QString::number(n);
    return candidat;
}
