#include "compat/rtl/Format.h"

#include "compat/rtl/DateTime.h"
#include "compat/rtl/Exceptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

TVarRec::TVarRec(TDateTime v) : FGenre(Genre::Flottant), FFlottant(v.Valeur()) {}

// ---------------------------------------------------------------------------
// Format settings

TFormatSettings TFormatSettings::Francais()
{
    // The names the French regional settings give to the run-time.
    static const char16_t* const moisLongs[12] = {u"janvier", u"février", u"mars", u"avril", u"mai", u"juin",
                                                  u"juillet", u"août", u"septembre", u"octobre", u"novembre", u"décembre"};
    static const char16_t* const moisCourts[12] = {u"janv.", u"févr.", u"mars", u"avr.", u"mai", u"juin",
                                                   u"juil.", u"août", u"sept.", u"oct.", u"nov.", u"déc."};
    static const char16_t* const joursLongs[7] = {u"dimanche", u"lundi", u"mardi", u"mercredi", u"jeudi", u"vendredi", u"samedi"};
    static const char16_t* const joursCourts[7] = {u"dim.", u"lun.", u"mar.", u"mer.", u"jeu.", u"ven.", u"sam."};

    TFormatSettings r;
    for (int i = 0; i < 12; ++i) {
        r.LongMonthNames[i] = QString::fromUtf16(moisLongs[i]);
        r.ShortMonthNames[i] = QString::fromUtf16(moisCourts[i]);
    }
    for (int i = 0; i < 7; ++i) {
        r.LongDayNames[i] = QString::fromUtf16(joursLongs[i]);
        r.ShortDayNames[i] = QString::fromUtf16(joursCourts[i]);
    }
    return r;
}

TFormatSettings& FormatSettings()
{
    static TFormatSettings reglages = TFormatSettings::Francais();
    return reglages;
}

// ---------------------------------------------------------------------------
// Floating-point text

namespace {

// The run-time works from at most 17 significant digits of a double, then
// rounds that decimal string, halves away from zero.
constexpr int ChiffresSignificatifsMax = 17;
constexpr int SansLimiteDecimales = 9999;

// value = 0.Chiffres x 10^Exposant; Chiffres without trailing zeros, empty
// for zero.
struct TDecimal
{
    bool Negatif = false;
    std::string Chiffres;
    int Exposant = 0;
};

TDecimal VersDecimal(double v, int precision, int decimales)
{
    TDecimal d;
    d.Negatif = std::signbit(v);
    const double a = std::fabs(v);
    if (a == 0.0)
        return d;

    char tampon[64];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, a, std::chars_format::scientific, ChiffresSignificatifsMax - 1);
    const std::string texte(tampon, fin.ptr);
    const std::size_t e = texte.find('e');
    std::string chiffres;
    chiffres += texte[0];
    if (e > 2)
        chiffres += texte.substr(2, e - 2);
    d.Exposant = std::stoi(texte.substr(e + 1)) + 1;

    long n = std::min(precision, ChiffresSignificatifsMax);
    if (decimales < SansLimiteDecimales)
        n = std::min<long>(n, long(d.Exposant) + decimales);
    if (n < 0) {
        d.Exposant = 0;
        return d;
    }
    if (n < long(chiffres.size())) {
        const bool arrondir = chiffres[std::size_t(n)] >= '5';
        chiffres.resize(std::size_t(n));
        if (arrondir) {
            long i = n - 1;
            while (i >= 0 && chiffres[std::size_t(i)] == '9') {
                chiffres[std::size_t(i)] = '0';
                --i;
            }
            if (i < 0) {
                chiffres.insert(chiffres.begin(), '1');
                ++d.Exposant;
            } else {
                ++chiffres[std::size_t(i)];
            }
        }
    }
    while (!chiffres.empty() && chiffres.back() == '0')
        chiffres.pop_back();
    if (chiffres.empty())
        d.Exposant = 0;
    d.Chiffres = chiffres;
    return d;
}

QChar ChiffreA(const TDecimal& d, long i)
{
    if (i < 0 || i >= long(d.Chiffres.size()))
        return u'0';
    return QChar(char16_t(d.Chiffres[std::size_t(i)]));
}

