#include "archive/tasks/Telechargeurs.h"

#include "archive/zip/EmplacementsAArchiver.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

QByteArray Contenu(TMemoryStream* AFlux)
{
    if (!AFlux)
        return QByteArray("<nil>");
    EXPECT_EQ(AFlux->Position(), 0);
    return QByteArray(static_cast<const char*>(AFlux->Memory()), qsizetype(AFlux->Size()));
}

// Answers each request with what the test's function gives; records the
// requests by class.
class TTransfertFactice : public TObjetInterfacable, public virtual IGestionnaireTransfertFluxClient
{
    CV_CLASSE(TTransfertFactice, TObjetInterfacable)
    CV_INTERFACES(TTransfertFactice, IGestionnaireTransfertFluxClient)
public:
    using TReponse = std::function<TInfosFlux*(TInfosFlux* ADemande, QByteArray& AOctets)>;
    explicit TTransfertFactice(TReponse AReponse) : TObjetInterfacable(TLiberation::ALaDerniereReference), Reponse(std::move(AReponse)) {}

    void RecevoirFlux(QByteArray& AOctets, TInfosFlux* AInfosProductionFlux, Integer AInterlocuteur, Integer AInterlocuteurRepli,
                      const Ref<IProgression>&, TInfosFlux*& AInfosFluxProduit) override
    {
        EXPECT_EQ(AInterlocuteur, 2);
        EXPECT_EQ(AInterlocuteurRepli, 1);
        Demandes << AInfosProductionFlux->ClassName();
        if (auto* b = dynamic_cast<TInfosProductionFluxNetBase*>(AInfosProductionFlux))
            Empreintes << b->Octets();
        AInfosFluxProduit = Reponse(AInfosProductionFlux, AOctets);
    }
    TInfosFlux* TransmettreFlux(TInfosFlux*, Integer, Integer, const Ref<IProgression>&, TStream*) override { return nullptr; }

    TReponse Reponse;
    QStringList Demandes;
    QList<QByteArray> Empreintes;
};

class TCacheFactice : public TObjetInterfacable, public virtual IGestionCacheNetBase
{
    CV_CLASSE(TCacheFactice, TObjetInterfacable)
    CV_INTERFACES(TCacheFactice, IGestionCacheNetBase)
public:
    TCacheFactice() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    bool Perime = false;
    bool LireCache(const QString& AIdentifiantBase, QByteArray& AEmpreintes, TSqueletteNetFichier*& ASquelette, Ref<IFormatter>& AFluxCache) override
    {
        EXPECT_EQ(AIdentifiantBase, u"B1"_qs);
        AEmpreintes = "empreintes";
        ASquelette = nullptr;
        AFluxCache = nullptr;
        return true;
    }
    QByteArray ReconstituerFluxComplet(const QByteArray& AFluxMinimal, const Ref<IFormatter>&, TSqueletteNetFichier*) override
    {
        return Perime ? QByteArray() : "complet:" + AFluxMinimal;
    }
    void AttacherNetBase(TNetBase*) override {}
    void EcrireCache(TNetBase*, IProgression*) override {}
    QString NomFichierCache(TNetBase*) override { return {}; }
};

struct Resultats
{
    TMemoryStream* Base = nullptr;
    TMemoryStream* Util = nullptr;
    QString Nom;
    QString Titre;
    ~Resultats()
    {
        Liberer(Base);
        Liberer(Util);
    }
    void Depuis(ITelechargeurNetBase* ATelechargeur)
    {
        Nom = u"ancien"_qs;
        Titre = u"ancien"_qs;
        ATelechargeur->Telecharger(nullptr, 1, 2, 3, TypeProduitCalvernSystems::PCV_OB, Base, Nom, Util, Titre);
    }
};

} // namespace

TEST(Telechargeurs, ArchiveEtSauvegardeDuServeur)
{
    struct Cas
    {
        TypeGenreBaseDemandee Genre;
        QByteArray Octets;
        const char* Titre;
    };
    const Cas cas[] = {
        {TypeGenreBaseDemandee::GBD_BaseArchive, "octets", "Archive du 12/03/2024"},
        {TypeGenreBaseDemandee::GBD_BaseSauvegarde, "octets", "Sauvegarde du 12/03/2024"},
        {TypeGenreBaseDemandee::GBD_BaseArchive, QByteArray(), ""},
    };
    for (const Cas& c : cas) {
        const Ref<IGestionnaireTransfertFluxClient> transfert =
            NouveauRef<IGestionnaireTransfertFluxClient, TTransfertFactice>([&](TInfosFlux* ADemande, QByteArray& AOctets) -> TInfosFlux* {
                auto* d = dynamic_cast<TInfosProductionFluxBaseArchivee*>(ADemande);
                EXPECT_TRUE(d && d->Texte() == u"Archives/a.zip"_qs && d->Genre() == c.Genre);
                AOctets = c.Octets;
                return Nouveau<TInfosFluxBaseArchiveProduit>(u"Plan"_qs, u"12/03/2024"_qs, u"x"_qs);
            });
        const Ref<ITelechargeurNetBaseArchivee> t =
            NouveauRef<ITelechargeurNetBaseArchivee, TTelechargeurNetBaseArchivee>(u"Archives/a.zip"_qs, c.Genre, transfert);
        EXPECT_EQ(t->GetCheminArchive(), u"Archives/a.zip"_qs);
        Resultats r;
        r.Depuis(t.Get());
        EXPECT_EQ(r.Titre, QString::fromUtf8(c.Titre));
        EXPECT_EQ(r.Nom, c.Octets.isEmpty() ? QString() : u"Plan"_qs);
        EXPECT_EQ(r.Base ? Contenu(r.Base) : QByteArray(), c.Octets);
        EXPECT_EQ(r.Util, nullptr);
    }
}

