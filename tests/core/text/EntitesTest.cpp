#include "core/text/Entites.h"

#include "compat/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Qt::StringLiterals;

TEST(Entites, Tables)
{
    TEntitesSgml sgml;
    TEntitesXml xml;
    TEntitesHtml html;
    EXPECT_EQ(sgml.Nombre(), 4);
    EXPECT_EQ(xml.Nombre(), 5);
    EXPECT_EQ(html.Nombre(), 252);

    Ref<IEntiteSgml> e;
    EXPECT_TRUE(xml.TryChercherEntiteParNom(u"apos"_s, e));
    EXPECT_FALSE(html.TryChercherEntiteParNom(u"apos"_s, e));
    ASSERT_TRUE(html.TryChercherEntiteParNom(u"euro"_s, e));
    EXPECT_EQ(e->GetCaractere(), 8364u);
    EXPECT_EQ(html.ChercherEntiteParNom(u"OElig"_s)->GetCaractere(), 338u);
    EXPECT_EQ(html.ChercherEntiteParNom(u"hearts"_s)->GetTexte(), u"\u2665"_s);
    EXPECT_EQ(html.ChercherEntiteParCaractere(255)->GetEntiteNommee(), u"&yuml;"_s);
    EXPECT_EQ(TEntitesHtml::ParDefaut(), TEntitesHtml::ParDefaut());

    EXPECT_THROW(sgml.AjouterEntite(38, u"et"_s), EListError);
    EXPECT_THROW(sgml.AjouterEntite(1000, u"amp"_s), EListError);
    EXPECT_EQ(sgml.Nombre(), 4) << "un ajout refusé ne laisse rien";
}

TEST(Entites, EntiteHorsTableEtAuDelaDuPlanDeBase)
{
    TEntitesSgml table;
    const Ref<IEntiteSgml> e = table.ChercherEntiteParCaractere(0x1F600);
    EXPECT_EQ(e->GetTexte(), u"\U0001F600"_s);
    EXPECT_EQ(e->GetTexte().size(), 2) << "une paire de substitution";
    EXPECT_EQ(e->GetEntiteNommee(), u"&#128512;"_s);
    EXPECT_EQ(e->GetEntiteNumerique(), u"&#128512;"_s);
    EXPECT_EQ(table.Nombre(), 4) << "l'entité n'est pas ajoutée à la table";
}

TEST(Entites, ReferencesNumeriques)
{
    TEntitesSgml table;
    struct Cas
    {
        QString Nom;
        qint64 Caractere; // -1: refused
    };
    const std::vector<Cas> cas = {
        {u"#233"_s, 0xE9},
        {u"#xE9"_s, 0xE9},
        {u"#XE9"_s, 0xE9},
        {u"#$E9"_s, 0xE9},
        {u"#0xe9"_s, 0xE9},
        {u"#  +233"_s, 0xE9},
        {u"#x10FFFF"_s, 0x10FFFF},
        {u"#xD7FF"_s, 0xD7FF},
        {u"#xE000"_s, 0xE000},
        // Beyond Unicode, or a surrogate: no character.
        {u"#x110000"_s, -1},
        {u"#4294967295"_s, -1},
        {u"#4294967296"_s, -1},
        {u"#xD800"_s, -1},
        {u"#56319"_s, -1},
        {u"#xDFFF"_s, -1},
        {u"#-1"_s, -1},
        {u"#"_s, -1},
        {u"#12a"_s, -1},
        {u"#233 "_s, -1},
    };
    for (const Cas& c : cas) {
        Ref<IEntiteSgml> e;
        const bool trouve = table.TryChercherEntiteParNom(c.Nom, e);
        EXPECT_EQ(trouve, c.Caractere >= 0) << c.Nom.toStdString();
        if (trouve && c.Caractere >= 0) {
            EXPECT_EQ(e->GetCaractere(), Cardinal(c.Caractere)) << c.Nom.toStdString();
        }
    }
}

