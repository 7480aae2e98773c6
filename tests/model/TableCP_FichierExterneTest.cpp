// External files on disk: the files of a temporary base folder found,
// measured and read back, the reasons a read fails, names that differ only
// in case, paths that would leave their folder, and articles whose file has
// gone.

#include "model/ConfigurationFichierExterneOB.h"
#include "model/TableCP_FichierExterne.h"

#include "compat/crypto/Hachage.h"
#include "compat/win/CVPath.h"
#include "core/xi/BaseXi.h"
#include "support/InformationApplicationEssai.h"
#include "core/object/MetaInfo.h"
#include "core/serialization/FluxSerialisable.h"
#include "core/serialization/FormateurBinaire.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <cstring>

#include <unistd.h>

namespace {

using namespace Qt::StringLiterals;
using enum TypeCompteRenduActionFichierExterne;

constexpr Cardinal CLettres = 2;

struct FichiersExternes : ::testing::Test
{
    QTemporaryDir Dossier;
    TXiFichierExterne* Fichiers = Nouveau<TXiFichierExterne>();

    FichiersExternes()
    {
        Fichiers->SetInstanciateurConfiguration(
            NouveauRef<IInstanciateurConfigurationFichierExterne, TInstanciateurConfigurationFichierExterneOB>());
        Fichiers->InitialiserConfiguration(Dossier.filePath(u"MaBase.ob"_s));
    }
    ~FichiersExternes() override { Liberer(Fichiers); }

    QString Racine() { return Fichiers->RepertoireRacinePourGenre(CLettres); }

    // Writes the file under the kind's folder ("/" between folders).
    void Ecrire(const QString& ARelatif, const QByteArray& AContenu)
    {
        const QString chemin = Racine() + u'/' + ARelatif;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(chemin).absolutePath()));
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AContenu);
    }
    // The article of a file whose content was that when it was recorded.
    Cardinal Article(const QString& ARelatif, const QByteArray& AContenu, Cardinal AGenre = CLettres)
    {
        TypeFichierExterne f;
        f.Genre = AGenre;
        f.CheminRelatif_ = ARelatif;
        f.Taille = AContenu.size();
        f.Checksum = EmpreinteMD5EnHexa(EmpreinteMD5Octets(TBytes(AContenu)));
        return Fichiers->Creer(f);
    }
    // The report code GetStreamFichier raises; CRFEX_OK and the content when
    // it reads.
    TypeCompteRenduActionFichierExterne Lire(Cardinal ANumero, QByteArray* AContenu = nullptr)
    {
        try {
            TFluxSerialisable* flux = Fichiers->GetStreamFichier(ANumero);
            EXPECT_EQ(flux->Position(), 0);
            if (AContenu)
                *AContenu = QByteArray(static_cast<const char*>(flux->Memory()), qsizetype(flux->Size()));
            Liberer(flux);
            return CRFEX_OK;
        } catch (const EResultat& E) {
            const Ref<IResultatFichierExterne> r = Supports<IResultatFichierExterne>(E.FResultat);
            EXPECT_TRUE(r) << "the exception carries an external-file result";
            return r ? r->GetCompteRendu() : CRFEX_ErreurIndetermine;
        }
    }
};

TEST_F(FichiersExternes, LaConfigurationPlaceChaqueGenreSousLaBase)
{
    EXPECT_EQ(Racine(), Dossier.filePath(u"MaBase/LettreType"_s));
    EXPECT_EQ(Fichiers->SousRepertoireDeGenre(10), u"PHOTO"_s);
    EXPECT_EQ(Fichiers->GetRepertoireTransaction(), Dossier.filePath(u"MaBase/_SysTransaction"_s));
    EXPECT_EQ(Fichiers->GetInfosGenres().size(), 20);
    EXPECT_TRUE(Fichiers->RepertoireRacinePourGenre(6).isEmpty()) << "a kind the product does not describe";

    // Without instanciator there is no configuration, and no folder.
    auto* seule = Nouveau<TXiFichierExterne>();
    EXPECT_FALSE(seule->Configuration());
    EXPECT_TRUE(seule->RepertoireRacinePourGenre(CLettres).isEmpty());
    EXPECT_FALSE(seule->ModificationFichierPhysiqueAutorisee());
    Liberer(seule);
}

