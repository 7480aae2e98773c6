#include "core/trace/JournalAdmin.h"
#include "tests/core/trace/ServicesApplicationEssai.h"

#include "core/object/MetaInfo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>

#include <string>
#include <vector>

namespace {

using TDossierEssai = essai_services_application::TDossierSpecialEssai;

class TEvenementEssai : public TObjetInterfacable, public virtual IEvenementJournal
{
    CV_CLASSE(TEvenementEssai, TObjetInterfacable)
    CV_INTERFACES(TEvenementEssai, IEvenementJournal, IFSSerialisableXml, IAvecMetaInfoClasse)

    TEvenementEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    Ref<IMetaInfoClasse> GetMetaInfoClasse() override { return TSingletonMetaInfo::GetMetaInfoClasse(Classe()); }
    void EcrireDansXml(const TNoeudXml& AElement) override { CreerElementFils(AElement, QStringLiteral("POSTE"), Poste); }
    void LireDepuisXml(const TNoeudXml&) override {}
    QString GetMessage() override { return QStringLiteral("Connexion refusée"); }

    QString Poste;
};

const QDateTime cInstant(QDate(2024, 3, 5), QTime(8, 7, 9, 45), QTimeZone(3600));

QByteArray LireFichier(const QString& ANom)
{
    QFile f(ANom);
    if (!f.open(QIODevice::ReadOnly))
        return "<absent>";
    return f.readAll();
}

void EcrireFichier(const QString& ANom, const QByteArray& AContenu)
{
    QDir().mkpath(QFileInfo(ANom).absolutePath());
    QFile f(ANom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ANom.toStdString();
    f.write(AContenu);
}

// "<EVENT>" elements numbered from `premier`, with the category "C<n mod 3>".
QByteArray Evenements(int premier, int nombre)
{
    QByteArray r;
    for (int i = premier; i < premier + nombre; ++i)
        r += "<EVENT><CATEGORIE>C" + QByteArray::number(i % 3) + "</CATEGORIE><STATUT>0</STATUT><MESSAGE>m"
             + QByteArray::number(i) + "</MESSAGE><DATE>x</DATE></EVENT>";
    return r;
}

QByteArray Journal(int nbEvents, const QByteArray& APrecedents, int premier = 1)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT><NBEVENTS>" + QByteArray::number(nbEvents)
           + "</NBEVENTS>" + APrecedents + "<EVENTS>" + Evenements(premier, nbEvents) + "</EVENTS></ROOT>\r\n";
}

// Messages of the events of a view or a document, in order.
std::vector<std::string> Messages(const TNoeudXml& ANoeud)
{
    std::vector<std::string> r;
    for (const TNoeudXml& m : ANoeud.SelectNodes(QStringLiteral("//EVENT/MESSAGE")))
        r.push_back(m.Text().toStdString());
    return r;
}

std::vector<std::string> Messages(const QString& AFichier)
{
    TDocumentXml d = TDocumentXml::Creer();
    d.Load(AFichier);
    return Messages(d);
}

std::vector<std::string> Suite(int premier, int dernier)
{
    std::vector<std::string> r;
    for (int i = premier; i <= dernier; ++i)
        r.push_back("m" + std::to_string(i));
    return r;
}

class JournalAdmin : public ::testing::Test
{
protected:
    QString Dossier() const { return FTemp.path() + QStringLiteral("/JournauxAdmin/"); }
    QString Fichier() const { return Dossier() + QStringLiteral("JournalAdmin.xml"); }
    QString Archive(int n) const { return Dossier() + QStringLiteral("JournalAdmin_%1.xml").arg(n); }

    Ref<IAdminJournalEvenement> Ouvrir(const QDateTime& AInstant = cInstant)
    {
        FObjet = Nouveau<TAdminServeurJournalEvenement>(NouveauRef<IDossierSpecial, TDossierEssai>(FTemp.path() + u'/'),
                                                        [AInstant] { return AInstant; });
        return Ref<IAdminJournalEvenement>(FObjet);
    }

