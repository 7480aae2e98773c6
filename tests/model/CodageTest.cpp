#include "model/Codage.h"
#include "model/UtilitaireMotDePasse.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using T = TypePwdChar;

// A reproducible source; each test installs it and puts the previous back.
std::mt19937 Generateur;
Cardinal TirageReproductible(Cardinal ABorne)
{
    return Cardinal(std::uniform_int_distribution<quint32>(0, ABorne - 1)(Generateur));
}
// Always the last position: walks an alphabet from its end.
Cardinal TirageDernier(Cardinal ABorne)
{
    return ABorne - 1;
}
// A broken source answering past the bound must not read past a pool.
Cardinal TirageHorsBorne(Cardinal ABorne)
{
    return ABorne + 3;
}

struct Codage : ::testing::Test
{
    TCustomCodage::TSourceTirage Precedente = nullptr;
    void Installer(TCustomCodage::TSourceTirage ASource) { Precedente = TCustomCodage::DefinirSourceTirage(ASource); }
    void SetUp() override
    {
        Generateur.seed(20261217);
        Installer(TirageReproductible);
    }
    void TearDown() override { TCustomCodage::DefinirSourceTirage(Precedente); }
};

TypesPwdChar ClassesDe(const QString& ATexte)
{
    TypesPwdChar r;
    for (QChar c : ATexte)
        for (T t : {T::tcNum, T::tcMin, T::tcMaj, T::tcSpe})
            if (TCustomCodage::AlphabetGeneration(t).contains(c))
                r.Inclure(t);
    return r;
}

TEST_F(Codage, ClassesObligatoiresEtAlphabetsSurDeNombreuxTirages)
{
    struct TCas
    {
        TypesPwdChar Possibles, Obligatoires;
        Integer N;
        bool SansRepetition;
    };
    const TCas cas[] = {
        {{T::tcNum, T::tcLet}, {T::tcNum, T::tcMin, T::tcMaj, T::tcSpe}, 4, false},
        {{T::tcNum, T::tcLet}, {T::tcNum, T::tcMin, T::tcMaj, T::tcSpe}, 12, true},
        {{T::tcLet}, {T::tcNum}, 8, false},
        {{T::tcNum, T::tcSpe}, {}, 10, true},
        {{T::tcMaj}, {T::tcSpe}, 6, true},
    };
    for (const TCas& c : cas)
        for (int essai = 0; essai < 500; ++essai) {
            const QString s = TCustomCodage::GetRandomString(c.N, c.SansRepetition, c.Possibles, c.Obligatoires);
            ASSERT_EQ(s.size(), c.N) << s.toStdString();
            // Every character comes from the alphabet of a possible or
            // required class; tcLet is covered by tcMin and tcMaj.
            TypesPwdChar permises = c.Possibles + c.Obligatoires;
            if (permises.Contient(T::tcLet))
                permises += TypesPwdChar{T::tcMin, T::tcMaj};
            for (QChar ch : s)
                ASSERT_TRUE(ClassesDe(QString(ch)) <= permises) << s.toStdString();
            TypesPwdChar requises = c.Obligatoires;
            requises.Exclure(T::tcLet);
            ASSERT_TRUE(requises <= ClassesDe(s)) << s.toStdString();
            for (qsizetype i = 0; c.SansRepetition && i < s.size(); ++i)
                ASSERT_EQ(s.indexOf(s[i], i + 1), -1) << s.toStdString();
        }
}

