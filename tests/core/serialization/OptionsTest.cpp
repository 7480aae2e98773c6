#include "core/serialization/Options.h"

#include "core/serialization/SauvegardeurXml.h"

#include "compat/win/Dossiers.h"
#include "compat/win/Registre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// An options record as the program declares them.

CV_ENUM(TypeVitesseEssai, vLente, vNormale, vRapide)
using TypeVitessesEssai = TEnsemble<TypeVitesseEssai>;
using TypeHeuresEssai = TEnsembleIntervalle<0, 23>;

struct TypeAffichageEssai
{
    bool Grille = true;
    TypeVitesseEssai Vitesse = TypeVitesseEssai::vNormale;
};
CV_ENREGISTREMENT(TypeAffichageEssai, Grille, Vitesse)

struct TypeOptionsEssai
{
    Integer Largeur = 120;
    Cardinal Couleur = 0xFF00;
    QString Titre = QStringLiteral("Planning");
    double Echeance = 45000.5;
    TypeVitessesEssai Vitesses{TypeVitesseEssai::vLente, TypeVitesseEssai::vRapide};
    TypeHeuresEssai Heures{0, 1, 2, 7};
    Int64 NonLie = 7;
    bool Trace = false;
    TypeAffichageEssai Affichage;
    Integer SansAttribut = 3;
};
CV_ENREGISTREMENT(TypeOptionsEssai, Largeur, Couleur, Titre, Echeance, Vitesses, Heures, NonLie, Trace, Affichage, SansAttribut)

TypeDeclarationsOptions DeclarationsOptions(TypeOptionsEssai*)
{
    return {DeclNomOptions(QStringLiteral("OptionsEssai")),
            {
                {QStringLiteral("Largeur"), DeclOption(QStringLiteral("Largeur des colonnes"))},
                {QStringLiteral("Couleur"), DeclOption(QStringLiteral("Couleur du fond"))},
                {QStringLiteral("Titre"), DeclOption(QStringLiteral("Titre des pages"))},
                {QStringLiteral("Echeance"), DeclOption(QStringLiteral("Échéance"))},
                {QStringLiteral("Vitesses"), DeclOption(QStringLiteral("Vitesses permises"))},
                {QStringLiteral("Heures"), DeclOption(QStringLiteral("Heures de relevé"))},
                {QStringLiteral("NonLie"), DeclOption(QStringLiteral("Type sans liaison"))},
                {QStringLiteral("Trace"), DeclOption(QStringLiteral("Traces"))},
                {QStringLiteral("Affichage.Grille"), DeclOption(QStringLiteral("Grille visible"))},
                {QStringLiteral("Affichage.Vitesse"), DeclOption(QStringLiteral("Vitesse d'affichage"))},
            }};
}

TypeOptionsEssai gOptionsEssai;

class TOptionsEssai : public TOptionsWrapperRTTI<TypeOptionsEssai>
{
    CV_CLASSE(TOptionsEssai, TOptionsWrapperRTTI<TypeOptionsEssai>)

    TOptionsEssai() : TOptionsWrapperRTTI(&gOptionsEssai, TypeOptionsEssai()) {}

    static inline bool SansParametres = false;

protected:
    bool LanceSansParametres() const override { return SansParametres; }
};

namespace {

// Options files go to a folder of the tests' own: the machine's settings
// name it, before anything computes the internal data folder.
class TEnvironnementOptions : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        const QString machine = FDossier.filePath(QStringLiteral("Machine.ini"));
        QFile f(machine);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[SOFTWARE\\Calvern Systems\\SurchargeRepertoiresWindows]\nCSIDL_COMMON_APPDATA="
                + FDossier.filePath(QStringLiteral("commun")).toUtf8() + "\n");
        f.close();
        DefinirFichierRacineRegistre(HKEY_LOCAL_MACHINE, machine);
    }
    void TearDown() override { DefinirFichierRacineRegistre(HKEY_LOCAL_MACHINE, QString()); }

    QTemporaryDir FDossier;
};
::testing::Environment* const gEnvironnement = ::testing::AddGlobalTestEnvironment(new TEnvironnementOptions);

