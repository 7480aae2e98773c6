#include "core/serialization/SauvegardeurXml.h"

#include "core/serialization/XmlDocument.h"

#include "SauvegardeurArbreTest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace essai_sauvegardeurs;
using namespace Qt::StringLiterals;
using TypeValeurProp = TProprietes::TypeValeurProp;
using TypeSet = TEncodageSetOf::TypeSetOf;

struct TArbre
{
    TProprietes* p = Nouveau<TProprietes>();
    explicit TArbre(TProprietes* q = nullptr) : p(q ? q : Nouveau<TProprietes>()) {}
    ~TArbre() { Liberer(p); }
    TProprietes* operator->() const { return p; }
};

TNoeudXml Element(const QString& xml)
{
    const TDocumentXml doc = TDocumentXml::Creer();
    doc.LoadXML(xml);
    return doc.DocumentElement();
}

TEST(SauvegardeurXml, FichierDeReference)
{
    TArbre arbre(ArbreReference());
    const TDocumentXml doc = TDocumentXml::Creer(true);
    const TNoeudXml racine = doc.AppendChild(doc.CreateElement(QStringLiteral("Racine")));
    TSauvegardeurXML::EcrireXML(arbre.p, racine);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString nom = dossier.filePath(QStringLiteral("p.xml"));
    FormaterEtEnregistrerDocumentXml(doc, nom);
    const QByteArray reference = LireFichier(FichierReference("SauvegardeurXml.xml"));
    ComparerAuFichier(LireFichier(nom), "SauvegardeurXml.xml", reference);

    const TDocumentXml relu = TDocumentXml::Creer();
    relu.LoadBytes(reference);
    TArbre lu;
    TSauvegardeurXML::LireXML(lu.p, relu.DocumentElement());
    ExpectArbresEgaux(lu.p, arbre.p);
}

TEST(SauvegardeurXml, DispositionDUnNiveau)
{
    TArbre arbre;
    arbre->Ajouter(QStringLiteral("Largeur"), 120);
    arbre->Ajouter(QStringLiteral("Titre"), QStringLiteral("Bonjour"));
    arbre->Ajouter(QStringLiteral("Filtre.Actif"), true);
    arbre->Ajouter(QStringLiteral("Vide"), QString());
    const TNoeudXml e = Element(QStringLiteral("<e><deja/></e>"));
    TSauvegardeurXML::EcrireXML(arbre.p, e);
    EXPECT_EQ(e.Xml(),
              "<e><deja/><Proprietes nom=\"Filtre\"><Boolean nom=\"Actif\" val=\"-1\"/></Proprietes>"
              "<Integer nom=\"Largeur\" val=\"120\"/><String nom=\"Titre\">Bonjour</String><String nom=\"Vide\"/></e>");
    // Reading takes the element's children only; "deja" is not a kind.
    TArbre lu;
    EXPECT_THROW(TSauvegardeurXML::LireXML(lu.p, e), EExceptionSauvegardeurXML);
    e.RemoveChild(e.FirstChild());
    TSauvegardeurXML::LireXML(lu.p, e);
    ExpectArbresEgaux(lu.p, arbre.p);
    EXPECT_EQ(lu->Get(QStringLiteral("Vide"), QStringLiteral("d")), "");
}

