#include "compat/win/Registre.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

using namespace Qt::StringLiterals;

// Two settings files written as an administrator would, one per root.
class RegistreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        Ecrire(u"machine.ini"_s,
               "[Software\\Calvern Systems\\Traces]\n"
               "Reseau=3\n"
               "EtatsClient = 2\n"
               "Texte=pas un nombre\n"
               "Hexa=$10\n"
               "Liste=a,b,c\n"
               "\n"
               "[Software\\Calvern Systems\\Traces\\Sous cle]\n"
               "Cachee=1\n");
        Ecrire(u"utilisateur.ini"_s, "[Software\\Calvern Systems\\Traces]\nUtilisateur=7\n");
        DefinirFichierRacineRegistre(HKEY_LOCAL_MACHINE, FDossier.filePath(u"machine.ini"_s));
        DefinirFichierRacineRegistre(HKEY_CURRENT_USER, FDossier.filePath(u"utilisateur.ini"_s));
        FRegistre.RootKey = HKEY_LOCAL_MACHINE;
    }
    void TearDown() override
    {
        DefinirFichierRacineRegistre(HKEY_LOCAL_MACHINE, {});
        DefinirFichierRacineRegistre(HKEY_CURRENT_USER, {});
    }

    void Ecrire(const QString& nom, const QByteArray& contenu)
    {
        QFile f(FDossier.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }

    QTemporaryDir FDossier;
    TRegistry FRegistre;
};

TEST_F(RegistreTest, CleTrouveeSansEgardALaCasse)
{
    struct Cas
    {
        QString Cle;
        bool Existe;
    };
    const std::vector<Cas> cas = {
        {u"Software\\Calvern Systems\\Traces"_s, true},
        {u"SOFTWARE\\calvern systems\\TRACES"_s, true},
        {u"\\Software\\Calvern Systems\\Traces\\"_s, true},
        {u"Software\\Calvern Systems"_s, true},
        {u"Software\\Calvern Systems\\Traces\\Sous cle"_s, true},
        // A key is a whole name, never the start of one.
        {u"Software\\Calvern"_s, false},
        {u"Software\\Calvern Systems\\Trace"_s, false},
        {u"Software\\Autre"_s, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(FRegistre.OpenKeyReadOnly(c.Cle), c.Existe) << c.Cle.toStdString();
        EXPECT_EQ(FRegistre.CurrentPath().isEmpty(), !c.Existe) << c.Cle.toStdString();
    }
}

TEST_F(RegistreTest, ValeursDeLaCleOuverte)
{
    ASSERT_TRUE(FRegistre.OpenKeyReadOnly(u"software\\calvern systems\\traces"_s));
    EXPECT_EQ(FRegistre.ReadInteger(u"Reseau"_s), 3);
    EXPECT_EQ(FRegistre.ReadInteger(u"ETATSCLIENT"_s), 2);
    EXPECT_EQ(FRegistre.ReadInteger(u"Hexa"_s), 16);
    EXPECT_EQ(FRegistre.ReadString(u"Liste"_s), u"a,b,c"_s);
    EXPECT_TRUE(FRegistre.ValueExists(u"reseau"_s));
    // A value of a sub-key is not a value of its parent.
    EXPECT_FALSE(FRegistre.ValueExists(u"Cachee"_s));
    // Another root holds other values.
    EXPECT_FALSE(FRegistre.ValueExists(u"Utilisateur"_s));
}

TEST_F(RegistreTest, ErreursDeLecture)
{
    ASSERT_TRUE(FRegistre.OpenKeyReadOnly(u"Software\\Calvern Systems\\Traces"_s));
    try {
        FRegistre.ReadInteger(u"Texte"_s);
        FAIL() << "un texte lu comme entier";
    } catch (const ERegistryException& e) {
        EXPECT_EQ(e.Message(), u"Type de données incorrect pour 'Texte'"_s);
    }
    try {
        FRegistre.ReadString(u"Absente"_s);
        FAIL() << "une valeur absente lue";
    } catch (const ERegistryException& e) {
        EXPECT_EQ(e.Message(), u"Impossible d'obtenir les données pour 'Absente'"_s);
    }
    FRegistre.CloseKey();
    EXPECT_FALSE(FRegistre.ValueExists(u"Reseau"_s));
}

TEST_F(RegistreTest, RacinesSepareesEtFichierAbsent)
{
    FRegistre.RootKey = HKEY_CURRENT_USER;
    ASSERT_TRUE(FRegistre.OpenKeyReadOnly(u"Software\\Calvern Systems\\Traces"_s));
    EXPECT_EQ(FRegistre.ReadInteger(u"Utilisateur"_s), 7);
    EXPECT_FALSE(FRegistre.ValueExists(u"Reseau"_s));

    DefinirFichierRacineRegistre(HKEY_CURRENT_USER, FDossier.filePath(u"absent.ini"_s));
    EXPECT_FALSE(FRegistre.OpenKeyReadOnly(u"Software\\Calvern Systems\\Traces"_s));
    EXPECT_FALSE(QFile::exists(FDossier.filePath(u"absent.ini"_s))) << "la lecture ne crée pas de fichier";
}

} // namespace
