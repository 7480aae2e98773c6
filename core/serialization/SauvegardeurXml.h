#pragma once
// Property trees written as XML elements under an element of a larger
// document, and read back: one child element per entry, named after the
// value's kind ("Integer", "String", "Proprietes"...), the entry's name in
// the attribute "nom", the value in the attribute "val" or in the
// element's text. Also the text form of a set of 0..255 shown to users,
// '[1..3,5]'.

#include "core/serialization/Proprietes.h"

#include "compat/xml/DomXml.h"
#include "core/object/ObjetInterfacable.h"

namespace RS_SauvegardeurXml {
CV_RESOURCESTRING(SauvegardeurXml, STagInconnu, "Tag de type inconnu : %s")
CV_RESOURCESTRING(SauvegardeurXml, SCaractereInterditNom,
                  "EcrireXML : caractère U+%s interdit en XML dans le nom de la propriété \"%s\"")
CV_RESOURCESTRING(SauvegardeurXml, SCaractereInterditValeur,
                  "EcrireXML : caractère U+%s interdit en XML dans la valeur de la propriété \"%s\"")
CV_RESOURCESTRING(SauvegardeurXml, SValeurNonFinie, "EcrireXML : la propriété \"%s\" n'a pas de valeur finie (%s)")
} // namespace RS_SauvegardeurXml

class EExceptionSauvegardeurXML : public EExceptionSauvegardeur { CV_EXCEPTION(EExceptionSauvegardeurXML, EExceptionSauvegardeur) };

class TSauvegardeurXML : public TSauvegardeur
{
    CV_CLASSE(TSauvegardeurXML, TSauvegardeur)

    explicit TSauvegardeurXML(const TNoeudXml& ANode) : FNode(ANode) {}

    // Empties the tree, then reads every child element; answers 0. An
    // unknown element name raises EExceptionSauvegardeurXML, a badly formed
    // number the conversion error; the tree keeps what was read before.
    Integer Lire(TProprietes* AProps) override;
    // Appends the tree's elements after the children already there. Only
    // what Lire reads back equal is written (texts have their line breaks
    // made CR LF): a name or a text holding a character that XML cannot
    // carry, or a number that is not finite, raises EExceptionSauvegardeurXML
    // before anything is appended.
    void Ecrire(TProprietes* AProps) override;
    void Rewind() override {}

    static void EcrireXML(TProprietes* AProps, const TNoeudXml& ANode);
    static void LireXML(TProprietes* AProps, const TNoeudXml& ANode);

private:
    static void VerifierEcrivable(const TProprietes* AProps, const QString& AChemin);
    static void EcrireNiveau(TProprietes* AProps, const TNoeudXml& ANode);

    TNoeudXml FNode;
};

class TEncodageSetOf : public TClasseNonInstanciable
{
public:
    using TypeSetOf = TProprietes::TypeByteSet;

    // Runs of members as "a..b", single members alone, joined by ",",
    // between brackets: '[1..3,5]', '[]'. Always true.
    static bool EncoderSetOfEnCHaine(QString& ATexte, const TypeSetOf& ASet);
    // The set of such a text (blanks around items allowed, numbers read
    // strictly, only their lowest 8 bits used). False at the first error,
    // the members read so far kept; never raises.
    static bool DecoderChaineEnSetOf(const QString& ATexte, TypeSetOf& ASet);
};
