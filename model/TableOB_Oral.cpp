#include "model/TableOB_Oral.h"

TCardinalDynArray TXiOral::ListeParCours(TTableauOuvert<Cardinal> ACours) const
{
    TypeEnsembleCardinal oraux;
    for (Cardinal c : ACours)
        if (const Cardinal n = ChercherParCours(c))
            oraux.Add(n);
    return oraux.Items();
}

TCardinalDynArray TXiOral::NumerosCours(TTableauOuvert<Cardinal> AOraux) const
{
    TCardinalDynArray resultat;
    resultat.reserve(AOraux.Length());
    for (Cardinal n : AOraux)
        resultat.append(GetNumeroCours(n));
    return resultat;
}
