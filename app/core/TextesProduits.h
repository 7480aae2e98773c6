#pragma once
// Texts of the distribution country and of the product line's kinds.

#include "core/serialization/TypesApplication.h"

#include "compat/rtl/ResourceStrings.h"

#include <QString>

namespace RS_TypesShell {
CV_RESOURCESTRING(TypesShell, SFrance, "France")
CV_RESOURCESTRING(TypesShell, SItalie, "Italie")
CV_RESOURCESTRING(TypesShell, SBelgique, "Belgique")
CV_RESOURCESTRING(TypesShell, SSuisse, "Suisse")
CV_RESOURCESTRING(TypesShell, SPaysBas, "Pays-Bas")
CV_RESOURCESTRING(TypesShell, SAllemagne, "Allemagne")
CV_RESOURCESTRING(TypesShell, SAngleterre, "Angleterre")
CV_RESOURCESTRING(TypesShell, SMaroc, "Maroc")
CV_RESOURCESTRING(TypesShell, SCanada, "Canada")
CV_RESOURCESTRING(TypesShell, SUsa, "Usa")
} // namespace RS_TypesShell

// "FR", "IT"...: folder names, help addresses and error reports use it.
QString CodePaysDistribution(TypePaysDistribution APays);
QString NomPaysDistribution(TypePaysDistribution APays);
QString NomImageDrapeau(TypePaysDistribution APays);
bool EstPaysEtranger(TypePaysDistribution APays);

// "STADENA", "ORBALIS"...; empty for no product.
QString TexteProduit(TypeProduitCalvernSystems AProduit);
// The product's name, empty for the kinds that are not sold as products.
QString NomProduit(TypeProduitCalvernSystems AProduit);
// KRT, NOTAVIA or ORBALIS; empty for every other kind.
QString NomProduitEchange(TypeProduitCalvernSystems AProduit);

