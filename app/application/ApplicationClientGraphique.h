#pragma once
// The level of the application chain every graphical client shares: the
// skin manager at initialisation, and at launch the navigation framework
// (the composition, the seven work groups, the display engine and the
// engines of the settings and preference screens), each registered in the
// extension dictionary under its interface.

#include "app/application/ApplicationCalvern.h"

#include "app/display/MoteurAffichageMenu.h"

// The product's seven work groups, in their order, with their keys.
inline const QStringList& ClesGroupesDeTravailClient()
{
    static const QStringList cles{QStringLiteral("PLANNINGS"), QStringLiteral("ETATS"),
                                  QStringLiteral("ENSEIGNEMENTS"), QStringLiteral("NOTATION"),
                                  QStringLiteral("ABSENCES"), QStringLiteral("STAGES"),
                                  QStringLiteral("COURRIERSSMS")};
    return cles;
}

class TApplicationClientGraphique : public TApplicationOBBase
{
    CV_CLASSE(TApplicationClientGraphique, TApplicationOBBase)

    using TApplicationOBBase::TApplicationOBBase;

    void Initialize() override;
    void Finalize() override;
    void LancerApplication() override;
    void TypeUtilisateursInfosDynamiques(Byte& ATypeUsers, QString& ALogin) override;
};
