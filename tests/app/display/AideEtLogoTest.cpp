#include "app/display/FicheLogo.h"
#include "app/display/GestionAppelAideEnLigne.h"
#include "app/display/ImplMoteurAffichage.h"

#include "tests/app/display/ApplicationEssai.h"

#include "app/core/InformationApplication.h"
#include "app/core/OptionsShell.h"

#include <gtest/gtest.h>

namespace {

class TInformationEssai : public TInformationApplication
{
    CV_CLASSE(TInformationEssai, TInformationApplication)
public:
    TInformationEssai() : TInformationApplication(QStringLiteral("Essai"), TypeVersion{{2026, 1}}, 0) {}
    TypeProduitCalvernSystems GetProduit() override { return Produit; }
    TypeProduitCalvernSystems Produit = TypeProduitCalvernSystems::PCV_OB;
};

class TGroupesEssai : public TCVGroupesDeTravail
{
    CV_CLASSE(TGroupesEssai, TCVGroupesDeTravail)
public:
    TGroupesEssai() : TCVGroupesDeTravail(nullptr) {}
};

class AideEnLigne : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplicationAffichage();
        Ancien = OptionsCommunProduits().GestionAppelAideEnLigne;
        OptionsCommunProduits().GestionAppelAideEnLigne.urldevactive = true;
        OptionsCommunProduits().GestionAppelAideEnLigne.urldev = QStringLiteral("https://aide.example/index.php");
        auto* groupes = Nouveau<TGroupesEssai>();
        auto* g = Nouveau<TGroupeDeTravail>(groupes, QStringLiteral("PLANNINGS"));
        g->Libelle = QStringLiteral("Plannings");
        auto* o = Nouveau<TOnglet>(g->Enfants, QStringLiteral("Liste"));
        o->Libelle = QStringLiteral("Liste des cours");
        Cours = Nouveau<TCVAffichage>(o->Enfants, QStringLiteral("Cours"));
        Cours->Libelle = QStringLiteral("Cours & séances");
        Moteur = Ref<TMoteurAffichage>(Nouveau<TMoteurAffichage>(groupes, Nouveau<TCVCompositionAffichage>(), nullptr,
                                                                 TypeOptionsMoteurAffichage{}, QString()));
        Info = Ref<TInformationEssai>(Nouveau<TInformationEssai>());
        Aide = std::make_unique<TGestionAppelAideEnLigne>(Ref<IInformationApplication>(Info.Get()),
                                                          Ref<IMoteurAffichage>(Moteur.Get()));
    }
    void TearDown() override
    {
        Aide.reset();
        Moteur->GetComposition()->ChangerAffichage(nullptr, nullptr);
        Moteur = Ref<TMoteurAffichage>();
        OptionsCommunProduits().GestionAppelAideEnLigne = Ancien;
    }
    TypeOptionsCPGestionAppelAideEnLigne Ancien;
    TCVAffichage* Cours = nullptr;
    Ref<TMoteurAffichage> Moteur;
    Ref<TInformationEssai> Info;
    std::unique_ptr<TGestionAppelAideEnLigne> Aide;
};

TEST_F(AideEnLigne, SansAffichageQuatreParametres)
{
    const QString adresse = Aide->AdresseAide();
    EXPECT_TRUE(adresse.startsWith(QStringLiteral("https://aide.example/index.php?p=")));
    EXPECT_TRUE(adresse.endsWith(QStringLiteral("&lg=fr&l=ob&m=2026"))) << adresse.toStdString();
    Info->Produit = TypeProduitCalvernSystems::PCV_OUTIL;
    EXPECT_TRUE(Aide->AdresseAide().contains(QStringLiteral("&l=inconnu&")));
}

TEST_F(AideEnLigne, CheminDeLAffichageCourant)
{
    Moteur->GetComposition()->ChangerAffichage(Cours, nullptr);
    QString ids, libelles;
    ASSERT_TRUE(Aide->CheminAffichageCourant(ids, libelles));
    EXPECT_EQ(ids, QStringLiteral("PLANNINGS_Liste_Cours"));
    EXPECT_EQ(libelles, QStringLiteral("Plannings > Liste des cours > Cours & séances"));
    const QString adresse = Aide->AdresseAide();
    EXPECT_TRUE(adresse.contains(QStringLiteral("&c=PLANNINGS_Liste_Cours&cl=Plannings+%3E+Liste+des+cours+%3E+Cours+%26+s%C3%A9ances")))
        << adresse.toStdString();
    QString ouverte;
    auto ancien = TGestionAppelAideEnLigne::Ouvreur();
    TGestionAppelAideEnLigne::Ouvreur() = [&](const QString& a) { ouverte = a; return true; };
    Aide->OuvrirAideAffichageCourant();
    TGestionAppelAideEnLigne::Ouvreur() = ancien;
    EXPECT_EQ(ouverte, adresse);
}

TEST(Logo, ImageParGenreDApplication)
{
    EXPECT_EQ(TGestionLogo::NomGraphic(TypeGenreApplicationCalvern::GAC_Client, true), QStringLiteral("AccueilOBClientAvecBandeau"));
    EXPECT_EQ(TGestionLogo::NomGraphic(TypeGenreApplicationCalvern::GAC_Client, false), QStringLiteral("AccueilOBClient"));
    EXPECT_EQ(TGestionLogo::NomGraphic(TypeGenreApplicationCalvern::GAC_ServiceWeb, false), QStringLiteral("AccueilOBServiceWeb"));
    EXPECT_EQ(TGestionLogo::NomGraphicBandeau(TypeGenreApplicationCalvern::GAC_ServeurDonnees), QString());
    AssurerApplicationAffichage();
    auto* logo = Nouveau<TFicheLogo>(nullptr, TypeGenreApplicationCalvern::GAC_Monoposte);
    EXPECT_TRUE(logo->LogoBandeau()->Visible());
    EXPECT_EQ(logo->LogoBandeau()->Height(), 200);
    EXPECT_EQ(logo->Logo()->Align(), TAlign::alClient);
    Liberer(logo);
    logo = Nouveau<TFicheLogo>(nullptr, TypeGenreApplicationCalvern::GAC_ServeurHttp);
    EXPECT_FALSE(logo->LogoBandeau()->Visible());
    Liberer(logo);
}

} // namespace
