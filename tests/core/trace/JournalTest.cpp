#include "core/trace/Journal.h"

#include "core/object/DictionnaireExtensions.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

constexpr Int64 cMo = 1048576;

// A monthly journal whose month comes from the test, not from the clock.
class TJournalEssai : public TCustomJournal
{
    CV_CLASSE(TJournalEssai, TCustomJournal)

    TJournalEssai(const QString& ANom, const QString& ANomFichier, Byte AOrdre = cOrdreParDate, bool AActif = true,
                  Integer ATailleMaxMo = 0)
        : TCustomJournal(ANom, ANomFichier, AOrdre, AActif, ATailleMaxMo, false)
    {
    }

    QString GetEntete() override { return QStringLiteral("# entête\r\n"); }
    void EcrireLigne(const QString& ATexte) override { EcrireTexte(GetTexteIndentation() + ATexte); }
    QString GetTypeContenu() override { return QStringLiteral("text/plain"); }
    QString GetNomFichierCourant() override { return GetCheminFichier(Mois.toString(QStringLiteral("yyyy-MM"))); }

    void ForcerIndentation(Integer AValeur) { FIndentation = AValeur; }

    QDate Mois = QDate(2024, 3, 1);
};

// Frees the journal at the end of the test.
struct TJournalTest
{
    TJournalEssai* j;
    explicit TJournalTest(TJournalEssai* AJournal) : j(AJournal) {}
    ~TJournalTest() { Liberer(j); }
    TJournalEssai* operator->() const { return j; }
};

