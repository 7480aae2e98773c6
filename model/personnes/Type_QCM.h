#pragma once
// What goes with the questionnaire value types: the question kind of an
// exchange-format question, the respondents' states whose results are
// shown, and the fractions with which a run's score is added up.

#include "model/personnes/Type_QCM.decl.h"

#include <QString>

#include <map>

// The stored form of a set of options: the set's byte in the low byte of a
// Cardinal.
class TMethodesEnsembleParametresQCM : public TMethodesEnsembleParametresQCMDecl
{
public:
    static Cardinal EnsembleVersCardinal(const TypeParametresQCM& AEnsemble) { return EnsembleEnCardinal(AEnsemble); }
};

using TypeGenreExerciceDeQuestionnaireArr = TTableauEnum<TypeGenreExerciceDeQuestionnaire, Integer>;

// The kind of a question from its exchange-format type text (exact, case
// sensitive) and, for cloze questions, its variant ("fixed", "variable");
// GEQ_Inconnu for a type text of no kind. "multichoice" gives
// GEQ_SingleChoice: the caller tells single from multiple choice.
TypeGenreExerciceDeQuestionnaire GenreExerciceDeQuestionnaireDepuisTexte(const QString& ATexteType, const QString& AVariante);

// Every state but EQR_ARefaire.
TypeEtatsExecutionQCMPourRepondant EtatsExecutionQCMSaufARefaire();

struct TypeFraction
{
    UInt64 Numerateur = 0;
    UInt64 Denominateur = 1;

    static TypeFraction Initialiser() { return TypeFraction{}; }
    // 0 for a zero denominator.
    double Valeur() const;
};

// Denominator -> the sum of the numerators added over it.
using TypeCumulFractions = std::map<UInt64, UInt64>;

inline TypeCumulFractions CreerCumulFractions()
{
    return {};
}
// Nothing for a zero numerator or denominator. A numerator sum that would
// pass 2^64 - 1 stays at that bound.
void AjouterFraction(TypeCumulFractions& ACumul, const TypeFraction& AFraction);
// The sum over the least common multiple L of the denominators: numerator
// the sum of n x L / d. When L or the numerator does not fit in 64 bits, the
// sum Q of the quotients n / d in double, as a fraction over the largest
// power of two that keeps the numerator below 2^63 (the same value). 0/1 for
// an empty cumulation.
TypeFraction SommeDesFractions(const TypeCumulFractions& ACumul);
