#pragma once
// The builders of a base's archive: the archive sent to support (the
// locations chosen by a set of annex kinds) and the archive of a hosted
// base (every location, and the hosting number in the descriptor).

#include "archive/zip/EmplacementsAArchiver.h"

class TConstructeurArchiveBaseOB : public TConstructeurArchive
{
    CV_CLASSE(TConstructeurArchiveBaseOB, TConstructeurArchive)

    // A base that is not loaded: its identifier and GUID as read from its
    // file (0 and empty when they could not be), and no journal. A loaded
    // base (archive/base) gives its own identifier, GUID and journal.
    TConstructeurArchiveBaseOB(const QString& ANomBase, Cardinal AIdentifiantBase, const QString& AGuidBase,
                               TJournalisationOperationCours* AJournalisation = nullptr)
        : FNomBase(ANomBase), FIdentificateurBase(AIdentifiantBase), FGuidBase(AGuidBase), FJournalisation(AJournalisation)
    {
    }

    // The companion files of a base, never archived with it.
    virtual QStringList ListeExtensionsIgnorees();

protected:
    bool ForcerExtensionZip() const override { return false; }
    TEmplacementAArchiver_Base* EmplacementBase(bool ABaseEnMemoire);

    QString FNomBase;
    Cardinal FIdentificateurBase = 0;
    QString FGuidBase;
    // The course-operation journal of the loaded base; none for a base that
    // is not loaded.
    TJournalisationOperationCours* FJournalisation = nullptr;
};

class TConstructeurArchiveBaseSansProfils : public TConstructeurArchiveBaseOB
{
    CV_CLASSE(TConstructeurArchiveBaseSansProfils, TConstructeurArchiveBaseOB)

    TConstructeurArchiveBaseSansProfils(const QString& ANomBase, Cardinal AIdentificateurBase, const QString& AGuidBase,
                                        const TypeFichiersAnnexesArchives& AFichiersAnnexesArchives,
                                        TJournalisationOperationCours* AJournalisation = nullptr)
        : TConstructeurArchiveBaseOB(ANomBase, AIdentificateurBase, AGuidBase, AJournalisation), FFichiersAnnexes(AFichiersAnnexesArchives)
    {
    }
    void Initialiser() override;
    QStringList ListeExtensionsIgnorees() override { return inherited::ListeExtensionsIgnorees(); }

private:
    TypeFichiersAnnexesArchives FFichiersAnnexes;
};

class TConstructeurArchiveHOrb : public TConstructeurArchiveBaseOB
{
    CV_CLASSE(TConstructeurArchiveHOrb, TConstructeurArchiveBaseOB)

    TConstructeurArchiveHOrb(const QString& ANomBase, Cardinal AIdentificateurBase, const QString& AGuidBase, const QString& ANumeroHebergement,
                             TJournalisationOperationCours* AJournalisation = nullptr)
        : TConstructeurArchiveBaseOB(ANomBase, AIdentificateurBase, AGuidBase, AJournalisation), FNumeroHebergement(ANumeroHebergement)
    {
    }
    void Initialiser() override;

private:
    QString FNumeroHebergement;
};
