#include "CommunProduits/Affichage/I_MessageSimple.h"

#include "core/object/DictionnaireExtensions.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Registers a stack for the test and removes it afterwards.
class PileEnregistree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FPile = NouveauRef<IPileGestionMessageSimple, TPileGestionMessageSimple>();
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, FPile);
    }
    void TearDown() override
    {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        FPile = nullptr;
    }

    static Ref<IGestionMessageSimple> Callback(Integer AReponse, QStringList* AMessages = nullptr)
    {
        return NouveauRef<IGestionMessageSimple, TGestionMessageSimpleCallback>(
            [AReponse, AMessages](const QString& AMessage, const QString&, Byte) {
                if (AMessages)
                    AMessages->append(AMessage);
                return AReponse;
            },
            nullptr, false);
    }

    Ref<IPileGestionMessageSimple> FPile;
};

TEST(ReponseParDefaut, UnUtilisateurQuiRefuse)
{
    struct Cas
    {
        TMsgDlgButtons Boutons;
        Integer Attendu;
    };
    const Cas cas[] = {
        {{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, mrNo},
        {{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel}, mrNo},
        {{TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel}, mrCancel},
        {{TMsgDlgBtn::mbCancel}, mrCancel},
        {{TMsgDlgBtn::mbOK}, mrOk},
        {{}, mrOk},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ReponseParDefautRefus(c.Boutons), c.Attendu);
}

TEST(PileMessageSimple, PileVideRefuseAuLieuDAccepter)
{
    const Ref<IPileGestionMessageSimple> pile = NouveauRef<IPileGestionMessageSimple, TPileGestionMessageSimple>();
    EXPECT_EQ(pile->AfficherMessage(true, QStringLiteral("Supprimer ?"), QString(), GenreMessageConfirmation,
                                    {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, nullptr, false, true, 0, 0),
              mrNo);
    EXPECT_EQ(pile->AfficherMessageAvecDelai(QStringLiteral("x"), QString(), 5000, GenreMessageInformation,
                                             {TMsgDlgBtn::mbCancel}, true, 0, 0),
              0);
    EXPECT_FALSE(pile->EstInteractif());
}

TEST(PileMessageSimple, SansPileEnregistreeLesRoutinesRefusent)
{
    ASSERT_FALSE(GestionnaireMessageSimple());
    EXPECT_EQ(MessageConfirmation(QStringLiteral("Continuer ?"), QString()), mrNo);
    EXPECT_EQ(MessageErreur(QStringLiteral("Erreur"), QString()), mrCancel);
    EXPECT_EQ(MessageInformation(QStringLiteral("Info")), mrCancel);
}

TEST_F(PileEnregistree, LeSommetRepondJusquAEtreDepile)
{
    QStringList dessous, dessus;
    FPile->Empiler(Callback(mrOk, &dessous));
    FPile->Empiler(Callback(mrYes, &dessus));
    EXPECT_EQ(MessageConfirmation(QStringLiteral("A"), QStringLiteral("T")), mrYes);
    EXPECT_EQ(MessageInformationAvecTitre(QStringLiteral("B"), QStringLiteral("T")), mrYes);
    FPile->Depiler();
    EXPECT_EQ(MessageInformation(QStringLiteral("C")), mrOk);
    EXPECT_EQ(dessus, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(dessous, QStringList{QStringLiteral("C")});
    FPile->Depiler();
    FPile->Depiler(); // popping an empty stack is harmless
    EXPECT_EQ(MessageConfirmation(QStringLiteral("D"), QString()), mrNo);
}

TEST_F(PileEnregistree, UnCallbackSansRoutineRepondOui)
{
    FPile->Empiler(NouveauRef<IGestionMessageSimple, TGestionMessageSimpleCallback>(nullptr, nullptr, true));
    EXPECT_EQ(MessageConfirmation(QStringLiteral("A"), QString()), mrYes);
    EXPECT_EQ(MessageErreur(QStringLiteral("A"), QString()), mrYes);
    EXPECT_EQ(AfficherMessageSimpleAvecDelai(QStringLiteral("A"), QString(), 5000, GenreMessageInformation,
                                             {TMsgDlgBtn::mbCancel}),
              0);
}

TEST_F(PileEnregistree, UnThreadDeTravailNeVoitRienEtRefuse)
{
    QStringList vus;
    FPile->Empiler(Callback(mrYes, &vus));
    Integer reponse = -1;
    bool pileVue = true;
    std::thread travailleur([&] {
        pileVue = bool(GestionnaireMessageSimple());
        reponse = MessageConfirmation(QStringLiteral("Supprimer ?"), QString());
    });
    travailleur.join();
    EXPECT_FALSE(pileVue);
    EXPECT_EQ(reponse, mrNo);
    EXPECT_TRUE(vus.isEmpty());
    EXPECT_EQ(MessageConfirmation(QStringLiteral("Ici"), QString()), mrYes) << "the main thread still reaches the handler";
}

} // namespace
