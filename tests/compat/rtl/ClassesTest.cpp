// Byte streams: positions anywhere, short reads and writes, copies, files.

#include "compat/rtl/Classes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Contenu(TCustomMemoryStream& flux)
{
    return QByteArray(static_cast<const char*>(flux.Memory()), qsizetype(flux.Size()));
}

TEST(MemoryStream, PositionsHorsDuContenu)
{
    TMemoryStream flux;
    flux.WriteBuffer("ab", 2);
    char tampon[4] = {};
    EXPECT_EQ(flux.Read(tampon, 4), 0) << "à la fin, rien à lire";

    // A write past the end extends the stream and fills the gap with zeros.
    flux.SetPosition(5);
    EXPECT_EQ(flux.Write("z", 1), 1);
    EXPECT_EQ(Contenu(flux), QByteArray("ab\0\0\0z", 6));

    flux.SetPosition(-1);
    EXPECT_EQ(flux.Read(tampon, 1), 0);
    EXPECT_EQ(flux.Write("x", 1), 0);
    EXPECT_EQ(flux.Size(), 6);

    flux.SetPosition(4);
    EXPECT_EQ(flux.Read(tampon, 4), 2) << "ce qui reste, pas plus";
    EXPECT_EQ(flux.Seek(-2, TSeekOrigin::soEnd), 4);
    EXPECT_EQ(flux.Seek(1, TSeekOrigin::soCurrent), 5);
}

TEST(MemoryStream, TamponsCompletsOuErreur)
{
    TMemoryStream flux;
    flux.WriteBuffer("abc", 3);
    flux.SetPosition(1);
    char tampon[4] = {};
    try {
        flux.ReadBuffer(tampon, 3);
        ADD_FAILURE() << "EReadError attendue";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux"));
    }
    flux.SetPosition(-3);
    EXPECT_THROW(flux.WriteBuffer("x", 1), EWriteError);
}

TEST(MemoryStream, TailleEtCapacite)
{
    TMemoryStream flux;
    flux.WriteBuffer("abcdef", 6);
    flux.SetSize(2);
    EXPECT_EQ(flux.Position(), 2) << "la position suit une taille réduite";
    EXPECT_EQ(Contenu(flux), QByteArray("ab"));
    flux.SetSize(4);
    EXPECT_EQ(Contenu(flux), QByteArray("ab\0\0", 4)) << "les octets ajoutés valent 0";
    EXPECT_GE(flux.Capacity(), 4);
    flux.Clear();
    EXPECT_EQ(flux.Size(), 0);
    EXPECT_EQ(flux.Capacity(), 0);
}

TEST(Stream, CopyFrom)
{
    TMemoryStream source;
    source.WriteBuffer("abcdef", 6);
    TMemoryStream cible;
    EXPECT_EQ(cible.CopyFrom(&source, 0), 6) << "0: toute la source depuis son début";
    EXPECT_EQ(Contenu(cible), QByteArray("abcdef"));
    source.SetPosition(4);
    EXPECT_EQ(cible.CopyFrom(&source, 2), 2);
    EXPECT_EQ(Contenu(cible), QByteArray("abcdefef"));
    source.SetPosition(5);
    EXPECT_THROW(cible.CopyFrom(&source, 2), EReadError);
}

TEST(FileStream, CreationLectureEtErreurs)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("essai.bin"));
    {
        TFileStream fichier(chemin, fmCreate);
        fichier.WriteBuffer("hello", 5);
        EXPECT_EQ(fichier.Size(), 5);
    }
    {
        TMemoryStream memoire;
        memoire.LoadFromFile(chemin);
        EXPECT_EQ(Contenu(memoire), QByteArray("hello"));
        EXPECT_EQ(memoire.Position(), 0);
    }
    {
        TFileStream fichier(chemin, fmOpenReadWrite);
        fichier.Seek(0, TSeekOrigin::soEnd);
        fichier.WriteBuffer("!", 1);
        fichier.SetSize(3);
        EXPECT_EQ(fichier.Position(), 3);
    }
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("hel"));

    const QString absent = dossier.filePath(QStringLiteral("absent/x.bin"));
    try {
        TFileStream fichier(absent, fmOpenRead);
        ADD_FAILURE();
    } catch (const EFOpenError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Impossible d'ouvrir le fichier \"") + absent + QStringLiteral("\". ")))
            << e.Message().toStdString();
    }
    try {
        TFileStream fichier(absent, fmCreate);
        ADD_FAILURE();
    } catch (const EFCreateError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Impossible de créer le fichier \"") + absent + QStringLiteral("\". ")));
    }
}

} // namespace
