#pragma once
// The options of the school-life product used with a base (timetable,
// school life): the shell shows them and a base keeps them among its
// properties, so both layers share the type.

#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/Sets.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

CV_ENUM(TypeOptionVS, OVS_EmploiDuTemps, OVS_RerIvorazar)
using TypeOptionsVS = TEnsemble<TypeOptionVS>;

class TMethodesOptionsVS : public TClasseNonInstanciable
{
public:
    // Bit i for the option of ordinal i.
    static Cardinal EnsembleEnCardinal(const TypeOptionsVS& AEnsemble);
    // The lowest byte of the number.
    static TypeOptionsVS CardinalEnEnsemble(Cardinal ANombre);
};
