#pragma once
// The builders of a loaded base's archive: the base gives its identifier
// (its properties), its GUID and its course-operation journal.

#include "archive/zip/ConstructeursArchiveBase.h"

class TBaseXiOB;

// The builder that support sends, with the locations of the annex kinds.
TConstructeurArchiveBaseSansProfils* NouveauConstructeurArchiveBaseSansProfils(TBaseXiOB* ABaseXiOB, const QString& ANomBase,
                                                                               const TypeFichiersAnnexesArchives& AFichiersAnnexesArchives);
// The builder of a hosted base, with its hosting number.
TConstructeurArchiveHOrb* NouveauConstructeurArchiveHOrb(TBaseXiOB* ABaseXiOB, const QString& ANomBase, const QString& ANumeroHebergement);
