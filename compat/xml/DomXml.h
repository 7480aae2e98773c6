#pragma once
// The XML document object model the client is written against (documents,
// elements, attributes, text, XPath selection), over libxml2. Nothing else
// in the program calls libxml2.
//
// Handles: TNoeudXml and TDocumentXml are small values that designate a
// node and keep its whole document alive, as a counted DOM reference does.
// Like a pointer, a const handle still allows changing the node.
// A node taken out of the tree (RemoveChild, RemoveAttribute, the old
// children of SetText) stays valid while the document lives; nothing is
// freed before the document itself.
//
// Safety: a document that declares a DTD is refused while ProhibitDTD is on
// (the default); no external entity, external DTD or network resource is
// ever loaded, whatever the settings. Whitespace-only text is kept as text
// nodes, so that hand-edited layouts survive a load and a save.

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

struct _xmlNode;

namespace RS_DomXml {
CV_RESOURCESTRING(DomXml, SDtdInterdite, "Document XML refusé : les DTD sont interdites")
CV_RESOURCESTRING(DomXml, SAnalyse, "Document XML incorrect (ligne %d, colonne %d) : %s")
CV_RESOURCESTRING(DomXml, SAnalyseSansDetail, "Document XML incorrect")
CV_RESOURCESTRING(DomXml, SLectureFichier, "Impossible de lire le fichier XML \"%s\"")
CV_RESOURCESTRING(DomXml, SXPathIncorrect, "Expression XPath incorrecte \"%s\" : %s")
CV_RESOURCESTRING(DomXml, SXPathPasDeNoeuds, "L'expression XPath \"%s\" ne désigne pas des noeuds")
CV_RESOURCESTRING(DomXml, SSelectionNamespaces, "Valeur incorrecte de la propriété SelectionNamespaces : %s")
CV_RESOURCESTRING(DomXml, SNoeudNul, "Opération sur un noeud XML inexistant")
CV_RESOURCESTRING(DomXml, SAutreDocument, "Le noeud appartient à un autre document")
CV_RESOURCESTRING(DomXml, SInsertionImpossible, "Insertion impossible de ce noeud à cet endroit")
CV_RESOURCESTRING(DomXml, SPasUnFils, "Le noeud de référence n'est pas un fils de ce noeud")
CV_RESOURCESTRING(DomXml, SPasUnElement, "Cette opération demande un élément")
CV_RESOURCESTRING(DomXml, SNomIncorrect, "Nom XML incorrect : \"%s\"")
} // namespace RS_DomXml

class EDomXml : public Exception { CV_EXCEPTION(EDomXml, Exception) };
// The text is not a well-formed document, or it is refused (DTD).
class EDomXmlAnalyse : public EDomXml { CV_EXCEPTION(EDomXmlAnalyse, EDomXml) };

// DOM node types, with the DOM's numbers.
enum TTypeNoeudXml : quint8 {
    ntInconnu = 0,
    ntElement = 1,
    ntAttribut = 2,
    ntTexte = 3,
    ntCDATA = 4,
    ntReferenceEntite = 5,
    ntInstruction = 7,
    ntCommentaire = 8,
    ntDocument = 9,
    ntTypeDocument = 10,
};

class TDocumentXml;
class TListeNoeudsXml;

namespace cv_xml {
struct TDocumentInterne;
}

class TNoeudXml
{
public:
    TNoeudXml() = default;

    bool EstNul() const { return FNoeud == nullptr; }
    explicit operator bool() const { return FNoeud != nullptr; }
    friend bool operator==(const TNoeudXml& a, const TNoeudXml& b) { return a.Identite() == b.Identite(); }

    TTypeNoeudXml NodeType() const;
    // Qualified name for elements and attributes; "#text", "#cdata-section",
    // "#comment", "#document" for the others; the target of an instruction.
    QString NodeName() const;
    // The name without its prefix (elements, attributes), else NodeName.
    QString BaseName() const;
    QString Prefix() const;
    QString NamespaceURI() const;
    // The value of an attribute, text, CDATA section, comment or
    // instruction; empty for elements and documents.
    QString NodeValue() const;
    void SetNodeValue(const QString& AValeur) const;
    // The text of the node and its descendants, concatenated.
    QString Text() const;
    // Replaces the children of an element by one text node (none for an
    // empty text); the value of another node.
    void SetText(const QString& ATexte) const;

    TNoeudXml ParentNode() const; // none for attributes and documents
    TNoeudXml FirstChild() const;
    TNoeudXml LastChild() const;
    TNoeudXml PreviousSibling() const;
    TNoeudXml NextSibling() const;
    bool HasChildNodes() const;
    TListeNoeudsXml ChildNodes() const;
    TDocumentXml OwnerDocument() const;

