// The contract of deferred treatments and the typed lookups of the
// extension dictionary.

#include "transport/client/TraitementDiffere.h"

#include <gtest/gtest.h>

namespace {

class TTraitementEssai : public TTraitementDiffere
{
    CV_CLASSE(TTraitementEssai, TTraitementDiffere)
    TTraitementEssai() = default;
    bool ExecuterTraitement() override
    {
        ++Executions;
        return true;
    }
    int Executions = 0;
};

TEST(TraitementDiffere, LesOperationsParDefaut)
{
    auto* traitement = Nouveau<TTraitementEssai>();
    Ref<ITraitementDiffere> t(traitement);
    EXPECT_TRUE(t->EstExecutable());
    EXPECT_FALSE(t->TraiterException(true, Exception(QStringLiteral("x"))));
    EXPECT_FALSE(t->TraiterException(false, Exception(QStringLiteral("x"))));
    t->Detacher();
    EXPECT_TRUE(t->ExecuterTraitement());
    EXPECT_EQ(traitement->Executions, 1);
    EXPECT_TRUE(traitement->AutoLiberation());
}

class TAnalyseurEssai : public TObjetInterfacable, public virtual IAnalyseurExecutionPossibleTraitementDiffere
{
    CV_CLASSE(TAnalyseurEssai, TObjetInterfacable)
    CV_INTERFACES(TAnalyseurEssai, IAnalyseurExecutionPossibleTraitementDiffere)
    explicit TAnalyseurEssai(bool APossible) : TObjetInterfacable(TLiberation::ALaDerniereReference), Possible(APossible) {}
    bool ExecutionPossible() override
    {
        ++Questions;
        return Possible;
    }
    bool Possible;
    int Questions = 0;
};

TEST(TraitementDiffere, LePremierAnalyseurQuiRefuseArreteLaVerification)
{
    auto* oui = Nouveau<TAnalyseurEssai>(true);
    auto* non = Nouveau<TAnalyseurEssai>(false);
    auto* apres = Nouveau<TAnalyseurEssai>(true);
    QList<Ref<IAnalyseurExecutionPossibleTraitementDiffere>> liste{
        Ref<IAnalyseurExecutionPossibleTraitementDiffere>(oui), Ref<IAnalyseurExecutionPossibleTraitementDiffere>(non),
        Ref<IAnalyseurExecutionPossibleTraitementDiffere>(apres)};
    EXPECT_FALSE(ExecutionPossible(liste));
    EXPECT_EQ(apres->Questions, 0);
    liste.removeAt(1);
    EXPECT_TRUE(ExecutionPossible(liste));
    EXPECT_TRUE(ExecutionPossible({}));
}

class TGestionBaseEssai : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs
{
    CV_CLASSE(TGestionBaseEssai, TObjetInterfacable)
    CV_INTERFACES(TGestionBaseEssai, IGestionBaseUtilisateurs)
    TGestionBaseEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    TBaseXiUTI* BaseXiUTI() override { return nullptr; }
    Boolean BaseUTICreee() override { return false; }
};

TEST(RecherchesTypees, SansExtensionRecensee)
{
    Ref<IGestionBaseUtilisateurs> gestion = NouveauRef<IGestionBaseUtilisateurs, TGestionBaseEssai>();
    EXPECT_FALSE(TryGetGestionBaseUtilisateurs(gestion));
    EXPECT_FALSE(gestion);
    try {
        ExtensionGestionBaseUtilisateurs();
        FAIL();
    } catch (const EExtensionNonSupportee_GraveNePasIgnorer& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Extension non recensée {56456DC1-F35D-45B6-9B82-E6DA9D29EDFE}"));
    }
    Ref<IAdminJournalEvenement> journal;
    EXPECT_FALSE(TryGetAdminJournalEvenement(journal));
    EXPECT_FALSE(journal);

    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID,
                                                       NouveauRef<IInterface, TGestionBaseEssai>());
    EXPECT_TRUE(TryGetGestionBaseUtilisateurs(gestion));
    EXPECT_TRUE(gestion);
    EXPECT_TRUE(ExtensionGestionBaseUtilisateurs());
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
}

} // namespace
