#include "compat/xml/DomXml.h"
#include "compat/rtl/SysUtils.h"

#include <QFile>
#include <QRegularExpression>

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <mutex>
#include <unordered_set>

namespace {

const xmlChar* X(const QByteArray& octets)
{
    return reinterpret_cast<const xmlChar*>(octets.constData());
}

QString Q(const xmlChar* texte)
{
    return texte ? DepuisUtf8(QByteArrayView(reinterpret_cast<const char*>(texte))) : QString();
}

// The libxml2 copy of a text, freed after use.
QString QLiberer(xmlChar* texte)
{
    QString r = Q(texte);
    if (texte)
        xmlFree(texte);
    return r;
}

// The platform's own loader would read files and URLs named by a document:
// none is ever read, whatever the parsing options.
xmlParserInputPtr RefuserEntiteExterne(const char*, const char*, xmlParserCtxtPtr)
{
    return nullptr;
}

void InitialiserLibXml()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(&RefuserEntiteExterne);
    });
}

bool EstNomXml(const QString& nom)
{
    if (nom.isEmpty())
        return false;
    const QByteArray u = nom.toUtf8();
    return xmlValidateQName(X(u), 0) == 0;
}

void VerifierNom(const QString& nom)
{
    if (!EstNomXml(nom))
        throw EDomXml(RS_DomXml::SNomIncorrect, {nom});
}

QString NomQualifie(xmlNodePtr n)
{
    const QString nom = Q(n->name);
    if (n->ns && n->ns->prefix)
        return Q(n->ns->prefix) + u':' + nom;
    return nom;
}

// ---------------------------------------------------------------------------
// Serialization. Line breaks in text are written as they are, so that the
// layout of hand-edited files stays readable; attribute values escape them
// so that they survive a load.

void EchapperTexte(QByteArray& sortie, const xmlChar* texte, bool attribut)
{
    if (!texte)
        return;
    for (const xmlChar* p = texte; *p; ++p) {
        switch (*p) {
        case '&': sortie += "&amp;"; break;
        case '<': sortie += "&lt;"; break;
        case '>': sortie += "&gt;"; break;
        case '"':
            if (attribut)
                sortie += "&quot;";
            else
                sortie += '"';
            break;
        case '\t':
            if (attribut)
                sortie += "&#9;";
            else
                sortie += '\t';
            break;
        case '\n':
            if (attribut)
                sortie += "&#10;";
            else
                sortie += '\n';
            break;
        case '\r':
            if (attribut)
                sortie += "&#13;";
            else
                sortie += '\r';
            break;
        default: sortie += char(*p); break;
        }
    }
}

void EcrireNoeud(QByteArray& sortie, xmlNodePtr n);

void EcrireAttribut(QByteArray& sortie, xmlAttrPtr a)
{
    sortie += NomQualifie(reinterpret_cast<xmlNodePtr>(a)).toUtf8();
    sortie += "=\"";
    xmlChar* valeur = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a));
    EchapperTexte(sortie, valeur, true);
    if (valeur)
        xmlFree(valeur);
    sortie += '"';
}

