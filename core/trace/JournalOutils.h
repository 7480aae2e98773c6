#pragma once
// File and folder helpers of the journals.

#include <QString>

namespace cv_journaux {

struct TPath
{
    // The file name alone when the folder is empty or the name is already
    // absolute; otherwise the folder, a separator when it has none, and the
    // name. With expansion, an absolute path with "." and ".." resolved.
    static QString Make(const QString& ADirectory, const QString& AFileName, bool AExpand);
};

struct TDirectory
{
    // Creates the folder with every missing parent; true when it exists
    // afterwards. False for an empty path; never raises.
    static bool CreateDirectory(const QString& APath);
};

// A bare file name: not empty, no path separator, not "." or "..". Names
// read from files or given by an administrator go through it before they
// are joined to a folder, so that nothing outside the folder is reached.
bool EstNomFichierSimple(const QString& ANom);

} // namespace cv_journaux
