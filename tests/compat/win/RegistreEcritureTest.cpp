#include "compat/win/ObjRegistre.h"
#include "compat/win/Registre.h"
#include "compat/win/VCLRegis.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using namespace Qt::StringLiterals;

// Each hive in a file of a fresh folder; the user's folder does not exist
// yet, so that its creation can be seen.
class RegistreEcriture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        DefinirFichierRacineRegistre(HKEY_CURRENT_USER, Utilisateur());
        DefinirFichierRacineRegistre(HKEY_LOCAL_MACHINE, FDossier.filePath(u"machine/Registre.ini"_s));
        FRegistre.Racine = u"Software\\Calvern Systems\\Client"_s;
    }
    void TearDown() override
    {
        DefinirFichierRacineRegistre(HKEY_CURRENT_USER, QString());
        DefinirFichierRacineRegistre(HKEY_LOCAL_MACHINE, QString());
    }
    QString Utilisateur() const { return FDossier.filePath(u"config/CalvernSystems/Registre.ini"_s); }

    QTemporaryDir FDossier;
    VCLRegis::TRegistre FRegistre;
};

TEST_F(RegistreEcriture, ValuesRoundTripInEachHiveWhateverTheView)
{
    for (Integer vue : {0, 1, 2}) {
        const QString texte = u"serveur-%1 é"_s.arg(vue);
        FRegistre.EcrireChaineUtilisateur(u"Serveur"_s, texte, vue);
        EXPECT_FALSE(FRegistre.Erreur()) << FRegistre.MessageErreur().toStdString();
        FRegistre.EcrireEntierMachine(u"Port"_s, -17 - vue, vue);
        EXPECT_FALSE(FRegistre.Erreur()) << FRegistre.MessageErreur().toStdString();
        EXPECT_EQ(FRegistre.LireChaineUtilisateur(u"serveur"_s, u"?"_s, 2 - vue), texte);
        EXPECT_EQ(FRegistre.LireEntierMachine(u"PORT"_s, 0, vue), -17 - vue);
        EXPECT_TRUE(FRegistre.MessageErreur().isEmpty());
    }
    // Each hive is its own file.
    EXPECT_EQ(FRegistre.LireChaineMachine(u"Serveur"_s, u"?"_s), u"?"_s);
    // Texts are kept as they are, blanks, commas and all; no terminator is added.
    for (const QString& texte : {u" a, b "_s, u"@x"_s, u"1;50;100"_s, u""_s}) {
        FRegistre.EcrireChaineUtilisateur(u"Texte"_s, texte);
        TRegistry lecteur;
        ASSERT_TRUE(lecteur.OpenKeyReadOnly(FRegistre.Racine));
        EXPECT_EQ(lecteur.ReadString(u"Texte"_s), texte);
    }
}

TEST_F(RegistreEcriture, FailuresRecordTheirMessages)
{
    struct Cas
    {
        const char* Nom;
        std::function<void()> Action;
        QString Message;
    };
    const QString deuxCents(200, u'x');
    const Cas cas[] = {
        {"clé absente",
         [&] { EXPECT_EQ(FRegistre.LireChaineUtilisateur(u"Absente"_s, u"défaut"_s), u"défaut"_s); },
         u"Échec à l'ouverture de la clé de registre \"Software\\Calvern Systems\\Client\". Erreur #2"_s},
        {"valeur absente",
         [&] {
             FRegistre.EcrireChaineUtilisateur(u"Autre"_s, u"x"_s);
             EXPECT_EQ(FRegistre.LireChaineUtilisateur(u"Absente"_s, u"défaut"_s), u"défaut"_s);
         },
         u"Impossible de lire la valeur chaîne de la clé \"Software\\Calvern Systems\\Client\\Absente\". Erreur #2"_s},
        {"entier absent",
         [&] { EXPECT_EQ(FRegistre.LireEntierUtilisateur(u"Absent"_s, 42), 42); },
         u"Key \"Absent\" not found in path \"Software\\Calvern Systems\\Client\""_s},
        {"entier illisible",
         [&] {
             FRegistre.EcrireChaineUtilisateur(u"Nombre"_s, u"12a"_s);
             EXPECT_EQ(FRegistre.LireEntierUtilisateur(u"Nombre"_s, 42), 42);
         },
         u"Key \"Nombre\" not found in path \"Software\\Calvern Systems\\Client\""_s},
        {"texte trop long pour être relu",
         [&] { FRegistre.EcrireChaineUtilisateur(u"Long"_s, deuxCents); },
         u"RegSetValueEx failed for path \"Software\\Calvern Systems\\Client\" key \"Long\""_s},
        {"nom qui ferait une sous-clé",
         [&] { FRegistre.EcrireChaineUtilisateur(u"a\\b"_s, u"x"_s); },
         u"RegSetValueEx failed for path \"Software\\Calvern Systems\\Client\" key \"a\\b\""_s},
    };
    for (const Cas& c : cas) {
        c.Action();
        EXPECT_TRUE(FRegistre.Erreur()) << c.Nom;
        EXPECT_EQ(FRegistre.MessageErreur(), c.Message) << c.Nom;
    }
    // The refused text was not written.
    EXPECT_EQ(FRegistre.LireChaineUtilisateur(u"Long"_s, u"défaut"_s), u"défaut"_s);
    // 127 characters (254 bytes) still fit.
    FRegistre.EcrireChaineUtilisateur(u"Long"_s, QString(127, u'y'));
    EXPECT_FALSE(FRegistre.Erreur());
    EXPECT_EQ(FRegistre.LireChaineUtilisateur(u"Long"_s, {}), QString(127, u'y'));
}