void EcrireNoeud(QByteArray& sortie, xmlNodePtr n)
{
    switch (n->type) {
    case XML_ELEMENT_NODE: {
        const QByteArray nom = NomQualifie(n).toUtf8();
        sortie += '<';
        sortie += nom;
        for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next) {
            sortie += " xmlns";
            if (ns->prefix) {
                sortie += ':';
                sortie += reinterpret_cast<const char*>(ns->prefix);
            }
            sortie += "=\"";
            EchapperTexte(sortie, ns->href, true);
            sortie += '"';
        }
        for (xmlAttrPtr a = n->properties; a; a = a->next) {
            sortie += ' ';
            EcrireAttribut(sortie, a);
        }
        if (!n->children) {
            sortie += "/>";
            return;
        }
        sortie += '>';
        for (xmlNodePtr c = n->children; c; c = c->next)
            EcrireNoeud(sortie, c);
        sortie += "</";
        sortie += nom;
        sortie += '>';
        return;
    }
    case XML_TEXT_NODE:
        EchapperTexte(sortie, n->content, false);
        return;
    case XML_CDATA_SECTION_NODE: {
        // "]]>" cannot stand inside a section: it is split over two.
        QByteArray contenu = n->content ? QByteArray(reinterpret_cast<const char*>(n->content)) : QByteArray();
        contenu.replace("]]>", "]]]]><![CDATA[>");
        sortie += "<![CDATA[";
        sortie += contenu;
        sortie += "]]>";
        return;
    }
    case XML_COMMENT_NODE:
        sortie += "<!--";
        if (n->content)
            sortie += reinterpret_cast<const char*>(n->content);
        sortie += "-->";
        return;
    case XML_PI_NODE:
        sortie += "<?";
        sortie += reinterpret_cast<const char*>(n->name);
        if (n->content && *n->content) {
            sortie += ' ';
            sortie += reinterpret_cast<const char*>(n->content);
        }
        sortie += "?>";
        return;
    case XML_ENTITY_REF_NODE:
        sortie += '&';
        sortie += reinterpret_cast<const char*>(n->name);
        sortie += ';';
        return;
    case XML_ATTRIBUTE_NODE:
        EcrireAttribut(sortie, reinterpret_cast<xmlAttrPtr>(n));
        return;
    case XML_DTD_NODE: {
        xmlBufferPtr tampon = xmlBufferCreate();
        xmlNodeDump(tampon, n->doc, n, 0, 0);
        sortie += QByteArray(reinterpret_cast<const char*>(xmlBufferContent(tampon)), xmlBufferLength(tampon));
        xmlBufferFree(tampon);
        return;
    }
    default:
        return;
    }
}

// ---------------------------------------------------------------------------
// Tree edits. libxml2's own insertions merge adjacent text nodes (and free
// the one inserted), which would leave handles dangling: nodes are linked
// here by hand.

void Lier(xmlNodePtr parent, xmlNodePtr n, xmlNodePtr avant)
{
    n->parent = parent;
    if (avant) {
        n->next = avant;
        n->prev = avant->prev;
        if (avant->prev)
            avant->prev->next = n;
        else
            parent->children = n;
        avant->prev = n;
    } else {
        n->next = nullptr;
        n->prev = parent->last;
        if (parent->last)
            parent->last->next = n;
        else
            parent->children = n;
        parent->last = n;
    }
}

bool EstAncetreOuSoiMeme(xmlNodePtr ancetre, xmlNodePtr n)
{
    for (xmlNodePtr p = n; p; p = p->parent)
        if (p == ancetre)
            return true;
    return false;
}

bool PeutEtreFils(xmlNodePtr parent, xmlNodePtr n)
{
    switch (n->type) {
    case XML_ELEMENT_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
        break;
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_ENTITY_REF_NODE:
        if (parent->type == XML_DOCUMENT_NODE)
            return false;
        break;
    default:
        return false;
    }
    if (parent->type == XML_ELEMENT_NODE)
        return true;
    if (parent->type != XML_DOCUMENT_NODE)
        return false;
    if (n->type != XML_ELEMENT_NODE)
        return true;
    // One document element.
    for (xmlNodePtr c = parent->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && c != n)
            return false;
    return true;
}

xmlAttrPtr ChercherAttribut(xmlNodePtr n, const QString& nom)
{
    if (!n || n->type != XML_ELEMENT_NODE)
        return nullptr;
    for (xmlAttrPtr a = n->properties; a; a = a->next)
        if (NomQualifie(reinterpret_cast<xmlNodePtr>(a)) == nom)
            return a;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Parsing.

struct TEtatAnalyse
{
    bool ProhibitDTD = true;
    bool DtdRefusee = false;
    bool ErreurVue = false;
    QString Message;
    int Ligne = 0;
    int Colonne = 0;
};

void SurSousEnsembleInterne(void* contexte, const xmlChar* nom, const xmlChar* idExterne, const xmlChar* idSysteme)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(contexte);
    auto* etat = static_cast<TEtatAnalyse*>(ctxt->_private);
    if (etat->ProhibitDTD) {
        // Refused before any of its declarations is read.
        etat->DtdRefusee = true;
        xmlStopParser(ctxt);
        return;
    }
    xmlSAX2InternalSubset(contexte, nom, idExterne, idSysteme);
}

