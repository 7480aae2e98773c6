// Functional rights: the flag mapping both ways, the stored image, the
// default sets, and nested elevations.

#include "admin/DroitsFonctionnels.h"
#include "admin/ElevateurDroitsFonctionnels.h"
#include "admin/I_GestionDroitsFonctionnels.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TypeIndicateursDroitsFonctionnels TousLesIndicateurs()
{
    TypeIndicateursDroitsFonctionnels resultat;
    resultat.Indicateurs.fill(true);
    return resultat;
}

TEST(DroitsFonctionnels, CorrespondanceDansLesDeuxSens)
{
    // Flags named in the table, and their rights.
    const std::pair<int, int> cas[] = {{0, 1}, {1, 3}, {4, 100}, {5, 102}, {6, 101}, {33, 33}, {34, 28},
                                       {35, 103}, {67, 153}, {74, 151}, {91, 162}, {105, 220}};
    for (auto [indicateur, droit] : cas) {
        EXPECT_EQ(CDroitsDesIndicateurs[std::size_t(indicateur)], droit);
        EXPECT_EQ(IndicateurDuDroit(TypeDroitGroupeUtilisateurs(droit)), indicateur);
        TypeDroitsGroupeUtilisateurs seul;
        seul.Inclure(droit);
        const TypeIndicateursDroitsFonctionnels indicateurs = DroitsEnIndicateurs(seul);
        for (int k = 0; k < CNombreIndicateursDroitsFonctionnels; ++k)
            EXPECT_EQ(indicateurs[k], k == indicateur) << droit << " " << k;
        EXPECT_EQ(IndicateursEnDroits(indicateurs), seul);
    }
    for (int droit : {0, 2, 29, 54, 150, 83, 99, 104, 149, 173, 219, 221, 255})
        EXPECT_EQ(IndicateurDuDroit(TypeDroitGroupeUtilisateurs(droit)), -1) << droit;
}

TEST(DroitsFonctionnels, TousLesIndicateurs)
{
    const TypeDroitsGroupeUtilisateurs droits = IndicateursEnDroits(TousLesIndicateurs());
    EXPECT_EQ(droits.Nombre(), 106);
    for (int d : {2, 29, 54, 150})
        EXPECT_FALSE(droits.Contient(d)) << d;
    // The administrator's default set holds them, the flags cannot.
    const TypeDroitsGroupeUtilisateurs admin = DroitsParDefautDeGenreAutorisation(TypeGenreAutorisation::GA_Admin);
    EXPECT_EQ(IndicateursEnDroits(DroitsEnIndicateurs(admin)), admin - DroitsDeAa(2, 2) - DroitsDeAa(29, 29)
                                                                      - DroitsDeAa(54, 54) - DroitsDeAa(150, 150));
    EXPECT_EQ(DroitsEnIndicateurs(droits), TousLesIndicateurs());
}

TEST(DroitsFonctionnels, Image32Octets)
{
    TypeDroitsGroupeUtilisateurs droits;
    droits.Inclure(1).Inclure(9).Inclure(255);
    const TBytes image = DroitsEnTableau(droits);
    ASSERT_EQ(image.size(), 32);
    EXPECT_EQ(quint8(image[0]), 0x02);
    EXPECT_EQ(quint8(image[1]), 0x02);
    EXPECT_EQ(quint8(image[31]), 0x80);
    EXPECT_EQ(DroitsEnTableau({}), TBytes(32, '\0'));
    EXPECT_EQ(TableauEnDroits(image), droits);

    // A new group's array is empty; a short one gives what it has; a longer
    // one gives its first 32 bytes; bit 0 never counts.
    EXPECT_TRUE(TableauEnDroits(TBytes()).EstVide());
    EXPECT_EQ(TableauEnDroits(TBytes("\x02\x02", 2)), DroitsDeAa(1, 1) + DroitsDeAa(9, 9));
    EXPECT_EQ(TableauEnDroits(image + TBytes(8, '\xff')), droits);
    EXPECT_TRUE(TableauEnDroits(TBytes("\x01", 1)).EstVide());
}

