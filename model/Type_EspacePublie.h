#pragma once
// The spaces of the web publication in which a subject is shown.

#include "model/Type_EspacePublie.decl.h"

#include "core/object/ObjetInterfacable.h"

#include <QString>

class TMethodesEnsembleEspacePublie : public TClasseNonInstanciable
{
public:
    // Bit i for the value of ordinal i.
    static Cardinal EnsembleVersCardinal(const TypeEnsembleEspacePublie& AEnsemble);
    // "Publiable" with both spaces, "PubliableSauf" with every space but the
    // guest's alone, empty otherwise.
    static QString NomImage(const TypeEnsembleEspacePublie& AEnsemble);
};
