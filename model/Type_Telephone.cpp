#include "model/Type_Telephone.h"

#include "compat/rtl/Format.h"
#include "compat/rtl/MaskUtils.h"
#include "compat/rtl/SysUtils.h"

namespace {

struct TPrefixeOutreMer
{
    const char16_t* Prefixe;
    const char16_t* Indicatif;
};

// Looked at in this order.
constexpr TPrefixeOutreMer CPrefixesMobilesOutreMer[] = {
    {u"0694", u"594"}, {u"0690", u"590"}, {u"0696", u"596"}, {u"0692", u"262"}, {u"0693", u"262"},
};

constexpr const char16_t* CIndicatifsAvecCorrectionOutreMer[] = {u"33", u"594", u"590", u"596", u"262"};

// Numbers under these calling codes keep their leading 0 when dialled from
// abroad.
constexpr const char16_t* CIndicatifsGardantLeZero[] = {u"241", u"225"};

template <std::size_t N>
bool Parmi(const QString& AValeur, const char16_t* const (&ATable)[N])
{
    for (const char16_t* t : ATable)
        if (AValeur == QStringView(t))
            return true;
    return false;
}

} // namespace

TypeTelephone::TypeTelephone(const QString& AInd, const QString& ANum)
{
    SetIndicatif(AInd);
    SetNumero(ANum);
}

QString TypeTelephone::ChiffresSeulement(const QString& ATexte)
{
    QString resultat;
    for (const QChar c : ATexte)
        if (c >= u'0' && c <= u'9')
            resultat += c;
    return resultat;
}

void TypeTelephone::SetNumero(const QString& AValeur)
{
    FNumero = ChiffresSeulement(AValeur).right(CLongueurMaxNumeroTelephone);
}

void TypeTelephone::SetIndicatif(const QString& AValeur)
{
    FIndicatif = ChiffresSeulement(AValeur);
}

QString TypeTelephone::NumeroFormate() const
{
    return Trim(FormatMaskText(QString::fromUtf16(CMasqueNumeroTelephone), FNumero));
}

QString TypeTelephone::IndicatifFormate() const
{
    return Format(CFormatIndicatifTelephone,
                  {FormatMaskText(QString::fromUtf16(CMasqueIndicatifTelephone), FIndicatif)});
}

bool TypeTelephone::EstValide() const
{
    Int64 valeur = 0;
    return !FNumero.isEmpty() && TryStrToInt64(FNumero, valeur) && valeur != 0;
}

bool TypeTelephone::operator==(const TypeTelephone& AAutre) const
{
    if (!(FNumero.isEmpty() && AAutre.FNumero.isEmpty()) && FNumero != AAutre.FNumero)
        return false;
    if (FIndicatif.isEmpty() || AAutre.FIndicatif.isEmpty())
        return true;
    return FIndicatif == AAutre.FIndicatif;
}

QString TypeTelephone::NumeroTelephoneFormatePourSMS(const QString& ATelIndicatif, const QString& ATelNumero)
{
    if (ATelIndicatif.isEmpty() || !TypeTelephone(ATelIndicatif, ATelNumero).EstValide())
        return ATelNumero;
    QString resultat;
    if (!ATelNumero.startsWith(u'0') || Parmi(ATelIndicatif, CIndicatifsGardantLeZero))
        resultat = ATelIndicatif + Trim(ATelNumero);
    else
        resultat = ATelIndicatif + ATelNumero.mid(1);
    if (!ATelIndicatif.startsWith(u'+') && !ATelIndicatif.startsWith(u"00"))
        resultat.prepend(u'+');
    return resultat;
}

TypeTelephone TypeTelephone::CorrigerIndicatif(const TypeTelephone& ATelephone, const QString& AIndicatifParDefaut)
{
    QString message;
    return CorrigerIndicatifAvecMessage(ATelephone, AIndicatifParDefaut, message);
}

TypeTelephone TypeTelephone::CorrigerIndicatifAvecMessage(const TypeTelephone& ATelephone,
                                                          const QString& AIndicatifParDefaut, QString& AMessage)
{
    TypeTelephone resultat = ATelephone;
    AMessage.clear();
    const QString indicatifParDefaut = ChiffresSeulement(AIndicatifParDefaut);
    if (Parmi(indicatifParDefaut, CIndicatifsAvecCorrectionOutreMer) && resultat.FNumero.size() > 3) {
        const QString debut = resultat.FNumero.left(4);
        for (const TPrefixeOutreMer& p : CPrefixesMobilesOutreMer) {
            if (debut == QStringView(p.Prefixe) && resultat.FIndicatif != QStringView(p.Indicatif)) {
                resultat.SetIndicatif(QString::fromUtf16(p.Indicatif));
                AMessage = RS_Type_Telephone::SIndicatifPortableModifie;
                break;
            }
        }
    }
    if (!resultat.FNumero.isEmpty() && resultat.FIndicatif.isEmpty()) {
        resultat.SetIndicatif(indicatifParDefaut);
        AMessage = Format(RS_Type_Telephone::SIndicatifVide.Texte(), {AIndicatifParDefaut});
    }
    return resultat;
}
