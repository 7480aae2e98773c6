#pragma once
// A base of every model table for the grading tests, with the kinds of the
// history references associated as the base object does, and what the
// tests compare grades with: their bits.

#include "model/SupportBaseModele.h"
#include "model/TableOB_Eleve.h"
#include "model/TableOB_Ressource.h"
#include "model/notation/TableOB_EleveHistorique.decl.h"
#include "model/notation/Type_GenreTableHistorique.decl.h"
#include "model/notation/TableOB_RessourceHistorique.decl.h"

#include "core/xi/BaseXiMemoire.h"

#include <gtest/gtest.h>

#include <bit>

inline quint64 Bits(double AValeur)
{
    return std::bit_cast<quint64>(AValeur);
}

class TBaseNotationEssai : public TBaseModeleEssai
{
    CV_CLASSE(TBaseNotationEssai, TBaseModeleEssai)

protected:
    void DeclarerAssociations() override
    {
        Associations()->Ajouter(TypeInfo<TypeGenreTableHistorique>(),
                                {Objet<TXiEleve>(), Objet<TXiEleveHistorique_Base>(), Objet<TXiRessource>(),
                                 Objet<TXiRessourceHistorique_Base>()});
    }
};

struct BaseNotation : ::testing::Test
{
    TBaseNotationEssai* Base = Nouveau<TBaseNotationEssai>();
    Ref<TBaseTransMemoire> Trans = NouveauRef<TBaseTransMemoire>(Base);

    BaseNotation()
    {
        TBaseTransMemoire::Attacher(Base, Trans);
        Base->Objet<TParametresTemps>()->SetNombreSemaines(40);
    }
    ~BaseNotation() override
    {
        TBaseTransMemoire::Attacher(Base, nullptr);
        Liberer(Base);
    }

    template <class T>
    T* Table() const
    {
        return Base->Objet<T>();
    }
    // A new article of the table, filled in by the function.
    template <class TTable, class F>
    Cardinal Ajouter(F ARemplir)
    {
        TTable* table = Table<TTable>();
        typename TTable::TypeEnregistrement e;
        table->ViderEnregistrement(e);
        ARemplir(e);
        return table->Creer(e);
    }
    Cardinal Ressource(TypeGenreRessource AGenre, const QString& ANom)
    {
        TypeRessource r;
        Table<TXiRessource>()->InitialiserContenu(r, AGenre);
        r.Nom = ANom;
        return Table<TXiRessource>()->Creer(r);
    }
    Cardinal Eleve(const QString& ANom)
    {
        return Ajouter<TXiEleve>([&](TypeEleve& e) { e.Nom = ANom; });
    }
};
