#include "model/TableOB_ModeleCours.h"

void TXiModeleCours::InitialiserEnregistrement(TypeModeleCours& AModele)
{
    inherited::InitialiserEnregistrement(AModele);
    AModele.ProprietaireModele = CopiesUtilisateurs() ? CopiesUtilisateurs()->NumeroCopieUtilisateurCourant() : 0;
    AModele.Duree = DureeParDefaut();
    AModele.NumeroTypologie = Typologies() ? Typologies()->NumeroAucune() : 0;
    const Cardinal ponderation = Ponderations() ? Ponderations()->NumeroPonderationParDefaut() : 0;
    AModele.NumeroPonderationAvantApport = ponderation;
    AModele.NumeroPonderationApresApport = ponderation;
    AModele.NumeroSite = Sites() ? Sites()->SiteParDefaut() : 0;
    AModele.Fractionnement = TypeGenreFractionnement::SansSuperposition;
}

TypeEnsembleCardinal TXiModeleCours::ListeParGroupeProprietaire(Cardinal ANoCopieGroupe) const
{
    TypeEnsembleCardinal resultat;
    if (!CopiesUtilisateurs())
        return resultat;
    for (Cardinal n : GetNumerosArticles()) {
        const TypeCopieUtilisateur* copie = CopiesUtilisateurs()->Contenu(Contenu(n)->ProprietaireModele);
        if (copie && copie->NoCopieGroupe == ANoCopieGroupe)
            resultat.Add(n);
    }
    return resultat;
}

Integer TXiModeleCours::DureeModele(Cardinal ANumero) const
{
    const TypeModeleCours* m = Contenu(ANumero);
    return m ? m->Duree : DureeParDefaut();
}