TEST(SauvegardeurXml, LectureDesValeurs)
{
    struct Cas
    {
        const char* element;
        std::function<void(const TProprietes*)> verifier;
    };
    const std::vector<Cas> cas = {
        {"<Extended nom=\"x\" val=\"2.5\"/>", [](const TProprietes* p) { EXPECT_EQ(double(p->GetAvecException(QStringLiteral("x"))), 2.5); }},
        {"<Integer nom=\"x\" val=\"$1F\"/>", [](const TProprietes* p) { EXPECT_EQ(p->Get(QStringLiteral("x"), 0), 31); }},
        {"<Cardinal nom=\"x\" val=\"4294967297\"/>", [](const TProprietes* p) { EXPECT_EQ(p->Get(QStringLiteral("x"), 0u), 1u); }},
        {"<Int64 nom=\"x\" val=\"-9000000000\"/>", [](const TProprietes* p) { EXPECT_EQ(Int64(p->GetAvecException(QStringLiteral("x"))), -9000000000LL); }},
        {"<TDateTime nom=\"x\" val=\"45123.25\"/>", [](const TProprietes* p) { EXPECT_EQ(p->Get(QStringLiteral("x"), TDateTime()), TDateTime(45123.25)); }},
        {"<Boolean nom=\"x\" val=\"True\"/>", [](const TProprietes* p) { EXPECT_TRUE(p->Get(QStringLiteral("x"), false)); }},
        {"<Boolean nom=\"x\" val=\"5\"/>", [](const TProprietes* p) { EXPECT_TRUE(p->Get(QStringLiteral("x"), false)); }},
        {"<Boolean nom=\"x\" val=\"0\"/>", [](const TProprietes* p) { EXPECT_FALSE(p->Get(QStringLiteral("x"), true)); }},
        {"<String nom=\"x\">a\nb\rc\r\nd</String>", [](const TProprietes* p) { EXPECT_EQ(p->Get(QStringLiteral("x"), QString()), "a\r\nb\r\nc\r\nd"); }},
        {"<String nom=\"x\"/>", [](const TProprietes* p) { EXPECT_EQ(p->Get(QStringLiteral("x"), QStringLiteral("d")), ""); }},
        {"<Set nom=\"x\">0302</Set>", [](const TProprietes* p) {
             TypeSet s;
             p->GetSet(QStringLiteral("x"), s);
             EXPECT_EQ(s, (TypeSet{0, 1, 9}));
         }},
        {"<Set nom=\"x\">01ZZ02</Set>", [](const TProprietes* p) {
             TypeSet s;
             p->GetSet(QStringLiteral("x"), s);
             EXPECT_EQ(s, (TypeSet{0}));
         }},
        {"<Blob nom=\"x\">0aFF1</Blob>", [](const TProprietes* p) { EXPECT_EQ(p->GetBlob(QStringLiteral("x")), QByteArray("\x0A\xFF", 2)); }},
        {"<Blob nom=\"x\"/>", [](const TProprietes* p) {
             EXPECT_EQ(p->GetAvecException(QStringLiteral("x")).TypeProp, TProprietes::tvBlob);
             EXPECT_TRUE(p->GetBlob(QStringLiteral("x")).isEmpty());
         }},
        {"<Integer nom=\"a.b\" val=\"1\"/>", [](const TProprietes* p) { EXPECT_EQ(p->Get(QStringLiteral("a.b"), 0), 1); }},
        {"<Proprietes nom=\"s\"/>", [](const TProprietes* p) { EXPECT_EQ(p->Get(QStringLiteral("s"), static_cast<TProprietes*>(nullptr))->NbProprietes(), 0); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.element);
        TArbre lu;
        lu->Ajouter(QStringLiteral("ancien"), 1);
        TSauvegardeurXML::LireXML(lu.p, Element(QStringLiteral("<e>%1<!--commentaire--></e>").arg(QString::fromUtf8(c.element))));
        EXPECT_FALSE(lu->ProprieteExiste(QStringLiteral("ancien")));
        c.verifier(lu.p);
    }
}

// The tree keeps what was read before the failure.
TEST(SauvegardeurXml, ErreursDeLecture)
{
    struct Cas
    {
        const char* elements;
        std::string message;
    };
    const std::vector<Cas> cas = {
        {"<Integer nom=\"a\" val=\"1\"/><Float nom=\"b\" val=\"1\"/>", "Tag de type inconnu : Float"},
        {"<Integer nom=\"a\" val=\"1\"/><Integer nom=\"b\" val=\"1 \"/>", "'1 ' n'est pas une valeur entière correcte"},
        {"<Integer nom=\"a\" val=\"1\"/><Double nom=\"b\" val=\"1,5\"/>", "'1,5' n'est pas une valeur en virgule flottante correcte"},
        {"<Integer nom=\"a\" val=\"1\"/><Integer nom=\"A\" val=\"2\"/>", "La liste de chaînes n'autorise pas les doublons"},
        {"<Integer nom=\"a\" val=\"1\"/><Proprietes nom=\"s\"><Integer nom=\"x\"/></Proprietes>", "'' n'est pas une valeur entière correcte"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.elements);
        TArbre lu;
        try {
            TSauvegardeurXML::LireXML(lu.p, Element(QStringLiteral("<e>%1</e>").arg(QString::fromUtf8(c.elements))));
            ADD_FAILURE() << "aucune exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message().toStdString(), c.message);
        }
        EXPECT_EQ(lu->NbProprietes(), 1);
        EXPECT_EQ(lu->Get(QStringLiteral("a"), 0), 1);
    }
}

// What the saver writes reads back equal through a file, or is refused when
// writing, with nothing appended: a file must never be refused when read
// back because of what was written in it. Trees read from TLV carry any
// name and any value.
TEST(SauvegardeurXml, CeQuiEstEcritSeRelitEgalOuEstRefuseAuDepart)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Cas
    {
        const char* Nom;
        std::function<void(TProprietes*)> Remplir;
        std::string Refus; // empty: reads back equal
    };
    const std::vector<Cas> cas = {
        {"tab, line feed and carriage return in names",
         [](TProprietes* p) {
             p->Ajouter(QStringLiteral("a\tb"), 1);
             p->Ajouter(QStringLiteral("c\nd.e\rf"), 2);
         },
         ""},
        {"characters beyond the basic plane", [](TProprietes* p) { p->Ajouter(u"\U0001F600"_s, u"\U0001F4C5"_s); }, ""},
        {"a control character in a name", [](TProprietes* p) { p->Ajouter(QStringLiteral("a\x01" "b"), 1); },
         "EcrireXML : caractère U+0001 interdit en XML dans le nom de la propriété \"a?b\""},
        {"a NUL in a name that would become another's",
         [](TProprietes* p) {
             p->Ajouter(QStringLiteral("S.a"), 1);
             p->Ajouter(QStringLiteral("S.") + QString(QChar(u'a')) + QChar(0) + QChar(u'b'), 2);
         },
         "EcrireXML : caractère U+0000 interdit en XML dans le nom de la propriété \"S.a?b\""},
        {"a lone surrogate in a name", [](TProprietes* p) { p->Ajouter(QString(QChar(0xD800)), 1); },
         "EcrireXML : caractère U+D800 interdit en XML dans le nom de la propriété \"?\""},
        {"a control character in a text", [](TProprietes* p) { p->Ajouter(QStringLiteral("t"), QStringLiteral("x\x02y")); },
         "EcrireXML : caractère U+0002 interdit en XML dans la valeur de la propriété \"t\""},
        {"U+FFFF in a text", [](TProprietes* p) { p->Ajouter(QStringLiteral("t"), QString(QChar(0xFFFF))); },
         "EcrireXML : caractère U+FFFF interdit en XML dans la valeur de la propriété \"t\""},
        {"a NaN double", [nan](TProprietes* p) { p->Ajouter(QStringLiteral("d"), nan); },
         "EcrireXML : la propriété \"d\" n'a pas de valeur finie (NAN)"},
        {"an infinite double", [](TProprietes* p) { p->Ajouter(QStringLiteral("d"), -std::numeric_limits<double>::infinity()); },
         "EcrireXML : la propriété \"d\" n'a pas de valeur finie (-INF)"},
        {"a NaN date-time", [nan](TProprietes* p) { p->Ajouter(QStringLiteral("h"), TDateTime(nan)); },
         "EcrireXML : la propriété \"h\" n'a pas de valeur finie (NAN)"},
        {"the largest double and the smallest", [](TProprietes* p) {
             p->Ajouter(QStringLiteral("max"), std::numeric_limits<double>::max());
             p->Ajouter(QStringLiteral("min"), -std::numeric_limits<double>::denorm_min());
         }, ""},
        {"a date-time to the last bit", [](TProprietes* p) { p->Ajouter(QStringLiteral("h"), TDateTime(46000.123456789012)); }, ""},
    };
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TArbre arbre;
        c.Remplir(arbre.p);
        const TDocumentXml doc = TDocumentXml::Creer(true);
        const TNoeudXml racine = doc.AppendChild(doc.CreateElement(QStringLiteral("Options")));
        if (!c.Refus.empty()) {
            try {
                TSauvegardeurXML::EcrireXML(arbre.p, racine);
                ADD_FAILURE() << "aucune exception";
            } catch (const EExceptionSauvegardeurXML& e) {
                EXPECT_EQ(e.Message().toStdString(), c.Refus);
            }
            EXPECT_FALSE(racine.HasChildNodes());
            continue;
        }
        TSauvegardeurXML::EcrireXML(arbre.p, racine);
        const QString nom = dossier.filePath(QStringLiteral("o.xml"));
        EnregistrerDocumentXml(doc, nom, TEncoding::UTF8());
        const TDocumentXml relu = TDocumentXml::Creer();
        relu.Load(nom);
        TArbre lu;
        TSauvegardeurXML::LireXML(lu.p, relu.DocumentElement());
        ExpectArbresEgaux(lu.p, arbre.p);
    }
}

