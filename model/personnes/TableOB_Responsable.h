#pragma once
// Parents and other persons responsible for students.

#include "model/TableCP_O365.h"
#include "model/TableOB_Civilite.h"
#include "model/TableOB_Lieu.h"
#include "model/TableOB_Pays.h"
#include "model/TableOB_Province.h"
#include "model/personnes/TableOB_Profession.h"
#include "model/personnes/TableOB_Responsable.decl.h"
#include "model/personnes/TableOB_Situation.h"

class TXiResponsable : public TXiResponsable_Base
{
    CV_CLASSE(TXiResponsable, TXiResponsable_Base)

    using TXiResponsable_Base::TXiResponsable_Base;

    // The first parent with that identifier; 0 for an empty text.
    Cardinal ChercherParIdentifiant(const QString& AIdentifiant) const;
    // Both exist, lines and postal code equal ignoring case, same place and
    // country.
    bool MemeAdresse(Cardinal AParentA, Cardinal AParentB) const;
    // One of them exists, receives the mailings and has an e-mail address.
    bool UnDestinataireAvecEmail(const TCardinalDynArray& AParents) const;
    // Trimmed; empty when absent.
    QString EmailDe(Cardinal ANumero) const;
    QString NomPrenoms(Cardinal ANumero) const;
};
