#include "netbase/client/CacheNetBase.h"
#include "netbase/client/DefinitionsBlocs.h"

#include "compat/crypto/Hachage.h"
#include "core/serialization/FormateurBinaire.h"

#include "tests/netbase/client/CleEssai.h"
#include "tests/netbase/fichier/BaseEssai.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

TypeCleScellementCache CleEssai()
{
    return TypeCleScellementCache::DepuisHexa(QString::fromLatin1(ModuleEssai), QString::fromLatin1(ExposantPriveEssai));
}

QByteArray Le32(Cardinal AValeur)
{
    QByteArray o(4, '\0');
    qToLittleEndian(AValeur, o.data());
    return o;
}

int Mode(const QString& AChemin)
{
    struct stat s;
    if (::stat(QFile::encodeName(AChemin).constData(), &s) != 0)
        return -1;
    return int(s.st_mode & 0777);
}

struct Cache
{
    QTemporaryDir Temp;
    Byte Genre = 3;
    QString Dossier = Temp.filePath(QStringLiteral("u/Cache"));
    TGestionCacheNetBase* Objet = Nouveau<TGestionCacheNetBase>(Dossier, CleEssai(), [this] { return Genre; });
    Ref<IGestionCacheNetBase> Ref_{Objet};
    Base B;

    Cache()
    {
        B.Remplir(600);
        B.Net->SetIdentifiantBase(QStringLiteral("{B1}"));
    }
    QString Fichier() { return QDir(Dossier).filePath(QStringLiteral("{B1}_03.cnb")); }
};

} // namespace

TEST(CacheNetBase, SceauDUneCleDEssai)
{
    const TypeCleScellementCache cle = CleEssai();
    ASSERT_TRUE(cle.EstValide());
    const QByteArray sceau =
        ScellementCache::ScellerAvec("abc", cle, Hex("00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F"),
                                     Hex("10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F"), QByteArray(256, '\1'));
    EXPECT_EQ(sceau.toHex(), QByteArray(EnveloppeEssai) + "10000000" + ChiffreEssai);
    EXPECT_EQ(ScellementCache::Desceller(sceau, cle), QByteArray("abc"));
    // Fresh keys each time, the same clear bytes back.
    const QByteArray a = ScellementCache::Sceller("abc", cle);
    EXPECT_NE(a, ScellementCache::Sceller("abc", cle));
    EXPECT_EQ(ScellementCache::Desceller(a, cle), QByteArray("abc"));
    // Without a key pair nothing is sealed or opened.
    EXPECT_THROW(ScellementCache::Sceller("abc", {}), Exception);
    EXPECT_FALSE(TypeCleScellementCache::DepuisHexa(QStringLiteral("12"), QStringLiteral("34")).EstValide());
}

TEST(CacheNetBase, EnveloppeOuChiffreAlteresRefuses)
{
    const TypeCleScellementCache cle = CleEssai();
    const QByteArray bon = ScellementCache::Sceller(QByteArray(100, 'x'), cle);
    struct Cas
    {
        const char* Quoi;
        qsizetype Position;
        const char* Message;
    } cas[] = {
        {"enveloppe", 17, "Problème déchiffrement clé AES"},
        {"taille du chiffre", 257, "Problème déchiffrement du cache"},
        {"dernier bloc chiffre", bon.size() - 1, "Problème déchiffrement du cache"},
    };
    for (const Cas& c : cas) {
        QByteArray s = bon;
        s[c.Position] = char(s.at(c.Position) ^ 0x40);
        try {
            ScellementCache::Desceller(s, cle);
            ADD_FAILURE() << c.Quoi;
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), QString::fromUtf8(c.Message)) << c.Quoi;
        }
    }
    EXPECT_THROW(ScellementCache::Desceller(bon.left(200), cle), Exception);
    // Inflation stops at its cap.
    const QByteArray z = ScellementCache::Compresser(QByteArray(100000, 'z'));
    EXPECT_EQ(ScellementCache::Decompresser(z, 100000).size(), 100000);
    EXPECT_THROW(ScellementCache::Decompresser(z, 99999), Exception);
    EXPECT_THROW(ScellementCache::Decompresser(z.left(z.size() - 2), 100000), Exception);
}

