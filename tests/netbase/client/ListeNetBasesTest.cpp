#include "netbase/client/ListeNetBases.h"

#include "core/object/DictionnaireExtensions.h"

#include "tests/netbase/fichier/BaseEssai.h"

namespace {

class TBaseXiVide : public TBaseXi
{
    CV_CLASSE(TBaseXiVide, TBaseXi)

public:
    explicit TBaseXiVide(Integer ARang) : TBaseXi(ARang) {}
    void CreerTables() override {}
};

// Builds test bases and keeps their tables.
class TInstanciateurEssai : public TObjetInterfacable, public virtual IInstanciateurBase
{
    CV_CLASSE(TInstanciateurEssai, TObjetInterfacable)
    CV_INTERFACES(TInstanciateurEssai, IInstanciateurBase)

public:
    TInstanciateurEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    ~TInstanciateurEssai() override
    {
        for (TXiEssai* x : std::as_const(Tables))
            Liberer(x);
    }
    void Instancier(Integer ARang, TBaseXi*& ABase, TNetBase*& ANetBase) override
    {
        if (Refuser)
            throw Exception(QStringLiteral("refus"));
        Tables.append(Nouveau<TXiEssai>());
        ABase = Nouveau<TBaseXiVide>(ARang);
        ANetBase = Nouveau<TNetBaseEssai>(ARang, ABase, Byte(0), NouveauRef<IPersonnalisationNetBase, TPersonnalisationEssai>(),
                                          NouveauRef<IInfosProduitNetBase, TInfosProduitEssai>(), Tables.last(), QStringLiteral("SALLE"));
    }
    TNetBase* NetBasePubliee() override { return nullptr; }
    void PublierNetBase(TNetBase*, bool) override {}
    QList<TXiEssai*> Tables;
    bool Refuser = false;
};

class TMajEssai : public TObjetInterfacable, public virtual IMajGlobalesTablesXi
{
    CV_CLASSE(TMajEssai, TObjetInterfacable)
    CV_INTERFACES(TMajEssai, IMajGlobalesTablesXi)

public:
    TMajEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void MettreAJour(Integer ARang, TBaseXi* ABase) override { Appels.append(QStringLiteral("%1:%2").arg(ARang).arg(ABase ? "base" : "nil")); }
    QStringList Appels;
};

struct Ecoute
{
    QStringList Evenements;
    void Recevoir(TPublisher*, const TStringDynArray& AEvenement, void* AArg)
    {
        auto* e = static_cast<TypeEntreeNetBase*>(AArg);
        Evenements.append(AEvenement.join(u'/') + (e->NetBase && e->BaseXi ? QStringLiteral(" plein") : QStringLiteral(" vide")));
    }
    QStringList Nets;
    void SurNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvt) { Nets.append(QStringLiteral("%1 %2").arg(ANetBase->GetRang()).arg(NomValeur(AEvt))); }
};

struct Liste
{
    TInstanciateurEssai* Inst = Nouveau<TInstanciateurEssai>();
    TMajEssai* Maj = Nouveau<TMajEssai>();
    Ref<IInstanciateurBase> RefInst{Inst};
    Ref<IMajGlobalesTablesXi> RefMaj{Maj};
    TListeNetBases* Objet = Nouveau<TListeNetBases>(RefInst, RefMaj);
    Ref<IListeNetBases> Ref_{Objet};
};

} // namespace

TEST(ListeNetBases, RangsEtPremierRangLibre)
{
    Liste l;
    TListeNetBases& b = *l.Objet;
    EXPECT_EQ(b.NetBase(5), nullptr);
    EXPECT_EQ(b.NombreEntrees(), 0);
    EXPECT_EQ(b.PremierRangLibre(-1), 0);
    b.CreerNetBase(0);
    b.CreerNetBase(1);
    struct Cas
    {
        Integer Exclu;
        Integer Attendu;
    };
    for (const Cas& c : {Cas{-1, 2}, Cas{2, 3}, Cas{0, 2}})
        EXPECT_EQ(b.PremierRangLibre(c.Exclu), c.Attendu) << c.Exclu;
    EXPECT_EQ(b.NetBase(5), nullptr);
    EXPECT_EQ(b.NombreEntrees(), 2);
    TNetBase* cinq = b.CreerNetBase(5);
    EXPECT_EQ(b.NombreEntrees(), 6);
    EXPECT_EQ(cinq->GetRang(), 5);
    EXPECT_EQ(b.RangNetBase(cinq), 5);
    for (Integer r : {2, 3, 4})
        EXPECT_FALSE(b.ExisteNetBase(r)) << r;
    EXPECT_EQ(b.PremierRangLibre(-1), 2);
    EXPECT_EQ(b.PremierRangLibre(2), 3);

    TNetBase* un = b.NetBase(1);
    b.SupprimerNetBase(1);
    EXPECT_EQ(b.NetBase(1), nullptr);
    EXPECT_EQ(b.BaseXi(1), nullptr);
    EXPECT_EQ(b.RangNetBase(un), -1);
    EXPECT_EQ(b.RangNetBase(nullptr), -1);
    EXPECT_EQ(b.PremierRangLibre(-1), 1);
    b.SupprimerNetBase(1); // no longer present: nothing
    // The slot is reused.
    b.CreerNetBase(1);
    EXPECT_TRUE(b.ExisteNetBase(1));
    EXPECT_EQ(l.Maj->Appels, (QStringList{"0:base", "1:base", "5:base", "1:nil", "1:base"}));
}

