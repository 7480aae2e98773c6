#include "core/text/FormatsDate.h"
#include "core/text/PileEntiers.h"

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/Format.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Qt::StringLiterals;

TEST(PileEntiers, PagesDeDix)
{
    TStockage stockage;
    for (Integer i = 1; i <= 10; ++i)
        stockage.Add(i);
    EXPECT_EQ(stockage.NbPages, 1);
    stockage.Add(11);
    EXPECT_EQ(stockage.NbPages, 2);
    EXPECT_EQ(stockage.Nombre, 11);
    for (Integer i = 12; i <= 21; ++i)
        stockage.Add(i);
    EXPECT_EQ(stockage.NbPages, 3);
    EXPECT_EQ(stockage.Len(), 21);
}

TEST(PileEntiers, OrdreDExtraction)
{
    TPile pile;
    TStockage file;
    for (Integer v : {4, 8, 15}) {
        pile.Add(v);
        file.Add(v);
    }
    EXPECT_TRUE(pile.StockageFILO);
    EXPECT_EQ(pile.Extraire(), 15);
    EXPECT_EQ(file.Extraire(), 4);
    pile.Add(file);
    std::vector<Integer> reste;
    while (pile.Encore())
        reste.push_back(pile.Extraire());
    EXPECT_EQ(reste, (std::vector<Integer>{15, 8, 8, 4}));
    EXPECT_THROW(pile.Extraire(), ERangeError);
}

TEST(FormatsDate, FormatDateCourt)
{
    EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(true, true), u"dd/mm/yy"_s);
    EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(true, false), u"dd/mm"_s);
    EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(false, true), u"dd mmm yy"_s);
    EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(false, false), u"dd mmm"_s);

    const QChar avant = FormatSettings().DateSeparator;
    FormatSettings().DateSeparator = u'-';
    EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(true, true), u"dd-mm-yy"_s);
    FormatSettings().DateSeparator = avant;
}

TEST(FormatsDate, StylePoliceDepuisCode)
{
    using enum TFontStyle;
    struct Cas
    {
        Integer Code;
        TFontStyles Style;
    };
    const std::vector<Cas> cas = {
        {0, {}},
        {1, {fsItalic}},
        {2, {fsBold}},
        {3, {fsBold, fsItalic}},
        {4, {fsUnderline}},
        {5, {fsItalic, fsUnderline}},
        {6, {fsBold, fsUnderline}},
        {7, {fsBold, fsItalic, fsUnderline}},
        {8, {}},
        {9, {}},
        {-1, {}},
    };
    for (const Cas& c : cas)
        EXPECT_TRUE(StylePoliceDepuisCode(c.Code) == c.Style) << c.Code;
}

} // namespace