TEST(CacheNetBase, EcritALaFermetureRelueEtReconstituee)
{
    Cache c;
    c.Objet->AttacherNetBase(c.B.Net);
    // The base closes: no longer loaded, a version.
    c.B.Net->DeclencherEvenement(TypeEvenementNetBase::evt_ChargementBaseChange);
    ASSERT_TRUE(QFile::exists(c.Fichier()));
    EXPECT_EQ(c.Objet->NomFichierCache(c.B.Net), c.Fichier());
    EXPECT_EQ(Mode(c.Fichier()), 0600);
    EXPECT_EQ(Mode(c.Dossier), 0700);
    EXPECT_FALSE(QFile::exists(c.Fichier() + QStringLiteral(".tmp")));

    // L, the sealed stream, then the block definitions.
    QFile f(c.Fichier());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    const Integer l = qFromLittleEndian<Integer>(octets.constData());
    ASSERT_GT(l, 260);
    const Cardinal taille = qFromLittleEndian<Cardinal>(octets.constData() + 4 + 256);
    EXPECT_EQ(Int64(taille), l - 260);
    EXPECT_EQ(octets.mid(4 + l, 4), QByteArray("Bloc"));

    QByteArray empreintes;
    TSqueletteNetFichier* squelette = nullptr;
    Ref<IFormatter> flux;
    ASSERT_TRUE(c.Objet->LireCache(QStringLiteral("{B1}"), empreintes, squelette, flux));
    ASSERT_TRUE(squelette && flux);
    EXPECT_EQ(empreintes.left(12), Hex("02 00 00 00 20 00 00 00 02 00 00 00"));
    const QByteArray copie = c.B.Flux(4 | 8);
    EXPECT_EQ(flux->GetFlux()->Size(), copie.size());
    // The table is cut along its two blocks, as written.
    const TElementSquelette* salle = squelette->GetElementDeNom(QStringLiteral("SALLE"));
    ASSERT_TRUE(salle);
    ASSERT_EQ(salle->InfosDonneesBrute().size(), 3);
    EXPECT_EQ(salle->InfosDonneesBrute().at(2).IdentDebut, 5130u);

    // A minimal stream that keeps every client element gives the copy back.
    const TElementSquelette* param = squelette->GetElement(0);
    QByteArray minimal = Le32(Cardinal(param->Debut())) + copie.left(qsizetype(param->Debut())) + Le32(2) +
                         Le32(10) + "PARAMETRES" + Le32(0) + Le32(5) + "SALLE" + Le32(0) + Le32(Cardinal(copie.size())) +
                         Hex("01") + EmpreinteMD5Tampon(copie.constData(), copie.size()).Octets();
    EXPECT_EQ(c.Objet->ReconstituerFluxComplet(minimal, flux, squelette), copie);
    minimal[minimal.size() - 1] = char(minimal.at(minimal.size() - 1) ^ 1);
    EXPECT_TRUE(c.Objet->ReconstituerFluxComplet(minimal, flux, squelette).isEmpty());
}

TEST(CacheNetBase, CacheInutilisable)
{
    Cache c;
    c.Objet->EcrireCache(c.B.Net, nullptr);
    QFile f(c.Fichier());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bon = f.readAll();
    f.close();
    const Integer l = qFromLittleEndian<Integer>(bon.constData());
    struct Cas
    {
        const char* Quoi;
        QByteArray Octets;
    };
    auto change = [&](qsizetype APosition) {
        QByteArray o = bon;
        o[APosition] = char(o.at(APosition) ^ 0x10);
        return o;
    };
    const Cas cas[] = {
        {"enveloppe", change(4 + 100)},
        {"chiffre", change(4 + 260 + 40)},
        {"sans definitions de blocs", bon.left(4 + l)},
        {"canary", change(4 + l)},
        {"longueur au-dela du fichier", Le32(Cardinal(bon.size())) + bon.mid(4)},
        {"longueur negative", Le32(0xFFFFFFF0u) + bon.mid(4)},
        {"vide", QByteArray()},
    };
    for (const Cas& x : cas) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(x.Octets);
        f.close();
        QByteArray empreintes = "x";
        TSqueletteNetFichier* squelette = nullptr;
        Ref<IFormatter> flux;
        EXPECT_FALSE(c.Objet->LireCache(QStringLiteral("{B1}"), empreintes, squelette, flux)) << x.Quoi;
        EXPECT_TRUE(empreintes.isEmpty() && !squelette && !flux) << x.Quoi;
    }
    // Another key pair does not open it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bon);
    f.close();
    QByteArray e;
    TSqueletteNetFichier* s = nullptr;
    Ref<IFormatter> flux;
    EXPECT_TRUE(c.Objet->LireCache(QStringLiteral("{B1}"), e, s, flux));
    TypeCleScellementCache autre = CleEssai();
    autre.Module[5] ^= 1;
    Ref<IGestionCacheNetBase> autreCache(Nouveau<TGestionCacheNetBase>(c.Dossier, autre, [] { return Byte(3); }));
    EXPECT_FALSE(autreCache->LireCache(QStringLiteral("{B1}"), e, s, flux));
    EXPECT_FALSE(c.Objet->LireCache(QStringLiteral("{B2}"), e, s, flux));
}

TEST(CacheNetBase, NomsDeFichier)
{
    Cache c;
    struct Cas
    {
        QString Identifiant;
        Byte Genre;
        QString Nom;
    } cas[] = {
        {QStringLiteral("{B1}"), 3, QStringLiteral("{B1}_03.cnb")},
        {QStringLiteral("{B1}"), 0xAB, QStringLiteral("{B1}_ab.cnb")},
        {QString(), 3, QString()},
        {QStringLiteral("../x"), 3, QString()},
        {QStringLiteral(".."), 3, QString()},
    };
    for (const Cas& x : cas) {
        const QString chemin = c.Objet->CheminFichierCache(x.Identifiant, x.Genre);
        EXPECT_EQ(chemin.isEmpty() ? QString() : QFileInfo(chemin).fileName(), x.Nom) << x.Identifiant.toStdString();
    }
    // A base whose identifier is withheld, or without version, is not written.
    c.B.Net->DefinirEtat(EtatNetBase::SansIdentifiant);
    c.Objet->EcrireCache(c.B.Net, nullptr);
    EXPECT_FALSE(QDir(c.Dossier).exists());
    c.B.Net->EffacerEtat(EtatNetBase::SansIdentifiant);
    c.Objet->AttacherNetBase(c.B.Net);
    c.B.Net->SetVersionBase(TypeVersion{}, false);
    c.B.Net->DeclencherEvenement(TypeEvenementNetBase::evt_ChargementBaseChange);
    EXPECT_FALSE(QFile::exists(c.Fichier()));
}