void SurErreurAnalyse(void* donnees, xmlErrorPtr erreur)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(donnees);
    if (!ctxt || !erreur)
        return;
    auto* etat = static_cast<TEtatAnalyse*>(ctxt->_private);
    if (!etat || etat->ErreurVue || erreur->level < XML_ERR_ERROR)
        return;
    etat->ErreurVue = true;
    etat->Message = QString::fromUtf8(erreur->message).trimmed();
    etat->Ligne = erreur->line;
    etat->Colonne = erreur->int2;
}

struct TEtatXPath
{
    QString Message;
};

void SurErreurXPath(void* donnees, xmlErrorPtr erreur)
{
    auto* etat = static_cast<TEtatXPath*>(donnees);
    if (etat && erreur && etat->Message.isEmpty())
        etat->Message = QString::fromUtf8(erreur->message).trimmed();
}

// Whether the text begins with an XML declaration, in whatever encoding its
// byte-order mark says.
bool CommenceParDeclaration(const QByteArray& o)
{
    auto debut = [&](int saut, int pas, int decalage) {
        const char* attendu = "<?xml";
        for (int i = 0; i < 5; ++i) {
            const int p = saut + i * pas + decalage;
            if (p >= o.size() || o[p] != attendu[i])
                return false;
            for (int k = 0; k < pas; ++k)
                if (k != decalage && (saut + i * pas + k >= o.size() || o[saut + i * pas + k] != 0))
                    return false;
        }
        return true;
    };
    if (o.startsWith("\xEF\xBB\xBF"))
        return debut(3, 1, 0);
    if (o.startsWith("\xFF\xFE"))
        return debut(2, 2, 0);
    if (o.startsWith("\xFE\xFF"))
        return debut(2, 2, 1);
    return debut(0, 1, 0);
}

} // namespace

// ---------------------------------------------------------------------------

namespace cv_xml {

struct TDocumentInterne
{
    xmlDocPtr Doc = nullptr;
    // Documents replaced by a load: their nodes may still be held.
    std::vector<xmlDocPtr> Anciens;
    // Nodes made or taken out of a tree; freed with the document when they
    // are not in a tree by then.
    std::unordered_set<xmlNodePtr> Orphelins;
    bool ProhibitDTD = true;
    bool AvecDeclaration = false;
    QString SelectionNamespaces;
    std::vector<std::pair<QByteArray, QByteArray>> Prefixes;

    TDocumentInterne() = default;
    TDocumentInterne(const TDocumentInterne&) = delete;
    TDocumentInterne& operator=(const TDocumentInterne&) = delete;

    ~TDocumentInterne()
    {
        // Roots first, all found before any is freed: a subtree freed takes
        // its orphans with it.
        std::vector<xmlNodePtr> racines;
        for (xmlNodePtr n : Orphelins)
            if (!n->parent)
                racines.push_back(n);
        for (xmlNodePtr n : racines)
            xmlFreeNode(n);
        if (Doc)
            xmlFreeDoc(Doc);
        for (xmlDocPtr d : Anciens)
            xmlFreeDoc(d);
    }
};

} // namespace cv_xml

using cv_xml::TDocumentInterne;

// ---------------------------------------------------------------------------
// TNoeudXml

xmlNodePtr TNoeudXml::Identite() const
{
    if (FNoeud && FNoeud->type == XML_DOCUMENT_NODE && FDocument)
        return reinterpret_cast<xmlNodePtr>(FDocument->Doc);
    return FNoeud;
}

xmlNodePtr TNoeudXml::Verifier() const
{
    xmlNodePtr n = Identite();
    if (!n)
        throw EDomXml(RS_DomXml::SNoeudNul);
    return n;
}

