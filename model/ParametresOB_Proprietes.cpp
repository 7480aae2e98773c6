#include "model/ParametresOB_Proprietes.h"

#include <QRandomGenerator>

void TParametresProprietes::InitialiserParDefaut()
{
    InitialiserValeursParDefaut();
    FIdentificateurBase = Cardinal(QRandomGenerator::system()->bounded(65535u));
}
