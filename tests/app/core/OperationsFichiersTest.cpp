#include "app/core/MappingCardinalString.h"
#include "app/core/OperationsFichiers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace essai_fichiers {

TEST(OperationsFichiers, SuffixAndVersionBeforeTheExtension)
{
    struct TCas
    {
        QString Nom;
        QString Suffixe;
        QString Attendu;
    };
    const TCas cas[] = {
        {"/srv/Bases/Lycee.bin", "_1", "/srv/Bases/Lycee_1.bin"},
        {"/srv/Bases/Lycee.bin", "  ", "/srv/Bases/Lycee.bin"},
        {"Lycee.bin", " ", "Lycee.bin"},
        {"Base", "_1", QDir::current().filePath("Base_1")},
        {"/srv/a.b/Base.tar.gz", " x", "/srv/a.b/Base.tar x.gz"},
    };
    for (const TCas& c : cas) {
        QString nom = c.Nom;
        TFichiersShell::AjouterSuffixe(c.Suffixe, nom);
        EXPECT_EQ(nom, c.Attendu) << c.Nom.toStdString();
    }
    QString nom = QStringLiteral("/srv/Bases/Lycee.bin");
    TFichiersShell::AjouterVersion(VersionDe({2018, 0, 1, 7}), nom);
    EXPECT_EQ(nom, QStringLiteral("/srv/Bases/Lycee_V_2018_0_1.bin"));
    nom = QStringLiteral("/srv/Bases/Lycee.bin");
    TFichiersShell::AjouterVersion(VersionDe({9}), nom);
    EXPECT_EQ(nom, QStringLiteral("/srv/Bases/Lycee_V_9_0_0.bin"));
}

TEST(OperationsFichiers, CopyRefusesToOverwriteUnlessAsked)
{
    QTemporaryDir temp;
    const QString a = temp.filePath(QStringLiteral("a")), b = temp.filePath(QStringLiteral("b"));
    for (const auto& [nom, contenu] : {std::pair{a, QByteArray("source")}, std::pair{b, QByteArray("destination")}}) {
        QFile f(nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    const auto lire = [](const QString& n) {
        QFile f(n);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EXPECT_FALSE(TFichiersShell::Copier(a, b, false));
    EXPECT_EQ(lire(a), QByteArray("source"));
    EXPECT_EQ(lire(b), QByteArray("destination"));
    EXPECT_TRUE(TFichiersShell::Copier(a, b, true));
    EXPECT_EQ(lire(b), QByteArray("source"));
    EXPECT_FALSE(TFichiersShell::Copier(temp.filePath(QStringLiteral("absent")), temp.filePath(QStringLiteral("c")), true));
}

std::vector<Cardinal> Cles(const MappingCardinalString& AMapping, bool AParValeur, bool AInverse)
{
    std::vector<Cardinal> cles;
    auto it = AMapping.Keys(AParValeur, AInverse);
    while (it.MoveNext())
        cles.push_back(it.GetCurrent());
    return cles;
}

TEST(MappingCardinalString, SortedKeysValuesAndCopies)
{
    MappingCardinalString m = MappingCardinalString::Create(true);
    m.SetValue(3600, QStringLiteral("1 heure"));
    m.SetValue(180, QStringLiteral("3 minutes"));
    m.SetValue(600, QStringLiteral("10 minutes"));
    EXPECT_EQ(Cles(m, false, false), (std::vector<Cardinal>{180, 600, 3600}));
    EXPECT_EQ(Cles(m, false, true), (std::vector<Cardinal>{3600, 600, 180}));
    EXPECT_EQ(Cles(m, true, false), (std::vector<Cardinal>{3600, 600, 180})) << "\"1 heure\" < \"10 minutes\" < \"3 minutes\"";
    const MappingCardinalString copie = m;
    m.SetValue(600, QStringLiteral("dix minutes"));
    EXPECT_EQ(m.Count(), 3);
    EXPECT_EQ(m.GetValue(600), QStringLiteral("dix minutes"));
    EXPECT_EQ(Cles(m, true, false), (std::vector<Cardinal>{3600, 180, 600}));
    EXPECT_EQ(copie.GetValue(600), QStringLiteral("10 minutes")) << "a copy keeps its content";
    EXPECT_EQ(m.GetValue(7), QString());
    m.SetValue(0xFFFFFFFFu, QStringLiteral("max"));
    EXPECT_EQ(Cles(m, false, false).back(), 0xFFFFFFFFu) << "unsigned order";
}

} // namespace essai_fichiers
