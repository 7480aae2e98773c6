#include "archive/zip/Archive.h"
#include "archive/zip/ConstructeursArchiveBase.h"
#include "archive/zip/EmplacementAArchiver_UnFichier.h"
#include "archive/zip/EmplacementsAArchiver.h"
#include "archive/zip/ErreursExtractionArchive.h"
#include "archive/zip/ErreursExtractionArchiveHebergement.h"

#include "core/serialization/FormateurBinaire.h"
#include "support/InformationApplicationEssai.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

QString SousRepertoiresFrancais(Cardinal AGenre)
{
    switch (AGenre) {
    case 1: return QStringLiteral("DocJoint");
    case 2: return QStringLiteral("LettreType");
    case 10: return QStringLiteral("PHOTO");
    case 15: return QStringLiteral("Journaux");
    default: return QString();
    }
}

void Ecrire(const QString& ANom, const QByteArray& AOctets)
{
    QDir().mkpath(QFileInfo(ANom).absolutePath());
    QFile f(ANom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ANom.toStdString();
    f.write(AOctets);
}

QByteArray Lire(const QString& ANom)
{
    QFile f(ANom);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<absent>");
    return f.readAll();
}

QStringList Fichiers(const QString& ARacine)
{
    QStringList r;
    for (const QFileInfo& i : QDir(ARacine).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name)) {
        if (i.isDir() && !i.isSymLink())
            for (const QString& s : Fichiers(i.filePath()))
                r << i.fileName() + u'/' + s;
        else
            r << i.fileName();
    }
    return r;
}

QStringList Entrees(const QString& AZip)
{
    Ref<IUnZipper> u = NouveauRef<IUnZipper, TCVUnZipper>();
    u->OuvrirFichier(AZip);
    QStringList r;
    for (Integer i = 0; i < u->NombreFichiers(); ++i)
        r << u->NomFichier(i);
    return r;
}

QByteArray LireEntree(const QString& AZip, const QString& ANom)
{
    Ref<IUnZipper> u = NouveauRef<IUnZipper, TCVUnZipper>();
    u->OuvrirFichier(AZip);
    TMemoryStream* f = Nouveau<TMemoryStream>();
    u->LireFichierDansFlux(ANom, f);
    QByteArray r(static_cast<const char*>(f->Memory()), qsizetype(f->Size()));
    Liberer(f);
    return r;
}

// An archive of hand-made entries (hostile or not), descriptor included.
QString ZipBrut(const QString& ANom, const std::vector<std::pair<QString, QByteArray>>& AEntrees)
{
    Ref<IZipper> z = NouveauRef<IZipper, TCVZipper>();
    z->OuvrirFichier(ANom);
    for (const auto& [nom, octets] : AEntrees) {
        TMemoryStream* f = Nouveau<TMemoryStream>();
        f->WriteBuffer(octets.constData(), octets.size());
        z->AjouterFlux(nom, f);
        Liberer(f);
    }
    z->Fermer();
    return ANom;
}

class TExtracteurEssai : public TExtracteurArchive
{
    CV_CLASSE(TExtracteurEssai, TExtracteurArchive)
public:
    TExtracteurEssai() { SetLecteurDescriptif(Nouveau<TLecteurDescriptifArchivesOB>()); }
    Integer Analyses = 0;

protected:
    void AnalyserDescriptif(const TNoeudXml&) override { ++Analyses; }
};

class TConstructeurSansForcer : public TConstructeurArchive
{
    CV_CLASSE(TConstructeurSansForcer, TConstructeurArchive)
public:
    TConstructeurSansForcer() = default;

protected:
    bool ForcerExtensionZip() const override { return false; }
};

// A location whose writing fails.
class TEmplacementEnEchec : public TEmplacementAArchiver
{
    CV_CLASSE(TEmplacementEnEchec, TEmplacementAArchiver)
public:
    TEmplacementEnEchec() = default;
    QString NomNoeud() override { return QStringLiteral("Echec"); }
    void ExtraireEmplacement(const Ref<IUnZipper>&, const QString&, const TNoeudXml&, const QString&) override {}
    void SimulerExtractionEmplacement(const Ref<IUnZipper>&, const QString&, const TNoeudXml&, const QString&) override {}
    using TEmplacementAArchiver::Initialiser;
    void Initialiser(TCompresseurZipper*) override {}
    void AjouterALArchive(TCompresseurZipper*) override { throw Exception(QStringLiteral("lecture impossible")); }
};

class ArchiveBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DefinirSousRepertoireGenreFichierExterne(&SousRepertoiresFrancais);
        Dossier = Temp.path();
        Base = Dossier + QStringLiteral("/Plan 2024.orb");
        Ecrire(Base, "contenu de la base");
        Ecrire(Dossier + QStringLiteral("/Plan 2024/UTILISATEURS/u1.util"), "u1");
        Ecrire(Dossier + QStringLiteral("/Plan 2024/UTILISATEURS/u2.util"), "u2");
    }
    void TearDown() override { DefinirSousRepertoireGenreFichierExterne(nullptr); }

    TConstructeurArchive* Constructeur(bool AAvecPhotos = true)
    {
        auto* c = Nouveau<TConstructeurArchive>();
        auto* base = Nouveau<TEmplacementAArchiver_Base>(Base, 42u, QStringLiteral("{GUID-PLAN}"));
        base->SetAvecFichiersUtilisateurs(true);
        c->AjouterEmplacement(base);
        if (AAvecPhotos)
            c->AjouterEmplacement(Nouveau<TEmplacementAArchiver_Photos>(Base, QStringLiteral("{GUID-PLAN}")));
        c->AjouterEmplacement(Nouveau<TEmplacementAArchiver_Courriers>(Base, QStringLiteral("{GUID-PLAN}")));
        return c;
    }

    QTemporaryDir Temp;
    QString Dossier;
    QString Base;
};

} // namespace

TEST_F(ArchiveBase, DescriptifDoreEtEntreesDePlan2024)
{
    TInformationApplicationInstallee information(VersionDe({7, 0, 12}));
    Ecrire(Dossier + QStringLiteral("/Plan 2024/PHOTO/a/b.jpg"), "photo");
    TConstructeurArchive* c = Constructeur();
    c->LancerConstruction(Dossier + QStringLiteral("/sortie"));
    EXPECT_EQ(c->NombreFichiersArchives(), 5);
    Liberer(c);
    const QString zip = Dossier + QStringLiteral("/sortie.zip");
    EXPECT_EQ(Entrees(zip), (QStringList{u"Plan 2024.orb"_qs, u"Plan 2024\\UTILISATEURS\\u1.util"_qs, u"Plan 2024\\UTILISATEURS\\u2.util"_qs,
                                         u"Plan 2024\\PHOTO\\a\\b.jpg"_qs, u"ContenuArchive.xml"_qs}));
    EXPECT_EQ(QString::fromUtf8(LireEntree(zip, u"ContenuArchive.xml"_qs)),
              u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<InfosArchive>\r\n"
              "\t<VersionLogicielEcrivain><TypeVersion><Numero>7</Numero><Numero>0</Numero><Numero>12</Numero></TypeVersion></VersionLogicielEcrivain>\r\n"
              "\t<Base Emplacement=\"Plan 2024\" Identificateur=\"42\" GuidBase=\"{GUID-PLAN}\"/>\r\n"
              "\t<Photos Emplacement=\"Plan 2024\\PHOTO\"/>\r\n"
              "</InfosArchive>\r\n"_qs);
}

TEST_F(ArchiveBase, BaseNonChargeeAvecDeuxFichiersUtilisateursCompteQuatre)
{
    TConstructeurArchive* c = Constructeur(false);
    c->LancerConstruction(Dossier + QStringLiteral("/a.zip"));
    EXPECT_EQ(c->NombreFichiersArchives(), 4);
    Liberer(c);
}

