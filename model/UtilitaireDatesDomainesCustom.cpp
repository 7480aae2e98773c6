#include "model/UtilitaireDatesDomainesCustom.h"

#include "model/MethodesCalendrier.h"

#include "compat/rtl/Format.h"
#include "compat/rtl/SysUtils.h"

namespace {

Integer CompterRepetitions(const QString& ATexte, qsizetype& APosition, QChar ALettre)
{
    Integer n = 0;
    while (APosition < ATexte.size() && ATexte.at(APosition) == ALettre) {
        ++n;
        ++APosition;
    }
    return n;
}

void PasserEspaces(const QString& ATexte, qsizetype& APosition)
{
    while (APosition < ATexte.size() && ATexte.at(APosition) == u' ')
        ++APosition;
}

TDateTime JourDe(TDateTime ADate)
{
    return TDateTime(double(TMethodesCalendrier::JoursEntiers(ADate)));
}

Word AnneeDe(TDateTime ADate)
{
    Word a = 0, m = 0, j = 0;
    DecodeDate(ADate, a, m, j);
    return a;
}

Word MoisDe(TDateTime ADate)
{
    Word a = 0, m = 0, j = 0;
    DecodeDate(ADate, a, m, j);
    return m;
}

} // namespace

TypeFormatDateCustom TUtilitaireDatesDomainesCustom::AnalyserFormatDate(const QString& AFormat)
{
    TypeFormatDateCustom f;
    qsizetype i = 0;
    PasserEspaces(AFormat, i);
    if (AFormat.contains(u'j')) {
        f.J = CompterRepetitions(AFormat, i, u'j');
        PasserEspaces(AFormat, i);
    }
    f.D = CompterRepetitions(AFormat, i, u'd');
    PasserEspaces(AFormat, i);
    f.M = CompterRepetitions(AFormat, i, u'm');
    PasserEspaces(AFormat, i);
    if (QStringView(AFormat).mid(i).startsWith(u"fyy"))
        f.AnneeSiDifferente = true;
    else
        f.Y = CompterRepetitions(AFormat, i, u'y');
    return f;
}

QString TUtilitaireDatesDomainesCustom::FormaterDateSelonFormat(TDateTime ADate, Integer AJ, Integer AD, Integer AM, Integer AY)
{
    const QString separateur = AM == 2 ? QStringLiteral("/") : QStringLiteral(" ");
    QString format = QString(qMax(AJ, 0), u'd') + u' ' + QString(qMax(AD, 0), u'd') + separateur + QString(qMax(AM, 0), u'm') +
                     separateur + QString(qMax(AY, 0), u'y');
    format = Trim(format);
    if (format.endsWith(u'/'))
        format.chop(1);
    if (format.isEmpty())
        return QString();
    return Trim(FormatDateTime(format, ADate));
}

QString TUtilitaireDatesDomainesCustom::ToStrDate(TDateTime ADateDebut, TDateTime ADateFin, TDateTime ADateMin, TDateTime ADateMax,
                                                  const QString& AFormatDate)
{
    QString format = LowerCase(Trim(AFormatDate));
    TDateTime debut = ADateDebut;
    TDateTime fin = ADateFin;
    if (ADateMin.Valeur() != 0.0 && JourDe(ADateMin) > debut)
        debut = JourDe(ADateMin);
    if (ADateMax.Valeur() != 0.0 && JourDe(ADateMax) < fin)
        fin = JourDe(ADateMax);
    const bool differentes = TMethodesCalendrier::JoursEntiers(debut) != TMethodesCalendrier::JoursEntiers(fin);

    QString motDebut;
    QString motMilieu;
    bool modeTiret = false;
    if (format.contains(u"au")) {
        if (differentes)
            motMilieu = RS_UtilitaireDatesDomainesCustom::SAu.Texte();
        if (format.contains(u"du")) {
            motDebut = differentes ? RS_UtilitaireDatesDomainesCustom::SDu.Texte() : RS_UtilitaireDatesDomainesCustom::SLe.Texte();
            format.remove(0, 4);
        } else {
            format.remove(0, 2);
        }
    } else if (format.contains(u"entrele")) {
        if (differentes) {
            motDebut = RS_UtilitaireDatesDomainesCustom::SEntreLe.Texte();
            motMilieu = RS_UtilitaireDatesDomainesCustom::SEtLe.Texte();
        } else {
            motDebut = RS_UtilitaireDatesDomainesCustom::SLe.Texte();
        }
        format.remove(0, 7);
    } else if (format.contains(u"tiret")) {
        modeTiret = true;
        if (differentes)
            motMilieu = RS_UtilitaireDatesDomainesCustom::STiret.Texte();
        format.remove(0, 5);
    }

    TypeFormatDateCustom f = AnalyserFormatDate(format);
    QString texteFin;
    if (differentes) {
        const Word anneeDebut = AnneeDe(debut);
        const Word anneeFin = AnneeDe(fin);
        if (f.AnneeSiDifferente && anneeDebut != anneeFin)
            f.Y = 2;
        texteFin = FormaterDateSelonFormat(fin, f.J, f.D, f.M, f.Y);
        // The start leaves out what the end already says.
        if (!modeTiret && anneeDebut == anneeFin && f.M >= 3) {
            f.Y = 0;
            if (MoisDe(debut) == MoisDe(fin))
                f.M = 0;
        }
    }
    const QString texteDebut = FormaterDateSelonFormat(debut, f.J, f.D, f.M, f.Y);

    QString texte;
    if (!motDebut.isEmpty())
        texte = motDebut + u' ';
    texte += texteDebut;
    if (differentes) {
        if (!motMilieu.isEmpty())
            texte += u' ' + motMilieu + u' ';
        else
            texte += u' ';
        texte += texteFin;
    }
    return Trim(texte);
}

QString TUtilitaireDatesDomainesCustom::ToStrDatePremierCycle(TDateTime ADate, TDateTime ADateMin, const QString& AFormatDate)
{
    QString format = LowerCase(Trim(AFormatDate));
    QString texte;
    if (format.contains(u"le")) {
        texte = RS_UtilitaireDatesDomainesCustom::SLe.Texte() + u' ';
        format.remove(0, 2);
    }
    TDateTime date = ADate;
    if (ADateMin.Valeur() != 0.0 && JourDe(ADateMin) > date)
        date = JourDe(ADateMin);
    const TypeFormatDateCustom f = AnalyserFormatDate(format);
    return Trim(texte + FormaterDateSelonFormat(date, f.J, f.D, f.M, f.Y));
}
