#include "compat/win/Registre.h"

#include "compat/rtl/SysUtils.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

QString& FichierDefini(TRacineRegistre racine)
{
    static QString fichiers[2];
    return fichiers[int(racine)];
}

// "Software\Calvern Systems\Traces" as the settings file names it.
QString CheminNormalise(const QString& cle)
{
    QString chemin = cle;
    chemin.replace(u'\\', u'/');
    while (chemin.startsWith(u'/'))
        chemin.remove(0, 1);
    while (chemin.endsWith(u'/'))
        chemin.chop(1);
    return chemin;
}

QString TexteValeur(const QVariant& valeur)
{
    // A value holding commas comes back as a list; the registry knows one text.
    if (valeur.typeId() == QMetaType::QStringList)
        return valeur.toStringList().join(u',');
    return valeur.toString();
}

} // namespace

QString FichierRacineRegistre(TRacineRegistre racine)
{
    const QString& defini = FichierDefini(racine);
    if (!defini.isEmpty())
        return defini;
    if (racine == HKEY_LOCAL_MACHINE)
        return QStringLiteral("/etc/xdg/CalvernSystems/Registre.ini");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
         + QStringLiteral("/CalvernSystems/Registre.ini");
}

void DefinirFichierRacineRegistre(TRacineRegistre racine, const QString& fichier)
{
    FichierDefini(racine) = fichier;
}

bool TRegistry::OpenKeyReadOnly(const QString& ACle)
{
    CloseKey();
    const QString chemin = CheminNormalise(ACle);
    const QString prefixe = chemin.isEmpty() ? QString() : chemin + u'/';
    const QSettings reglages(FichierRacineRegistre(RootKey), QSettings::IniFormat);
    bool existe = chemin.isEmpty();
    QString nomExact = chemin;
    QList<TValeur> valeurs;
    for (const QString& cle : reglages.allKeys()) {
        if (!cle.startsWith(prefixe, Qt::CaseInsensitive))
            continue;
        if (!existe)
            nomExact = cle.left(chemin.size());
        existe = true;
        const QString nom = cle.mid(prefixe.size());
        if (!nom.contains(u'/'))
            valeurs.append({nom, TexteValeur(reglages.value(cle))});
    }
    if (!existe)
        return false;
    FChemin = nomExact;
    FValeurs = valeurs;
    return true;
}

void TRegistry::CloseKey()
{
    FChemin.clear();
    FValeurs.clear();
}

const TRegistry::TValeur* TRegistry::Chercher(const QString& ANom) const
{
    for (const TValeur& valeur : FValeurs)
        if (valeur.Nom.compare(ANom, Qt::CaseInsensitive) == 0)
            return &valeur;
    return nullptr;
}

bool TRegistry::ValueExists(const QString& ANom) const
{
    return Chercher(ANom) != nullptr;
}

QString TRegistry::ReadString(const QString& ANom) const
{
    const TValeur* valeur = Chercher(ANom);
    if (!valeur)
        throw ERegistryException(RS_Registre::SRegGetDataFailed, {ANom});
    return valeur->Texte;
}

Integer TRegistry::ReadInteger(const QString& ANom) const
{
    Integer resultat = 0;
    if (!TryStrToInt(ReadString(ANom), resultat))
        throw ERegistryException(RS_Registre::SInvalidRegType, {ANom});
    return resultat;
}
