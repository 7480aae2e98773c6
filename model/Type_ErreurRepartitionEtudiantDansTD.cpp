#include "model/Type_ErreurRepartitionEtudiantDansTD.h"

QString LibellesErreursRepartitionEtudiantsDansTD(const TypeEnsembleErreursRepartitionEtudiantsDansTD& AErreurs)
{
    QString texte;
    AErreurs.PourChaque([&texte](TypeErreurRepartitionEtudiantsDansTD AErreur) {
        texte += QStringLiteral("\r\n") + LibelleErreurRepartitionEtudiantsDansTD(AErreur);
    });
    return texte;
}