TTypeNoeudXml TNoeudXml::NodeType() const
{
    if (!FNoeud)
        return ntInconnu;
    switch (Identite()->type) {
    case XML_ELEMENT_NODE: return ntElement;
    case XML_ATTRIBUTE_NODE: return ntAttribut;
    case XML_TEXT_NODE: return ntTexte;
    case XML_CDATA_SECTION_NODE: return ntCDATA;
    case XML_ENTITY_REF_NODE: return ntReferenceEntite;
    case XML_PI_NODE: return ntInstruction;
    case XML_COMMENT_NODE: return ntCommentaire;
    case XML_DOCUMENT_NODE: return ntDocument;
    case XML_DTD_NODE: return ntTypeDocument;
    default: return ntInconnu;
    }
}

QString TNoeudXml::NodeName() const
{
    xmlNodePtr n = Verifier();
    switch (n->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE: return NomQualifie(n);
    case XML_TEXT_NODE: return QStringLiteral("#text");
    case XML_CDATA_SECTION_NODE: return QStringLiteral("#cdata-section");
    case XML_COMMENT_NODE: return QStringLiteral("#comment");
    case XML_DOCUMENT_NODE: return QStringLiteral("#document");
    default: return Q(n->name);
    }
}

QString TNoeudXml::BaseName() const
{
    xmlNodePtr n = Verifier();
    if (n->type == XML_ELEMENT_NODE || n->type == XML_ATTRIBUTE_NODE)
        return Q(n->name);
    return NodeName();
}

QString TNoeudXml::Prefix() const
{
    xmlNodePtr n = Verifier();
    if ((n->type == XML_ELEMENT_NODE || n->type == XML_ATTRIBUTE_NODE) && n->ns)
        return Q(n->ns->prefix);
    return {};
}

QString TNoeudXml::NamespaceURI() const
{
    xmlNodePtr n = Verifier();
    if ((n->type == XML_ELEMENT_NODE || n->type == XML_ATTRIBUTE_NODE) && n->ns)
        return Q(n->ns->href);
    return {};
}

QString TNoeudXml::NodeValue() const
{
    xmlNodePtr n = Verifier();
    switch (n->type) {
    case XML_ATTRIBUTE_NODE: return QLiberer(xmlNodeGetContent(n));
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE: return Q(n->content);
    default: return {};
    }
}

void TNoeudXml::SetNodeValue(const QString& AValeur) const
{
    xmlNodePtr n = Verifier();
    const QByteArray u = AValeur.toUtf8();
    switch (n->type) {
    case XML_ATTRIBUTE_NODE: {
        // Children of an attribute are never handed out.
        xmlFreeNodeList(n->children);
        xmlNodePtr texte = xmlNewDocText(n->doc, X(u));
        texte->parent = n;
        n->children = n->last = texte;
        return;
    }
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
        xmlNodeSetContent(n, X(u));
        return;
    default:
        return;
    }
}

QString TNoeudXml::Text() const
{
    xmlNodePtr n = Verifier();
    if (n->type == XML_DOCUMENT_NODE) {
        xmlNodePtr racine = xmlDocGetRootElement(reinterpret_cast<xmlDocPtr>(n));
        return racine ? QLiberer(xmlNodeGetContent(racine)) : QString();
    }
    return QLiberer(xmlNodeGetContent(n));
}

void TNoeudXml::SetText(const QString& ATexte) const
{
    xmlNodePtr n = Verifier();
    if (n->type != XML_ELEMENT_NODE) {
        SetNodeValue(ATexte);
        return;
    }
    while (n->children) {
        xmlNodePtr c = n->children;
        xmlUnlinkNode(c);
        FDocument->Orphelins.insert(c);
    }
    if (!ATexte.isEmpty()) {
        const QByteArray u = ATexte.toUtf8();
        Lier(n, xmlNewDocText(n->doc, X(u)), nullptr);
    }
}

TNoeudXml TNoeudXml::ParentNode() const
{
    xmlNodePtr n = Verifier();
    if (n->type == XML_ATTRIBUTE_NODE || !n->parent)
        return {};
    return TNoeudXml(n->parent, FDocument);
}

TNoeudXml TNoeudXml::FirstChild() const
{
    xmlNodePtr n = Verifier();
    return n->type == XML_ATTRIBUTE_NODE || !n->children ? TNoeudXml() : TNoeudXml(n->children, FDocument);
}