TEST_F(Codage, LesCaracteresForcesVienentALaFinDansLOrdreDesClasses)
{
    // Four places, four required classes: every place is forced, in order.
    for (int essai = 0; essai < 200; ++essai) {
        const QString s = TCustomCodage::GetRandomString(4, false, {}, {T::tcNum, T::tcMin, T::tcMaj, T::tcSpe});
        ASSERT_EQ(s.size(), 4);
        EXPECT_TRUE(TCustomCodage::AlphabetGeneration(T::tcNum).contains(s[0]));
        EXPECT_TRUE(TCustomCodage::AlphabetGeneration(T::tcMin).contains(s[1]));
        EXPECT_TRUE(TCustomCodage::AlphabetGeneration(T::tcMaj).contains(s[2]));
        EXPECT_TRUE(TCustomCodage::AlphabetGeneration(T::tcSpe).contains(s[3]));
    }
}

TEST_F(Codage, UneReserveEpuiseeArreteLaChaine)
{
    // Required digits without repetition: the eight digits, then the end.
    const QString chiffres = TCustomCodage::GetRandomString(20, true, {T::tcNum}, {T::tcNum});
    EXPECT_EQ(chiffres.size(), 8);
    // Without required classes the pool of ten specials runs out too,
    // rather than being read past.
    Installer(TirageDernier);
    EXPECT_EQ(TCustomCodage::GetRandomString(15, true, {T::tcSpe}, {}), QStringLiteral("=+@#?!%*$&"));
    EXPECT_EQ(TCustomCodage::GetRandomString(3, false, {T::tcSpe}, {}), QStringLiteral("==="));
    EXPECT_EQ(TCustomCodage::GetRandomString(5, false, {}, {}), QString());
    // Limits per class: one digit at most, then the class leaves.
    const QString limite = TCustomCodage::GetRandomString(5, false, {}, {T::tcNum}, {1, -1, -1, -1, -1});
    EXPECT_EQ(limite, QStringLiteral("9"));
}

TEST_F(Codage, UneSourceHorsBorneNeLitPasHorsDesAlphabets)
{
    Installer(TirageHorsBorne);
    EXPECT_EQ(TCustomCodage::GetRandomString(3, true, {T::tcNum}, {}).size(), 3);
    EXPECT_EQ(TCustomCodage::GetRandomString(3, false, {T::tcNum}, {T::tcSpe}).size(), 3);
}

TEST_F(Codage, LaSourceCryptographiqueParDefaut)
{
    Installer(nullptr);
    const QString s = TCustomCodage::GetRandomString(16, true, {T::tcLet, T::tcNum}, {T::tcNum, T::tcMaj});
    EXPECT_EQ(s.size(), 16);
    EXPECT_TRUE((TypesPwdChar{T::tcNum, T::tcMaj}) <= ClassesDe(s));
}

TEST(VerifierString, Table)
{
    const TypeOccurences aucune = OccurencesSansLimite;
    struct TCas
    {
        const char* Texte;
        Integer Min;
        bool SansRepetition;
        TypesPwdChar Obligatoires;
        TypeOccurences Occurences;
        TypesPwdChar Manquants;
        bool TropCourt, Repetitions, Chaines;
    };
    const TCas cas[] = {
        {"Abc123!x", 8, false, {T::tcNum, T::tcMin, T::tcMaj, T::tcSpe}, aucune, {}, false, false, false},
        {"abc123", 8, false, {T::tcMaj, T::tcSpe}, aucune, {T::tcMaj, T::tcSpe}, true, false, false},
        // An accented letter or a space is special.
        {"abcé", 0, false, {T::tcSpe}, aucune, {}, false, false, false},
        {"ab c", 0, false, {T::tcSpe}, aucune, {}, false, false, false},
        {"abcdef", 0, true, {}, aucune, {}, false, false, false},
        {"abcdea", 0, true, {}, aucune, {}, false, true, false},
        {"abcdea", 0, false, {}, aucune, {}, false, false, false},
        // The limits count only with required classes.
        {"1234", 0, false, {}, {1, -1, -1, -1, -1}, {}, false, false, false},
        {"1234a", 0, false, {T::tcMin}, {1, -1, -1, -1, -1}, {T::tcNum}, false, false, false},
        {"Dupont", 0, false, {}, aucune, {}, false, false, true},
        {"DUPONT", 0, false, {}, aucune, {}, false, false, true},
        {"Dupont1", 0, false, {}, aucune, {}, false, false, false},
    };
    for (const TCas& c : cas) {
        TypesPwdChar manquants{T::tcLet};
        bool court = true, rep = true, chaines = true;
        const bool ok = TCustomCodage::VerifierString(QString::fromUtf8(c.Texte), c.Min, c.SansRepetition,
                                                      c.Obligatoires, {QStringLiteral("dupont")}, c.Occurences,
                                                      manquants, court, rep, chaines);
        EXPECT_EQ(manquants, c.Manquants) << c.Texte;
        EXPECT_EQ(court, c.TropCourt) << c.Texte;
        EXPECT_EQ(rep, c.Repetitions) << c.Texte;
        EXPECT_EQ(chaines, c.Chaines) << c.Texte;
        EXPECT_EQ(ok, c.Manquants.EstVide() && !c.TropCourt && !c.Repetitions && !c.Chaines) << c.Texte;
    }
}

