#pragma once
// The list of text strings. Items are equal when equal code unit by code
// unit (case-sensitive, whatever the locale); sorting without a comparison
// method is in UTF-16 code-unit order.

#include "core/containers/ListeValeurs.h"

#include <QString>

struct TOrdreTexteOrdinal
{
    static int Comparer(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive); }
};

struct TypeListeString : TListeValeurs<TypeListeString, QString, TOrdreTexteOrdinal>
{
    // The items joined in list order. The separator goes before an item only
    // once the text built so far is not empty, so leading empty items leave
    // no trace.
    QString Join(const QString& ASeparateur) const;
    // Items separated by ", ", for messages and traces.
    QString ToStr() const;
};