QString TexteExposant(int exposant, int chiffresMin, bool signePlus)
{
    QString r = QStringLiteral("E");
    if (exposant < 0)
        r += u'-';
    else if (signePlus)
        r += u'+';
    QString nombre = QString::number(std::abs(exposant));
    if (nombre.size() < chiffresMin)
        nombre.prepend(QString(chiffresMin - nombre.size(), u'0'));
    return r + nombre;
}

// Integral part, then exactly `decimales` decimals.
QString TexteFixe(const TDecimal& d, int decimales, QChar separateurDecimal, QChar separateurMilliers)
{
    QString entier;
    if (d.Exposant <= 0) {
        entier = QStringLiteral("0");
    } else {
        entier.reserve(d.Exposant + d.Exposant / 3);
        for (long i = 0; i < d.Exposant; ++i) {
            if (i > 0 && !separateurMilliers.isNull() && (d.Exposant - i) % 3 == 0)
                entier += separateurMilliers;
            entier += ChiffreA(d, i);
        }
    }
    if (decimales > 0) {
        entier += separateurDecimal;
        for (long k = 0; k < decimales; ++k)
            entier += ChiffreA(d, long(d.Exposant) + k);
    }
    return entier;
}

QString TexteGeneral(const TDecimal& d, int precision, int chiffresExposant, QChar separateurDecimal)
{
    if (d.Chiffres.empty())
        return QStringLiteral("0");
    if (d.Exposant > precision || d.Exposant < -3) {
        QString r(ChiffreA(d, 0));
        if (d.Chiffres.size() > 1) {
            r += separateurDecimal;
            for (std::size_t i = 1; i < d.Chiffres.size(); ++i)
                r += QChar(char16_t(d.Chiffres[i]));
        }
        return r + TexteExposant(d.Exposant - 1, chiffresExposant, false);
    }
    const int decimales = std::max(0, int(d.Chiffres.size()) - d.Exposant);
    return TexteFixe(d, decimales, separateurDecimal, QChar());
}

QString TexteScientifique(const TDecimal& d, int precision, int chiffresExposant, QChar separateurDecimal)
{
    QString r(ChiffreA(d, 0));
    if (precision > 1) {
        r += separateurDecimal;
        for (long i = 1; i < precision; ++i)
            r += ChiffreA(d, i);
    }
    const int exposant = d.Chiffres.empty() ? 0 : d.Exposant - 1;
    return r + TexteExposant(exposant, chiffresExposant, true);
}

QString AppliquerMonnaie(const QString& nombre, bool negatif, const TFormatSettings& r)
{
    const QString& c = r.CurrencyString;
    const QString n = nombre;
    if (!negatif) {
        switch (r.CurrencyFormat) {
        case 0: return c + n;
        case 1: return n + c;
        case 2: return c + u' ' + n;
        default: return n + u' ' + c;
        }
    }
    switch (r.NegCurrFormat) {
    case 0: return u'(' + c + n + u')';
    case 1: return u'-' + c + n;
    case 2: return c + u'-' + n;
    case 3: return c + n + u'-';
    case 4: return u'(' + n + c + u')';
    case 5: return u'-' + n + c;
    case 6: return n + u'-' + c;
    case 7: return n + c + u'-';
    case 8: return u'-' + n + u' ' + c;
    case 9: return u'-' + c + u' ' + n;
    case 10: return n + u' ' + c + u'-';
    case 11: return c + u' ' + n + u'-';
    case 12: return c + u' ' + u'-' + n;
    case 13: return n + u'-' + u' ' + c;
    case 14: return u'(' + c + u' ' + n + u')';
    default: return u'(' + n + u' ' + c + u')';
    }
}

} // namespace

