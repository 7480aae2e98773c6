#include "model/scolarite/TableOB_ServiceProgramme.h"
#include "model/TableOB_Matiere.h"

QString TXiServiceProgramme::GetLibelleMatiere(Cardinal ANumero) const
{
    const TypeServiceProgramme* service = Contenu(ANumero);
    if (!service)
        return {};
    const TypeMatiere* matiere = Matieres()->Contenu(service->NumeroMatiere);
    return matiere ? matiere->Libelle : QString();
}
