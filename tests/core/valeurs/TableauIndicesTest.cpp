#include "core/valeurs/TableauIndices.h"

#include "OutilsValeurs.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace essai_valeurs;

class TableauIndices : public ::testing::Test
{
protected:
    void TearDown() override
    {
        Liberer(table);
        Liberer(autre);
    }
    static TCardinalDynArray Contenu(const TTableauIndices* t)
    {
        TCardinalDynArray valeurs;
        for (Integer i = 0; i < t->NbIndices(); ++i)
            valeurs.append(t->GetIndice(i));
        return valeurs;
    }

    TTableauIndices* table = Nouveau<TTableauIndices>(16);
    TTableauIndices* autre = Nouveau<TTableauIndices>(16);
};

TEST_F(TableauIndices, SortedInsertionKeepsOneOfEachNumberInUnsignedOrder)
{
    TBooleanDynArray reponses;
    for (Cardinal v : {5u, 3u, 5u, 9u, 4294967295u, 1u})
        reponses.append(table->InsererTrie(v));
    EXPECT_EQ(reponses, (TBooleanDynArray{true, true, false, true, true, true}));
    EXPECT_EQ(Contenu(table), (TCardinalDynArray{1, 3, 5, 9, 4294967295u}));
}

TEST_F(TableauIndices, SortedSearchGivesWhereTheNumberIsOrBelongs)
{
    Integer position = -1;
    EXPECT_FALSE(table->ChercherTrie(4, position));
    EXPECT_EQ(position, 1);
    for (Cardinal v : {3u, 5u, 9u})
        table->InsererTrie(v);
    struct Cas
    {
        Cardinal Valeur;
        bool Trouve;
        Integer Position;
    };
    for (const Cas& c : {Cas{4, false, 2}, Cas{10, false, 4}, Cas{0, false, 1}, Cas{3, true, 1}, Cas{5, true, 2}, Cas{9, true, 3}}) {
        EXPECT_EQ(table->ChercherTrie(c.Valeur, position), c.Trouve) << c.Valeur;
        EXPECT_EQ(position, c.Position) << c.Valeur;
    }
}

TEST_F(TableauIndices, DuplicatesAreRemovedKeepingFirstOccurrences)
{
    for (Cardinal v : {7u, 2u, 7u, 2u, 1u})
        EXPECT_TRUE(table->Ajouter(v));
    Integer position = 0;
    EXPECT_TRUE(table->Chercher(2, position));
    EXPECT_EQ(position, 2);
    table->SupprimerDoublons();
    EXPECT_EQ(Contenu(table), (TCardinalDynArray{7, 2, 1}));
}

TEST_F(TableauIndices, AppendingGrowsByStepsAndCopiesIntoAnEmptyTable)
{
    for (Cardinal v = 1; v <= 17; ++v)
        autre->Ajouter(v);
    EXPECT_EQ(autre->Taille(), 32);
    table->AjouterTableau(autre);
    EXPECT_EQ(table->Taille(), 32);
    EXPECT_EQ(Contenu(table), Contenu(autre));
    table->AjouterTableau(autre);
    EXPECT_EQ(table->NbIndices(), 34);
    EXPECT_EQ(table->Taille(), 48);
    table->AjouterTableau(table);
    EXPECT_EQ(table->NbIndices(), 68);
    EXPECT_EQ(table->GetIndice(67), 17u);
    EXPECT_THROW(table->GetIndice(68), ERangeError);
    EXPECT_THROW(table->GetIndice(-1), ERangeError);
}

// A growth step of 0 or less would leave a full table without room.
TEST_F(TableauIndices, AStepOfZeroStillGrows)
{
    for (Integer pas : {0, -5}) {
        TTableauIndices* t = Nouveau<TTableauIndices>(pas);
        for (Cardinal v : {3u, 1u, 2u})
            t->InsererTrie(v);
        t->Ajouter(1);
        EXPECT_EQ(Contenu(t), (TCardinalDynArray{1, 2, 3, 1}));
        t->AjouterTableau(t);
        EXPECT_EQ(t->NbIndices(), 8);
        Liberer(t);
    }
}

TEST_F(TableauIndices, GoldenBytesAndRoundTripAsAnObject)
{
    for (Cardinal v : {1u, 4294967295u})
        table->Ajouter(v);
    const QByteArray octets = Ecrire([&](IFormatter* f) { f->EcrireObjet(table, TFSTout::Format()); });
    EXPECT_EQ(Hex(octets), Joindre({HexChaine(u"TTABLEAUINDICES"_s), "02 00 00 00 01 00 00 00 FF FF FF FF"}));

    for (Cardinal v = 3; v <= 17; ++v)
        table->Ajouter(v);
    const QByteArray dix7 = Ecrire([&](IFormatter* f) { f->EcrireObjet(table, TFSTout::Format()); });
    TObject* lu = Lire(dix7, [](IFormatter* f) { return f->LireObjet(TFSTout::Format()); });
    auto* relu = dynamic_cast<TTableauIndices*>(lu);
    ASSERT_NE(relu, nullptr);
    EXPECT_EQ(relu->IncrementTaille(), 16);
    EXPECT_EQ(relu->Taille(), 32);
    EXPECT_EQ(Contenu(relu), Contenu(table));
    EXPECT_FALSE(relu->AutoLiberation());
    Liberer(relu);

    // Only its own instanciator is declared.
    const Ref<IMetaInfoClasse> meta = TSingletonMetaInfo::GetMetaInfoClasse(TTableauIndices::Classe());
    EXPECT_TRUE(meta.Interroger<IInstanciateur>());
    EXPECT_FALSE(meta.Interroger<IInstanciateurObjetSerialisable>());
}

TEST_F(TableauIndices, ReadingReplacesTheContentAndRefusesCountsBeyondTheData)
{
    table->Ajouter(99);
    Lire(Octets("01 00 00 00 05 00 00 00"), [&](IFormatter* f) {
        table->Deserialiser(f, TFSTout::Format());
        return 0;
    });
    EXPECT_EQ(Contenu(table), (TCardinalDynArray{5}));
    EXPECT_EQ(table->Taille(), 16);

    for (const char* hex : {"FF FF FF 7F 01 00 00 00", "03 00 00 00 01 00 00 00 02 00 00 00", "FE FF FF FF"}) {
        EXPECT_THROW(Lire(Octets(hex),
                          [&](IFormatter* f) {
                              autre->Deserialiser(f, TFSTout::Format());
                              return 0;
                          }),
                     EReadError)
            << hex;
        EXPECT_EQ(autre->NbIndices(), 0);
    }
}

} // namespace
