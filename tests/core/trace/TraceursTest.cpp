#include "core/trace/Traceurs.h"
#include "tests/core/trace/ServicesApplicationEssai.h"

#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/DateTime.h"
#include "compat/win/Registre.h"
#include "compat/win/Temps.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

using namespace Qt::StringLiterals;

const QByteArray BOM("\xEF\xBB\xBF");

QByteArray LireFichier(const QString& nom)
{
    QFile f(nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray ContenuFlux(TStream* flux)
{
    const Int64 position = flux->Position();
    QByteArray octets(qsizetype(flux->Size()), '\0');
    flux->SetPosition(0);
    flux->ReadBuffer(octets.data(), octets.size());
    flux->SetPosition(position);
    return octets;
}

// Time stamps from a fixed clock: 5 March 2024, 14:07:09.042.
class TraceursTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        DefinirSourceMaintenant([] { return EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 42).Valeur(); });
    }
    void TearDown() override { DefinirSourceMaintenant({}); }

    QString Chemin(const QString& nom) const { return FDossier.filePath(nom); }

    QTemporaryDir FDossier;
};

// ---------------------------------------------------------------------------
// Stream tracers

TEST_F(TraceursTest, LigneNumeroteeEtDatee)
{
    TCustomTraceur* traceur = Nouveau<TCustomTraceur>();
    traceur->SetAvecNumerosDeLigne(true);
    traceur->SetAvecDateEtHeure(true);
    for (int i = 1; i <= 11; ++i)
        traceur->TracerChaine(u"ligne"_s);
    const QString douzieme = traceur->TracerChaine(u"x"_s);
    EXPECT_EQ(douzieme, u"[    12 ] 05/03/24 14:07:09 | x\r\n"_s);
    EXPECT_EQ(traceur->LigneCourante(), 12);
    const QByteArray octets = ContenuFlux(traceur->Stream());
    EXPECT_TRUE(octets.startsWith(BOM + "[     1 ] 05/03/24 14:07:09 | ligne\r\n"));
    EXPECT_TRUE(octets.endsWith(douzieme.toUtf8()));
    EXPECT_EQ(octets.count(BOM), 1);
    Liberer(traceur);
}

TEST_F(TraceursTest, MargeSurChaqueLigne)
{
    TCustomTraceur* traceur = Nouveau<TCustomTraceur>();
    traceur->SetIndentation(2);
    traceur->SetTailleIndent(3);
    EXPECT_EQ(traceur->TracerChaine(u"a\r\nb"_s), u"      a\r\n      b\r\n"_s);
    traceur->SetIndentation(0);
    EXPECT_EQ(traceur->TracerChaine(u"c\r\nd"_s), u"c\r\nd\r\n"_s);
    EXPECT_EQ(ContenuFlux(traceur->Stream()), BOM + "      a\r\n      b\r\nc\r\nd\r\n");
    Liberer(traceur);
}

TEST_F(TraceursTest, BornesDesProprietes)
{
    struct Cas
    {
        Integer Taille, TailleAttendue, Indentation, IndentationAttendue;
    };
    const std::vector<Cas> cas = {{0, 1, -3, 0}, {20, 8, 5, 5}, {-7, 1, 0, 0}, {8, 8, 1, 1}, {1, 1, MaxInt, MaxInt}};
    TCustomTraceur* traceur = Nouveau<TCustomTraceur>();
    EXPECT_EQ(traceur->TailleIndent(), 2);
    EXPECT_EQ(traceur->Indentation(), 0);
    for (const Cas& c : cas) {
        traceur->SetTailleIndent(c.Taille);
        traceur->SetIndentation(c.Indentation);
        EXPECT_EQ(traceur->TailleIndent(), c.TailleAttendue) << c.Taille;
        EXPECT_EQ(traceur->Indentation(), c.IndentationAttendue) << c.Indentation;
    }
    Liberer(traceur);
}

