#pragma once
// What the resource selection of courses shows.

#include "compat/rtl/TypInfo.h"

struct TypeOptionsVisiblesSelectionRessource
{
    // The curriculum panel is shown.
    Boolean FPanelCursusVisible = false;
};
CV_ENREGISTREMENT(TypeOptionsVisiblesSelectionRessource, FPanelCursusVisible)
