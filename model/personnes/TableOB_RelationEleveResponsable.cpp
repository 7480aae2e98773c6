#include "model/personnes/TableOB_RelationEleveResponsable.h"

#include <algorithm>

TCardinalDynArray TXiRelationEleveResponsable::ResponsablesDeNiveau(Cardinal ANiveau) const
{
    TCardinalDynArray resultat;
    if (ANiveau != 1 && ANiveau != 2)
        return resultat;
    TypeRelationEleveResponsable cle;
    cle.Niveau = ANiveau;
    for (Cardinal n : IndexNiveau()->GetNumerosArticles(cle, 1))
        if (const TypeRelationEleveResponsable* r = Contenu(n))
            resultat.append(r->NumeroResponsable);
    std::sort(resultat.begin(), resultat.end());
    resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
    return resultat;
}

bool TXiRelationEleveResponsable::EstDestinataire(Cardinal AResponsable, Cardinal AEleve, bool ACourrier,
                                                  bool AVerifierLien) const
{
    if (AVerifierLien && !EstLie(AResponsable, AEleve))
        return false;
    const TypeEleve* eleve = Eleves() ? Eleves()->Contenu(AEleve) : nullptr;
    const TypeResponsable* responsable = Responsables() ? Responsables()->Contenu(AResponsable) : nullptr;
    if (!eleve || !responsable)
        return false;
    if (ACourrier)
        return responsable->DestinataireEnvoiInfo && (!eleve->EstIndependant || responsable->DestCourrierEtudiantIndependant);
    return responsable->SMSAutorise && (!eleve->EstIndependant || responsable->DestSMSEtudiantIndependant);
}

bool TXiRelationEleveResponsable::AUnDestinataire(Cardinal AEleve, bool ACourrier) const
{
    const TCardinalDynArray responsables = ListeResponsables(AEleve);
    return std::any_of(responsables.begin(), responsables.end(),
                       [&](Cardinal r) { return EstDestinataire(r, AEleve, ACourrier, false); });
}

bool TXiRelationEleveResponsable::AUnDestinataireEMail(Cardinal AEleve) const
{
    for (Cardinal r : ListeResponsables(AEleve))
        if (EstDestinataire(r, AEleve, true, false) && !Responsables()->EmailDe(r).isEmpty())
            return true;
    return false;
}

TCardinalDynArray TXiRelationEleveResponsable::ElevesDestinatairesCourrier(Cardinal AResponsable) const
{
    TCardinalDynArray resultat;
    const TypeResponsable* responsable = Responsables() ? Responsables()->Contenu(AResponsable) : nullptr;
    for (Cardinal e : ListeEleves(AResponsable)) {
        const TypeEleve* eleve = Eleves() ? Eleves()->Contenu(e) : nullptr;
        if (eleve && !eleve->EstIndependant)
            resultat.append(e);
        else if (responsable && responsable->DestCourrierEtudiantIndependant)
            resultat.append(e);
    }
    return resultat;
}
