#include "core/valeurs/NetException.h"
#include "core/valeurs/ParametresTypes.h"

#include "OutilsValeurs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Qt::StringLiterals;
using namespace essai_valeurs;

QString NomClasse(const Ref<ICustomParametre>& p)
{
    TObject* o = ObjetDe(p);
    return o ? o->ClassName() : u"nil"_s;
}

Ref<ICustomParametre> AllerRetour(ICustomParametre* p, TypeClasseFormatSerialisation format = TFSTout::Format())
{
    const QByteArray octets = Ecrire([&](IFormatter* f) { f->EcrireInterface(p, format); });
    return Lire(octets, [&](IFormatter* f) { return f->LireInterface(format).Interroger<ICustomParametre>(); });
}

// Each kind: its object bytes (class name, parameter name, flag, value) and
// whether its value comes back.
struct CasParametre
{
    const char* Libelle;
    std::function<Ref<ICustomParametre>()> Creer;
    const char* Classe;
    const char* Valeur; // hex of the value alone
    std::function<bool(const Ref<ICustomParametre>&)> MemeValeur;
};

Ref<ICustomParametre> OctetsAB01()
{
    Ref<IParametreByteArray> p = NouveauRef<IParametreByteArray, TParametreByteArray>();
    p->SetValeur(QByteArray("\xAB\x01", 2));
    p->SetNom(u"B"_s);
    return p;
}

const std::vector<CasParametre>& Cas()
{
    static const std::vector<CasParametre> cas = {
        {"booléen", [] { return Ref<ICustomParametre>(TParametreBooleen::Creer(true, u"B"_s)); }, "TPARAMETREBOOLEEN", "01",
         [](const Ref<ICustomParametre>& p) { return p.Comme<IParametreBooleen>()->GetValeur() == true; }},
        {"octets", OctetsAB01, "TPARAMETREBYTEARRAY", "02 00 00 00 AB 01",
         [](const Ref<ICustomParametre>& p) { return p.Comme<IParametreByteArray>()->GetValeur() == QByteArray("\xAB\x01", 2); }},
        {"cardinal", [] { return Ref<ICustomParametre>(TParametreCardinal::Creer(4294967295u, u"B"_s)); }, "TPARAMETRECARDINAL",
         "FF FF FF FF", [](const Ref<ICustomParametre>& p) { return p.Comme<IParametreCardinal>()->GetValeur() == 4294967295u; }},
        {"cardinaux", [] { return Ref<ICustomParametre>(TParametreCardinalArray::Creer({7, 256}, u"B"_s)); },
         "TPARAMETRECARDINALARRAY", "02 00 00 00 07 00 00 00 00 01 00 00",
         [](const Ref<ICustomParametre>& p) { return p.Comme<IParametreCardinalArray>()->GetValeur() == TCardinalDynArray{7, 256}; }},
        {"date", [] { return Ref<ICustomParametre>(TParametreDateTime::Creer(TDateTime(2.25), u"B"_s)); }, "TPARAMETREDATETIME",
         "00 00 00 00 00 00 02 40", [](const Ref<ICustomParametre>& p) { return p.Comme<IParametreDateTime>()->GetValeur() == TDateTime(2.25); }},
        {"double", [] { return Ref<ICustomParametre>(TParametreDouble::Creer(1.5, u"B"_s)); }, "TPARAMETREDOUBLE",
         "00 00 00 00 00 00 F8 3F", [](const Ref<ICustomParametre>& p) { return p.Comme<IParametreDouble>()->GetValeur() == 1.5; }},
        {"int64", [] { return Ref<ICustomParametre>(TParametreInt64::Creer(-2, u"B"_s)); }, "TPARAMETREINT64",
         "FE FF FF FF FF FF FF FF", [](const Ref<ICustomParametre>& p) { return p.Comme<IParametreInt64>()->GetValeur() == -2; }},
        {"entier", [] { return Ref<ICustomParametre>(TParametreInteger::Creer(5, u"B"_s)); }, "TPARAMETREINTEGER", "05 00 00 00",
         [](const Ref<ICustomParametre>& p) { return p.Comme<IParametreInteger>()->GetValeur() == 5; }},
        {"entiers vides", [] { return Ref<ICustomParametre>(TParametreIntegerArray::Creer({}, u"B"_s)); }, "TPARAMETREINTEGERARRAY",
         "00 00 00 00", [](const Ref<ICustomParametre>& p) { return p.Comme<IParametreIntegerArray>()->GetValeur().isEmpty(); }},
        {"entiers", [] { return Ref<ICustomParametre>(TParametreIntegerArray::Creer({1, -1}, u"B"_s)); }, "TPARAMETREINTEGERARRAY",
         "02 00 00 00 01 00 00 00 FF FF FF FF",
         [](const Ref<ICustomParametre>& p) { return p.Comme<IParametreIntegerArray>()->GetValeur() == TIntegerDynArray{1, -1}; }},
        {"texte", [] { return Ref<ICustomParametre>(TParametreString::Creer(u"é"_s, u"B"_s)); }, "TPARAMETRESTRING", "02 00 00 00 C3 A9",
         [](const Ref<ICustomParametre>& p) { return p.Comme<IParametreString>()->GetValeur() == u"é"_s; }},
    };
    return cas;
}

