#pragma once
// An XML document held as bytes: its text in UTF-16LE, compressed as one
// zlib stream at the default level; no bytes means no document. A value is
// always replaced whole.
//
//   TypeXMLCompresse x;
//   x.SetDocument(document);                         // compressed
//   TDocumentXml copie = x.GetDocument();            // parsed back
//
// Reading is bounded: a stream that inflates past TailleMaxXMLCompresse()
// (16 MiB by default), that is no zlib stream, or whose text does not parse
// (a DTD included: the XML layer refuses them) gives an empty document.

#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"
#include "compat/xml/DomXml.h"
#include "core/serialization/Comparateurs.h"

#include <QString>

struct TypeXMLCompresse
{
    TBytes FBuffer;

    void Clear() { FBuffer.clear(); }
    bool EstVide() const { return FBuffer.isEmpty(); }
    // A new document holding the value; with no bytes, the declaration only.
    TDocumentXml GetDocument() const;
    // The whole document's text when it has a root element; otherwise no
    // bytes.
    void SetDocument(const TDocumentXml& ADocument);

    friend bool operator==(const TypeXMLCompresse&, const TypeXMLCompresse&) = default;
};
CV_ENREGISTREMENT(TypeXMLCompresse, FBuffer)

// The most bytes a stored document may inflate to (its UTF-16 text).
inline constexpr Int64 cTailleMaxXMLCompresseParDefaut = 16 * 1024 * 1024;
Int64 TailleMaxXMLCompresse();
// A value of 0 or less restores the default.
void DefinirTailleMaxXMLCompresse(Int64 ATaille);

// The text form of a value, for the SQL export: the document of GetDocument
// as the XML layer writes it (the declaration alone for no bytes).
class TStringReprXMLCompresse : public TStringReprDecl
{
public:
    QString ToStringRepr(const void* AContenu) const override;
    static QString Texte(const TypeXMLCompresse& AValeur);
};

// The node list an XPath selects in the document of a value.
TListeNoeudsXml SelectionnerDansXMLCompresse(const TypeXMLCompresse& AValeur, const QString& AChemin);
