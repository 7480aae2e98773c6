#pragma once
// The products of the product line, and the products whose users see a
// message template.

#include "core/serialization/TypesApplication.h"
#include "model/Type_ProduitCalvernSystems.decl.h"

// The products that can see a template: PCV_STADENA to PCV_OB, stored in
// one byte with bit n for value n ({PCV_OB} is the byte 16).
using TypeProduitsMessage = TSetOf<TypeProduitCalvernSystems, int(TypeProduitCalvernSystems::PCV_STADENA),
                                   int(TypeProduitCalvernSystems::PCV_OB)>;
