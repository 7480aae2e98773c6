#include "compat/zip/Zip.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

void Ecrire(const QString& ANom, const QByteArray& AOctets)
{
    QDir().mkpath(QFileInfo(ANom).absolutePath());
    QFile f(ANom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AOctets);
}

// A zip in memory with the entries given, in order.
QByteArray ZipDe(const std::vector<std::pair<QString, QByteArray>>& AEntrees)
{
    TMemoryStream* sortie = Nouveau<TMemoryStream>();
    {
        Ref<IZipper> z = NouveauRef<IZipper, TCVZipper>();
        z->OuvrirFlux(sortie);
        for (const auto& [nom, octets] : AEntrees) {
            TMemoryStream* f = Nouveau<TMemoryStream>();
            f->WriteBuffer(octets.constData(), octets.size());
            z->AjouterFlux(nom, f);
            Liberer(f);
        }
        z->Fermer();
    }
    QByteArray r(static_cast<const char*>(sortie->Memory()), qsizetype(sortie->Size()));
    Liberer(sortie);
    return r;
}

Ref<IUnZipper> LecteurSur(TMemoryStream* AFlux, const QByteArray& AOctets)
{
    AFlux->Clear();
    AFlux->WriteBuffer(AOctets.constData(), AOctets.size());
    Ref<IUnZipper> u = NouveauRef<IUnZipper, TCVUnZipper>();
    u->OuvrirFlux(AFlux);
    return u;
}

quint32 U32(const QByteArray& A, qsizetype APos)
{
    return quint32(quint8(A[APos])) | quint32(quint8(A[APos + 1])) << 8 | quint32(quint8(A[APos + 2])) << 16 |
           quint32(quint8(A[APos + 3])) << 24;
}

void PoserU32(QByteArray& A, qsizetype APos, quint32 AValeur)
{
    for (int i = 0; i < 4; ++i)
        A[APos + i] = char((AValeur >> (8 * i)) & 0xFF);
}

// Every file below ARacine, as relative paths.
QStringList Fichiers(const QString& ARacine)
{
    QStringList r;
    QDir d(ARacine);
    for (const QFileInfo& i : d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        if (i.isDir() && !i.isSymLink())
            for (const QString& s : Fichiers(i.filePath()))
                r << i.fileName() + u'/' + s;
        else
            r << i.fileName();
    }
    return r;
}

} // namespace

struct CasMasque
{
    const char* Entree;
    const char* Masque;
    bool Attendu;
};

TEST(ZipMasques, TableDesCas)
{
    const CasMasque cas[] = {
        {"Plan.orb", "Plan*.*", true},
        {"Planning.txt", "Plan*.*", true},
        {"Photos\\Plan.orb", "Plan*.*", true}, // no folder part: names only
        {"Plan", "Plan*.*", false},             // no dot after the prefix
        {"X\\a.txt", "C:\\X\\*.*", true},       // the drive is dropped
        {"X\\a.txt", "\\\\serveur\\partage\\X\\*.*", true},
        {"Y\\a.txt", "C:\\X\\*.*", false},
        {"X\\PHOTO\\", "X\\PHOTO", true},       // a directory entry loses its separator
        {"X\\PHOTO\\", "X\\PHOTO\\", false},
        {"sansPoint", "*", true},
        {"sansPoint", "*.*", true},
        {"", "*", false},
        {"", "", true},
        {"Plan\\PHOTO\\a\\b.jpg", "Plan\\PHOTO\\*\\*.*", true}, // "*" crosses "\"
        {"Plan\\PHOTO\\b.jpg", "plan\\photo\\*.*", true},        // no regard to case
        {"Plan/PHOTO/b.jpg", "Plan\\PHOTO\\?.jpg", true},
        {"Plan/PHOTO/bb.jpg", "Plan\\PHOTO\\?.jpg", false},
    };
    for (const CasMasque& c : cas)
        EXPECT_EQ(CorrespondAuMasque(QString::fromUtf8(c.Entree), QString::fromUtf8(c.Masque)), c.Attendu)
            << c.Entree << " / " << c.Masque;
    EXPECT_TRUE(CorrespondAuxMasques(u"a.doc"_qs, u"*.txt ; *.doc"_qs));
    EXPECT_FALSE(CorrespondAuxMasques(u"a.pdf"_qs, u"*.txt;*.doc"_qs));
}

