#pragma once
// The base of treatments that must wait until the edit in progress has been
// left and every other window of the application has closed. Each window is
// asked to close once: a window that refuses (a wait window does) is not
// asked again at every pass, and the treatment lets the thread sleep until
// the windows change.

#include "app/client/GestionTraitementDiffere.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class TTraitementDiffereApresSortieSaisieEtFermetureFiches : public TTraitementDiffere, public virtual ITraitementDiffereEnAttente
{
    CV_CLASSE(TTraitementDiffereApresSortieSaisieEtFermetureFiches, TTraitementDiffere)
    CV_INTERFACES(TTraitementDiffereApresSortieSaisieEtFermetureFiches, ITraitementDiffereEnAttente)

    // AGarder: the window that stays; none runs the treatment without
    // closing anything. With one, the closing starts at once.
    explicit TTraitementDiffereApresSortieSaisieEtFermetureFiches(QWidget* AGarder);

    // True once nothing is left to close or leave.
    bool EstExecutable() override;
    bool AttendEvenementExterieur() override { return FEnAttente; }

private:
    // Closes what was never asked, leaves the edit; true when something was done.
    bool Fermer();

    bool FAvecFenetre;
    QPointer<QWidget> FGarder;
    QList<QPointer<QWidget>> FDemandees;
    bool FEnAttente = false;
};
