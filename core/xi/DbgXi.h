#pragma once
// What the base-inspection viewer and a debugger's evaluator show of a
// table: column headers and the rows of a list of articles, as texts.

#include "core/xi/CustomXi.h"

class TIndexXi;

class TDbgXi : public TClasseNonInstanciable
{
public:
    // "Numero @0 : tkInteger", then each field descriptor's own text; empty
    // for a nil table.
    static QStringList EntetesChamps(TCustomXi* ATable);
    // Per number: its decimal text, then the field texts of its record, or
    // the absent-article texts when the number designates nothing. The list
    // stops at the first row that cannot be built.
    static QList<QStringList> ContenusArticles(TCustomXi* ATable, const TCardinalDynArray& ANumeros);

    // The debugger evaluator reads only texts from the evaluation buffer:
    // these put the headers, or the rows of ANombre articles taken from rank
    // ARang (from 1) of the index (the creation index when nil), into it as
    // one text, and answer its number there. Every text is followed by ";",
    // and a ";" or "\" inside a text by a "\" before it, so that the rows
    // can be cut apart again. 0 for a nil table, a count of 0 or less, or
    // nothing to show.
    static Cardinal EvaluerEntetesChamps(TCustomXi* ATable);
    static Cardinal EvaluerContenusArticles(TCustomXi* ATable, Integer ARang, Integer ANombre, TIndexXi* AIndex = nullptr);
};
