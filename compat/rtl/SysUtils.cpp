#include "compat/rtl/SysUtils.h"

#include "compat/rtl/Exceptions.h"

#include <QStringDecoder>

#include <cmath>
#include <limits>
#include <string>

#include <locale.h>
#include <stdlib.h>

// ---------------------------------------------------------------------------
// Positions and pieces

QString Trim(const QString& s)
{
    int debut = 0;
    int fin = s.size();
    while (debut < fin && s[debut] <= u' ')
        ++debut;
    while (fin > debut && s[fin - 1] <= u' ')
        --fin;
    return s.mid(debut, fin - debut);
}

QString TrimLeft(const QString& s)
{
    int debut = 0;
    while (debut < s.size() && s[debut] <= u' ')
        ++debut;
    return s.mid(debut);
}

QString TrimRight(const QString& s)
{
    int fin = s.size();
    while (fin > 0 && s[fin - 1] <= u' ')
        --fin;
    return s.left(fin);
}

int Pos(const QString& sousChaine, const QString& s, int depart)
{
    if (sousChaine.isEmpty() || depart < 1 || depart > s.size())
        return 0;
    return int(s.indexOf(sousChaine, depart - 1)) + 1;
}

QString Copy(const QString& s, int index, int nombre)
{
    if (index < 1)
        index = 1;
    if (index > s.size() || nombre < 1)
        return QString();
    return s.mid(index - 1, std::min<qsizetype>(nombre, s.size() - (index - 1)));
}

void Delete(QString& s, int index, int nombre)
{
    if (index < 1 || index > s.size() || nombre < 1)
        return;
    s.remove(index - 1, std::min<qsizetype>(nombre, s.size() - (index - 1)));
}

void Insert(const QString& source, QString& s, int index)
{
    if (index < 1)
        index = 1;
    if (index > s.size())
        index = int(s.size()) + 1;
    s.insert(index - 1, source);
}

QString StringOfChar(QChar c, int nombre)
{
    return nombre > 0 ? QString(nombre, c) : QString();
}

QString cv_detail::Hexadecimal(quint64 valeur, int chiffres)
{
    QString r = QString::number(valeur, 16).toUpper();
    if (r.size() < chiffres)
        r.prepend(QString(chiffres - r.size(), u'0'));
    return r;
}

// ---------------------------------------------------------------------------
// Integers