TEST_F(TraceursTest, RienNEstEcritSansTexteOuInactif)
{
    TCustomTraceur* traceur = Nouveau<TCustomTraceur>();
    QStringList vus;
    traceur->SetOnTraceChangeEvent([&](TCustomTraceur* emetteur, const QString& texte) {
        EXPECT_EQ(emetteur, traceur);
        vus.append(texte);
    });
    EXPECT_EQ(traceur->TracerChaine(QString()), QString());
    traceur->SetActif(false);
    EXPECT_EQ(traceur->TracerChaine(u"caché"_s), QString());
    EXPECT_EQ(traceur->LigneCourante(), 0);
    EXPECT_EQ(traceur->Stream()->Size(), 0);
    traceur->SetActif(true);
    traceur->TracerChaine(u"vu"_s);
    EXPECT_EQ(vus, QStringList{u"vu\r\n"_s});
    // A format that does not fit its arguments loses the line, silently.
    EXPECT_EQ(traceur->TracerChaine(u"%d %s"_s, {u"pas un entier"_s}), QString());
    EXPECT_EQ(traceur->TracerChaine(u"%d/%s"_s, {3, u"x"_s}), u"3/x\r\n"_s);
    EXPECT_EQ(traceur->LigneCourante(), 2);
    EXPECT_EQ(vus.size(), 2);
    Liberer(traceur);
}

TEST_F(TraceursTest, ParagraphesEtAttributs)
{
    TCustomTraceur* simple = Nouveau<TCustomTraceur>();
    EXPECT_EQ(simple->TracerDebutParagraphe(u"type"_s, u"Nom"_s), u"Nom\r\n"_s);
    EXPECT_EQ(simple->Indentation(), 0);
    EXPECT_EQ(simple->TracerFinParagraphe(u"type"_s), QString());
    EXPECT_EQ(simple->TracerAttribut(u"Port"_s, u"80"_s), u"Port = 80\r\n"_s);
    Liberer(simple);

    TTraceurTexte* texte = Nouveau<TTraceurTexte>();
    EXPECT_EQ(texte->TracerDebutParagraphe(u"type"_s, u"Connexion"_s), u"Connexion\r\n"_s);
    EXPECT_EQ(texte->TracerAttribut(u"Port"_s, u"80"_s), u"  Port = 80\r\n"_s);
    EXPECT_EQ(texte->TracerFinParagraphe(u"type"_s), QString());
    EXPECT_EQ(texte->TracerFinParagraphe(u"type"_s), QString());
    EXPECT_EQ(texte->Indentation(), 0);
    EXPECT_EQ(texte->TracerChaine(u"fin"_s), u"fin\r\n"_s);
    Liberer(texte);
}

TEST_F(TraceursTest, FichierAvecUneSeuleMarque)
{
    const QString nom = Chemin(u"diagnostic.log"_s);
    TCustomTraceur* traceur = Nouveau<TCustomTraceur>(nom);
    traceur->TracerChaine(u"un"_s);
    Liberer(traceur);
    EXPECT_EQ(LireFichier(nom), BOM + "un\r\n");

    traceur = Nouveau<TCustomTraceur>(nom);
    traceur->TracerChaine(u"deux"_s);
    EXPECT_EQ(LireFichier(nom), BOM + "un\r\ndeux\r\n") << "la suite s'ajoute, sans seconde marque";
    traceur->Effacer();
    traceur->TracerChaine(u"trois"_s);
    Liberer(traceur);
    EXPECT_EQ(LireFichier(nom), BOM + "trois\r\n");
}

TEST_F(TraceursTest, FichierImpossibleEcritEnMemoire)
{
    const QString nom = Chemin(u"absent/diagnostic.log"_s);
    TCustomTraceur* traceur = Nouveau<TCustomTraceur>(nom);
    EXPECT_EQ(traceur->TracerChaine(u"gardé"_s), u"gardé\r\n"_s);
    EXPECT_TRUE(Est<TMemoryStream>(traceur->Stream()));
    EXPECT_EQ(ContenuFlux(traceur->Stream()), BOM + u"gardé\r\n"_s.toUtf8());
    EXPECT_FALSE(QFile::exists(nom));
    Liberer(traceur);
}

using TDossierSpecialTemoin = essai_services_application::TDossierSpecialEssai;

