#pragma once
// The command line as every part of the program reads it: switches written
// "-Name" or "/Name" (case-sensitive), a value as the next parameter, and
// nothing seen after a "--". And the execution context: the planning or
// installation the process runs for, whose name becomes a folder name.

#include "core/trace/ServicesApplication.h"

#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/ResourceStrings.h"

#include <QStringList>

namespace RS_LigneDeCommande {
CV_RESOURCESTRING(LigneDeCommande, SSansParametresExecution,
                  "ATTENTION !!! L'application a été lancée sans les paramètres d'éxécution !")
CV_RESOURCESTRING(LigneDeCommande, SNomContexteInvalide, "Nom de contexte d'exécution invalide : \"%s\"")
} // namespace RS_LigneDeCommande

class ENomContexteInvalide : public Exception { CV_EXCEPTION(ENomContexteInvalide, Exception) };

class TLigneDeCommande : public TClasseFinalisable
{
public:
    // Parameters before the first "--" (the program path, position 0, not
    // counted); kept once computed, a count of 0 computed again each time.
    static Integer ParamCount();
    // "" above ParamCount.
    static QString ParamStr(Integer APosition);
    static bool IemeParametreEst(Integer APosition, const QString& ASwitch);
    static bool ParametrePresent(const QString& ASwitch);
    // The parameter after the first occurrence of the switch ("" when the
    // switch comes last); false and AValeur untouched when absent.
    static bool ValeurParam(const QString& ASwitch, QString& AValeur);

    // The program's parameters, the program path first: from the process
    // unless set here (tests); an empty list goes back to the process's.
    static void DefinirParametres(const QStringList& AParametres);
    static void Finaliser();
};

class TContexteExecution : public TObjetInterfacable, public virtual IContexteExecution
{
    CV_CLASSE(TContexteExecution, TObjetInterfacable)
    CV_INTERFACES(TContexteExecution, IContexteExecution)

    TContexteExecution(Byte AGenre, const QString& ANom)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FGenre(AGenre), FNom(ANom)
    {
    }

    QString Nom() override { return FNom; }
    QString Donnee() override { return FDonnee; }
    void SetDonnee(const QString& AValeur) override { FDonnee = AValeur; }
    Byte Genre() override { return FGenre; }

private:
    Byte FGenre;
    QString FNom;
    QString FDonnee;
};

// The name, else the switch's value, else the default name when asked;
// nil when it may be missing; otherwise raises "ATTENTION !!! ...". A name
// that cannot be one folder name (empty, separators, "." or "..", control
// characters) raises ENomContexteInvalide.
Ref<IContexteExecution> CreerContexteExecution(const QString& ASwitch, Byte AGenre, const QString& ANom = QString(),
                                               bool AUtiliserNomParDefaut = false, bool AAutoriserAbsence = false);
// The braced GUID form of the MD5 digest of the upper-cased program path:
// one context per copy of the program, the same from run to run.
QString NomContexteParDefaut(const QString& ACheminProgramme = QString());
// True when the name can be used as one folder name under the data tree.
bool EstNomContexteValide(const QString& ANom);
