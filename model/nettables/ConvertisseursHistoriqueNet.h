#pragma once
// Converters of the grading history of older bases, run once the tables
// they need are read.
//
// A converter is told after each of its tables is read. It works once per
// read of the base, on the call that completes its tables, counting only
// the tables this base holds (a table newer than the base is never read);
// a table read again (the conversion's second pass reads into emptied
// tables) starts a new round, so the work is neither skipped nor repeated.
//
// - Before 2017.0.2 the history had no partitions: every historical TD group
//   or option of a student's history gets its partition, "TD" or "Option",
//   under the student's cohort and year, and is attached to it, once.
// - Before 2017.0.3 the ECTS points of sub-services were kept on each
//   resource-service relation (2017.0.2 forms only): each relation with
//   recorded points gives its service a sub-service of those points,
//   coefficient 1.0, eliminating average 10.0 and the base's grading
//   threshold, to which the service's relations move. A relation without
//   recorded points (every relation of a base before 2017.0.2) makes none.
//
// What the converters make goes through their Creer.../Ajouter... members,
// which write the history tables directly.

#include "model/notation/Type_GenreTableHistorique.decl.h"

#include "netbase/base/NetBase.h"
#include "netbase/base/NetDonnee.h"

#include "core/object/ObjetInterfacable.h"

#include <QHash>
#include <QList>
#include <QSet>

class TConvertisseurApresTablesOB : public TObjetInterfacable, public virtual IConvertisseurPostTable
{
    CV_CLASSE(TConvertisseurApresTablesOB, TObjetInterfacable)
    CV_INTERFACES(TConvertisseurApresTablesOB, IConvertisseurPostTable)

public:
    // Owned by the converters' dictionary.
    TConvertisseurApresTablesOB(TNetBase* ANetBase, const QList<TClass>& ATables);

    Ref<IResultat> Executer(TClass AXiClasse) override;

    const QList<TClass>& Tables() const { return FTables; }
    Integer NombreTravaux() const { return FNombreTravaux; }

protected:
    TBaseXi* BaseXi() const;
    virtual void Travailler() = 0;

private:
    // The base reads that table (it has its net table).
    bool TableLue(TClass AClasse) const;

    TNetBase* FNetBase;
    QList<TClass> FTables;
    QSet<TClass> FLues;
    Integer FNombreTravaux = 0;
};

class TConvertisseurAjoutPartitionHistoriqueAvant2017_0_2 : public TConvertisseurApresTablesOB
{
    CV_CLASSE(TConvertisseurAjoutPartitionHistoriqueAvant2017_0_2, TConvertisseurApresTablesOB)

public:
    static constexpr const char16_t* Nom = u"AjoutPartitionHistoriqueAvant2017_0_2";

    explicit TConvertisseurAjoutPartitionHistoriqueAvant2017_0_2(TNetBase* ANetBase);

protected:
    void Travailler() override;
    // The new partition's number; 0 when it cannot be made.
    virtual Cardinal CreerPartition(Cardinal ANumeroAnnee, const QString& ANom, Cardinal ANumeroPromotion,
                                    TypeGenreTableHistorique AGenrePromotion);
    virtual Cardinal AjouterTDOptionALaPartition(Cardinal ANumeroTDOption, TypeGenreTableHistorique AGenre, Cardinal ANumeroPartition);
};

class TConvertisseurAjoutSousServiceHistoriqueAvant2017_0_3 : public TConvertisseurApresTablesOB
{
    CV_CLASSE(TConvertisseurAjoutSousServiceHistoriqueAvant2017_0_3, TConvertisseurApresTablesOB)

public:
    static constexpr const char16_t* Nom = u"AjoutSousServiceHistoriqueAvant2017_0_3";

    explicit TConvertisseurAjoutSousServiceHistoriqueAvant2017_0_3(TNetBase* ANetBase);

    // The ECTS points of sub-services of the relation of that ident.
    void AjouterPoints(Cardinal AIdentRelation, double APoints) { FPoints.insert(AIdentRelation, APoints); }
    const QHash<Cardinal, double>& Points() const { return FPoints; }

protected:
    void Travailler() override;
    // The new sub-service's number; 0 when it cannot be made.
    virtual Cardinal CreerService(Cardinal ANumeroAnnee, const QString& ALibelleMatiere, double APoints, double ASeuil);
    // The parent-child relation, unless it exists; the service's resource,
    // module and period relations move to the sub-service.
    virtual void AjouterSousService(Cardinal ANumeroService, Cardinal ANumeroSousService);

private:
    QHash<Cardinal, double> FPoints;
};

TObject* CreerConvertisseurAjoutPartitionHistorique(TNetBase* ANetBase);
TObject* CreerConvertisseurAjoutSousServiceHistorique(TNetBase* ANetBase);