TEST_F(ArchiveBase, SansEmplacementSeulLeDescriptifDansUnFlux)
{
    auto* c = Nouveau<TConstructeurArchive>();
    TMemoryStream* flux = Nouveau<TMemoryStream>();
    c->LancerConstruction(flux, QString());
    Liberer(c);
    Ref<IUnZipper> u = NouveauRef<IUnZipper, TCVUnZipper>();
    u->OuvrirFlux(flux);
    ASSERT_EQ(u->NombreFichiers(), 1);
    EXPECT_EQ(u->NomFichier(0), u"ContenuArchive.xml"_qs);
    TMemoryStream* d = Nouveau<TMemoryStream>();
    u->LireIndiceDansFlux(0, d);
    const TDocumentXml doc = TDocumentXml::Creer();
    doc.LoadBytes(QByteArray(static_cast<const char*>(d->Memory()), qsizetype(d->Size())));
    const TListeNoeudsXml enfants = doc.DocumentElement().SelectNodes(QStringLiteral("*"));
    ASSERT_EQ(enfants.Length(), 1);
    EXPECT_EQ(enfants.Item(0).NodeName(), u"VersionLogicielEcrivain"_qs);
    u = nullptr;
    Liberer(d);
    Liberer(flux);
}

TEST_F(ArchiveBase, ReconstruireRemplaceSansFichierTemporaire)
{
    const QString zip = ZipBrut(Dossier + QStringLiteral("/a.zip"), {{u"ancienne.txt"_qs, "x"}});
    TConstructeurArchive* c = Constructeur(false);
    c->LancerConstruction(zip);
    Liberer(c);
    EXPECT_FALSE(Entrees(zip).contains(u"ancienne.txt"_qs));
    EXPECT_EQ(Entrees(zip).last(), u"ContenuArchive.xml"_qs);
    EXPECT_EQ(Fichiers(Dossier).filter(QStringLiteral(".zip")), QStringList{u"a.zip"_qs});

    // A name that gains ".zip" names an archive that is updated instead.
    const QString misAJour = ZipBrut(Dossier + QStringLiteral("/b.arch.zip"), {{u"ancienne.txt"_qs, "x"}});
    auto* constructeur = Nouveau<TConstructeurArchive>();
    constructeur->LancerConstruction(Dossier + QStringLiteral("/b.arch"));
    Liberer(constructeur);
    EXPECT_EQ(Entrees(misAJour), (QStringList{u"ancienne.txt"_qs, u"ContenuArchive.xml"_qs}));
    EXPECT_EQ(Fichiers(Dossier).filter(QStringLiteral(".zip")), (QStringList{u"a.zip"_qs, u"b.arch.zip"_qs}));
}

TEST_F(ArchiveBase, EchecDansLeSecondEmplacementLaisseLAncienneArchiveIntacte)
{
    const QString zip = ZipBrut(Dossier + QStringLiteral("/a.zip"), {{u"ancienne.txt"_qs, "x"}});
    const QByteArray avant = Lire(zip);
    const QStringList fichiersAvant = Fichiers(Dossier);
    TConstructeurArchive* c = Constructeur(false);
    c->AjouterEmplacement(Nouveau<TEmplacementEnEchec>());
    EXPECT_THROW(c->LancerConstruction(zip), Exception);
    Liberer(c);
    EXPECT_EQ(Lire(zip), avant);
    EXPECT_EQ(Fichiers(Dossier), fichiersAvant);
}

TEST_F(ArchiveBase, FichiersEnDoubleALaCassePresSontSignales)
{
    Ecrire(Dossier + QStringLiteral("/Plan 2024/PHOTO/a.jpg"), "1");
    Ecrire(Dossier + QStringLiteral("/Plan 2024/PHOTO/A.JPG"), "2");
    TConstructeurArchive* c = Constructeur();
    try {
        c->LancerConstruction(Dossier + QStringLiteral("/a.zip"));
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"PHOTO/a.jpg"_qs)) << e.Message().toStdString();
    }
    Liberer(c);
    EXPECT_FALSE(QFileInfo::exists(Dossier + QStringLiteral("/a.zip")));
}

