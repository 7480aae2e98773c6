#pragma once
// Helpers on texts (UTF-16, positions from 1) used across the client:
// system-error exceptions, searching and splitting, trimming, locale-aware
// comparison and folding, escaped lists, safe file names, encodings, line
// wrapping and the tag-slot conversions. No state, no thread affinity.

#include "compat/nls/Encodages.h"
#include "compat/nls/Nls.h"
#include "compat/rtl/Exceptions.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Sets.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

#include <QString>

namespace RS_Chaines {
CV_RESOURCESTRING(Chaines, SErreurInterne, "Erreur interne (%2:s, 0x%0:.8x) : %1:s")
CV_RESOURCESTRING(Chaines, SChaineTronquee, "Chaîne de caractères tronquée")
} // namespace RS_Chaines

// Word search options of the HTML renderer.
CV_ENUM(TypeSearchSensitive, ssCaseSensitive, ssDiacriticsSensitive)
using TypeSearchSensitives = TEnsemble<TypeSearchSensitive>;

// A set of byte-sized characters: a character above 255 never belongs to it.
using TSysCharSet = TEnsembleIntervalle<0, 255>;

// Line break styles of the run-time.
CV_ENUM(TTextLineBreakStyle, tlbsLF, tlbsCRLF)

// ---------------------------------------------------------------------------
// System errors. The format receives argument 0 the code, 1 the system's
// message for it, 2 the context (as a rule the failed operation's name).

QString FormaterErreurSysteme(const QString& format, Cardinal code, const QString& contexte);
// Not raised: `throw CreerExceptionErreurSysteme(...)`.
Exception CreerExceptionErreurSysteme(const QString& format, Cardinal code, const QString& contexte);
// The calling thread's last system error (errno).
Cardinal DerniereErreurSysteme();
Cardinal ErreurSiEchec(bool succes);
QString FormaterDerniereErreur(const QString& format, const QString& contexte);
Exception CreerExceptionDerniereErreur(const QString& format, const QString& contexte);

// ---------------------------------------------------------------------------
// Searching and testing.

// Position of the last `c` among the first `limite` characters (all of them
// when `limite` <= 0 or beyond the length); 0 when absent.
Integer DernierePositionCaractere(QChar c, const QString& s, Integer limite = 0);
// Start of the last occurrence of `p` starting at or before
// min(limite, length(s) - length(p) + 1) (no limit when `limite` <= 0);
// 0 when absent or when `p` is longer than `s`; an empty `p` gives that
// start bound itself.
Integer DernierePositionChaine(const QString& p, const QString& s, Integer limite = 0);
bool CaractereDansChaine(QChar c, const QString& s);
bool CaractereDansChaineSansCasse(QChar c, const QString& s);
// Equal when only the case of the letters A to Z differs.
bool CaracteresEgauxSansCasse(QChar a, QChar b);
bool EstChiffre(QChar c);
bool ContientNonAscii(const QString& s);

// ---------------------------------------------------------------------------
// Editing in place.

void SupprimerCaracteres(QString& texte, const QString& liste);
// The characters of the list are replaced in order, so a replacement holding
// a later character of the list is replaced again.
void RemplacerCaracteres(QString& texte, const QString& liste, const QString& remplacement);
void GarderChiffres(QString& texte);
// Spaces and tabs; each answers how many were removed.
Integer SupprimerEspacesDebut(QString& texte);
Integer SupprimerEspacesFin(QString& texte);
Integer SupprimerEspacesDebutEtFin(QString& texte);
void CompleterADroite(const QString& texte, QString& resultat, Integer largeur);
// The separator when the variable is not empty, then the addition (even empty).
void ConcatenerAvecSeparateur(QString& texte, const QString& ajout, const QString& separateur);
// Nothing for an empty addition; otherwise as ConcatenerAvecSeparateur.
void AjouterAvecSeparateur(QString& texte, const QString& ajout, const QString& separateur);
QString PremiereLettreMajuscule(const QString& texte);
// Every maximal run of characters of the set becomes one `c`.
QString ReduireSuites(const QString& texte, const TSysCharSet& ensemble, QChar c);
// The part before the first separator; the part after it stays in `texte`.
// Without separator: the whole text, and `texte` is emptied.
QString ExtraireJusquACaractere(QString& texte, QChar separateur);
QString ExtraireJusquASeparateur(QString& texte, const QString& separateur);

// ---------------------------------------------------------------------------
// Splitting and joining.

