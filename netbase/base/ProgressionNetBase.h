#pragma once
// The progress display of a read or a write of a base, driven through
// IProgression. Every step takes nil for "no display", so that a read or a
// write without a window costs one test per step.

#include "core/trace/Progression.h"

namespace ProgressionNetBase {

inline void Titre(IProgression* AProgression, const QString& ATitre)
{
    if (AProgression)
        AProgression->SetTitre(ATitre);
}
inline void SousTitre(IProgression* AProgression, const QString& ATexte)
{
    if (AProgression)
        AProgression->SetTexteInfoProgression(ATexte);
}
inline void Position(IProgression* AProgression, Integer AValeur)
{
    if (AProgression)
        AProgression->SetValeur(AValeur);
}
// From 0 to AMaximum.
inline void Plage(IProgression* AProgression, Integer AMaximum)
{
    if (AProgression) {
        AProgression->SetValeurMin(0);
        AProgression->SetValeurMax(AMaximum);
    }
}
inline void Maximum(IProgression* AProgression, Integer AMaximum)
{
    if (AProgression)
        AProgression->SetValeurMax(AMaximum);
}
inline void Pas(IProgression* AProgression)
{
    if (AProgression)
        AProgression->Incrementer(1);
}
inline void Debuter(IProgression* AProgression)
{
    if (AProgression)
        AProgression->Afficher();
}
inline void Terminer(IProgression* AProgression)
{
    if (AProgression)
        AProgression->Masquer();
}

} // namespace ProgressionNetBase

// Gives the display other options for the time of a scope, and its own
// back after: steps that cannot count theirs show an endless gauge.
class TOptionsProgressionTemporaires
{
public:
    TOptionsProgressionTemporaires(IProgression* AProgression, TCVPatienceOptions AOptions) : FProgression(AProgression)
    {
        if (FProgression) {
            FAnciennes = FProgression->GetOptions();
            FProgression->SetOptions(AOptions);
        }
    }
    ~TOptionsProgressionTemporaires()
    {
        if (FProgression)
            FProgression->SetOptions(FAnciennes);
    }
    TOptionsProgressionTemporaires(const TOptionsProgressionTemporaires&) = delete;
    TOptionsProgressionTemporaires& operator=(const TOptionsProgressionTemporaires&) = delete;

    // The endless gauge.
    static TCVPatienceOptions Infinie() { return TCVPatienceOptions{TCVPatienceOption::CVPOInfinie}; }

private:
    IProgression* FProgression;
    TCVPatienceOptions FAnciennes;
};

// Hides the display when the scope ends, whichever way it ends.
class TFinProgression
{
public:
    explicit TFinProgression(IProgression* AProgression) : FProgression(AProgression) {}
    ~TFinProgression() { Terminer(); }
    // Hides it now, and not again.
    void Terminer()
    {
        ProgressionNetBase::Terminer(FProgression);
        FProgression = nullptr;
    }
    TFinProgression(const TFinProgression&) = delete;
    TFinProgression& operator=(const TFinProgression&) = delete;

private:
    IProgression* FProgression;
};
