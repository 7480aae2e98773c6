#include "netbase/client/Instanciateurs.h"

#include "app/client/GestionCacheNetBase.h"
#include "core/object/DictionnaireExtensions.h"

#include "tests/netbase/commandes/BaseCommandes.h"

#include <gtest/gtest.h>

namespace {

class TBaseXiInstanciee : public TBaseXi
{
    CV_CLASSE(TBaseXiInstanciee, TBaseXi)

public:
    explicit TBaseXiInstanciee(Integer ARang) : TBaseXi(ARang) {}
    void CreerTables() override {}
};

class TCacheEssai : public TObjetInterfacable, public virtual IGestionCacheNetBase
{
    CV_CLASSE(TCacheEssai, TObjetInterfacable)
    CV_INTERFACES(TCacheEssai, IGestionCacheNetBase)

public:
    TCacheEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    bool LireCache(const QString&, QByteArray&, TSqueletteNetFichier*&, Ref<IFormatter>&) override { return false; }
    QByteArray ReconstituerFluxComplet(const QByteArray&, const Ref<IFormatter>&, TSqueletteNetFichier*) override { return {}; }
    void AttacherNetBase(TNetBase* ANetBase) override { Attachees.append(ANetBase->GetRang()); }
    void EcrireCache(TNetBase*, IProgression*) override {}
    QString NomFichierCache(TNetBase*) override { return {}; }
    QList<Integer> Attachees;
};

TypeServicesInstanciateur Services()
{
    TypeServicesInstanciateur s;
    s.InfosProduit = NouveauRef<IInfosProduitNetBase, essai_commandes::TInfosProduitEssai>();
    s.CreerBaseXi = [](Integer ARang) -> TBaseXi* { return Nouveau<TBaseXiInstanciee>(ARang); };
    return s;
}

// A list of bases over the given instanciator.
struct Liste
{
    explicit Liste(const Ref<IInstanciateurBase>& AInstanciateur) : Objet(Nouveau<TListeNetBases>(AInstanciateur, Ref<IMajGlobalesTablesXi>())) {}
    TListeNetBases* Objet;
    Ref<IListeNetBases> Garde{Objet};
};

} // namespace

TEST(Instanciateurs, PublicationDUneSeuleBase)
{
    Ref<IFournisseurInstanciateurBaseClientAffichee> f(Nouveau<TFournisseurInstanciateurBaseClientAffichee>(Services()));
    Ref<IInstanciateurBase> i = f->CreerInstanciateur(TypeGenreBaseDemandee::GBD_BasePubliee);
    Liste l(i);
    TNetBase* a = l.Objet->CreerNetBase(0);
    TNetBase* b = l.Objet->CreerNetBase(1);
    i->PublierNetBase(nullptr, true);
    EXPECT_EQ(i->NetBasePubliee(), nullptr);
    i->PublierNetBase(a, true);
    i->PublierNetBase(a, true);
    EXPECT_EQ(l.Objet->NetBasePubliee(), a);
    try {
        i->PublierNetBase(b, true);
        ADD_FAILURE();
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Impossible de publier deux bases"));
    }
    EXPECT_EQ(i->NetBasePubliee(), a);
    // Freeing the published base unpublishes it.
    l.Objet->SupprimerNetBase(0);
    EXPECT_EQ(i->NetBasePubliee(), nullptr);
    i->PublierNetBase(b, false);
    EXPECT_EQ(i->NetBasePubliee(), b);
}

