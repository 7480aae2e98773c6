#pragma once
// The program's layer over the XML document model: XPath lookups with
// defaults, attribute writing, child elements, saving with a chosen
// encoding, the tab layout of hand-edited files (TXMLFormateur), the two
// document properties the engine is set up with, and the XML form of
// serializable objects.

#include "compat/xml/DomXml.h"

#include "compat/nls/Encodages.h"
#include "compat/rtl/Classes.h"
#include "compat/rtl/ResourceStrings.h"
#include "core/object/MetaInfo.h"
#include "core/object/ObjetInterfacable.h"

#include <QString>
#include <QVariant>

namespace RS_XmlDocument {
CV_RESOURCESTRING(XmlDocument, SMetaInfoManquantes, "Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.")
CV_RESOURCESTRING(XmlDocument, SPasDInstanciateur, "Pas d'instanciateur pour les méta-informations de nom %s")
} // namespace RS_XmlDocument

// ---------------------------------------------------------------------------
// Lookups: XPath expressions evaluated with the node as the context.

TListeNoeudsXml SelectionnerNoeuds(const TNoeudXml& ANoeud, const QString& APath);
// The first node selected, or none.
TNoeudXml SelectionnerNoeud(const TNoeudXml& ANoeud, const QString& APath);
bool TrySelectionnerNoeud(const TNoeudXml& ANoeud, const QString& APath, TNoeudXml& ATrouve);
bool NoeudExiste(const TNoeudXml& ANoeud, const QString& APath);
// The first CDATA section child of the node (of the node at the path when
// one is given); none when that node is missing or is not an element.
TNoeudXml NoeudCDATA(const TNoeudXml& ANoeud, const QString& APath = QString());
// The value of the node selected; empty for no node or no selection.
QString LireValeurNoeud(const TNoeudXml& ANoeud, const QString& APath);
// LireValeurNoeud with "text()".
QString LireTexteNoeud(const TNoeudXml& ANoeud);
// The node selected (the node itself for an empty path): an element gives
// its first text, another node its value; no node gives the default.
QString LireValeurXml(const TNoeudXml& ANoeud, const QString& APath, const QString& ADefaut);
// The default when the text is not an integer.
Integer LireEntierXml(const TNoeudXml& ANoeud, const QString& APath, Integer ADefaut);
// The default for an empty value; true for "true" (any case) or "1".
bool LireBooleenXml(const TNoeudXml& ANoeud, const QString& APath, bool ADefaut);
QString LireAttributXml(const TNoeudXml& ANoeud, const QString& ANomAttribut);
// 1 + the preceding siblings of the same node type (and name, when asked).
Integer PositionParmiFreres(const TNoeudXml& ANoeud, bool AMemeNomSeulement);

// ---------------------------------------------------------------------------
// Writing.

// Sets the attribute to the value's text; a null value removes it.
void EcrireValeurXml(const TNoeudXml& ANoeud, const QString& ANomAttribut, const QVariant& AValeur);
// A new element of the parent's document, with a text child when the text
// is not empty, appended to the parent.
TNoeudXml CreerElementFils(const TNoeudXml& AParent, const QString& ATag, const QString& ATexte = QString());
TNoeudXml CreerElementFilsBooleen(const TNoeudXml& AParent, const QString& ATag, bool AValeur);
TNoeudXml CreerElementFilsEntier(const TNoeudXml& AParent, const QString& ATag, Integer AValeur);
TNoeudXml CreerElementFilsCardinal(const TNoeudXml& AParent, const QString& ATag, Cardinal AValeur);

// The encoding's byte-order mark, then the document's serialization in that
// encoding (UTF-8 when none). The file is replaced only once it is fully
// written.
void EnregistrerDocumentXml(const TDocumentXml& ADocument, const QString& ANomFichier, TEncoding* AEncodage = nullptr);
// TXMLFormateur::FormaterNoeud of the document element, then EnregistrerDocumentXml.
void FormaterEtEnregistrerDocumentXml(const TDocumentXml& ADocument, const QString& ANomFichier, TEncoding* AEncodage = nullptr);
// The same at the stream's position; the byte-order mark only at position 0.
void EnregistrerDocumentXmlDansFlux(const TDocumentXml& ADocument, TStream* AFlux, TEncoding* AEncodage = nullptr);

// ---------------------------------------------------------------------------
// Layout of hand-edited files: text nodes of CR LF and one tab per level
// around the elements, kept right while elements are added, removed and
// moved.

class TXMLFormateur : public TClasseNonInstanciable
{
public:
    // Ancestors between the node and the document: 0 for the document
    // element, -1 for the document.
    static Integer Indentation(const TNoeudXml& ADOMNode);
    // Inserts the node (new or moved) before the reference, at the end for
    // none, with its layout. Returns it.
    static TNoeudXml AjouterElement(const TNoeudXml& ANodePere, const TNoeudXml& ANodeSource, const TNoeudXml& ANodeBefore);
    // Before the child at that position (all children counted from 0);
    // -1 or past the last child appends.
    static TNoeudXml AjouterElement(const TNoeudXml& ANodePere, const TNoeudXml& ANodeSource, Integer APosition);
    static TNoeudXml AjouterElement(const TNoeudXml& ANodePere, const QString& ATag, Integer APosition);
    static TNoeudXml AjouterElement(const TNoeudXml& ANodePere, const QString& ATag, const TNoeudXml& ANodeBefore);
    static TNoeudXml AjouterElement(const TNoeudXml& ANodePere, const QString& ATag, const QString& AValeur, Integer APosition);
    // "*" makes a rule of asterisks; "--" becomes "==".
    static TNoeudXml AjouterCommentaire(const TNoeudXml& ANodePere, const QString& Commentaire, const TNoeudXml& ANodeBefore);
    // Lays out a whole subtree; laying it out again changes nothing.
    static void FormaterNoeud(const TNoeudXml& ANode, Integer AIndent);
    // Removes a node with its layout, and the comment attached to it in the
    // cases where one goes with it.
    static void SupprimerElement(const TNoeudXml& ANode);
    // Moves the node before ADest (up), or after it (down), with at most one
    // attached comment.
    static void MonterElement(const TNoeudXml& ANode, const TNoeudXml& ADest);
    static void DescendreElement(const TNoeudXml& ANode, const TNoeudXml& ADest);
};

// ---------------------------------------------------------------------------

class TExtensionsMsxml : public TClasseNonInstanciable
{
public:
    static void SetProhibitDTD(TDocumentXml ADocument, bool AValeur);
    static void SetSelectionNamespaces(TDocumentXml ADocument, const QString& AValeur);
};

// ---------------------------------------------------------------------------
// Objects written into an element under the name of their class
// meta-information (attribute "metainfo"), and made again from it.

struct IFSSerialisableXml : virtual IAvecMetaInfoClasse
{
    CV_INTERFACE(IFSSerialisableXml, IAvecMetaInfoClasse, "{23BB7126-8B8B-4CB9-BE79-090D70ECFAD3}")
    virtual void EcrireDansXml(const TNoeudXml& AElement) = 0;
    virtual void LireDepuisXml(const TNoeudXml& AElement) = 0;
};

class TFSSerialisationXml : public TClasseNonInstanciable
{
public:
    // Nothing for no object; the object must support IFSSerialisableXml.
    static void SerialiserDansXml(const TNoeudXml& ANoeudPere, const Ref<IInterface>& AInterface);
    // None when the element carries no class name.
    static Ref<IInterface> DeserialiserDepuisXml(const TNoeudXml& ANoeudPere);
};
