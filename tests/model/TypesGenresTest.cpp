// Kinds of resources, authors and families; archive folder names.

#include "model/ArchiveFichiersExternes.h"
#include "model/Type_GenreFamilles.h"
#include "model/Type_GenreRessource.h"
#include "model/Type_Modifiant.h"

#include "compat/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using GR = TypeGenreRessource;
using GF = TypeGenreFamilles;

TEST(TypeGenreRessource, NomsEtConversions)
{
    struct TCas
    {
        int Ordinal;
        const char* Nom;
        const char* Tronque;
        const char* Pluriel;
        TypeGenreRessourceEx Ex;
    };
    const TCas cas[] = {
        {0, "Professeur", "Professeu", "Enseignants", TypeGenreRessourceEx::ProfesseurEx},
        {1, "Groupe", "Group", "Regroupements", TypeGenreRessourceEx::GroupeEx},
        {2, "Classe", "Class", "Promotions", TypeGenreRessourceEx::ClasseEx},
        {3, "TD", "T", "TD", TypeGenreRessourceEx::PartieEx},
        {4, "Option", "Optio", "Options", TypeGenreRessourceEx::PartieEx},
        {5, "Salle", "Sall", "Salles", TypeGenreRessourceEx::SalleEx},
        {6, "", "", "", TypeGenreRessourceEx::InvalideEx},
        {200, "", "", "", TypeGenreRessourceEx::InvalideEx},
    };
    for (const TCas& c : cas) {
        const GR g = GR(c.Ordinal);
        EXPECT_EQ(NomGenreRessource(g), QString::fromUtf8(c.Nom)) << c.Ordinal;
        EXPECT_EQ(NomGenreRessourceTronque(g), QString::fromUtf8(c.Tronque)) << c.Ordinal;
        EXPECT_EQ(LibellePlurielGenreRessource(g), QString::fromUtf8(c.Pluriel)) << c.Ordinal;
        EXPECT_EQ(GenreRessourceVersGenreRessourceEx(g), c.Ex) << c.Ordinal;
    }
}

TEST(TypeModifiant, ValeurEtNoms)
{
    const TypeModifiant a = TypeModifiant::Create(TypeGenreModifiant::dmUtilisateur, 4);
    const TypeModifiant b = TypeModifiant::Create(TypeGenreModifiant::dmRessource, 4);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == TypeModifiant::Create(TypeGenreModifiant::dmUtilisateur, 4));
    EXPECT_EQ(NomGenreModifiant(TypeGenreModifiant::dmRessource), QStringLiteral("dmRessource"));
    EXPECT_EQ(NomGenreModifiant(TypeGenreModifiant(2)), QString());
}

TEST(TypeGenreFamilles, TextesEtConversions)
{
    EXPECT_EQ(LibelleGenreFamille(GF::GF_Eleves), QStringLiteral("Étudiants"));
    EXPECT_EQ(LibelleGenreFamille(GF(15)), QString());
    EXPECT_EQ(GenreFamilleDepuisLibelle(QStringLiteral("Salles")), GF::GF_Salles);
    EXPECT_EQ(GenreFamilleDepuisLibelle(QStringLiteral("salles")), GF::GF_Matieres);
    EXPECT_EQ(GenreFamilleVersTexte(GF::GF_Cursus), QStringLiteral("GF_Cursus"));
    EXPECT_EQ(GenreFamilleVersTexte(GF(15)), QString());
    EXPECT_EQ(GenreFamilleDepuisTexte(QStringLiteral("GF_Modules")), GF::GF_Modules);
    EXPECT_EQ(GenreFamilleDepuisTexte(QStringLiteral("gf_modules")), GF::GF_Matieres);
    EXPECT_EQ(GenresFamillesVersTexte({GF::GF_Salles, GF::GF_Matieres}), QStringLiteral("GF_Matieres, GF_Salles"));
    EXPECT_FALSE(GenresFamillesSeCroisent({}, {}));
    EXPECT_FALSE(GenresFamillesSeCroisent({GF::GF_Cours}, {GF::GF_TypologiesCours}));
    EXPECT_TRUE(GenresFamillesSeCroisent({GF::GF_Cours, GF::GF_Salles}, {GF::GF_Salles}));
}

} // namespace

namespace {

TEST(TypeGenreFamilles, ListeOfferteDansLOrdreDesLibelles)
{
    auto libelles = [](const TypeArrayOfGenreFamilles& AGenres) {
        QStringList l;
        for (GF g : AGenres)
            l << LibelleGenreFamille(g);
        return l;
    };
    EXPECT_EQ(libelles(ListeGenresFamilles(false, false, false, false, false)),
              (QStringList{"Calendriers", "Cours", "Enseignants", "Matières", "Promotions", "Salles", "Types"}));
    // Grading periods and internships need the students too.
    EXPECT_EQ(ListeGenresFamilles(true, false, true, false, false), ListeGenresFamilles(false, false, false, false, false));
    const TypeArrayOfGenreFamilles tous = ListeGenresFamilles(true, true, true, true, true);
    EXPECT_EQ(tous.size(), 14);
    EXPECT_FALSE(tous.contains(GF::GF_CalendriersNotation));
    EXPECT_EQ(GenreFamilleExVersGenreFamille(TypeGenreFamilleEx::FamTypologieCoursEx), GF::GF_TypologiesCours);
    EXPECT_EQ(GenreFamilleExVersGenreFamille(TypeGenreFamilleEx::FamGroupeEx), GF::GF_Cours);
    EXPECT_EQ(GenreFamilleExVersGenreFamille(TypeGenreFamilleEx::FamAucuneEx), GF::GF_Cours);
}

TEST(ArchiveFichiersExternes, NomsDesDossiers)
{
    struct TCas
    {
        Integer Genre;
        const char* Nom;
    };
    const TCas cas[] = {{1, "DocJoints"}, {2, "Courriers"}, {11, "Courriers"}, {4, "FormatImpresion"}, {5, "Base"}, {21, "Base"}, {12, "QCM"}, {16, "QCM"}, {31, "DocJointMemoCours"}, {26, "FormatImportExport"}};
    for (const TCas& c : cas)
        EXPECT_EQ(NomNoeudArchiveGenre(c.Genre), QString::fromLatin1(c.Nom)) << c.Genre;
    for (Integer genre : {0, 6, 15, 32, 1000, -1, -2147483647 - 1}) {
        try {
            NomNoeudArchiveGenre(genre);
            ADD_FAILURE() << genre;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Pas de correspondance trouvée pour ce type de fichier : %1").arg(genre));
        }
    }
}

} // namespace
