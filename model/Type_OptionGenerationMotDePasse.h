#pragma once
// The rules of new passwords chosen by the establishment.

#include "compat/rtl/Sets.h"
#include "compat/rtl/TypInfo.h"

CV_ENUM(TypeOptionGenerationMotDePasse, OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre,
        OGMDP_AvecAuMoinsUnCaractereSpecial, OGMDP_AvecMelangeMinusculeMajuscule,
        OGMDP_AvecControleIdentifiantDifferent)
using TypeOptionsGenerationMotDePasse = TEnsemble<TypeOptionGenerationMotDePasse>;