TEST(ArchiveNoms, ExtensionForceeOuNon)
{
    struct Cas
    {
        bool Forcer;
        const char* Donne;
        const char* Ouvert;
    };
    const Cas cas[] = {
        {true, "a.ZIP", "a.ZIP"}, {true, "a.zip", "a.zip"}, {true, "a.arch", "a.arch.zip"}, {true, "a", "a.zip"},
        {false, "a", "a.zip"},    {false, "a.arch", "a.arch"}, {false, "Support", "Support.zip"}, {false, "Support.tmp", "Support.tmp"},
    };
    for (const Cas& c : cas) {
        QTemporaryDir dossier;
        TConstructeurArchive* constructeur = c.Forcer ? Nouveau<TConstructeurArchive>() : Nouveau<TConstructeurSansForcer>();
        constructeur->LancerConstruction(dossier.filePath(QString::fromUtf8(c.Donne)));
        Liberer(constructeur);
        EXPECT_EQ(Fichiers(dossier.path()), QStringList{QString::fromUtf8(c.Ouvert)}) << c.Donne;
    }
}

TEST(ArchiveNoms, Modificateurs)
{
    struct Cas
    {
        const char* Cherche;
        const char* Remplace;
        const char* Cible;
        QStringList Controlees;
        const char* Nom;
        const char* Attendu;
    };
    const Cas cas[] = {
        {"Plan", "Essai", "", {}, "Plan\\PHOTO\\Plan_1.jpg", "Essai\\PHOTO\\Essai_1.jpg"},
        {"plan", "Essai", "", {}, "PLAN.plan", "Essai.plan"},  // the extension is never touched
        {"Plan", "", "", {}, "Plan\\a.jpg", "Plan\\a.jpg"},   // no replacement, no change
        {"a", "a", ".orb", {u".tmp"_qs}, "a.TMP", "a.orb"},
        {"a", "a", ".orb", {u".tmp"_qs}, "a.sem", "a.sem"},
        {"Plan", "Essai", ".orb", {}, "Plan.orb", "Essai.orb"},
    };
    for (const Cas& c : cas) {
        const Ref<IModificateurNomFichier> m =
            *c.Cible ? NouveauRef<IModificateurNomFichier, TModificateurNomFichierStdCtrlExtension>(
                           QString::fromUtf8(c.Cherche), QString::fromUtf8(c.Remplace), QString::fromUtf8(c.Cible), c.Controlees)
                     : NouveauRef<IModificateurNomFichier, TModificateurNomFichierStd>(QString::fromUtf8(c.Cherche), QString::fromUtf8(c.Remplace));
        EXPECT_EQ(m->NomFichierModifie(QString::fromUtf8(c.Nom)), QString::fromUtf8(c.Attendu)) << c.Nom;
    }
}

TEST_F(ArchiveBase, ExtractionSousUnNouveauNomEtSimulation)
{
    Ecrire(Dossier + QStringLiteral("/Plan 2024/PHOTO/a/b.jpg"), "photo");
    TConstructeurArchive* c = Constructeur();
    const QString zip = Dossier + QStringLiteral("/a.zip");
    c->LancerConstruction(zip);
    Liberer(c);

    const QString cible = Dossier + QStringLiteral("/cible");
    // The simulation makes the folders and leaves existing files as they are.
    Ecrire(cible + QStringLiteral("/Essai.orb"), "existant");
    auto* x = Nouveau<TExtracteurEssai>();
    x->AjouterEmplacement(TEmplacementAArchiver_Base::CreateForExtractionAvecInfos(cible, QStringLiteral("Essai"), QStringLiteral(".orb")));
    x->AjouterEmplacement(TEmplacementAArchiver_FichierAssocie::CreateForExtraction<TEmplacementAArchiver_Photos>(QStringLiteral("Essai"), cible));
    x->OuvrirZipperSurFichier(zip);
    x->SimulerExtraction();
    EXPECT_EQ(Fichiers(cible), QStringList{u"Essai.orb"_qs});
    EXPECT_TRUE(QFileInfo(cible + QStringLiteral("/Essai/PHOTO/a")).isDir());
    EXPECT_EQ(Lire(cible + QStringLiteral("/Essai.orb")), QByteArray("existant"));

    x->Extraire(true); // the coherence check writes nothing
    EXPECT_EQ(Fichiers(cible), QStringList{u"Essai.orb"_qs});
    EXPECT_EQ(x->Analyses, 2);
    EXPECT_EQ(x->VersionLogicielEcrivain(), TypeVersion());

    x->Extraire(false);
    x->FermerZipper();
    Liberer(x);
    EXPECT_EQ(Fichiers(cible), (QStringList{u"Essai/PHOTO/a/b.jpg"_qs, u"Essai/UTILISATEURS/u1.util"_qs, u"Essai/UTILISATEURS/u2.util"_qs,
                                            u"Essai.orb"_qs}));
    EXPECT_EQ(Lire(cible + QStringLiteral("/Essai.orb")), QByteArray("contenu de la base"));
}

