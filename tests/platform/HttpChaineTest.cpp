#include "platform/HttpChaine.h"

#include "compat/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

TEST(HttpChaineTypes, WeekDomains)
{
    TypeDomaine d;
    d.AjouterCycle(1);
    d.AjouterCycle(62);
    const QString texte = THttpChaineTypes::TypeDomaineCycleToString(d);
    EXPECT_EQ(texte, u"1"_s + QString(60, u'0') + u"1"_s);
    EXPECT_EQ(THttpChaineTypes::StringToTypeDomaineCycle(texte).Valeur, d.Valeur);
    // Bits 0 and 63 are never written.
    TypeDomaine bords;
    bords.Valeur = 0x8000000000000001ull;
    EXPECT_EQ(THttpChaineTypes::TypeDomaineCycleToString(bords), QString(62, u'0'));
    // Beyond the 62nd character nothing is read; other characters leave the week out.
    EXPECT_EQ(THttpChaineTypes::StringToTypeDomaineCycle(QString(70, u'1')).Valeur, cv_domaine::MasqueCycles);
    EXPECT_EQ(THttpChaineTypes::StringToTypeDomaineCycle(u"1x1"_s).Valeur, (1ull << 1) | (1ull << 3));
    EXPECT_TRUE(THttpChaineTypes::StringToTypeDomaineCycle(QString()).EstVide());
}

TEST(HttpChaineTypes, Colours)
{
    EXPECT_EQ(THttpChaineTypes::TColorToString(clRed), u"#FF0000"_s);
    EXPECT_EQ(THttpChaineTypes::TColorToString(RGB(0x12, 0xAB, 0x0C)), u"#12AB0C"_s);
    EXPECT_EQ(THttpChaineTypes::TColorToString(clWindow), u"#FFFFFF"_s);
    const TColor rouge = THttpChaineTypes::StringToTColor(u"#FF0000"_s);
    EXPECT_EQ(GetRValue(TColorRef(rouge)), 255);
    EXPECT_EQ(rouge, clRed);
    EXPECT_EQ(THttpChaineTypes::StringToTColor(u"12ab0c"_s), TColor(RGB(0x12, 0xAB, 0x0C)));
    EXPECT_THROW(THttpChaineTypes::StringToTColor(u"#GG0000"_s), EConvertError);
}

} // namespace