QByteArray Lire(const QString& ANom)
{
    QFile f(ANom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// A file of that size (sparse) last written at that time.
void Fichier(const QString& ANom, Int64 ATaille, const QDateTime& ADate)
{
    QDir().mkpath(QFileInfo(ANom).absolutePath());
    QFile f(ANom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ANom.toStdString();
    ASSERT_TRUE(f.resize(ATaille));
    ASSERT_TRUE(f.setFileTime(ADate, QFileDevice::FileModificationTime));
}

std::vector<std::string> Noms(const TypeInfosFichiers& AFichiers)
{
    std::vector<std::string> r;
    for (const TypeInfosFichier& f : AFichiers)
        r.push_back(f.Nom.toStdString());
    return r;
}

class Journaux : public ::testing::Test
{
protected:
    QString Dossier() const { return FTemp.path() + QStringLiteral("/JournalEssai/"); }
    QString Base() const { return Dossier() + QStringLiteral("JournalEssai.log"); }
    QDateTime Jour(int j) const { return QDateTime(QDate(2024, 1, j), QTime(12, 0)); }

    QTemporaryDir FTemp;
};

// ---------------------------------------------------------------------------
// Registry

TEST_F(Journaux, RegistreParNom)
{
    auto* premier = Nouveau<TJournalEssai>(QStringLiteral("Essai"), Base());
    auto* second = Nouveau<TJournalEssai>(QStringLiteral("Essai"), Dossier() + QStringLiteral("autre.log"));
    auto* anonyme = Nouveau<TJournalEssai>(QString(), Base());
    EXPECT_EQ(TCustomJournal::ChercherJournal(QStringLiteral("Essai")), second);
    EXPECT_EQ(TCustomJournal::ChercherJournal(QStringLiteral("essai")), nullptr);
    EXPECT_EQ(TCustomJournal::ChercherJournal(QString()), nullptr);

    // Freeing the replaced journal leaves the newer one registered.
    Liberer(premier);
    EXPECT_EQ(TCustomJournal::ChercherJournal(QStringLiteral("Essai")), second);
    TCustomJournal::JournaliserDansJournal(QStringLiteral("Essai"), QStringLiteral("n=%d"), {4});
    TCustomJournal::JournaliserDansJournal(QStringLiteral("Inconnu"), QStringLiteral("%d"), {QStringLiteral("x")});
    EXPECT_EQ(Lire(Dossier() + QStringLiteral("2024-03.log")), "# entête\r\nn=4\r\n");

    Liberer(second);
    EXPECT_EQ(TCustomJournal::ChercherJournal(QStringLiteral("Essai")), nullptr);
    Liberer(anonyme);
}

// ---------------------------------------------------------------------------
// Writing

TEST_F(Journaux, InactifNiFormateNiEcrit)
{
    TJournalTest j(Nouveau<TJournalEssai>(QString(), Base(), TCustomJournal::cOrdreParDate, false));
    // A format that does not fit its arguments raises nothing when inactive.
    EXPECT_NO_THROW(j->JournaliserFormat(QStringLiteral("%d"), {QStringLiteral("x")}));
    j->Journaliser(QStringLiteral("rien"));
    EXPECT_FALSE(QFileInfo::exists(Dossier()));

    j->SetActif(true);
    EXPECT_THROW(j->JournaliserFormat(QStringLiteral("%d"), {QStringLiteral("x")}), EConvertError);
    j->JournaliserFormat(QStringLiteral("%s=%d"), {QStringLiteral("a"), 1});
    EXPECT_EQ(Lire(j->GetNomFichierCourant()), "# entête\r\na=1\r\n");
}

TEST_F(Journaux, Indentation)
{
    TJournalTest j(Nouveau<TJournalEssai>(QString(), Base()));
    j->Indenter();
    j->Indenter();
    j->Journaliser(QStringLiteral("a"));
    j->Desindenter();
    j->Journaliser(QStringLiteral("b"));
    j->Desindenter();
    j->Desindenter();
    j->Journaliser(QStringLiteral("c"));
    EXPECT_EQ(Lire(j->GetNomFichierCourant()), "# entête\r\n    a\r\n  b\r\nc\r\n");

    struct Cas
    {
        Integer avant, apres;
    };
    for (const Cas& c : std::vector<Cas>{{1, 1}, {0, 0}, {2, 0}, {3, 1}}) {
        j->ForcerIndentation(c.avant);
        j->Desindenter();
        EXPECT_EQ(j->Indentation(), c.apres) << c.avant;
    }
}

TEST_F(Journaux, NouveauMoisNouveauFichier)
{
    TJournalTest j(Nouveau<TJournalEssai>(QString(), Base()));
    j->Journaliser(QStringLiteral("mars 1"));
    j->Journaliser(QStringLiteral("mars 2"));
    j->Mois = QDate(2024, 4, 1);
    j->Journaliser(QStringLiteral("avril"));
    EXPECT_EQ(Lire(Dossier() + QStringLiteral("2024-03.log")), "# entête\r\nmars 1\r\nmars 2\r\n");
    EXPECT_EQ(Lire(Dossier() + QStringLiteral("2024-04.log")), "# entête\r\navril\r\n");

    // Back to a month whose file exists: appended, no second header.
    j->Mois = QDate(2024, 3, 1);
    j->Journaliser(QStringLiteral("mars 3"));
    EXPECT_EQ(Lire(Dossier() + QStringLiteral("2024-03.log")), "# entête\r\nmars 1\r\nmars 2\r\nmars 3\r\n");
}

// ---------------------------------------------------------------------------
// Administration

TEST_F(Journaux, CheminsEtListe)
{
    TJournalTest parNom(Nouveau<TJournalEssai>(QString(), Base(), TCustomJournal::cOrdreParNom));
    EXPECT_EQ(parNom->GetCheminFichier(QStringLiteral("2024-01")), Dossier() + QStringLiteral("2024-01.log"));
    EXPECT_TRUE(parNom->ListerFichiers().isEmpty());

    Fichier(Dossier() + QStringLiteral("b.log"), 10, Jour(1));
    Fichier(Dossier() + QStringLiteral("B.log"), 20, Jour(3));
    Fichier(Dossier() + QStringLiteral("a.log"), 30, Jour(2));
    Fichier(Dossier() + QStringLiteral(".cache.log"), 40, Jour(4));
    Fichier(Dossier() + QStringLiteral("a.txt"), 1, Jour(5));
    QDir().mkpath(Dossier() + QStringLiteral("dossier.log"));

    // Ordinal order: upper case before lower case.
    const TypeInfosFichiers fichiers = parNom->ListerFichiers();
    EXPECT_EQ(Noms(fichiers), (std::vector<std::string>{".cache.log", "B.log", "a.log", "b.log"}));
    EXPECT_EQ(fichiers[2].Taille, 30);
    EXPECT_EQ(fichiers[2].Date, TDateTime::FromQDateTime(Jour(2)));

    TJournalTest parDate(Nouveau<TJournalEssai>(QString(), Base(), TCustomJournal::cOrdreParDate));
    EXPECT_EQ(Noms(parDate->ListerFichiers()), (std::vector<std::string>{"b.log", "a.log", "B.log", ".cache.log"}));
}

TEST_F(Journaux, PurgeSelonLeBudget)
{
    struct Cas
    {
        Integer budgetMo;
        std::vector<std::string> restants;
        bool resultat;
    };
    // Newest first: 3, 2 and 1 MiB; the walk totals 3, 5, 6 MiB.
    const std::vector<Cas> cas = {
        {5, {"2024-01-02.log", "2024-01-03.log"}, true},
        {6, {"2024-01-01.log", "2024-01-02.log", "2024-01-03.log"}, false},
        {4, {"2024-01-03.log"}, true},
        {2, {}, true},
        {0, {"2024-01-01.log", "2024-01-02.log", "2024-01-03.log"}, false},
        {-1, {"2024-01-01.log", "2024-01-02.log", "2024-01-03.log"}, false},
    };
    for (const Cas& c : cas) {
        Fichier(Dossier() + QStringLiteral("2024-01-03.log"), 3 * cMo, Jour(3));
        Fichier(Dossier() + QStringLiteral("2024-01-02.log"), 2 * cMo, Jour(2));
        Fichier(Dossier() + QStringLiteral("2024-01-01.log"), 1 * cMo, Jour(1));
        TJournalTest j(Nouveau<TJournalEssai>(QString(), Base(), TCustomJournal::cOrdreParDate, true, c.budgetMo));
        EXPECT_EQ(j->Purger(), c.resultat) << c.budgetMo;
        std::vector<std::string> restants = Noms(j->ListerFichiers());
        std::sort(restants.begin(), restants.end());
        EXPECT_EQ(restants, c.restants) << c.budgetMo;
    }
}

TEST_F(Journaux, PurgeParNomGardeLesDerniersNommes)
{
    // By name, the last-named files count as the newest, whatever their dates.
    Fichier(Dossier() + QStringLiteral("2024-01.log"), 2 * cMo, Jour(9));
    Fichier(Dossier() + QStringLiteral("2024-02.log"), 2 * cMo, Jour(1));
    Fichier(Dossier() + QStringLiteral("2024-03.log"), 2 * cMo, Jour(2));
    TJournalTest j(Nouveau<TJournalEssai>(QString(), Base(), TCustomJournal::cOrdreParNom, true, 5));
    EXPECT_TRUE(j->Purger());
    EXPECT_EQ(Noms(j->ListerFichiers()), (std::vector<std::string>{"2024-02.log", "2024-03.log"}));
}

TEST_F(Journaux, NouvellePeriodePurgeAvantDOuvrir)
{
    // With a fixed month: the first line of April finds its file missing,
    // purges the family to the budget, then creates the file.
    Fichier(Dossier() + QStringLiteral("2024-01.log"), 3 * cMo, Jour(1));
    Fichier(Dossier() + QStringLiteral("2024-02.log"), 2 * cMo, Jour(2));
    TJournalTest j(Nouveau<TJournalEssai>(QString(), Base(), TCustomJournal::cOrdreParDate, true, 4));
    j->Mois = QDate(2024, 2, 1);
    j->Journaliser(QStringLiteral("février"));
    // The month's file existed: no purge, even over budget.
    EXPECT_TRUE(QFileInfo::exists(Dossier() + QStringLiteral("2024-01.log")));

    j->Mois = QDate(2024, 4, 1);
    QFile::remove(Dossier() + QStringLiteral("2024-02.log"));
    Fichier(Dossier() + QStringLiteral("2024-02.log"), 2 * cMo, Jour(2));
    j->Journaliser(QStringLiteral("avril"));
    EXPECT_EQ(Noms(j->ListerFichiers()), (std::vector<std::string>{"2024-02.log", "2024-04.log"}));
    EXPECT_EQ(Lire(Dossier() + QStringLiteral("2024-04.log")), "# entête\r\navril\r\n");
}

TEST_F(Journaux, PurgeDuFichierCourantLeFerme)
{
    // The open file deleted by a purge is closed, so the next lines go to a
    // new file rather than to a file without a name.
    TJournalTest j(Nouveau<TJournalEssai>(QString(), Base(), TCustomJournal::cOrdreParDate, true, 1));
    j->Journaliser(QStringLiteral("a"));
    QFile f(j->GetNomFichierCourant());
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.resize(2 * cMo);
    f.close();
    EXPECT_TRUE(j->Purger());
    j->Journaliser(QStringLiteral("b"));
    EXPECT_EQ(Lire(j->GetNomFichierCourant()), "# entête\r\nb\r\n");
}

TEST_F(Journaux, SuppressionDUnFichier)
{
    TJournalTest j(Nouveau<TJournalEssai>(QString(), Base()));
    j->Journaliser(QStringLiteral("a"));
    Fichier(FTemp.path() + QStringLiteral("/dehors.log"), 1, Jour(1));

    j->SupprimerFichier(QStringLiteral("../dehors"));
    j->SupprimerFichier(QStringLiteral("absent"));
    EXPECT_TRUE(QFileInfo::exists(FTemp.path() + QStringLiteral("/dehors.log")));

    // The current file is closed before it goes; the next line starts a new one.
    j->SupprimerFichier(QStringLiteral("2024-03"));
    EXPECT_FALSE(QFileInfo::exists(j->GetNomFichierCourant()));
    j->Journaliser(QStringLiteral("b"));
    EXPECT_EQ(Lire(j->GetNomFichierCourant()), "# entête\r\nb\r\n");
}

// ---------------------------------------------------------------------------
// Exception journal

class TJournalExceptionEssai : public TObjetInterfacable, public virtual IJournalException
{
    CV_CLASSE(TJournalExceptionEssai, TObjetInterfacable)
    CV_INTERFACES(TJournalExceptionEssai, IJournalException)

    TJournalExceptionEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void JournaliserException(const Exception& E, const QString& AContexte) override
    {
        Lignes.push_back(Format(u"[%s][%s] %s", {AContexte, E.ClassName(), E.Message()}).toStdString());
    }
    void JournaliserMessage(const QString& AContexte, const QString& ATexte) override
    {
        Lignes.push_back(Format(u"[%s] %s", {AContexte, ATexte}).toStdString());
    }

    static inline std::vector<std::string> Lignes;
};

TEST(JournalException, SeulementQuandUnJournalEstRecense)
{
    TJournalExceptionEssai::Lignes.clear();
    JournaliserException(EConvertError(QStringLiteral("mauvais")), QStringLiteral("Import"));
    JournaliserMessageException(QStringLiteral("Import"), QStringLiteral("rien"));
    EXPECT_TRUE(TJournalExceptionEssai::Lignes.empty());

    TSingletonDictionnaireExtensions::AjouterExtension(IJournalException::IID,
                                                       NouveauRef<IInterface, TJournalExceptionEssai>());
    JournaliserException(EConvertError(QStringLiteral("mauvais")), QStringLiteral("Import"));
    JournaliserMessageException(QStringLiteral("Import"), QStringLiteral("fin"));
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournalException::IID);
    EXPECT_EQ(TJournalExceptionEssai::Lignes,
              (std::vector<std::string>{"[Import][EConvertError] mauvais", "[Import] fin"}));
}

} // namespace
