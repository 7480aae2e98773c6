#pragma once
// The administered user or group of a net record: its kind and the ident of
// its copy, translated through the user and group copies of the base. A
// copy not found on reading gives 0 silently; a kind out of range, or on
// writing a number without ident, adds an error to the record's result.

#include "model/Type_Administre.h"

#include "netbase/base/NetXi.h"

void LireNetAdministre(TNetXi* ANetTable, const TypeNetAdministre& ANet, TypeAdministre& AAdministre, Ref<IResultat>& AResultat);
void EcrireNetAdministre(TNetXi* ANetTable, const TypeAdministre& AAdministre, TypeNetAdministre& ANet, Ref<IResultat>& AResultat);
