#pragma once
// Before articles of some reference tables are deleted: which of them are
// still used elsewhere in the base, which uses prevent the deletion and
// which are only reported, and the question put to the user. Nothing is
// deleted here: the caller deletes the numbers the check gives back.

#include "core/xi/XiClientServeur.h"

#include <QString>

// The phrase that names a referencing table in the messages ("des cours");
// empty for a table without one. Tables are matched by their exact class
// (a generated class answers under its hand-written name).
QString LibelleUtilisationTable(TClass AClasse);
// The referencing tables that prevent the deletion of the articles of
// AClasse, and those that are only reported; empty for an unlisted class.
QStringList TablesEmpechantSuppression(TClass AClasse);
QStringList TablesSignaleesSuppression(TClass AClasse);

struct TypeAnalyseSuppression
{
    TCardinalDynArray Supprimables;     // ascending
    QString TexteSignale;
    QString TexteEmpechant;
};

TypeAnalyseSuppression AnalyserSuppression(const TCardinalDynArray& ANumeros, TXiClientServeur_* ATable);
// The article alone would be deletable; reported uses do not matter.
bool PeutSupprimerArticle(Cardinal ANumero, TXiClientServeur_* ATable);

// The caller's sentences, by role (a course-typology list's as example).
struct TypeFormatsSuppression
{
    QString TitrePlusieurs;             // "%s types"
    QString UnEmpeche;                  // "Ce type est utilisé dans %s et ne sera pas supprimé."
    QString PlusieursUnGarde;           // "1 type est utilisé dans %s et ne sera pas supprimé."
    QString PlusieursGardes;            // "%0:s types sont utilisés dans %1:s et ne seront pas supprimés."
    QString UnSignale;                  // "Ce type est utilisé dans %s mais sera supprimé."
    QString PlusieursSignales;          // "Des types sont utilisés dans %s mais seront supprimés."
    QString Confirmation;               // "Confirmez-vous la suppression de %s types?"
};

// Analyses, then asks (MessageSuppression). AMessage: the caller's text,
// shown first; the whole message afterwards. True when the user confirmed:
// the caller then deletes ASupprimables.
bool ConfirmerSuppression(const TCardinalDynArray& ANumeros, TXiClientServeur_* ATable, bool AUnArticle,
                          QString& AMessage, const TypeFormatsSuppression& AFormats, bool ADemanderMemeSiAucun,
                          TCardinalDynArray& ASupprimables);
// Builds the message and asks the user through BoiteMessage: a Yes/No
// question titled "Suppression" when something may be deleted (or when
// asked even if none), otherwise an error titled "Suppression impossible"
// (false). Each sentence is formatted alone with its own arguments: the
// caller's text and the table phrases are never read as formats. Without a
// user to answer, nothing is confirmed.
bool MessageSuppression(Integer ANombreDemandes, Integer ANombreSupprimables, Integer ANombreGardes,
                        const QString& ATexteSignale, const QString& ATexteEmpechant, bool AUnArticle, QString& AMessage,
                        const TypeFormatsSuppression& AFormats, bool ADemanderMemeSiAucun,
                        const QString& ATexteSupplementaire = QString());
