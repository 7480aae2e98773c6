#include "model/scolarite/TableOB_Stage.h"

#include "model/ParametresOB_Configuration.h"
#include "model/TableOB_Eleve.h"

#include <cmath>

void TXiStage::InitialiserEnregistrement(TypeStage& AStage)
{
    TXiStage_Base::InitialiserEnregistrement(AStage);
    if (Configuration())
        AStage.Devise = Configuration()->GetDeviseCoutHoraire();
}

bool TXiStage::EstInterrompu(Cardinal ANumero) const
{
    const TypeStage* stage = Contenu(ANumero);
    return stage && std::trunc(stage->DateInterruption.Valeur()) != 0.0;
}

TCardinalDynArray TXiStage::TrierParEleve(const TCardinalDynArray& AStages) const
{
    QHash<Cardinal, TCardinalDynArray> parEleve;
    TCardinalDynArray eleves;
    for (const Cardinal n : AStages) {
        const TypeStage* stage = Contenu(n);
        if (!stage)
            continue;
        if (!parEleve.contains(stage->NumeroEtudiant) && Eleves()->ArticleExiste(stage->NumeroEtudiant))
            eleves.append(stage->NumeroEtudiant);
        parEleve[stage->NumeroEtudiant].append(n);
    }
    TCardinalDynArray resultat;
    for (const Cardinal eleve : Eleves()->IndexNomPrenom()->TrierNumeros(eleves))
        resultat.append(parEleve.value(eleve));
    return resultat;
}
