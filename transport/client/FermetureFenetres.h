#pragma once
// Getting back to a known screen when the connection is lost, refused or
// closed by the server: every dialog, message box and secondary window the
// application has open is closed, open popups are dropped, and the edit in
// progress is left. The main window (or the window given) stays.

#include "core/object/ObjetInterfacable.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

struct TypeInfosFenetre
{
    QPointer<QWidget> Fenetre;
    QString NomClasse;
    QString Titre;
};
using TypeTableauxInfosFenetres = QList<TypeInfosFenetre>;

// Offered by the toolkit's forms: told to close without asking the user.
class IFermetureSansQuestion
{
public:
    virtual void SetFermetureSansQuestion(bool AValeur) = 0;

protected:
    ~IFermetureSansQuestion() = default;
};

// The edit manager of the screens, registered in the extension dictionary.
struct IGestionSaisie : virtual IInterface
{
    CV_INTERFACE(IGestionSaisie, IInterface, "{3E7B0D95-A2C4-4F18-9B63-D5E1F0A7C284}")
    // Leaves the edit in progress; true when there was one.
    virtual bool SortirSiEnSaisie(bool AForcer) = 0;
};

// The window that stays when none is given (the application's main window).
void SetFichePrincipale(QWidget* AFiche);
QWidget* FichePrincipale();

// The visible top-level windows, in the toolkit's order, but AExclue (the
// main window when nil).
TypeTableauxInfosFenetres ListerFenetresApplication(QWidget* AExclue = nullptr);
// Drops the open popups, then rejects dialogs and message boxes and closes
// the other windows, leaving AGarder (the main window when nil). True when
// something was asked to close.
bool FermerFenetresApplication(QWidget* AGarder = nullptr);
// The windows closed, then the edit in progress left; true when either did
// something.
bool FermerFenetresEtSortirSaisie(QWidget* AGarder = nullptr);
