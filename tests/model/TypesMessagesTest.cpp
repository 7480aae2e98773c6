// Categories, recipients, visibility, products and origins of message templates.

#include "model/Type_CategorieMessage.decl.h"
#include "model/Type_GenreIndividu.h"
#include "model/Type_OptionVisibiliteMessage.h"
#include "model/Type_OrigineCreationLettreType.decl.h"
#include "model/Type_OrigineCreationSMSType.h"
#include "model/Type_ProduitCalvernSystems.h"

#include <gtest/gtest.h>

namespace {

using GI = TypeGenreIndividu;

TEST(TypesMessages, Destinataires)
{
    struct TCas
    {
        GI Genre;
        const char* Libelle;
        const char* Pluriel;
        Integer Code;
        const char* Prefixe;
    };
    const TCas cas[] = {
        {GI::GI_Enseignant, "Enseignant", "Enseignants", 100, "ENS_"},
        {GI::GI_Etudiant, "Étudiant", "Étudiants", 102, "ETU_"},
        {GI::GI_Parent, "Parent", "Parents", 101, "PAR_"},
        {GI::GI_Personnel, "Personnel", "Personnel", 103, "PERS_"},
        {GI::GI_ResponsableEntreprise, "Responsable d'entreprise", "Responsables d'entreprise", 106, "RPENT_"},
        {GI::GI_MaitreDeStage, "Maître de stage", "Maîtres de stage", 104, "MDS_"},
        {GI(6), "", "", 0, ""},
    };
    for (const TCas& c : cas) {
        EXPECT_EQ(LibelleGenreIndividu(c.Genre), QString::fromUtf8(c.Libelle));
        EXPECT_EQ(LibellePlurielGenreIndividu(c.Genre), QString::fromUtf8(c.Pluriel));
        EXPECT_EQ(CodeGenreIndividu(c.Genre), c.Code);
        EXPECT_EQ(PrefixeGenreIndividu(c.Genre), QString::fromUtf8(c.Prefixe));
    }
}

TEST(TypesMessages, VisibiliteEtProduits)
{
    using O = TypeOptionVisibiliteMessage;
    EXPECT_EQ(LibelleEnsembleOptionVisibiliteMessage({O::OVM_Client}), QString());
    EXPECT_EQ(LibelleEnsembleOptionVisibiliteMessage({O::OVM_Etudiants, O::OVM_Client}), QStringLiteral("Étudiants, "));
    EXPECT_EQ(LibelleEnsembleOptionVisibiliteMessage({}), QString());
    EXPECT_EQ(TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal({O::OVM_Client}), 2u);
    EXPECT_EQ(TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(0x103u),
              TypeEnsembleOptionVisibiliteMessage({O::OVM_Etudiants, O::OVM_Client}));

    const TypeProduitsMessage ob{TypeProduitCalvernSystems::PCV_OB};
    EXPECT_EQ(TypeProduitsMessage::TailleOctets, 1);
    EXPECT_EQ(ob.Octets()[0], 16);
    const TypeProduitsMessage tous{TypeProduitCalvernSystems::PCV_STADENA, TypeProduitCalvernSystems::PCV_KRT,
                                   TypeProduitCalvernSystems::PCV_NOTAVIA, TypeProduitCalvernSystems::PCV_OB};
    EXPECT_EQ(tous.Octets()[0], 0x1E);
}

TEST(TypesMessages, OriginesPartagentLeursTextes)
{
    using L = TypeOrigineCreationLettreType;
    EXPECT_EQ(LibelleOrigineCreationLettreType(L(2)), LibelleOrigineCreationLettreType(L(3)));
    EXPECT_EQ(LibelleOrigineCreationLettreType(L(2)), LibelleOrigineCreationLettreType(L(12)));
    EXPECT_EQ(LibelleOrigineCreationLettreType(L(6)), LibelleOrigineCreationLettreType(L(7)));
    EXPECT_EQ(LibelleOrigineCreationLettreType(L(8)), LibelleOrigineCreationLettreType(L(9)));
    EXPECT_EQ(LibelleOrigineCreationLettreType(L(16)), LibelleOrigineCreationLettreType(L(17)));
    EXPECT_EQ(LibelleOrigineCreationLettreType(L::OCLT_Pre_EnsMotDePasse), QStringLiteral("Connexion des $R§enseignants"));
    EXPECT_EQ(LibelleOrigineCreationLettreType(L(18)), QString());
    EXPECT_EQ(Convertir(L::OCLT_Pre_ParDemandeJustifRet), 17);
    EXPECT_THROW(Convertir(L(18)), ERangeError);
    EXPECT_EQ(Convertir(TypeCategorieMessage::CM_Appel), 9);
    EXPECT_EQ(LibelleCategorieMessage(TypeCategorieMessage::CM_AssiduiteStage), QStringLiteral("Stage > Assiduite"));

    using S = TypeOrigineCreationSMSType;
    EXPECT_EQ(LibelleOrigineCreationSMSType(S(3)), LibelleOrigineCreationSMSType(S(4)));
    EXPECT_EQ(LibelleOrigineCreationSMSType(S(5)), LibelleOrigineCreationSMSType(S(6)));
    EXPECT_EQ(LibelleOrigineCreationSMSType(S(2)), LibelleOrigineCreationSMSType(S(7)));
    EXPECT_EQ(LibelleOrigineCreationSMSType(S(2)), LibelleOrigineCreationSMSType(S(8)));
}

TEST(TypesMessages, TextesParDefautDesSMS)
{
    using S = TypeOrigineCreationSMSType;
    EXPECT_EQ(TexteParDefautSMSType(S::OCSMST_Utilisateur, GI::GI_Enseignant), QString());
    EXPECT_EQ(TexteParDefautSMSType(S::OCSMST_Expl_MotDePasse, GI::GI_Etudiant),
              QStringLiteral("«EspaceNET»\r\nIdentifiant : «IdentNetEtu.» Mot de passe : «MotDePasseEtu.»"));
    EXPECT_TRUE(TexteParDefautSMSType(S::OCSMST_Expl_MotDePasse, GI::GI_Personnel).startsWith("Connexion à Orbalis\r\n"));
    for (GI g : {GI::GI_Parent, GI::GI_ResponsableEntreprise, GI::GI_MaitreDeStage})
        EXPECT_EQ(TexteParDefautSMSType(S::OCSMST_Expl_MotDePasse, g), QString());
    EXPECT_EQ(TexteParDefautSMSType(S::OCSMST_Expl_EnsBonneRentree, GI::GI_Parent), QStringLiteral("Bonne rentrée"));
    EXPECT_TRUE(TexteParDefautSMSType(S::OCSMST_Pre_RespRetardEleve, GI::GI_Parent).contains("«MatiereRetard»"));
    EXPECT_EQ(TexteParDefautSMSType(S(9), GI::GI_Parent), QString());
}

} // namespace
