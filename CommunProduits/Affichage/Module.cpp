// Start-up of the skinned toolkit's foundation: its pictures and cursors
// join the resource bundle; the services are created by the application.

#include <QDir>

void InitialiserUnites_communproduits_affichage() { Q_INIT_RESOURCE(images_affichage); }
