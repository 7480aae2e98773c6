#include "core/text/FormatsDate.h"

#include "compat/rtl/Format.h"

QString TUtilitaireDate::GetFormatDateCourt(bool AAvecChiffre, bool AAvecAnnee)
{
    const QChar separateur = FormatSettings().DateSeparator;
    QString format = AAvecChiffre ? QStringLiteral("dd") + separateur + QStringLiteral("mm") : QStringLiteral("dd mmm");
    if (AAvecAnnee)
        format += AAvecChiffre ? separateur + QStringLiteral("yy") : QStringLiteral(" yy");
    return format;
}

TFontStyles StylePoliceDepuisCode(Integer ACode)
{
    TFontStyles style;
    if (ACode < 1 || ACode > 7)
        return style;
    if (ACode & 1)
        style.Inclure(TFontStyle::fsItalic);
    if (ACode & 2)
        style.Inclure(TFontStyle::fsBold);
    if (ACode & 4)
        style.Inclure(TFontStyle::fsUnderline);
    return style;
}
