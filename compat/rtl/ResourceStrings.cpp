#include "compat/rtl/ResourceStrings.h"

namespace {
TTraducteurRessources gTraducteur = nullptr;
}

QString TChaineRessource::Cle() const
{
    return QString::fromUtf8(Unite) + u'.' + QString::fromUtf8(Nom);
}

QString TChaineRessource::Texte() const
{
    if (gTraducteur)
        return gTraducteur(*this);
    return QString::fromUtf8(TexteFrancais);
}

void InstallerTraducteurRessources(TTraducteurRessources traducteur)
{
    gTraducteur = traducteur;
}
