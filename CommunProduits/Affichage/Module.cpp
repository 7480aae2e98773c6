// Start-up of the skinned toolkit's foundation: its pictures and cursors
// join the resource bundle, and forms can be found by their global name;
// the services are created by the application.

#include "CommunProduits/Affichage/CVForm.h"

#include <QDir>

void InitialiserUnites_communproduits_affichage()
{
    Q_INIT_RESOURCE(images_affichage);
    RegisterFindGlobalComponentProc(&ChercherFicheGlobale);
}
