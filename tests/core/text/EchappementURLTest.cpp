#include "core/text/EchappementURL.h"

#include <gtest/gtest.h>

namespace {

QString U(const char* ATexte)
{
    return QString::fromUtf8(ATexte);
}

TEST(EchappementURL, ValeursDeFormulaireAllerRetour)
{
    struct TCas
    {
        const char* Texte;
        const char* Encode;
    };
    const TCas cas[] = {
        {"", ""},
        {"abc XYZ-09._~", "abc+XYZ-09._~"},
        {"élève à l'école", "%C3%A9l%C3%A8ve+%C3%A0+l%27%C3%A9cole"},
        {"1+1=2", "1%2B1%3D2"},
        {"100 %", "100+%25"},
        {"%20", "%2520"},
        {"a&b=c?d#e/f\\g", "a%26b%3Dc%3Fd%23e%2Ff%5Cg"},
        {":@!$'()*,;[]", "%3A%40%21%24%27%28%29%2A%2C%3B%5B%5D"},
        {"€ 𝄞", "%E2%82%AC+%F0%9D%84%9E"},
        {"tab\tnl\n", "tab%09nl%0A"},
    };
    for (const TCas& c : cas) {
        EXPECT_EQ(EncoderValeurFormulaire(U(c.Texte)), U(c.Encode)) << c.Texte;
        EXPECT_EQ(DecoderValeurFormulaire(U(c.Encode)), U(c.Texte)) << c.Texte;
    }
}

TEST(EchappementURL, UneURLEntiereGardeSaStructure)
{
    struct TCas
    {
        const char* Texte;
        Cardinal Drapeaux;
        const char* Echappe;
    };
    const TCas cas[] = {
        {"http://h/a b/é.html", 0, "http://h/a%20b/%C3%A9.html"},
        {"http://h/a<b>\"c\"", 0, "http://h/a%3Cb%3E%22c%22"},
        // Query and fragment stay as they are.
        {"http://h/p?q=a b&r=é#f g", 0, "http://h/p?q=a b&r=é#f g"},
        {"http://h/50%", 0, "http://h/50%"},
        {"http://h/50%", DrapeauxURL::EchapperPourcent, "http://h/50%25"},
        {"a/b?c", DrapeauxURL::SegmentSeulement, "a%2Fb%3Fc"},
        {"a%b", DrapeauxURL::SegmentSeulement, "a%b"},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(EchapperURL(U(c.Texte), c.Drapeaux), U(c.Echappe)) << c.Texte;
}

TEST(EchappementURL, DesechapperLaisseLesSequencesIncompletes)
{
    struct TCas
    {
        const char* Echappe;
        const char* Texte;
    };
    const TCas cas[] = {
        {"", ""},
        {"a%20b", "a b"},
        {"%c3%a9t%C3%A9", "été"},
        {"a+b", "a+b"},
        {"100%", "100%"},
        {"%2", "%2"},
        {"%zz%4", "%zz%4"},
        {"%%41", "%A"},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(DesechapperURLSimple(U(c.Echappe)), U(c.Texte)) << c.Echappe;
}

TEST(EchappementURL, ExtraireParametreURL)
{
    struct TCas
    {
        const char* Nom;
        const char* URL;
        bool Decoder;
        const char* Valeur;
        const char* URLApres;
    };
    const TCas cas[] = {
        {"x", "http://h/p?x=1&y=2", false, "1", "http://h/p?y=2"},
        {"x", "http://h/p?y=2&x=1", false, "1", "http://h/p?y=2"},
        {"x", "http://h/p?y=2&x=1&z=3", false, "1", "http://h/p?y=2&z=3"},
        {"x", "http://h/p?y=2", false, "", "http://h/p?y=2"},
        {"x", "http://h/p?zx=3", false, "", "http://h/p?zx=3"},
        {"x", "http://h/p?zx=3&x=4", false, "4", "http://h/p?zx=3"},
        {"X", "http://h/p?x=1", false, "", "http://h/p?x=1"},
        {"x", "http://h/p?x=", false, "", "http://h/p"},
        {"ticket", "https://h/cas?ticket=ST-1%2B2+a", false, "ST-1%2B2+a", "https://h/cas"},
        {"ticket", "https://h/cas?ticket=ST-1%2B2+a", true, "ST-1+2 a", "https://h/cas"},
    };
    for (const TCas& c : cas) {
        QString url = U(c.URL);
        EXPECT_EQ(ExtraireParametreURL(U(c.Nom), url, c.Decoder), U(c.Valeur)) << c.URL;
        EXPECT_EQ(url, U(c.URLApres)) << c.URL;
    }
}

} // namespace
