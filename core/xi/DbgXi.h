#pragma once
// What the base-inspection viewer shows of a table: column titles and the
// rows of a list of articles, as texts.

#include "core/xi/CustomXi.h"

class TDbgXi : public TClasseNonInstanciable
{
public:
    // "Numero @0 : tkInteger", then each field descriptor's own text; empty
    // for a nil table.
    static QStringList TitresColonnes(TCustomXi* ATable);
    // Per number: its decimal text, then the field texts of its record, or
    // the absent-article texts when the number designates nothing. The list
    // stops at the first row that cannot be built.
    static QList<QStringList> Lignes(TCustomXi* ATable, const TCardinalDynArray& ANumeros);
};