TEST(DroitsFonctionnels, DroitsParDefaut)
{
    struct TCas
    {
        TypeGenreAutorisation Genre;
        int Nombre;
        std::set<int> Avec, Sans;
    };
    const TCas cas[] = {
        {TypeGenreAutorisation::GA_Admin, 105, {1, 82, 150, 172, 54}, {0, 83, 100, 103, 149, 173, 220}},
        {TypeGenreAutorisation::GA_Modif, 92, {1, 33, 38, 73, 82, 150, 155, 172}, {34, 37, 41, 66, 72, 74, 81, 154, 162, 163, 167, 100}},
        {TypeGenreAutorisation::GA_ModifRestreinte, 27, {50, 55, 62, 82, 100, 103}, {1, 56, 61, 66, 74, 150}},
        {TypeGenreAutorisation::GA_Consult, 27, {50, 55, 62, 82, 100, 103}, {1, 56, 61, 66, 74, 150}},
    };
    for (const TCas& c : cas) {
        const TypeDroitsGroupeUtilisateurs droits = DroitsParDefautDeGenreAutorisation(c.Genre);
        EXPECT_EQ(droits.Nombre(), c.Nombre) << NomValeur(c.Genre).toStdString();
        for (int d : c.Avec)
            EXPECT_TRUE(droits.Contient(d)) << NomValeur(c.Genre).toStdString() << " " << d;
        for (int d : c.Sans)
            EXPECT_FALSE(droits.Contient(d)) << NomValeur(c.Genre).toStdString() << " " << d;
    }
}

TEST(ElevateurDroitsFonctionnels, ElevationsImbriquees)
{
    TGestionnaireElevateurDroitsFonctionnels* gestionnaire = Nouveau<TGestionnaireElevateurDroitsFonctionnels>();
    const TypeDroitsFonctionnelsElevers suppression{TypeDroitFonctionnelElever::dfe_SuppressionDeCoursAutorisee};
    {
        Ref<IElevateurDroitsFonctionnels> a = gestionnaire->Elever(suppression);
        {
            Ref<IElevateurDroitsFonctionnels> b = gestionnaire->Elever(suppression);
            EXPECT_EQ(gestionnaire->ListeString().Count(), 2);
        }
        EXPECT_TRUE(gestionnaire->EstUnDroitElever(TypeDroitFonctionnelElever::dfe_SuppressionDeCoursAutorisee));
        EXPECT_FALSE(gestionnaire->EstUnDroitElever(TypeDroitFonctionnelElever::dfe_ModificationDeCoursAutorisee));
    }
    EXPECT_FALSE(gestionnaire->EstUnDroitElever(TypeDroitFonctionnelElever::dfe_SuppressionDeCoursAutorisee));
    EXPECT_EQ(gestionnaire->ListeString().Count(), 0);

    {
        Ref<IElevateurDroitsFonctionnels> vide = gestionnaire->Elever({});
        EXPECT_EQ(gestionnaire->ListeString().Count(), 0);
        Ref<IElevateurDroitsFonctionnels> deux = gestionnaire->Elever(
            {TypeDroitFonctionnelElever::dfe_AffecterEtudiantAPromotion,
             TypeDroitFonctionnelElever::dfe_ModificationDeCoursAutorisee});
        // In increasing order of the values, by name.
        ASSERT_EQ(gestionnaire->ListeString().Count(), 2);
        EXPECT_EQ(gestionnaire->ListeString()[0], QStringLiteral("dfe_ModificationDeCoursAutorisee"));
        EXPECT_EQ(gestionnaire->ListeString()[1], QStringLiteral("dfe_AffecterEtudiantAPromotion"));
    }
    EXPECT_EQ(gestionnaire->ListeString().Count(), 0);

    // A handle kept past its manager lowers nothing and does not crash.
    Ref<IElevateurDroitsFonctionnels> tardif = gestionnaire->Elever(suppression);
    Liberer(gestionnaire);
    tardif = nullptr;
}

TEST(DroitsFonctionnels, IdentifiantsDesInterfaces)
{
    EXPECT_EQ(IGestionDroitsFonctionnelsAdmin::IID, GuidDe("{6206833A-B5C8-4F82-AEA6-2E469BE6F775}"));
    EXPECT_EQ(IGestionDroitsFonctionnelsBase::IID, GuidDe("{AC8CE394-E4E1-4BBD-AC23-EC725B5CD058}"));
    EXPECT_EQ(IElevateurDroitsFonctionnels::IID, GuidDe("{A1C3A100-47A5-4071-9637-DD881ED92258}"));
}

} // namespace
