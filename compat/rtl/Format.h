#pragma once
// Delphi's Format: "%[index:][-][width][.precision]type" with the types
// d u x s f g e n m p and %%, index specifiers (%0:s), '*' for width or
// precision taken from the arguments. Arguments are given as a braced list:
//   Format(u"Erreur interne (%2:s, 0x%0:.8x) : %1:s", {code, message, operation})
// A bad format or an argument of the wrong kind raises EConvertError with the
// run-time's French message.

#include "compat/rtl/Types.h"

#include <QString>

#include <initializer_list>

class TDateTime;

// One argument of Format (Delphi's TVarRec).
class TVarRec
{
public:
    enum class Genre : quint8 { Entier, Int64, Cardinal64, Flottant, Chaine, Caractere, Booleen, Pointeur };

    TVarRec(int v) : FGenre(Genre::Entier), FEntier(v) {}
    TVarRec(unsigned v) : FGenre(Genre::Int64), FEntier(qint64(v)) {}
    TVarRec(long v) : FGenre(Genre::Int64), FEntier(v) {}
    TVarRec(long long v) : FGenre(Genre::Int64), FEntier(v) {}
    TVarRec(unsigned long v) : FGenre(Genre::Cardinal64), FEntier(qint64(v)) {}
    TVarRec(unsigned long long v) : FGenre(Genre::Cardinal64), FEntier(qint64(v)) {}
    TVarRec(short v) : FGenre(Genre::Entier), FEntier(v) {}
    TVarRec(unsigned short v) : FGenre(Genre::Entier), FEntier(v) {}
    TVarRec(signed char v) : FGenre(Genre::Entier), FEntier(v) {}
    TVarRec(unsigned char v) : FGenre(Genre::Entier), FEntier(v) {}
    TVarRec(double v) : FGenre(Genre::Flottant), FFlottant(v) {}
    TVarRec(float v) : FGenre(Genre::Flottant), FFlottant(v) {}
    TVarRec(bool v) : FGenre(Genre::Booleen), FEntier(v ? 1 : 0) {}
    TVarRec(QChar v) : FGenre(Genre::Caractere), FEntier(v.unicode()) {}
    TVarRec(char16_t v) : FGenre(Genre::Caractere), FEntier(v) {}
    TVarRec(const QString& v) : FGenre(Genre::Chaine), FChaine(&v) {}
    TVarRec(const char16_t* v) : FGenre(Genre::Chaine), FChaineLocale(QString::fromUtf16(v)) { FChaine = nullptr; }
    TVarRec(const char* v) : FGenre(Genre::Chaine), FChaineLocale(QString::fromUtf8(v)) { FChaine = nullptr; }
    TVarRec(const void* v) : FGenre(Genre::Pointeur), FEntier(qint64(reinterpret_cast<quintptr>(v))) {}
    TVarRec(TDateTime v);

    Genre GenreValeur() const { return FGenre; }
    qint64 Entier() const { return FEntier; }
    double Flottant() const { return FFlottant; }
    QString Chaine() const { return FChaine ? *FChaine : FChaineLocale; }

private:
    Genre FGenre;
    qint64 FEntier = 0;
    double FFlottant = 0.0;
    const QString* FChaine = nullptr;
    QString FChaineLocale;
};

QString Format(const QString& format, std::initializer_list<TVarRec> args);
QString Format(const char16_t* format, std::initializer_list<TVarRec> args);

// Delphi's format settings, French by default (decimal ',' thousands ' ',
// date "dd/mm/yyyy", time "hh:nn:ss", currency "€").
struct TFormatSettings
{
    QChar DecimalSeparator = u',';
    QChar ThousandSeparator = QChar(0x00A0);
    QChar DateSeparator = u'/';
    QChar TimeSeparator = u':';
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongDateFormat = QStringLiteral("dddd d mmmm yyyy");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString CurrencyString = QStringLiteral("€");
    Byte CurrencyFormat = 3;   // "1 €"
    Byte NegCurrFormat = 8;    // "-1 €"
    Byte CurrencyDecimals = 2;
    QString TimeAMString = QStringLiteral("AM");
    QString TimePMString = QStringLiteral("PM");
    QString ShortMonthNames[12];
    QString LongMonthNames[12];
    QString ShortDayNames[7];  // Sunday first
    QString LongDayNames[7];

    static TFormatSettings Francais();
};
// Process-wide settings in force (French).
TFormatSettings& FormatSettings();

QString Format(const QString& format, std::initializer_list<TVarRec> args, const TFormatSettings& reglages);

// Delphi's FloatToStrF: the value in one of the run-time's float formats.
// Precision counts significant digits, Digits is the exponent's minimum
// width (general, exponent) or the count of decimals (fixed, number,
// currency). Halves are rounded away from zero on the decimal digits, as the
// run-time does.
enum TFloatFormat : quint8 { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
QString FloatToStrF(double valeur, TFloatFormat format, int precision, int chiffres);
QString FloatToStrF(double valeur, TFloatFormat format, int precision, int chiffres, const TFormatSettings& reglages);

// FormatDateTime with Delphi's specifiers (d dd ddd dddd ddddd dddddd m mm
// mmm mmmm yy yyyy h hh n nn s ss z zzz t tt am/pm a/p ampm c / : 'x' "x").
QString FormatDateTime(const QString& format, TDateTime valeur);
QString FormatDateTime(const QString& format, TDateTime valeur, const TFormatSettings& reglages);
QString DateToStr(TDateTime valeur);
QString TimeToStr(TDateTime valeur);
QString DateTimeToStr(TDateTime valeur);