TNoeudXml TNoeudXml::LastChild() const
{
    xmlNodePtr n = Verifier();
    return n->type == XML_ATTRIBUTE_NODE || !n->last ? TNoeudXml() : TNoeudXml(n->last, FDocument);
}

TNoeudXml TNoeudXml::PreviousSibling() const
{
    xmlNodePtr n = Verifier();
    return n->type == XML_ATTRIBUTE_NODE || !n->prev ? TNoeudXml() : TNoeudXml(n->prev, FDocument);
}

TNoeudXml TNoeudXml::NextSibling() const
{
    xmlNodePtr n = Verifier();
    return n->type == XML_ATTRIBUTE_NODE || !n->next ? TNoeudXml() : TNoeudXml(n->next, FDocument);
}

bool TNoeudXml::HasChildNodes() const
{
    return !FirstChild().EstNul();
}

TListeNoeudsXml TNoeudXml::ChildNodes() const
{
    TListeNoeudsXml liste;
    xmlNodePtr n = Verifier();
    if (n->type == XML_ATTRIBUTE_NODE)
        return liste;
    for (xmlNodePtr c = n->children; c; c = c->next)
        liste.FNoeuds.push_back(TNoeudXml(c, FDocument));
    return liste;
}

TDocumentXml TNoeudXml::OwnerDocument() const
{
    Verifier();
    // The document object, with what it holds now: a node kept from a
    // former content still answers the document that loaded it.
    return TDocumentXml(reinterpret_cast<xmlNodePtr>(FDocument->Doc), FDocument);
}

TNoeudXml TNoeudXml::AppendChild(const TNoeudXml& ANoeud) const
{
    return InsertBefore(ANoeud, TNoeudXml());
}

TNoeudXml TNoeudXml::InsertBefore(const TNoeudXml& ANoeud, const TNoeudXml& AReference) const
{
    xmlNodePtr parent = Verifier();
    xmlNodePtr n = ANoeud.Verifier();
    xmlNodePtr avant = AReference.Identite();
    if (n->doc != parent->doc)
        throw EDomXml(RS_DomXml::SAutreDocument);
    if (avant && avant->parent != parent)
        throw EDomXml(RS_DomXml::SPasUnFils);
    if (!PeutEtreFils(parent, n) || EstAncetreOuSoiMeme(n, parent))
        throw EDomXml(RS_DomXml::SInsertionImpossible);
    if (n == avant)
        return ANoeud;
    if (n->parent) {
        xmlUnlinkNode(n);
    }
    Lier(parent, n, avant);
    if (n->type == XML_ELEMENT_NODE && parent->doc)
        xmlReconciliateNs(parent->doc, n);
    return ANoeud;
}

TNoeudXml TNoeudXml::RemoveChild(const TNoeudXml& AFils) const
{
    xmlNodePtr parent = Verifier();
    xmlNodePtr n = AFils.Verifier();
    if (n->parent != parent || n->type == XML_ATTRIBUTE_NODE)
        throw EDomXml(RS_DomXml::SPasUnFils);
    xmlUnlinkNode(n);
    FDocument->Orphelins.insert(n);
    return AFils;
}

TListeNoeudsXml TNoeudXml::Attributes() const
{
    TListeNoeudsXml liste;
    xmlNodePtr n = Verifier();
    if (n->type != XML_ELEMENT_NODE)
        return liste;
    for (xmlAttrPtr a = n->properties; a; a = a->next)
        liste.FNoeuds.push_back(TNoeudXml(reinterpret_cast<xmlNodePtr>(a), FDocument));
    return liste;
}

bool TNoeudXml::HasAttribute(const QString& ANom) const
{
    return ChercherAttribut(Verifier(), ANom) != nullptr;
}

QString TNoeudXml::GetAttribute(const QString& ANom) const
{
    xmlAttrPtr a = ChercherAttribut(Verifier(), ANom);
    return a ? QLiberer(xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a))) : QString();
}

TNoeudXml TNoeudXml::GetAttributeNode(const QString& ANom) const
{
    xmlAttrPtr a = ChercherAttribut(Verifier(), ANom);
    return a ? TNoeudXml(reinterpret_cast<xmlNodePtr>(a), FDocument) : TNoeudXml();
}

