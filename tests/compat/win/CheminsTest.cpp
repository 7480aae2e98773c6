#include "compat/rtl/Exceptions.h"
#include "compat/rtl/Format.h"
#include "compat/win/CVDirectory.h"
#include "compat/win/CVFile.h"
#include "compat/win/CVPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct CasMake
{
    const char* Dossier;
    const char* Nom;
    bool Expansion;
    const char* Attendu;
};

TEST(TPath, MakeJointSansSecondSeparateurEtGardeUnNomEnracine)
{
    const CasMake cas[] = {
        {"/data", "/autre/x.txt", true, "/autre/x.txt"},
        {"", "x.txt", false, "x.txt"},
        {"/data/", "x.txt", true, "/data/x.txt"},
        {"/data", "x.txt", false, "/data/x.txt"},
        {"/data/a", "../b/./x.txt", true, "/data/b/x.txt"},
        {"/data/a", "../b/./x.txt", false, "/data/a/../b/./x.txt"},
        {"/data/a/", "", true, "/data/a/"},
    };
    for (const CasMake& c : cas)
        EXPECT_EQ(TPath::Make(QString::fromUtf8(c.Dossier), QString::fromUtf8(c.Nom), c.Expansion),
                  QString::fromUtf8(c.Attendu))
            << c.Dossier << " + " << c.Nom;
    EXPECT_EQ(TPath::Make(QString(), QStringLiteral("x.txt"), true), QDir::current().absoluteFilePath("x.txt"));
}

TEST(TPath, CombineRepartDuDernierEnracineEtNeRogneRien)
{
    EXPECT_EQ(TPath::Combine({"a", "", "/b", "c"}), QStringLiteral("/b/c"));
    EXPECT_EQ(TPath::Combine({"a", "/b"}), QStringLiteral("/b"));
    EXPECT_EQ(TPath::Combine({"a/", "b", "c/"}), QStringLiteral("a/b/c/"));
    EXPECT_EQ(TPath::Combine({"", ""}), QString());
    EXPECT_EQ(TPath::Combine({"a", "\\b"}), QStringLiteral("a/\\b"));
}

TEST(TPath, CombineRefuseUnCaractereInterditMemeAvantUnRedemarrage)
{
    for (const QString& partie : {QStringLiteral("x|y"), QStringLiteral("x\ty"), QStringLiteral("a\"b"),
                                  QStringLiteral("<"), QString(QChar(0))}) {
        try {
            TPath::Combine({partie, QStringLiteral("/b")});
            ADD_FAILURE() << partie.toStdString();
        } catch (const EArgumentException& e) {
            EXPECT_EQ(e.Message(), partie + QStringLiteral(" contient des caractères interdits."));
        }
    }
}

TEST(TPath, VariablesDEnvironnement)
{
    qputenv("CV_TEST_VAR", "/opt/x");
    qunsetenv("CV_TEST_ABSENTE");
    EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement("%CV_TEST_VAR%/a"), QStringLiteral("/opt/x/a"));
    EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement("%CV_TEST_ABSENTE%/a"), QStringLiteral("%CV_TEST_ABSENTE%/a"));
    EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement("50% %CV_TEST_VAR%"), QStringLiteral("50% /opt/x"));
    EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement("a%b"), QStringLiteral("a%b"));
    EXPECT_EQ(TPath::AjouterExtendedPrefix(QString(300, u'a')), QString(300, u'a'));
}

TEST(TPath, DossierBinDuProgrammeEtRegleWin64)
{
    EXPECT_EQ(NomEtPlateformeDepuisDossier("/x/bin/y/win64/").Nom, QStringLiteral("/x/bin/"));
    EXPECT_EQ(NomEtPlateformeDepuisDossier("/x/BIN/y/Win64/").Plateforme, QStringLiteral("win64"));
    EXPECT_EQ(NomEtPlateformeDepuisDossier("/x/lib/y/win64/").Nom, QStringLiteral("/x/lib/y/win64/"));
    EXPECT_EQ(NomEtPlateformeDepuisDossier("/x/lib/y/win64/").Plateforme, QString());
    const QString bin = DossierBin(true);
    EXPECT_TRUE(bin.endsWith(u'/'));
    EXPECT_TRUE(QFileInfo(bin).isDir());
    EXPECT_EQ(DossierBin(false), bin);
}

TEST(TFile, TailleEnChaine)
{
    const QChar separateur = FormatSettings().DecimalSeparator;
    FormatSettings().DecimalSeparator = u'.';
    const std::pair<Int64, const char*> cas[] = {
        {0, "0.00o."},          {1023, "1023o."},        {1536, "1.50Ko"},
        {10240, "10.0Ko"},      {1048576, "1.00Mo"},     {1099511627776LL, "1.00To"},
        {1125899906842624LL, "1024To"},
    };
    for (const auto& [taille, attendu] : cas)
        EXPECT_EQ(TFile::TailleEnChaine(taille), QString::fromUtf8(attendu)) << taille;
    FormatSettings().DecimalSeparator = u',';
    EXPECT_EQ(TFile::TailleEnChaine(1536), QStringLiteral("1,50Ko"));
    FormatSettings().DecimalSeparator = separateur;
}

