#include "core/serialization/FormateurTexte.h"

#include "compat/rtl/SysUtils.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTimeZone>

#include <limits>
#include <type_traits>

namespace {

// ---------------------------------------------------------------------------
// Integers.

[[noreturn]] void LeverDebordement()
{
    throw EConvertError(QString(RS_SysConst::SIntOverflow));
}

template <class T>
T Restreindre(Int64 valeur)
{
    if (valeur < Int64(std::numeric_limits<T>::min()) || valeur > Int64(std::numeric_limits<T>::max()))
        LeverDebordement();
    return T(valeur);
}

template <class T>
T RestreindreNonSigne(UInt64 valeur)
{
    if (valeur > UInt64(std::numeric_limits<T>::max()))
        LeverDebordement();
    return T(valeur);
}

// An unsigned 64-bit text as the run-time reads integers: leading blanks,
// an optional sign, decimal digits or hexadecimal after "$", "x" or "0x",
// nothing after. A negative value does not fit.
UInt64 LireNonSigne(const QString& jeton)
{
    const auto invalide = [&jeton]() { return EConvertError(RS_SysConst::SInvalidInteger, {jeton}); };
    qsizetype i = 0;
    const qsizetype n = jeton.size();
    while (i < n && jeton[i] == u' ')
        ++i;
    bool negatif = false;
    if (i < n && (jeton[i] == u'+' || jeton[i] == u'-')) {
        negatif = jeton[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && jeton[i] == u'$') {
        base = 16;
        ++i;
    } else if (i < n && (jeton[i] == u'x' || jeton[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && jeton[i] == u'0' && (jeton[i + 1] == u'x' || jeton[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i >= n)
        throw invalide();
    UInt64 valeur = 0;
    for (; i < n; ++i) {
        const char16_t c = jeton[i].unicode();
        int chiffre = -1;
        if (c >= u'0' && c <= u'9')
            chiffre = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            chiffre = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            chiffre = c - u'A' + 10;
        if (chiffre < 0)
            throw invalide();
        if (valeur > (std::numeric_limits<UInt64>::max() - UInt64(chiffre)) / UInt64(base))
            throw invalide();
        valeur = valeur * UInt64(base) + UInt64(chiffre);
    }
    if (negatif && valeur != 0)
        LeverDebordement();
    return valeur;
}

// Integers travel in decimal; a token out of the type's range raises
// EConvertError.
template <class T>
QString JetonEntier(T valeur)
{
    if constexpr (std::is_signed_v<T>)
        return QString::number(qint64(valeur));
    else
        return QString::number(quint64(valeur));
}

template <class T>
T EntierDuJeton(const QString& jeton)
{
    if constexpr (std::is_signed_v<T>)
        return Restreindre<T>(StrToInt64(jeton));
    else
        return RestreindreNonSigne<T>(LireNonSigne(jeton));
}

// ---------------------------------------------------------------------------
// Date-times in ISO 8601, local time with its offset from UTC.

QString Chiffres(int valeur, int largeur)
{
    return QString::number(valeur).rightJustified(largeur, u'0');
}

QString DateHeureIso8601(TDateTime valeur)
{
    if (valeur.Valeur() == 0)
        return QStringLiteral("0");
    Word annee, mois, jour, heure, minute, seconde, milli;
    DecodeDate(valeur, annee, mois, jour);
    DecodeTime(valeur, heure, minute, seconde, milli);
    const QDateTime locale(QDate(annee, mois, jour), QTime(heure, minute, seconde, milli), Qt::LocalTime);
    QString texte = Chiffres(annee, 4) + u'-' + Chiffres(mois, 2) + u'-' + Chiffres(jour, 2) + u'T' + Chiffres(heure, 2) + u':'
                  + Chiffres(minute, 2) + u':' + Chiffres(seconde, 2) + u'.' + Chiffres(milli, 3);
    const int decalage = locale.isValid() ? locale.offsetFromUtc() : 0;
    if (decalage == 0)
        return texte + u'Z';
    const int minutes = (decalage < 0 ? -decalage : decalage) / 60;
    return texte + (decalage < 0 ? u'-' : u'+') + Chiffres(minutes / 60, 2) + u':' + Chiffres(minutes % 60, 2);
}

// Reads `nombre` decimal digits at `i`; false when they are not there.
bool LireChiffres(const QString& texte, qsizetype& i, int nombre, int& valeur)
{
    if (i + nombre > texte.size())
        return false;
    valeur = 0;
    for (int k = 0; k < nombre; ++k) {
        const char16_t c = texte[i + k].unicode();
        if (c < u'0' || c > u'9')
            return false;
        valeur = valeur * 10 + (c - u'0');
    }
    i += nombre;
    return true;
}

// YYYY-MM-DD, then optionally Thh:mm, :ss, a fraction (read to the
// millisecond), and "Z" or an offset ±hh, ±hhmm or ±hh:mm. A text without
// offset is a local time already.
bool EssayerLireIso8601(const QString& texte, TDateTime& resultat)
{
    qsizetype i = 0;
    int annee, mois, jour, heure = 0, minute = 0, seconde = 0, milli = 0;
    const auto car = [&](char16_t c) {
        if (i < texte.size() && texte[i] == c) {
            ++i;
            return true;
        }
        return false;
    };
    if (!LireChiffres(texte, i, 4, annee) || !car(u'-') || !LireChiffres(texte, i, 2, mois) || !car(u'-')
        || !LireChiffres(texte, i, 2, jour))
        return false;
    if (car(u'T')) {
        if (!LireChiffres(texte, i, 2, heure) || !car(u':') || !LireChiffres(texte, i, 2, minute))
            return false;
        if (car(u':')) {
            if (!LireChiffres(texte, i, 2, seconde))
                return false;
            if (car(u'.')) {
                int chiffres = 0;
                int facteur = 100;
                while (i < texte.size() && texte[i] >= u'0' && texte[i] <= u'9') {
                    milli += (texte[i].unicode() - u'0') * facteur;
                    facteur /= 10;
                    ++chiffres;
                    ++i;
                }
                if (chiffres == 0)
                    return false;
            }
        }
    }
    bool avecDecalage = false;
    int decalage = 0;
    if (car(u'Z')) {
        avecDecalage = true;
    } else if (i < texte.size() && (texte[i] == u'+' || texte[i] == u'-')) {
        const int signe = texte[i] == u'-' ? -1 : 1;
        ++i;
        int h = 0, m = 0;
        if (!LireChiffres(texte, i, 2, h))
            return false;
        if (car(u':')) {
            if (!LireChiffres(texte, i, 2, m))
                return false;
        } else if (i < texte.size()) {
            if (!LireChiffres(texte, i, 2, m))
                return false;
        }
        if (h > 23 || m > 59)
            return false;
        avecDecalage = true;
        decalage = signe * (h * 3600 + m * 60);
    }
    if (i != texte.size())
        return false;
    const QDate date(annee, mois, jour);
    const QTime heureDuJour(heure, minute, seconde, milli);
    if (!date.isValid() || !heureDuJour.isValid())
        return false;
    QDateTime dateHeure(date, heureDuJour, Qt::LocalTime);
    if (avecDecalage)
        dateHeure = QDateTime(date, heureDuJour, QTimeZone(decalage)).toLocalTime();
    if (!dateHeure.isValid())
        return false;
    resultat = TDateTime::FromQDateTime(dateHeure);
    return true;
}

// ---------------------------------------------------------------------------
// Enumerations in their storage width.

Int64 LireOrdinal(const void* valeur, TOrdType type)
{
    switch (type) {
    case otSByte: return *static_cast<const qint8*>(valeur);
    case otUByte: return *static_cast<const quint8*>(valeur);
    case otSWord: return *static_cast<const qint16*>(valeur);
    case otUWord: return *static_cast<const quint16*>(valeur);
    case otSLong: return *static_cast<const qint32*>(valeur);
    case otULong: return *static_cast<const quint32*>(valeur);
    }
    return 0;
}

void EcrireOrdinal(void* cible, TOrdType type, Int64 valeur)
{
    switch (type) {
    case otSByte: *static_cast<qint8*>(cible) = qint8(valeur); break;
    case otUByte: *static_cast<quint8*>(cible) = quint8(valeur); break;
    case otSWord: *static_cast<qint16*>(cible) = qint16(valeur); break;
    case otUWord: *static_cast<quint16*>(cible) = quint16(valeur); break;
    case otSLong: *static_cast<qint32*>(cible) = qint32(valeur); break;
    case otULong: *static_cast<quint32*>(cible) = quint32(valeur); break;
    }
}

// One token in, converted and stored when the read succeeded (a formatter
// whose reads answer 0 still gives the value back).
template <class T, class F>
Integer LireJetonConverti(TCustomFormateurTexte& formateur, T& valeur, F convertir)
{
    QString jeton;
    const Integer n = formateur.LireJeton(jeton);
    if (n >= 0)
        valeur = convertir(jeton);
    return n;
}

const QString Vrai = QStringLiteral("true");
const QString Faux = QStringLiteral("false");

} // namespace

// ---------------------------------------------------------------------------

TCustomFormateurTexte::TCustomFormateurTexte(TEncoding* AEncodage, TStream* AFlux, bool AProprietaireFlux, const QString& AEntete,
                                             TLiberation ALiberation)
    : TCustomFormateur(AEncodage ? AEncodage : TEncoding::UTF8(), AFlux, AProprietaireFlux, ALiberation),
      FEntete(AEntete)
{
    FReglagesNombres.DecimalSeparator = u'.';
}

Integer TCustomFormateurTexte::EchecEcriture()
{
    if (FLeverExceptions)
        throw EWriteError();
    return -1;
}

Integer TCustomFormateurTexte::EcrireJeton(const QString& AJeton)
{
    TStream* flux = GetFlux();
    const TEncoding* encodage = FEncodage ? FEncodage : TEncoding::UTF8();
    const TBytes octets = encodage->GetBytes(flux->Position() == 0 ? FEntete + AJeton : AJeton);
    if (octets.isEmpty())
        return 0;
    if (flux->Write(octets.constData(), octets.size()) != octets.size())
        return EchecEcriture();
    return Integer(octets.size());
}

Integer TCustomFormateurTexte::LireJeton(QString& AJeton)
{
    AJeton.clear();
    return 0;
}

Integer TCustomFormateurTexte::Write(const void* AValeur, PTypeInfo ATypeInfo)
{
    if (ATypeInfo && ATypeInfo->Kind == tkEnumeration) {
        const Int64 valeur = LireOrdinal(AValeur, ATypeInfo->OrdType);
        // A value with no name would be written as nothing and never read back.
        if (valeur < ATypeInfo->MinValue || valeur > ATypeInfo->MaxValue)
            throw ERangeError(QString(RS_SysConst::SWriteError));
        return EcrireJeton(ATypeInfo->NomValeur(valeur));
    }
    return TCustomFormateur::Write(AValeur, ATypeInfo);
}

Integer TCustomFormateurTexte::Read(void* AValeur, PTypeInfo ATypeInfo)
{
    if (ATypeInfo && ATypeInfo->Kind == tkEnumeration) {
        QString jeton;
        const Integer n = LireJeton(jeton);
        if (n < 0)
            return n;
        for (qsizetype i = 0; i < ATypeInfo->NomsValeurs.size(); ++i) {
            if (ATypeInfo->NomsValeurs[i].compare(jeton, Qt::CaseInsensitive) == 0) {
                EcrireOrdinal(AValeur, ATypeInfo->OrdType, ATypeInfo->MinValue + i);
                return n;
            }
        }
        throw ERangeError(QString(RS_SysConst::SReadError));
    }
    return TCustomFormateur::Read(AValeur, ATypeInfo);
}

// ---------------------------------------------------------------------------
// Simple values.

Integer TCustomFormateurTexte::EcrireBooleen(TBooleenOctet AValeur)
{
    return EcrireJeton(bool(AValeur) ? Vrai : Faux);
}

Integer TCustomFormateurTexte::LireBooleen(TBooleenOctet& AValeur)
{
    QString jeton;
    const Integer n = LireJeton(jeton);
    if (n < 0)
        return n;
    if (jeton == Vrai)
        AValeur = TBooleenOctet(true);
    else if (jeton == Faux)
        AValeur = TBooleenOctet(false);
    else
        throw EConvertError(RS_FormateurTexte::SPasBooleen, {jeton});
    return n;
}

#define CV_TEXTE_ENTIER(Nom, Type)                                                                   \
    Integer TCustomFormateurTexte::Ecrire##Nom(Type AValeur) { return EcrireJeton(JetonEntier(AValeur)); } \
    Integer TCustomFormateurTexte::Lire##Nom(Type& AValeur) { return LireJetonConverti(*this, AValeur, EntierDuJeton<Type>); }

CV_TEXTE_ENTIER(ShortInt, ShortInt)
CV_TEXTE_ENTIER(SmallInt, SmallInt)
CV_TEXTE_ENTIER(LongInt, Integer)
CV_TEXTE_ENTIER(Int64, Int64)
CV_TEXTE_ENTIER(Byte, Byte)
CV_TEXTE_ENTIER(Word, Word)
CV_TEXTE_ENTIER(LongWord, LongWord)
CV_TEXTE_ENTIER(UInt64, UInt64)

#undef CV_TEXTE_ENTIER

Integer TCustomFormateurTexte::EcrireSingle(float AValeur)
{
    return EcrireDouble(double(AValeur));
}

Integer TCustomFormateurTexte::LireSingle(float& AValeur)
{
    double valeur = 0;
    const Integer n = LireDouble(valeur);
    // Stored whenever the read succeeded: a formatter whose reads answer 0
    // (the XML form) would otherwise never give the value back.
    if (n >= 0)
        AValeur = float(valeur);
    return n;
}

Integer TCustomFormateurTexte::EcrireDouble(double AValeur)
{
    return EcrireJeton(FloatToStr(AValeur, FReglagesNombres));
}

Integer TCustomFormateurTexte::LireDouble(double& AValeur)
{
    return LireJetonConverti(*this, AValeur, [this](const QString& jeton) { return StrToFloat(jeton, FReglagesNombres); });
}

Integer TCustomFormateurTexte::EcrireDateTime(TDateTime AValeur)
{
    return EcrireJeton(DateHeureIso8601(AValeur));
}

Integer TCustomFormateurTexte::LireDateTime(TDateTime& AValeur)
{
    QString jeton;
    const Integer n = LireJeton(jeton);
    if (n < 0)
        return n;
    if (jeton == u"0") {
        AValeur = TDateTime(0.0);
        return n;
    }
    TDateTime valeur;
    if (!EssayerLireIso8601(jeton, valeur))
        throw EConvertError(RS_FormateurTexte::SPasDateHeure, {jeton});
    AValeur = valeur;
    return n;
}

Integer TCustomFormateurTexte::EcrireChar(WideChar AValeur)
{
    return EcrireJeton(QString(QChar(AValeur)));
}

Integer TCustomFormateurTexte::LireChar(WideChar& AValeur)
{
    QString jeton;
    const Integer n = LireJeton(jeton);
    if (n < 0)
        return n;
    if (jeton.size() != 1)
        throw EConvertError(RS_FormateurTexte::SNombreCaracteres, {jeton});
    AValeur = WideChar(jeton[0].unicode());
    return n;
}

Integer TCustomFormateurTexte::EcrireString(const QString& AValeur)
{
    return EcrireJeton(AValeur);
}

Integer TCustomFormateurTexte::LireString(QString& AValeur)
{
    return LireJetonConverti(*this, AValeur, [](const QString& jeton) { return jeton; });
}

Integer TCustomFormateurTexte::EcrireGUID(const TGUID& AValeur)
{
    return EcrireJeton(AValeur.ToString());
}

Integer TCustomFormateurTexte::LireGUID(TGUID& AValeur)
{
    return LireJetonConverti(*this, AValeur, [](const QString& jeton) { return TGUID::FromString(jeton); });
}

// ---------------------------------------------------------------------------

TFormateurTexte::TFormateurTexte(TEncoding* AEncodage, TStream* AFlux, bool AProprietaireFlux, const QString& AEntete,
                                 const QString& AUniteIndentation, TLiberation ALiberation)
    : TCustomFormateurTexte(AEncodage, AFlux, AProprietaireFlux, AEntete, ALiberation),
      FUniteIndentation(AUniteIndentation)
{
}

Integer TFormateurTexte::EcrireJeton(const QString& AJeton)
{
    return TCustomFormateurTexte::EcrireJeton(FIndentation + AJeton + QStringLiteral("\r\n"));
}

void TFormateurTexte::Indenter()
{
    FIndentation += FUniteIndentation;
}

void TFormateurTexte::Desindenter()
{
    FIndentation.chop(FUniteIndentation.size());
}

Integer TFormateurTexte::DebutEcritureStructure(const QString& ANom)
{
    const Integer n = EcrireJeton(ANom);
    Indenter();
    return n;
}

Integer TFormateurTexte::DebutLectureStructure(const QString& ANom)
{
    Q_UNUSED(ANom);
    Indenter();
    return 0;
}

Integer TFormateurTexte::FinEcritureStructure()
{
    Desindenter();
    return 0;
}

Integer TFormateurTexte::FinLectureStructure()
{
    Desindenter();
    return 0;
}

// ---------------------------------------------------------------------------

TCacheFormateurFichierTexte::TCacheFormateurFichierTexte(const QString& AEntete) : FEntete(AEntete) {}

TCacheFormateurFichierTexte::~TCacheFormateurFichierTexte()
{
    FFormateur = nullptr;
}

Ref<IFormatter> TCacheFormateurFichierTexte::GetFormateur(const QString& ANomFichier)
{
    if (FFormateur && ANomFichier == FNomFichier)
        return FFormateur;
    // Forgotten before the new file is opened: a failed opening leaves no
    // formatter behind, and the next request tries again.
    FFormateur = nullptr;
    FNomFichier.clear();
    if (!QFileInfo::exists(ANomFichier))
        Liberer(Nouveau<TFileStream>(ANomFichier, fmCreate));
    TFileStream* flux = Nouveau<TFileStream>(ANomFichier, Word(fmOpenWrite | fmShareDenyWrite));
    try {
        flux->Seek(0, TSeekOrigin::soEnd);
        FFormateur = NouveauRef<IFormatter, TFormateurTexte>(TEncoding::UTF8(), flux, true, FEntete, QStringLiteral("  "));
    } catch (...) {
        Liberer(flux);
        throw;
    }
    FNomFichier = ANomFichier;
    return FFormateur;
}
