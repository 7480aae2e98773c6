#include "model/Type_GenreCompactabilite.h"

#include <QStringList>

QString EnsembleCompactabiliteVersTexte(const TypeEnsembleCompactabilite& AEnsemble)
{
    QStringList codes;
    for (auto g : {TypeGenreCompactabilite::NonIdentique, TypeGenreCompactabilite::NonCompactable,
                   TypeGenreCompactabilite::NonEvaluable})
        if (AEnsemble.Contient(g))
            codes << CodeGenreCompactabilite(g);
    return codes.join(QStringLiteral(", "));
}
