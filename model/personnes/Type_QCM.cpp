#include "model/personnes/Type_QCM.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

using namespace Qt::StringLiterals;

TypeGenreExerciceDeQuestionnaire GenreExerciceDeQuestionnaireDepuisTexte(const QString& ATexteType, const QString& AVariante)
{
    using G = TypeGenreExerciceDeQuestionnaire;
    struct TTextes
    {
        G Genre;
        std::array<const char16_t*, 4> Textes;
    };
    static const std::array<TTextes, 11> textes{{
        {G::GEQ_SingleChoice, {u"multichoice", u"", u"", u""}},
        {G::GEQ_MultiChoice, {u"multichoice", u"", u"", u""}},
        {G::GEQ_TrueFalse, {u"truefalse", u"", u"", u""}},
        {G::GEQ_NumericalAnswer, {u"numerical", u"", u"", u""}},
        {G::GEQ_ShortAnswer, {u"shortanswer", u"", u"", u""}},
        {G::GEQ_SpellAnswer, {u"spellanswer", u"", u"", u""}},
        {G::GEQ_Matching, {u"matching", u"", u"", u""}},
        {G::GEQ_ClozeField, {u"cloze", u"", u"", u""}},
        {G::GEQ_ClozeFixed, {u"cloze", u"", u"", u""}},
        {G::GEQ_ClozeVariable, {u"cloze", u"", u"", u""}},
        {G::GEQ_Essay, {u"description", u"essay", u"", u""}},
    }};
    for (const TTextes& t : textes)
        for (const char16_t* texte : t.Textes)
            if (ATexteType == QStringView(texte)) {
                if (t.Genre == G::GEQ_ClozeField) {
                    if (AVariante == u"fixed"_s)
                        return G::GEQ_ClozeFixed;
                    if (AVariante == u"variable"_s)
                        return G::GEQ_ClozeVariable;
                }
                return t.Genre;
            }
    return G::GEQ_Inconnu;
}

TypeEtatsExecutionQCMPourRepondant EtatsExecutionQCMSaufARefaire()
{
    using E = TypeEtatExecutionQCMPourRepondant;
    return TypeEtatsExecutionQCMPourRepondant{E::EQR_EnCours, E::EQR_Termine, E::EQR_DureeMaxDepassee};
}

double TypeFraction::Valeur() const
{
    return Denominateur == 0 ? 0.0 : double(Numerateur) / double(Denominateur);
}

void AjouterFraction(TypeCumulFractions& ACumul, const TypeFraction& AFraction)
{
    if (AFraction.Numerateur == 0 || AFraction.Denominateur == 0)
        return;
    UInt64& somme = ACumul[AFraction.Denominateur];
    const UInt64 max = std::numeric_limits<UInt64>::max();
    somme = somme > max - AFraction.Numerateur ? max : somme + AFraction.Numerateur;
}

TypeFraction SommeDesFractions(const TypeCumulFractions& ACumul)
{
    using U128 = unsigned __int128;
    const U128 max64 = std::numeric_limits<UInt64>::max();
    TypeFraction resultat;
    bool deborde = false;
    U128 ppcm = 1;
    for (const auto& [d, n] : ACumul) {
        (void)n;
        const U128 g = std::gcd(UInt64(ppcm), d);
        ppcm = ppcm / g * d; // both factors below 2^64: no overflow in 128 bits
        if (ppcm > max64) {
            deborde = true;
            break;
        }
    }
    U128 numerateur = 0;
    if (!deborde)
        for (const auto& [d, n] : ACumul) {
            const U128 terme = U128(n) * (ppcm / d); // ppcm / d < 2^64, n < 2^64: fits
            numerateur += terme;
            if (terme > max64 || numerateur > max64) {
                deborde = true;
                break;
            }
        }
    if (!deborde) {
        resultat.Numerateur = UInt64(numerateur);
        resultat.Denominateur = UInt64(ppcm);
        return resultat;
    }
    double quotients = 0.0;
    for (const auto& [d, n] : ACumul)
        quotients += double(n) / double(d);
    // The value as a fraction over a power of two, the largest that keeps
    // the numerator below 2^63.
    int exposant = 0;
    std::frexp(quotients, &exposant);
    const int k = std::clamp(63 - exposant, 0, 62);
    resultat.Denominateur = UInt64(1) << k;
    resultat.Numerateur = UInt64(std::nearbyint(std::ldexp(quotients, k)));
    return resultat;
}