TEST_F(ArchiveBase, ModeMemoireEtUnFichierPrennentLaPremiereEntree)
{
    Ecrire(Dossier + QStringLiteral("/Plan 2024/PHOTO/Eleves/1.jpg"), "un");
    Ecrire(Dossier + QStringLiteral("/Plan 2024/PHOTO/Eleves/2.jpg"), "deux");
    TConstructeurArchive* c = Constructeur();
    const QString zip = Dossier + QStringLiteral("/a.zip");
    c->LancerConstruction(zip);
    Liberer(c);

    auto* x = Nouveau<TExtracteurEssai>();
    auto* un = Nouveau<TEmplacementAArchiverUnFichier>(QStringLiteral("Photos"));
    un->SetNomFichierAExtraire(QStringLiteral("\\Eleves\\*.jpg"));
    auto* absent = Nouveau<TEmplacementAArchiverUnFichier>(QStringLiteral("DocJoints"));
    absent->SetNomFichierAExtraire(QStringLiteral("*.*"));
    auto* autreCasse = Nouveau<TEmplacementAArchiverUnFichier>(QStringLiteral("Photos"));
    autreCasse->SetNomFichierAExtraire(QStringLiteral("\\Eleves\\*.jpg"));
    autreCasse->SetSousRepertoireEmplacement(QStringLiteral("photo"));
    x->AjouterEmplacement(un);
    x->AjouterEmplacement(absent);
    x->AjouterEmplacement(autreCasse);
    x->OuvrirZipperSurFichier(zip);
    x->Extraire(false);
    EXPECT_EQ(un->NomFichierExtrait(), u"Plan 2024\\PHOTO\\Eleves\\1.jpg"_qs);
    ASSERT_NE(un->StreamExtrait(), nullptr);
    EXPECT_EQ(un->StreamExtrait()->Size(), 2);
    EXPECT_FALSE(absent->ExtractionEffectuee());
    EXPECT_TRUE(absent->NomFichierExtrait().isEmpty());
    EXPECT_FALSE(autreCasse->ExtractionEffectuee());
    Liberer(x);
}

TEST_F(ArchiveBase, FluxDeLaBaseAccepteLExtensionDuProduit)
{
    for (const char* extension : {".orb", ".nvt"}) {
        const QString base = Dossier + QStringLiteral("/B") + QString::fromUtf8(extension);
        Ecrire(base, "octets de la base");
        auto* c = Nouveau<TConstructeurArchive>();
        c->AjouterEmplacement(Nouveau<TEmplacementAArchiver_Base>(base, 1u, QString()));
        const QString zip = Dossier + QStringLiteral("/b.zip");
        c->LancerConstruction(zip);
        Liberer(c);
        TMemoryStream* flux = Nouveau<TMemoryStream>();
        TExtracteurArchive::ExtraitFluxBase(zip, flux);
        EXPECT_EQ(QByteArray(static_cast<const char*>(flux->Memory()), qsizetype(flux->Size())), QByteArray("octets de la base")) << extension;
        Liberer(flux);
    }
}

