#include "compat/xml/DomXml.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TDocumentXml Charger(const QString& texte)
{
    TDocumentXml doc = TDocumentXml::Creer();
    doc.LoadXML(texte);
    return doc;
}

std::vector<std::string> Noms(const TListeNoeudsXml& liste)
{
    std::vector<std::string> r;
    for (const TNoeudXml& n : liste)
        r.push_back((n.NodeName() + u'=' + n.Text()).toStdString());
    return r;
}

TEST(DomXml, LectureDesNoeudsEtDeLeursValeurs)
{
    TDocumentXml doc = Charger(QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
        "<racine a=\"1\" b=\"x&amp;y\"><!--c--><e>t&lt;1<![CDATA[<cd>]]></e><?pi data?></racine>"));
    EXPECT_TRUE(doc.AvecDeclaration());
    EXPECT_EQ(doc.NodeType(), ntDocument);
    EXPECT_EQ(doc.NodeName(), "#document");
    const TNoeudXml racine = doc.DocumentElement();
    ASSERT_FALSE(racine.EstNul());
    EXPECT_EQ(racine.NodeName(), "racine");
    EXPECT_EQ(racine.NodeValue(), "");
    EXPECT_EQ(racine.GetAttribute(QStringLiteral("b")), "x&y");
    EXPECT_EQ(racine.GetAttribute(QStringLiteral("absent")), "");
    EXPECT_FALSE(racine.HasAttribute(QStringLiteral("absent")));
    EXPECT_EQ(racine.GetAttributeNode(QStringLiteral("a")).NodeType(), ntAttribut);
    EXPECT_TRUE(racine.GetAttributeNode(QStringLiteral("a")).ParentNode().EstNul());

    struct Cas
    {
        TTypeNoeudXml type;
        const char* nom;
        const char* valeur;
    };
    const std::vector<Cas> attendus = {
        {ntCommentaire, "#comment", "c"},
        {ntElement, "e", ""},
        {ntInstruction, "pi", "data"},
    };
    const TListeNoeudsXml fils = racine.ChildNodes();
    ASSERT_EQ(fils.Length(), Integer(attendus.size()));
    for (Integer i = 0; i < fils.Length(); ++i) {
        EXPECT_EQ(fils.Item(i).NodeType(), attendus[i].type);
        EXPECT_EQ(fils.Item(i).NodeName(), attendus[i].nom);
        EXPECT_EQ(fils.Item(i).NodeValue(), attendus[i].valeur);
    }
    EXPECT_TRUE(fils.Item(3).EstNul());
    const TNoeudXml e = fils.Item(1);
    EXPECT_EQ(e.Text(), "t<1<cd>");
    EXPECT_EQ(e.LastChild().NodeType(), ntCDATA);
    EXPECT_EQ(e.LastChild().NodeName(), "#cdata-section");
    EXPECT_EQ(e.ParentNode(), racine);
    EXPECT_EQ(e.OwnerDocument(), doc);
}

