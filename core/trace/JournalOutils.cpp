#include "core/trace/JournalOutils.h"

#include "compat/rtl/SysUtils.h"

#include <QDir>
#include <QFileInfo>

namespace cv_journaux {

QString TPath::Make(const QString& ADirectory, const QString& AFileName, bool AExpand)
{
    QString resultat = ADirectory.isEmpty() || QDir::isAbsolutePath(AFileName)
                           ? AFileName
                           : IncludeTrailingPathDelimiter(ADirectory) + AFileName;
    if (AExpand)
        resultat = QDir::cleanPath(QFileInfo(resultat).absoluteFilePath());
    return resultat;
}

bool TDirectory::CreateDirectory(const QString& APath)
{
    if (APath.isEmpty())
        return false;
    try {
        return QDir().mkpath(APath) && QFileInfo(APath).isDir();
    } catch (...) {
        return false;
    }
}

bool EstNomFichierSimple(const QString& ANom)
{
    return !ANom.isEmpty() && ANom != u"." && ANom != u".." && !ANom.contains(u'/') && !ANom.contains(u'\\')
           && !ANom.contains(QChar(0));
}

} // namespace cv_journaux
