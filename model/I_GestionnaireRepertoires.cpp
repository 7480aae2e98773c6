#include "model/I_GestionnaireRepertoires.h"

#include "compat/win/CVDirectory.h"
#include "compat/win/CVPath.h"

#include <QFileInfo>

QString RepertoireGestionnaire(TDictionnaireExtensions* AExtensions, const QString& ACle)
{
    Ref<IGestionnaireRepertoire> gestionnaire;
    if (!AExtensions || !AExtensions->TryGet(gestionnaire) || !gestionnaire)
        return QString();
    return gestionnaire->Repertoire(ACle);
}

QString NomFichierBaseDe(const TParametresBase* AParametres)
{
    const Ref<IPersistanceParametresBase>& persistance = AParametres->Persistance();
    if (!persistance)
        return QString();
    const Ref<IFichierBaseParametres> fichier = Supports<IFichierBaseParametres>(persistance);
    return fichier ? fichier->NomFichierBase() : QString();
}

QString RepertoireParDefautDe(const TParametresBase* AParametres, const QString& ACle, const QString& ASousRepertoire,
                              bool AAjouterSousRepertoire)
{
    const QString gestionnaire = RepertoireGestionnaire(AParametres->DictionnaireExtensions(), ACle);
    if (!gestionnaire.isEmpty())
        return AAjouterSousRepertoire ? TPath::Make(gestionnaire, ASousRepertoire) : gestionnaire;
    const QString fichier = NomFichierBaseDe(AParametres);
    if (fichier.isEmpty())
        return QString();
    return TPath::Make(QFileInfo(fichier).path(), ASousRepertoire);
}

void CreerRepertoireSiAbsent(const QString& ARepertoire)
{
    if (ARepertoire.isEmpty() || TDirectory::Exists(ARepertoire))
        return;
    TDirectory::CreateDirectory(ARepertoire);
}
