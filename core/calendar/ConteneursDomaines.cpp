#include "core/calendar/ConteneursDomaines.h"

template class TAssociationModele<Cardinal, TypeDomaine, TOrdreNaturel<Cardinal>, TOrdreDomaineParCycle>;

int TOrdreDomaineParCycle::Comparer(const TypeDomaine& a, const TypeDomaine& b)
{
    Integer resultat = 0;
    if (ComparerDomainesParCycle(a, b, resultat) && resultat == 0) {
        // Same weeks: bit 0, then bit 63, decides, the word holding it last.
        const UInt64 differents = a.Valeur ^ b.Valeur;
        const UInt64 bit = (differents & 1) ? UInt64(1) : (UInt64(1) << 63);
        resultat = (a.Valeur & bit) ? 1 : -1;
    }
    return resultat;
}

void TAssociationCardinalDomaine_BASE::AjouterDomaine(Cardinal ACle, const TypeDomaine& ADomaine)
{
    SetValeur(ACle, GetValeur(ACle) + ADomaine);
}

Integer TAssociationCardinalDomaine_BASE::EnleverDomaine(const TypeDomaine& ADomaine)
{
    Integer enleves = 0;
    for (const TypeCardinalDomaine& couple : Couples()) {
        const TypeDomaine reste = couple.Domaine - ADomaine;
        if (reste == couple.Domaine)
            continue;
        SetValeur(couple.Numero, reste);
        if (reste.EstVide())
            ++enleves;
    }
    return enleves;
}

Integer TAssociationCardinalDomaine_BASE::SupprimerCle(Cardinal ACle)
{
    if (!CleEstPresente(ACle))
        return 0;
    SetValeur(ACle, TypeDomaine());
    return 1;
}

TypeCardinalDomaineDynArray TAssociationCardinalDomaine_BASE::Couples()
{
    TypeCardinalDomaineDynArray couples;
    couples.reserve(NbCles());
    TypeCardinalDomaine couple;
    for (bool encore = PremierCouple(couple.Numero, couple.Domaine); encore; encore = CoupleSuivant(couple.Numero, couple.Domaine))
        couples.append(couple);
    return couples;
}