QString FichierReference(const char* nom)
{
    return QStringLiteral(ORBALIS_TESTS_DIR "/core/serialization/donnees/") + QString::fromUtf8(nom);
}

QByteArray Lire(const QString& nom)
{
    QFile f(nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Ecrire(const QString& nom, const QByteArray& contenu)
{
    QDir().mkpath(QFileInfo(nom).absolutePath());
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

QByteArray FichierOptions(const QByteArray& elements)
{
    return "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<Options>" + elements + "</Options>\r\n";
}

class Options : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gOptionsEssai = TypeOptionsEssai();
        TOptionsEssai::SansParametres = false;
        TOptionsWrapper::DefinirConfirmationLecture(nullptr);
        FOptions = Nouveau<TOptionsEssai>();
        FFichier = FOptions->FichierSauvegarde();
        QDir(QFileInfo(FFichier).absolutePath()).removeRecursively();
    }
    void TearDown() override
    {
        Liberer(FOptions);
        TOptionsWrapper::DefinirConfirmationLecture(nullptr);
    }

    // Identifier, type, value shown, default or not, for every option.
    std::vector<std::string> Liste() const
    {
        std::vector<std::string> r;
        for (Integer i = 0; i < FOptions->GetNbOptions(); ++i)
            r.push_back((FOptions->GetStrIdentifiant(i) + u'|' + FOptions->GetStrType(i) + u'|' + FOptions->GetStrValeur(i)
                         + (FOptions->GetEstValeurParDefaut(i) ? QStringLiteral("|défaut") : QString()))
                            .toStdString());
        return r;
    }
    Integer Numero(const QString& chemin) const
    {
        for (Integer i = 0; i < FOptions->GetNbOptions(); ++i)
            if (FOptions->GetStrIdentifiant(i) == chemin)
                return i;
        return -1;
    }

    TOptionsEssai* FOptions = nullptr;
    QString FFichier;
};

TEST_F(Options, OptionsDuTypeDEnregistrementDansLOrdreDeDeclaration)
{
    struct Attendue
    {
        const char* nom;
        std::size_t place;
        Integer taille;
    };
    const std::vector<Attendue> attendues = {
        {"Largeur", offsetof(TypeOptionsEssai, Largeur), 4},
        {"Couleur", offsetof(TypeOptionsEssai, Couleur), 4},
        {"Titre", offsetof(TypeOptionsEssai, Titre), Integer(sizeof(QString))},
        {"Echeance", offsetof(TypeOptionsEssai, Echeance), 8},
        {"Vitesses", offsetof(TypeOptionsEssai, Vitesses), 1},
        {"Heures", offsetof(TypeOptionsEssai, Heures), 3},
        {"NonLie", offsetof(TypeOptionsEssai, NonLie), 8},
        {"Trace", offsetof(TypeOptionsEssai, Trace), 1},
        {"Affichage.Grille", offsetof(TypeOptionsEssai, Affichage) + offsetof(TypeAffichageEssai, Grille), 1},
        {"Affichage.Vitesse", offsetof(TypeOptionsEssai, Affichage) + offsetof(TypeAffichageEssai, Vitesse), 1},
    };
    ASSERT_EQ(FOptions->Opts().size(), attendues.size());
    for (std::size_t i = 0; i < attendues.size(); ++i) {
        EXPECT_EQ(FOptions->Opts()[i].Name, attendues[i].nom);
        EXPECT_EQ(FOptions->Opts()[i].Offset, attendues[i].place) << attendues[i].nom;
        EXPECT_EQ(FOptions->Opts()[i].Taille, attendues[i].taille) << attendues[i].nom;
    }
    EXPECT_EQ(FOptions->NomOptions(), "OptionsEssai");
    EXPECT_EQ(FOptions->FichierSauvegarde(), RepertoireInterneApplication() + QStringLiteral("OptionsEssai.xml"));
}

TEST_F(Options, ListeDesOptionsAvecTypesValeursEtDescriptions)
{
    gOptionsEssai.Largeur = 150;
    FOptions->InitialiserOptions();
    const std::vector<std::string> attendu = {
        "Affichage.Grille|Boolean|TRUE|défaut",
        "Affichage.Vitesse|TypeVitesseEssai|vNormale|défaut",
        "Couleur|Cardinal|65280|défaut",
        "Echeance|TDateTime|15/03/2023|défaut",
        "Heures|set of 0..23|[0, 1, 2, 7]|défaut",
        "Largeur|Integer|150",
        "Titre|STRING|Planning|défaut",
        "Trace|Boolean|FALSE|défaut",
        "Vitesses|set of TypeVitesseEssai|[vLente, vRapide]|défaut",
    };
    EXPECT_EQ(Liste(), attendu);
    EXPECT_EQ(FOptions->GetStrDescription(Numero(QStringLiteral("Echeance"))), "Échéance");
    EXPECT_EQ(FOptions->GetStrDescription(Numero(QStringLiteral("Affichage.Vitesse"))), "Vitesse d'affichage");
    EXPECT_THROW(FOptions->GetStrIdentifiant(9), EListError);
    EXPECT_THROW(FOptions->GetStrType(-1), EListError);

    // Back to the default, then into the variables.
    const Integer largeur = Numero(QStringLiteral("Largeur"));
    EXPECT_TRUE(FOptions->AffecterValeurParDefautAOptionNumero(largeur));
    EXPECT_TRUE(FOptions->GetEstValeurParDefaut(largeur));
    FOptions->Valider();
    EXPECT_EQ(gOptionsEssai.Largeur, 120);
}

// A set bound by hand, without type information, and sub-trees.
class TOptionsManuelles : public TOptionsWrapper
{
    CV_CLASSE(TOptionsManuelles, TOptionsWrapper)

    void BindOptions(TypeModeLiaison AMode) override
    {
        AddSubTree(QStringLiteral("Groupe"));
        BindSet(QStringLiteral("Groupe.Ensemble"), FEnsemble.Octets(), FDefaut.Octets(), QStringLiteral("Ensemble"),
                TProprietes::TypeByteSet::TailleOctets, AMode);
        Bind(QStringLiteral("Reel"), FReel, 2.5, QStringLiteral("Réel"), AMode);
        Bind(QStringLiteral("Grand"), FGrand, Int64(1), QStringLiteral("Grand"), AMode);
        BindEnum(QStringLiteral("Vitesse"), FVitesse, TypeVitesseEssai::vLente, QStringLiteral("Vitesse"), AMode);
    }

    TProprietes::TypeByteSet FEnsemble{0, 1, 2, 7};
    TProprietes::TypeByteSet FDefaut;
    double FReel = 0.5;
    Int64 FGrand = 1LL << 40;
    TypeVitesseEssai FVitesse = TypeVitesseEssai::vRapide;
};

TEST_F(Options, OptionsLieesALaMain)
{
    auto* options = Nouveau<TOptionsManuelles>();
    options->InitialiserOptions();
    std::vector<std::string> liste;
    for (Integer i = 0; i < options->GetNbOptions(); ++i)
        liste.push_back((options->GetStrIdentifiant(i) + u'|' + options->GetStrType(i) + u'|' + options->GetStrValeur(i)).toStdString());
    EXPECT_EQ(liste, (std::vector<std::string>{"Grand|Int64|1099511627776", "Groupe.Ensemble|Set|[0..2,7]", "Reel|Double|0,5",
                                               "Vitesse|TypeVitesseEssai|vRapide"}));
    EXPECT_TRUE(options->ValeurOptions()->ProprieteExiste(QStringLiteral("Groupe")));
    Liberer(options);
}

// An editor that records what it is given and answers as told.
class TEditeurEssai : public TObjetInterfacable, public virtual IOptionSaisiesDiverses
{
    CV_CLASSE(TEditeurEssai, TObjetInterfacable)
    CV_INTERFACES(TEditeurEssai, IOptionSaisiesDiverses)

    TEditeurEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    bool EditerValeur(TProprietes::TypeValeurProp& AValeur, const QString& ACaption, QObject*, const TypeListeString& AListeEnum,
                      Integer AMinEnum) override
    {
        ++Appels;
        Titre = ACaption;
        Noms = AListeEnum.ToStr();
        Minimum = AMinEnum;
        if (Confirmer)
            AValeur = TProprietes::TypeValeurProp(Integer(2));
        return Confirmer;
    }

    int Appels = 0;
    QString Titre;
    QString Noms;
    Integer Minimum = -1;
    bool Confirmer = true;
};

TEST_F(Options, EditionDesOptions)
{
    FOptions->InitialiserOptions();
    auto* editeur = Nouveau<TEditeurEssai>();
    const Ref<IOptionSaisiesDiverses> reference(editeur);
    FOptions->SetOptionSaisiesDiverses(reference);

    // A Boolean flips without the editor.
    const Integer trace = Numero(QStringLiteral("Trace"));
    EXPECT_TRUE(FOptions->EditerOptionNumero(trace, nullptr));
    EXPECT_EQ(FOptions->GetStrValeur(trace), "TRUE");
    EXPECT_EQ(editeur->Appels, 0);

    const Integer vitesse = Numero(QStringLiteral("Affichage.Vitesse"));
    editeur->Confirmer = false;
    EXPECT_TRUE(FOptions->EditerOptionNumero(vitesse, nullptr));
    EXPECT_EQ(FOptions->GetStrValeur(vitesse), "vNormale");
    editeur->Confirmer = true;
    EXPECT_TRUE(FOptions->EditerOptionNumero(vitesse, nullptr));
    EXPECT_EQ(editeur->Appels, 2);
    EXPECT_EQ(editeur->Titre, "Modification de Affichage.Vitesse (TypeVitesseEssai)");
    EXPECT_EQ(editeur->Noms, "vLente, vNormale, vRapide");
    EXPECT_EQ(editeur->Minimum, 0);
    EXPECT_EQ(FOptions->GetStrValeur(vitesse), "vRapide");

    FOptions->Valider();
    EXPECT_TRUE(gOptionsEssai.Trace);
    EXPECT_EQ(gOptionsEssai.Affichage.Vitesse, TypeVitesseEssai::vRapide);
}

TEST_F(Options, FichierDeReferenceEtRelecture)
{
    gOptionsEssai.Largeur = 150;
    gOptionsEssai.Titre = QStringLiteral("Été & <hiver>");
    gOptionsEssai.Heures = {8, 9, 10, 23};
    gOptionsEssai.Affichage.Grille = false;
    FOptions->InitialiserOptions();
    FOptions->ToFile();
    const QByteArray reference = Lire(FichierReference("OptionsEssai.xml"));
    const QByteArray produit = Lire(FFichier);
    if (produit != reference) {
        Ecrire(QStringLiteral("/tmp/orbalis-echec-OptionsEssai.xml"), produit);
        ADD_FAILURE() << "différent de donnees/OptionsEssai.xml, produit écrit dans /tmp/orbalis-echec-OptionsEssai.xml";
    }

    // Read back by a set of its own into the variables, which only the
    // program's compiled-in values held before.
    gOptionsEssai = TypeOptionsEssai();
    EXPECT_TRUE(TOptionsWrapper::ChargerDepuisFichier<TOptionsEssai>());
    EXPECT_EQ(gOptionsEssai.Largeur, 150);
    EXPECT_EQ(gOptionsEssai.Titre, "Été & <hiver>");
    EXPECT_EQ(gOptionsEssai.Heures, (TypeHeuresEssai{8, 9, 10, 23}));
    EXPECT_FALSE(gOptionsEssai.Affichage.Grille);
    EXPECT_EQ(gOptionsEssai.Couleur, 0xFF00u);

    FOptions->DeleteFile();
    EXPECT_FALSE(QFile::exists(FFichier));
    EXPECT_FALSE(FOptions->FromFile());
}

TEST_F(Options, OptionsAbsentesOuInconnuesDuFichier)
{
    Ecrire(FFichier, FichierOptions("<Integer nom=\"Largeur\" val=\"99\"/><Integer nom=\"Disparue\" val=\"1\"/>"
                                    "<Proprietes nom=\"Affichage\"><Integer nom=\"Vitesse\" val=\"2\"/></Proprietes>"));
    gOptionsEssai.Couleur = 5;
    EXPECT_TRUE(FOptions->FromFile());
    EXPECT_EQ(gOptionsEssai.Largeur, 99);
    EXPECT_EQ(gOptionsEssai.Affichage.Vitesse, TypeVitesseEssai::vRapide);
    EXPECT_EQ(gOptionsEssai.Couleur, 5u);
    EXPECT_TRUE(gOptionsEssai.Affichage.Grille);
    EXPECT_TRUE(QFile::exists(FFichier));

    // Another file may be named.
    const QString autre = QFileInfo(FFichier).absolutePath() + QStringLiteral("/Autre.xml");
    Ecrire(autre, FichierOptions("<Boolean nom=\"Trace\" val=\"-1\"/>"));
    EXPECT_TRUE(FOptions->FromFile(autre));
    EXPECT_TRUE(gOptionsEssai.Trace);
    EXPECT_FALSE(FOptions->FromFile(autre + QStringLiteral(".absent")));
}

// Asked only when something can ask, and only without command-line parameters.
TEST_F(Options, QuestionAvantLaLecture)
{
    struct Cas
    {
        bool sansParametres;
        bool questionInstallee;
        bool reponse;
        bool lu;
        int questions;
    };
    const std::vector<Cas> cas = {
        {false, true, false, true, 0},
        {true, false, false, true, 0},
        {true, true, false, false, 1},
        {true, true, true, true, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.sansParametres << c.questionInstallee << c.reponse);
        Ecrire(FFichier, FichierOptions("<Integer nom=\"Largeur\" val=\"77\"/>"));
        gOptionsEssai.Largeur = 1;
        TOptionsEssai::SansParametres = c.sansParametres;
        int questions = 0;
        QString question;
        if (c.questionInstallee)
            TOptionsWrapper::DefinirConfirmationLecture([&](const QString& q) {
                ++questions;
                question = q;
                return c.reponse;
            });
        else
            TOptionsWrapper::DefinirConfirmationLecture(nullptr);
        EXPECT_EQ(FOptions->FromFile(), c.lu);
        EXPECT_EQ(gOptionsEssai.Largeur, c.lu ? 77 : 1);
        EXPECT_EQ(questions, c.questions);
        EXPECT_TRUE(QFile::exists(FFichier));
        if (c.questions) {
            EXPECT_EQ(question, "Voulez-vous lire le fichier xml (TOptionsEssai) d'options alors que le logiciel a été compilé en "
                                "mode release\r\net que le fichier xml ne contient pas forcément les options de production ?");
        }
    }
}

// An unreadable file is kept aside, never deleted, and the options start
// from their defaults, even those the file had already changed.
TEST_F(Options, FichierIllisibleMisDeCoteEtValeursParDefaut)
{
    struct Cas
    {
        const char* nom;
        QByteArray contenu;
    };
    const std::vector<Cas> cas = {
        {"xml incorrect", "<Options><Integer nom=\"Largeur\" val=\"1\"/>"},
        // Largeur has already reached its variable when Couleur is refused.
        {"type incorrect", FichierOptions("<Integer nom=\"Largeur\" val=\"99\"/><Integer nom=\"Couleur\" val=\"1\"/>")},
        {"genre inconnu", FichierOptions("<Integer nom=\"Couleur\" val=\"1\"/><Float nom=\"x\" val=\"1\"/>")},
        {"nombre incorrect", FichierOptions("<Integer nom=\"Largeur\" val=\"douze\"/>")},
        {"dtd", "<!DOCTYPE Options [<!ENTITY e \"1\">]><Options><Integer nom=\"Largeur\" val=\"&e;\"/></Options>"},
    };
    int rang = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Ecrire(FFichier, c.contenu);
        gOptionsEssai.Largeur = 5;
        gOptionsEssai.Couleur = 6;
        gOptionsEssai.Trace = true;
        EXPECT_FALSE(FOptions->FromFile());
        EXPECT_EQ(gOptionsEssai.Largeur, 120);
        EXPECT_EQ(gOptionsEssai.Couleur, 0xFF00u);
        EXPECT_FALSE(gOptionsEssai.Trace);
        EXPECT_EQ(FOptions->GetStrValeur(Numero(QStringLiteral("Largeur"))), "120");
        EXPECT_FALSE(QFile::exists(FFichier));
        const QString garde = FFichier + QStringLiteral(".illisible") + (rang ? QStringLiteral(".%1").arg(rang + 1) : QString());
        EXPECT_EQ(Lire(garde), c.contenu) << garde.toStdString();
        ++rang;
    }
}

