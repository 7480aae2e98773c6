#pragma once
// The registry component: text and integer values under a key path (Racine)
// of the machine's or the user's settings, and values kept in both, the
// more recently saved one winning. It never raises: a failure leaves the
// default, sets Erreur() and records its message.
//
//   VCLRegis::TRegistre r;
//   r.Racine = u"Software\\Calvern Systems\\Client"_s;
//   r.EcrireChaineDeuxRuches(u"Serveur"_s, u"srv1"_s);
//   r.EcrireChaineDeuxRuches(u"DateSauvegarde"_s, TexteDateSauvegarde(Now()));
//   QString s = r.LireChaineSynchronisee(u"Serveur"_s, {}, r.MachinePlusRecente(u"DateSauvegarde"_s));
//
// The view argument (0 default, 1 32-bit, 2 64-bit) is accepted and has no
// effect: there is one settings file per hive. Text values are limited to
// 255 bytes of UTF-16 (127 characters): longer ones are refused on writing,
// as they could not be read back.

#include "compat/rtl/DateTime.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/System.h"
#include "compat/rtl/Types.h"

#include <QString>

namespace RS_Registre {
CV_RESOURCESTRING(Registre, SEchecOuvertureCle, "Échec à l'ouverture de la clé de registre \"%s\". Erreur #%d")
CV_RESOURCESTRING(Registre, SEchecLectureChaine, "Impossible de lire la valeur chaîne de la clé \"%s\\%s\". Erreur #%d")
CV_RESOURCESTRING(Registre, SValeurIntrouvable, "Key \"%s\" not found in path \"%s\"")
CV_RESOURCESTRING(Registre, SEchecCreationCle, "Échec de création de la clé de registre \"%s\". Erreur #%d")
CV_RESOURCESTRING(Registre, SEchecEcriture, "RegSetValueEx failed for path \"%s\" key \"%s\"")
CV_RESOURCESTRING(Registre, SEchecOpenKey, "OpenKey failed for path \"%s\"")
CV_RESOURCESTRING(Registre, SEchecCreateKey, "CreateKey failed for path \"%s\"")
} // namespace RS_Registre

// "dd/MM/yyyy hh:mm:ss": the form of the save dates MachinePlusRecente compares.
QString TexteDateSauvegarde(TDateTime ADate);

namespace VCLRegis {

class TRegistre : public TObject
{
    CV_CLASSE(TRegistre, TObject)

    TRegistre() = default;

    // The key path, relative to the hive, of every value.
    QString Racine;

    bool Erreur() const { return FErreur; }
    const QString& MessageErreur() const { return FMessageErreur; }

    QString LireChaineMachine(const QString& AValeur, const QString& ADefaut, Integer AVue = 0);
    Integer LireEntierMachine(const QString& AValeur, Integer ADefaut, Integer AVue = 0);
    void EcrireChaineMachine(const QString& AValeur, const QString& ATexte, Integer AVue = 0);
    void EcrireEntierMachine(const QString& AValeur, Integer AEntier, Integer AVue = 0);
    QString LireChaineUtilisateur(const QString& AValeur, const QString& ADefaut, Integer AVue = 0);
    Integer LireEntierUtilisateur(const QString& AValeur, Integer ADefaut, Integer AVue = 0);
    void EcrireChaineUtilisateur(const QString& AValeur, const QString& ATexte, Integer AVue = 0);
    void EcrireEntierUtilisateur(const QString& AValeur, Integer AEntier, Integer AVue = 0);

    // True when the user's save date (the text value AValeur, day first) is
    // earlier than or equal to the machine's; a missing date counts as
    // 5/2/2007, a text that is not a date as 0.
    bool MachinePlusRecente(const QString& AValeur);
    // ASens 0: the user's value wins, then the machine's, then ADefaut;
    // 1: the machine's wins, then the user's; other: ADefaut unread.
    // Callers pass MachinePlusRecente of their save date.
    QString LireChaineSynchronisee(const QString& AValeur, const QString& ADefaut, Integer ASens);
    Integer LireEntierSynchronise(const QString& AValeur, Integer ADefaut, Integer ASens);
    // The user's hive, then the machine's.
    void EcrireChaineDeuxRuches(const QString& AValeur, const QString& ATexte);
    void EcrireEntierDeuxRuches(const QString& AValeur, Integer AEntier);

private:
    QString LireChaine(bool AMachine, const QString& AValeur, const QString& ADefaut);
    Integer LireEntier(bool AMachine, const QString& AValeur, Integer ADefaut);
    void Ecrire(bool AMachine, const QString& AValeur, const QString& ATexte, bool AEstTexte);
    void Echec(const QString& AMessage);
    void Reussite();

    bool FErreur = false;
    QString FMessageErreur;
};

} // namespace VCLRegis
