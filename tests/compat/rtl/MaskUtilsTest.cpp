// Edit masks: alignment, escaped literals, fields, values of every length.

#include "compat/rtl/MaskUtils.h"

#include <gtest/gtest.h>

namespace {

QString S(const char16_t* ATexte)
{
    return QString::fromUtf16(ATexte);
}

TEST(MaskUtils, FormatMaskText)
{
    struct TCas
    {
        const char16_t* Masque;
        const char16_t* Valeur;
        const char16_t* Attendu;
    };
    const TCas cas[] = {
        // Right-aligned number in pairs: missing positions at the start.
        {u"!99 99 99 99 99 99;0;\u2013", u"061234567890", u"06 12 34 56 78 90"},
        {u"!99 99 99 99 99 99;0;\u2013", u"0612345678", u"   06 12 34 56 78"},
        {u"!99 99 99 99 99 99;0;\u2013", u"123", u"             1 23"},
        {u"!99 99 99 99 99 99;0;\u2013", u"", u"                 "},
        // Escaped "+" and space, three right-aligned positions.
        {u"!\\+\\ 999;0; ", u"33", u"+  33"},
        {u"!\\+\\ 999;0; ", u"594", u"+ 594"},
        // Longer than the mask: the extra characters stay in front.
        {u"!\\+\\ 999;0; ", u"12345", u"12+ 345"},
        // Left-aligned: missing positions at the end, extra characters kept.
        {u"99/99;0;_", u"1", u"1 /  "},
        {u"99/99;0;_", u"123456", u"12/3456"},
        // Escaped ";" belongs to the mask, not to the fields.
        {u"9\\;9;0", u"12", u"1;2"},
        // A mask that keeps its literals: the value already has them.
        {u"99/99;1;_", u"12/34", u"12/34"},
        {u"99/99", u"1234", u"1234"},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(FormatMaskText(QString::fromUtf16(c.Masque), QString::fromUtf16(c.Valeur)),
                  QString::fromUtf16(c.Attendu))
            << QString::fromUtf16(c.Masque).toStdString() << " / " << QString::fromUtf16(c.Valeur).toStdString();
}

TEST(MaskUtils, Champs)
{
    EXPECT_FALSE(MaskGetMaskSave(S(u"!99;0;\u2013")));
    EXPECT_TRUE(MaskGetMaskSave(S(u"!99;1;\u2013")));
    EXPECT_TRUE(MaskGetMaskSave(S(u"!99")));
    EXPECT_EQ(MaskGetMaskBlank(S(u"!99;0;\u2013")), QChar(0x2013));
    EXPECT_EQ(MaskGetMaskBlank(S(u"!\\+\\ 999;0; ")), QChar(u' '));
    EXPECT_EQ(MaskGetMaskBlank(S(u"99;0")), QChar(u'_'));
    EXPECT_EQ(MaskGetMaskBlank(S(u"9\\;9")), QChar(u'_'));
}

} // namespace
