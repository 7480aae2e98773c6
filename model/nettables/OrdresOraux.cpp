#include "model/nettables/OrdresOraux.h"

#include <QSet>

#include <algorithm>

QList<Integer> OrdresACompleterOral(Cardinal ANumeroOral, const QList<Integer>& AOrdres, Ref<IResultat>& AResultat)
{
    QList<Integer> manquants;
    if (AOrdres.isEmpty())
        return manquants;
    const Integer dernier = *std::max_element(AOrdres.begin(), AOrdres.end());
    const Integer borne = Integer(std::min<qsizetype>(AOrdres.size() + MargeOrdresOral, 0x7FFFFFFF));
    Integer fin = dernier;
    if (dernier > borne) {
        fin = borne;
        const Ref<IResultat> erreur = NouveauRef<IResultat, TErreur>(
            Format(RS_OrdresOraux::SOrdresOralHorsLimite.Texte(), {Integer(ANumeroOral), dernier, borne}));
        if (!AResultat)
            AResultat = erreur;
        else
            AResultat->AjouterResultat(erreur.Get());
    }
    const QSet<Integer> presents(AOrdres.begin(), AOrdres.end());
    for (Integer j = 0; j <= fin; ++j)
        if (!presents.contains(j))
            manquants.append(j);
    return manquants;
}
