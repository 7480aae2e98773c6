#pragma once
// Reports of course operations to the journal registered in a base; a base
// without one ignores them.

#include "archive/zip/JournalisationOperationCours.h"

#include "core/xi/BaseXi.h"

TJournalisationOperationCours* JournalisationOperationCours(TBaseXi* ABase);
void JournaliserOperation(TBaseXi* ABase, Integer AOperation, Integer ANombre, Cardinal ANumeroCours);
void JournaliserOperationTexte(TBaseXi* ABase, const QString& ATexte, Integer ANombre, Cardinal ANumero);
