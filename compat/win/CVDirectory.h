#pragma once
// Folders and their walks. A walk never follows a symbolic link: a link is
// an entry that is not a folder (deleting it removes the link, copying
// leaves it out), so nothing outside the tree is deleted, copied or
// searched. Entries are walked in name order, hidden ones included.

#include "compat/rtl/Types.h"

#include <QString>
#include <QStringList>

#include <functional>

class TDirectory
{
public:
    TDirectory() = delete;

    // One step of progress per file copied.
    using TProgression = std::function<void()>;

    // Creates the folder and its missing parents; never raises.
    static bool CreateDirectory(const QString& APath);
    // Copies the files of the tree that the destination does not already
    // hold (an existing file is never overwritten); folders whose name
    // begins with "." are left out, empty folders copied on demand.
    static void CopyDirectory(const QString& APath, const QString& APathDest, bool AAvecRecopieDesRepertoireVide,
                              const TProgression& AProgression = {});
    // Deletes the entries matching the mask (folders with their content,
    // read-only entries included); false at the first failure.
    static bool DeleteContent(const QString& APath, const QString& AFiltre);
    // Removes the folder, its content first when recursive; a link to a
    // folder is removed as a link.
    static bool Delete(const QString& APath, bool ARecursive);
    // A folder, symbolic links followed.
    static bool Exists(const QString& APath);
    // Names of the matching files, and of the matching folders unless
    // only files are asked.
    static QStringList GetFiles(const QString& APath, const QString& AMasque, bool AUniquementLesFichiers);
    // Full names of the files of that exact name in the tree, at most one
    // per folder (the walk of a folder stops at its file). APath ends with "/".
    static QStringList SearchFile(const QString& APath, const QString& ANameFile);
    static Integer FilesCount(const QString& APath);
    static Integer AllFilesCount(const QString& APath, const QString& AFiltre, bool AvecSousRepertoire);
    // The folder of a CSIDL number; the window is of no use here.
    static QString SpecialFolder(Integer ACSIDL_Folder, Cardinal AHandle = 0);
};

// The system's file-mask rules: "*" and "?" wildcards, letter case
// ignored, "*.*" and "*" match every name.
bool CorrespondAuMasque(const QString& ANom, const QString& AMasque);
