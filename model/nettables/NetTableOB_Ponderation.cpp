#include "model/nettables/NetTableOB_Ponderation.h"

namespace {

// The weighting made, 0 when its creation fails.
Cardinal CreerPonderation(TXiPonderation* APonderations, Integer ANumerateur, Integer ADenominateur)
{
    TypePonderation p;
    APonderations->ViderEnregistrement(p);
    p.Numerateur = ANumerateur;
    p.Denominateur = ADenominateur;
    try {
        return APonderations->Creer(&p);
    } catch (const Exception&) {
        return 0;
    }
}

} // namespace

Cardinal NumeroPonderationDeValeur(TXiPonderation* APonderations, Integer ANumerateur, Integer ADenominateur)
{
    TypePonderation cle;
    cle.Numerateur = ANumerateur;
    cle.Denominateur = ADenominateur;
    return APonderations->IndexValeur()->ChercherNumero(cle);
}

const QList<Integer>& TGestionnaireArticlesInitiauxPonderation::NumerateursParDefaut()
{
    static const QList<Integer> numerateurs{0, 15, 20, 30, 40, 45, 75, 80, 90, 100, 105, 120};
    return numerateurs;
}

void TGestionnaireArticlesInitiauxPonderation::InitialiserArticles(Boolean ALectureSeule)
{
    auto* ponderations = BaseXiOB() ? BaseXiOB()->ChercherTable<TXiPonderation>() : nullptr;
    if (!ponderations)
        return;
    Cardinal unite = NumeroPonderationDeValeur(ponderations, 60, 60);
    if (unite == 0 && !ALectureSeule)
        unite = CreerPonderation(ponderations, 60, 60);
    ponderations->SetNumeroPonderationParDefaut(unite);
}

void TGestionnaireArticlesInitiauxPonderation::CompleterArticles(Cardinal ANombreArticlesAvant)
{
    auto* ponderations = BaseXiOB() ? BaseXiOB()->ChercherTable<TXiPonderation>() : nullptr;
    if (ANombreArticlesAvant != 0 || !ponderations)
        return;
    for (const Integer numerateur : NumerateursParDefaut())
        if (NumeroPonderationDeValeur(ponderations, numerateur, 60) == 0)
            CreerPonderation(ponderations, numerateur, 60);
}
