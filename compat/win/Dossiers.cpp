#include "compat/win/Dossiers.h"

#include "compat/win/DossiersSpeciaux.h"
#include "compat/win/Registre.h"

#include "compat/rtl/SysUtils.h"

#include <QFileInfo>

namespace {

QString DossierCommun()
{
    try {
        TRegistry registre;
        registre.RootKey = HKEY_LOCAL_MACHINE;
        if (registre.OpenKeyReadOnly(QStringLiteral("SOFTWARE\\Calvern Systems\\SurchargeRepertoiresWindows"))
            && registre.ValueExists(QStringLiteral("CSIDL_COMMON_APPDATA"))) {
            const QString surcharge = registre.ReadString(QStringLiteral("CSIDL_COMMON_APPDATA"));
            if (!surcharge.isEmpty())
                return surcharge;
        }
    } catch (...) {
        // Unreadable settings: no override.
    }
    return DossierSpecialSysteme(CSIDL_COMMON_APPDATA);
}

QString CheminProgramme()
{
    const QString chemin = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return chemin.isEmpty() ? QStringLiteral("programme") : chemin;
}

// One folder name for a whole path.
QString NomDossier(const QString& AChemin)
{
    QString nom = ChangeFileExt(AChemin, QString());
    nom.replace(u'/', u'#').replace(u'\\', u'#');
    nom.remove(u':');
    return nom;
}

} // namespace

QString RepertoireInterneApplication(const QString& ANomFichier)
{
    const QString nom = NomDossier(ANomFichier.isEmpty() ? CheminProgramme() : ANomFichier);
    return IncludeTrailingPathDelimiter(DossierCommun()) + QStringLiteral("CalvernSystems/_Interne/Applications/")
         + nom + PathDelim;
}
