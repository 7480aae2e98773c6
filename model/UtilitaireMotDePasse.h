#pragma once
// The establishment's password rules applied through the character-class
// checks, the minimum lengths offered, and a password as it is shown.

#include "model/Codage.h"
#include "model/Type_OptionGenerationMotDePasse.h"

#include <QList>

class TUtilitaireMotDePasse : public TObject
{
    CV_CLASSE(TUtilitaireMotDePasse, TObject)

    static TypesPwdChar TypesObligatoires(TypeOptionsGenerationMotDePasse AOptions);
    // The forbidden strings count only with
    // OGMDP_AvecControleIdentifiantDifferent. AMDPIdentique: the password
    // equals the old one exactly; it refuses only with AInterdireMDPIdentique.
    static bool VerifContrainte(Integer ATailleMinMotDePasse, TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse,
                                const QString& AMotDePasse, const QStringList& AChainesInterdites,
                                bool AInterdireMDPIdentique, const QString& AAncienMPD,
                                TypesPwdChar& AErrTypesManquants, bool& AErrTropCourt, bool& AErrRepetitions,
                                bool& AErrChaines, bool& AMDPIdentique);
    static bool VerifContrainte(Integer ATailleMinMotDePasse, TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse,
                                const QString& AMotDePasse, const QStringList& AChainesInterdites,
                                bool AInterdireMDPIdentique, const QString& AAncienMPD);
    static QList<Integer> TaillesPossiblesMinMotDePasse();
    // Never as long as the password: "*****" masked, the password in
    // clear, otherwise five dots, or nothing for a blank password.
    static QString FormatMotDePasse(const QString& AMotDePasse, bool AMasquerMdP, bool AEnClair);
};
