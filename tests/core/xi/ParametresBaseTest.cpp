#include "SupportBaseXi.h"

namespace {

const QString CNomInfo = u"InfoRollback_TParametresTest"_s;

// A base wired to an in-memory provider, with a subscriber of every
// parameter event.
struct ParametresBaseTest : ::testing::Test
{
    static void SetUpTestSuite() { InitialiserModule_core_valeurs(); }

    TBaseLiberee B;
    Ref<TBaseTransMemoire> Trans = NouveauRef<TBaseTransMemoire>(B.Base);
    QStringList Evenements;
    QList<void*> Arguments;

    ParametresBaseTest()
    {
        TBaseTransMemoire::Attacher(B.Base, Trans);
        B->Publisher()->Abonner(TypeCallbackNotification::De<&ParametresBaseTest::Recevoir>(this), {CEvenementParametresBase});
    }
    ~ParametresBaseTest() override { TBaseTransMemoire::Attacher(B.Base, nullptr); }

    void Recevoir(TPublisher*, const TStringDynArray& AChemin, void* AArg)
    {
        Evenements << AChemin.join(u'/');
        Arguments << AArg;
    }
    TParametresTest* P() const { return B->Parametres; }
    static bool ASnapshot(const Ref<ITransactionBase>& ATransaction) { return ATransaction->InfosTransaction(CNomInfo) != nullptr; }
};

TEST_F(ParametresBaseTest, UnChangementEstPublieEtDevientUneCommande)
{
    P()->SetDuree(0);
    P()->SetTitre(QString());
    EXPECT_TRUE(Evenements.isEmpty());
    EXPECT_TRUE(Trans->Commandes().isEmpty());

    P()->SetDuree(5);
    EXPECT_EQ(Evenements, QStringList{u"TParametresTest/ApresModification/DUREE"_s});
    ASSERT_EQ(Arguments.size(), 1);
    EXPECT_EQ(*static_cast<Integer*>(Arguments.at(0)), 5) << "the argument is the field";

    ASSERT_EQ(Trans->Commandes().size(), 1);
    const TypeCommandeSerialisee& c = Trans->Commandes().at(0);
    EXPECT_TRUE(c.Actions.Contient(TypeActionCommandeSerialisee::ACS_EcritureDansFichier));
    EXPECT_TRUE(c.Actions.Contient(TypeActionCommandeSerialisee::ACS_DiffusionClient));
    // The class name, the setter, one value: its name, then the typed
    // parameter as an object (its meta-information name, then its value).
    EXPECT_EQ(c.Flux, OctetsChaine(u"TParametresTest"_s) + OctetsEntier(1) + OctetsEntier(1) + OctetsChaine(u"ADuree"_s) +
                          OctetsChaine(u"TPARAMETREINTEGER"_s) + OctetsEntier(5));

    P()->SetDuree(5);
    EXPECT_EQ(Trans->Commandes().size(), 1);
    EXPECT_EQ(Evenements.size(), 1);
}

TEST_F(ParametresBaseTest, LaMemeValeurNePrendNiSnapshotNiCommande)
{
    const Ref<ITransactionBase> t = B->DebuterTransaction(false);
    P()->SetDuree(0);
    P()->SetPremiereDate(TDateTime());
    EXPECT_FALSE(ASnapshot(t));
    P()->SetDuree(3);
    EXPECT_TRUE(ASnapshot(t));
    t->Commit();
    EXPECT_EQ(Trans->Commandes().size(), 1);
}

TEST_F(ParametresBaseTest, DeuxChangementsUnSnapshotEtLeRollbackRendLaValeurDAvant)
{
    P()->SetDuree(1);
    P()->SetTitre(u"avant"_s);
    Trans->ViderCommandes();
    Evenements.clear();

    const Ref<ITransactionBase> t = B->DebuterTransaction(false);
    P()->SetDuree(2);
    auto* premier = t->InfosTransaction(CNomInfo);
    P()->SetDuree(3);
    P()->SetTitre(u"après"_s);
    EXPECT_EQ(t->InfosTransaction(CNomInfo), premier);
    EXPECT_TRUE(Evenements.isEmpty()) << "nothing is published inside a transaction";
    t->Rollback();

    EXPECT_EQ(P()->Duree(), 1);
    EXPECT_EQ(P()->Titre(), u"avant"_s);
    EXPECT_TRUE(Trans->Commandes().isEmpty());
    EXPECT_FALSE(B->EnTransaction());
}

TEST_F(ParametresBaseTest, LesSnapshotsVontDeLInterieurJusquAuPremierQuiEnADeja)
{
    P()->SetDuree(1);
    struct TCas
    {
        const char* Nom;
        bool ChangerDansExterne;
        bool CommitInterne;
        Integer ApresInterne;
        Integer ApresExterne;
    };
    const std::vector<TCas> cas = {
        {"changed outside first, inner rolled back", true, false, 2, 1},
        {"changed outside first, inner committed", true, true, 3, 1},
        {"changed inside only, inner rolled back", false, false, 1, 1},
        {"changed inside only, inner committed", false, true, 3, 1},
    };
    for (const TCas& c : cas) {
        const Ref<ITransactionBase> externe = B->DebuterTransaction(false);
        if (c.ChangerDansExterne)
            P()->SetDuree(2);
        auto* infoExterne = externe->InfosTransaction(CNomInfo);
        const Ref<ITransactionBase> interne = externe->DemarrerTransaction(false);
        P()->SetDuree(3);
        EXPECT_TRUE(ASnapshot(interne)) << c.Nom;
        EXPECT_TRUE(ASnapshot(externe)) << c.Nom;
        if (c.ChangerDansExterne) {
            EXPECT_EQ(externe->InfosTransaction(CNomInfo), infoExterne) << c.Nom << ": the outer snapshot stays the first one";
        }
        if (c.CommitInterne)
            interne->Commit();
        else
            interne->Rollback();
        EXPECT_EQ(P()->Duree(), c.ApresInterne) << c.Nom;
        externe->Rollback();
        EXPECT_EQ(P()->Duree(), c.ApresExterne) << c.Nom;
    }
}

TEST_F(ParametresBaseTest, UnSnapshotSeRelitAutantDeFoisQuOnVeut)
{
    P()->SetDuree(7);
    P()->SetTitre(u"sept"_s);
    P()->SetPremiereDate(EncodeDate(2024, 9, 2));
    auto* infos = Nouveau<TInfosRollbackParametresBase>(CNomInfo, P());
    infos->SerialiserParametres();
    EXPECT_EQ(infos->FNom, CNomInfo);
    for (int i = 0; i < 2; ++i) {
        P()->SetDuree(8 + i);
        P()->SetTitre(u"autre"_s);
        P()->SetPremiereDate(TDateTime());
        infos->Rollback(i == 0 ? TypeCasSimuRollback::cRollbackHorsSimu : TypeCasSimuRollback::cRollBackSortieSimu);
        EXPECT_EQ(P()->Duree(), 7);
        EXPECT_EQ(P()->Titre(), u"sept"_s);
        EXPECT_EQ(P()->PremiereDate(), EncodeDate(2024, 9, 2));
    }
    Liberer(infos);
}

TEST_F(ParametresBaseTest, SansPersistanceNiFournisseur)
{
    TBaseTransMemoire::Attacher(B.Base, nullptr);
    EXPECT_TRUE(P()->ModificationSansCommande());
    P()->SetDuree(4);
    EXPECT_EQ(P()->Duree(), 4);
    EXPECT_TRUE(Trans->Commandes().isEmpty());
    EXPECT_EQ(Evenements, QStringList{u"TParametresTest/ApresModification/DUREE"_s});

    // Not registered with a base: no publisher either.
    TParametresTest* seul = Nouveau<TParametresTest>();
    seul->SetTitre(u"x"_s);
    EXPECT_EQ(seul->Titre(), u"x"_s);
    Liberer(seul);
}

// ---------------------------------------------------------------------------
// Formats

class TParametresTraces : public TParametresTest
{
    CV_CLASSE(TParametresTraces, TParametresTest)