QString FloatToStrF(double valeur, TFloatFormat format, int precision, int chiffres, const TFormatSettings& reglages)
{
    if (std::isnan(valeur))
        return QStringLiteral("NAN");
    if (std::isinf(valeur))
        return valeur > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");

    precision = std::clamp(precision, 1, 18);
    const QChar sep = reglages.DecimalSeparator;
    TDecimal d;
    QString texte;
    switch (format) {
    case ffGeneral:
        d = VersDecimal(valeur, precision, SansLimiteDecimales);
        texte = TexteGeneral(d, precision, std::clamp(chiffres, 0, 4), sep);
        break;
    case ffExponent:
        d = VersDecimal(valeur, precision, SansLimiteDecimales);
        texte = TexteScientifique(d, precision, std::clamp(chiffres, 0, 4), sep);
        break;
    case ffFixed:
    case ffNumber:
    case ffCurrency: {
        chiffres = std::clamp(chiffres, 0, 18);
        d = VersDecimal(valeur, precision, chiffres);
        if (d.Exposant > precision) {
            // Too many integral digits for the precision: scientific form.
            d = VersDecimal(valeur, precision, SansLimiteDecimales);
            texte = TexteGeneral(d, precision, 0, sep);
        } else {
            texte = TexteFixe(d, chiffres, sep, format == ffFixed ? QChar() : reglages.ThousandSeparator);
        }
        break;
    }
    }
    const bool negatif = d.Negatif && !d.Chiffres.empty();
    if (format == ffCurrency)
        return AppliquerMonnaie(texte, negatif, reglages);
    return negatif ? u'-' + texte : texte;
}

QString FloatToStrF(double valeur, TFloatFormat format, int precision, int chiffres)
{
    return FloatToStrF(valeur, format, precision, chiffres, FormatSettings());
}

// ---------------------------------------------------------------------------
// Format

namespace {

// The run-time quotes the start of the whole format (31 characters at most).
[[noreturn]] void ErreurFormat(const TChaineRessource& message, const QString& format)
{
    throw EConvertError(message, {format.left(31)});
}

QString ChiffresEntier(quint64 valeur, int base, int precision)
{
    QString r = QString::number(valeur, base).toUpper();
    if (precision > r.size())
        r.prepend(QString(precision - r.size(), u'0'));
    return r;
}

class TFormateur
{
public:
    TFormateur(const QString& format, std::initializer_list<TVarRec> args, const TFormatSettings& reglages)
        : FFormat(format), FArgs(args.begin()), FNbArgs(int(args.size())), FReglages(reglages)
    {
    }

    QString Executer()
    {
        QString resultat;
        resultat.reserve(FFormat.size() + 8 * FNbArgs);
        const int n = FFormat.size();
        while (FPos < n) {
            const int debut = FPos;
            while (FPos < n && FFormat[FPos] != u'%')
                ++FPos;
            resultat += QStringView(FFormat).mid(debut, FPos - debut);
            if (FPos >= n)
                break;
            ++FPos;
            if (FPos >= n)
                Invalide();
            if (FFormat[FPos] == u'%') {
                resultat += u'%';
                ++FPos;
                continue;
            }
            resultat += Specificateur();
        }
        return resultat;
    }

private:
    [[noreturn]] void Invalide() const { ErreurFormat(RS_SysConst::SInvalidFormat, FFormat); }
    [[noreturn]] void Manquant() const { ErreurFormat(RS_SysConst::SArgumentMissing, FFormat); }

    const TVarRec& ArgumentSuivant()
    {
        if (FIndex < 0 || FIndex >= FNbArgs)
            Manquant();
        return FArgs[FIndex++];
    }

    // Digits, '*' (taken from the arguments), or -1 when neither is there.
    int LireNombre()
    {
        const int n = FFormat.size();
        if (FPos < n && FFormat[FPos] == u'*') {
            ++FPos;
            const TVarRec& a = ArgumentSuivant();
            const bool entier = a.GenreValeur() == TVarRec::Genre::Entier
                || (a.GenreValeur() == TVarRec::Genre::Int64 && a.Entier() >= std::numeric_limits<int>::min()
                    && a.Entier() <= std::numeric_limits<int>::max());
            if (!entier)
                Invalide();
            return a.Entier() < 0 ? -1 : int(a.Entier());
        }
        int valeur = -1;
        while (FPos < n && FFormat[FPos] >= u'0' && FFormat[FPos] <= u'9') {
            const int chiffre = FFormat[FPos].unicode() - u'0';
            valeur = valeur < 0 ? chiffre : (valeur > (std::numeric_limits<int>::max() - chiffre) / 10 ? std::numeric_limits<int>::max() : valeur * 10 + chiffre);
            ++FPos;
        }
        return valeur;
    }