TEST_F(RegistreEcriture, LongTextsAreReadOnlyByTheProgramsObject)
{
    ObjRegistre::TRegistre objet;
    const QString deuxCents(200, u'x');
    objet.EcrireUserClef(FRegistre.Racine, u"Long"_s, deuxCents);
    ASSERT_FALSE(objet.WasError());
    EXPECT_EQ(FRegistre.LireChaineUtilisateur(u"Long"_s, u"défaut"_s), u"défaut"_s);
    EXPECT_EQ(FRegistre.MessageErreur(),
              u"Impossible de lire la valeur chaîne de la clé \"Software\\Calvern Systems\\Client\\Long\". Erreur #75"_s);
    EXPECT_EQ(objet.LireUserClef(FRegistre.Racine, u"Long"_s), deuxCents);

    // Over 16,383 bytes: refused on writing, nothing written.
    objet.EcrireUserClef(u"Software\\X"_s, u"Enorme"_s, QString(8192, u'z'));
    EXPECT_TRUE(objet.WasError());
    EXPECT_EQ(objet.ErrorMessage(), u"RegSetValueEx failed for path \"Software\\X\" key \"Enorme\""_s);
    EXPECT_EQ(objet.LireUserClef(u"Software\\X"_s, u"Enorme"_s), QString());
    EXPECT_EQ(objet.ErrorMessage(), u"OpenKey failed for path \"Software\\X\""_s);
    objet.EcrireUserClef(u"Software\\X"_s, u"Juste"_s, QString(8191, u'z'));
    EXPECT_FALSE(objet.WasError());
    // A success leaves the last message as it was.
    EXPECT_EQ(objet.ErrorMessage(), u"OpenKey failed for path \"Software\\X\""_s);
    EXPECT_EQ(objet.LireUserClef(u"Software\\X"_s, u"Absente"_s), QString());
    EXPECT_EQ(objet.ErrorMessage(), u"Key \"Absente\" not found in path \"Software\\X\""_s);
}

