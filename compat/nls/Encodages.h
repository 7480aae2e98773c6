#pragma once
// Text encodings in the shape of the run-time's TEncoding, over ICU
// converters.
//
// The standard encodings (UTF8, Unicode, BigEndianUnicode, ASCII, ANSI,
// Default) are shared process-wide and never freed; GetEncoding makes a new
// one that the caller frees with Liberer. Encoding to a code page that lacks
// a character writes the closest character it has (é -> e, œ -> o, “ -> ")
// and "?" when there is none, as the platform's best-fit mapping does;
// decoding bytes the encoding does not define gives its replacement character.
//
// GetString keeps every character of the bytes, U+FEFF at the start too:
// taking a byte-order mark off is the mark detection's job. An odd last byte
// in UTF-16 decodes as U+FFFD. A lone surrogate half is encoded as U+FFFD by
// UTF-8 and UTF-32, as "?" by the code pages, and kept as it is by UTF-16.

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/System.h"
#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QString>

namespace RS_Encodages {
CV_RESOURCESTRING(Encodages, SPageCodeIncorrecte, "Page de code incorrecte (%d)")
} // namespace RS_Encodages

inline constexpr Integer CP_ANSI_PAR_DEFAUT = 1252; // the ANSI code page of a French Windows
inline constexpr Integer CP_UTF8 = 65001;
inline constexpr Integer CP_UTF16LE = 1200;
inline constexpr Integer CP_UTF16BE = 1201;
inline constexpr Integer CP_ASCII = 20127;

class TEncoding : public TObject
{
    CV_CLASSE(TEncoding, TObject)

    // EEncodingError when the code page is unknown.
    explicit TEncoding(Integer codePage = CP_ANSI_PAR_DEFAUT);
    TEncoding(const TEncoding&) = delete;
    TEncoding& operator=(const TEncoding&) = delete;

    static TEncoding* UTF8();
    static TEncoding* Unicode();          // UTF-16 little endian
    static TEncoding* BigEndianUnicode(); // UTF-16 big endian
    static TEncoding* ASCII();            // 7 bits, code page 20127
    static TEncoding* ANSI();             // code page 1252
    static TEncoding* Default();          // ANSI

    // A new encoding for a code page (caller frees it).
    static TEncoding* GetEncoding(Integer codePage);
    static bool IsStandardEncoding(const TEncoding* encodage);

    Integer CodePage() const { return FCodePage; }

    TBytes GetBytes(const QString& texte) const;
    QString GetString(const TBytes& octets) const;
    QString GetString(const TBytes& octets, Integer index, Integer nombre) const;
    // The byte-order mark: EF BB BF, FF FE, FE FF; empty for the others.
    TBytes GetPreamble() const;

private:
    Integer FCodePage;
    // The ICU converter's name; empty for UTF-8 and UTF-16, done directly.
    // A converter is opened per call: they hold state and the standard
    // encodings are shared between threads.
    QByteArray FNomIcu;
};