TEST(Entites, EchapperXml)
{
    EXPECT_EQ(EchapperXml(u"a<b & \"c\" 'd'"_s, false), u"a&lt;b &amp; \"c\" 'd'"_s);
    EXPECT_EQ(EchapperXml(u"a<b & \"c\" 'd'"_s, true), u"a&lt;b &amp; &quot;c&quot; 'd'"_s);
    EXPECT_EQ(EchapperXml(u"&amp;>"_s, false), u"&amp;amp;&gt;"_s);
    EXPECT_EQ(TexteEnHtml(u"a<b\r\nc\nd"_s), u"a&lt;b<br>\r\nc\nd"_s);
}

TEST(Entites, DecoderEntites)
{
    TEntitesHtml* html = TEntitesHtml::ParDefaut();
    struct Cas
    {
        QString Texte;
        bool NonAscii;
        QString Attendu;
    };
    const std::vector<Cas> cas = {
        {u"&amp;amp;"_s, false, u"&amp;"_s},
        {u"&#233;t&#xE9;"_s, false, u"été"_s},
        {u"a &lt;&eacute;&gt; b"_s, true, u"a &lt;é&gt; b"_s},
        {u"&lt;&eacute;"_s, false, u"<é"_s},
        {u"&#x1F600;!"_s, false, u"\U0001F600!"_s},
        {u"sans entité"_s, false, u"sans entité"_s},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(DecoderEntites(c.Texte, html, c.NonAscii), c.Attendu) << c.Texte.toStdString();
}

TEST(Entites, DecoderEntitesRefuse)
{
    TEntitesHtml* html = TEntitesHtml::ParDefaut();
    struct Cas
    {
        QString Texte;
        QString Message;
    };
    const std::vector<Cas> cas = {
        {u"a & b"_s, u"Une entité n'est pas terminée dans la chaîne \"a & b\"."_s},
        {u"&eacute;&amp"_s, u"Une entité n'est pas terminée dans la chaîne \"&eacute;&amp\"."_s},
        {u"&AMP;"_s, u"L'entité 'AMP' est inconnue"_s},
        {u"&#xD800;"_s, u"L'entité '#xD800' est inconnue"_s},
        {u"&#1114112;"_s, u"L'entité '#1114112' est inconnue"_s},
    };
    for (const Cas& c : cas) {
        try {
            DecoderEntites(c.Texte, html, false);
            ADD_FAILURE() << c.Texte.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
}

TEST(Entites, EncoderAvecEntites)
{
    TEntitesHtml* html = TEntitesHtml::ParDefaut();
    TEntitesXml xml;
    struct Cas
    {
        QString Texte;
        TEncoding* Encodage;
        TEntitesSgml* Table;
        QString Attendu;
    };
    const std::vector<Cas> cas = {
        {u"é"_s, TEncoding::ASCII(), html, u"&eacute;"_s},
        {u"\u4E00"_s, TEncoding::ASCII(), html, u"&#19968;"_s},
        {u"école été"_s, TEncoding::ASCII(), html, u"&eacute;cole &eacute;t&eacute;"_s},
        {u"é€"_s, TEncoding::ASCII(), &xml, u"&#233;&#8364;"_s},
        {u"é€"_s, TEncoding::ANSI(), html, u"é€"_s},
        {u"\U0001F600 é"_s, TEncoding::ANSI(), html, u"&#128512; é"_s},
        {u"déjà"_s, TEncoding::UTF8(), html, u"déjà"_s},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EncoderAvecEntites(c.Texte, c.Encodage, c.Table), c.Attendu) << c.Texte.toStdString();

    // A lone surrogate is one character of its own: it ends as a reference,
    // and the pair beside it is left whole.
    const char16_t isole[] = {u'a', 0xD800, u'b', 0xD83D, 0xDE00};
    EXPECT_EQ(EncoderAvecEntites(QString::fromUtf16(isole, 5), TEncoding::ASCII(), html),
              u"a&#55296;b&#128512;"_s);
}

} // namespace
