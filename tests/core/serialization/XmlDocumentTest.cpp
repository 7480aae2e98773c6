#include "core/serialization/XmlDocument.h"

#include "core/object/Instanciateurs.h"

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

// The text of a node with its line breaks and tabs made visible.
std::string Visible(const QString& xml)
{
    QString s = xml;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("|")).replace(QStringLiteral("\t"), QStringLiteral("~"));
    return s.toStdString();
}

TEST(XmlDocument, LecturesAvecValeursParDefaut)
{
    const TDocumentXml doc = Charger(QStringLiteral(
        "<r><v>12</v><a n=\"5\"/><b>TRUE</b><c>1</c><d>yes</d><e>0</e><f/><h>$10</h><x>douze</x>"
        "<k><![CDATA[<brut>]]></k></r>"));
    const TNoeudXml r = doc.DocumentElement();
    const TNoeudXml nul;

    EXPECT_EQ(LireValeurXml(r.SelectSingleNode(QStringLiteral("v")), QString(), QStringLiteral("d")), "12");
    EXPECT_EQ(LireValeurXml(r, QStringLiteral("a/@n"), QStringLiteral("d")), "5");
    EXPECT_EQ(LireValeurXml(r, QStringLiteral("absent"), QStringLiteral("d")), "d");
    EXPECT_EQ(LireValeurXml(nul, QString(), QStringLiteral("d")), "d");
    EXPECT_EQ(LireValeurXml(r, QStringLiteral("f"), QStringLiteral("d")), "");
    EXPECT_THROW(LireValeurXml(nul, QStringLiteral("v"), QStringLiteral("d")), EDomXml);
    EXPECT_EQ(LireValeurNoeud(nul, QStringLiteral("v")), "");
    EXPECT_EQ(LireValeurNoeud(r, QStringLiteral("v")), "");
    EXPECT_EQ(LireValeurNoeud(r, QStringLiteral("v/text()")), "12");
    EXPECT_EQ(LireTexteNoeud(r.SelectSingleNode(QStringLiteral("v"))), "12");

    struct CasBooleen
    {
        const char* path;
        bool defaut;
        bool attendu;
    };
    const std::vector<CasBooleen> booleens = {
        {"b", false, true}, {"c", false, true}, {"d", true, false}, {"e", true, false},
        {"absent", true, true}, {"absent", false, false}, {"f", true, true},
    };
    for (const CasBooleen& c : booleens)
        EXPECT_EQ(LireBooleenXml(r, QString::fromUtf8(c.path), c.defaut), c.attendu) << c.path;

    struct CasEntier
    {
        const char* path;
        Integer attendu;
    };
    const std::vector<CasEntier> entiers = {{"v", 12}, {"h", 16}, {"x", -1}, {"f", -1}, {"absent", -1}, {"a/@n", 5}};
    for (const CasEntier& c : entiers)
        EXPECT_EQ(LireEntierXml(r, QString::fromUtf8(c.path), -1), c.attendu) << c.path;

    EXPECT_EQ(LireAttributXml(r.SelectSingleNode(QStringLiteral("a")), QStringLiteral("n")), "5");
    EXPECT_EQ(LireAttributXml(r, QStringLiteral("n")), "");
    EXPECT_EQ(NoeudCDATA(r, QStringLiteral("k")).NodeValue(), "<brut>");
    EXPECT_TRUE(NoeudCDATA(r, QStringLiteral("v")).EstNul());
    EXPECT_TRUE(NoeudCDATA(r, QStringLiteral("a/@n")).EstNul());
    EXPECT_TRUE(NoeudCDATA(r, QStringLiteral("absent")).EstNul());
    TNoeudXml trouve;
    EXPECT_TRUE(TrySelectionnerNoeud(r, QStringLiteral("v"), trouve));
    EXPECT_EQ(trouve.NodeName(), "v");
    EXPECT_FALSE(TrySelectionnerNoeud(r, QStringLiteral("w"), trouve));
    EXPECT_TRUE(trouve.EstNul());
    EXPECT_TRUE(NoeudExiste(r, QStringLiteral("k")));
    EXPECT_EQ(SelectionnerNoeuds(r, QStringLiteral("*")).Length(), 10);
}

TEST(XmlDocument, PositionParmiLesFreres)
{
    const TDocumentXml doc = Charger(QStringLiteral("<r><a/>t<b/><a/><!--c--><a/></r>"));
    const TListeNoeudsXml fils = doc.DocumentElement().ChildNodes();
    struct Cas
    {
        Integer index, memeType, memeNom;
    };
    const std::vector<Cas> cas = {{0, 1, 1}, {1, 1, 1}, {2, 2, 1}, {3, 3, 2}, {4, 1, 1}, {5, 4, 3}};
    for (const Cas& c : cas) {
        EXPECT_EQ(PositionParmiFreres(fils.Item(c.index), false), c.memeType) << c.index;
        EXPECT_EQ(PositionParmiFreres(fils.Item(c.index), true), c.memeNom) << c.index;
    }
}

