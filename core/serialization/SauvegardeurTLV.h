#pragma once
// Property trees in a compact tag-length-value form. A block is the header
// "TLVtlv", the count of entries (32 bits), then per entry, in name order:
// the name's length and UTF-8 bytes, the kind's tag byte and, except for a
// sub-list, the value's length and bytes; a sub-list is a nested block.
// All integers little-endian. A reader skips values of an unexpected
// length and tags it does not know, and says how many of the latter it met.

#include "core/serialization/Proprietes.h"

#include "compat/rtl/Classes.h"

namespace RS_SauvegardeurTLV {
CV_RESOURCESTRING(SauvegardeurTLV, SNomVide, "EcrireTLV : écriture d'une propriété de nom vide")
CV_RESOURCESTRING(SauvegardeurTLV, STagInconnu, "Tag de type %d inconnu dans EcrireTLV")
CV_RESOURCESTRING(SauvegardeurTLV, SHeader, "Header \"%s\" non respecté, trouvé $%s")
CV_RESOURCESTRING(SauvegardeurTLV, SCorruptionNombre, "Corruption : header indique %d propriétés")
CV_RESOURCESTRING(SauvegardeurTLV, SCorruptionNom, "Corruption : nom de propriété vide")
CV_RESOURCESTRING(SauvegardeurTLV, SCorruptionTaille, "Corruption : taille de propriété vide")
CV_RESOURCESTRING(SauvegardeurTLV, SCorruptionImbrication, "Corruption : plus de %d niveaux de sous-propriétés")
} // namespace RS_SauvegardeurTLV

class EExceptionSauvegardeurTLV : public EExceptionSauvegardeur { CV_EXCEPTION(EExceptionSauvegardeurTLV, EExceptionSauvegardeur) };

class TSauvegardeurTLV : public TSauvegardeur
{
    CV_CLASSE(TSauvegardeurTLV, TSauvegardeur)

    // Nesting deeper than this is taken for a corrupt stream.
    static constexpr Integer ProfondeurMaximale = 64;

    explicit TSauvegardeurTLV(TStream* AStream) : FSTream(AStream) {}

    // Empties the tree and reads one block at the stream's position; answers
    // the number of entries of unknown tags, nested blocks included. A
    // stream that ends inside the block raises EReadError; the tree keeps
    // what was read before a failure.
    Integer Lire(TProprietes* AProps) override;
    // The tree's block at the stream's position; nothing for no tree.
    void Ecrire(TProprietes* AProps) override;
    void Rewind() override;

    static void EcrireTLV(TProprietes* AProps, TStream* AStream);
    static Integer LireTLV(TProprietes* AProps, TStream* AStream);

private:
    Integer LireBloc(TProprietes* AProps, Integer AProfondeur);
    void EcrireBloc(TProprietes* AProps);

    TStream* FSTream;
};