TEST_F(Options, EnregistrementSansErreurRemontee)
{
    FOptions->InitialiserOptions();
    // A file where the folder should be: nothing can be saved, nothing is raised.
    const QString dossier = QFileInfo(FFichier).absolutePath();
    QDir().mkpath(QFileInfo(dossier).absolutePath());
    Ecrire(dossier, "bloque");
    FOptions->ToFile();
    EXPECT_FALSE(QFile::exists(FFichier));
    QFile::remove(dossier);
}

} // namespace

namespace {

// Texts made of blanks only are values like any other: saving the file
// must not take them for layout.
TEST_F(Options, TextesBlancsConservesParLeFichier)
{
    const std::vector<QString> textes = {QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral("\r\n"),
                                         QStringLiteral("  a  "), QString()};
    for (const QString& texte : textes) {
        SCOPED_TRACE(texte.toStdString());
        gOptionsEssai = TypeOptionsEssai();
        gOptionsEssai.Titre = texte;
        FOptions->InitialiserOptions();
        FOptions->ToFile();
        gOptionsEssai.Titre = QStringLiteral("autre");
        EXPECT_TRUE(FOptions->FromFile());
        EXPECT_EQ(gOptionsEssai.Titre, texte);
    }
}

// A value that an XML file cannot carry is refused when saving: the file
// saved before stays and is read, never set aside for the defaults.
TEST_F(Options, UneValeurQueLeFichierNePeutPorterLaisseLeFichierPrecedent)
{
    const struct
    {
        const char* Nom;
        QString Titre;
        double Echeance;
    } cas[] = {
        {"control character", QStringLiteral("a\x01" "b"), 45000.5},
        {"NaN date-time", QStringLiteral("Planning"), std::numeric_limits<double>::quiet_NaN()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        gOptionsEssai = TypeOptionsEssai();
        gOptionsEssai.Titre = QStringLiteral("avant");
        FOptions->InitialiserOptions();
        FOptions->ToFile();
        gOptionsEssai.Titre = c.Titre;
        gOptionsEssai.Echeance = c.Echeance;
        FOptions->InitialiserOptions();
        FOptions->ToFile();
        gOptionsEssai.Titre = QStringLiteral("autre");
        EXPECT_TRUE(FOptions->FromFile());
        EXPECT_EQ(gOptionsEssai.Titre, QStringLiteral("avant"));
        EXPECT_EQ(gOptionsEssai.Echeance, 45000.5);
        EXPECT_TRUE(QFile::exists(FFichier));
    }
}

} // namespace