TEST_F(ArchiveBase, DescriptifsRefusesEtVersionLue)
{
    struct Cas
    {
        QByteArray Descriptif; // empty: no descriptor entry
        bool Valide;
    };
    const Cas cas[] = {
        {QByteArray(), false},
        {"<AutreRacine/>", false},
        {"pas du xml", false},
        {"<!DOCTYPE x [<!ENTITY e \"e\">]><InfosArchive/>", false},
        {"<InfosArchive><VersionLogicielEcrivain><TypeVersion><Numero>7</Numero><Numero>0</Numero><Numero>12</Numero></TypeVersion>"
         "</VersionLogicielEcrivain></InfosArchive>",
         true},
    };
    for (const Cas& c : cas) {
        std::vector<std::pair<QString, QByteArray>> entrees{{u"Plan.orb"_qs, "b"}};
        if (!c.Descriptif.isEmpty())
            entrees.push_back({u"ContenuArchive.xml"_qs, c.Descriptif});
        const QString zip = ZipBrut(Dossier + QStringLiteral("/d.zip"), entrees);
        auto* x = Nouveau<TExtracteurEssai>();
        x->OuvrirZipperSurFichier(zip);
        if (c.Valide) {
            x->Extraire(true);
            EXPECT_EQ(x->VersionLogicielEcrivain(), VersionDe({7, 0, 12}));
        } else {
            try {
                x->Extraire(false);
                ADD_FAILURE() << c.Descriptif.constData();
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), QString(RS_Archive::SArchiveNonValide));
            }
        }
        x->FermerZipper();
        Liberer(x);
        QFile::remove(zip);
    }
}

// Hostile archives through the extractor: refused, nothing outside.
TEST_F(ArchiveBase, ArchivesHostilesRefusees)
{
    const QString dest = Dossier + QStringLiteral("/dest");
    const QString dehors = Dossier + QStringLiteral("/dehors");
    QDir().mkpath(dest);
    QDir().mkpath(dehors);
    ASSERT_EQ(::symlink(QFile::encodeName(dehors).constData(), QFile::encodeName(dest + QStringLiteral("/Plan")).constData()), 0);
    // The base's prefix "C:" selects every entry by name (the mask loses its drive).
    const QByteArray descriptif = "<InfosArchive><Photos Emplacement=\"Plan\\PHOTO\"/><Base Emplacement=\"C:\" GuidBase=\"\"/></InfosArchive>";
    const std::vector<std::pair<QString, QByteArray>> cas[] = {
        {{u"Plan/PHOTO/../../../x.jpg"_qs, "x"}},
        {{u"C:\\x.orb"_qs, "x"}},
        {{dehors + u"/x.orb"_qs, "x"}},
        {{u"Plan/PHOTO/x.jpg"_qs, "x"}}, // dest/Plan is a link to the outside
    };
    for (const auto& entrees : cas) {
        auto avecDescriptif = entrees;
        avecDescriptif.push_back({u"ContenuArchive.xml"_qs, descriptif});
        const QString zip = ZipBrut(Dossier + QStringLiteral("/h.zip"), avecDescriptif);
        for (bool simulation : {true, false}) {
            auto* x = Nouveau<TExtracteurEssai>();
            x->AjouterEmplacement(TEmplacementAArchiver_Base::CreateForExtraction(dest));
            x->AjouterEmplacement(TEmplacementAArchiver_FichierAssocie::CreateForExtraction<TEmplacementAArchiver_Photos>(QString(), dest));
            x->OuvrirZipperSurFichier(zip);
            if (simulation)
                EXPECT_THROW(x->SimulerExtraction(), EZipContenuRefuse) << entrees[0].first.toStdString();
            else
                EXPECT_THROW(x->Extraire(false), EZipContenuRefuse) << entrees[0].first.toStdString();
            Liberer(x);
        }
        QFile::remove(zip);
    }
    EXPECT_EQ(Fichiers(dehors), QStringList());
    EXPECT_EQ(Fichiers(Dossier).filter(QStringLiteral("x.")), QStringList());
}

TEST(ArchiveAnnexes, EnsembleEnCardinal)
{
    const TypeFichiersAnnexesArchives e{TypeFichierAnnexeArchive::FAA_Photos, TypeFichierAnnexeArchive::FAA_DocumentsJoints,
                                        TypeFichierAnnexeArchive::FAA_RapportDImport};
    EXPECT_EQ(TMethodesFichiersAnnexesArchives::EnsembleEnCardinal(e), 0x1009u);
    EXPECT_TRUE(TMethodesFichiersAnnexesArchives::CardinalEnEnsemble(0xFFFF1009u) == e);
}