TEST(XmlDocument, EcrituresDAttributsEtDElements)
{
    const TDocumentXml doc = Charger(QStringLiteral("<r a=\"x\"/>"));
    const TNoeudXml r = doc.DocumentElement();
    EcrireValeurXml(r, QStringLiteral("n"), 3);
    EcrireValeurXml(r, QStringLiteral("t"), QStringLiteral("texte"));
    EcrireValeurXml(r, QStringLiteral("a"), QVariant());
    EcrireValeurXml(r, QStringLiteral("absent"), QVariant());
    CreerElementFils(r, QStringLiteral("vide"));
    CreerElementFils(r, QStringLiteral("plein"), QStringLiteral("é"));
    CreerElementFilsBooleen(r, QStringLiteral("b"), true);
    CreerElementFilsEntier(r, QStringLiteral("i"), -4);
    CreerElementFilsCardinal(r, QStringLiteral("c"), 4000000000u);
    EXPECT_EQ(r.Xml(), "<r n=\"3\" t=\"texte\"><vide/><plein>é</plein><b>true</b><i>-4</i><c>4000000000</c></r>");
}

// Saved files: byte-order mark, declaration naming the encoding, content.
TEST(XmlDocument, EnregistrementDansUnEncodage)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const TDocumentXml doc = TDocumentXml::Creer(true);
    CreerElementFils(doc, QStringLiteral("r"), QStringLiteral("é"));
    struct Cas
    {
        TEncoding* encodage;
        QByteArray attendu;
    };
    const QByteArray corps = "<r>\xC3\xA9</r>\r\n";
    QByteArray utf16;
    for (QChar c : QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<r>é</r>\r\n"))
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    const std::vector<Cas> cas = {
        {nullptr, "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + corps},
        {TEncoding::UTF8(), "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + corps},
        {TEncoding::Unicode(), QByteArray("\xFF\xFE", 2) + utf16},
        {TEncoding::ANSI(), "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<r>\xE9</r>\r\n"},
    };
    for (const Cas& c : cas) {
        const QString nom = dossier.filePath(QStringLiteral("d.xml"));
        EnregistrerDocumentXml(doc, nom, c.encodage);
        QFile f(nom);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.attendu);
        const TDocumentXml relu = TDocumentXml::Creer();
        relu.Load(nom);
        EXPECT_EQ(relu.DocumentElement().Text(), "é");
    }
    EXPECT_THROW(EnregistrerDocumentXml(doc, dossier.filePath(QStringLiteral("absent/d.xml"))), EFCreateError);

    // Into a stream: the mark only at its start.
    TMemoryStream* flux = Nouveau<TMemoryStream>();
    EnregistrerDocumentXmlDansFlux(doc, flux);
    EnregistrerDocumentXmlDansFlux(doc, flux);
    const QByteArray unDocument = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + corps;
    EXPECT_EQ(QByteArray(static_cast<const char*>(flux->Memory()), int(flux->Size())), "\xEF\xBB\xBF" + unDocument + unDocument);
    Liberer(flux);
}

// ---------------------------------------------------------------------------
// Layout

TEST(XmlFormateur, IndentationEtAjouts)
{
    const TDocumentXml doc = Charger(QStringLiteral("<r><e/></r>"));
    const TNoeudXml r = doc.DocumentElement();
    const TNoeudXml e = r.FirstChild();
    EXPECT_EQ(TXMLFormateur::Indentation(doc), -1);
    EXPECT_EQ(TXMLFormateur::Indentation(r), 0);
    EXPECT_EQ(TXMLFormateur::Indentation(e), 1);

    // A first child at level 1, then more at the end, by position and before a node.
    const TNoeudXml a = TXMLFormateur::AjouterElement(e, QStringLiteral("a"), -1);
    EXPECT_EQ(Visible(e.Xml()), "<e>|~~<a/>|~</e>");
    TXMLFormateur::AjouterElement(e, QStringLiteral("c"), QStringLiteral("3"), 99);
    EXPECT_EQ(Visible(e.Xml()), "<e>|~~<a/>|~~<c>3</c>|~</e>");
    TXMLFormateur::AjouterElement(e, QStringLiteral("b"), a);
    EXPECT_EQ(Visible(e.Xml()), "<e>|~~<b/>|~~<a/>|~~<c>3</c>|~</e>");
    TXMLFormateur::AjouterElement(e, QStringLiteral("z"), 0);
    EXPECT_EQ(Visible(e.Xml()), "<e><z/>|~~|~~<b/>|~~<a/>|~~<c>3</c>|~</e>");

    // Comments.
    const TDocumentXml d2 = Charger(QStringLiteral("<r><s/></r>"));
    const TNoeudXml r2 = d2.DocumentElement();
    TXMLFormateur::AjouterCommentaire(r2, QStringLiteral("*"), r2.FirstChild());
    TXMLFormateur::AjouterCommentaire(r2.LastChild(), QStringLiteral("*"), TNoeudXml());
    TXMLFormateur::AjouterCommentaire(r2, QStringLiteral("a--b---c"), TNoeudXml());
    const TListeNoeudsXml commentaires = d2.SelectNodes(QStringLiteral("//comment()"));
    ASSERT_EQ(commentaires.Length(), 3);
    EXPECT_EQ(commentaires.Item(0).NodeValue(), QString(89, u'*'));
    EXPECT_EQ(commentaires.Item(1).NodeValue(), QString(85, u'*'));
    EXPECT_EQ(commentaires.Item(2).NodeValue(), "a==b==-c");
}

TEST(XmlFormateur, MiseEnFormeDUnArbreStable)
{
    const TDocumentXml doc = Charger(QStringLiteral(
        "<r>\n  <a>\n<b/>   <c>texte</c></a><!--n--><m>avant<i/>apres</m>\n\n<![CDATA[x]]><v/></r>"));
    const std::string attendu =
        "<r>|~<a>|~~<b/>|~~<c>texte</c>|~</a>|~<!--n-->|~<m>avant<i/>apres</m>|~<![CDATA[x]]>|~<v/>|</r>";
    TXMLFormateur::FormaterNoeud(doc.DocumentElement(), 0);
    EXPECT_EQ(Visible(doc.DocumentElement().Xml()), attendu);
    TXMLFormateur::FormaterNoeud(doc.DocumentElement(), 0);
    EXPECT_EQ(Visible(doc.DocumentElement().Xml()), attendu);
}

// Removing and moving, starting from a laid-out list under <r>.
class XmlFormateurListe : public ::testing::Test
{
protected:
    void Preparer(const QString& contenu)
    {
        FDoc = Charger(QStringLiteral("<r>") + contenu + QStringLiteral("</r>"));
        TXMLFormateur::FormaterNoeud(FDoc.DocumentElement(), 0);
    }
    TNoeudXml N(const char* nom) const { return FDoc.DocumentElement().SelectSingleNode(QString::fromUtf8(nom)); }
    std::string Xml() const { return Visible(FDoc.DocumentElement().Xml()); }

    TDocumentXml FDoc;
};

TEST_F(XmlFormateurListe, Suppressions)
{
    struct Cas
    {
        const char* contenu;
        const char* aSupprimer;
        const char* attendu;
    };
    const std::vector<Cas> cas = {
        {"<a/>", "a", "<r>|</r>"},
        {"<a/><b/><c/>", "b", "<r>|~<a/>|~<c/>|</r>"},
        {"<a/><b/><c/>", "a", "<r>|~<b/>|~<c/>|</r>"},
        {"<a/><b/><c/>", "c", "<r>|~<a/>|~<b/>|</r>"},
        // Between two comments, the one above goes with the element.
        {"<a/><!--cb--><b/><!--cc--><c/>", "b", "<r>|~<a/>|~|~<!--cc-->|~<c/>|</r>"},
        // Once laid out, a closing or leading indentation keeps a lone
        // comment in place.
        {"<a/><!--ca--><b/>", "b", "<r>|~<a/>|~<!--ca-->|</r>"},
        {"<a/><!--ca--><b/>", "a", "<r>|~<!--ca-->|~<b/>|</r>"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.contenu);
        Preparer(QString::fromUtf8(c.contenu));
        TXMLFormateur::SupprimerElement(N(c.aSupprimer));
        EXPECT_EQ(Xml(), c.attendu);
    }
}

TEST_F(XmlFormateurListe, DeplacementsAvecLeurCommentaire)
{
    Preparer(QStringLiteral("<a/><b/><c/>"));
    TXMLFormateur::MonterElement(N("c"), N("a"));
    EXPECT_EQ(Xml(), "<r>|~<c/>|~<a/>|~<b/>|</r>");
    TXMLFormateur::DescendreElement(N("c"), N("b"));
    EXPECT_EQ(Xml(), "<r>|~<a/>|~<b/>|~<c/>|</r>");
    TXMLFormateur::DescendreElement(N("a"), N("b"));
    EXPECT_EQ(Xml(), "<r>|~<b/>|~<a/>|~<c/>|</r>");

    // The comment above the destination stays above the element moved there.
    Preparer(QStringLiteral("<!--ca--><a/><b/><!--cc--><c/>"));
    TXMLFormateur::MonterElement(N("c"), N("a"));
    EXPECT_EQ(Xml(), "<r>|~<!--cc-->|~<c/>|~<!--ca-->|~<a/>|~<b/>|</r>");
    TXMLFormateur::DescendreElement(N("c"), N("b"));
    EXPECT_EQ(Xml(), "<r>|~<!--ca-->|~<a/>|~<b/>|~<!--cc-->|~<c/>|</r>");
    // Before an element, the element's following comment goes after it.
    Preparer(QStringLiteral("<a/><b/><!--apres b--><c/>"));
    TXMLFormateur::MonterElement(N("b"), N("a"));
    EXPECT_EQ(Xml(), "<r>|~<b/>|~<!--apres b-->|~<a/>|~<c/>|</r>");
}

TEST(XmlDocument, ExtensionsDuMoteurEtPrefixes)
{
    const TDocumentXml doc = Charger(QStringLiteral("<x:r xmlns:x=\"urn:essai\"><x:e>1</x:e></x:r>"));
    TExtensionsMsxml::SetSelectionNamespaces(doc, QStringLiteral("xmlns:p='urn:essai'"));
    EXPECT_EQ(LireValeurXml(doc, QStringLiteral("/p:r/p:e"), QString()), "1");
    TExtensionsMsxml::SetProhibitDTD(doc, false);
    EXPECT_FALSE(doc.ProhibitDTD());
    EXPECT_THROW(TExtensionsMsxml::SetProhibitDTD(TDocumentXml(), true), EDomXml);
    EXPECT_THROW(TExtensionsMsxml::SetSelectionNamespaces(TDocumentXml(), QString()), EDomXml);
}

// ---------------------------------------------------------------------------
// Objects in XML

class TEssaiXml : public TObjetInterfacable, public virtual IFSSerialisableXml
{
    CV_CLASSE(TEssaiXml, TObjetInterfacable)
    CV_INTERFACES(TEssaiXml, IFSSerialisableXml, IAvecMetaInfoClasse)

    TEssaiXml() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    Ref<IMetaInfoClasse> GetMetaInfoClasse() override { return TSingletonMetaInfo::GetMetaInfoClasse(Classe()); }
    void EcrireDansXml(const TNoeudXml& AElement) override { AElement.SetAttribute(QStringLiteral("v"), Valeur); }
    void LireDepuisXml(const TNoeudXml& AElement) override { Valeur = AElement.GetAttribute(QStringLiteral("v")); }

    QString Valeur;
};

class TInstanciateurEssaiXml : public TCustomInstanciateur
{
    CV_CLASSE(TInstanciateurEssaiXml, TCustomInstanciateur)
    TInstanciateurEssaiXml() : TCustomInstanciateur(TEssaiXml::Classe()) {}
    TObject* CreerInstance() override { return Nouveau<TEssaiXml>(); }
};

TEST(XmlDocument, ObjetsSerialisesParLeurMetaInformation)
{
    const Ref<IMetaInfoClasse> info = TSingletonMetaInfo::GetMetaInfoClasse(TEssaiXml::Classe());
    info->AjouterExtension(IInstanciateur::IID, Nouveau<TInstanciateurEssaiXml>());

    const TDocumentXml doc = Charger(QStringLiteral("<r><o/><vide/><inconnu metainfo=\"TCLASSEINCONNUE\"/></r>"));
    const TNoeudXml o = doc.DocumentElement().FirstChild();
    auto* objet = Nouveau<TEssaiXml>();
    objet->Valeur = QStringLiteral("é");
    TFSSerialisationXml::SerialiserDansXml(o, Ref<IInterface>(static_cast<IFSSerialisableXml*>(objet)));
    EXPECT_EQ(o.Xml(), "<o metainfo=\"TESSAIXML\" v=\"é\"/>");

    const Ref<IInterface> relu = TFSSerialisationXml::DeserialiserDepuisXml(o);
    ASSERT_TRUE(bool(relu));
    auto* lu = dynamic_cast<TEssaiXml*>(ObjetDe(relu));
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->Valeur, "é");

    TFSSerialisationXml::SerialiserDansXml(o.NextSibling(), Ref<IInterface>());
    EXPECT_EQ(o.NextSibling().Xml(), "<vide/>");
    EXPECT_FALSE(bool(TFSSerialisationXml::DeserialiserDepuisXml(o.NextSibling())));
    try {
        TFSSerialisationXml::DeserialiserDepuisXml(o.NextSibling().NextSibling());
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Les méta-informations de nom \"TCLASSEINCONNUE\" sont incomplètes ou manquantes.");
    }
}

} // namespace
