#pragma once
// The resources a programme service applies to.

#include "model/scolarite/TableOB_RelationServiceProgrammeRessource.decl.h"
#include "model/Type_GenreRessource.decl.h"

class TXiRelationServiceProgrammeRessource : public TXiRelationServiceProgrammeRessource_Base
{
    CV_CLASSE(TXiRelationServiceProgrammeRessource, TXiRelationServiceProgrammeRessource_Base)

    using TXiRelationServiceProgrammeRessource_Base::TXiRelationServiceProgrammeRessource_Base;

    // Ascending, without repeats: the service's resources of those kinds.
    TCardinalDynArray EnsembleRessourcesDeServiceParGenres(Cardinal AService, const TEnsemble<TypeGenreRessource>& AGenres) const;
};
