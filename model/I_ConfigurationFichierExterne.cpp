#include "model/I_ConfigurationFichierExterne.h"

#include "compat/win/CVPath.h"
#include "core/xi/BaseXi.h"

QString TInfosGenreFichierExterne::RepertoireRacine() const
{
    // No main root: no folder, rather than one relative to wherever the
    // program runs.
    if (RepertoireRacinePrincipal.isEmpty())
        return {};
    return TPath::Make(RepertoireRacinePrincipal, SousRepertoireGenre, true);
}

Boolean TControleurModificationFichierPhysique::ModificationAutorisee()
{
    return !TSetupBaseXi::TransactionEnCours(FBase);
}
