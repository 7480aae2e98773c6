#pragma once
// Week domains carried with article numbers: the pair, its sorted set and
// list, the list of domains, the association and the mapping from a number
// to a domain.
//
// The set and the lists are values (copies are independent, storage shared
// until the first write). The association is a heap object made with
// Nouveau and freed with Liberer, like the other associations.

#include "core/calendar/Type_Domaine.h"
#include "core/containers/Associations.h"
#include "core/containers/EnsembleValeurs.h"
#include "core/containers/ListeValeurs.h"
#include "core/containers/Mappings.h"

#include "compat/rtl/TypInfo.h"

#include <QList>

// An article number with a set of weeks.
struct TypeCardinalDomaine
{
    Cardinal Numero = 0;
    TypeDomaine Domaine;

    static TypeCardinalDomaine Create(Cardinal ANumero, const TypeDomaine& ADomaine) { return {ANumero, ADomaine}; }
    void Init(Cardinal ANumero, const TypeDomaine& ADomaine)
    {
        Numero = ANumero;
        Domaine = ADomaine;
    }

    friend bool operator==(const TypeCardinalDomaine& a, const TypeCardinalDomaine& b)
    {
        return a.Numero == b.Numero && a.Domaine == b.Domaine;
    }
    // By number, then by the domain's word read as an unsigned number: one
    // number with two different domains gives two different elements.
    friend bool operator<(const TypeCardinalDomaine& a, const TypeCardinalDomaine& b)
    {
        return a.Numero < b.Numero || (a.Numero == b.Numero && TypeDomaine::Comparer(a.Domaine, b.Domaine) < 0);
    }
};

CV_ENREGISTREMENT(TypeCardinalDomaine, Numero, Domaine)

using TypeCardinalDomaineDynArray = QList<TypeCardinalDomaine>;

struct TypeEnsembleCardinalDomaine
    : TEnsembleValeurs<TypeEnsembleCardinalDomaine, TypeCardinalDomaine, TOrdreNaturel<TypeCardinalDomaine>>
{
};

struct TypeListeCardinalDomaine
    : TListeValeurs<TypeListeCardinalDomaine, TypeCardinalDomaine, TOrdreNaturel<TypeCardinalDomaine>>
{
};

struct TypeListeDomaine : TListeValeurs<TypeListeDomaine, TypeDomaine>
{
};

// The order of domains as values of an association: the earliest week held
// by one domain only decides, the domain holding it first. Bits 0 and 63,
// which no week uses, come last, so that the order is zero only for equal
// words: the association takes equality from it.
struct TOrdreDomaineParCycle
{
    static int Comparer(const TypeDomaine& a, const TypeDomaine& b);
};

// One domain per article number, numbers in ascending order. The empty
// domain stands for no domain: storing it removes the number.
class TAssociationCardinalDomaine_BASE
    : public TAssociationModele<Cardinal, TypeDomaine, TOrdreNaturel<Cardinal>, TOrdreDomaineParCycle>
{
    CV_CLASSE(TAssociationCardinalDomaine_BASE, TObjetInterfacable)
    explicit TAssociationCardinalDomaine_BASE(Boolean AAvecIndexParValeur = false)
        : TAssociationModele(false, TypeDomaine(), AAvecIndexParValeur)
    {
    }

    // The number's domain plus ADomaine.
    void AjouterDomaine(Cardinal ACle, const TypeDomaine& ADomaine);
    // Takes ADomaine out of every number's domain and drops the numbers left
    // without a week; answers how many were dropped. Ends a key walk in
    // progress (see Couples).
    Integer EnleverDomaine(const TypeDomaine& ADomaine);
    // Answers how many entries the number had (0 or 1).
    Integer SupprimerCle(Cardinal ACle);
    Integer NombreCles() const { return NbCles(); }
    // Every entry, in number order. It is read through the key walk, which
    // it ends: a PremierCouple / CoupleSuivant loop must not call it.
    TypeCardinalDomaineDynArray Couples();
};

class TAssociationCardinalDomaine : public TAssociationCardinalDomaine_BASE
{
    CV_CLASSE(TAssociationCardinalDomaine, TAssociationCardinalDomaine_BASE)
    using TAssociationCardinalDomaine_BASE::TAssociationCardinalDomaine_BASE;
};

extern template class TAssociationModele<Cardinal, TypeDomaine, TOrdreNaturel<Cardinal>, TOrdreDomaineParCycle>;

// By value; a missing number reads as the empty domain, which, unlike in the
// association, may be stored.
using MappingCardinalDomaine = TEMPLATE_MAPPING<Cardinal, TypeDomaine, TOrdreNaturel<Cardinal>, void>;
