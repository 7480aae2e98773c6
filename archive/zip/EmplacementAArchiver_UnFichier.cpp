#include "archive/zip/EmplacementAArchiver_UnFichier.h"

void TEmplacementAArchiverUnFichier::ExtraireEmplacement(const Ref<IUnZipper>& AUnZipper, const QString& ANomNoeud, const TNoeudXml&,
                                                         const QString& AEmplacement)
{
    if (!FSousRepertoireEmplacement.isEmpty() && !AEmplacement.endsWith(FSousRepertoireEmplacement))
        return;
    QString prefixe = AEmplacement;
    while (prefixe.endsWith(u'\\') || prefixe.endsWith(u'/'))
        prefixe.chop(1);
    // A photo named below its own sub-folder (\Eleves\123.jpg under
    // Photos\Eleves) is looked for from the folder above.
    if (ANomNoeud == u"Photos") {
        const qsizetype p = std::max(prefixe.lastIndexOf(u'\\'), prefixe.lastIndexOf(u'/'));
        const QString dernier = prefixe.mid(p + 1);
        if (!dernier.isEmpty() && FNomFichierAExtraire.indexOf(dernier) == 1)
            prefixe = p < 0 ? QString() : prefixe.left(p);
    }
    TraiterFichiersEmplacement(AUnZipper, prefixe, {FNomFichierAExtraire}, TypeParcoursExtraction::TPE_PourExtraction);
}
