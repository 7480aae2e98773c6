#include "core/containers/Ensembles.h"

#include "core/text/Chaines.h"

#include <exception>

int TOrdreTexteLocal::Comparer(const QString& a, const QString& b)
{
    return ComparerTextes(a, b, 0);
}

void TypeEnsembleString::Grow(Integer ALength)
{
    if (ALength < 0)
        LeverErreurEtendue();
    FItems.resize(ALength);
    if (FCount > ALength)
        FCount = ALength;
}

void TypeEnsembleObjet::FreeObjects()
{
    const TObjectDynArray objets = Items();
    FCount = 0;
    FItems = TObjectDynArray();
    std::exception_ptr premiereErreur;
    for (TObject* objet : objets) {
        try {
            Liberer(objet);
        } catch (...) {
            if (!premiereErreur)
                premiereErreur = std::current_exception();
        }
    }
    if (premiereErreur)
        std::rethrow_exception(premiereErreur);
}

TIntegerCardinalDynArray TableauIntegerCardinal(Integer AGenre, TTableauOuvert<Cardinal> ANumeros)
{
    TIntegerCardinalDynArray resultat;
    resultat.reserve(ANumeros.Length());
    for (Cardinal numero : ANumeros)
        resultat.append(TypeIntegerCardinal::Create(AGenre, numero));
    return resultat;
}
