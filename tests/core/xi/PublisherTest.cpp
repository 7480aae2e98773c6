#include "SupportBaseXi.h"

#include "core/xi/Publisher.h"

#include <functional>

namespace {

// A subscriber that writes "name:relative/path" into a shared journal and
// may act during its delivery.
struct TAbonne
{
    QString Nom;
    QStringList* Journal = nullptr;
    std::function<void()> Action;

    void Recevoir(TPublisher*, const TStringDynArray& AChemin, void*)
    {
        Journal->append(Nom + u':' + AChemin.join(u'/'));
        if (Action)
            Action();
    }
    TypeCallbackNotification Callback() { return TypeCallbackNotification::De<&TAbonne::Recevoir>(this); }
};

struct PublisherTest : ::testing::Test
{
    TPublisherBaseXi* P = Nouveau<TPublisherBaseXi>(nullptr);
    QStringList Journal;
    TAbonne Racine{u"racine"_s, &Journal, {}};
    TAbonne Param{u"param"_s, &Journal, {}};
    TAbonne Temps{u"temps"_s, &Journal, {}};
    TAbonne Exact{u"exact"_s, &Journal, {}};

    ~PublisherTest() override { Liberer(P); }

    static TStringDynArray Chemin(const QString& ATexte) { return ATexte.isEmpty() ? TStringDynArray() : ATexte.split(u'/'); }
    void Publier(const QString& AChemin) { P->Notifier(Chemin(AChemin), nullptr); }
    int NbNoeuds() const { return Compter(P->Racine()); }
    static int Compter(const TNoeudEvenement* ANoeud)
    {
        int n = 1;
        for (const TNoeudEvenement* s : ANoeud->FSuffixes)
            n += Compter(s);
        return n;
    }
};

TEST_F(PublisherTest, LivreDuPlusProfondALaRacineAvecLeCheminRelatif)
{
    ASSERT_TRUE(P->AbonnerATout(Racine.Callback()));
    ASSERT_TRUE(P->Abonner(Param.Callback(), Chemin(u"PARAMBASE"_s)));
    ASSERT_TRUE(P->Abonner(Temps.Callback(), Chemin(u"PARAMBASE/TParametresTemps"_s)));
    ASSERT_TRUE(P->Abonner(Exact.Callback(), Chemin(u"PARAMBASE/TParametresTemps/ApresModification/PREMDATE"_s)));

    struct TCas
    {
        QString Evenement;
        QStringList Attendu;
    };
    const std::vector<TCas> cas = {
        {u"PARAMBASE/TParametresTemps/ApresModification/PREMDATE"_s,
         {u"exact:"_s, u"temps:ApresModification/PREMDATE"_s, u"param:TParametresTemps/ApresModification/PREMDATE"_s,
          u"racine:PARAMBASE/TParametresTemps/ApresModification/PREMDATE"_s}},
        // No node beyond "PARAMBASE": its subscribers and the root's.
        {u"PARAMBASE/TAutres/ApresModification"_s,
         {u"param:TAutres/ApresModification"_s, u"racine:PARAMBASE/TAutres/ApresModification"_s}},
        {u"PARAMBASE/TParametresTemps/ApresModification/AUTRE"_s,
         {u"temps:ApresModification/AUTRE"_s, u"param:TParametresTemps/ApresModification/AUTRE"_s,
          u"racine:PARAMBASE/TParametresTemps/ApresModification/AUTRE"_s}},
        {u"XICS"_s, {u"racine:XICS"_s}},
        {QString(), {u"racine:"_s}},
    };
    for (const TCas& c : cas) {
        Journal.clear();
        Publier(c.Evenement);
        EXPECT_EQ(Journal, c.Attendu) << (c.Evenement).toStdString();
    }
}

TEST_F(PublisherTest, UnAbonnementEnDoubleEstRefuseEtLivreUneFois)
{
    EXPECT_TRUE(P->Abonner(Param.Callback(), Chemin(u"PARAMBASE"_s)));
    EXPECT_FALSE(P->Abonner(Param.Callback(), Chemin(u"PARAMBASE"_s)));
    // Another object with the same method is another subscriber.
    EXPECT_TRUE(P->Abonner(Temps.Callback(), Chemin(u"PARAMBASE"_s)));
    Publier(u"PARAMBASE/X"_s);
    EXPECT_EQ(Journal, (QStringList{u"param:X"_s, u"temps:X"_s}));
}

TEST_F(PublisherTest, LesDesactivationsSImbriquentEtCoupentAussiLaRacine)
{
    P->AbonnerATout(Racine.Callback());
    P->Abonner(Exact.Callback(), Chemin(u"API/Op/Nom"_s));

    P->ActivationEvenement(Chemin(u"API"_s), false);
    P->ActivationEvenement(Chemin(u"API"_s), false);
    Publier(u"API/Op/Nom"_s);
    Publier(u"API"_s);
    EXPECT_TRUE(Journal.isEmpty());
    Publier(u"XICS"_s);
    EXPECT_EQ(Journal, QStringList{u"racine:XICS"_s});

    Journal.clear();
    P->ActivationEvenement(Chemin(u"API"_s), true);
    Publier(u"API/Op/Nom"_s);
    EXPECT_TRUE(Journal.isEmpty()) << "two deactivations need two activations";

    P->ActivationEvenement(Chemin(u"API"_s), true);
    Publier(u"API/Op/Nom"_s);
    EXPECT_EQ(Journal, (QStringList{u"exact:"_s, u"racine:API/Op/Nom"_s}));

    // Deactivating the root silences everything.
    Journal.clear();
    P->ActivationEvenement({}, false);
    Publier(u"API/Op/Nom"_s);
    EXPECT_TRUE(Journal.isEmpty());
}

TEST_F(PublisherTest, UnNoeudQuiNePorteRienEstElague)
{
    P->ActivationEvenement(Chemin(u"A/B/C"_s), false);
    EXPECT_EQ(NbNoeuds(), 4);
    P->ActivationEvenement(Chemin(u"A/B/C"_s), true);
    EXPECT_EQ(NbNoeuds(), 1);

    // More activations than deactivations: the counter goes below zero, the
    // node counts as active and is kept.
    P->AbonnerATout(Racine.Callback());
    P->ActivationEvenement(Chemin(u"A"_s), true);
    EXPECT_EQ(NbNoeuds(), 2);
    Publier(u"A"_s);
    EXPECT_EQ(Journal, QStringList{u"racine:A"_s});
}

TEST_F(PublisherTest, DesabonnerSousLeCheminRetireDuPlusProcheAncetre)
{
    P->Abonner(Param.Callback(), Chemin(u"PARAMBASE"_s));
    EXPECT_FALSE(P->Desabonner(Temps.Callback(), Chemin(u"PARAMBASE"_s)));
    EXPECT_TRUE(P->Desabonner(Param.Callback(), Chemin(u"PARAMBASE/TParametresTemps/ApresModification"_s)));
    EXPECT_EQ(NbNoeuds(), 1);
    Publier(u"PARAMBASE"_s);
    EXPECT_TRUE(Journal.isEmpty());
}

TEST_F(PublisherTest, UnAbonneAjouteEnCoursDeLivraisonAttendLaSuivante)
{
    P->Abonner(Param.Callback(), Chemin(u"PARAMBASE"_s));
    Param.Action = [this] {
        P->Abonner(Temps.Callback(), Chemin(u"PARAMBASE"_s));
        P->Abonner(Exact.Callback(), Chemin(u"PARAMBASE/X"_s));
    };
    Publier(u"PARAMBASE/X"_s);
    EXPECT_EQ(Journal, QStringList{u"param:X"_s});
    Param.Action = nullptr;
    Journal.clear();
    Publier(u"PARAMBASE/X"_s);
    EXPECT_EQ(Journal, (QStringList{u"exact:"_s, u"param:X"_s, u"temps:X"_s}));
}

// A subscriber that leaves, and takes others with it, during its delivery:
// the nodes on the way of the delivery stay until it has finished, and go
// afterwards.
TEST_F(PublisherTest, LElagageAttendLaFinDeLaLivraison)
{
    P->AbonnerATout(Racine.Callback());
    P->Abonner(Param.Callback(), Chemin(u"A"_s));
    P->Abonner(Exact.Callback(), Chemin(u"A/B/C"_s));
    Exact.Action = [this] {
        EXPECT_TRUE(P->Desabonner(Exact.Callback(), Chemin(u"A/B/C"_s)));
        EXPECT_TRUE(P->Desabonner(Param.Callback(), Chemin(u"A"_s)));
        P->ActivationEvenement(Chemin(u"A/B"_s), false);
        P->ActivationEvenement(Chemin(u"A/B"_s), true);
    };
    Publier(u"A/B/C"_s);
    EXPECT_EQ(Journal, (QStringList{u"exact:"_s, u"racine:A/B/C"_s}));
    EXPECT_EQ(NbNoeuds(), 1) << "the emptied nodes are pruned once the delivery is over";
}

TEST_F(PublisherTest, UneExceptionArreteLaLivraisonEtLElagageSeFaitQuandMeme)
{
    P->AbonnerATout(Racine.Callback());
    P->Abonner(Exact.Callback(), Chemin(u"A/B"_s));
    Exact.Action = [this] {
        P->Desabonner(Exact.Callback(), Chemin(u"A/B"_s));
        throw EConvertError(u"échec"_s);
    };
    EXPECT_THROW(Publier(u"A/B"_s), EConvertError);
    EXPECT_EQ(Journal, QStringList{u"exact:"_s});
    EXPECT_EQ(NbNoeuds(), 1);
    // The publisher is usable afterwards.
    Journal.clear();
    Publier(u"A/B"_s);
    EXPECT_EQ(Journal, QStringList{u"racine:A/B"_s});
}

TEST_F(PublisherTest, UnePublicationImbriqueeEstLivreeEnEntier)
{
    P->Abonner(Param.Callback(), Chemin(u"A"_s));
    P->AbonnerATout(Racine.Callback());
    P->Abonner(Temps.Callback(), Chemin(u"B"_s));
    Param.Action = [this] {
        Param.Action = nullptr;
        Publier(u"B"_s);
    };
    Publier(u"A"_s);
    EXPECT_EQ(Journal, (QStringList{u"param:"_s, u"temps:"_s, u"racine:B"_s, u"racine:A"_s}));
}

// ---------------------------------------------------------------------------
// Parameter events

TEST_F(PublisherTest, CheminDesEvenementsDeParametres)
{
    TParametresTest* parametres = Nouveau<TParametresTest>();
    struct TCas
    {
        TypeOperation Operation;
        QString Nom;
        QString Attendu;
    };
    const std::vector<TCas> cas = {
        {TypeOperation::cNotifGenerique, u"PREMDATE"_s, u"PARAMBASE/TParametresTest"_s},
        {TypeOperation::cNotifApresModification, u"PREMDATE"_s, u"PARAMBASE/TParametresTest/ApresModification/PREMDATE"_s},
        {TypeOperation::cNotifApresModification, QString(), u"PARAMBASE/TParametresTest/ApresModification"_s},
        {TypeOperation::cNotifAvantCreation, u"X"_s, u"PARAMBASE/TParametresTest/AvantCreation/X"_s},
        {TypeOperation::cNotifApresCreation, u"X"_s, u"PARAMBASE/TParametresTest/ApresCreation/X"_s},
        {TypeOperation::cNotifAvantModification, u"X"_s, u"PARAMBASE/TParametresTest/AvantModification/X"_s},
        {TypeOperation::cNotifAvantSuppression, u"X"_s, u"PARAMBASE/TParametresTest/AvantSuppression/X"_s},
        {TypeOperation::cNotifApresSuppression, u"X"_s, u"PARAMBASE/TParametresTest/ApresSuppression/X"_s},
    };
    P->AbonnerATout(Racine.Callback());
    for (const TCas& c : cas) {
        Journal.clear();
        P->NotifierParametreBase(parametres, c.Operation, c.Nom, nullptr);
        EXPECT_EQ(Journal, QStringList{u"racine:"_s + c.Attendu}) << (c.Attendu).toStdString();
    }

    // A generic subscription receives every event of the object.
    P->Desabonner(Racine.Callback(), {});
    EXPECT_TRUE(P->GestionAbonnementParametreBase(true, Param.Callback(), parametres, u"PREMDATE"_s, TypeOperation::cNotifGenerique));
    Journal.clear();
    P->NotifierParametreBase(parametres, TypeOperation::cNotifApresModification, u"DUREE"_s, nullptr);
    EXPECT_EQ(Journal, QStringList{u"param:ApresModification/DUREE"_s});
    EXPECT_TRUE(P->GestionAbonnementParametreBase(false, Param.Callback(), parametres, QString(), TypeOperation::cNotifGenerique));
    EXPECT_EQ(NbNoeuds(), 1);
    Liberer(parametres);
}

TEST_F(PublisherTest, UnAbonneQuiEchoueNeRemontePasDesParametres)
{
    TParametresTest* parametres = Nouveau<TParametresTest>();
    Param.Action = [] { throw EConvertError(u"échec"_s); };
    P->Abonner(Param.Callback(), Chemin(u"PARAMBASE"_s));
    EXPECT_NO_THROW(P->NotifierParametreBase(parametres, TypeOperation::cNotifApresModification, u"X"_s, nullptr));
    EXPECT_EQ(Journal.size(), 1);
    Liberer(parametres);
}

// ---------------------------------------------------------------------------
// Table events and inhibition

struct TAbonneTable
{
    QString Nom;
    QStringList* Journal = nullptr;
    std::function<void()> Action;

