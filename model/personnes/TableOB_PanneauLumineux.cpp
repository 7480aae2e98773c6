#include "model/personnes/TableOB_PanneauLumineux.h"

QString TXiPanneauLumineux::NomPageParDefaut()
{
    using namespace RS_TableOB_PanneauLumineux;
    return QStringLiteral("<<") + QString(SDate) + QStringLiteral(">> <<") + QString(SHeure) + QStringLiteral(">>");
}

void TXiPanneauLumineux::InitialiserEnregistrement(TypePanneauLumineux& AEnregistrement)
{
    TXiPanneauLumineux_Base::InitialiserEnregistrement(AEnregistrement);
    AEnregistrement.NombreHeureAffiche = Temps() ? 3 * Temps()->PlacesParHeure() : 0;
    AEnregistrement.NomPage = NomPageParDefaut();
}