TEST(ListeNetBases, EvenementsEtInstanciateurQuiRefuse)
{
    Liste l;
    Ecoute e;
    l.Objet->PublisherListeBases()->AbonnerATout(TypeCallbackNotification::De<&Ecoute::Recevoir>(&e));
    l.Objet->CreerNetBase(0);
    l.Objet->SupprimerNetBase(0);
    EXPECT_EQ(e.Evenements, (QStringList{"ELB_AjoutCreation plein", "ELB_Suppression plein"}));
    l.Inst->Refuser = true;
    EXPECT_THROW(l.Objet->CreerNetBase(2), Exception);
    EXPECT_EQ(e.Evenements.size(), 2);
    TypeEvenementListeBase evt;
    ASSERT_TRUE(TPublisherListeBases::QuelEvenementListeBases(QStringLiteral("ELB_AjoutManuel"), evt));
    EXPECT_EQ(evt, TypeEvenementListeBase::ELB_AjoutManuel);
    EXPECT_FALSE(TPublisherListeBases::QuelEvenementListeBases(QStringLiteral("autre"), evt));
}

TEST(ListeNetBases, NomsSelonLEtatDeLaBase)
{
    Liste l;
    TNetBase* n = l.Objet->CreerNetBase(0);
    n->SetNomFichier(QStringLiteral("/tmp/bases/Lycee.orb"), true);
    EXPECT_EQ(l.Objet->NomNetBase(0), QString());
    EXPECT_EQ(l.Objet->NomFichierNetBase(0), QString());
    EXPECT_EQ(l.Objet->RepertoireNetBase(0), QString());
    n->DefinirEtat(EtatNetBase::Chargee);
    EXPECT_TRUE(l.Objet->NetBaseLue(0));
    EXPECT_EQ(l.Objet->NomNetBase(0), QStringLiteral("Lycee.orb"));
    EXPECT_EQ(l.Objet->NomFichierNetBase(0), QStringLiteral("Lycee.orb"));
    EXPECT_EQ(l.Objet->RepertoireNetBase(0), QStringLiteral("/tmp/bases/"));
    n->SetNomAffiche(QStringLiteral("Lycée du centre"));
    EXPECT_EQ(l.Objet->NomNetBase(0), QStringLiteral("Lycée du centre"));
    EXPECT_FALSE(l.Objet->SessionTravailOuverte(0));
}

TEST(ListeNetBases, FonctionsParLeRegistre)
{
    EXPECT_FALSE(NetBaseChargee(0));
    EXPECT_FALSE(NetBaseLueDeRang(0));
    EXPECT_THROW(NetBaseDeRang(0), Exception);
    {
        Liste l;
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Ref<IInterface>(static_cast<IListeNetBases*>(l.Objet)));
        Ecoute e;
        {
            TAbonneurEvenementListeNetBase abonne(0, TEvenementNetBase::De<&Ecoute::SurNetBase>(&e));
            l.Objet->CreerNetBase(1)->DeclencherEvenement(TypeEvenementNetBase::evt_NomBaseChange);
            TNetBase* zero = l.Objet->CreerNetBase(0);
            zero->SetNomFichier(QStringLiteral("/tmp/x/Base.orb"), true);
            EXPECT_EQ(e.Nets, QStringList{"0 evt_NomBaseChange"});
            EXPECT_TRUE(NetBaseChargee(0));
            EXPECT_FALSE(NetBaseLueDeRang(0));
            EXPECT_EQ(CheminNetBaseDeRang(0), QStringLiteral("/tmp/x/Base.orb"));
            EXPECT_EQ(NomFichierSansExtensionDeRang(0), QStringLiteral("Base"));
            EXPECT_EQ(NomFichierNetBaseDeRang(0), QString());
            EXPECT_EQ(PremierRangLibreNetBase(), 2);
            EXPECT_FALSE(NetBaseEnSessionDeRang(0));
            SupprimerNetBaseDeRang(0);
            EXPECT_FALSE(NetBaseChargee(0));
        }
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    }
    EXPECT_FALSE(NetBaseChargee(0));
}
