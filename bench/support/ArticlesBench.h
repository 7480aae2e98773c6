#pragma once
// The record of the table benchmarks, its generated articles and the heap
// measure, shared so that benchmarks comparing against one another measure
// the same thing.

#include "core/xi/Xi.h"

#include <QString>

#include <malloc.h>

#include <cstddef>
#include <random>
#include <vector>

namespace bench_xi {

struct TypeArticleBench
{
    Cardinal Ident = 0;
    Integer Groupe = 0;
    Integer Code = 0;
    Cardinal Reference = 0;
    double Montant = 0;
    Int64 Horodatage = 0;
    Integer Quantite = 0;
    bool Actif = false;
    Word Options = 0;
    QString Libelle;
};
CV_ENREGISTREMENT(TypeArticleBench, Ident, Groupe, Code, Reference, Montant, Horodatage, Quantite, Actif, Options, Libelle)

using TXiBench = TXi<TypeArticleBench>;

// ANombre articles numbered from 1, their groups drawn among ANombreGroupes
// with a fixed seed.
inline std::vector<TypeArticleBench> GenererArticles(int ANombre, int ANombreGroupes)
{
    std::mt19937 alea(42);
    const QString libelle = QStringLiteral("Libellé partagé");
    std::vector<TypeArticleBench> v(static_cast<std::size_t>(ANombre));
    for (int i = 0; i < ANombre; ++i) {
        TypeArticleBench& e = v[std::size_t(i)];
        e.Ident = Cardinal(i + 1);
        e.Groupe = Integer(alea() % unsigned(ANombreGroupes));
        e.Code = Integer(alea());
        e.Reference = Cardinal(i / 3);
        e.Montant = i * 0.25;
        e.Horodatage = Int64(i) * 1000;
        e.Quantite = i % 17;
        e.Actif = i % 2 == 0;
        e.Options = Word(i & 0xFFFF);
        e.Libelle = libelle;
    }
    return v;
}

// The heap in use, its own mappings included, and the tables' large blocks
// mapped apart.
inline std::size_t TasUtilise()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd + cv_xi::OctetsProjetes();
}

} // namespace bench_xi
