#include "core/xi/PointeursGlobaux.h"

TBaseXi* GBaseXiOB = nullptr;

void TMajGlobalesTablesXi::Initialiser()
{
    TObjetInterfacable::Initialiser();
    DeclarerGlobales();
}

void TMajGlobalesTablesXi::DeclarerGlobale(Integer AInfos, TBaseXi** APointeur)
{
    TypeGlobaleXi g;
    g.Infos = AInfos;
    g.Pointeur = APointeur;
    FGlobales.append(g);
}

void TMajGlobalesTablesXi::DeclarerGlobaleTableau(TBaseXi** APremier, Integer ANbElements)
{
    TypeGlobaleXi g;
    g.Infos = CInfosTableauParRang;
    g.Pointeur = APremier;
    g.NbElements = ANbElements;
    FGlobales.append(g);
}

void TMajGlobalesTablesXi::MettreAJour(Integer ARang, TBaseXi* ABase)
{
    for (const TypeGlobaleXi& g : std::as_const(FGlobales)) {
        if (!g.Pointeur)
            continue;
        if (g.Infos == CInfosTableauParRang) {
            // A rank the array has no element for must not write past it.
            if (ARang < 0 || ARang >= g.NbElements)
                continue;
            g.Pointeur[ARang] = ABase;
        } else if (g.Infos == ARang) {
            *g.Pointeur = ABase;
        }
    }
}