void TNoeudXml::SetAttribute(const QString& ANom, const QString& AValeur) const
{
    xmlNodePtr n = Verifier();
    if (n->type != XML_ELEMENT_NODE)
        throw EDomXml(RS_DomXml::SPasUnElement);
    if (xmlAttrPtr a = ChercherAttribut(n, ANom)) {
        TNoeudXml(reinterpret_cast<xmlNodePtr>(a), FDocument).SetNodeValue(AValeur);
        return;
    }
    VerifierNom(ANom);
    const QByteArray nom = ANom.toUtf8();
    const QByteArray valeur = AValeur.toUtf8();
    xmlNewProp(n, X(nom), X(valeur));
}

void TNoeudXml::RemoveAttribute(const QString& ANom) const
{
    xmlNodePtr n = Verifier();
    if (xmlAttrPtr a = ChercherAttribut(n, ANom)) {
        xmlUnlinkNode(reinterpret_cast<xmlNodePtr>(a));
        FDocument->Orphelins.insert(reinterpret_cast<xmlNodePtr>(a));
    }
}

TListeNoeudsXml TNoeudXml::SelectNodes(const QString& AXPath) const
{
    xmlNodePtr n = Verifier();
    xmlDocPtr doc = n->type == XML_DOCUMENT_NODE ? reinterpret_cast<xmlDocPtr>(n) : n->doc;
    xmlXPathContextPtr ctxt = xmlXPathNewContext(doc);
    TEtatXPath etat;
    ctxt->error = &SurErreurXPath;
    ctxt->userData = &etat;
    for (const auto& [prefixe, uri] : FDocument->Prefixes)
        xmlXPathRegisterNs(ctxt, X(prefixe), X(uri));
    ctxt->node = n;
    const QByteArray expression = AXPath.toUtf8();
    xmlXPathObjectPtr resultat = xmlXPathEvalExpression(X(expression), ctxt);
    xmlXPathFreeContext(ctxt);
    if (!resultat)
        throw EDomXml(RS_DomXml::SXPathIncorrect, {AXPath, etat.Message});
    if (resultat->type != XPATH_NODESET) {
        xmlXPathFreeObject(resultat);
        throw EDomXml(RS_DomXml::SXPathPasDeNoeuds, {AXPath});
    }
    TListeNoeudsXml liste;
    if (xmlNodeSetPtr ensemble = resultat->nodesetval) {
        for (int i = 0; i < ensemble->nodeNr; ++i) {
            xmlNodePtr trouve = ensemble->nodeTab[i];
            // Namespace nodes are copies that die with the result.
            if (trouve->type == XML_NAMESPACE_DECL)
                continue;
            liste.FNoeuds.push_back(TNoeudXml(trouve, FDocument));
        }
    }
    xmlXPathFreeObject(resultat);
    return liste;
}

TNoeudXml TNoeudXml::SelectSingleNode(const QString& AXPath) const
{
    return SelectNodes(AXPath).Item(0);
}

QString TNoeudXml::Xml() const
{
    xmlNodePtr n = Verifier();
    if (n->type == XML_DOCUMENT_NODE)
        return TDocumentXml(n, FDocument).XmlPourEncodage(QString());
    QByteArray sortie;
    EcrireNoeud(sortie, n);
    return DepuisUtf8(sortie);
}

// ---------------------------------------------------------------------------
// TListeNoeudsXml

TNoeudXml TListeNoeudsXml::Item(Integer AIndex) const
{
    if (AIndex < 0 || AIndex >= Length())
        return {};
    return FNoeuds[std::size_t(AIndex)];
}

// ---------------------------------------------------------------------------
// TDocumentXml

TDocumentXml TDocumentXml::Creer(bool AAvecDeclaration)
{
    InitialiserLibXml();
    auto interne = std::make_shared<TDocumentInterne>();
    interne->Doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    interne->AvecDeclaration = AAvecDeclaration;
    return TDocumentXml(reinterpret_cast<xmlNodePtr>(interne->Doc), interne);
}