    void Recevoir(const TypeOperationXi& AOperation)
    {
        QStringList numeros;
        for (Cardinal n : AOperation.Numeros)
            numeros << QString::number(n);
        Journal->append(Nom + u':' + NomValeur(AOperation.Operation) + u':' + numeros.join(u','));
        if (Action)
            Action();
    }
    TypeCallbackNotificationXi Callback() { return TypeCallbackNotificationXi::De<&TAbonneTable::Recevoir>(this); }
};

TEST_F(PublisherTest, LesAbonnesDeLaTablePrecedentCeuxDeToutesLesTables)
{
    auto* salles = Nouveau<TXiSallesBase>();
    auto* cours = Nouveau<TXiCoursBase>();
    TAbonneTable tout{u"tout"_s, &Journal, {}};
    TAbonneTable s1{u"s1"_s, &Journal, {}};
    TAbonneTable s2{u"s2"_s, &Journal, {}};
    TAbonneTable c1{u"c1"_s, &Journal, {}};

    EXPECT_TRUE(P->AbonnerTable(tout.Callback(), nullptr));
    EXPECT_TRUE(P->AbonnerTable(s1.Callback(), salles));
    EXPECT_FALSE(P->AbonnerTable(s1.Callback(), salles));
    EXPECT_TRUE(P->AbonnerTable(s2.Callback(), salles));
    EXPECT_TRUE(P->AbonnerTable(c1.Callback(), cours));

    // A failing subscriber does not keep the others from their event.
    s1.Action = [] { throw EConvertError(u"échec"_s); };
    P->NotifierTable(salles, TypeOperation::cNotifApresSuppression, {3, 4}, {});
    EXPECT_EQ(Journal, (QStringList{u"s1:cNotifApresSuppression:3,4"_s, u"s2:cNotifApresSuppression:3,4"_s,
                                    u"tout:cNotifApresSuppression:3,4"_s}));

    // A subscriber that leaves during the delivery takes another one with it:
    // the one removed is not called any more.
    Journal.clear();
    s1.Action = [&] {
        P->DesabonnerTable(s1.Callback(), salles);
        P->DesabonnerTable(s2.Callback(), salles);
    };
    P->NotifierTable(salles, TypeOperation::cNotifApresCreation, {7}, {});
    EXPECT_EQ(Journal, (QStringList{u"s1:cNotifApresCreation:7"_s, u"tout:cNotifApresCreation:7"_s}));
    EXPECT_FALSE(P->DesabonnerTable(s1.Callback(), salles));

    Journal.clear();
    P->NotifierTable(cours, TypeOperation::cNotifAvantCreation, {0}, {});
    EXPECT_EQ(Journal, (QStringList{u"c1:cNotifAvantCreation:0"_s, u"tout:cNotifAvantCreation:0"_s}));
    Liberer(cours);
    Liberer(salles);
}

TEST_F(PublisherTest, AvantEtApres)
{
    struct TCas
    {
        TypeOperation Operation;
        bool Avant;
        bool Apres;
    };
    const std::vector<TCas> cas = {
        {TypeOperation::cNotifGenerique, false, false},       {TypeOperation::cNotifAvantCreation, true, false},
        {TypeOperation::cNotifApresCreation, false, true},    {TypeOperation::cNotifAvantModification, true, false},
        {TypeOperation::cNotifApresModification, false, true}, {TypeOperation::cNotifAvantSuppression, true, false},
        {TypeOperation::cNotifApresSuppression, false, true},
    };
    for (const TCas& c : cas) {
        TypeOperationXi o;
        o.Operation = c.Operation;
        EXPECT_EQ(o.EstAvant(), c.Avant) << (NomValeur(c.Operation)).toStdString();
        EXPECT_EQ(o.EstApres(), c.Apres) << (NomValeur(c.Operation)).toStdString();
    }
}

// Loading brackets may nest (a base emptied while it is being loaded): the
// events stay held back until the last release.
TEST_F(PublisherTest, LesInhibitionsSImbriquent)
{
    auto* salles = Nouveau<TXiSallesBase>();
    TParametresTest* parametres = Nouveau<TParametresTest>();
    TAbonneTable tout{u"tout"_s, &Journal, {}};
    P->AbonnerTable(tout.Callback(), nullptr);
    P->AbonnerATout(Racine.Callback());

    auto publierTout = [&] {
        P->NotifierTable(salles, TypeOperation::cNotifApresCreation, {1}, {});
        P->NotifierParametreBase(parametres, TypeOperation::cNotifApresModification, u"X"_s, nullptr);
        Publier(u"API/Op"_s);
        Publier(u"XICS"_s);
    };

    P->InhiberEvenementsBase();
    P->InhiberEvenementsBase();
    P->DesinhiberEvenementsBase();
    EXPECT_TRUE(P->Inhibe());
    publierTout();
    EXPECT_TRUE(Journal.isEmpty()) << (Journal.join(u" | ")).toStdString();

    P->DesinhiberEvenementsBase();
    EXPECT_FALSE(P->Inhibe());
    publierTout();
    EXPECT_EQ(Journal, (QStringList{u"tout:cNotifApresCreation:1"_s, u"racine:PARAMBASE/TParametresTest/ApresModification/X"_s,
                                    u"racine:API/Op"_s, u"racine:XICS"_s}));
    EXPECT_EQ(NbNoeuds(), 1);
    Liberer(parametres);
    Liberer(salles);
}

} // namespace
