#pragma once
// Small pieces under the base file: the article offsets of a net table with
// their search from a hint, and bit sets spread over 32-bit words.

#include "compat/rtl/Types.h"

#include <QList>
#include <QString>

struct TypeOffsetDArticle
{
    Cardinal Ident = 0;
    // From PositionPremierArticle.
    Cardinal Offset = 0;
};

struct TypeOffsetsDArticle
{
    QString NomNetDonnees;
    Cardinal NombreArticlesParBloc = 0;
    Int64 PositionPremierArticle = 0;
    Cardinal OffsetApresDernier = 0;
    // Sorted by Ident.
    QList<TypeOffsetDArticle> Offsets;

    // True with AIndice on the entry of AIdent; otherwise false with AIndice
    // on the first entry above AIdent (the length when none). AIndice is a
    // hint: from a good one the usual case takes a few steps.
    bool ChercherIdentProche(Cardinal AIdent, Integer& AIndice) const;
};

// Bit N of an array of 32-bit sets is bit N mod 32 of word N div 32. The
// caller gives enough words.
namespace TMethodesBitSet {
inline void IncludeBit(Word ABit, Cardinal* AEnsemble)
{
    AEnsemble[ABit / 32] |= 1u << (ABit % 32);
}
inline void ExcludeBit(Word ABit, Cardinal* AEnsemble)
{
    AEnsemble[ABit / 32] &= ~(1u << (ABit % 32));
}
inline bool BitIsIncluded(Word ABit, const Cardinal* AEnsemble)
{
    return (AEnsemble[ABit / 32] >> (ABit % 32)) & 1u;
}
} // namespace TMethodesBitSet