TEST(ArchiveErreurs, MessagesEtAllerRetour)
{
    const Ref<IResultat> inconnu = NouveauRef<IResultat, TErreurExtracteurArchiveInconnu>();
    EXPECT_EQ(inconnu->GetMessage(), u"Le contenu du fichier est corrompu"_qs);
    const Ref<IResultat> numero = NouveauRef<IResultat, TErreurExtracteurArchiveNumeroHebergement>();
    EXPECT_EQ(numero->GetMessage(),
              u"Le numéro saisi lors de la génération des fichiers  n'est pas compatible avec votre n° d'hébergement."_qs);
    const Ref<IResultat> version = NouveauRef<IResultat, TErreurExtracteurVersionNonSupportee>(VersionDe({2024, 1, 3}), VersionDe({2023, 2}));
    const QString attendu = u"Le fichier a été généré avec une version supérieure (2024.1.3) à celle qui est hébergée (2023.2).\r\n"
                            "Demandez à ce que l'on vous installe la dernière version dans « Mon compte > Changement de version »"_qs;
    EXPECT_EQ(version->GetMessage(), attendu);
    EXPECT_TRUE(version->EstErreur());

    TMemoryStream flux;
    {
        const Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(nullptr, &flux);
        f->EcrireInterface(version.Get(), TFSTout::Format());
    }
    flux.SetPosition(0);
    const Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(nullptr, &flux);
    const Ref<IResultat> lu = f->LireInterface(TFSTout::Format()).Interroger<IResultat>();
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetMessage(), attendu);
    EXPECT_EQ(flux.Position(), flux.Size());
}

TEST_F(ArchiveBase, ConstructeursDUneBase)
{
    Ecrire(Dossier + QStringLiteral("/Plan 2024/DocJoint/d.pdf"), "d");
    Ecrire(Dossier + QStringLiteral("/Plan 2024/Journaux/j.log"), "j");
    Ecrire(Dossier + QStringLiteral("/Plan 2024/PHOTO/p.jpg"), "p");
    const QString zip = Dossier + QStringLiteral("/Support");
    using K = TypeFichierAnnexeArchive;
    struct Cas
    {
        TypeFichiersAnnexesArchives Annexes;
        QStringList Elements;
    };
    const Cas cas[] = {
        {{}, {u"VersionLogicielEcrivain"_qs, u"Base"_qs}},
        {{K::FAA_DocumentsJoints, K::FAA_FichierProfils}, {u"VersionLogicielEcrivain"_qs, u"Base"_qs, u"DocJoints"_qs}},
        {{K::FAA_JournalOperations, K::FAA_Photos}, {u"VersionLogicielEcrivain"_qs, u"Base"_qs, u"Photos"_qs, u"JournalOperations"_qs}},
    };
    for (const Cas& c : cas) {
        auto* constructeur = Nouveau<TConstructeurArchiveBaseSansProfils>(Base, 3u, QStringLiteral("{G}"), c.Annexes);
        constructeur->LancerConstruction(zip);
        QStringList elements;
        for (const TNoeudXml& n : constructeur->DescriptifArchive().DocumentElement().SelectNodes(QStringLiteral("*")))
            elements << n.NodeName();
        EXPECT_EQ(elements, c.Elements);
        Liberer(constructeur);
        EXPECT_EQ(Entrees(zip + QStringLiteral(".zip")).filter(QStringLiteral("Plan 2024.orb")).size(), 1);
        QFile::remove(zip + QStringLiteral(".zip"));
    }
    auto* documents = Nouveau<TConstructeurArchiveBaseSansProfils>(Base, 3u, QStringLiteral("{G}"),
                                                                   TypeFichiersAnnexesArchives{K::FAA_DocumentsJoints});
    EXPECT_EQ(documents->ListeAArchiver().size(), 10u); // the base and the nine attached-document folders
    EXPECT_EQ(documents->ListeExtensionsIgnorees().size(), 17);
    Liberer(documents);

    auto* heberge = Nouveau<TConstructeurArchiveHOrb>(Base, 3u, QStringLiteral("{G}"), QStringLiteral("1234"));
    heberge->LancerConstruction(Dossier + QStringLiteral("/h.tmp"));
    EXPECT_EQ(heberge->DescriptifArchive().DocumentElement().GetAttribute(QStringLiteral("NumeroHebergement")), u"1234"_qs);
    EXPECT_EQ(heberge->ListeAArchiver().size(), 21u);
    Liberer(heberge);
    EXPECT_TRUE(Entrees(Dossier + QStringLiteral("/h.tmp")).contains(u"Plan 2024\\Journaux\\j.log"_qs));
}

