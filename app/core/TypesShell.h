#pragma once
// The shell's small value types: the distribution country's codes and
// names, the product line's texts, the school-life options, and the
// process-wide modification mode, whose subscribers hear of every change.

#include "transport/invocation/InvocateursMultiples.h"

#include "core/serialization/TypesApplication.h"

#include "compat/rtl/Methode.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Sets.h"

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

CV_ENUM(TypeOptionVS, OVS_EmploiDuTemps, OVS_RerIvorazar)
using TypeOptionsVS = TEnsemble<TypeOptionVS>;

class TMethodesOptionsVS : public TClasseNonInstanciable
{
public:
    static Cardinal EnsembleEnCardinal(const TypeOptionsVS& AEnsemble);
    // The lowest byte of the number.
    static TypeOptionsVS CardinalEnEnsemble(Cardinal ANombre);
};

using TParameterlessEvent = TMethode<void()>;

// The modification mode: 1 (modification allowed) or 2 (consultation only);
// 0 while a typed login waits for its answer.
class TModeModification : public TClasseFinalisable
{
public:
    // The current mode becomes the previous one; every subscriber is told,
    // even when the mode does not change.
    static void SetModeModification(bool AModificationAutorisee);
    static Byte ModeModification();
    static Byte ModeModificationPrecedent();
    // Written directly, without telling anyone (a login typed).
    static void SetModeSansNotification(Byte AMode);
    static Ref<IInvocateurMultiple<TParameterlessEvent>> Notification();

    static void Finaliser();
};