// A base with nothing but its extension dictionary, where the application
// information gives the distribution country.
class TBasePays : public TBaseXi
{
    CV_CLASSE(TBasePays, TBaseXi)

    explicit TBasePays(TypePaysDistribution APays) : TBaseXi(1)
    {
        Extensions()->AjouterExtension(IInformationApplication::IID,
                                       NouveauRef<IInformationApplication, TInformationApplicationEssai>(VersionDe({1}), APays));
    }

protected:
    void CreerTables() override {}
};

TEST(ConfigurationFichiersExternes, DossiersSelonLePaysDeDistribution)
{
    const QTemporaryDir dossier;
    struct Cas
    {
        const char* Nom;
        TypePaysDistribution Pays;
        bool AvecBase;
        Cardinal Genre;
        QString Racine; // under the temporary folder; "@" for the program's folder
        QString SousRepertoire;
    };
    const Cas cas[] = {
        {"photos, France", TypePaysDistribution::FRANCE, true, 10, u"Plan"_s, u"PHOTO"_s},
        {"photos, Italy", TypePaysDistribution::ITALIE, true, 10, u"Plan"_s, u"FOTO"_s},
        {"photos, no base", TypePaysDistribution::FRANCE, false, 10, u"Plan"_s, u"PHOTO"_s},
        {"originals, France", TypePaysDistribution::FRANCE, true, 11, u"@"_s, u"Originaux"_s},
        {"originals, Italy", TypePaysDistribution::ITALIE, true, 11, u"@"_s, u"Originali"_s},
        {"homework, Italy", TypePaysDistribution::ITALIE, true, 30, u"Plan"_s, u"Allegati compiti"_s},
        {"import reports, Belgium", TypePaysDistribution::BELGIQUE, true, 8, u"Plan"_s, u"Rapports import"_s},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBasePays* base = c.AvecBase ? Nouveau<TBasePays>(c.Pays) : nullptr;
        {
            const Ref<IConfigurationFichierExterne> config =
                NouveauRef<IInstanciateurConfigurationFichierExterne, TInstanciateurConfigurationFichierExterneOB>(base)
                    ->CreerConfiguration();
            // The base's name loses its surrounding blanks.
            config->Initialiser(dossier.filePath(u" Plan .orb"_s));
            const TInfosGenreFichierExterne* infos = config->GetInfosGenre(c.Genre);
            ASSERT_TRUE(infos);
            const QString racine = c.Racine == u"@"_s ? DossierBin(true) : dossier.filePath(c.Racine);
            EXPECT_EQ(infos->RepertoireRacinePrincipal, racine);
            EXPECT_EQ(infos->SousRepertoireGenre, c.SousRepertoire);
            EXPECT_EQ(infos->RepertoireRacine(), TPath::Make(racine, c.SousRepertoire, true));
            EXPECT_EQ(config->GetRepertoireTransaction(), dossier.filePath(u"Plan/_SysTransaction"_s));
            EXPECT_EQ(SousRepertoireGenreFichierExterneOB(c.Genre, c.Pays), c.SousRepertoire);
            for (const Cardinal genre : {6u, 15u, 27u, 32u})
                EXPECT_EQ(config->GetInfosGenre(genre), nullptr) << genre;
        }
        if (base)
            Liberer(base);
    }

    // The journals have a folder but no configuration; a kind unknown to
    // the product has neither.
    EXPECT_EQ(SousRepertoireGenreFichierExterneOB(15, TypePaysDistribution::FRANCE), u"Journaux"_s);
    EXPECT_EQ(SousRepertoireGenreFichierExterneOB(15, TypePaysDistribution::ITALIE), u"Journaux"_s);
    EXPECT_TRUE(SousRepertoireGenreFichierExterneOB(5, TypePaysDistribution::FRANCE).isEmpty());
    EXPECT_TRUE(SousRepertoireGenreFichierExterneOB(27, TypePaysDistribution::FRANCE).isEmpty());
}