TEST(Instanciateurs, ModesPatcheursEtCacheSelonLeGenre)
{
    auto* cache = Nouveau<TCacheEssai>();
    Ref<IGestionCacheNetBase> garde(cache);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionCacheNetBase::IID, Ref<IInterface>(static_cast<IGestionCacheNetBase*>(cache)));
    Ref<IFournisseurInstanciateurBaseClientAffichee> client(Nouveau<TFournisseurInstanciateurBaseClientAffichee>(Services()));
    Ref<IFournisseurInstanciateurBaseAuxiliaire> auxiliaire(Nouveau<TFournisseurInstanciateurBaseAuxiliaireOB>(Services()));
    struct Cas
    {
        const char* Nom;
        Ref<IInstanciateurBase> Instanciateur;
        Integer Rang;
        Byte ProduitFormat;
        TypeModeOuvertureFichier Mode;
        bool Patcheurs;
    } cas[] = {
        {"publiee", client->CreerInstanciateur(TypeGenreBaseDemandee::GBD_BasePubliee), 0, 4, TypeModeOuvertureFichier::GOF_LectureEcriture, false},
        {"publiee de rang 2", client->CreerInstanciateur(TypeGenreBaseDemandee::GBD_BasePubliee), 2, 4, TypeModeOuvertureFichier::GOF_LectureEcriture, false},
        {"archive du produit", client->CreerInstanciateur(TypeGenreBaseDemandee::GBD_BaseArchive), 0, 4, TypeModeOuvertureFichier::GOF_LectureEcriture, true},
        {"sauvegarde d'un autre produit", client->CreerInstanciateur(TypeGenreBaseDemandee::GBD_BaseSauvegarde), 0, 2, TypeModeOuvertureFichier::GOF_LectureEcriture, false},
        {"auxiliaire", auxiliaire->CreerInstanciateur(), 1, 2, TypeModeOuvertureFichier::GOF_LectureSeule, true},
    };
    for (const Cas& c : cas) {
        TBaseXi* base = nullptr;
        TNetBase* net = nullptr;
        c.Instanciateur->Instancier(c.Rang, base, net);
        ASSERT_TRUE(base && net) << c.Nom;
        EXPECT_EQ(net->GetRang(), c.Rang);
        Ref<IPersonnalisationNetBase> p = Supports<IPersonnalisationNetBase>(c.Instanciateur);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->ModesOuvertureParDefaut(), TModeOuvertureFichierDynArray{c.Mode}) << c.Nom;
        net->SetProduitFormat(c.ProduitFormat);
        EXPECT_EQ(bool(p->CreerListePatcheurs(net)), c.Patcheurs) << c.Nom;
        Liberer(net);
        Liberer(base);
    }
    // Only the published base of rank 0 goes to the cache.
    EXPECT_EQ(cache->Attachees, QList<Integer>{0});
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheNetBase::IID);
}

TEST(Instanciateurs, CompagnonsDansLeurOrdre)
{
    QStringList journal;
    auto noter = [&](const QString& ANom) {
        return [&journal, ANom](const TypeContexteCompagnon& c) {
            journal.append(QStringLiteral("%1 %2 %3").arg(ANom).arg(c.Rang).arg(NomValeur(c.Genre)));
        };
    };
    TCompagnonsBases::Ajouter(9, QStringLiteral("sauvegarde"), true, false, noter(QStringLiteral("sauvegarde")));
    TCompagnonsBases::Ajouter(6, QStringLiteral("liens"), true, true, noter(QStringLiteral("liens")));
    TCompagnonsBases::Ajouter(6, QStringLiteral("seances"), true, false, noter(QStringLiteral("seances")));
    Ref<IInstanciateurBase> client(static_cast<IInstanciateurBase*>(Nouveau<TInstanciateurBaseClient>(Services(), TypeGenreBaseDemandee::GBD_BaseLocaleClient)));
    Ref<IInstanciateurBase> aux(static_cast<IInstanciateurBase*>(Nouveau<TInstanciateurBaseAuxiliaire>(Services())));
    for (const Ref<IInstanciateurBase>& i : {client, aux}) {
        TBaseXi* base = nullptr;
        TNetBase* net = nullptr;
        i->Instancier(3, base, net);
        Liberer(net);
        Liberer(base);
    }
    EXPECT_EQ(journal, (QStringList{"liens 3 GBD_BaseLocaleClient", "seances 3 GBD_BaseLocaleClient", "sauvegarde 3 GBD_BaseLocaleClient", "liens 3 GBD_Nul"}));
    for (const char* n : {"sauvegarde", "liens", "seances"})
        TCompagnonsBases::Retirer(QString::fromLatin1(n));
    EXPECT_TRUE(TCompagnonsBases::Entrees(false).isEmpty());
}
