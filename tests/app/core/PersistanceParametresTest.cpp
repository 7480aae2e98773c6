#include "app/core/PersistanceParametres.h"

#include "app/core/DossierSpecial.h"
#include "app/core/InformationApplication.h"
#include "app/core/LigneDeCommande.h"

#include "core/object/DictionnaireExtensions.h"

#include "compat/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace essai_persistance {

class TRecuperateurEssai : public TObjetInterfacable, public virtual IRecuperateurConfiguration
{
    CV_CLASSE(TRecuperateurEssai, TObjetInterfacable)
    CV_INTERFACES(TRecuperateurEssai, IRecuperateurConfiguration)

    explicit TRecuperateurEssai(const QString& AModele) : TObjetInterfacable(TLiberation::ALaDerniereReference), FModele(AModele) {}
    void EnregistrerModele(const TDocumentXml& ADocument) override
    {
        ++Enregistrements;
        if (Lever)
            throw Exception(QStringLiteral("modèle"));
        Dernier = ADocument.DocumentElement().Xml();
    }
    bool RecupererModelePrecedent(TDocumentXml& ADocument) override
    {
        if (FModele.isEmpty())
            return false;
        ADocument = TDocumentXml::Creer(true);
        ADocument.LoadXML(FModele);
        return true;
    }

    QString FModele;
    Integer Enregistrements = 0;
    bool Lever = false;
    QString Dernier;
};

QByteArray Lire(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Ecrire(const QString& AChemin, const QByteArray& AOctets)
{
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AOctets);
}

class PersistanceParametres : public ::testing::Test
{
protected:
    QString Fichier() const { return FTemp.filePath(QStringLiteral("Client.xcfg")); }
    Ref<IPersistanceParametresApplicatif> Ouvrir(const Ref<IRecuperateurConfiguration>& ARecuperateur = nullptr)
    {
        return NouveauRef<IPersistanceParametresApplicatif, TPersistanceParametresApplicatif>(Fichier(), ARecuperateur);
    }
    QTemporaryDir FTemp;
};

