#include "model/personnes/TableOB_RelationExecutionQCMRepondant.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TCardinalDynArray TXiRelationExecutionQCMRepondant::RepondantsParEtats(Cardinal AExecution,
                                                                       const TypeEtatsExecutionQCMPourRepondant& AEtats) const
{
    TCardinalDynArray resultat;
    for (Cardinal n : ListeParExecution(AExecution))
        if (const TypeRelationExecutionQCMRepondant* r = Contenu(n); r && AEtats.Contient(r->EtatExecutionQCM))
            resultat.append(r->NumeroRepondant);
    std::sort(resultat.begin(), resultat.end());
    resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
    return resultat;
}

TypeEtatExecutionQCMPourRepondant TXiRelationExecutionQCMRepondant::GetEtat(Cardinal ARepondant, Cardinal AExecution) const
{
    const TypeRelationExecutionQCMRepondant* r = Contenu(ChercherParExecutionEtRepondant(AExecution, ARepondant));
    return r ? r->EtatExecutionQCM : TypeEtatExecutionQCMPourRepondant::EQR_EnCours;
}

Integer TXiRelationExecutionQCMRepondant::GetRessenti(Cardinal ARepondant, Cardinal AExecution) const
{
    const TypeRelationExecutionQCMRepondant* r = Contenu(ChercherParExecutionEtRepondant(AExecution, ARepondant));
    return r ? r->RessentiRepondant : -1;
}

double TXiRelationExecutionQCMRepondant::DureeExecution(Cardinal ARepondant, Cardinal AExecution) const
{
    const TypeRelationExecutionQCMRepondant* r = Contenu(ChercherParExecutionEtRepondant(AExecution, ARepondant));
    return r ? double(r->FinExecution) - double(r->DebutExecution) : 0.0;
}

TListeNoeudsXml TXiRelationExecutionQCMRepondant::GetQuestionsReponses(Cardinal ANumero) const
{
    const TypeRelationExecutionQCMRepondant* r = Contenu(ANumero);
    return r ? SelectionnerDansXMLCompresse(r->Reponses, u"reponses/question"_s) : TListeNoeudsXml();
}
