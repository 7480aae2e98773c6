#include "model/TableOB_ModeleCours.h"

void TXiModeleCours::InitialiserEnregistrement(TypeModeleCours& AModele)
{
    inherited::InitialiserEnregistrement(AModele);
    AModele.Duree = DureeParDefaut();
    AModele.NumeroTypologie = Typologies() ? Typologies()->NumeroAucune() : 0;
    const Cardinal ponderation = Ponderations() ? Ponderations()->NumeroPonderationParDefaut() : 0;
    AModele.NumeroPonderationAvantApport = ponderation;
    AModele.NumeroPonderationApresApport = ponderation;
    AModele.NumeroSite = Sites() ? Sites()->SiteParDefaut() : 0;
    AModele.Fractionnement = TypeGenreFractionnement::SansSuperposition;
}

Integer TXiModeleCours::DureeModele(Cardinal ANumero) const
{
    const TypeModeleCours* m = Contenu(ANumero);
    return m ? m->Duree : DureeParDefaut();
}
