#include "model/TableOB_Formation.h"

#include "compat/nls/Nls.h"

#include <algorithm>

QString TXiFormation::ListeLibelles(const TCardinalDynArray& ANumeros) const
{
    QStringList noms;
    for (Cardinal n : ANumeros)
        if (const TypeFormation* f = Contenu(n))
            noms.append(f->Nom);
    std::stable_sort(noms.begin(), noms.end(),
                     [](const QString& a, const QString& b) { return CompareStringLocale(a, b, NORM_IGNORECASE) == CSTR_LESS_THAN; });
    return noms.join(u", ");
}