TEST(ZipEcriture, NomsSansEgardALaCasseLePremierReste)
{
    const QByteArray zip = ZipDe({{u"X\\PHOTO\\1.jpg"_qs, "premier"}, {u"x/photo/1.JPG"_qs, "second"}, {u"é\\b.txt"_qs, "b"}});
    TMemoryStream* flux = Nouveau<TMemoryStream>();
    Ref<IUnZipper> u = LecteurSur(flux, zip);
    ASSERT_EQ(u->NombreFichiers(), 2);
    EXPECT_EQ(u->NomFichier(0), u"X\\PHOTO\\1.jpg"_qs);
    EXPECT_EQ(u->NomFichier(1), u"é\\b.txt"_qs);
    TMemoryStream* lu = Nouveau<TMemoryStream>();
    u->LireFichierDansFlux(u"x/PHOTO\\1.jpg"_qs, lu);
    EXPECT_EQ(QByteArray(static_cast<const char*>(lu->Memory()), qsizetype(lu->Size())), QByteArray("premier"));
    Liberer(lu);
    u = nullptr;
    Liberer(flux);
    // Stored with "/", deflated, UTF-8 flag on the non-ASCII name, classic form.
    EXPECT_TRUE(zip.contains("X/PHOTO/1.jpg"));
    ASSERT_EQ(U32(zip, 0), 0x04034b50u);
    EXPECT_EQ(quint8(zip[4]), 20); // version needed: no Zip64
    EXPECT_EQ(quint8(zip[8]), 8);  // deflate
    const qsizetype second = zip.indexOf(QByteArray("PK\x03\x04", 4), 4);
    ASSERT_GT(second, 0);
    EXPECT_TRUE((quint8(zip[second + 7]) & 0x08) != 0); // bit 11 of the flags
}

TEST(ZipEcriture, FichierMisAJourGardeSesEntreesEtCopieCompressee)
{
    QTemporaryDir dossier;
    const QString disque = dossier.filePath(u"source.txt"_qs);
    Ecrire(disque, QByteArray(5000, 'a'));
    const QDateTime date(QDate(2021, 3, 4), QTime(10, 20, 30));
    QFile f(disque);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(date, QFileDevice::FileModificationTime));
    f.close();

    const QString nomZip = dossier.filePath(u"a.zip"_qs);
    {
        Ref<IZipper> z = NouveauRef<IZipper, TCVZipper>();
        z->OuvrirFichier(nomZip);
        z->AjouterFichierDisque(disque, QString());
        z->AjouterFichierDisque(disque, u"sous\\copie.txt"_qs);
        EXPECT_EQ(z->NombreFichiers(), 2);
        EXPECT_EQ(z->IndiceFichier(u"SOUS/COPIE.TXT"_qs), 1);
        EXPECT_EQ(z->IndiceFichier(u"absent"_qs), -1);
        z->Fermer();
    }
    Ref<IZipper> z = NouveauRef<IZipper, TCVZipper>();
    z->OuvrirFichier(nomZip); // update: the entries stay
    ASSERT_EQ(z->NombreFichiers(), 2);
    EXPECT_EQ(z->PositionEnteteLocale(0), 0);
    EXPECT_GT(z->PositionEnteteLocale(1), 30);
    const Cardinal crc = z->CRC32Fichier(0);
    TStream* compresse = z->RecupererFluxCompresse(0);
    EXPECT_LT(compresse->Size(), 1000); // still deflated
    Ref<IZipper> autre = NouveauRef<IZipper, TCVZipper>();
    TMemoryStream* sortie = Nouveau<TMemoryStream>();
    autre->OuvrirFlux(sortie);
    autre->AjouterFluxCompresse(u"copie.txt"_qs, compresse);
    EXPECT_EQ(autre->CRC32Fichier(0), crc);
    autre->Fermer();
    Liberer(compresse);
    z->Fermer();

    Ref<IUnZipper> u = NouveauRef<IUnZipper, TCVUnZipper>();
    u->OuvrirFlux(sortie);
    TMemoryStream* lu = Nouveau<TMemoryStream>();
    u->LireIndiceDansFlux(0, lu);
    EXPECT_EQ(lu->Size(), 5000);
    Liberer(lu);
    // The disk file's time travels with the entry.
    const QString cible = dossier.filePath(u"ext"_qs);
    u->SetRepertoireBase(cible);
    u->ExtraireIndice(0);
    EXPECT_EQ(QFileInfo(cible + u"/copie.txt"_qs).lastModified(), date);
    u = nullptr;
    Liberer(sortie);
}

