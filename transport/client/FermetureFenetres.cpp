#include "transport/client/FermetureFenetres.h"

#include "core/object/DictionnaireExtensions.h"

#include <QApplication>
#include <QDialog>

namespace {
QPointer<QWidget>& Principale()
{
    static QPointer<QWidget> fiche;
    return fiche;
}
} // namespace

void SetFichePrincipale(QWidget* AFiche)
{
    Principale() = AFiche;
}

QWidget* FichePrincipale()
{
    return Principale();
}

TypeTableauxInfosFenetres ListerFenetresApplication(QWidget* AExclue)
{
    QWidget* exclue = AExclue ? AExclue : FichePrincipale();
    TypeTableauxInfosFenetres fenetres;
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
        if (fenetre == exclue || !fenetre->isVisible())
            continue;
        // Popups are dropped before the windows are closed.
        if (fenetre->windowType() == Qt::Popup)
            continue;
        fenetres.append({fenetre, QString::fromLatin1(fenetre->metaObject()->className()), fenetre->windowTitle()});
    }
    return fenetres;
}

bool FermerFenetresApplication(QWidget* AGarder)
{
    const TypeTableauxInfosFenetres fenetres = ListerFenetresApplication(AGarder);
    bool resultat = false;
    // Menus and drop-downs first: they would hold the input otherwise.
    for (int garde = 0; garde < 100; ++garde) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            break;
        popup->close();
        resultat = true;
    }
    for (const TypeInfosFenetre& info : fenetres) {
        QWidget* fenetre = info.Fenetre;
        if (!fenetre)
            continue;
        if (auto* forme = dynamic_cast<IFermetureSansQuestion*>(fenetre))
            forme->SetFermetureSansQuestion(true);
        if (auto* dialogue = qobject_cast<QDialog*>(fenetre))
            dialogue->reject(); // a modal one ends its loop with Rejected
        else
            fenetre->close();
        resultat = true;
    }
    return resultat;
}

bool FermerFenetresEtSortirSaisie(QWidget* AGarder)
{
    bool resultat = FermerFenetresApplication(AGarder);
    Ref<IGestionSaisie> saisie;
    if (TSingletonDictionnaireExtensions::TryGet(saisie) && saisie->SortirSiEnSaisie(true))
        resultat = true;
    return resultat;
}