    QString Specificateur()
    {
        int nombre = LireNombre();
        if (FPos < FFormat.size() && FFormat[FPos] == u':') {
            // After an indexed specifier the next plain one takes the
            // following argument.
            FIndex = nombre < 0 ? 0 : nombre;
            nombre = -1;
            ++FPos;
        }
        bool aGauche = false;
        if (nombre < 0 && FPos < FFormat.size() && FFormat[FPos] == u'-') {
            aGauche = true;
            ++FPos;
        }
        if (nombre < 0)
            nombre = LireNombre();
        const int largeur = nombre;
        int precision = -1;
        if (FPos < FFormat.size() && FFormat[FPos] == u'.') {
            ++FPos;
            precision = LireNombre();
            if (precision < 0)
                precision = 0;
        }
        if (FPos >= FFormat.size())
            Invalide();
        char16_t type = FFormat[FPos].unicode();
        ++FPos;
        if (type >= u'a' && type <= u'z')
            type = char16_t(type - 32);

        const TVarRec& arg = ArgumentSuivant();
        QString texte = Convertir(type, arg, precision);
        if (largeur > texte.size()) {
            const QString blancs(largeur - texte.size(), u' ');
            texte = aGauche ? texte + blancs : blancs + texte;
        }
        return texte;
    }

    QString Convertir(char16_t type, const TVarRec& a, int precision) const
    {
        using G = TVarRec::Genre;
        const G genre = a.GenreValeur();
        const bool entier = genre == G::Entier || genre == G::Int64 || genre == G::Cardinal64;
        switch (type) {
        case u'D': {
            if (!entier)
                Invalide();
            const bool negatif = genre != G::Cardinal64 && a.Entier() < 0;
            const quint64 absolu = negatif ? quint64(0) - quint64(a.Entier()) : quint64(a.Entier());
            const QString chiffres = ChiffresEntier(absolu, 10, precision);
            return negatif ? u'-' + chiffres : chiffres;
        }
        case u'U':
        case u'X': {
            if (!entier)
                Invalide();
            // A 32-bit argument shows its 32-bit pattern, a 64-bit one its 64 bits.
            const quint64 valeur = genre == G::Entier ? quint64(quint32(a.Entier())) : quint64(a.Entier());
            return ChiffresEntier(valeur, type == u'U' ? 10 : 16, precision);
        }
        case u'S': {
            QString s;
            if (genre == G::Chaine)
                s = a.Chaine();
            else if (genre == G::Caractere)
                s = QString(QChar(char16_t(a.Entier())));
            else
                Invalide();
            if (precision >= 0 && precision < s.size())
                s.truncate(precision);
            return s;
        }
        case u'E':
        case u'F':
        case u'G':
        case u'N':
        case u'M': {
            if (genre != G::Flottant)
                Invalide();
            const double v = a.Flottant();
            switch (type) {
            case u'E':
                return FloatToStrF(v, ffExponent, precision < 0 ? 15 : precision, 3, FReglages);
            case u'G':
                return FloatToStrF(v, ffGeneral, precision < 0 ? 15 : precision, 0, FReglages);
            case u'F':
                return FloatToStrF(v, ffFixed, 18, precision < 0 ? 2 : precision, FReglages);
            case u'N':
                return FloatToStrF(v, ffNumber, 18, precision < 0 ? 2 : precision, FReglages);
            default:
                return FloatToStrF(v, ffCurrency, 18, precision < 0 ? int(FReglages.CurrencyDecimals) : precision, FReglages);
            }
        }
        case u'P':
            if (genre != G::Pointeur)
                Invalide();
            return ChiffresEntier(quint64(a.Entier()), 16, 16);
        default:
            Invalide();
        }
    }

