#include "model/UtilitaireMotDePasse.h"

#include "compat/rtl/SysUtils.h"

TypesPwdChar TUtilitaireMotDePasse::TypesObligatoires(TypeOptionsGenerationMotDePasse AOptions)
{
    using O = TypeOptionGenerationMotDePasse;
    TypesPwdChar resultat;
    if (AOptions.Contient(O::OGMDP_AvecAuMoinsUneLettre))
        resultat.Inclure(TypePwdChar::tcLet);
    if (AOptions.Contient(O::OGMDP_AvecAuMoinsUnChiffre))
        resultat.Inclure(TypePwdChar::tcNum);
    if (AOptions.Contient(O::OGMDP_AvecAuMoinsUnCaractereSpecial))
        resultat.Inclure(TypePwdChar::tcSpe);
    if (AOptions.Contient(O::OGMDP_AvecMelangeMinusculeMajuscule))
        resultat.Inclure(TypePwdChar::tcMin).Inclure(TypePwdChar::tcMaj);
    return resultat;
}

bool TUtilitaireMotDePasse::VerifContrainte(Integer ATailleMinMotDePasse,
                                            TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse,
                                            const QString& AMotDePasse, const QStringList& AChainesInterdites,
                                            bool AInterdireMDPIdentique, const QString& AAncienMPD,
                                            TypesPwdChar& AErrTypesManquants, bool& AErrTropCourt,
                                            bool& AErrRepetitions, bool& AErrChaines, bool& AMDPIdentique)
{
    QStringList interdites;
    if (AOptionsGenerationMotDePasse.Contient(TypeOptionGenerationMotDePasse::OGMDP_AvecControleIdentifiantDifferent)) {
        interdites = AChainesInterdites;
        interdites.sort();
        interdites.removeDuplicates();
    }
    AMDPIdentique = AMotDePasse == AAncienMPD;
    const bool valide = TCustomCodage::VerifierString(AMotDePasse, ATailleMinMotDePasse, false,
                                                      TypesObligatoires(AOptionsGenerationMotDePasse), interdites,
                                                      OccurencesSansLimite, AErrTypesManquants, AErrTropCourt,
                                                      AErrRepetitions, AErrChaines);
    return valide && !(AInterdireMDPIdentique && AMDPIdentique);
}

bool TUtilitaireMotDePasse::VerifContrainte(Integer ATailleMinMotDePasse,
                                            TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse,
                                            const QString& AMotDePasse, const QStringList& AChainesInterdites,
                                            bool AInterdireMDPIdentique, const QString& AAncienMPD)
{
    TypesPwdChar manquants;
    bool tropCourt = false, repetitions = false, chaines = false, identique = false;
    return VerifContrainte(ATailleMinMotDePasse, AOptionsGenerationMotDePasse, AMotDePasse, AChainesInterdites,
                           AInterdireMDPIdentique, AAncienMPD, manquants, tropCourt, repetitions, chaines, identique);
}

QList<Integer> TUtilitaireMotDePasse::TaillesPossiblesMinMotDePasse()
{
    return {6, 8, 10, 12};
}

QString TUtilitaireMotDePasse::FormatMotDePasse(const QString& AMotDePasse, bool AMasquerMdP, bool AEnClair)
{
    if (AMasquerMdP)
        return QStringLiteral("*****");
    if (AEnClair)
        return AMotDePasse;
    return Trim(AMotDePasse).isEmpty() ? QString() : QString(5, QChar(0x25CF));
}