TEST_F(TraceursTest, TraceurParDefautUniqueDansLeDossierDeDonnees)
{
    const QString dossier = Chemin(u"donnees/"_s);
    ASSERT_TRUE(QDir().mkpath(dossier));
    TCustomTraceur* traceur =
        TCustomTraceur::TraceurParDefaut(NouveauRef<IDossierSpecial, TDossierSpecialTemoin>(dossier));
    ASSERT_NE(traceur, nullptr);
    EXPECT_EQ(TCustomTraceur::TraceurParDefaut(nullptr), traceur);
    traceur->TracerChaine(u"démarrage"_s);
    EXPECT_EQ(LireFichier(dossier + u"TraceurParDefaut.log"_s), BOM + u"démarrage\r\n"_s.toUtf8());
}

// ---------------------------------------------------------------------------
// Named traces

TEST_F(TraceursTest, TraceDateeAvecLignesDeControle)
{
    const QString nom = Chemin(u"Debug/.Reseau.traces"_s);
    TTraceSimple* trace = Nouveau<TTraceSimple>(u"Reseau"_s, nom, true, 9, true);
    trace->Tracer(u"éteinte"_s, 1);
    trace->Activer(3);
    trace->Activer(3);
    trace->Tracer(u"a"_s, 3);
    trace->Tracer(u"trop détaillé"_s, 4);
    trace->Indenter();
    trace->FormatterEtTracer(u"%d-%s"_s, {5, u"x"_s}, 1);
    trace->TracerSi(u"non"_s, false, 1);
    trace->TracerSi(u"oui"_s, true, 2);
    trace->Desindenter();
    trace->Desindenter();
    EXPECT_EQ(trace->NiveauIndentation(), 0);
    trace->Tracer(u"b"_s, 0);
    Liberer(trace);

    const QByteArray t = "05/03/2024 14:07:09:042 : ";
    EXPECT_EQ(LireFichier(nom), t + u"Trace activée (3).\r\n"_s.toUtf8() + t + "a\r\n" + t + "  5-x\r\n" + t
                                    + "  oui\r\n" + t + "b\r\n" + t + u"Trace désactivée.\r\n"_s.toUtf8());
}

TEST_F(TraceursTest, ActivationsSansControleOuNegative)
{
    const QString nom = Chemin(u"etats.traces"_s);
    TTraceSimple* muette = Nouveau<TTraceSimple>(u"EtatsClient"_s, nom, false, 2, false);
    muette->Activer(2);
    muette->Tracer(u"x"_s, 2);
    muette->Desactiver();
    EXPECT_EQ(muette->NiveauActivation(), 0);
    Liberer(muette);
    EXPECT_EQ(LireFichier(nom), QByteArray("x\r\n"));

    const QString nom2 = Chemin(u"negative.traces"_s);
    TTraceSimple* trace = Nouveau<TTraceSimple>(u"N"_s, nom2, false, 1, true);
    trace->Activer(-1);
    // The deactivation line goes out at level 1, which a negative level does not reach.
    trace->Desactiver();
    EXPECT_EQ(trace->NiveauActivation(), 0);
    trace->Activer(0);
    Liberer(trace);
    EXPECT_EQ(LireFichier(nom2), u"Trace désactivée.\r\n"_s.toUtf8());
}

TEST_F(TraceursTest, UneTraceNeLeveJamais)
{
    // A folder that cannot be made: a file holds its name.
    QFile bouchon(Chemin(u"bouchon"_s));
    ASSERT_TRUE(bouchon.open(QIODevice::WriteOnly));
    bouchon.close();
    TTraceSimple* perdue = Nouveau<TTraceSimple>(u"Perdue"_s, Chemin(u"bouchon/sous/t.traces"_s), true, 1, true);
    EXPECT_NO_THROW(perdue->Activer(1));
    EXPECT_NO_THROW(perdue->Tracer(u"x"_s, 1));
    EXPECT_NO_THROW(Liberer(perdue));

    const QString nom = Chemin(u"format.traces"_s);
    TTraceSimple* trace = Nouveau<TTraceSimple>(u"Format"_s, nom, false, 1, false);
    trace->Activer(1);
    EXPECT_NO_THROW(trace->FormatterEtTracer(u"%d"_s, {u"texte"_s}, 1));
    EXPECT_NO_THROW(TTraceSimple::FormatterEtTracer(u"Format"_s, u"%s %s"_s, {u"un"_s}, 1));
    // The level is tested before the format: a hidden line is never formatted.
    EXPECT_NO_THROW(trace->FormatterEtTracer(u"%d"_s, {u"texte"_s}, 2));
    trace->Tracer(u"suite"_s, 1);
    Liberer(trace);
    EXPECT_EQ(LireFichier(nom), QByteArray("suite\r\n"));
}