TEST_F(FichiersExternes, LaConfigurationDuClientTravailleSousUnDossierTemporaireQuIlSupprime)
{
    const auto instanciateur =
        NouveauRef<IInstanciateurConfigurationFichierExterne, TInstanciateurConfigurationFichierExterneOB>(nullptr, true);
    QString racine;
    {
        const Ref<IConfigurationFichierExterne> c = instanciateur->CreerConfiguration();
        c->Initialiser(Dossier.filePath(u"MaBase.ob"_s));
        EXPECT_TRUE(Supports<IConfigurationFichierExterneClient>(c));
        racine = c->GetInfosGenre(CLettres)->RepertoireRacinePrincipal;
        const QFileInfo info(racine);
        EXPECT_EQ(info.absolutePath() + u'/', GetDossierTemporaire());
        const QString nom = info.fileName();
        ASSERT_TRUE(nom.startsWith(u"LocFicExt"_s)) << nom.toStdString();
        EXPECT_EQ(nom.size(), 9 + 32);
        EXPECT_TRUE(std::all_of(nom.begin() + 9, nom.end(), [](QChar ch) { return isxdigit(ch.toLatin1()); }))
            << nom.toStdString();
        EXPECT_TRUE(info.isDir());
        EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                  QFile::Permissions()) << "the user's alone";
        EXPECT_EQ(c->GetRepertoireTransaction(), racine + u"/_SysTransaction"_s);
        EXPECT_EQ(c->GetInfosGenre(CGenreFichierExterneOriginaux)->RepertoireRacinePrincipal, DossierBin(true));

        // Another configuration has a folder of its own; initialised again,
        // one keeps its folder.
        const Ref<IConfigurationFichierExterne> autre = instanciateur->CreerConfiguration();
        autre->Initialiser(Dossier.filePath(u"MaBase.ob"_s));
        EXPECT_NE(autre->GetInfosGenre(CLettres)->RepertoireRacinePrincipal, racine);
        c->Initialiser(Dossier.filePath(u"Autre.ob"_s));
        EXPECT_EQ(c->GetInfosGenre(CLettres)->RepertoireRacinePrincipal, racine);

        // What was written there goes with it.
        ASSERT_TRUE(QDir().mkpath(racine + u"/LettreType/Modeles"_s));
        QFile f(racine + u"/LettreType/Modeles/a.rtf"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(QFileInfo::exists(racine));
}

TEST_F(FichiersExternes, TailleEtEmpreinteDuFichier)
{
    const QByteArray contenu = "Madame, Monsieur,\r\n"_ba;
    Ecrire(u"Modeles/Convocation.rtf"_s, contenu);
    const Cardinal n = Article(u"Modeles\\Convocation.rtf"_s, contenu);
    EXPECT_EQ(Fichiers->Lire(n).Checksum.size(), 32);
    EXPECT_EQ(Fichiers->Lire(n).Checksum, Fichiers->Lire(n).Checksum.toUpper());

    EXPECT_TRUE(Fichiers->FichierExiste(n));
    EXPECT_TRUE(Fichiers->FichierExisteSynchronise(n));
    bool synchronise = false;
    EXPECT_TRUE(Fichiers->VerifierSynchronisation(n, synchronise));
    EXPECT_TRUE(synchronise);
    QByteArray lu;
    EXPECT_EQ(Lire(n, &lu), CRFEX_OK);
    EXPECT_EQ(lu, contenu);
    EXPECT_EQ(Fichiers->NomFichier(n), u"Convocation.rtf"_s);
    EXPECT_EQ(Fichiers->CheminComplet(n), Racine() + u"/Modeles/Convocation.rtf"_s);
    EXPECT_EQ(Fichiers->CheminComplet(n, true), Fichiers->CheminComplet(n)) << "no prefix for long paths here";
    EXPECT_EQ(Fichiers->CheminDansRacine(n, true), u"LettreType\\Modeles\\Convocation.rtf"_s);

    // The checksum is compared ignoring case; the stream keeps its position.
    TypeFichierExterne minuscules = Fichiers->Lire(n);
    minuscules.Checksum = minuscules.Checksum.toLower();
    auto* flux = Nouveau<TFluxSerialisable>();
    flux->Write(contenu.constData(), contenu.size());
    flux->SetPosition(3);
    EXPECT_TRUE(TXiFichierExterne::EstSynchroniseAvecFlux(flux, minuscules));
    EXPECT_EQ(flux->Position(), 3);
    Liberer(flux);

    // A record without size or checksum describes no other content.
    TypeFichierExterne vide;
    EXPECT_FALSE(Fichiers->EstDifferent(n, vide));
    vide.Taille = 1;
    vide.Checksum = u"00"_s;
    EXPECT_TRUE(Fichiers->EstDifferent(n, vide));
    EXPECT_TRUE(Fichiers->EstDifferent(0, vide));
}

TEST_F(FichiersExternes, CodesDeLaLecture)
{
    const QByteArray contenu = "contenu enregistré"_ba;
    Ecrire(u"present.txt"_s, contenu);
    Ecrire(u"change.txt"_s, contenu);
    ASSERT_TRUE(QDir().mkpath(Racine() + u"/dossier.txt"_s));
    const Cardinal present = Article(u"present.txt"_s, contenu);
    const Cardinal change = Article(u"change.txt"_s, contenu);
    Ecrire(u"change.txt"_s, "contenu changé sur le disque"_ba);
    Ecrire(u"meme-taille.txt"_s, contenu);
    const Cardinal memeTaille = Article(u"meme-taille.txt"_s, contenu);
    QByteArray autre = contenu;
    autre[0] = 'C';
    Ecrire(u"meme-taille.txt"_s, autre);
    const Cardinal manquant = Article(u"manquant.txt"_s, contenu);
    const Cardinal dossier = Article(u"dossier.txt"_s, contenu);

    struct Cas
    {
        const char* Nom;
        Cardinal Numero;
        TypeCompteRenduActionFichierExterne Attendu;
    };
    const Cas cas[] = {
        {"lu", present, CRFEX_OK},
        {"article absent", 999, CRFEX_ArticleInexistant},
        {"article 0", 0, CRFEX_ArticleInexistant},
        {"fichier manquant", manquant, CRFEX_FichierInexistant},
        {"ni lisible ni fichier", dossier, CRFEX_FichierVerrouille},
        {"changé sur le disque", change, CRFEX_FichierDesynchroniseBase},
        {"changé sans changer de taille", memeTaille, CRFEX_FichierDesynchroniseBase},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Lire(c.Numero), c.Attendu) << c.Nom;

    EXPECT_FALSE(Fichiers->FichierExisteSynchronise(change));
    bool synchronise = true;
    EXPECT_TRUE(Fichiers->VerifierSynchronisation(change, synchronise));
    EXPECT_FALSE(synchronise);
    EXPECT_TRUE(Fichiers->VerifierSynchronisation(manquant, synchronise));
    EXPECT_FALSE(synchronise);
}

TEST_F(FichiersExternes, FichierIllisible)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the super-user reads any file";
    const QByteArray contenu = "secret"_ba;
    Ecrire(u"illisible.txt"_s, contenu);
    const Cardinal n = Article(u"illisible.txt"_s, contenu);
    ASSERT_TRUE(QFile::setPermissions(Racine() + u"/illisible.txt"_s, QFileDevice::WriteOwner));
    EXPECT_EQ(Lire(n), CRFEX_FichierVerrouille);
}