    const QString& FFormat;
    const TVarRec* FArgs;
    int FNbArgs;
    const TFormatSettings& FReglages;
    int FPos = 0;
    int FIndex = 0;
};

} // namespace

QString Format(const QString& format, std::initializer_list<TVarRec> args, const TFormatSettings& reglages)
{
    return TFormateur(format, args, reglages).Executer();
}

QString Format(const QString& format, std::initializer_list<TVarRec> args)
{
    return Format(format, args, FormatSettings());
}

QString Format(const char16_t* format, std::initializer_list<TVarRec> args)
{
    return Format(QString::fromUtf16(format), args, FormatSettings());
}

// ---------------------------------------------------------------------------
// FormatDateTime

namespace {

class TFormateurDate
{
public:
    TFormateurDate(TDateTime valeur, const TFormatSettings& reglages) : FValeur(valeur), FReglages(reglages)
    {
        DecodeDate(valeur, FAnnee, FMois, FJour);
        DecodeTime(valeur, FHeure, FMinute, FSeconde, FMilli);
        FJourSemaine = DayOfWeek(valeur);
    }

    QString Executer(const QString& format)
    {
        Ajouter(format.isEmpty() ? QStringLiteral("C") : format);
        return FResultat;
    }

private:
    void Nombre(int valeur, int chiffres)
    {
        QString s = QString::number(valeur);
        if (s.size() < chiffres)
            s.prepend(QString(chiffres - s.size(), u'0'));
        FResultat += s;
    }

    void Nom(const QString* noms, int nombre, int index)
    {
        if (index >= 1 && index <= nombre)
            FResultat += noms[index - 1];
    }

    static bool Commence(const QString& f, int pos, QLatin1StringView motif)
    {
        return QStringView(f).mid(pos).startsWith(motif, Qt::CaseInsensitive);
    }

