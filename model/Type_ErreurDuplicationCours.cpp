#include "model/Type_ErreurDuplicationCours.h"

QString LibellesErreursDuplicationCours(const TypeEnsembleErreursDuplicationCours& AErreurs)
{
    QString texte;
    AErreurs.PourChaque([&texte](TypeErreurDuplicationCours AErreur) {
        texte += QStringLiteral("\r\n") + LibelleErreurDuplicationCours(AErreur);
    });
    return texte;
}
