#include "core/containers/ListeString.h"

QString TypeListeString::Join(const QString& ASeparateur) const
{
    QString resultat;
    const QString* d = FItems.constData();
    for (Integer i = 0; i < FCount; ++i) {
        if (!resultat.isEmpty())
            resultat += ASeparateur;
        resultat += d[i];
    }
    return resultat;
}

QString TypeListeString::ToStr() const
{
    return Join(QStringLiteral(", "));
}