TEST_F(ArchiveBase, JournalDEvenementsAbsentOuPresent)
{
    const QString journal = Dossier + QStringLiteral("/logs/evenements.xml");
    for (bool present : {false, true}) {
        if (present)
            Ecrire(journal, "<journal/>");
        auto* c = Nouveau<TConstructeurArchive>();
        c->AjouterEmplacement(Nouveau<TEmplacementAArchiver_JournalEvenement>(journal));
        TMemoryStream* flux = Nouveau<TMemoryStream>();
        c->LancerConstruction(flux, QString());
        const TNoeudXml e = c->DescriptifArchive().DocumentElement().SelectSingleNode(QStringLiteral("JournalEvenement"));
        EXPECT_EQ(!e.EstNul(), present);
        if (present) {
            EXPECT_EQ(e.GetAttribute(QStringLiteral("Emplacement")), u"evenements.xml"_qs);
        }
        EXPECT_EQ(c->NombreFichiersArchives(), present ? 2 : 1);
        Liberer(c);
        Liberer(flux);
    }
}

namespace {

// Counts the end-of-traversal calls of a photos location.
class TPhotosComptees : public TEmplacementAArchiver_Photos
{
    CV_CLASSE(TPhotosComptees, TEmplacementAArchiver_Photos)
public:
    using TEmplacementAArchiver_Photos::TEmplacementAArchiver_Photos;
    Integer Fins = 0;
    void FinParcoursEmplacement(TypeParcoursExtraction, const TNoeudXml&) override { ++Fins; }
};

} // namespace

TEST_F(ArchiveBase, EmplacementSansElementEtNomDeBaseGarde)
{
    Ecrire(Dossier + QStringLiteral("/Plan 2024/PHOTO/a/b.jpg"), "photo");
    const QString avecPhotos = Dossier + QStringLiteral("/avec.zip");
    const QString sansPhotos = Dossier + QStringLiteral("/sans.zip");
    TConstructeurArchive* c = Constructeur();
    c->LancerConstruction(avecPhotos);
    Liberer(c);
    c = Constructeur(false);
    c->LancerConstruction(sansPhotos);
    Liberer(c);

    for (const QString& zip : {sansPhotos, avecPhotos}) {
        const QString cible = Dossier + QStringLiteral("/cible-") + QFileInfo(zip).baseName();
        auto* x = Nouveau<TExtracteurEssai>();
        auto* photos = TEmplacementAArchiver_FichierAssocie::CreateForExtraction<TPhotosComptees>(QString(), cible);
        x->AjouterEmplacement(photos);
        x->OuvrirZipperSurFichier(zip);
        x->Extraire(false);
        const bool avec = zip == avecPhotos;
        EXPECT_EQ(photos->Fins, avec ? 1 : 0);
        EXPECT_EQ(photos->ExtractionEffectuee(), avec);
        EXPECT_EQ(dynamic_cast<TLecteurDescriptifArchivesOB*>(x->LecteurDescriptif())->NomBaseSansExtension(), u"Plan 2024"_qs);
        EXPECT_EQ(dynamic_cast<TLecteurDescriptifArchivesOB*>(x->LecteurDescriptif())->GuidBase(), u"{GUID-PLAN}"_qs);
        Liberer(x);
        // Without a new name, the archived one is kept.
        EXPECT_EQ(Fichiers(cible), avec ? QStringList{u"Plan 2024/PHOTO/a/b.jpg"_qs} : QStringList());
    }
}
