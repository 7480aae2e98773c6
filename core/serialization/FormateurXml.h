#pragma once
// The compact XML form of the serialization framework: a structure is an
// element, a value the text inside it; no whitespace, no attributes. The
// stream starts with the UTF-8 byte-order mark and the XML declaration.
//
//   f->DebutEcritureStructure(u"Objet"_s);   // <Objet>
//   f->EcrireString(u"a<b"_s);              // a&lt;b
//   f->FinEcritureStructure();               // </Objet>
//
// Reading parses the whole stream at the first read from its start and then
// consumes its elements and texts in document order, front to back: a
// structure must be the element that comes next, a value the text that
// comes next (an empty element has none, and reads as the empty token).
// Every read answers 0.

#include "core/serialization/FormateurTexte.h"

#include "compat/xml/DomXml.h"

#include <QStringList>

namespace RS_FormateurXml {
CV_RESOURCESTRING(FormateurXml, SXmlMalForme, "XML mal formé")
CV_RESOURCESTRING(FormateurXml, STypeNoeudInattendu, "Type de noeud inattendu")
CV_RESOURCESTRING(FormateurXml, SBalisesDiscordantes, "Des balises XML ouvrantes et fermantes ne concordent pas.")
} // namespace RS_FormateurXml

class TFormateurXml : public TCustomFormateurTexte
{
    CV_CLASSE(TFormateurXml, TCustomFormateurTexte)

    // UTF-8; with no stream, the formatter makes its own.
    explicit TFormateurXml(TStream* AFlux = nullptr, bool AProprietaireFlux = false,
                           TLiberation ALiberation = TLiberation::ALaDerniereReference);

    // The text of the next node when it is a text node (entities resolved);
    // otherwise the empty token, and the node stays for the next read.
    Integer LireJeton(QString& AJeton) override;

    // "&", "<" and ">" become entities, and so does CR, which a parser
    // would otherwise turn into LF.
    Integer EcrireString(const QString& AValeur) override;
    Integer EcrireChar(WideChar AValeur) override;

    // <Nom>; the name is kept until its element closes.
    Integer DebutEcritureStructure(const QString& ANom) override;
    // </Nom> of the innermost open element; none open raises "Des balises
    // XML ouvrantes et fermantes ne concordent pas.".
    Integer FinEcritureStructure() override;
    // The next node must be the element of that name, else "Type de noeud
    // inattendu".
    Integer DebutLectureStructure(const QString& ANom) override;
    Integer FinLectureStructure() override { return 0; }

    // The names of the elements open for writing, outermost first.
    const QStringList& ElementsOuverts() const { return FElementsOuverts; }

    // The text form of a string inside an element.
    static QString Echapper(const QString& ATexte);

private:
    // At the start of the stream, parses it whole ("XML mal formé" when it
    // cannot be) and starts again at its first node.
    void PreparerLecture();

    QStringList FElementsOuverts;
    TListeNoeudsXml FNoeuds;
    Integer FPosition = 0;
};
