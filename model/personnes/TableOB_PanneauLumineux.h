#pragma once
// Information display panels. A new panel shows three hours ahead, scrolls
// every 120, shows the courses, and titles its page with the date and hour
// merge tags.

#include "model/ParametresOB_Temps.h"
#include "model/TableOB_CopieUtilisateur.h"
#include "model/TableOB_Entete.h"
#include "model/personnes/TableOB_PanneauLumineux.decl.h"
#include "model/personnes/Type_Theme.h"

namespace RS_TableOB_PanneauLumineux {
CV_RESOURCESTRING(TableOB_PanneauLumineux, SDate, "Date")
CV_RESOURCESTRING(TableOB_PanneauLumineux, SHeure, "Heure")
} // namespace RS_TableOB_PanneauLumineux

class TXiPanneauLumineux : public TXiPanneauLumineux_Base
{
    CV_CLASSE(TXiPanneauLumineux, TXiPanneauLumineux_Base)

    using TXiPanneauLumineux_Base::TXiPanneauLumineux_Base;

    void InitialiserEnregistrement(TypePanneauLumineux& AEnregistrement) override;
    // "<<Date>> <<Heure>>" in the current language.
    static QString NomPageParDefaut();
};