TNoeudXml TDocumentXml::DocumentElement() const
{
    xmlNodePtr n = Verifier();
    xmlNodePtr racine = xmlDocGetRootElement(reinterpret_cast<xmlDocPtr>(n));
    return racine ? TNoeudXml(racine, FDocument) : TNoeudXml();
}

TNoeudXml TDocumentXml::NouvelOrphelin(xmlNodePtr ANoeud) const
{
    FDocument->Orphelins.insert(ANoeud);
    return TNoeudXml(ANoeud, FDocument);
}

TNoeudXml TDocumentXml::CreateElement(const QString& ATag, const QString& ANamespaceURI) const
{
    Verifier();
    VerifierNom(ATag);
    QString prefixe;
    QString local = ATag;
    const int deuxPoints = ATag.indexOf(u':');
    if (deuxPoints >= 0) {
        prefixe = ATag.left(deuxPoints);
        local = ATag.mid(deuxPoints + 1);
    }
    xmlDocPtr doc = FDocument->Doc;
    xmlNodePtr n;
    if (ANamespaceURI.isEmpty()) {
        const QByteArray nom = ATag.toUtf8();
        n = xmlNewDocNode(doc, nullptr, X(nom), nullptr);
    } else {
        const QByteArray nom = local.toUtf8();
        const QByteArray uri = ANamespaceURI.toUtf8();
        const QByteArray p = prefixe.toUtf8();
        n = xmlNewDocNode(doc, nullptr, X(nom), nullptr);
        xmlNsPtr ns = xmlNewNs(n, X(uri), prefixe.isEmpty() ? nullptr : X(p));
        xmlSetNs(n, ns);
    }
    return NouvelOrphelin(n);
}

TNoeudXml TDocumentXml::CreateTextNode(const QString& ATexte) const
{
    Verifier();
    const QByteArray u = ATexte.toUtf8();
    return NouvelOrphelin(xmlNewDocText(FDocument->Doc, X(u)));
}

TNoeudXml TDocumentXml::CreateComment(const QString& ATexte) const
{
    Verifier();
    const QByteArray u = ATexte.toUtf8();
    return NouvelOrphelin(xmlNewDocComment(FDocument->Doc, X(u)));
}

TNoeudXml TDocumentXml::CreateCDATASection(const QString& ATexte) const
{
    Verifier();
    const QByteArray u = ATexte.toUtf8();
    return NouvelOrphelin(xmlNewCDataBlock(FDocument->Doc, X(u), int(u.size())));
}

void TDocumentXml::LoadXML(const QString& ATexte) const
{
    Charger(ATexte.toUtf8(), true);
}

void TDocumentXml::LoadBytes(const QByteArray& AOctets) const
{
    Charger(AOctets, false);
}

void TDocumentXml::Load(const QString& ANomFichier) const
{
    Verifier();
    QFile fichier(ANomFichier);
    if (!fichier.open(QIODevice::ReadOnly))
        throw EDomXmlAnalyse(RS_DomXml::SLectureFichier, {ANomFichier});
    const QByteArray octets = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        throw EDomXmlAnalyse(RS_DomXml::SLectureFichier, {ANomFichier});
    Charger(octets, false);
}