TEST(UtilitaireMotDePasse, ContraintesEtPresentation)
{
    using O = TypeOptionGenerationMotDePasse;
    const TypeOptionsGenerationMotDePasse controle{O::OGMDP_AvecControleIdentifiantDifferent};
    const QStringList interdites{QStringLiteral("Martin"), QStringLiteral("martin")};
    EXPECT_FALSE(TUtilitaireMotDePasse::VerifContrainte(6, controle, QStringLiteral("MARTIN"), interdites, false, {}));
    EXPECT_TRUE(TUtilitaireMotDePasse::VerifContrainte(6, {}, QStringLiteral("MARTIN"), interdites, false, {}));
    EXPECT_TRUE(TUtilitaireMotDePasse::VerifContrainte(6, controle, QStringLiteral("Martin2"), interdites, false, {}));

    TypesPwdChar manquants;
    bool court, rep, chaines, identique;
    EXPECT_FALSE(TUtilitaireMotDePasse::VerifContrainte(
        8, {O::OGMDP_AvecAuMoinsUnChiffre, O::OGMDP_AvecMelangeMinusculeMajuscule}, QStringLiteral("abcdefg"), {}, true,
        QStringLiteral("abcdefg"), manquants, court, rep, chaines, identique));
    EXPECT_EQ(manquants, (TypesPwdChar{T::tcNum, T::tcMaj}));
    EXPECT_TRUE(court);
    EXPECT_TRUE(identique);
    // The same password is refused only when asked.
    EXPECT_TRUE(TUtilitaireMotDePasse::VerifContrainte(4, {}, QStringLiteral("abcd"), {}, false, QStringLiteral("abcd")));
    EXPECT_FALSE(TUtilitaireMotDePasse::VerifContrainte(4, {}, QStringLiteral("abcd"), {}, true, QStringLiteral("abcd")));
    EXPECT_TRUE(TUtilitaireMotDePasse::VerifContrainte(4, {}, QStringLiteral("abcd"), {}, true, QStringLiteral("ABCD")));

    EXPECT_EQ(TUtilitaireMotDePasse::TaillesPossiblesMinMotDePasse(), (QList<Integer>{6, 8, 10, 12}));
    EXPECT_EQ(TUtilitaireMotDePasse::FormatMotDePasse(QStringLiteral("secret"), true, true), QStringLiteral("*****"));
    EXPECT_EQ(TUtilitaireMotDePasse::FormatMotDePasse(QStringLiteral("secret"), false, true), QStringLiteral("secret"));
    EXPECT_EQ(TUtilitaireMotDePasse::FormatMotDePasse(QStringLiteral("x"), false, false), QString(5, QChar(0x25CF)));
    EXPECT_EQ(TUtilitaireMotDePasse::FormatMotDePasse(QStringLiteral("   "), false, false), QString());
}

} // namespace