TEST(ParametresTypes, EachKindHasItsGoldenBytesAndComesBack)
{
    for (const CasParametre& c : Cas()) {
        SCOPED_TRACE(c.Libelle);
        const Ref<ICustomParametre> p = c.Creer();
        const QByteArray octets = Ecrire([&](IFormatter* f) { f->EcrireInterface(p.Get(), TFSTout::Format()); });
        EXPECT_EQ(Hex(octets), Joindre({HexChaine(QString::fromLatin1(c.Classe)), HexChaine(u"B"_s), "00", Hex(Octets(c.Valeur))}));

        const Ref<ICustomParametre> lu = AllerRetour(p.Get());
        ASSERT_TRUE(lu);
        EXPECT_EQ(NomClasse(lu), NomClasse(p));
        EXPECT_EQ(lu->GetNom(), u"B"_s);
        EXPECT_FALSE(lu->GetLibererValeur());
        EXPECT_TRUE(c.MemeValeur(lu));

        // The elements format carries the value alone.
        const QByteArray elements = Ecrire([&](IFormatter* f) { TFSElements::Format()->Serialiser(ObjetDe(p), f); });
        EXPECT_EQ(Hex(elements), Hex(Octets(c.Valeur)));
        // The trace form, on a formatter whose elements take no room, is the full form.
        const QByteArray trace = Ecrire([&](IFormatter* f) { f->EcrireInterface(p.Get(), TFSPourTrace::Format()); });
        EXPECT_EQ(trace, octets);
    }
}

TEST(ParametresTypes, FlagTravelsAndParametersReadBackFreeThemselves)
{
    Ref<IParametreString> p = TParametreString::Creer(u"x"_s, u"Nom"_s);
    p->SetLibererValeur(true);
    const Ref<ICustomParametre> lu = AllerRetour(p.Get());
    EXPECT_TRUE(lu->GetLibererValeur());
    auto* objet = dynamic_cast<TObjetInterfacable*>(ObjetDe(lu));
    ASSERT_NE(objet, nullptr);
    EXPECT_TRUE(objet->AutoLiberation());
    EXPECT_EQ(objet->CompteReferences(), 1);
}

TEST(ParametresTypes, HostileArrayCountsAreRefusedBeforeAllocation)
{
    const std::string tete = Joindre({HexChaine(u"TPARAMETREINTEGERARRAY"_s), HexChaine(u"N"_s), "00"});
    for (const char* compte : {"FF FF FF 7F 01 00 00 00", "FF FF FF FF", "02 00 00 00 01 00 00 00"}) {
        SCOPED_TRACE(compte);
        const QByteArray octets = Octets((tete + " " + compte).c_str());
        EXPECT_THROW(Lire(octets, [](IFormatter* f) { return f->LireInterface(TFSTout::Format()); }), EReadError);
    }
}

TEST(ParametresTypes, ComparersAnswerInTheirOrderAndModeOneReverses)
{
    struct Cas
    {
        const char* Libelle;
        Integer Mode0;
        Integer Mode1;
        std::function<Integer(Integer)> Comparer;
    };
    const std::vector<Cas> cas = {
        {"abc/ABC", 0, 0, [](Integer m) { return TMethodesString::Comparer(u"abc"_s, u"ABC"_s, m, {}); }},
        {"école/fort", -1, 1, [](Integer m) { return TMethodesString::Comparer(u"école"_s, u"Fort"_s, m, {}); }},
        {"1/max", -1, 1, [](Integer m) { return TMethodesCardinal::Comparer(1, 4294967295u, m, {}); }},
        {"-1/1", -1, 1, [](Integer m) { return TMethodesInteger::Comparer(-1, 1, m, {}); }},
        {"7/7", 0, 0, [](Integer m) { return TMethodesInteger::Comparer(7, 7, m, {}); }},
        {"vrai/faux", 1, -1, [](Integer m) { return TMethodesBooleen::Comparer(true, false, m, {}); }},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(c.Comparer(0), c.Mode0) << c.Libelle;
        EXPECT_EQ(c.Comparer(1), c.Mode1) << c.Libelle;
        EXPECT_EQ(c.Comparer(2), c.Mode0) << c.Libelle;
    }
    EXPECT_TRUE(TMethodesString::EstValeurNulle(QString()));
    EXPECT_FALSE(TMethodesString::EstValeurNulle(u" "_s));
    EXPECT_FALSE(TMethodesBooleen::EstValeurNulle(false));
    EXPECT_FALSE(TMethodesInteger::EstValeurNulle(0));
    EXPECT_FALSE(TMethodesCardinal::EstValeurNulle(0));
}