TEST(ZipEcriture, OperationsSurZipFermeLevent)
{
    Ref<IZipper> z = NouveauRef<IZipper, TCVZipper>();
    EXPECT_FALSE(z->EstOuvert());
    TMemoryStream* f = Nouveau<TMemoryStream>();
    EXPECT_THROW(z->AjouterFlux(u"a"_qs, f), EZipException);
    EXPECT_THROW(z->OuvrirFichier(QString()), EZipException);
    Ref<IUnZipper> u = NouveauRef<IUnZipper, TCVUnZipper>();
    EXPECT_THROW(u->ExtraireTout(), EZipException);
    Liberer(f);
}

TEST(ZipLecture, SelectionParMasquesEtOptions)
{
    TMemoryStream* flux = Nouveau<TMemoryStream>();
    Ref<IUnZipper> u = LecteurSur(flux, ZipDe({{u"Plan.orb"_qs, "b"}, {u"Plan/PHOTO/a/b.jpg"_qs, "p"}, {u"Plan/PHOTO/"_qs, ""}, {u"Autre.txt"_qs, "t"}}));
    u->SelectionnerSelonMasque(u"Plan\\PHOTO\\*\\*.*"_qs, true);
    u->SelectionnerSelonMasque(u"*.orb;*.txt"_qs, false);
    EXPECT_EQ(u->IndicesSelectionnes(), (QList<Integer>{1, 0, 3}));
    u->EffacerSelection();
    EXPECT_FALSE(u->EstSelectionne(1));

    QTemporaryDir dossier;
    u->SetRepertoireBase(dossier.path());
    u->SetOptions(OPTION_UNZIP_SOUS_DOSSIERS);
    u->ExtraireSelonMasques(u"*"_qs); // no directory entries without bit 0
    EXPECT_EQ(Fichiers(dossier.path()), (QStringList{u"Autre.txt"_qs, u"Plan/PHOTO/a/b.jpg"_qs, u"Plan.orb"_qs}));
    QTemporaryDir plat;
    u->SetRepertoireBase(plat.path());
    u->SetOptions(0);
    u->ExtraireFichier(u"plan\\photo\\A\\B.JPG"_qs);
    EXPECT_EQ(Fichiers(plat.path()), QStringList{u"b.jpg"_qs});
    u = nullptr;
    Liberer(flux);
}