TEST(Telechargeurs, FichierLocalZipEnToutesCassesEtBaseDuProduit)
{
    QTemporaryDir dossier;
    const QString base = dossier.filePath(u"Plan.orb"_qs);
    QFile f(base);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("octets de la base");
    f.close();
    for (const char* nom : {"a.zip", "b.ZIP"}) {
        auto* c = Nouveau<TConstructeurArchive>();
        c->AjouterEmplacement(Nouveau<TEmplacementAArchiver_Base>(base, 1u, QString()));
        c->LancerConstruction(dossier.filePath(QString::fromUtf8(nom)));
        Liberer(c);
    }
    struct Cas
    {
        const char* Fichier;
        const char* Titre;
    };
    for (const Cas& c : {Cas{"a.zip", "Base locale a.zip"}, Cas{"b.ZIP", "Base locale b.ZIP"}, Cas{"Plan.orb", "Base locale Plan.orb"}}) {
        const QString chemin = dossier.filePath(QString::fromUtf8(c.Fichier));
        const Ref<ITelechargeurNetBase> t = NouveauRef<ITelechargeurNetBase, TTelechargeurNetBaseLocale>(chemin);
        Resultats r;
        r.Depuis(t.Get());
        EXPECT_EQ(r.Titre, QString::fromUtf8(c.Titre));
        EXPECT_EQ(r.Nom, chemin);
        EXPECT_EQ(Contenu(r.Base), QByteArray("octets de la base")) << c.Fichier;
        EXPECT_EQ(r.Util, nullptr);
    }
    const Ref<ITelechargeurNetBase> absent = NouveauRef<ITelechargeurNetBase, TTelechargeurNetBaseLocale>(dossier.filePath(u"absent.orb"_qs));
    Resultats r;
    EXPECT_THROW(r.Depuis(absent.Get()), Exception);
    EXPECT_EQ(r.Base, nullptr);
}

TEST(Telechargeurs, BasePublieeAvecCacheAJourPerimeOuSansCache)
{
    struct Cas
    {
        bool AvecCache;
        bool Perime;
        QByteArray Base;
        QList<QByteArray> Empreintes;
    };
    const Cas cas[] = {
        {true, false, "complet:minimal", {"empreintes"}},
        {true, true, "entier", {"empreintes", ""}}, // the second request asks for the whole base
        {false, false, "entier", {""}},
    };
    for (const Cas& c : cas) {
        auto* transfert = Nouveau<TTransfertFactice>([&](TInfosFlux* ADemande, QByteArray& AOctets) -> TInfosFlux* {
            if (auto* d = dynamic_cast<TInfosProductionFluxNetBase*>(ADemande)) {
                EXPECT_TRUE(d->Valeurs().isEmpty());
                const bool minimal = !d->Octets().isEmpty();
                AOctets = minimal ? "minimal" : "entier";
                return Nouveau<TInfosFluxNetBaseProduit>(u"Plan"_qs, minimal);
            }
            auto* u = dynamic_cast<TInfosFluxParametresUtilisateur*>(ADemande);
            EXPECT_TRUE(u && u->GenreBase == TypeGenreBaseDemandee::GBD_BasePubliee && u->IdentUtilisateurEtendu == 3);
            AOctets = "parametres";
            return nullptr;
        });
        const Ref<IGestionnaireTransfertFluxClient> refTransfert(transfert);
        Ref<IGestionCacheNetBase> cache;
        if (c.AvecCache) {
            auto* cf = Nouveau<TCacheFactice>();
            cf->Perime = c.Perime;
            cache = Ref<IGestionCacheNetBase>(cf);
        }
        const Ref<ITelechargeurNetBase> t =
            NouveauRef<ITelechargeurNetBase, TTelechargeurNetBaseServeurPublie>(refTransfert, cache, u"B1"_qs, QStringList());
        Resultats r;
        r.Depuis(t.Get());
        EXPECT_EQ(Contenu(r.Base), c.Base);
        EXPECT_EQ(Contenu(r.Util), QByteArray("parametres"));
        EXPECT_EQ(r.Nom, u"Plan"_qs);
        EXPECT_TRUE(r.Titre.isEmpty());
        EXPECT_EQ(transfert->Empreintes, c.Empreintes);
        EXPECT_EQ(transfert->Demandes.last(), u"TInfosFluxParametresUtilisateur"_qs);
    }
}