// At most `maximum` parts (no limit when negative, none at all for 0); the
// last part holds the rest. An empty separator gives the whole text as one part.
TStringDynArray DecouperChaine(const QString& texte, const QString& separateur, Integer maximum = -1);
QString JoindreChaines(const QString& separateur, const TStringDynArray& textes);
// Each text escaped and followed by the separator: "a;b", "c" -> "a\;b;c;".
QString SerialiserListeEchappee(const TStringDynArray& textes, QChar separateur, QChar echappement);
// Raises Exception "Chaîne de caractères tronquée" when the text ends in an
// escape or holds characters after its last separator.
TStringDynArray DeserialiserListeEchappee(const QString& texte, QChar separateur, QChar echappement);

// ---------------------------------------------------------------------------
// Locale comparison and folding, on the user's locale.

// -1, 0 or 1; -2 when the comparison itself fails (unknown flags).
// Flags: NORM_IGNORECASE, NORM_IGNORENONSPACE, SORT_STRINGSORT... (compat/nls/Nls.h).
Integer ComparerTextes(const QString& a, const QString& b, Cardinal drapeaux = 0);
Integer ComparerTextesSansCasseNiAccents(const QString& a, const QString& b);
// True when the texts, trimmed, differ in more than case and accents.
bool TextesDifferents(const QString& a, const QString& b);
// The string folding with those MAP_* flags; an empty text gives an empty
// text; a fold the system refuses raises the system-error exception.
QString PlierTexte(const QString& texte, Cardinal drapeaux);
QString SansAccents(const QString& texte);
QString DevelopperLigatures(const QString& texte);
// Mode 1: lower case; mode 3: lower case without accents; otherwise unchanged.
QString NormaliserPourComparaison(const QString& texte, Integer mode);

// ---------------------------------------------------------------------------
// Encodings.

// Frees the encoding unless it is a shared standard one; the variable becomes nullptr.
void LibererEncodage(TEncoding*& encodage);
// The encoding of a byte-order mark at the start (UTF-8, UTF-16 LE or BE),
// else the default; answers the mark's length (0 without).
Integer DetecterEncodage(const TBytes& octets, TEncoding*& encodage, TEncoding* encodageParDefaut);
// The text through the encoding and back: what it cannot hold comes back as
// its replacement.
QString ConvertirParEncodage(const QString& texte, TEncoding* encodage);
// Ligatures expanded, reduced to ASCII, spaces to "_", and the characters
// ? * , " ~ / \ < > : | removed.
QString NomFichierValide(const QString& texte);

// ---------------------------------------------------------------------------
// Line breaks and wrapping.

// Every CR, LF, CR LF and LF CR becomes the style's break.
QString AjusterFinsDeLigne(const QString& texte, TTextLineBreakStyle style);
QString AjusterFinsDeLigneParDefaut(const QString& texte);
// Wraps at `largeur` characters, after the last space that fits or else in
// the middle of the word; existing breaks are kept. A width below 1 leaves
// the text as it is.
QString CouperLignes(const QString& texte, const QString& saut, Integer largeur);
QString CouperLignesStyle(const QString& texte, Integer largeur, TTextLineBreakStyle style);
QString CouperLignesParDefaut(const QString& texte, Integer largeur);

// ---------------------------------------------------------------------------
// Tag slots: the pointer-sized values that controls, string lists and
// window messages carry. Plain reinterpretations of the bits.

using TTag = NativeInt;

inline TTag ObjetEnTag(const void* objet) { return TTag(reinterpret_cast<quintptr>(objet)); }
template <class T = void>
inline T* TagEnObjet(TTag tag) { return reinterpret_cast<T*>(quintptr(tag)); }
inline TTag PointeurEnTag(const void* pointeur) { return ObjetEnTag(pointeur); }
inline void* TagEnPointeur(TTag tag) { return reinterpret_cast<void*>(quintptr(tag)); }
inline constexpr TTag EntierEnTag(Integer valeur) { return TTag(valeur); }
inline constexpr TTag CardinalEnTag(Cardinal valeur) { return TTag(valeur); }
inline constexpr Cardinal TagEnCardinal(TTag tag) { return Cardinal(quint64(tag) & 0xFFFFFFFFu); }
inline constexpr TTag BooleenEnTag(bool valeur) { return valeur ? 1 : 0; }
inline constexpr TTag OctetEnTag(Byte valeur) { return TTag(valeur); }
inline constexpr bool TagEnBooleen(TTag tag) { return tag != 0; }

void InitialiserModule_core_text();