TEST_F(RegistreEcriture, UsersFileIsPrivate)
{
    FRegistre.EcrireChaineUtilisateur(u"MotDePasse"_s, u"0011AABB"_s);
    ASSERT_FALSE(FRegistre.Erreur());
    const QFileInfo fichier(Utilisateur());
    EXPECT_EQ(fichier.permissions() & 0x0FFF & ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
              QFile::Permissions());
    const QFileInfo dossier(fichier.absolutePath());
    EXPECT_EQ(dossier.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                       QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    // Rewritten, it stays private.
    FRegistre.EcrireChaineUtilisateur(u"MotDePasse"_s, u"2233CCDD"_s);
    EXPECT_EQ(QFileInfo(Utilisateur()).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

TEST_F(RegistreEcriture, MachineFileThatCannotBeWrittenFailsAtCreation)
{
    // Its folder cannot be made: a file stands in its place.
    QFile bouchon(FDossier.filePath(u"bouchon"_s));
    ASSERT_TRUE(bouchon.open(QIODevice::WriteOnly));
    bouchon.close();
    DefinirFichierRacineRegistre(HKEY_LOCAL_MACHINE, FDossier.filePath(u"bouchon/Registre.ini"_s));
    FRegistre.EcrireChaineMachine(u"Serveur"_s, u"srv"_s);
    EXPECT_TRUE(FRegistre.Erreur());
    EXPECT_EQ(FRegistre.MessageErreur(), u"Échec de création de la clé de registre \"Software\\Calvern Systems\\Client\". Erreur #20"_s);
    // Writing both hives leaves the user's value written and the flag set.
    FRegistre.EcrireEntierDeuxRuches(u"Port"_s, 8080);
    EXPECT_TRUE(FRegistre.Erreur());
    EXPECT_EQ(FRegistre.LireEntierUtilisateur(u"Port"_s, 0), 8080);
}

TEST_F(RegistreEcriture, TheMoreRecentlySavedHiveWins)
{
    struct Cas
    {
        const char* Nom;
        const char16_t* DateUtilisateur; // nullptr: none written
        const char16_t* DateMachine;
        bool ValeurUtilisateur;
        const char16_t* Attendu;
    };
    const Cas cas[] = {
        {"utilisateur plus récent", u"06/03/2024 10:00:00", u"05/03/2024 10:00:00", true, u"B"},
        {"dates égales", u"05/03/2024 10:00:00", u"05/03/2024 10:00:00", true, u"A"},
        {"machine plus récente", u"05/03/2024 10:00:00", u"05/03/2024 10:00:01", true, u"A"},
        {"jour avant le mois", u"02/05/2024 00:00:00", u"05/02/2024 00:00:00", true, u"B"},
        {"sans valeur utilisateur", u"06/03/2024 10:00:00", u"05/03/2024 10:00:00", false, u"A"},
        {"sans date utilisateur", nullptr, u"05/03/2024 10:00:00", true, u"A"},
        {"sans date machine", u"05/03/2024 10:00:00", nullptr, true, u"B"},
        {"date utilisateur illisible", u"hier", u"05/03/2024 10:00:00", true, u"A"},
    };
    for (const Cas& c : cas) {
        QFile::remove(Utilisateur());
        QFile::remove(FichierRacineRegistre(HKEY_LOCAL_MACHINE));
        FRegistre.EcrireChaineMachine(u"Serveur"_s, u"A"_s);
        if (c.ValeurUtilisateur)
            FRegistre.EcrireChaineUtilisateur(u"Serveur"_s, u"B"_s);
        if (c.DateUtilisateur)
            FRegistre.EcrireChaineUtilisateur(u"DateSauvegarde"_s, QString::fromUtf16(c.DateUtilisateur));
        if (c.DateMachine)
            FRegistre.EcrireChaineMachine(u"DateSauvegarde"_s, QString::fromUtf16(c.DateMachine));
        const bool sens = FRegistre.MachinePlusRecente(u"DateSauvegarde"_s);
        EXPECT_EQ(FRegistre.LireChaineSynchronisee(u"Serveur"_s, u"défaut"_s, sens), QString::fromUtf16(c.Attendu)) << c.Nom;
    }
    EXPECT_EQ(FRegistre.LireChaineSynchronisee(u"Serveur"_s, u"défaut"_s, 2), u"défaut"_s);
    FRegistre.EcrireEntierDeuxRuches(u"Port"_s, 1);
    FRegistre.EcrireEntierUtilisateur(u"Port"_s, 2);
    EXPECT_EQ(FRegistre.LireEntierSynchronise(u"Port"_s, 0, 0), 2);
    EXPECT_EQ(FRegistre.LireEntierSynchronise(u"Port"_s, 0, 1), 1);
    EXPECT_EQ(TexteDateSauvegarde(TDateTime(45356.5)), u"05/03/2024 12:00:00"_s);
}

TEST_F(RegistreEcriture, FileKeepsItsLayoutCommentsAndSpelling)
{
    {
        QDir().mkpath(QFileInfo(Utilisateur()).absolutePath());
        QFile f(Utilisateur());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("; réglages posés à la main\n"
                "[SOFTWARE\\Calvern Systems\\CLIENT]\n"
                "# le serveur de l'établissement\n"
                "SERVEUR = ancien\n"
                "Autre=1\n"
                "\n"
                "[Software\\Ailleurs]\n"
                "X=2\n");
    }
    FRegistre.EcrireChaineUtilisateur(u"serveur"_s, u"nouveau"_s);
    FRegistre.EcrireChaineUtilisateur(u"Port"_s, u"8080"_s);
    FRegistre.Racine = u"Software\\Calvern Systems\\Client\\Sous clé"_s;
    FRegistre.EcrireChaineUtilisateur(u"Nom"_s, u"é"_s);
    QFile f(Utilisateur());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), u"; réglages posés à la main\n"
                                              "[SOFTWARE\\Calvern Systems\\CLIENT]\n"
                                              "# le serveur de l'établissement\n"
                                              "SERVEUR=\"nouveau\"\n"
                                              "Autre=1\n"
                                              "Port=\"8080\"\n"
                                              "\n"
                                              "[Software\\Ailleurs]\n"
                                              "X=2\n"
                                              "\n"
                                              "[Software\\Calvern Systems\\Client\\Sous clé]\n"
                                              "Nom=\"é\"\n"_s);
    // Nothing is left beside the file.
    EXPECT_EQ(QDir(QFileInfo(Utilisateur()).absolutePath()).entryList(QDir::Files), QStringList{u"Registre.ini"_s});
}

TEST_F(RegistreEcriture, AwkwardTextsAndNamesComeBackAsWritten)
{
    const QString textes[] = {u"a \"cité\" \\ b"_s, u"  blancs aux bouts  "_s, u"a,b;c=d"_s, u"@Variant(x)"_s, u"@@"_s,
                              u"ligne 1\nligne 2\r\tfin"_s, QString(QChar(1)) + u"7"_s, u"#pas un commentaire"_s, u"[x]"_s};
    const QString noms[] = {u"a=b"_s, u"100%"_s, u" bord "_s, u"x;y"_s, u"[s]"_s, u"#n"_s, u"Infos Dynamiques"_s};
    ObjRegistre::TRegistre objet;
    for (const QString& t : textes) {
        objet.EcrireUserClef(u"Software\\T"_s, u"V"_s, t);
        ASSERT_FALSE(objet.WasError());
        EXPECT_EQ(objet.LireUserClef(u"Software\\T"_s, u"V"_s), t) << t.toStdString();
    }
    for (const QString& n : noms) {
        objet.EcrireUserClef(u"Software\\N"_s, n, n + u"!"_s);
        ASSERT_FALSE(objet.WasError()) << n.toStdString();
        EXPECT_EQ(objet.LireUserClef(u"Software\\N"_s, n), n + u"!"_s) << n.toStdString();
    }
    // A text is read up to its first zero character.
    objet.EcrireUserClef(u"Software\\T"_s, u"Z"_s, u"avant"_s + QChar(0) + u"après"_s);
    EXPECT_EQ(objet.LireUserClef(u"Software\\T"_s, u"Z"_s), u"avant"_s);
}

// Files in the layout of the Qt settings writer (a first section holding
// the rest of the path in its names, escaped names, unquoted values) read
// the same.
TEST_F(RegistreEcriture, FilesOfTheQtSettingsLayoutRead)
{
    QDir().mkpath(QFileInfo(Utilisateur()).absolutePath());
    {
        QFile f(Utilisateur());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\nRacine=1\n[Software]\nCalvern%20Systems\\Client\\Port=8080\nCalvern%20Systems\\Client\\Liste=a, b ,c\n"
                "Calvern%20Systems\\Client\\Cite=\"x, y\"\nCalvern%20Systems\\Client\\Arobase=@@z\n"
                "Calvern%20Systems\\Client\\Echappe=\"a\\tb\\x41\\101\"\n");
    }
    EXPECT_EQ(FRegistre.LireEntierUtilisateur(u"Port"_s, 0), 8080);
    EXPECT_EQ(FRegistre.LireChaineUtilisateur(u"Liste"_s, {}), u"a,b,c"_s);
    EXPECT_EQ(FRegistre.LireChaineUtilisateur(u"Cite"_s, {}), u"x, y"_s);
    EXPECT_EQ(FRegistre.LireChaineUtilisateur(u"Arobase"_s, {}), u"@z"_s);
    EXPECT_EQ(FRegistre.LireChaineUtilisateur(u"Echappe"_s, {}), u"a\tbAA"_s);
    ObjRegistre::TRegistre objet;
    EXPECT_EQ(objet.LireUserClef(QString(), u"Racine"_s), u"1"_s);
}

} // namespace
