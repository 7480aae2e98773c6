#include "model/personnes/TableOB_NiveauSondage.h"

Integer TXiNiveauSondage::OrdreSeuilSatisfaction(Cardinal AEchelle) const
{
    const TypeNiveauSondage* seuil = Contenu(SeuilSatisfaction(AEchelle));
    return seuil ? seuil->Ordre : 0;
}

bool TXiNiveauSondage::EstNiveauSansAvis(Cardinal ANiveau) const
{
    const TypeNiveauSondage* n = Contenu(ANiveau);
    return n && n->Ordre == cOrdreSansAvis;
}

bool TXiNiveauSondage::EchelleAUnNiveau(Cardinal AEchelle) const
{
    for (Cardinal n : ListeParEchelle(AEchelle))
        if (!EstNiveauSansAvis(n))
            return true;
    return false;
}

bool TXiNiveauSondage::EstSatisfaisant(Cardinal ANiveau) const
{
    const TypeNiveauSondage* niveau = Contenu(ANiveau);
    if (!niveau)
        return false;
    if (niveau->EstSeuilSatisfaction)
        return true;
    if (niveau->Ordre == cOrdreSansAvis)
        return false;
    const TypeNiveauSondage* seuil = Contenu(SeuilSatisfaction(niveau->NumeroEchelleSondage));
    return seuil && niveau->Ordre > seuil->Ordre;
}
