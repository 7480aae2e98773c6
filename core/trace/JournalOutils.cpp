#include "core/trace/JournalOutils.h"

namespace cv_journaux {

bool EstNomFichierSimple(const QString& ANom)
{
    return !ANom.isEmpty() && ANom != u"." && ANom != u".." && !ANom.contains(u'/') && !ANom.contains(u'\\')
           && !ANom.contains(QChar(0));
}

} // namespace cv_journaux
