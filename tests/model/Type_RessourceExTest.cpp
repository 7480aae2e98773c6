#include "model/Type_RessourceEx.h"

#include "compat/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using G = TypeGenreRessourceEx;

TypeRessourceEx R(G AGenre, Cardinal ANumero)
{
    return RessourceEx(AGenre, ANumero);
}

TEST(TypeRessourceEx, ValeurEtOrdre)
{
    EXPECT_EQ(sizeof(TypeRessourceEx), 8u);
    EXPECT_TRUE(R(G::ProfesseurEx, 0).EstInvalide());
    EXPECT_TRUE(R(G::InvalideEx, 12).EstInvalide());
    EXPECT_FALSE(R(G::SalleEx, 1).EstInvalide());
    TypeRessourceEx r = R(G::SalleEx, 4);
    r.InitInvalide();
    EXPECT_EQ(r, R(G::InvalideEx, 0));
    EXPECT_EQ(RessourceExGroupeNul(), R(G::GroupeEx, 0));
    EXPECT_TRUE(R(G::ProfesseurEx, 9) < R(G::GroupeEx, 1));
    EXPECT_TRUE(R(G::ClasseEx, 3) < R(G::ClasseEx, 5));
    EXPECT_FALSE(R(G::ClasseEx, 5) < R(G::ClasseEx, 5));
    EXPECT_TRUE(R(G::ClasseEx, 5) != R(G::PartieEx, 5));
}

TEST(TypeEnsembleRessourceEx, Algebre)
{
    TypeEnsembleRessourceEx a = TypeEnsembleRessourceEx::Create({R(G::ClasseEx, 5), R(G::ClasseEx, 3)});
    EXPECT_EQ(a.Items(), TypeRessourceExDynArray({R(G::ClasseEx, 3), R(G::ClasseEx, 5)}));
    EXPECT_FALSE(a.Add(R(G::ClasseEx, 3)));
    EXPECT_EQ(a.Count(), 2);
    EXPECT_TRUE(a.Add(R(G::SalleEx, 1)));
    EXPECT_EQ(a[-1], R(G::SalleEx, 1));
    EXPECT_THROW(a[a.Count()], ERangeError);
    a.Remove({R(G::SalleEx, 1)});

    const TypeEnsembleRessourceEx moins = a - TypeEnsembleRessourceEx::Create({R(G::ClasseEx, 5)});
    EXPECT_EQ(moins.Items(), TypeRessourceExDynArray({R(G::ClasseEx, 3)}));
    const TypeEnsembleRessourceEx plus = a + TypeEnsembleRessourceEx::Create({R(G::ProfesseurEx, 9), R(G::ClasseEx, 5)});
    EXPECT_EQ(plus.Items(),
              TypeRessourceExDynArray({R(G::ProfesseurEx, 9), R(G::ClasseEx, 3), R(G::ClasseEx, 5)}));
    const TypeEnsembleRessourceEx fois = plus * TypeEnsembleRessourceEx::Create({R(G::ClasseEx, 5), R(G::EleveEx, 2)});
    EXPECT_EQ(fois.Items(), TypeRessourceExDynArray({R(G::ClasseEx, 5)}));

    // A copy shares its items until written: the first value stays.
    TypeEnsembleRessourceEx copie = a;
    EXPECT_TRUE(copie.Add(R(G::EleveEx, 7)));
    EXPECT_EQ(a.Count(), 2);
    EXPECT_FALSE(a.Contains(R(G::EleveEx, 7)));
    EXPECT_TRUE(copie.Contains(R(G::EleveEx, 7)));
}

TEST(TypeListeRessourceEx, IndexOfEtCopie)
{
    TypeListeRessourceEx l;
    for (Cardinal n : {4u, 2u, 4u, 1u})
        l.Append(R(G::SalleEx, n));
    EXPECT_EQ(l.IndexOf(R(G::SalleEx, 4)), 0);
    EXPECT_EQ(l.IndexOf(R(G::SalleEx, 4), 1), 2);
    EXPECT_EQ(l.IndexOf(R(G::SalleEx, 9)), -5);
    EXPECT_EQ(l.IndexOf(R(G::SalleEx, 1), -1), 3);
    TypeListeRessourceEx copie;
    copie.Assign(l);
    copie.SetVal(0, R(G::EleveEx, 1));
    EXPECT_EQ(l[0], R(G::SalleEx, 4));
    EXPECT_THROW(l[4], ERangeError);
}

TEST(TypeRessourceEx, FonctionsDeLUnite)
{
    EXPECT_EQ(GenresDesRessourcesEx({R(G::SalleEx, 1), R(G::ClasseEx, 0), R(G::EleveEx, 2)}),
              TypeGenresRessourcesEx({G::SalleEx, G::EleveEx}));
    EXPECT_EQ(RessourcesExDeGenre(G::MatiereEx, {3, 1}), TypeRessourceExDynArray({R(G::MatiereEx, 3), R(G::MatiereEx, 1)}));
    EXPECT_EQ(NomsGenresRessourcesEx({G::SalleEx, G::ClasseEx}), QStringLiteral("ClasseEx, SalleEx"));
    EXPECT_EQ(NomsGenresRessourcesEx({G::PersonnelEx, G::MatiereEx}), QStringLiteral("PersonnelEx, MatiereEx"));
    EXPECT_EQ(NomsGenresRessourcesEx({}), QString());
    EXPECT_EQ(NomGenreRessourceEx(G::MatiereEx), QStringLiteral("MatiereEx"));
    EXPECT_EQ(GenreFamilleDeGenreRessource(G::PartieEx), TypeGenreFamilleEx::FamClasseEx);
    EXPECT_EQ(GenreFamilleDeGenreRessource(G::PartitionEx), TypeGenreFamilleEx::FamAucuneEx);
    EXPECT_EQ(GenreFamilleDeGenreRessource(G::InvalideEx), TypeGenreFamilleEx::FamAucuneEx);
    const TypeGenresRessourcesEx genres{G::ProfesseurEx, G::InvalideEx};
    EXPECT_EQ(TMethodesGenresRessources::GenresRessourcesExEnCardinal(genres), 0x801u);
    EXPECT_EQ(TMethodesGenresRessources::CardinalEnGenresRessourcesEx(0xFFFF0801u), genres);
}

} // namespace
