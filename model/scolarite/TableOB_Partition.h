#pragma once
// The partitions of the cohorts: named ones share the cohort's students out
// into TD groups; the one with an empty name holds the cohort's options.

#include "model/scolarite/TableOB_Partition.decl.h"
#include "model/Type_RessourceEx.h"

#include "core/containers/Listes.h"

namespace RS_TableOB_Partition {
CV_RESOURCESTRING(TableOB_Partition, SOptions, "Options")
} // namespace RS_TableOB_Partition

class TXiPartition : public TXiPartition_Base
{
    CV_CLASSE(TXiPartition, TXiPartition_Base)

    using TXiPartition_Base::TXiPartition_Base;

    Cardinal PartitionOptions(Cardinal AClasse) const { return ChercherParNom(AClasse, QString()); }
    bool EstPartitionOptions(Cardinal ANumero) const
    {
        const TypePartition* p = Contenu(ANumero);
        return p && p->Nom.isEmpty();
    }
    // Its name, "Options" for the options partition, then " *" for a
    // nominative list; empty when absent.
    QString GetLibelle(Cardinal ANumero) const;
    // Emptied, then the cohort's options partition for Option, its named
    // partitions by name for TD, nothing for another kind.
    void ListeDeClassePourGenre(TypeListeCardinal& AListe, Cardinal AClasse, TypeGenreRessource AGenre) const;
    // Ascending without repeats; 0 for a number without partition.
    TCardinalDynArray ListeClassesDePartitions(const TCardinalDynArray& APartitions) const;
    TypeRessourceEx RessourceEx(Cardinal ANumero) const;
};
