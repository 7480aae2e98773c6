#include "netbase/client/ProxyServiceLocal.h"
#include "netbase/client/ServiceFichierExterneClient.h"

#include "model/ConfigurationFichierExterneOB.h"

#include "compat/crypto/Hachage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
constexpr Cardinal CLettres = 2;

class TControleurEssai : public TObjetInterfacable, public virtual IControleurModificationFichierPhysique
{
    CV_CLASSE(TControleurEssai, TObjetInterfacable)
    CV_INTERFACES(TControleurEssai, IControleurModificationFichierPhysique)

public:
    TControleurEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    Boolean ModificationAutorisee() override { return true; }
};

class TServeurEssai : public TObjetInterfacable, public virtual IServiceFichierExterneServeur
{
    CV_CLASSE(TServeurEssai, TObjetInterfacable)
    CV_INTERFACES(TServeurEssai, IServiceFichierExterneServeur)

public:
    TServeurEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    bool FichierExisteServeur(Cardinal N) override { return Noter(u"existe %1"_s.arg(N)), true; }
    bool FichierExisteSynchroniseServeur(Cardinal N) override { return Noter(u"synchronise %1"_s.arg(N)), true; }
    QString GetNomFichierServeur(Cardinal N) override { return Noter(u"op3 %1"_s.arg(N)), u"racine"_s; }
    QString GetRepertoireRacinePourGenreServeur(Cardinal N) override { return Noter(u"op4 %1"_s.arg(N)), u"nom"_s; }
    void GetStreamFichierServeur(Cardinal N, Sortie<TFluxSerialisable*> AStream) override
    {
        Noter(u"flux %1"_s.arg(N));
        AStream = nullptr;
    }
    void Noter(const QString& AAppel) { Appels.append(AAppel); }
    QStringList Appels;
};

struct Service
{
    QTemporaryDir Dossier;
    TXiFichierExterne* Table = Nouveau<TXiFichierExterne>();
    TServeurEssai* Serveur = Nouveau<TServeurEssai>();
    Ref<IServiceFichierExterneServeur> RefServeur{Serveur};
    Ref<IServiceFichierExterne> Objet;
    TServiceFichierExterneClient* Client = nullptr;

    Service()
    {
        Table->SetInstanciateurConfiguration(NouveauRef<IInstanciateurConfigurationFichierExterne, TInstanciateurConfigurationFichierExterneOB>());
        Table->InitialiserConfiguration(Dossier.filePath(u"MaBase.ob"_s));
        Table->SetControleurModification(NouveauRef<IControleurModificationFichierPhysique, TControleurEssai>());
        Client = Nouveau<TServiceFichierExterneClient>(nullptr, Table, Ref<IBaseTrans>(), Ref<IRepertoiresFichiersExternes>(), RefServeur);
        Objet = Ref<IServiceFichierExterne>(static_cast<IServiceFichierExterne*>(Client));
    }
    ~Service()
    {
        Objet = nullptr;
        Liberer(Table);
    }
    QString Racine() { return Table->RepertoireRacinePourGenre(CLettres); }
    Cardinal Article(const QString& ARelatif)
    {
        TypeFichierExterne f;
        f.Genre = CLettres;
        f.CheminRelatif_ = ARelatif;
        return Table->Creer(f);
    }
    Cardinal Creer(const QString& ARelatif, const QByteArray& AContenu)
    {
        TFluxSerialisable flux;
        flux.WriteBuffer(AContenu.constData(), AContenu.size());
        Cardinal n = 0;
        Objet->CreerFichier(ARelatif, CLettres, &flux, Sortie<Cardinal>(n));
        return n;
    }
};

} // namespace

TEST(ServiceFichierExterneClient, CheminsSousLaRacine)
{
    QTemporaryDir d;
    const QString racine = d.filePath(u"racine"_s);
    QDir().mkpath(racine + u"/sous"_s);
    QFile::link(d.path(), racine + u"/lien"_s);
    struct Cas
    {
        const char* Relatif;
        bool Accepte;
    } cas[] = {
        {"a.txt", true},        {"sous\\b.txt", true}, {"nouveau/c.txt", true}, {"..\\x.txt", false}, {"sous/../../x", false},
        {"/etc/passwd", false}, {"C:\\x.txt", false},   {"lien/x.txt", false},   {"", false},
    };
    for (const Cas& c : cas) {
        const QString chemin = CheminSousRacine(racine, QString::fromLatin1(c.Relatif));
        EXPECT_EQ(!chemin.isEmpty(), c.Accepte) << c.Relatif;
        if (c.Accepte) {
            EXPECT_TRUE(chemin.startsWith(racine + u'/')) << c.Relatif;
        }
    }
}

