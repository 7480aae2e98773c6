#pragma once
// The journal of course operations of a base. Abstract: a deployment may
// register a concrete journal in the base's per-class registry; without one,
// reports go nowhere and archiving copies the folder of journals as it is.

#include "compat/rtl/System.h"

#include <QList>
#include <QString>

class TStream;

class TJournalisationOperationCours : public TObject
{
    CV_CLASSE(TJournalisationOperationCours, TObject)

    virtual QString GetCheminCompletJournal() = 0;
    // The streams belong to the caller.
    virtual QList<TStream*> GetListeStreamJounaux() = 0;
    virtual void JournaliserOperationGenre(Integer AOperation, Integer ANombre, Cardinal ANumeroCours) = 0;
    virtual void JournaliserOperationGenre(const QString& ATexte, Integer ANombre, Cardinal ANumero) = 0;
    // The object answered belongs to the caller.
    virtual TObject* EffacerLesJournauxInutiles() = 0;
    virtual void JournaliserModificationMode() = 0;
    virtual void MettreAJourTimerJournal() = 0;
    virtual void OuvrirJournalAujourdhui() = 0;
    virtual void FermerJournal() = 0;
};
