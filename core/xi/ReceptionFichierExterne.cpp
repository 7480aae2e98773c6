#include "core/xi/ReceptionFichierExterne.h"

void TypeReceptionFichierExterne::Reinitialiser()
{
    Numero = 0;
    Fichier = TypeFichierExterne();
    Contenu.Clear();
    Etat = cReceptionInactive;
    Position = 0;
    Transfert = TGUID::Vide();
}

void TypeReceptionFichierExterne::AjouterMorceau(TStream* ASource)
{
    Contenu.Seek(0, TSeekOrigin::soEnd);
    if (ASource && ASource->Size() > 0)
        Contenu.CopyFrom(ASource, 0);
    Etat = Contenu.Size() == Fichier.Taille ? cReceptionComplete : cReceptionEnCours;
}
