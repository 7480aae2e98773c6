#pragma once
// An address between its net form and the article: the five texts as they
// are, the place, the country and the province by their idents. A zero or
// unknown ident or number gives 0, silently.

#include "model/nettables/NetHelperOB_Adresse.decl.h"

#include "model/Type_Adresse.decl.h"
#include "netbase/base/NetXi.h"

void NetAdresseEnAdresse(TNetXi* ANetTable, const TypeNetAdresse& ANet, TypeAdresse& AAdresse, Ref<IResultat>& AResultat);
void AdresseEnNetAdresse(TNetXi* ANetTable, const TypeAdresse& AAdresse, TypeNetAdresse& ANet, Ref<IResultat>& AResultat);
