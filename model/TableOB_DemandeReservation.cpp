#include "model/TableOB_DemandeReservation.h"

void TXiDemandeReservation::InitialiserEnregistrement(TypeDemandeReservation& ADemande)
{
    inherited::InitialiserEnregistrement(ADemande);
    ADemande.EtatDemande = TypeEtatDemandeReservation::tdrDemandeAttente;
    ADemande.DateDemande = Now();
}

TCardinalDynArray TXiDemandeReservation::ListeParDemandeur(Cardinal ANumero, TypeGenreModifiant AGenre) const
{
    TypeDemandeReservation cle;
    cle.Demandeur.Init(AGenre, ANumero);
    return IndexDemandeur()->GetNumerosArticles(cle);
}

TCardinalDynArray TXiDemandeReservation::ListeParTraiteePar(Cardinal ANumero, TypeGenreModifiant AGenre) const
{
    TypeDemandeReservation cle;
    cle.TraiteePar.Init(AGenre, ANumero);
    return IndexTraiteePar()->GetNumerosArticles(cle);
}

TCardinalDynArray TXiDemandeReservation::ListeParSalleInitialeEtEtatSurDomaine(Cardinal ASalle, const TypeDomaine& ADomaine,
                                                                              TypeEtatDemandeReservation AEtat) const
{
    TCardinalDynArray resultat;
    for (Cardinal n : ListeParSalleInitiale(ASalle))
        if (const TypeDemandeReservation* d = Contenu(n); d && d->EtatDemande == AEtat && !d->DomaineDemande.EstDisjoint(ADomaine))
            resultat.append(n);
    return resultat;
}

TCardinalDynArray TXiDemandeReservation::ListeFiltree(bool AMembre, const TypeEnsembleEtatDemandeReservation& AEtats,
                                                      const TypeDomaine& ADomaine, const TypeEnsembleCardinal& ANumeros) const
{
    TypeEnsembleCardinal resultat;
    for (Cardinal n : GetNumerosArticles()) {
        const TypeDemandeReservation* d = Contenu(n);
        if (ANumeros.Contains(n) == AMembre && !d->DomaineDemande.EstDisjoint(ADomaine) && AEtats.Contient(d->EtatDemande))
            resultat.Add(n);
    }
    return resultat.Items();
}

TCardinalDynArray TXiDemandeReservation::EnsembleCoursDeDemandes(TTableauOuvert<Cardinal> ADemandes) const
{
    TypeEnsembleCardinal cours;
    for (Cardinal n : ADemandes)
        if (const TypeDemandeReservation* d = Contenu(n); d && d->NumeroCours != 0)
            cours.Add(d->NumeroCours);
    return cours.Items();
}

TypeDomaine TXiDemandeReservation::DomaineDemandes(TTableauOuvert<Cardinal> ADemandes) const
{
    TypeDomaine resultat;
    for (Cardinal n : ADemandes)
        if (const TypeDemandeReservation* d = Contenu(n))
            resultat = resultat + d->DomaineDemande;
    return resultat;
}
