#pragma once
// Visibility options of a message template.

#include "model/Type_OptionVisibiliteMessage.decl.h"

// The texts of the members in value order, each preceded by ", " when the
// text so far is not empty (so an empty text leaves a trailing ", ").
QString LibelleEnsembleOptionVisibiliteMessage(const TypeEnsembleOptionVisibiliteMessage& AEnsemble);