TEST(TFile, ReplaceIllegalCharsGardeLaLongueur)
{
    EXPECT_EQ(TFile::ReplaceIllegalChars("a\\b/c:d*e?f\"g<h>i|j", u'_'), QStringLiteral("a_b_c_d_e_f_g_h_i_j"));
    EXPECT_EQ(TFile::ReplaceIllegalChars("a b", u'_', " "), QStringLiteral("a_b"));
}

class Dossier : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(FDossier.isValid()); }
    QString Chemin(const QString& ANom) const { return FDossier.filePath(ANom); }
    void Ecrire(const QString& ANom, const QByteArray& AContenu = "x")
    {
        QDir().mkpath(QFileInfo(Chemin(ANom)).absolutePath());
        QFile f(Chemin(ANom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AContenu);
    }
    QTemporaryDir FDossier;
};

TEST_F(Dossier, NomsTemporairesLibresDansLeDossierDonne)
{
    const QString nom = TFile::GetNomFichierTemporaire(FDossier.path(), "Verificateur", ".log");
    const QString base = QFileInfo(nom).fileName();
    EXPECT_EQ(QFileInfo(nom).absolutePath(), FDossier.path());
    EXPECT_TRUE(base.startsWith("Verificateur_{"));
    EXPECT_TRUE(base.endsWith("}.log"));
    EXPECT_EQ(base.size(), QStringLiteral("Verificateur_.log").size() + 38);
    EXPECT_FALSE(QFileInfo::exists(nom));
    EXPECT_TRUE(TFile::GetNomFichierTemporaire(QString(), "p", ".t").startsWith(GetDossierTemporaire()));

    const QString cree = TFile::CreerFichierTemporaire(FDossier.path(), "p", ".tmp");
    EXPECT_TRUE(TFile::Exists(cree));
    EXPECT_EQ(QFileInfo(cree).size(), 0);
    EXPECT_THROW(TFile::CreerFichierTemporaire(Chemin("absent"), "p", ".tmp"), Exception);

    EXPECT_TRUE(TFile::DroitReelDEcrireDansRepertoire(FDossier.path()));
    EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(Chemin("absent")));
    EXPECT_EQ(QDir(FDossier.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(Dossier, TaillesEtExistence)
{
    Ecrire("a.txt", QByteArray(300, 'a'));
    Ecrire("sous/b.dat", "bb");
    EXPECT_EQ(TFile::GetSize(Chemin("a.txt")), 300);
    EXPECT_EQ(TFile::GetSize(Chemin("*.TXT")), 300);
    EXPECT_EQ(TFile::GetSize(Chemin("*.zip")), 0);
    EXPECT_TRUE(TFile::Exists(Chemin("a.txt")));
    EXPECT_FALSE(TFile::Exists(Chemin("sous")));
    EXPECT_TRUE(TDirectory::Exists(Chemin("sous")));
    EXPECT_TRUE(TPath::Exists(Chemin("sous")));
    EXPECT_FALSE(TDirectory::CreateDirectory(QString()));
    EXPECT_TRUE(TDirectory::CreateDirectory(Chemin("x/y/z")));
    EXPECT_TRUE(TDirectory::Exists(Chemin("x/y/z")));
    EXPECT_EQ(TDirectory::GetFiles(FDossier.path(), "*.*", false), QStringList({"a.txt", "sous", "x"}));
    EXPECT_EQ(TDirectory::GetFiles(FDossier.path(), "*.*", true), QStringList({"a.txt"}));
    EXPECT_EQ(TDirectory::FilesCount(FDossier.path()), 1);
    EXPECT_EQ(TDirectory::AllFilesCount(FDossier.path(), "*.*", true), 2);
}

// A link to an outside folder inside the tree: the walks go past it and
// deleting removes the link, never what it points at.
TEST_F(Dossier, LesParcoursNeSuiventPasUnLienVersLExterieur)
{
    QTemporaryDir dehors;
    ASSERT_TRUE(dehors.isValid());
    QFile f(dehors.filePath("precieux.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    Ecrire("arbre/lecture-seule.txt");
    Ecrire("arbre/sous/precieux.txt");
    ASSERT_EQ(::chmod(QFile::encodeName(Chemin("arbre/lecture-seule.txt")).constData(), 0444), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(Chemin("arbre/sous")).constData(), 0555), 0);
    ASSERT_TRUE(QFile::link(dehors.path(), Chemin("arbre/lien")));

    const QString arbre = Chemin("arbre") + u'/';
    EXPECT_EQ(TDirectory::SearchFile(arbre, "precieux.txt"), QStringList({arbre + "sous/precieux.txt"}));
    EXPECT_EQ(TDirectory::AllFilesCount(arbre, "*.*", true), 3); // the link counts as an entry, not a folder

    TDirectory::CopyDirectory(Chemin("arbre"), Chemin("copie"), false);
    EXPECT_FALSE(QFileInfo(Chemin("copie/lien")).exists());
    EXPECT_TRUE(QFileInfo::exists(Chemin("copie/sous/precieux.txt")));

    EXPECT_TRUE(TDirectory::DeleteContent(Chemin("arbre"), "*.*"));
    EXPECT_TRUE(QDir(Chemin("arbre")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QFileInfo::exists(dehors.filePath("precieux.txt")));

    ASSERT_TRUE(QFile::link(dehors.path(), Chemin("lien2")));
    EXPECT_TRUE(TDirectory::Delete(Chemin("lien2"), true));
    EXPECT_FALSE(QFileInfo(Chemin("lien2")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(dehors.filePath("precieux.txt")));
}

TEST_F(Dossier, DeleteContentSelonLeMasqueEtDeleteDuDossier)
{
    Ecrire("d/a.log");
    Ecrire("d/b.txt");
    Ecrire("d/c.LOG");
    EXPECT_TRUE(TDirectory::DeleteContent(Chemin("d"), "*.log"));
    EXPECT_EQ(TDirectory::GetFiles(Chemin("d"), "*", false), QStringList({"b.txt"}));
    EXPECT_TRUE(TDirectory::DeleteContent(Chemin("d"), "*.zip"));
    EXPECT_FALSE(TDirectory::Delete(Chemin("d"), false));
    EXPECT_TRUE(TDirectory::Delete(Chemin("d"), true));
    EXPECT_FALSE(QFileInfo::exists(Chemin("d")));
}

TEST_F(Dossier, CopyDirectoryNEcrasePasEtCopieLesVidesSurDemande)
{
    Ecrire("src/a.txt", "nouveau");
    Ecrire("src/s/b.txt", "b");
    Ecrire("src/.cache/c.txt", "c");
    QDir().mkpath(Chemin("src/vide"));
    Ecrire("dst/a.txt", "ancien");
    int etapes = 0;
    TDirectory::CopyDirectory(Chemin("src"), Chemin("dst"), false, [&] { ++etapes; });
    EXPECT_EQ(etapes, 2);
    QFile a(Chemin("dst/a.txt"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), QByteArray("ancien"));
    EXPECT_TRUE(QFileInfo::exists(Chemin("dst/s/b.txt")));
    EXPECT_FALSE(QFileInfo::exists(Chemin("dst/.cache")));
    EXPECT_FALSE(QFileInfo::exists(Chemin("dst/vide")));
    TDirectory::CopyDirectory(Chemin("src"), Chemin("dst2"), true);
    EXPECT_TRUE(QFileInfo(Chemin("dst2/vide")).isDir());
}

TEST_F(Dossier, SearchFileUnParDossierEtCasseExacte)
{
    Ecrire("r/a/cible");
    Ecrire("r/a/z/cible");
    Ecrire("r/b/Cible");
    Ecrire("r/cible");
    const QString r = Chemin("r") + u'/';
    // In "r", "a" comes before "cible", which stops the walk before "b".
    EXPECT_EQ(TDirectory::SearchFile(r, "cible"), QStringList({r + "a/cible", r + "cible"}));
}

class TFluxCompte : public TMemoryStream
{
    CV_CLASSE(TFluxCompte, TMemoryStream)

public:
    explicit TFluxCompte(int& ALiberes) : FLiberes(ALiberes) {}
    ~TFluxCompte() override { ++FLiberes; }

private:
    int& FLiberes;
};

TEST(TListeFichiers, LibereSeulementLesFluxPossedes)
{
    int liberes = 0;
    TFluxCompte* emprunte = Nouveau<TFluxCompte>(liberes);
    {
        TListeFichiers liste;
        liste.push_back({QStringLiteral("/tmp/a.xml"), Nouveau<TFluxCompte>(liberes), true});
        liste.push_back({QStringLiteral("/tmp/b.xml"), emprunte, false});
        liste.push_back({QStringLiteral("/tmp/c.xml"), nullptr, true});
    }
    EXPECT_EQ(liberes, 1);
    emprunte->WriteBuffer("x", 1); // still there for its owner
    EXPECT_EQ(emprunte->Size(), 1);
    Liberer(emprunte);
    EXPECT_EQ(liberes, 2);
}

} // namespace