int ChiffreHexa(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

namespace {

// The run-time's Val on integers of type S.
template <class S>
bool ValEntier(const QString& s, S& resultat)
{
    using U = std::make_unsigned_t<S>;
    const int n = s.size();
    int i = 0;
    while (i < n && s[i] == u' ')
        ++i;
    bool negatif = false;
    if (i < n && (s[i] == u'-' || s[i] == u'+')) {
        negatif = s[i] == u'-';
        ++i;
    }
    U valeur = 0;
    bool vide = true;
    const bool hexa = i < n
        && (s[i] == u'$' || s[i] == u'x' || s[i] == u'X'
            || (s[i] == u'0' && i + 1 < n && (s[i + 1] == u'x' || s[i + 1] == u'X')));
    if (hexa) {
        i += s[i] == u'0' ? 2 : 1;
        for (; i < n; ++i) {
            const int d = ChiffreHexa(s[i]);
            if (d < 0)
                break;
            if (valeur > (std::numeric_limits<U>::max() >> 4))
                return false;
            valeur = U(valeur << 4) | U(d);
            vide = false;
        }
    } else {
        const U limite = negatif ? U(std::numeric_limits<S>::max()) + 1 : U(std::numeric_limits<S>::max());
        for (; i < n && s[i] >= u'0' && s[i] <= u'9'; ++i) {
            const U d = U(s[i].unicode() - u'0');
            if (valeur > (limite - d) / 10)
                return false;
            valeur = valeur * 10 + d;
            vide = false;
        }
    }
    if (vide || i != n)
        return false;
    resultat = S(negatif ? U(U(0) - valeur) : valeur);
    return true;
}

[[noreturn]] void ErreurEntier(const QString& s)
{
    throw EConvertError(RS_SysConst::SInvalidInteger, {s});
}

// The three forms of a conversion to an integer of type S: the variable is
// left alone, an exception is raised, or the default answers, when the text
// is not one.
template <class S>
bool TryStrToEntier(const QString& s, S& valeur)
{
    S r;
    if (!ValEntier(s, r))
        return false;
    valeur = r;
    return true;
}

template <class S>
S StrToEntier(const QString& s)
{
    S r;
    if (!ValEntier(s, r))
        ErreurEntier(s);
    return r;
}

template <class S>
S StrToEntierDef(const QString& s, S defaut)
{
    S r;
    return ValEntier(s, r) ? r : defaut;
}

} // namespace

bool TryStrToInt(const QString& s, Integer& valeur)
{
    return TryStrToEntier(s, valeur);
}

Integer StrToInt(const QString& s)
{
    return StrToEntier<Integer>(s);
}

Integer StrToIntDef(const QString& s, Integer defaut)
{
    return StrToEntierDef(s, defaut);
}

bool TryStrToInt64(const QString& s, Int64& valeur)
{
    return TryStrToEntier(s, valeur);
}

Int64 StrToInt64(const QString& s)
{
    return StrToEntier<Int64>(s);
}

Int64 StrToInt64Def(const QString& s, Int64 defaut)
{
    return StrToEntierDef(s, defaut);
}

// ---------------------------------------------------------------------------
// Floats

QString FloatToStr(double valeur, const TFormatSettings& reglages)
{
    return FloatToStrF(valeur, ffGeneral, 15, 0, reglages);
}

QString FloatToStr(double valeur)
{
    return FloatToStr(valeur, FormatSettings());
}

bool TryStrToFloat(const QString& s, double& valeur, const TFormatSettings& reglages)
{
    const int n = s.size();
    int i = 0;
    while (i < n && s[i] == u' ')
        ++i;
    // Rewritten in the C form for a parse that no locale can change.
    std::string c;
    if (i < n && (s[i] == u'-' || s[i] == u'+')) {
        if (s[i] == u'-')
            c += '-';
        ++i;
    }
    bool chiffres = false;
    for (; i < n && s[i] >= u'0' && s[i] <= u'9'; ++i) {
        c += char(s[i].unicode());
        chiffres = true;
    }
    if (i < n && s[i] == reglages.DecimalSeparator) {
        c += '.';
        for (++i; i < n && s[i] >= u'0' && s[i] <= u'9'; ++i) {
            c += char(s[i].unicode());
            chiffres = true;
        }
    }
    if (!chiffres)
        return false;
    if (i < n && (s[i] == u'E' || s[i] == u'e')) {
        c += 'e';
        ++i;
        if (i < n && (s[i] == u'-' || s[i] == u'+')) {
            c += char(s[i].unicode());
            ++i;
        }
        bool exposant = false;
        for (; i < n && s[i] >= u'0' && s[i] <= u'9'; ++i) {
            c += char(s[i].unicode());
            exposant = true;
        }
        if (!exposant)
            return false;
    }
    while (i < n && s[i] == u' ')
        ++i;
    if (i != n)
        return false;

    // Tiny values become 0 or subnormal as the run-time gives them; only an
    // overflow is refused.
    static const locale_t localeC = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    char* fin = nullptr;
    const double r = strtod_l(c.c_str(), &fin, localeC);
    if (fin != c.c_str() + c.size() || !std::isfinite(r))
        return false;
    valeur = r;
    return true;
}

bool TryStrToFloat(const QString& s, double& valeur)
{
    return TryStrToFloat(s, valeur, FormatSettings());
}

double StrToFloat(const QString& s, const TFormatSettings& reglages)
{
    double r = 0.0;
    if (!TryStrToFloat(s, r, reglages))
        throw EConvertError(RS_SysConst::SInvalidFloat, {s});
    return r;
}

double StrToFloat(const QString& s)
{
    return StrToFloat(s, FormatSettings());
}

// ---------------------------------------------------------------------------
// Booleans

bool TryStrToBool(const QString& s, bool& valeur)
{
    double nombre = 0.0;
    if (TryStrToFloat(s, nombre)) {
        valeur = nombre != 0.0;
        return true;
    }
    if (SameText(s, QStringLiteral("True"))) {
        valeur = true;
        return true;
    }
    if (SameText(s, QStringLiteral("False"))) {
        valeur = false;
        return true;
    }
    return false;
}

bool StrToBool(const QString& s)
{
    bool r = false;
    if (!TryStrToBool(s, r))
        throw EConvertError(RS_SysConst::SInvalidBoolean, {s});
    return r;
}

QString BoolToStr(bool valeur, bool avecTextes)
{
    if (avecTextes)
        return valeur ? QStringLiteral("True") : QStringLiteral("False");
    return valeur ? QStringLiteral("-1") : QStringLiteral("0");
}

// ---------------------------------------------------------------------------
// Case and comparison

namespace {

char16_t MajusculeAscii(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

char16_t MinusculeAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

} // namespace

QString UpperCase(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        c = QChar(MajusculeAscii(c.unicode()));
    return r;
}

QString LowerCase(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        c = QChar(MinusculeAscii(c.unicode()));
    return r;
}

int CompareStr(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i])
            return int(a[i].unicode()) - int(b[i].unicode());
    return int(a.size() - b.size());
}

