#include "app/core/LigneDeCommande.h"

#include "compat/rtl/Guid.h"

#include <gtest/gtest.h>

namespace essai_ligne {

class LigneDeCommande : public ::testing::Test
{
protected:
    void TearDown() override { TLigneDeCommande::DefinirParametres({}); }
    static void Definir(QStringList AParametres)
    {
        AParametres.prepend(QStringLiteral("/opt/orbalis/Client"));
        TLigneDeCommande::DefinirParametres(AParametres);
    }
};

TEST_F(LigneDeCommande, SwitchesValuesAndTheEndMarker)
{
    struct TCas
    {
        QStringList Parametres;
        QString Switch;
        Integer Nombre;
        bool Present;
        bool AvecValeur;
        QString Valeur;
    };
    const TCas cas[] = {
        {{"-Serveur", "X", "--", "-Serveur", "Y"}, "Serveur", 2, true, true, "X"},
        {{"-serveur", "X"}, "Serveur", 2, false, false, "inchangée"},
        {{"/Locale"}, "Locale", 1, true, true, ""},
        {{"-Contexte", "--", "Z"}, "Contexte", 1, true, true, ""},
        {{"--", "-Serveur", "Y"}, "Serveur", 0, false, false, "inchangée"},
        {{"--Serveur", "X"}, "Serveur", 2, false, false, "inchangée"},
        {{"-A", "1", "-A", "2"}, "A", 4, true, true, "1"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Parametres.join(u' ').toStdString());
        Definir(c.Parametres);
        EXPECT_EQ(TLigneDeCommande::ParamCount(), c.Nombre);
        EXPECT_EQ(TLigneDeCommande::ParametrePresent(c.Switch), c.Present);
        QString valeur = QStringLiteral("inchangée");
        EXPECT_EQ(TLigneDeCommande::ValeurParam(c.Switch, valeur), c.AvecValeur);
        EXPECT_EQ(valeur, c.Valeur);
    }
}

TEST_F(LigneDeCommande, PositionsBeyondTheCountAreEmpty)
{
    Definir({"a", "b", "c"});
    EXPECT_EQ(TLigneDeCommande::ParamStr(0), QStringLiteral("/opt/orbalis/Client"));
    EXPECT_EQ(TLigneDeCommande::ParamStr(3), QStringLiteral("c"));
    EXPECT_EQ(TLigneDeCommande::ParamStr(5), QString());
    EXPECT_EQ(TLigneDeCommande::ParamStr(-1), QString());
}

TEST_F(LigneDeCommande, ContextFromNameSwitchOrDefault)
{
    Definir({"-Serveur", "{0C3B2A1D-0000-4000-8000-000000000001}"});
    EXPECT_EQ(CreerContexteExecution(QStringLiteral("Serveur"), 1)->Nom(), QStringLiteral("{0C3B2A1D-0000-4000-8000-000000000001}"));
    EXPECT_EQ(CreerContexteExecution(QStringLiteral("Serveur"), 1, QStringLiteral("Donne"))->Nom(), QStringLiteral("Donne"));
    const Ref<IContexteExecution> c = CreerContexteExecution(QStringLiteral("Contexte"), 2, {}, true);
    EXPECT_EQ(c->Nom(), NomContexteParDefaut());
    EXPECT_EQ(c->Genre(), 2);
    EXPECT_EQ(c->Donnee(), QString());
    c->SetDonnee(QStringLiteral("x"));
    EXPECT_EQ(c->Donnee(), QStringLiteral("x"));
    EXPECT_FALSE(CreerContexteExecution(QStringLiteral("Contexte"), 2, {}, false, true));
    try {
        CreerContexteExecution(QStringLiteral("Contexte"), 2);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ATTENTION !!! L'application a été lancée sans les paramètres d'éxécution !"));
    }
}

TEST_F(LigneDeCommande, ContextNameMustStayOneFolder)
{
    for (const char* nom : {"..", ".", "a/b", "a\\b", "c:", "x\ny", "../../etc"}) {
        Definir({"-Serveur", QString::fromUtf8(nom)});
        EXPECT_THROW(CreerContexteExecution(QStringLiteral("Serveur"), 1), ENomContexteInvalide) << nom;
    }
    Definir({"-Serveur", ""});
    EXPECT_THROW(CreerContexteExecution(QStringLiteral("Serveur"), 1), ENomContexteInvalide) << "an empty value";
    EXPECT_TRUE(EstNomContexteValide(QStringLiteral("Lycée Camus..2018")));
}

TEST_F(LigneDeCommande, DefaultNameIsTheDigestOfTheUpperCasedPathAsAGuid)
{
    const QString nom = NomContexteParDefaut(QStringLiteral("c:\\prog\\app.exe"));
    EXPECT_EQ(nom, NomContexteParDefaut(QStringLiteral("C:\\PROG\\APP.EXE")));
    EXPECT_NE(nom, NomContexteParDefaut(QStringLiteral("C:\\PROG2\\APP.EXE")));
    TGUID g;
    EXPECT_TRUE(TGUID::TryParse(nom, g));
}

TEST_F(LigneDeCommande, DigestBytesAreReadInGuidOrder)
{
    // MD5("A") = 7fc56270e7a70fa81a5935b72eacbe29: the first four bytes
    // little-endian, the next two pairs little-endian, the last eight in order.
    EXPECT_EQ(NomContexteParDefaut(QStringLiteral("a")), QStringLiteral("{7062C57F-A7E7-A80F-1A59-35B72EACBE29}"));
}

} // namespace essai_ligne