TEST_F(FichiersExternes, NomsQuiNeDifferentQueParLaCasse)
{
    Ecrire(u"sous/lettre.rtf"_s, "minuscules"_ba);
    const Cardinal n = Article(u"SOUS\\Lettre.RTF"_s, "minuscules"_ba);
    EXPECT_EQ(Fichiers->NumeroParGenreEtChemin(CLettres, u"sous\\lettre.rtf"_s), n) << "the key ignores case";
    EXPECT_TRUE(Fichiers->FichierExiste(n));
    EXPECT_EQ(Lire(n), CRFEX_OK);

    // The exact name first, when both are on disk.
    Ecrire(u"Double.txt"_s, "exact"_ba);
    Ecrire(u"double.txt"_s, "autre"_ba);
    const Cardinal d = Article(u"Double.txt"_s, "exact"_ba);
    QByteArray lu;
    EXPECT_EQ(Lire(d, &lu), CRFEX_OK);
    EXPECT_EQ(lu, "exact"_ba);

    // A local creation may not repeat a key; the lookup ignores case.
    TypeFichierExterne repete;
    repete.Genre = CLettres;
    repete.CheminRelatif_ = u"double.TXT"_s;
    EXPECT_EQ(Fichiers->CreerArticle(repete), 0u);
    bool egal = true;
    EXPECT_TRUE(Fichiers->MemeCheminRelatif(d, u"double.txt"_s, egal));
    EXPECT_FALSE(egal) << "the same path only with its case";
    EXPECT_FALSE(Fichiers->CheminRelatifDifferent(d, repete));
}