int CompareText(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = MajusculeAscii(a[i].unicode());
        const char16_t y = MajusculeAscii(b[i].unicode());
        if (x != y)
            return int(x) - int(y);
    }
    return int(a.size() - b.size());
}

bool SameText(const QString& a, const QString& b)
{
    return a.size() == b.size() && CompareText(a, b) == 0;
}

QString QuotedStr(const QString& s)
{
    return AnsiQuotedStr(s, u'\'');
}

QString AnsiQuotedStr(const QString& s, QChar guillemet)
{
    QString r;
    r.reserve(s.size() + 2);
    r += guillemet;
    for (QChar c : s) {
        r += c;
        if (c == guillemet)
            r += c;
    }
    r += guillemet;
    return r;
}

QString StringReplace(const QString& s, const QString& ancien, const QString& nouveau, TReplaceFlags options)
{
    if (ancien.isEmpty())
        return s;
    const Qt::CaseSensitivity casse = options.Contient(rfIgnoreCase) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const bool tout = options.Contient(rfReplaceAll);
    QString r;
    qsizetype depuis = 0;
    while (true) {
        const qsizetype trouve = s.indexOf(ancien, depuis, casse);
        if (trouve < 0)
            break;
        r += QStringView(s).mid(depuis, trouve - depuis);
        r += nouveau;
        depuis = trouve + ancien.size();
        if (!tout)
            break;
    }
    r += QStringView(s).mid(depuis);
    return r;
}

// ---------------------------------------------------------------------------
// File names

QString IncludeTrailingPathDelimiter(const QString& chemin)
{
    return chemin.endsWith(PathDelim) ? chemin : chemin + PathDelim;
}

QString ExcludeTrailingPathDelimiter(const QString& chemin)
{
    return chemin.endsWith(PathDelim) ? chemin.left(chemin.size() - 1) : chemin;
}

QString ExtractFileName(const QString& nomFichier)
{
    return nomFichier.mid(nomFichier.lastIndexOf(PathDelim) + 1);
}

QString ExtractFilePath(const QString& nomFichier)
{
    return nomFichier.left(nomFichier.lastIndexOf(PathDelim) + 1);
}

namespace {

// Position of the dot that starts the extension, or -1.
qsizetype PositionExtension(const QString& nomFichier)
{
    for (qsizetype i = nomFichier.size() - 1; i >= 0; --i) {
        if (nomFichier[i] == u'.')
            return i;
        if (nomFichier[i] == PathDelim)
            return -1;
    }
    return -1;
}

} // namespace

QString ExtractFileExt(const QString& nomFichier)
{
    const qsizetype p = PositionExtension(nomFichier);
    return p < 0 ? QString() : nomFichier.mid(p);
}

QString ChangeFileExt(const QString& nomFichier, const QString& extension)
{
    const qsizetype p = PositionExtension(nomFichier);
    return (p < 0 ? nomFichier : nomFichier.left(p)) + extension;
}

QString DepuisUtf8(QByteArrayView octets)
{
    QStringDecoder decodeur(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decodeur.decode(octets);
}
