#pragma once
// The tagging logger and the process-wide YAML logger of the debugging
// tools. Tags mark the objects a dump has already shown, so that a walk
// through a graph of objects writes each one once.

#include "core/trace/Loggers.h"

#include <QHash>

class TDbgTagLogger : public TDbgIndenter
{
    CV_CLASSE(TDbgTagLogger, TDbgIndenter)

    TDbgTagLogger() = default;

    void Tag(const TObject* AObjet) { FTaggedObjects.insert(AObjet, true); }
    void Untag(const TObject* AObjet) { FTaggedObjects.insert(AObjet, false); }
    void ClearTags() { FTaggedObjects.clear(); }
    // An object never tagged, or untagged since, is not tagged.
    bool Tagged(const TObject* AObjet) const { return FTaggedObjects.value(AObjet, false); }
    bool NotTagged(const TObject* AObjet) const { return !Tagged(AObjet); }

private:
    QHash<const TObject*, bool> FTaggedObjects;
};

namespace DbgLogger {

// Writes in the YAML style from its creation.
class TDebugLogger : public TDbgTagLogger
{
    CV_CLASSE(TDebugLogger, TDbgTagLogger)

    TDebugLogger() { IndentYAML(); }
};

// The process-wide instance, from start-up (InitialiserUnite_Loggers) to
// the end of the program.
TDebugLogger* DebugLogger();

} // namespace DbgLogger
