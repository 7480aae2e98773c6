#include "transport/localchannel/Encapsulation.h"

#include <QtEndian>

namespace Encapsulation {

QByteArray Encapsuler(const QByteArray& AMessage)
{
    QByteArray resultat(cTailleEntete, Qt::Uninitialized);
    qToLittleEndian<quint64>(quint64(AMessage.size()) * cMultiplicateurEntete, resultat.data());
    resultat.append(AMessage);
    return resultat;
}

TypeResultat Extraire(QByteArray& AAccumules, QList<QByteArray>& AMessages)
{
    qsizetype debut = 0;
    TypeResultat resultat = TypeResultat::Complet;
    while (AAccumules.size() - debut >= cTailleEntete) {
        const quint64 entete = qFromLittleEndian<quint64>(AAccumules.constData() + debut);
        const quint64 longueur = entete / cMultiplicateurEntete;
        if (longueur * cMultiplicateurEntete != entete || longueur > quint64(cTailleMaxMessage)) {
            resultat = TypeResultat::EnteteIncorrecte;
            break;
        }
        if (AAccumules.size() - debut - cTailleEntete < qsizetype(longueur)) {
            resultat = TypeResultat::Incomplet;
            break;
        }
        AMessages.append(AAccumules.mid(debut + cTailleEntete, qsizetype(longueur)));
        debut += cTailleEntete + qsizetype(longueur);
    }
    if (resultat == TypeResultat::Complet && AAccumules.size() > debut)
        resultat = TypeResultat::Incomplet;
    AAccumules.remove(0, debut);
    return resultat;
}

} // namespace Encapsulation
