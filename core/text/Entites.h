#pragma once
// SGML character entities (XML's five, HTML 4.01's 252) and the text
// transformations built on them: escaping the XML markup characters,
// decoding entity references, and re-encoding a text for a narrower
// encoding with references for what it cannot hold.

#include "core/object/ObjetInterfacable.h"

#include "compat/nls/Encodages.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/System.h"
#include "compat/rtl/Types.h"

#include <QHash>
#include <QString>

namespace RS_Entites {
CV_RESOURCESTRING(Entites, SEntiteInconnue, "L'entité '%s' est inconnue")
CV_RESOURCESTRING(Entites, SEntiteNonTerminee, "Une entité n'est pas terminée dans la chaîne \"%0:s\".")
CV_RESOURCESTRING(Entites, SErreurConversionUcs4, "Erreur de conversion UTF-16 vers UCS-4.")
} // namespace RS_Entites

struct IEntiteSgml : virtual IInterface
{
    CV_INTERFACE(IEntiteSgml, IInterface, "{E1265D89-4288-477E-87DF-36A585748A28}")
    virtual Cardinal GetCaractere() = 0;
    // One UTF-16 code unit, or a surrogate pair above U+FFFF.
    virtual QString GetTexte() = 0;
    // "&name;", or the numeric reference for an entity without name.
    virtual QString GetEntiteNommee() = 0;
    // "&#" decimal code point ";".
    virtual QString GetEntiteNumerique() = 0;
};

class TEntiteSgml : public TObjetInterfacable, public virtual IEntiteSgml
{
    CV_CLASSE(TEntiteSgml, TObjetInterfacable)
    CV_INTERFACES(TEntiteSgml, IEntiteSgml)

    explicit TEntiteSgml(Cardinal ACaractere, const QString& ANom = QString());

    Cardinal GetCaractere() override { return FCaractere; }
    QString GetTexte() override { return FTexte; }
    QString GetEntiteNommee() override { return FEntiteNommee; }
    QString GetEntiteNumerique() override { return FEntiteNumerique; }

private:
    Cardinal FCaractere;
    QString FTexte;
    QString FEntiteNommee;
    QString FEntiteNumerique;
};

// The table of entities: quot, amp, lt and gt.
class TEntitesSgml : public TObject
{
    CV_CLASSE(TEntitesSgml, TObject)

    TEntitesSgml();

    // A taken code point or name raises EListError "Doublons non autorisés".
    void AjouterEntite(Cardinal ACaractere, const QString& ANom);

    // For a code point the table lacks, a new entity without name (not
    // added to the table).
    Ref<IEntiteSgml> ChercherEntiteParCaractere(Cardinal ACaractere) const;
    // A name starting with "#" is a numeric reference, decimal or
    // hexadecimal after "x", "X", "$" or "0x"; it must name a Unicode scalar
    // value (up to U+10FFFF, outside the surrogates). Other names are looked
    // up exactly (case counts).
    bool TryChercherEntiteParNom(const QString& ANom, Ref<IEntiteSgml>& AEntite) const;
    // Raises "L'entité '%s' est inconnue".
    Ref<IEntiteSgml> ChercherEntiteParNom(const QString& ANom) const;

    Integer Nombre() const { return Integer(FDictParCaractere.size()); }

private:
    QHash<Cardinal, Ref<IEntiteSgml>> FDictParCaractere;
    QHash<QString, Ref<IEntiteSgml>> FDictParNom;
};

// Adds apos.
class TEntitesXml : public TEntitesSgml
{
    CV_CLASSE(TEntitesXml, TEntitesSgml)

    TEntitesXml();
};

// The whole HTML 4.01 set of 252 (without apos).
class TEntitesHtml : public TEntitesSgml
{
    CV_CLASSE(TEntitesHtml, TEntitesSgml)

    TEntitesHtml();

    // The shared table, made on first use and freed at the end of the program.
    static TEntitesHtml* ParDefaut();
};

// "&", "<", ">" and, with AvecGuillemets, '"' replaced by their references;
// apostrophes stay.
QString EchapperXml(const QString& ATexte, bool AvecGuillemets);
// Each reference replaced by its character, one level only; with
// NonAsciiSeulement the references to characters up to 127 stay. Raises
// when a "&" has no ";" after it, or when an entity is unknown.
QString DecoderEntites(const QString& ATexte, TEntitesSgml* ATable, bool NonAsciiSeulement);
// Every character the encoding cannot hold replaced by its reference
// (named when the table knows it).
QString EncoderAvecEntites(const QString& ATexte, TEncoding* AEncodage, TEntitesSgml* ATable);
// CR LF becomes "<br>" CR LF.
QString FinsDeLigneEnHtml(const QString& ATexte);
QString TexteEnHtml(const QString& ATexte);
