#include "app/client/TraitementDiffereApresSortieSaisieEtFermetureFiches.h"

#include "transport/client/FermetureFenetres.h"

#include <QApplication>

TTraitementDiffereApresSortieSaisieEtFermetureFiches::TTraitementDiffereApresSortieSaisieEtFermetureFiches(QWidget* AGarder)
    : FAvecFenetre(AGarder != nullptr), FGarder(AGarder)
{
    if (FAvecFenetre)
        Fermer();
}

bool TTraitementDiffereApresSortieSaisieEtFermetureFiches::Fermer()
{
    const TypeTableauxInfosFenetres fenetres = ListerFenetresApplication(FGarder);
    bool nouvelle = QApplication::activePopupWidget() != nullptr;
    for (const TypeInfosFenetre& info : fenetres)
        if (info.Fenetre && !FDemandees.contains(info.Fenetre))
            nouvelle = true;
    bool fait = false;
    if (nouvelle) {
        FermerFenetresApplication(FGarder);
        FDemandees.clear();
        for (const TypeInfosFenetre& info : fenetres)
            FDemandees.append(info.Fenetre);
        fait = true;
    }
    Ref<IGestionSaisie> saisie;
    if (TSingletonDictionnaireExtensions::TryGet(saisie) && saisie->SortirSiEnSaisie(true))
        fait = true;
    // Windows asked before that are still there: only their going away,
    // which comes with events, can change the answer.
    FEnAttente = !fait && !ListerFenetresApplication(FGarder).isEmpty();
    return fait || FEnAttente;
}

bool TTraitementDiffereApresSortieSaisieEtFermetureFiches::EstExecutable()
{
    if (!FAvecFenetre)
        return true;
    return !Fermer();
}