TEST_F(FichiersExternes, CheminsQuiSortentDeLeurDossierNeDesignentRien)
{
    // A file beside the kind's folder, that each path tries to reach.
    const QByteArray contenu = "hors du dossier"_ba;
    ASSERT_TRUE(QDir().mkpath(Racine()));
    Ecrire(u"../voisin.txt"_s, contenu);
    ASSERT_TRUE(QFile::link(Dossier.filePath(u"MaBase/voisin.txt"_s), Racine() + u"/lien.txt"_s));
    const QString absolu = Dossier.filePath(u"MaBase/voisin.txt"_s);
    for (const QString& chemin : {u"..\\voisin.txt"_s, u"sous\\..\\..\\voisin.txt"_s, absolu,
                                  u"C:\\voisin.txt"_s, u"C:voisin.txt"_s, u"\\\\serveur\\voisin.txt"_s, u"lien.txt"_s}) {
        SCOPED_TRACE(chemin.toStdString());
        const Cardinal n = Article(chemin, contenu);
        ASSERT_NE(n, 0u);
        EXPECT_FALSE(Fichiers->FichierExiste(n));
        EXPECT_EQ(Lire(n), CRFEX_FichierInexistant);
        if (chemin != u"lien.txt"_s) {
            EXPECT_TRUE(Fichiers->CheminComplet(n).isEmpty());
        }
    }
}

TEST_F(FichiersExternes, CheminRelatifDepuisUneRacine)
{
    EXPECT_EQ(TXiFichierExterne::CheminRelatifDepuis(u"/a/b/c/d.txt"_s, u"/a/b"_s), u"c\\d.txt"_s);
    EXPECT_EQ(TXiFichierExterne::CheminRelatifDepuis(u"/a/b/c/d.txt"_s, u"/a/b/"_s), u"c\\d.txt"_s);
    EXPECT_TRUE(TXiFichierExterne::CheminRelatifDepuis(u"/a/bc/d.txt"_s, u"/a/b"_s).isEmpty());
    EXPECT_TRUE(TXiFichierExterne::CheminRelatifDepuis(u"/x/y.txt"_s, u"/a/b"_s).isEmpty());
    EXPECT_TRUE(TXiFichierExterne::CheminRelatifDepuis(u"/a"_s, u"/a/b"_s).isEmpty());
}

