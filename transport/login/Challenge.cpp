#include "transport/login/Challenge.h"

#include "compat/crypto/Aleatoire.h"

#include <bit>

void TSourceAleatoireSysteme::Remplir(void* ADestination, qsizetype ATaille)
{
    RemplirAleatoire(ADestination, ATaille);
}

Cardinal TSourceAleatoireSysteme::Tirer(Cardinal ANombre)
{
    return ANombre <= 1 ? 0 : AleatoireInferieurA(ANombre);
}

namespace Challenge {

TypeChallenge GenererChallenge(ISourceAleatoire& AAleatoire)
{
    TypeChallenge challenge{};
    AAleatoire.Remplir(challenge.data(), qsizetype(challenge.size()));
    return challenge;
}

TypeReponseChallenge ConstruireReponseChallenge(const TypeChallenge& AChallenge, const TypeMasqueCryptage& AMasque,
                                                ISourceAleatoire& AAleatoire)
{
    TypeReponseChallenge reponse{};
    AAleatoire.Remplir(reponse.data(), qsizetype(reponse.size()));
    for (std::size_t i = 0; i < AChallenge.size(); ++i)
        reponse[AMasque[i] & 31] = AChallenge[i];
    return reponse;
}

TypeMasqueCryptage ConstruireMasque(ISourceAleatoire& AAleatoire)
{
    TypeMasqueCryptage masque{};
    bool utilisees[32] = {};
    for (Cardinal i = 0; i < 16; ++i) {
        Cardinal j = AAleatoire.Tirer(32 - i);
        // The j-th free position, counted from 0.
        for (Cardinal k = 0; k <= j; ++k)
            if (utilisees[k])
                ++j;
        utilisees[j] = true;
        Byte haut = 0;
        AAleatoire.Remplir(&haut, 1);
        masque[i] = Byte((haut & 0xE0) + j);
    }
    return masque;
}

TypeChallenge ExtraireChallenge(const TypeReponseChallenge& AReponse, const TypeMasqueCryptage& AMasque)
{
    TypeChallenge challenge{};
    for (std::size_t i = 0; i < challenge.size(); ++i)
        challenge[i] = AReponse[AMasque[i] & 31];
    return challenge;
}

bool MasqueValide(const TypeMasqueCryptage& AMasque)
{
    Cardinal vues = 0;
    for (Byte octet : AMasque)
        vues |= Cardinal(1) << (octet & 31);
    return std::popcount(vues) == int(AMasque.size());
}

QByteArray Chiffrer(TChiffreurClientServeur& AChiffreur, const QByteArray& AClair)
{
    const Cardinal taille = TChiffreurClientServeur::TailleApresChiffrement(Cardinal(AClair.size()));
    QByteArray chiffre(qsizetype(taille), Qt::Uninitialized);
    AChiffreur.Chiffrer(AClair.constData(), Cardinal(AClair.size()), chiffre.data(), taille);
    return chiffre;
}

bool TryDechiffrer(TChiffreurClientServeur& AChiffreur, const QByteArray& AChiffre, QByteArray& AClair)
{
    if (AChiffre.isEmpty())
        return false;
    Cardinal taille = 0;
    try {
        taille = TChiffreurClientServeur::TailleApresDechiffrement(AChiffre.constData(), Cardinal(AChiffre.size()));
    } catch (const EExceptionChiffrement&) {
        return false;
    }
    QByteArray clair(qsizetype(taille), Qt::Uninitialized);
    if (!AChiffreur.TryDechiffrer(AChiffre.constData(), Cardinal(AChiffre.size()), clair.data(), taille))
        return false;
    AClair = clair;
    return true;
}

QString CleAleatoire(ISourceAleatoire& AAleatoire)
{
    QByteArray octets(16, Qt::Uninitialized);
    AAleatoire.Remplir(octets.data(), octets.size());
    return QString::fromLatin1(octets.toHex());
}

} // namespace Challenge