    QStringList Appels;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        Appels << u"Serialiser"_s;
        TParametresTest::Serialiser(AFormateur, AFormat);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        Appels << u"Deserialiser"_s;
        TParametresTest::Deserialiser(AFormateur, AFormat);
    }
    void DeserialiserPersistance(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        Appels << u"DeserialiserPersistance"_s;
        TParametresTest::DeserialiserPersistance(AFormateur, AFormat);
    }
    void SerialiserRollback(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        Appels << u"SerialiserRollback"_s;
        TParametresTest::SerialiserRollback(AFormateur, AFormat);
    }
    void DeserialiserRollback(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        Appels << u"DeserialiserRollback"_s;
        TParametresTest::DeserialiserRollback(AFormateur, AFormat);
    }
};

TEST(ParametresBaseFormats, ChaqueFormatChoisitSonOperation)
{
    struct TCas
    {
        TypeClasseFormatSerialisation Format;
        QStringList Ecriture;
        QStringList Lecture;
    };
    const std::vector<TCas> cas = {
        {TFSElements::Format(), {u"Serialiser"_s}, {u"Deserialiser"_s}},
        {TFSRollbackTransaction::Format(), {u"SerialiserRollback"_s, u"Serialiser"_s}, {u"DeserialiserRollback"_s, u"Deserialiser"_s}},
        {TFSPersistanceParametresBase::Format(), {u"Serialiser"_s}, {u"DeserialiserPersistance"_s, u"Deserialiser"_s}},
        // No IFSTout: nothing in the full format.
        {TFSTout::Format(), {}, {}},
    };
    for (const TCas& c : cas) {
        auto* p = Nouveau<TParametresTraces>();
        auto* flux = Nouveau<TMemoryStream>();
        const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), flux, true);
        p->SetDuree(9);
        c.Format->Serialiser(p, f.Get());
        EXPECT_EQ(p->Appels, c.Ecriture) << c.Format->ClassName().toStdString();
        p->Appels.clear();
        p->SetDuree(0);
        flux->SetPosition(0);
        c.Format->Deserialiser(p, f.Get());
        EXPECT_EQ(p->Appels, c.Lecture) << c.Format->ClassName().toStdString();
        EXPECT_EQ(p->Duree(), c.Lecture.isEmpty() ? 0 : 9);
        Liberer(p);
    }
}

} // namespace
