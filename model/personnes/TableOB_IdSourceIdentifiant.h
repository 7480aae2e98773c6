#pragma once
// Identifiers of people and resources in outside identity sources, held
// enciphered; the indexes compare them through compat/crypto.

#include "model/TableOB_Eleve.h"
#include "model/TableOB_Matiere.h"
#include "model/TableOB_Ressource.h"
#include "model/personnes/TableCP_SourceIdentifiant.decl.h"
#include "model/personnes/TableOB_IdSourceIdentifiant.decl.h"
#include "model/personnes/TableOB_Personnel.h"
#include "model/personnes/TableOB_Responsable.h"

class TXiIdSourceIdentifiant : public TXiIdSourceIdentifiant_Base
{
    CV_CLASSE(TXiIdSourceIdentifiant, TXiIdSourceIdentifiant_Base)

    using TXiIdSourceIdentifiant_Base::TXiIdSourceIdentifiant_Base;

    // The identifier of that person in that source; the identifier of the
    // empty text when there is none.
    TypeLoginChiffre GetIdentifiant(Cardinal ASource, TypeGenreRessourceSourceIdentifiant AGenre, Cardinal ARessource) const
    {
        const TypeIdSourceIdentifiant* i = Contenu(NumeroIdentifiant(ASource, AGenre, ARessource));
        return i ? i->Identifiant : TypeLoginChiffre::Create(QString());
    }
    TCardinalDynArray ListeParRessource(Cardinal ARessource, TypeGenreRessourceSourceIdentifiant AGenre) const
    {
        return ListeParGenreEtRessource(AGenre, ARessource);
    }
};