TEST_F(FichiersExternes, ArticlesDontLeFichierADisparu)
{
    EXPECT_TRUE(Fichiers->ListeFichiersObsoletesDuGenre(CLettres).isEmpty()) << "no article, no walk";
    Ecrire(u"garde.txt"_s, "a"_ba);
    Ecrire(u"sous/Casse.TXT"_s, "b"_ba);
    Ecrire(u"inconnu.txt"_s, "c"_ba);
    const Cardinal garde = Article(u"garde.txt"_s, "a"_ba);
    const Cardinal parti = Article(u"parti.txt"_s, "x"_ba);
    const Cardinal casse = Article(u"SOUS\\casse.txt"_s, "b"_ba);
    const Cardinal autreGenre = Article(u"parti.txt"_s, "x"_ba, 10);
    const Cardinal partiAussi = Article(u"sous\\parti.txt"_s, "x"_ba);
    (void)garde;
    (void)casse;
    (void)autreGenre;
    EXPECT_EQ(Fichiers->ListeFichiersObsoletesDuGenre(CLettres), TCardinalDynArray({parti, partiAussi}));
}

TEST(ResultatFichierExterne, MessageEtDetail)
{
    const Ref<IResultat> seul = NouveauRef<IResultat, TResultatFichierExterne>(CRFEX_FichierVerrouille, QString());
    EXPECT_EQ(seul->GetMessage(), u"Le fichier externe est utilisé par un autre processus"_s);
    EXPECT_TRUE(seul->EstErreur());
    const Ref<IResultat> detail = NouveauRef<IResultat, TResultatFichierExterne>(CRFEX_ErreurCopieFlux, u"disque plein"_s);
    EXPECT_EQ(detail->GetMessage(), u"Erreur de copie de flux (disque plein)"_s);
    const Ref<IResultat> succes = NouveauRef<IResultat, TResultatFichierExterne>(CRFEX_OK, QString());
    EXPECT_FALSE(succes->EstErreur());
    EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(u"TResultatFichierExterne"_s)) << "declared at start-up";
}

// The written form: the result's, then the code as a Cardinal and the
// detail; a code the enumeration does not have is refused on reading.
TEST(ResultatFichierExterne, FormeEcriteEtCodeHorsLimites)
{
    const auto ecrire = [](TResultatFichierExterne* AResultat) {
        auto* flux = Nouveau<TMemoryStream>();
        const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), flux, true);
        AResultat->Serialiser(f.Get(), TFSElements::Format());
        return QByteArray(static_cast<const char*>(flux->Memory()), qsizetype(flux->Size()));
    };
    const auto lire = [](TResultatFichierExterne* AResultat, const QByteArray& AOctets) {
        auto* flux = Nouveau<TMemoryStream>();
        const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), flux, true);
        flux->Write(AOctets.constData(), AOctets.size());
        flux->SetPosition(0);
        AResultat->Deserialiser(f.Get(), TFSElements::Format());
    };
    const Ref<TResultatFichierExterne> ecrit = NouveauRef<TResultatFichierExterne>(CRFEX_FichierDesynchroniseBase, u"détail"_s);
    const QByteArray octets = ecrire(ecrit.Get());
    const Ref<TResultatFichierExterne> relu = NouveauRef<TResultatFichierExterne>();
    lire(relu.Get(), octets);
    EXPECT_EQ(relu->GetCompteRendu(), CRFEX_FichierDesynchroniseBase);
    EXPECT_EQ(relu->GetDetail(), u"détail"_s);

    // The code follows the result's own part (its children count, 4 bytes).
    QByteArray hors = octets;
    const Cardinal code = 200;
    std::memcpy(hors.data() + 4, &code, sizeof code);
    const Ref<TResultatFichierExterne> refuse = NouveauRef<TResultatFichierExterne>();
    EXPECT_THROW(lire(refuse.Get(), hors), ERangeError);
}

} // namespace