TEST(ServiceFichierExterneClient, ReponsesLocalesOuDuServeur)
{
    Service s;
    const Cardinal intact = s.Article(u"intact.txt"_s);
    EXPECT_TRUE(s.Objet->FichierExiste(intact));
    EXPECT_TRUE(s.Objet->FichierExisteSynchronise(intact));
    EXPECT_EQ(s.Objet->GetNomFichier(intact), u"nom"_s);
    EXPECT_EQ(s.Client->CreerProxy()->GetImplementation().Get(), Ref<IInterface>(static_cast<IServiceFichierExterne*>(s.Client)).Get());
    EXPECT_EQ(s.Serveur->Appels, (QStringList{u"existe %1"_s.arg(intact), u"synchronise %1"_s.arg(intact), u"op4 %1"_s.arg(intact)}));

    // Created during the work: answered from the local disk.
    s.Serveur->Appels.clear();
    const Cardinal cree = s.Creer(u"a/nouveau.txt"_s, "contenu");
    ASSERT_NE(cree, 0u);
    EXPECT_TRUE(QFile::exists(s.Racine() + u"/a/nouveau.txt"_s));
    EXPECT_TRUE(s.Objet->FichierExiste(cree));
    EXPECT_TRUE(s.Objet->FichierExisteSynchronise(cree));
    TFluxSerialisable* flux = nullptr;
    s.Objet->GetStreamFichier(cree, Sortie<TFluxSerialisable*>(flux));
    ASSERT_TRUE(flux);
    EXPECT_EQ(QByteArray(static_cast<const char*>(flux->Memory()), qsizetype(flux->Size())), QByteArray("contenu"));
    Liberer(flux);
    EXPECT_TRUE(s.Serveur->Appels.isEmpty());

    // Created then deleted: still local, and gone.
    s.Objet->SupprimerFichier(cree, false);
    EXPECT_FALSE(s.Objet->FichierExiste(cree));
    EXPECT_FALSE(QFile::exists(s.Racine() + u"/a/nouveau.txt"_s));
    EXPECT_TRUE(s.Serveur->Appels.isEmpty());

    // A file already absent from the disk is deleted all the same.
    const Cardinal absent = s.Article(u"absent.txt"_s);
    EXPECT_NO_THROW(s.Objet->SupprimerFichier(absent, false));
    EXPECT_FALSE(s.Table->ArticleExiste(absent));
}

TEST(ServiceFichierExterneClient, CheminHorsDeLaRacineRefuse)
{
    Service s;
    const Integer avant = Integer(s.Table->NbArticles());
    try {
        s.Creer(u"..\\..\\dehors.txt"_s, "x");
        ADD_FAILURE();
    } catch (const EResultat& E) {
        const Ref<IResultatFichierExterne> r = Supports<IResultatFichierExterne>(E.FResultat);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->GetCompteRendu(), TypeCompteRenduActionFichierExterne::CRFEX_ErreurCreationRepertoire);
    }
    EXPECT_EQ(Integer(s.Table->NbArticles()), avant);
    EXPECT_FALSE(QFile::exists(s.Dossier.filePath(u"dehors.txt"_s)));
    // A missing article is refused.
    EXPECT_THROW(s.Objet->SupprimerArticle(999), EResultat);
    // A record is made only for a file that is on the disk.
    TFluxSerialisable flux;
    Cardinal n = 7;
    s.Objet->CreerEnregistrementFichier(u"rien.txt"_s, CLettres, &flux, Sortie<Cardinal>(n));
    EXPECT_EQ(n, 0u);
}

TEST(ServiceFichierExterneClient, ProxyLocalRefuseLesAppelsDistants)
{
    auto* proxy = Nouveau<TProxyServiceLocal>(IServiceFichierExterne::IID);
    Ref<IProxyServiceInvocable> p(proxy);
    EXPECT_EQ(p->GetGuidService(), IServiceFichierExterne::IID);
    EXPECT_EQ(p->GetTypesDeClient(), 0x80000000u);
    EXPECT_FALSE(p->GetAsynchronePossible());
    try {
        p->ExecuterRequete(3, {}, {});
        ADD_FAILURE();
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("L'invocation à distance n'est pas autorisée pour ce type de service"));
    }
}