TEST_F(TraceursTest, TracesParNom)
{
    const QString nom1 = Chemin(u"un.traces"_s);
    const QString nom2 = Chemin(u"deux.traces"_s);
    TTraceSimple* premiere = Nouveau<TTraceSimple>(u"Double"_s, nom1, false, 1, false);
    TTraceSimple* seconde = Nouveau<TTraceSimple>(u"Double"_s, nom2, false, 1, false);
    EXPECT_EQ(TTraceSimple::Chercher(u"Double"_s), premiere);
    EXPECT_EQ(TTraceSimple::Chercher(u"double"_s), nullptr) << "la casse compte";

    TTraceSimple::Activer(u"Double"_s, 1);
    TTraceSimple::Tracer(u"Double"_s, u"a"_s, 1);
    TTraceSimple::FormatterEtTracer(u"Double"_s, u"n=%d"_s, {7}, 1);
    EXPECT_NO_THROW(TTraceSimple::Tracer(u"Inconnue"_s, u"rien"_s, 0));
    EXPECT_NO_THROW(TTraceSimple::Tracer(static_cast<TTraceSimple*>(nullptr), u"rien"_s, 0));
    EXPECT_NO_THROW(TTraceSimple::Activer(static_cast<TTraceSimple*>(nullptr), 3));
    EXPECT_EQ(LireFichier(nom1), QByteArray("a\r\nn=7\r\n"));
    EXPECT_FALSE(QFile::exists(nom2));

    Liberer(premiere);
    EXPECT_EQ(TTraceSimple::Chercher(u"Double"_s), seconde) << "une trace libérée quitte la liste";
    TTraceSimple::Effacer(seconde);
    Liberer(seconde);
    EXPECT_EQ(TTraceSimple::Chercher(u"Double"_s), nullptr);

    TTraceSimple::Effacer(Nouveau<TTraceSimple>(u"Temp"_s, nom1, false, 1, false));
    EXPECT_FALSE(QFile::exists(nom1));
    Liberer(TTraceSimple::Chercher(u"Temp"_s));
}

TEST_F(TraceursTest, NiveauLuDansLesReglagesDeLaMachine)
{
    const QString fichier = Chemin(u"machine.ini"_s);
    QFile ini(fichier);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Software\\Calvern Systems\\Traces]\nReseau=3\nEtatsClient=deux\n");
    ini.close();
    DefinirFichierRacineRegistre(HKEY_LOCAL_MACHINE, fichier);

    EXPECT_EQ(NiveauTraceRegistre(u"Reseau"_s), 3);
    EXPECT_EQ(NiveauTraceRegistre(u"EtatsClient"_s), 0) << "une valeur illisible";
    EXPECT_EQ(NiveauTraceRegistre(u"TracesMaJ"_s), 0) << "une valeur absente";

    TTraceSimple* trace = Nouveau<TTraceSimple>(u"Reseau"_s, Chemin(u"r.traces"_s), false, 9, false);
    trace->ActiverSelonRegistre();
    EXPECT_EQ(trace->NiveauActivation(), 3);
    Liberer(trace);

    DefinirFichierRacineRegistre(HKEY_LOCAL_MACHINE, Chemin(u"absent.ini"_s));
    EXPECT_EQ(NiveauTraceRegistre(u"Reseau"_s), 0);
    DefinirFichierRacineRegistre(HKEY_LOCAL_MACHINE, {});
}

} // namespace