TEST(ParametresTypes, AssignerCopiesASameKindAndRefusesAnother)
{
    Ref<IParametreInteger> source = TParametreInteger::Creer(42, u"Duree"_s);
    source->SetLibererValeur(true);
    Ref<IParametreInteger> cible = TParametreInteger::Creer(0, u"Autre"_s);
    cible->Assigner(source.Get());
    EXPECT_EQ(cible->GetNom(), u"Duree"_s);
    EXPECT_TRUE(cible->GetLibererValeur());
    EXPECT_EQ(cible->GetValeur(), 42);

    Ref<IParametreString> texte = TParametreString::Creer(u"a"_s, u"Texte"_s);
    EXPECT_THROW(texte->Assigner(source.Get()), EIntfCastError);
    EXPECT_EQ(texte->GetNom(), u"Texte"_s);
    EXPECT_EQ(texte->GetValeur(), u"a"_s);
}

class DictionnaireParametres : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dico = Nouveau<TDictionnaireParametres>();
        dico->Ajouter(TParametreInteger::Creer(3, u"Duree"_s));
        dico->Ajouter(TParametreString::Creer(u"salle"_s, u"Nom"_s));
        dico->Ajouter(TParametreCardinalArray::Creer({4, 5}, u"Numeros"_s));
    }
    void TearDown() override { Liberer(dico); }

    TDictionnaireParametres* dico = nullptr;
};

TEST_F(DictionnaireParametres, TryGetAnswersPresentValuesAndLeavesTheVariableOtherwise)
{
    Integer duree = -7;
    EXPECT_TRUE(dico->TryGetInteger(u"Duree"_s, duree));
    EXPECT_EQ(duree, 3);
    Integer absent = -7;
    EXPECT_FALSE(dico->TryGetInteger(u"duree"_s, absent)); // names compare exactly
    EXPECT_EQ(absent, -7);
    TCardinalDynArray numeros;
    EXPECT_TRUE(dico->TryGetCardinalArray(u"Numeros"_s, numeros));
    EXPECT_EQ(numeros, (TCardinalDynArray{4, 5}));
    Integer mauvais = 0;
    EXPECT_THROW(dico->TryGetInteger(u"Nom"_s, mauvais), EIntfCastError);
}

TEST_F(DictionnaireParametres, GetOfAnUnknownNameRaisesAFileReadingError)
{
    EXPECT_EQ(dico->GetString(u"Nom"_s), u"salle"_s);
    try {
        dico->GetInteger(u"Inconnu"_s);
        FAIL() << "no exception";
    } catch (const EExceptionLectureFichier& e) {
        EXPECT_EQ(e.Message(), u"Nom de paramètres inconnu"_s);
        auto& modifiable = const_cast<EExceptionLectureFichier&>(e);
        ASSERT_TRUE(modifiable.GetResultat());
        EXPECT_TRUE(modifiable.GetResultat()->EstErreur());
        EXPECT_EQ(modifiable.GetResultat()->GetMessage(), u"Nom de paramètres inconnu"_s);
    }
    EXPECT_THROW(dico->GetDouble(u"Duree"_s), EIntfCastError);
    EXPECT_THROW(dico->Ajouter(TParametreInteger::Creer(9, u"Duree"_s)), EListError);
    EXPECT_EQ(dico->GetInteger(u"Duree"_s), 3);
}

// A second parameter class for the string type: the type keeps the first.
class TParametreStringBis : public TParametreModele<IParametreString, TMethodesString>
{
    CV_CLASSE(TParametreStringBis, TCustomParametre)
    TParametreStringBis() = default;
};

TEST(ParametresTypes, ClassesAndValueTypesAreLinkedInTheirMetaInformation)
{
    const Ref<IMetaInfoClasse> classe = TSingletonMetaInfo::GetMetaInfoClasse(TParametreString::Classe());
    const Ref<IAvecMetaInfoTypeDonnee> type = classe.Interroger<IAvecMetaInfoTypeDonnee>();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetMetaInfoTypeDonnee()->GetNom(), u"STRING"_s);
    const Ref<IAvecClasseParametre> retour = type->GetMetaInfoTypeDonnee().Interroger<IAvecClasseParametre>();
    ASSERT_TRUE(retour);
    EXPECT_EQ(retour->GetMetaInfoClasseParametre().Identite(), classe.Identite());

    TCustomParametre::DeclarerMetaInfoClasseParametre<TParametreStringBis>();
    EXPECT_EQ(retour->GetMetaInfoClasseParametre().Identite(), classe.Identite());

    // Alternative names find the same type.
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"TBytes"_s).Identite(), TMethodesByteArray::DeclarerMetaInfo().Identite());
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"LongWord"_s).Identite(), TMethodesCardinal::DeclarerMetaInfo().Identite());
    EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(u"IParametreDateTime"_s));
}

} // namespace
