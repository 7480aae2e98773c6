#include "model/TableOB_StatutProfesseur.h"

#include <cmath>

double TXiStatutProfesseur::RatioT2(Cardinal ANumero) const
{
    if (ANumero == 0)
        return 0.0;
    const TypeStatutProfesseur s = Lire(ANumero);
    if (s.T1 <= 0)
        return 0.0;
    return double(s.Quotite - s.T1 - s.T3 - s.T2Forfait) / double(s.T1);
}

Integer TXiStatutProfesseur::RepartirT2(Cardinal ANumero, Integer AMontant) const
{
    // nearbyint rounds in the current mode, to nearest with halves to even.
    return Integer(std::nearbyint(double(AMontant) * RatioT2(ANumero)));
}

Integer TXiStatutProfesseur::QuotiteRestante(Cardinal ANumero) const
{
    const TypeStatutProfesseur* s = Contenu(ANumero);
    return s ? s->Quotite - s->T1 - s->T3 - s->T2Forfait : 0;
}

Cardinal TXiStatutProfesseur::StatutLePlusProche(double ACible) const
{
    Cardinal resultat = 0;
    double meilleure = ACible;
    for (Cardinal n : GetNumerosArticles()) {
        const double d = std::fabs(RatioT2(n) * 10000.0 - ACible);
        if (d < meilleure) {
            resultat = n;
            meilleure = d;
            if (d == 0.0)
                break;
        }
    }
    return resultat;
}

void TXiStatutProfesseur::InitialiserEnregistrement(TypeStatutProfesseur& AStatut)
{
    inherited::InitialiserEnregistrement(AStatut);
    AStatut.DomaineApplication = TypeDomaine();
    if (Temps())
        AStatut.DomaineApplication.AjouterIntervalle(1, Temps()->NombreSemainesDeReference());
}