TEST(DomXml, DocumentIncorrectRefuseSansToucherAuContenu)
{
    TDocumentXml doc = Charger(QStringLiteral("<a/>"));
    const std::vector<QString> incorrects = {
        QStringLiteral("<a>"),
        QStringLiteral("<a></b>"),
        QStringLiteral(""),
        QStringLiteral("<a>&inconnue;</a>"),
        QStringLiteral("<a/><b/>"),
    };
    for (const QString& texte : incorrects) {
        SCOPED_TRACE(texte.toStdString());
        EXPECT_THROW(doc.LoadXML(texte), EDomXmlAnalyse);
        EXPECT_EQ(doc.DocumentElement().NodeName(), "a");
    }
    try {
        doc.LoadXML(QStringLiteral("<a>\n<b></c></a>"));
        FAIL();
    } catch (const EDomXmlAnalyse& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Document XML incorrect (ligne 2, colonne"))) << e.Message().toStdString();
    }
}

// A DOCTYPE is refused before any of its declarations is read, in every form.
TEST(DomXml, DocumentAvecDtdRefuse)
{
    const std::vector<QString> documents = {
        QStringLiteral("<!DOCTYPE r><r/>"),
        QStringLiteral("<!DOCTYPE r [<!ELEMENT r ANY>]><r/>"),
        QStringLiteral("<?xml version=\"1.0\"?>\n<!-- avant -->\n<!DOCTYPE r SYSTEM \"r.dtd\"><r/>"),
        QStringLiteral("<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]><r>&b;</r>"),
        QStringLiteral("<!DOCTYPE r PUBLIC \"-//X//DTD X//EN\" \"http://exemple.invalid/x.dtd\"><r/>"),
    };
    for (const QString& texte : documents) {
        SCOPED_TRACE(texte.toStdString());
        TDocumentXml doc = TDocumentXml::Creer();
        ASSERT_TRUE(doc.ProhibitDTD());
        try {
            doc.LoadXML(texte);
            FAIL() << "document accepté";
        } catch (const EDomXmlAnalyse& e) {
            EXPECT_EQ(e.Message(), QString(RS_DomXml::SDtdInterdite));
        }
        EXPECT_TRUE(doc.DocumentElement().EstNul());
        // The same refusal for bytes.
        EXPECT_THROW(doc.LoadBytes(texte.toUtf8()), EDomXmlAnalyse);
    }
}

// Even with DTDs allowed, nothing outside the document is ever read.
class DomXmlEntitesExternes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        Ecrire(QStringLiteral("secret.txt"), "SECRET-FICHIER");
        Ecrire(QStringLiteral("secret.dtd"), "<!ENTITY e \"SECRET-DTD\">");
        Ecrire(QStringLiteral("param.ent"), "<!ENTITY e \"SECRET-PARAM\">");
    }
    void Ecrire(const QString& nom, const QByteArray& contenu)
    {
        QFile f(FDossier.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    QString Url(const QString& nom) const { return QStringLiteral("file://") + FDossier.filePath(nom); }

    QTemporaryDir FDossier;
};

TEST_F(DomXmlEntitesExternes, AucuneEntiteExterneNEstChargee)
{
    const std::vector<QString> documents = {
        QStringLiteral("<!DOCTYPE r [<!ENTITY x SYSTEM \"%1\">]><r>&x;</r>").arg(Url(QStringLiteral("secret.txt"))),
        QStringLiteral("<!DOCTYPE r [<!ENTITY x SYSTEM \"%1\">]><r>&x;</r>").arg(FDossier.filePath(QStringLiteral("secret.txt"))),
        QStringLiteral("<!DOCTYPE r SYSTEM \"%1\"><r>&e;</r>").arg(Url(QStringLiteral("secret.dtd"))),
        QStringLiteral("<!DOCTYPE r [<!ENTITY % p SYSTEM \"%1\"> %p;]><r>&e;</r>").arg(Url(QStringLiteral("param.ent"))),
        QStringLiteral("<!DOCTYPE r [<!ENTITY x SYSTEM \"http://127.0.0.1:9/x\">]><r>&x;</r>"),
    };
    for (const QString& texte : documents) {
        SCOPED_TRACE(texte.toStdString());
        for (bool interdire : {true, false}) {
            TDocumentXml doc = TDocumentXml::Creer();
            doc.SetProhibitDTD(interdire);
            bool accepte = true;
            try {
                doc.LoadXML(texte);
            } catch (const EDomXmlAnalyse&) {
                accepte = false;
            }
            if (interdire) {
                EXPECT_FALSE(accepte);
            }
            if (accepte) {
                EXPECT_FALSE(doc.Xml().contains(QStringLiteral("SECRET"))) << doc.Xml().toStdString();
                EXPECT_FALSE(doc.DocumentElement().Text().contains(QStringLiteral("SECRET")));
            }
        }
    }
}

TEST(DomXml, DtdAutoriseeEntitesInternesRemplacees)
{
    TDocumentXml doc = TDocumentXml::Creer();
    doc.SetProhibitDTD(false);
    doc.LoadXML(QStringLiteral("<!DOCTYPE r [<!ENTITY n \"Nom\">]><r>&n;</r>"));
    EXPECT_EQ(doc.DocumentElement().Text(), "Nom");
}

TEST(DomXml, XPathAvecPrefixesDeSelectionNamespaces)
{
    TDocumentXml doc = Charger(QStringLiteral(
        "<racine xmlns=\"urn:defaut\" xmlns:b=\"urn:b\">"
        "<item n=\"1\">un</item><b:item n=\"2\">deux</b:item><item n=\"3\">trois</item>"
        "</racine>"));
    // Names without prefix are in no namespace for XPath 1.0.
    EXPECT_EQ(doc.SelectNodes(QStringLiteral("//item")).Length(), 0);
    EXPECT_THROW(doc.SelectNodes(QStringLiteral("//d:item")), EDomXml);

    doc.SetSelectionNamespaces(QStringLiteral("xmlns:d='urn:defaut'  xmlns:x=\"urn:b\""));
    EXPECT_EQ(Noms(doc.SelectNodes(QStringLiteral("//d:item"))), (std::vector<std::string>{"item=un", "item=trois"}));
    EXPECT_EQ(Noms(doc.SelectNodes(QStringLiteral("/d:racine/x:item"))), (std::vector<std::string>{"b:item=deux"}));
    const TNoeudXml racine = doc.DocumentElement();
    EXPECT_EQ(racine.SelectSingleNode(QStringLiteral("x:item/@n")).NodeValue(), "2");
    EXPECT_EQ(racine.SelectSingleNode(QStringLiteral("d:item[@n='3']")).Text(), "trois");
    EXPECT_TRUE(racine.SelectSingleNode(QStringLiteral("d:absent")).EstNul());
    const TNoeudXml deux = racine.SelectSingleNode(QStringLiteral("x:item"));
    EXPECT_EQ(deux.BaseName(), "item");
    EXPECT_EQ(deux.Prefix(), "b");
    EXPECT_EQ(deux.NamespaceURI(), "urn:b");

    // A bad value is refused and the prefixes in force stay.
    const std::vector<QString> incorrectes = {
        QStringLiteral("xmlns:a"),
        QStringLiteral("xmlns:a='urn:a"),
        QStringLiteral("xmlns:a='u'xmlns:b='v'"),
        QStringLiteral("xmln:a='u'"),
        QStringLiteral("xmlns:1a='u'"),
    };
    for (const QString& valeur : incorrectes) {
        SCOPED_TRACE(valeur.toStdString());
        EXPECT_THROW(doc.SetSelectionNamespaces(valeur), EDomXml);
    }
    EXPECT_EQ(doc.SelectNodes(QStringLiteral("//d:item")).Length(), 2);
    EXPECT_EQ(doc.SelectionNamespaces(), "xmlns:d='urn:defaut'  xmlns:x=\"urn:b\"");
    doc.SetSelectionNamespaces(QString());
    EXPECT_THROW(doc.SelectNodes(QStringLiteral("//d:item")), EDomXml);
}

TEST(DomXml, XPathIncorrecteOuSansNoeuds)
{
    TDocumentXml doc = Charger(QStringLiteral("<a><b/></a>"));
    EXPECT_THROW(doc.SelectNodes(QStringLiteral("//b[")), EDomXml);
    EXPECT_THROW(doc.SelectNodes(QStringLiteral("count(//b)")), EDomXml);
    EXPECT_THROW(TNoeudXml().SelectNodes(QStringLiteral("b")), EDomXml);
}

// Adjacent text nodes stay apart and removed nodes stay usable: the layout
// helpers hold text nodes while they add others next to them.
TEST(DomXml, EditionsSansFusionDeTextesNiNoeudsPerdus)
{
    TDocumentXml doc = TDocumentXml::Creer();
    TNoeudXml racine = doc.AppendChild(doc.CreateElement(QStringLiteral("r")));
    const TNoeudXml t1 = racine.AppendChild(doc.CreateTextNode(QStringLiteral("a")));
    const TNoeudXml t2 = racine.AppendChild(doc.CreateTextNode(QStringLiteral("b")));
    TNoeudXml e = doc.CreateElement(QStringLiteral("e"));
    racine.InsertBefore(e, t2);
    EXPECT_EQ(racine.ChildNodes().Length(), 3);
    EXPECT_EQ(racine.Xml(), "<r>a<e/>b</r>");
    racine.InsertBefore(doc.CreateTextNode(QStringLiteral("c")), t2);
    EXPECT_EQ(racine.ChildNodes().Length(), 4);
    EXPECT_EQ(t1.NextSibling(), e);

    // Moving within the tree.
    racine.AppendChild(e);
    EXPECT_EQ(racine.LastChild(), e);
    EXPECT_EQ(racine.Xml(), "<r>acb<e/></r>");

    // Removed, kept, changed, put back.
    racine.RemoveChild(e);
    EXPECT_TRUE(e.ParentNode().EstNul());
    e.SetAttribute(QStringLiteral("k"), QStringLiteral("v"));
    e.SetText(QStringLiteral("x"));
    racine.InsertBefore(e, t1);
    EXPECT_EQ(racine.Xml(), "<r><e k=\"v\">x</e>acb</r>");

    // SetText drops the old children, which stay usable.
    const TNoeudXml ancien = e.FirstChild();
    e.SetText(QString());
    EXPECT_FALSE(e.HasChildNodes());
    EXPECT_EQ(ancien.NodeValue(), "x");

    // Attributes.
    e.SetAttribute(QStringLiteral("k"), QStringLiteral("w&<\"\t\r\n"));
    EXPECT_EQ(e.GetAttribute(QStringLiteral("k")), "w&<\"\t\r\n");
    EXPECT_EQ(e.Attributes().Length(), 1);
    const TNoeudXml attribut = e.GetAttributeNode(QStringLiteral("k"));
    e.RemoveAttribute(QStringLiteral("k"));
    e.RemoveAttribute(QStringLiteral("k"));
    EXPECT_FALSE(e.HasAttribute(QStringLiteral("k")));
    EXPECT_EQ(attribut.NodeValue(), "w&<\"\t\r\n");
}

TEST(DomXml, InsertionsRefusees)
{
    TDocumentXml doc = TDocumentXml::Creer();
    TNoeudXml racine = doc.AppendChild(doc.CreateElement(QStringLiteral("r")));
    TNoeudXml fils = racine.AppendChild(doc.CreateElement(QStringLiteral("f")));
    TDocumentXml autre = TDocumentXml::Creer();
    const TNoeudXml etranger = autre.CreateElement(QStringLiteral("x"));

    EXPECT_THROW(racine.AppendChild(etranger), EDomXml);
    EXPECT_THROW(fils.AppendChild(racine), EDomXml);
    EXPECT_THROW(fils.AppendChild(fils), EDomXml);
    EXPECT_THROW(doc.AppendChild(doc.CreateElement(QStringLiteral("deuxieme"))), EDomXml);
    EXPECT_THROW(doc.AppendChild(doc.CreateTextNode(QStringLiteral("t"))), EDomXml);
    EXPECT_THROW(racine.InsertBefore(doc.CreateElement(QStringLiteral("y")), doc.CreateElement(QStringLiteral("z"))), EDomXml);
    EXPECT_THROW(fils.RemoveChild(racine), EDomXml);
    EXPECT_THROW(racine.AppendChild(racine.GetAttributeNode(QStringLiteral("absent"))), EDomXml);
    EXPECT_THROW(doc.CreateElement(QStringLiteral("a b")), EDomXml);
    EXPECT_THROW(doc.CreateElement(QString()), EDomXml);
    EXPECT_THROW(racine.SetAttribute(QStringLiteral("1x"), QStringLiteral("v")), EDomXml);
    EXPECT_EQ(racine.Xml(), "<r><f/></r>");
}

TEST(DomXml, SerialisationEtRelecture)
{
    TDocumentXml doc = TDocumentXml::Creer(true);
    TNoeudXml racine = doc.AppendChild(doc.CreateElement(QStringLiteral("p:r"), QStringLiteral("urn:p")));
    racine.SetAttribute(QStringLiteral("a"), QStringLiteral("1 < 2 & \"3\""));
    racine.AppendChild(doc.CreateTextNode(QStringLiteral("\r\n\tx > y & é\r\n")));
    racine.AppendChild(doc.CreateComment(QStringLiteral(" note ")));
    racine.AppendChild(doc.CreateCDATASection(QStringLiteral("a]]>b")));
    const QString attendu = QStringLiteral(
        "<?xml version=\"1.0\"?>\r\n"
        "<p:r xmlns:p=\"urn:p\" a=\"1 &lt; 2 &amp; &quot;3&quot;\">\r\n\tx &gt; y &amp; é\r\n"
        "<!-- note --><![CDATA[a]]]]><![CDATA[>b]]></p:r>\r\n");
    EXPECT_EQ(doc.Xml(), attendu);
    EXPECT_EQ(doc.XmlPourEncodage(QStringLiteral("UTF-8")).left(40), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");

    TDocumentXml relu = Charger(doc.Xml());
    EXPECT_TRUE(relu.AvecDeclaration());
    EXPECT_EQ(relu.DocumentElement().GetAttribute(QStringLiteral("a")), "1 < 2 & \"3\"");
    EXPECT_EQ(relu.DocumentElement().NamespaceURI(), "urn:p");
    EXPECT_EQ(relu.DocumentElement().Text(), "\n\tx > y & é\na]]>b");
    // Line breaks in text are normalised by the load, as the XML rules say.
    QString normalise = attendu;
    normalise.replace(QStringLiteral(">\r\n\tx"), QStringLiteral(">\n\tx")).replace(QStringLiteral("é\r\n<"), QStringLiteral("é\n<"));
    EXPECT_EQ(relu.Xml(), normalise);

    TDocumentXml sansDeclaration = Charger(QStringLiteral("<a/>"));
    EXPECT_FALSE(sansDeclaration.AvecDeclaration());
    EXPECT_EQ(sansDeclaration.Xml(), "<a/>\r\n");
}

// U+FEFF is a name and text character once the document is parsed: a name,
// a value or a text that begins with it keeps it, and the document prints
// as it reads.
TEST(DomXml, UnFEFFEnTeteDeNomOuDeTexteEstGarde)
{
    const QString feff(QChar(0xFEFF));
    TDocumentXml doc = TDocumentXml::Creer();
    doc.LoadBytes(QStringLiteral("%1<r %1=\"%1v\"><%1e>%1t</%1e></r>").arg(feff).toUtf8());
    const TNoeudXml racine = doc.DocumentElement();
    EXPECT_EQ(racine.GetAttribute(feff), feff + u'v');
    EXPECT_EQ(racine.FirstChild().NodeName(), feff + u'e');
    EXPECT_EQ(racine.FirstChild().Text(), feff + u't');
    const QString texte = doc.Xml();
    EXPECT_EQ(texte, QStringLiteral("<r %1=\"%1v\"><%1e>%1t</%1e></r>\r\n").arg(feff));
    TDocumentXml relu = Charger(texte);
    EXPECT_EQ(relu.Xml(), texte);
}

TEST(DomXml, OctetsDecodesParMarqueOuDeclaration)
{
    struct Cas
    {
        QByteArray octets;
        bool declaration;
    };
    const QString texte = QStringLiteral("<?xml version=\"1.0\"?><r>é€</r>");
    QByteArray utf16le("\xFF\xFE", 2);
    QByteArray utf16be("\xFE\xFF", 2);
    for (QChar c : texte) {
        utf16le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        utf16be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    const std::vector<Cas> cas = {
        {QByteArray("\xEF\xBB\xBF") + texte.toUtf8(), true},
        {texte.toUtf8(), true},
        {utf16le, true},
        {utf16be, true},
        {QByteArray("<r>\xC3\xA9\xE2\x82\xAC</r>"), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.octets.toHex().toStdString());
        TDocumentXml doc = TDocumentXml::Creer();
        doc.LoadBytes(c.octets);
        EXPECT_EQ(doc.DocumentElement().Text(), "é€");
        EXPECT_EQ(doc.AvecDeclaration(), c.declaration);
    }
    TDocumentXml latin = TDocumentXml::Creer();
    latin.LoadBytes(QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xE9</r>"));
    EXPECT_EQ(latin.DocumentElement().Text(), "é");
    // A text is taken as it is, whatever its declaration says.
    EXPECT_EQ(Charger(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>é</r>")).DocumentElement().Text(), "é");
}

TEST(DomXml, LesNoeudsGardentLeurDocumentEnVie)
{
    TNoeudXml garde;
    TNoeudXml orphelin;
    {
        TDocumentXml doc = Charger(QStringLiteral("<r><a>1</a><b>2</b></r>"));
        garde = doc.DocumentElement().FirstChild();
        orphelin = doc.DocumentElement().RemoveChild(doc.DocumentElement().LastChild());
        // Reloading keeps the nodes of the former content valid.
        doc.LoadXML(QStringLiteral("<autre/>"));
        EXPECT_EQ(doc.DocumentElement().NodeName(), "autre");
        EXPECT_THROW(doc.DocumentElement().AppendChild(garde), EDomXml);
    }
    EXPECT_EQ(garde.Text(), "1");
    EXPECT_EQ(orphelin.Xml(), "<b>2</b>");
    EXPECT_EQ(garde.OwnerDocument().DocumentElement().NodeName(), "autre");

    // Every copy of a document handle sees what a load put in it.
    const TDocumentXml a = Charger(QStringLiteral("<un/>"));
    const TDocumentXml b = a;
    b.LoadXML(QStringLiteral("<deux/>"));
    EXPECT_EQ(a.DocumentElement().NodeName(), "deux");
    EXPECT_EQ(a.ChildNodes().Length(), 1);
    EXPECT_EQ(a, b);
}

TEST(DomXml, ChargementDUnFichier)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString nom = dossier.filePath(QStringLiteral("d.xml"));
    {
        QFile f(nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\xEF\xBB\xBF<r>x</r>");
    }
    TDocumentXml doc = TDocumentXml::Creer();
    doc.Load(nom);
    EXPECT_EQ(doc.DocumentElement().Text(), "x");
    EXPECT_THROW(doc.Load(dossier.filePath(QStringLiteral("absent.xml"))), EDomXmlAnalyse);
    EXPECT_EQ(doc.DocumentElement().Text(), "x");
}

} // namespace