    // The formats of the settings may refer to one another; the run-time
    // expands them two levels deep at most.
    void Ajouter(const QString& f)
    {
        if (FNiveau >= 2)
            return;
        ++FNiveau;
        char16_t dernier = 0;
        const int n = f.size();
        int p = 0;
        while (p < n) {
            const QChar c = f[p];
            const int debutJeton = p;
            ++p;
            auto compter = [&]() {
                while (p < n && f[p] == c)
                    ++p;
                return p - debutJeton;
            };
            char16_t jeton = c.unicode();
            if (jeton >= u'a' && jeton <= u'z')
                jeton = char16_t(jeton - 32);
            if (jeton >= u'A' && jeton <= u'Z') {
                if (jeton == u'M' && dernier == u'H')
                    jeton = u'N';
                dernier = jeton;
            }
            switch (jeton) {
            case u'Y': {
                const int nb = compter();
                if (nb <= 2)
                    Nombre(FAnnee % 100, 2);
                else
                    Nombre(FAnnee, 4);
                break;
            }
            case u'M': {
                const int nb = compter();
                if (nb <= 2)
                    Nombre(FMois, nb);
                else if (nb == 3)
                    Nom(FReglages.ShortMonthNames, 12, FMois);
                else
                    Nom(FReglages.LongMonthNames, 12, FMois);
                break;
            }
            case u'D': {
                const int nb = compter();
                if (nb <= 2)
                    Nombre(FJour, nb);
                else if (nb == 3)
                    Nom(FReglages.ShortDayNames, 7, FJourSemaine);
                else if (nb == 4)
                    Nom(FReglages.LongDayNames, 7, FJourSemaine);
                else if (nb == 5)
                    Ajouter(FReglages.ShortDateFormat);
                else
                    Ajouter(FReglages.LongDateFormat);
                break;
            }
            case u'H': {
                const int nb = compter();
                // A 12-hour clock when an am/pm marker follows before the next hour.
                bool entreGuillemets = false;
                for (int q = p; q < n; ++q) {
                    const QChar x = f[q];
                    if ((x == u'A' || x == u'a') && !entreGuillemets) {
                        if (Commence(f, q, QLatin1StringView("AM/PM")) || Commence(f, q, QLatin1StringView("A/P"))
                            || Commence(f, q, QLatin1StringView("AMPM")))
                            FDouzeHeures = true;
                        break;
                    }
                    if (x == u'H' || x == u'h')
                        break;
                    if (x == u'\'' || x == u'"')
                        entreGuillemets = !entreGuillemets;
                }
                int h = FHeure;
                if (FDouzeHeures) {
                    if (h == 0)
                        h = 12;
                    else if (h > 12)
                        h -= 12;
                }
                Nombre(h, std::min(nb, 2));
                break;
            }
            case u'N':
                Nombre(FMinute, std::min(compter(), 2));
                break;
            case u'S':
                Nombre(FSeconde, std::min(compter(), 2));
                break;
            case u'Z':
                Nombre(FMilli, std::min(compter(), 3));
                break;
            case u'T':
                Ajouter(compter() == 1 ? FReglages.ShortTimeFormat : FReglages.LongTimeFormat);
                break;
            case u'A': {
                const int a = debutJeton;
                if (Commence(f, a, QLatin1StringView("AM/PM"))) {
                    FResultat += f.mid(a + (FHeure >= 12 ? 3 : 0), 2);
                    p = a + 5;
                    FDouzeHeures = true;
                } else if (Commence(f, a, QLatin1StringView("A/P"))) {
                    FResultat += f.mid(a + (FHeure >= 12 ? 2 : 0), 1);
                    p = a + 3;
                    FDouzeHeures = true;
                } else if (Commence(f, a, QLatin1StringView("AMPM"))) {
                    FResultat += FHeure < 12 ? FReglages.TimeAMString : FReglages.TimePMString;
                    p = a + 4;
                    FDouzeHeures = true;
                } else if (Commence(f, a, QLatin1StringView("AAAA"))) {
                    Nom(FReglages.LongDayNames, 7, FJourSemaine);
                    p = a + 4;
                } else if (Commence(f, a, QLatin1StringView("AAA"))) {
                    Nom(FReglages.ShortDayNames, 7, FJourSemaine);
                    p = a + 3;
                } else {
                    FResultat += c;
                }
                break;
            }
            case u'C':
                compter();
                Ajouter(FReglages.ShortDateFormat);
                if (FHeure != 0 || FMinute != 0 || FSeconde != 0 || FMilli != 0) {
                    FResultat += u' ';
                    Ajouter(FReglages.LongTimeFormat);
                }
                break;
            case u'/':
                if (!FReglages.DateSeparator.isNull())
                    FResultat += FReglages.DateSeparator;
                break;
            case u':':
                if (!FReglages.TimeSeparator.isNull())
                    FResultat += FReglages.TimeSeparator;
                break;
            case u'\'':
            case u'"': {
                const int debut = p;
                while (p < n && f[p] != c)
                    ++p;
                FResultat += QStringView(f).mid(debut, p - debut);
                if (p < n)
                    ++p;
                break;
            }
            default:
                FResultat += c;
                break;
            }
        }
        --FNiveau;
    }

    TDateTime FValeur;
    const TFormatSettings& FReglages;
    Word FAnnee = 0, FMois = 0, FJour = 0;
    Word FHeure = 0, FMinute = 0, FSeconde = 0, FMilli = 0;
    int FJourSemaine = 0;
    int FNiveau = 0;
    bool FDouzeHeures = false;
    QString FResultat;
};

} // namespace

QString FormatDateTime(const QString& format, TDateTime valeur, const TFormatSettings& reglages)
{
    return TFormateurDate(valeur, reglages).Executer(format);
}

QString FormatDateTime(const QString& format, TDateTime valeur)
{
    return FormatDateTime(format, valeur, FormatSettings());
}

QString DateToStr(TDateTime valeur)
{
    return FormatDateTime(QStringLiteral("ddddd"), valeur);
}

QString TimeToStr(TDateTime valeur)
{
    return FormatDateTime(QStringLiteral("tt"), valeur);
}

QString DateTimeToStr(TDateTime valeur)
{
    return FormatDateTime(QString(), valeur);
}