// Hostile archives: each refused, nothing written outside the destination.
TEST(ZipLecture, NomsQuiSortentDeLaDestinationRefuses)
{
    QTemporaryDir racine;
    const QString dest = racine.filePath(u"dest"_qs);
    const QString dehors = racine.filePath(u"dehors"_qs);
    QDir().mkpath(dest);
    QDir().mkpath(dehors);
    ASSERT_EQ(::symlink(QFile::encodeName(dehors).constData(), QFile::encodeName(dest + u"/lien"_qs).constData()), 0);
    const QString absolu = dehors + u"/absolu.txt"_qs;
    const QString noms[] = {u"../x"_qs, u"a/../../x"_qs, absolu, u"C:\\x"_qs, u"lien/x"_qs, u"lien"_qs};
    for (const QString& nom : noms) {
        TMemoryStream* flux = Nouveau<TMemoryStream>();
        Ref<IUnZipper> u = LecteurSur(flux, ZipDe({{nom, "hostile"}}));
        u->SetRepertoireBase(dest);
        u->SetOptions(OPTION_UNZIP_SOUS_DOSSIERS | OPTION_UNZIP_REPERTOIRES);
        EXPECT_THROW(u->ExtraireTout(), EZipContenuRefuse) << nom.toStdString();
        u = nullptr;
        Liberer(flux);
    }
    EXPECT_EQ(Fichiers(dehors), QStringList());
    EXPECT_EQ(Fichiers(racine.path()), QStringList{u"dest/lien"_qs});
}

TEST(ZipLecture, BombeEtTaillesMensongeresRefusees)
{
    QTemporaryDir dossier;
    TMemoryStream* flux = Nouveau<TMemoryStream>();
    // 10 MB of zeros under a 1 MB cap per entry.
    Ref<IUnZipper> u = LecteurSur(flux, ZipDe({{u"zeros"_qs, QByteArray(10 * 1024 * 1024, '\0')}}));
    auto* lecteur = dynamic_cast<TCVUnZipper*>(u.Get());
    ASSERT_NE(lecteur, nullptr);
    TLimitesDecompression limites;
    limites.TailleMaxEntree = 1 << 20;
    lecteur->SetLimites(limites);
    u->SetRepertoireBase(dossier.path());
    EXPECT_THROW(u->ExtraireTout(), EZipContenuRefuse);
    EXPECT_EQ(Fichiers(dossier.path()), QStringList()); // no partial file

    // The archive's cap counts over every entry read.
    limites = TLimitesDecompression();
    limites.TailleMaxArchive = 1500;
    lecteur->SetLimites(limites);
    u = LecteurSur(flux, ZipDe({{u"a"_qs, QByteArray(1000, 'a')}, {u"b"_qs, QByteArray(1000, 'b')}}));
    dynamic_cast<TCVUnZipper*>(u.Get())->SetLimites(limites);
    TMemoryStream* lu = Nouveau<TMemoryStream>();
    u->LireIndiceDansFlux(0, lu);
    EXPECT_THROW(u->LireIndiceDansFlux(1, lu), EZipContenuRefuse);

    // A header that announces fewer bytes than the entry inflates to.
    QByteArray menteur = ZipDe({{u"m"_qs, QByteArray(10000, 'm')}});
    PoserU32(menteur, 22, 10);
    const qsizetype central = menteur.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GT(central, 0);
    PoserU32(menteur, central + 24, 10);
    u = LecteurSur(flux, menteur);
    lu->Clear();
    EXPECT_THROW(u->LireIndiceDansFlux(0, lu), EZipException);
    EXPECT_LE(lu->Size(), 10);

    // Too many entries.
    limites = TLimitesDecompression();
    limites.NombreMaxEntrees = 2;
    const TLimitesDecompression avant = TCVUnZipper::LimitesParDefaut();
    TCVUnZipper::SetLimitesParDefaut(limites);
    EXPECT_THROW(LecteurSur(flux, ZipDe({{u"1"_qs, "1"}, {u"2"_qs, "2"}, {u"3"_qs, "3"}})), EZipContenuRefuse);
    TCVUnZipper::SetLimitesParDefaut(avant);
    u = nullptr;
    Liberer(lu);
    Liberer(flux);
}

TEST(ZipLecture, OctetsQuiNeSontPasUnZip)
{
    TMemoryStream* flux = Nouveau<TMemoryStream>();
    EXPECT_THROW(LecteurSur(flux, QByteArray("pas un zip du tout")), EZipException);
    QByteArray tronque = ZipDe({{u"a"_qs, QByteArray(3000, 'x')}});
    tronque.chop(30);
    EXPECT_THROW(LecteurSur(flux, tronque), EZipException);
    Liberer(flux);
}