// Numbers keep their short form when it reads back equal.
TEST(SauvegardeurXml, LesNombresGardentLeurFormeCourte)
{
    TArbre arbre;
    arbre->Ajouter(QStringLiteral("a"), 0.1);
    arbre->Ajouter(QStringLiteral("b"), 1.0 / 3);
    arbre->Ajouter(QStringLiteral("c"), TDateTime(45000.5));
    arbre->Ajouter(QStringLiteral("d"), std::numeric_limits<double>::max());
    const TNoeudXml e = Element(QStringLiteral("<e/>"));
    TSauvegardeurXML::EcrireXML(arbre.p, e);
    EXPECT_EQ(e.Xml(), "<e><Double nom=\"a\" val=\"0.1\"/><Double nom=\"b\" val=\"0.333333333333333\"/>"
                       "<TDateTime nom=\"c\" val=\"45000.5\"/><Double nom=\"d\" val=\"1.7976931348623157E308\"/></e>");
}

TEST(SauvegardeurXml, TexteDesEnsembles)
{
    struct CasEncodage
    {
        TypeSet ensemble;
        const char* texte;
    };
    TypeSet tout;
    for (int i = 0; i <= 255; ++i)
        tout.Inclure(i);
    const std::vector<CasEncodage> encodages = {
        {{}, "[]"}, {{1, 2, 3, 5}, "[1..3,5]"}, {{3, 4}, "[3..4]"}, {tout, "[0..255]"}, {{0, 254, 255}, "[0,254..255]"}, {{7}, "[7]"},
    };
    for (const CasEncodage& c : encodages) {
        QString texte;
        EXPECT_TRUE(TEncodageSetOf::EncoderSetOfEnCHaine(texte, c.ensemble));
        EXPECT_EQ(texte, c.texte);
        TypeSet relu;
        EXPECT_TRUE(TEncodageSetOf::DecoderChaineEnSetOf(texte, relu));
        EXPECT_EQ(relu, c.ensemble) << c.texte;
    }

    struct CasDecodage
    {
        const char* texte;
        bool resultat;
        TypeSet ensemble;
    };
    const std::vector<CasDecodage> decodages = {
        {"[ 1..3 , 5 ]", true, {1, 2, 3, 5}},
        {"  [1,2]  ", true, {1, 2}},
        {"[7,1 ..3]", false, {7}},
        {"[5..3]", true, {}},
        {"[]", true, {}},
        {"[ ]", true, {}},
        {"1,2", false, {}},
        {"[1..]", true, {1}},
        {"[300]", true, {44}},
        {"[$10]", true, {16}},
        {"[1..2..3]", false, {}},
        {"[1,,2]", false, {1}},
        {"[a]", false, {}},
        {"[", false, {}},
        {"]", false, {}},
        {"[1 ]", true, {1}},
    };
    for (const CasDecodage& c : decodages) {
        TypeSet ensemble{200};
        EXPECT_EQ(TEncodageSetOf::DecoderChaineEnSetOf(QString::fromUtf8(c.texte), ensemble), c.resultat) << c.texte;
        EXPECT_EQ(ensemble, c.ensemble) << c.texte;
    }
}

} // namespace
