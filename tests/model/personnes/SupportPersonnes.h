#pragma once
// A base of every model table for the tests of people, panels, families,
// questionnaires, surveys and messages, with the kinds of the references by
// kind associated as the descriptions name them.

#include "model/SupportBaseModele.h"

#include "core/xi/BaseXiMemoire.h"

#include <gtest/gtest.h>

class TBasePersonnesEssai : public TBaseModeleEssai
{
    CV_CLASSE(TBasePersonnesEssai, TBaseModeleEssai)

protected:
    void DeclarerAssociations() override
    {
        for (const TDeclarationTable& t : DeclarationsTables_model())
            for (const TDeclarationReference& r : t.References) {
                if (!r.TypeGenre)
                    continue;
                QList<TXiClientServeur_*> tables;
                for (const QString& nom : r.DestinationsParGenre) {
                    TXiClientServeur_* table = nullptr;
                    for (TXiClientServeur_* x : Tables())
                        if (x->ClassName() == nom)
                            table = x;
                    tables.append(table);
                }
                Associations()->Ajouter(r.TypeGenre, tables);
            }
    }
};

struct BasePersonnes : ::testing::Test
{
    TBasePersonnesEssai* Base = Nouveau<TBasePersonnesEssai>();
    Ref<TBaseTransMemoire> Trans = NouveauRef<TBaseTransMemoire>(Base);

    BasePersonnes() { TBaseTransMemoire::Attacher(Base, Trans); }
    ~BasePersonnes() override
    {
        TBaseTransMemoire::Attacher(Base, nullptr);
        Liberer(Base);
    }

    template <class T>
    T* Table() const
    {
        return Base->Objet<T>();
    }
    // A new article of the table, from its new record filled in by the
    // function.
    template <class TTable, class F>
    Cardinal Ajouter(F ARemplir)
    {
        TTable* table = Table<TTable>();
        typename TTable::TypeEnregistrement e;
        table->ViderEnregistrement(e);
        ARemplir(e);
        return table->Creer(e);
    }
};
