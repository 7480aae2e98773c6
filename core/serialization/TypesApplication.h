#pragma once
// Value types that the application shares with every layer: the kinds of
// application and product of the product line, the distribution country,
// and the version number. Versions of the program, of bases and of peers are
// sequences of unsigned numbers compared number by number, with a compact
// byte form for the wire and binary and XML forms.

#include "core/serialization/Formateur.h"

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"
#include "compat/xml/DomXml.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>

namespace RS_Version {
CV_RESOURCESTRING(Version, SNumerosInvalides, "Numéros de version invalides.")
} // namespace RS_Version

CV_ENUM(TypeGenreApplicationCalvern, GAC_Monoposte, GAC_Client, GAC_ServeurDonnees, GAC_Relais, GAC_ServeurHttp, GAC_Controleur,
        GAC_ServiceWeb, GAC_AdminServeurDonnees, GAC_AdminRelais, GAC_AdminServeurHttp, GAC_AdminControleur, GAC_AdminServiceWeb,
        GAC_NotaviaTeacher, GAC_Indefini, GAC_Surveillant)
CV_ENUM(TypeProduitCalvernSystems, PCV_NONASSIGNE, PCV_STADENA, PCV_KRT, PCV_NOTAVIA, PCV_OB, PCV_BASEUTILISATEUR, PCV_CSTEST,
        PCV_PROTECTION, PCV_OUTIL, PCV_CONSOLEHEBOB, PCV_CONSOLEHEBNVT)
CV_ENUM(TypePaysDistribution, FRANCE, ITALIE, BELGIQUE, SUISSE, PAYSBAS, ALLEMAGNE, ANGLETERRE, MAROC, CANADA, USA)

// Compared number by number; the empty version has no number.
struct TypeVersion
{
    TCardinalDynArray Numeros;
};
CV_ENREGISTREMENT(TypeVersion, Numeros)

// Version rules. Numbers are compared one by one from the first; the first
// difference decides; when one version is the beginning of the other, the
// shorter one is the older. Answers -1, 0 or 1.
Integer ComparerVersions(const TypeVersion& A, const TypeVersion& B);
// The version cut or padded with zeros to ANombre numbers.
TypeVersion VersionTronquee(const TypeVersion& AVersion, Integer ANombre);
// Both sides cut or padded to their first three numbers first.
inline Integer ComparerVersionsTroisNumeros(const TypeVersion& A, const TypeVersion& B)
{
    return ComparerVersions(VersionTronquee(A, 3), VersionTronquee(B, 3));
}
inline TypeVersion VersionDe(std::initializer_list<Cardinal> ANumeros)
{
    return TypeVersion{TCardinalDynArray(ANumeros)};
}
inline bool VersionVide(const TypeVersion& AVersion) { return AVersion.Numeros.isEmpty(); }
inline bool operator==(const TypeVersion& A, const TypeVersion& B) { return A.Numeros == B.Numeros; }
inline bool operator<(const TypeVersion& A, const TypeVersion& B) { return ComparerVersions(A, B) < 0; }
inline bool operator>(const TypeVersion& A, const TypeVersion& B) { return ComparerVersions(A, B) > 0; }
inline bool operator<=(const TypeVersion& A, const TypeVersion& B) { return ComparerVersions(A, B) <= 0; }
inline bool operator>=(const TypeVersion& A, const TypeVersion& B) { return ComparerVersions(A, B) >= 0; }
// "7.5.0.3"; AMinimum numbers at least (padded with zeros).
QString TexteVersion(const TypeVersion& AVersion, Integer AMinimum = 0);

// The first number; 0 for the empty version.
Cardinal VersionMajeure(const TypeVersion& AVersion);
// The numbers from APremier (from 0) on, joined by ASeparateur; empty when
// APremier is not below the count.
QString VersionEnChaine(const TypeVersion& AVersion, const QString& ASeparateur, Integer APremier = 0);
// Exactly four numbers and the fourth above 127.
bool EstVersionQuatriemeNumeroHaut(const TypeVersion& AVersion);

// Compact form: one byte per number when the first is at most 254 and the
// others at most 255; otherwise 255 then each number on 4 bytes, most
// significant first.
QByteArray VersionEnOctets(const TypeVersion& AVersion);
// Raises EConvertError "Numéros de version invalides." for a long form whose
// length is not 1 plus a multiple of 4.
TypeVersion VersionDepuisOctets(const QByteArray& AOctets);

// The count as the formatter's 32-bit integer, then each number. Reading
// checks the count against the bytes the stream still holds.
void SerialiserVersion(const TypeVersion& AVersion, IFormateurTypesSimples* AFormateur);
TypeVersion DeserialiserVersion(IFormateurTypesSimples* AFormateur);

// Replaces AParent's child element "TypeVersion" by a new one holding one
// "Numero" element per number; answers it.
TNoeudXml SerialiserVersionDansXml(const TypeVersion& AVersion, const TNoeudXml& AParent);
// Empty when AParent has no "TypeVersion" child; EConvertError for a number
// that is not a 32-bit unsigned decimal.
TypeVersion DeserialiserVersionDepuisXml(const TNoeudXml& AParent);