    // A node already in a tree is moved. Returns the inserted node. The
    // reference must be a child of this node; none appends.
    TNoeudXml AppendChild(const TNoeudXml& ANoeud) const;
    TNoeudXml InsertBefore(const TNoeudXml& ANoeud, const TNoeudXml& AReference) const;
    TNoeudXml RemoveChild(const TNoeudXml& AFils) const;

    // Attributes of an element, by qualified name.
    TListeNoeudsXml Attributes() const;
    bool HasAttribute(const QString& ANom) const;
    QString GetAttribute(const QString& ANom) const; // empty when absent
    TNoeudXml GetAttributeNode(const QString& ANom) const;
    void SetAttribute(const QString& ANom, const QString& AValeur) const;
    void RemoveAttribute(const QString& ANom) const; // nothing when absent

    // XPath 1.0 with this node as the context, and the namespace prefixes
    // of the document's SelectionNamespaces. An invalid expression, or one
    // whose value is not a node set, raises EDomXml.
    TListeNoeudsXml SelectNodes(const QString& AXPath) const;
    TNoeudXml SelectSingleNode(const QString& AXPath) const;

    // The serialization of the node (of the whole document for a document).
    QString Xml() const;

protected:
    TNoeudXml(_xmlNode* ANoeud, std::shared_ptr<cv_xml::TDocumentInterne> ADocument)
        : FNoeud(ANoeud), FDocument(std::move(ADocument))
    {
    }
    // The node; for a document, its content of now (a load replaces it).
    _xmlNode* Verifier() const;
    _xmlNode* Identite() const;

    _xmlNode* FNoeud = nullptr;
    std::shared_ptr<cv_xml::TDocumentInterne> FDocument;

    friend struct cv_xml::TDocumentInterne;
    friend class TDocumentXml;
    friend class TListeNoeudsXml;
};

// A snapshot of nodes: later changes of the tree do not change it.
class TListeNoeudsXml
{
public:
    TListeNoeudsXml() = default;

    Integer Length() const { return Integer(FNoeuds.size()); }
    // None outside 0..Length-1.
    TNoeudXml Item(Integer AIndex) const;

    std::vector<TNoeudXml>::const_iterator begin() const { return FNoeuds.begin(); }
    std::vector<TNoeudXml>::const_iterator end() const { return FNoeuds.end(); }

private:
    std::vector<TNoeudXml> FNoeuds;
    friend class TNoeudXml;
    friend class TDocumentXml;
};

class TDocumentXml : public TNoeudXml
{
public:
    // No document.
    TDocumentXml() = default;
    // A new empty document. With a declaration, its serialization begins
    // with <?xml version="1.0"?>.
    static TDocumentXml Creer(bool AAvecDeclaration = false);

    TNoeudXml DocumentElement() const;

    // Nodes of this document, not yet in its tree. A namespace URI puts the
    // element in that namespace under the prefix of its tag, if any.
    TNoeudXml CreateElement(const QString& ATag, const QString& ANamespaceURI = QString()) const;
    TNoeudXml CreateTextNode(const QString& ATexte) const;
    TNoeudXml CreateComment(const QString& ATexte) const;
    TNoeudXml CreateCDATASection(const QString& ATexte) const;

    // Replace the content of the document. EDomXmlAnalyse when the text is
    // not well formed or declares a DTD that is prohibited; the content is
    // then left as it was. Bytes and files are decoded by their byte-order
    // mark or declaration (UTF-8 by default).
    void LoadXML(const QString& ATexte) const;
    void LoadBytes(const QByteArray& AOctets) const;
    void Load(const QString& ANomFichier) const;

    // Whether the serialization begins with an XML declaration: set by a
    // load from the text loaded, or at creation.
    bool AvecDeclaration() const;
    void SetAvecDeclaration(bool AValeur) const;
    // The serialization of the document; the declaration, when there is
    // one, names the encoding given (none when empty).
    QString XmlPourEncodage(const QString& ANomEncodage) const;

    // Documents declaring a DTD are refused when true (the default).
    bool ProhibitDTD() const;
    void SetProhibitDTD(bool AValeur) const;
    // "xmlns:a='urn:x' xmlns:b=\"urn:y\"": the prefixes XPath selections may
    // use. A badly formed value raises EDomXml and keeps the previous one.
    QString SelectionNamespaces() const;
    void SetSelectionNamespaces(const QString& AValeur) const;

private:
    TDocumentXml(_xmlNode* ANoeud, std::shared_ptr<cv_xml::TDocumentInterne> ADocument)
        : TNoeudXml(ANoeud, std::move(ADocument))
    {
    }
    void Charger(const QByteArray& AOctets, bool ADejaUtf8) const;
    // A node just made for this document: kept among its orphans until it
    // enters the tree.
    TNoeudXml NouvelOrphelin(_xmlNode* ANoeud) const;

    friend class TNoeudXml;
};