void TDocumentXml::Charger(const QByteArray& AOctets, bool ADejaUtf8) const
{
    Verifier();
    InitialiserLibXml();
    TEtatAnalyse etat;
    etat.ProhibitDTD = FDocument->ProhibitDTD;

    xmlParserCtxtPtr ctxt = xmlCreateMemoryParserCtxt(AOctets.constData(), int(AOctets.size()));
    if (!ctxt)
        throw EDomXmlAnalyse(RS_DomXml::SAnalyseSansDetail);
    // Entities are replaced only when a DTD may declare them; the loader
    // installed above refuses every external one either way.
    int options = XML_PARSE_NONET;
    if (!etat.ProhibitDTD)
        options |= XML_PARSE_NOENT;
    if (ADejaUtf8)
        options |= XML_PARSE_IGNORE_ENC;
    xmlCtxtUseOptions(ctxt, options);
    ctxt->_private = &etat;
    ctxt->sax->internalSubset = &SurSousEnsembleInterne;
    ctxt->sax->serror = &SurErreurAnalyse;
    ctxt->sax->warning = nullptr;
    ctxt->sax->error = nullptr;
    ctxt->vctxt.error = nullptr;
    ctxt->vctxt.warning = nullptr;

    xmlParseDocument(ctxt);
    xmlDocPtr doc = ctxt->myDoc;
    ctxt->myDoc = nullptr;
    const bool bienForme = ctxt->wellFormed != 0;
    xmlFreeParserCtxt(ctxt);

    if (etat.DtdRefusee || !bienForme || !doc) {
        if (doc)
            xmlFreeDoc(doc);
        if (etat.DtdRefusee)
            throw EDomXmlAnalyse(RS_DomXml::SDtdInterdite);
        if (etat.ErreurVue)
            throw EDomXmlAnalyse(RS_DomXml::SAnalyse, {etat.Ligne, etat.Colonne, etat.Message});
        throw EDomXmlAnalyse(RS_DomXml::SAnalyseSansDetail);
    }

    TDocumentInterne& interne = *FDocument;
    if (interne.Doc)
        interne.Anciens.push_back(interne.Doc);
    interne.Doc = doc;
    interne.AvecDeclaration = CommenceParDeclaration(AOctets);
}

bool TDocumentXml::AvecDeclaration() const
{
    Verifier();
    return FDocument->AvecDeclaration;
}

void TDocumentXml::SetAvecDeclaration(bool AValeur) const
{
    Verifier();
    FDocument->AvecDeclaration = AValeur;
}

QString TDocumentXml::XmlPourEncodage(const QString& ANomEncodage) const
{
    xmlNodePtr n = Verifier();
    QByteArray sortie;
    if (FDocument->AvecDeclaration) {
        sortie += "<?xml version=\"1.0\"";
        if (!ANomEncodage.isEmpty()) {
            sortie += " encoding=\"";
            sortie += ANomEncodage.toUtf8();
            sortie += '"';
        }
        sortie += "?>\r\n";
    }
    for (xmlNodePtr c = n->children; c; c = c->next) {
        EcrireNoeud(sortie, c);
        sortie += "\r\n";
    }
    return DepuisUtf8(sortie);
}

bool TDocumentXml::ProhibitDTD() const
{
    Verifier();
    return FDocument->ProhibitDTD;
}

void TDocumentXml::SetProhibitDTD(bool AValeur) const
{
    Verifier();
    FDocument->ProhibitDTD = AValeur;
}

QString TDocumentXml::SelectionNamespaces() const
{
    Verifier();
    return FDocument->SelectionNamespaces;
}

void TDocumentXml::SetSelectionNamespaces(const QString& AValeur) const
{
    Verifier();
    // Declarations separated by blanks: xmlns:prefix='uri' or "uri"; a
    // default namespace (xmlns='uri') is accepted and, as in XPath 1.0,
    // does not apply to names without prefix.
    static const QRegularExpression declaration(QStringLiteral(
        R"re(\s*xmlns(?::([A-Za-z_][A-Za-z0-9_.\-]*))?\s*=\s*(?:'([^']*)'|"([^"]*)"))re"));
    std::vector<std::pair<QByteArray, QByteArray>> prefixes;
    qsizetype position = 0;
    while (position < AValeur.size()) {
        if (AValeur.mid(position).trimmed().isEmpty())
            break;
        const QRegularExpressionMatch m = declaration.match(AValeur, position, QRegularExpression::NormalMatch,
                                                            QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            throw EDomXml(RS_DomXml::SSelectionNamespaces, {AValeur});
        const QString prefixe = m.captured(1);
        const QString uri = m.capturedStart(2) >= 0 ? m.captured(2) : m.captured(3);
        if (!prefixe.isEmpty())
            prefixes.emplace_back(prefixe.toUtf8(), uri.toUtf8());
        position = m.capturedEnd(0);
        // Declarations must be separated.
        if (position < AValeur.size() && !AValeur.at(position).isSpace())
            throw EDomXml(RS_DomXml::SSelectionNamespaces, {AValeur});
    }
    FDocument->Prefixes = std::move(prefixes);
    FDocument->SelectionNamespaces = AValeur;
}
