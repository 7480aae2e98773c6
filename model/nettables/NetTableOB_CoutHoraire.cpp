#include "model/nettables/NetTableOB_CoutHoraire.h"

#include "model/TableOB_Ressource.h"

#include <cmath>

double ArrondiCoutHoraire(double AValeur)
{
    // nearbyint under the default rounding: ties to even.
    return std::nearbyint(AValeur * 100.0) / 100.0;
}

TObject* CreerArrondiCoutHoraire(TNetBase* ANetBase)
{
    return Nouveau<TArrondirCoutHoraireAvant2018_0_0>(ANetBase->BaseXi());
}

Ref<IResultat> TArrondirCoutHoraireAvant2018_0_0::Executer()
{
    auto* couts = FBaseXi ? FBaseXi->GetTable<TXiCoutHoraire>() : nullptr;
    if (!couts)
        return {};
    auto* ressources = FBaseXi->GetTable<TXiRessource>();
    const TCardinalDynArray numeros = couts->GetNumerosArticles();
    for (Cardinal numero : numeros) {
        TypeCoutHoraire cout;
        if (!couts->TryLire(numero, cout))
            continue;
        const double arrondi = ArrondiCoutHoraire(cout.Valeur);
        if (arrondi == cout.Valeur)
            continue;
        const Cardinal survivant = couts->NumeroParValeur(arrondi);
        if (!survivant || survivant == numero) {
            cout.Valeur = arrondi;
            couts->Modifier(numero, cout);
            continue;
        }
        if (ressources)
            for (Cardinal r : couts->ListeNumerosReferencantsPar(numero, ressources)) {
                TypeRessource ressource;
                if (!ressources->TryLire(r, ressource) || ressource.CoutHoraire != numero)
                    continue;
                ressource.CoutHoraire = survivant;
                ressources->Modifier(r, ressource);
            }
        couts->Supprimer({numero});
    }
    return {};
}