TEST_F(PersistanceParametres, RootNameIsComparedWithoutCase)
{
    Ecrire(Fichier(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root><Fenetre VERSION=\"3\"><X>1</X></Fenetre></root>");
    const Ref<IPersistanceParametresApplicatif> p = Ouvrir();
    TNoeudXml section;
    bool recuperateur = true;
    Integer version = 0;
    ASSERT_TRUE(p->TrouverSection(QStringLiteral("Fenetre"), section, recuperateur, version));
    EXPECT_FALSE(recuperateur);
    EXPECT_EQ(version, 3);
    EXPECT_EQ(section.Text(), QStringLiteral("1"));
}

TEST_F(PersistanceParametres, ForeignOrBrokenFileIsKeptAsideAndTheSettingsStartEmpty)
{
    for (const QByteArray& contenu : {QByteArray("<CONFIG><A/></CONFIG>"), QByteArray("<ROOT><A></ROOT>"),
                                     QByteArray("<!DOCTYPE ROOT [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><ROOT>&e;</ROOT>")}) {
        QFile::remove(Fichier() + QStringLiteral(".illisible"));
        Ecrire(Fichier(), contenu);
        const Ref<IPersistanceParametresApplicatif> p = Ouvrir();
        EXPECT_EQ(p->Racine().NodeName(), QStringLiteral("ROOT")) << contenu.toStdString();
        EXPECT_FALSE(p->Racine().HasChildNodes());
        EXPECT_EQ(Lire(Fichier() + QStringLiteral(".illisible")), contenu) << "never deleted";
        EXPECT_FALSE(QFileInfo::exists(Fichier()));
    }
}

TEST_F(PersistanceParametres, SectionsFromTheRetrieverWhenTheFileLacksThem)
{
    const Ref<IPersistanceParametresApplicatif> p = Ouvrir(NouveauRef<IRecuperateurConfiguration, TRecuperateurEssai>(
        QStringLiteral("<ROOT><Ancienne><V>7</V></Ancienne><Autre VERSION=\"x\"/></ROOT>")));
    TNoeudXml section;
    bool recuperateur = false;
    Integer version = 0;
    ASSERT_TRUE(p->TrouverSection(QStringLiteral("Ancienne"), section, recuperateur, version));
    EXPECT_TRUE(recuperateur);
    EXPECT_EQ(version, 1);
    ASSERT_TRUE(p->TrouverSection(QStringLiteral("Autre"), section, recuperateur, version));
    EXPECT_EQ(version, 1) << "not a number";
    EXPECT_FALSE(p->TrouverSection(QStringLiteral("Absente"), section, recuperateur, version));
    EXPECT_FALSE(Ouvrir()->TrouverSection(QStringLiteral("Ancienne"), section, recuperateur, version));
}

TEST_F(PersistanceParametres, SectionForWritingRecreatedAtTheEnd)
{
    const Ref<IPersistanceParametresApplicatif> p = Ouvrir();
    p->SectionPourEcriture(QStringLiteral("A"), 2, false).AppendChild(p->Document().CreateElement(QStringLiteral("X")));
    p->SectionPourEcriture(QStringLiteral("B"), 0, false);
    const TNoeudXml a = p->SectionPourEcriture(QStringLiteral("A"), 0, true);
    EXPECT_EQ(p->Racine().Xml(), QStringLiteral("<ROOT><B/><A/></ROOT>"));
    EXPECT_FALSE(a.HasAttribute(QStringLiteral("VERSION")));
    EXPECT_EQ(p->SectionPourEcriture(QStringLiteral("B"), 4, false).GetAttribute(QStringLiteral("VERSION")), QStringLiteral("4"));
    EXPECT_EQ(p->Racine().Xml(), QStringLiteral("<ROOT><B VERSION=\"4\"/><A/></ROOT>"));
}

TEST_F(PersistanceParametres, SaveStampsTheVersionKeepsTheFilePrivateAndFeedsTheRetriever)
{
    const Ref<IInformationApplication> info = NouveauRef<IInformationApplication, TInformationApplicationOB>(
        TypeGenreApplicationCalvern::GAC_Client, VersionDe({2018, 0, 3}));
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, Ref<IInterface>(info));
    auto* recuperateur = Nouveau<TRecuperateurEssai>(QString());
    recuperateur->Lever = true;
    const Ref<IPersistanceParametresApplicatif> p = Ouvrir(Ref<IRecuperateurConfiguration>(recuperateur));
    p->SectionPourEcriture(QStringLiteral("S"), 1, false).SetText(QStringLiteral("é"));
    EXPECT_TRUE(p->Enregistrer()) << "a model that fails does not fail the save";
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    EXPECT_EQ(recuperateur->Enregistrements, 1);
    struct stat etat{};
    ASSERT_EQ(::stat(QFile::encodeName(Fichier()).constData(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
    EXPECT_EQ(Lire(Fichier()), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT VERSION=\"2018.0.3\"><S VERSION=\"1\">\xC3\xA9</S></ROOT>\r\n"));
    const Ref<IPersistanceParametresApplicatif> relu = Ouvrir();
    EXPECT_EQ(relu->Version(), VersionDe({2018, 0, 3}));
    relu->Racine().SetAttribute(QStringLiteral("VERSION"), QStringLiteral("2018.x"));
    EXPECT_THROW(relu->Version(), EConvertError);
    relu->Reinitialiser();
    EXPECT_EQ(Ouvrir()->Racine().Xml(), QStringLiteral("<ROOT/>"));
}

TEST_F(PersistanceParametres, SaveIntoAFolderThatCannotBeMadeAnswersFalse)
{
    Ecrire(FTemp.filePath(QStringLiteral("fichier")), "x");
    const Ref<IPersistanceParametresApplicatif> p = NouveauRef<IPersistanceParametresApplicatif, TPersistanceParametresApplicatif>(
        FTemp.filePath(QStringLiteral("fichier/sous/Client.xcfg")), nullptr);
    EXPECT_FALSE(p->Enregistrer());
}

TEST_F(PersistanceParametres, FileNamesOfTheConstructors)
{
    const QString programme = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const Ref<IPersistanceParametresApplicatif> dossier =
        NouveauRef<IPersistanceParametresApplicatif, TPersistanceParametresApplicatif>(FTemp.path() + u'/', nullptr);
    EXPECT_EQ(static_cast<TPersistanceParametresApplicatif*>(ObjetDe(dossier))->Chemin(),
              FTemp.path() + u'/' + QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QStringLiteral(".xcfg"));

    auto* dossiers = Nouveau<TDossierSpecial>(nullptr, nullptr);
    const Ref<IDossierSpecial> d(dossiers);
    d->SetDossierApplication(FTemp.filePath(QStringLiteral("app")));
    TLigneDeCommande::DefinirParametres({QStringLiteral("/x/Client"), QStringLiteral("-ForcerSuffixeXFCGApp"), QStringLiteral("TEST")});
    TPersistanceParametresApplicatif* p = TPersistanceParametresApplicatif::PourProgramme(d, nullptr);
    EXPECT_EQ(p->Chemin(), FTemp.filePath(QStringLiteral("app/")) + programme + QStringLiteral("_TEST.xcfg"));
    EXPECT_EQ(p->Niveau(), TypeNiveauDossierSpecial::NDS_Application);
    Liberer(p);
    TLigneDeCommande::DefinirParametres({QStringLiteral("/x/Client"), QStringLiteral("-ForcerSuffixeXFCGApp"), QStringLiteral("../x")});
    EXPECT_THROW(TPersistanceParametresApplicatif::PourProgramme(d, nullptr), ENomContexteInvalide);
    TLigneDeCommande::DefinirParametres({});
    p = TPersistanceParametresApplicatif::SurNiveau(d, TypeNiveauDossierSpecial::NDS_Societe, QStringLiteral("Commun"), nullptr);
    EXPECT_TRUE(p->Chemin().endsWith(QStringLiteral("/CalvernSystems/Commun/config.xcfg")));
    EXPECT_EQ(p->Niveau(), TypeNiveauDossierSpecial::NDS_Societe);
    Liberer(p);
}

TEST_F(PersistanceParametres, ListHoldsOneFilePerLevel)
{
    const Ref<IListePersistanceParametresApplicatif> l =
        NouveauRef<IListePersistanceParametresApplicatif, TListePersistanceParametresApplicatif>();
    const Ref<IPersistanceParametresApplicatif> p = Ouvrir();
    l->AjouterPersistance(p);
    EXPECT_THROW(l->AjouterPersistance(Ouvrir()), EListError);
    EXPECT_EQ(l->PersistanceDeNiveau(TypeNiveauDossierSpecial::NDS_Application).Identite(), p.Identite());
    EXPECT_FALSE(l->PersistanceDeNiveau(TypeNiveauDossierSpecial::NDS_Societe));
}

// Run by the test below in two child processes at once.
TEST(PersistanceParametresEnfant, SauvegardesAlternees)
{
    const QString fichier = qEnvironmentVariable("ORBALIS_ESSAI_XCFG");
    if (fichier.isEmpty())
        GTEST_SKIP() << "run by SaveFromTwoProcessesNeverLeavesATornFile";
    const QString nom = qEnvironmentVariable("ORBALIS_ESSAI_NOM");
    for (int i = 0; i < 200; ++i) {
        const Ref<IPersistanceParametresApplicatif> p =
            NouveauRef<IPersistanceParametresApplicatif, TPersistanceParametresApplicatif>(fichier, nullptr);
        ASSERT_EQ(p->Racine().NodeName(), QStringLiteral("ROOT")) << "tour " << i;
        // A section large enough that a torn write would show.
        p->SectionPourEcriture(nom, 1, true).SetText(QString(2000, u'x') + QString::number(i));
        ASSERT_TRUE(p->Enregistrer());
    }
}

TEST_F(PersistanceParametres, SaveFromTwoProcessesNeverLeavesATornFile)
{
    QList<QProcess*> enfants;
    for (const char* nom : {"Premier", "Second"}) {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORBALIS_ESSAI_XCFG"), Fichier());
        env.insert(QStringLiteral("ORBALIS_ESSAI_NOM"), QString::fromLatin1(nom));
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=PersistanceParametresEnfant.*")});
        enfants << p;
    }
    int lectures = 0;
    while (std::any_of(enfants.begin(), enfants.end(), [](QProcess* p) { return p->state() != QProcess::NotRunning; })) {
        const QByteArray contenu = Lire(Fichier());
        if (!contenu.isEmpty()) {
            TDocumentXml d = TDocumentXml::Creer();
            EXPECT_NO_THROW(d.LoadBytes(contenu)) << "lecture " << lectures;
            ++lectures;
        }
        for (QProcess* p : enfants)
            p->waitForFinished(1);
    }
    for (QProcess* p : enfants) {
        p->waitForFinished(60000);
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString();
        delete p;
    }
    EXPECT_FALSE(QFileInfo::exists(Fichier() + QStringLiteral(".illisible")));
    const Ref<IPersistanceParametresApplicatif> p = Ouvrir();
    TNoeudXml s;
    bool r;
    Integer v;
    EXPECT_TRUE(p->TrouverSection(QStringLiteral("Premier"), s, r, v) || p->TrouverSection(QStringLiteral("Second"), s, r, v));
}

} // namespace essai_persistance
