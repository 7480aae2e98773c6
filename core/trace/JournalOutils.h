#pragma once
// Name checks of the journals.

#include <QString>

namespace cv_journaux {

// A bare file name: not empty, no path separator, not "." or "..". Names
// read from files or given by an administrator go through it before they
// are joined to a folder, so that nothing outside the folder is reached.
bool EstNomFichierSimple(const QString& ANom);

} // namespace cv_journaux