    // Rewrites the journal file, then reopens it.
    Ref<IAdminJournalEvenement> Ouvrir(const QByteArray& AContenu)
    {
        EcrireFichier(Fichier(), AContenu);
        return Ouvrir();
    }

    QTemporaryDir FTemp;
    TAdminServeurJournalEvenement* FObjet = nullptr;
};

// ---------------------------------------------------------------------------
// File layout

TEST_F(JournalAdmin, NouveauJournalEnregistreALaCreation)
{
    const Ref<IAdminJournalEvenement> j = Ouvrir();
    EXPECT_EQ(j->GetNomFichier(), Fichier());
    EXPECT_EQ(LireFichier(Fichier()), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                      "<ROOT><NBEVENTS>0</NBEVENTS><JOURNAUXPRECEDENTS INDICEMAX=\"0\"/><EVENTS/></ROOT>\r\n");
}

TEST_F(JournalAdmin, EvenementsEcritsDansLOrdre)
{
    const Ref<IAdminJournalEvenement> j = Ouvrir();
    j->Journaliser({QStringLiteral("Connexion"), QStringLiteral("Réseau")}, -3, QStringLiteral("a < b & c"));
    auto* objet = Nouveau<TEvenementEssai>();
    objet->Poste = QStringLiteral("P12");
    j->JournaliserEvenement({}, 7, Ref<IEvenementJournal>(objet));
    EXPECT_EQ(LireFichier(Fichier()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<ROOT><NBEVENTS>2</NBEVENTS><JOURNAUXPRECEDENTS INDICEMAX=\"0\"/><EVENTS>"
              "<EVENT><CATEGORIE>Connexion</CATEGORIE><CATEGORIE>R\xC3\xA9seau</CATEGORIE><STATUT>-3</STATUT>"
              "<MESSAGE>a &lt; b &amp; c</MESSAGE><DATE>2024-03-05T08:07:09.045+01:00</DATE></EVENT>"
              "<EVENT metainfo=\"TEVENEMENTESSAI\"><POSTE>P12</POSTE><STATUT>7</STATUT>"
              "<MESSAGE>Connexion refus\xC3\xA9" "e</MESSAGE><DATE>2024-03-05T08:07:09.045+01:00</DATE></EVENT>"
              "</EVENTS></ROOT>\r\n");
}

TEST_F(JournalAdmin, DateAvecDecalageHoraire)
{
    struct Cas
    {
        int decalage; // seconds east of UTC
        const char* date;
    };
    const std::vector<Cas> cas = {
        {3600, "2024-03-05T08:07:09.045+01:00"},
        {0, "2024-03-05T08:07:09.045Z"},
        {-(3 * 3600 + 30 * 60), "2024-03-05T08:07:09.045-03:30"},
        {5 * 3600 + 45 * 60, "2024-03-05T08:07:09.045+05:45"},
    };
    for (const Cas& c : cas) {
        const Ref<IAdminJournalEvenement> j = Ouvrir(QDateTime(cInstant.date(), cInstant.time(), QTimeZone(c.decalage)));
        j->Journaliser({}, 0, QString());
        TDocumentXml d = TDocumentXml::Creer();
        d.Load(Fichier());
        EXPECT_EQ(d.SelectSingleNode(QStringLiteral("/ROOT/EVENTS/EVENT[last()]/DATE")).Text(), c.date);
    }
}

TEST_F(JournalAdmin, MarquerTexte)
{
    EXPECT_EQ(Ouvrir()->MarquerTexte(QStringLiteral("x")), "<*x*>");
}

// ---------------------------------------------------------------------------
// Loading

TEST_F(JournalAdmin, FichierIncorrectRemplaceParUnNouveauJournal)
{
    const QByteArray nouveau = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                               "<ROOT><NBEVENTS>0</NBEVENTS><JOURNAUXPRECEDENTS INDICEMAX=\"0\"/><EVENTS/></ROOT>\r\n";
    const std::vector<QByteArray> incorrects = {
        "<AUTRE><NBEVENTS>1</NBEVENTS><EVENTS>" + Evenements(1, 1) + "</EVENTS></AUTRE>",
        "<ROOT><NBEVENTS/><EVENTS>" + Evenements(1, 1) + "</EVENTS></ROOT>",
        "<ROOT><NBEVENTS>1</NBEVENTS></ROOT>",
        "<ROOT><NBEVENTS>1</NBEVENTS><EVENTS>",
        // A journal that declares a DTD is refused, its entities unread.
        "<!DOCTYPE ROOT [<!ENTITY e \"x\">]><ROOT><NBEVENTS>1</NBEVENTS><EVENTS/></ROOT>",
    };
    for (const QByteArray& contenu : incorrects) {
        Ouvrir(contenu);
        EXPECT_EQ(LireFichier(Fichier()), nouveau) << contenu.toStdString();
    }
}

TEST_F(JournalAdmin, IndiceMaxRetrouveDansLesNoms)
{
    // Without a readable INDICEMAX the next archive follows the largest
    // number listed.
    for (const char* attribut : {"", " INDICEMAX=\"x\"", " INDICEMAX=\"-1\""}) {
        const QByteArray liste = QByteArray("<JOURNAUXPRECEDENTS") + attribut
                                 + "><JOURNAL>JournalAdmin_3.xml</JOURNAL><JOURNAL>JournalAdmin_7.xml</JOURNAL>"
                                   "<JOURNAL>autre.xml</JOURNAL></JOURNAUXPRECEDENTS>";
        const Ref<IAdminJournalEvenement> j = Ouvrir(Journal(999, liste));
        j->Journaliser({}, 0, QStringLiteral("m1000"));
        EXPECT_TRUE(QFileInfo::exists(Archive(8))) << attribut;
        QFile::remove(Archive(8));
    }
}

// ---------------------------------------------------------------------------
// Rotation

TEST_F(JournalAdmin, RotationAuMillieme)
{
    const QByteArray liste = "<JOURNAUXPRECEDENTS INDICEMAX=\"4\"><JOURNAL>JournalAdmin_4.xml</JOURNAL></JOURNAUXPRECEDENTS>";
    const Ref<IAdminJournalEvenement> j = Ouvrir(Journal(998, liste));

    j->Journaliser({}, 0, QStringLiteral("m999"));
    TDocumentXml d = TDocumentXml::Creer();
    d.Load(Fichier());
    EXPECT_EQ(d.SelectSingleNode(QStringLiteral("/ROOT/NBEVENTS")).Text(), "999");
    EXPECT_EQ(Messages(d).size(), 999u);
    EXPECT_FALSE(QFileInfo::exists(Archive(5)));

    j->Journaliser({}, 0, QStringLiteral("m1000"));
    d.Load(Fichier());
    EXPECT_EQ(d.SelectSingleNode(QStringLiteral("/ROOT/NBEVENTS")).Text(), "500");
    EXPECT_EQ(Messages(d), Suite(501, 1000));
    EXPECT_EQ(d.SelectSingleNode(QStringLiteral("/ROOT/JOURNAUXPRECEDENTS")).Xml(),
              "<JOURNAUXPRECEDENTS INDICEMAX=\"5\"><JOURNAL>JournalAdmin_5.xml</JOURNAL>"
              "<JOURNAL>JournalAdmin_4.xml</JOURNAL></JOURNAUXPRECEDENTS>");

    // The archive holds only the oldest events.
    EXPECT_EQ(Messages(Archive(5)), Suite(1, 500));
    const QByteArray archive = LireFichier(Archive(5));
    EXPECT_TRUE(archive.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT><EVENTS><EVENT>"));
    EXPECT_FALSE(archive.contains("NBEVENTS"));
    EXPECT_FALSE(archive.contains("JOURNAUXPRECEDENTS"));
}

TEST_F(JournalAdmin, ArchiveOccupeeSautee)
{
    // A file in the way that can be deleted is replaced; one that cannot
    // (here a folder of that name) is skipped.
    EcrireFichier(Archive(1), "ancien");
    QDir().mkpath(Archive(3));
    struct Cas
    {
        int indiceMax;
        int archive;
    };
    for (const Cas& c : std::vector<Cas>{{0, 1}, {2, 4}}) {
        const QByteArray liste = "<JOURNAUXPRECEDENTS INDICEMAX=\"" + QByteArray::number(c.indiceMax) + "\"/>";
        const Ref<IAdminJournalEvenement> j = Ouvrir(Journal(999, liste));
        j->Journaliser({}, 0, QStringLiteral("m1000"));
        EXPECT_EQ(Messages(Archive(c.archive)), Suite(1, 500)) << c.indiceMax;
        TDocumentXml d = TDocumentXml::Creer();
        d.Load(Fichier());
        EXPECT_EQ(d.SelectSingleNode(QStringLiteral("/ROOT/JOURNAUXPRECEDENTS/@INDICEMAX")).NodeValue(),
                  QString::number(c.archive));
    }
    EXPECT_TRUE(QFileInfo(Archive(3)).isDir());
}

TEST_F(JournalAdmin, JournalSansListeDArchivesTourneQuandMeme)
{
    // The list is added at load, so that the 1000th event rotates instead of
    // failing and being lost with every later one.
    const QByteArray sansListe = "<ROOT><NBEVENTS>999</NBEVENTS><EVENTS>" + Evenements(1, 999) + "</EVENTS></ROOT>";
    const Ref<IAdminJournalEvenement> j = Ouvrir(sansListe);
    j->Journaliser({}, 0, QStringLiteral("m1000"));
    j->Journaliser({}, 0, QStringLiteral("m1001"));
    EXPECT_EQ(Messages(Archive(1)), Suite(1, 500));
    EXPECT_EQ(Messages(Fichier()), Suite(501, 1001));
    TDocumentXml d = TDocumentXml::Creer();
    d.Load(Fichier());
    EXPECT_EQ(d.DocumentElement().FirstChild().NextSibling().NodeName(), "JOURNAUXPRECEDENTS");
}

TEST_F(JournalAdmin, ListeDesArchivesLimiteeA49)
{
    // With 49 archives listed, the next rotation lists 50, then drops the
    // oldest entry and deletes its file.
    QByteArray liste = "<JOURNAUXPRECEDENTS INDICEMAX=\"49\">";
    for (int n = 49; n >= 1; --n) {
        liste += "<JOURNAL>JournalAdmin_" + QByteArray::number(n) + ".xml</JOURNAL>";
        EcrireFichier(Archive(n), Journal(0, QByteArray()));
    }
    liste += "</JOURNAUXPRECEDENTS>";
    const Ref<IAdminJournalEvenement> j = Ouvrir(Journal(999, liste));
    j->Journaliser({}, 0, QStringLiteral("m1000"));

    TDocumentXml d = TDocumentXml::Creer();
    d.Load(Fichier());
    const TListeNoeudsXml entrees = d.SelectNodes(QStringLiteral("/ROOT/JOURNAUXPRECEDENTS/JOURNAL"));
    ASSERT_EQ(entrees.Length(), 49);
    EXPECT_EQ(entrees.Item(0).Text(), "JournalAdmin_50.xml");
    EXPECT_EQ(entrees.Item(48).Text(), "JournalAdmin_2.xml");
    EXPECT_FALSE(QFileInfo::exists(Archive(1)));
    EXPECT_TRUE(QFileInfo::exists(Archive(2)));
}

TEST_F(JournalAdmin, ListeTropLongueElagueeALaCreation)
{
    // 52 entries: the last three go; a name that leaves the folder deletes
    // nothing.
    EcrireFichier(FTemp.path() + QStringLiteral("/dehors.xml"), "garde");
    QByteArray liste = "<JOURNAUXPRECEDENTS INDICEMAX=\"60\">";
    for (int n = 60; n >= 10; --n) {
        liste += "<JOURNAL>JournalAdmin_" + QByteArray::number(n) + ".xml</JOURNAL>";
        EcrireFichier(Archive(n), Journal(0, QByteArray()));
    }
    liste += "<JOURNAL>../dehors.xml</JOURNAL></JOURNAUXPRECEDENTS>";
    Ouvrir(Journal(3, liste));

    TDocumentXml d = TDocumentXml::Creer();
    d.Load(Fichier());
    const TListeNoeudsXml entrees = d.SelectNodes(QStringLiteral("/ROOT/JOURNAUXPRECEDENTS/JOURNAL"));
    ASSERT_EQ(entrees.Length(), 49);
    EXPECT_EQ(entrees.Item(48).Text(), "JournalAdmin_12.xml");
    EXPECT_FALSE(QFileInfo::exists(Archive(10)));
    EXPECT_FALSE(QFileInfo::exists(Archive(11)));
    EXPECT_TRUE(QFileInfo::exists(Archive(12)));
    EXPECT_EQ(LireFichier(FTemp.path() + QStringLiteral("/dehors.xml")), "garde");
}

// ---------------------------------------------------------------------------
// Failures

TEST_F(JournalAdmin, EcritureImpossibleSansErreur)
{
    const Ref<IAdminJournalEvenement> j = Ouvrir();
    QFile::remove(Fichier());
    QDir().mkpath(Fichier()); // the journal's place is taken
    EXPECT_NO_THROW(j->Journaliser({QStringLiteral("A")}, 0, QStringLiteral("perdu")));
    EXPECT_NO_THROW(j->JournaliserEvenement({}, 0, Ref<IEvenementJournal>()));
}

TEST_F(JournalAdmin, CreationImpossibleLeve)
{
    EcrireFichier(FTemp.path() + QStringLiteral("/fichier"), "x");
    const Ref<IDossierSpecial> dossier = NouveauRef<IDossierSpecial, TDossierEssai>(FTemp.path() + QStringLiteral("/fichier/"));
    EXPECT_THROW(Nouveau<TAdminServeurJournalEvenement>(dossier), EFCreateError);
    EXPECT_THROW(Nouveau<TAdminServeurJournalEvenement>(Ref<IDossierSpecial>()), EIntfCastError);
}

// ---------------------------------------------------------------------------
// Views

TEST_F(JournalAdmin, VueFiltreeParCategories)
{
    const QByteArray liste = "<JOURNAUXPRECEDENTS INDICEMAX=\"2\"><JOURNAL>JournalAdmin_2.xml</JOURNAL>"
                             "<JOURNAL>JournalAdmin_1.xml</JOURNAL></JOURNAUXPRECEDENTS>";
    EcrireFichier(Archive(2), "<ROOT><EVENTS>" + Evenements(11, 3) + "</EVENTS></ROOT>");
    EcrireFichier(Archive(1), "<ROOT><EVENTS>" + Evenements(21, 2) + "</EVENTS></ROOT>");
    const Ref<IAdminJournalEvenement> j = Ouvrir(Journal(7, liste));

    struct Cas
    {
        TStringDynArray categories;
        Integer indice;
        std::vector<std::string> messages;
        const char* precedent;
        const char* suivant;
    };
    const std::vector<Cas> cas = {
        {{}, 0, Suite(1, 7), "false", "true"},
        {{QStringLiteral("C1"), QStringLiteral("C0")}, 0, {"m1", "m3", "m4", "m6", "m7"}, "false", "true"},
        {{QStringLiteral("C2")}, 0, {"m2", "m5"}, "false", "true"},
        {{QStringLiteral("X")}, 0, {}, "false", "true"},
        {{}, 1, Suite(11, 13), "true", "true"},
        {{QStringLiteral("C0")}, 2, {"m21"}, "true", "false"},
    };
    for (const Cas& c : cas) {
        const TNoeudXml vue = j->GetJournalNoeud(c.categories, c.indice);
        ASSERT_FALSE(vue.EstNul()) << c.indice;
        EXPECT_EQ(vue.NodeName(), "ROOT");
        EXPECT_EQ(Messages(vue), c.messages) << c.indice;
        EXPECT_EQ(vue.SelectSingleNode(QStringLiteral("JOURNALPRECEDENT")).Text(), c.precedent) << c.indice;
        EXPECT_EQ(vue.SelectSingleNode(QStringLiteral("JOURNALSUIVANT")).Text(), c.suivant) << c.indice;
    }
    // The view is a copy: the journal itself is unchanged.
    EXPECT_EQ(Messages(Fichier()), Suite(1, 7));
}

TEST_F(JournalAdmin, VueDeLaForme)
{
    const Ref<IAdminJournalEvenement> j = Ouvrir(Journal(2, "<JOURNAUXPRECEDENTS INDICEMAX=\"0\"/>"));
    EXPECT_EQ(j->GetJournalXml({QStringLiteral("C2")}, 0),
              "<ROOT><JOURNALPRECEDENT>false</JOURNALPRECEDENT><JOURNALSUIVANT>false</JOURNALSUIVANT><EVENTS>"
              "<EVENT><CATEGORIE>C2</CATEGORIE><STATUT>0</STATUT><MESSAGE>m2</MESSAGE><DATE>x</DATE></EVENT>"
              "</EVENTS></ROOT>");
    const TDocumentXml doc = Ref<ISourceJournalEvenements>(FObjet)->GetJournal({QStringLiteral("C2")}, 0);
    EXPECT_EQ(doc.DocumentElement().NodeName(), "ROOT");
    EXPECT_EQ(Messages(doc), (std::vector<std::string>{"m2"}));
}

TEST_F(JournalAdmin, VueAbsente)
{
    // Past the list, a listed archive whose file is gone, a name outside the
    // folder, a negative index: no view, no text, an empty document.
    EcrireFichier(FTemp.path() + QStringLiteral("/dehors.xml"), "<ROOT><EVENTS>" + Evenements(1, 1) + "</EVENTS></ROOT>");
    const QByteArray liste = "<JOURNAUXPRECEDENTS INDICEMAX=\"2\"><JOURNAL>JournalAdmin_2.xml</JOURNAL>"
                             "<JOURNAL>../dehors.xml</JOURNAL></JOURNAUXPRECEDENTS>";
    const Ref<IAdminJournalEvenement> j = Ouvrir(Journal(1, liste));
    for (Integer indice : {1, 2, 3, -1}) {
        EXPECT_TRUE(j->GetJournalNoeud({}, indice).EstNul()) << indice;
        EXPECT_TRUE(j->GetJournalXml({}, indice).isEmpty()) << indice;
        const TDocumentXml doc = Ref<ISourceJournalEvenements>(FObjet)->GetJournal({}, indice);
        ASSERT_FALSE(doc.EstNul());
        EXPECT_TRUE(doc.DocumentElement().EstNul()) << indice;
    }
    EXPECT_EQ(j->GetJournalNoeud({}, 0).SelectSingleNode(QStringLiteral("JOURNALSUIVANT")).Text(), "false");
}

TEST_F(JournalAdmin, CategoriesAvecCaracteresRetires)
{
    // "/", "." and double quotes are ignored on both sides: the asked
    // category cannot break the filter, and still finds its own events.
    const Ref<IAdminJournalEvenement> j = Ouvrir();
    j->Journaliser({QStringLiteral("Réseau/IP.v4")}, 0, QStringLiteral("a"));
    j->Journaliser({QStringLiteral("dit \"x\"")}, 0, QStringLiteral("b"));
    j->Journaliser({QStringLiteral("l'autre")}, 0, QStringLiteral("c"));
    j->Journaliser({QStringLiteral("RéseauIPv4")}, 0, QStringLiteral("d"));
    struct Cas
    {
        QString categorie;
        std::vector<std::string> messages;
    };
    const std::vector<Cas> cas = {
        {QStringLiteral("Réseau/IP.v4"), {"a", "d"}},
        {QStringLiteral("RéseauIPv4"), {"a", "d"}},
        {QStringLiteral("dit \"x\""), {"b"}},
        {QStringLiteral("l'autre"), {"c"}},
        {QStringLiteral("\"] | //EVENT[\""), {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Messages(j->GetJournalNoeud({c.categorie}, 0)), c.messages) << c.categorie.toStdString();
}

} // namespace
