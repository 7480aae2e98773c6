#pragma once
// The values of the challenge exchange. A challenge is 16 bytes; the
// answer hides it among 32 bytes at the positions a mask names (the low
// five bits of each mask byte), the other bytes being random.
//
// Every random byte comes from a source given by the caller, so that tests
// can fix it; the program uses the system's generator.

#include "platform/ChiffrementClientServeur.h"

#include "core/object/ObjetInterfacable.h"

#include <QByteArray>

#include <array>

using TypeChallenge = std::array<Byte, 16>;
using TypeReponseChallenge = std::array<Byte, 32>;
using TypeMasqueCryptage = std::array<Byte, 16>;

struct ISourceAleatoire : virtual IInterface
{
    CV_INTERFACE(ISourceAleatoire, IInterface, "{6B0E93D2-1C47-4F8A-A5D3-98E27C40B16F}")
    virtual void Remplir(void* ADestination, qsizetype ATaille) = 0;
    // A value drawn evenly in 0 .. ANombre - 1 (ANombre > 0).
    virtual Cardinal Tirer(Cardinal ANombre) = 0;
};

// The system's generator (compat/crypto).
class TSourceAleatoireSysteme : public TObjetInterfacable, public virtual ISourceAleatoire
{
    CV_CLASSE(TSourceAleatoireSysteme, TObjetInterfacable)
    CV_INTERFACES(TSourceAleatoireSysteme, ISourceAleatoire)

    TSourceAleatoireSysteme() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    void Remplir(void* ADestination, qsizetype ATaille) override;
    Cardinal Tirer(Cardinal ANombre) override;
};

namespace Challenge {

TypeChallenge GenererChallenge(ISourceAleatoire& AAleatoire);
TypeReponseChallenge ConstruireReponseChallenge(const TypeChallenge& AChallenge, const TypeMasqueCryptage& AMasque,
                                                ISourceAleatoire& AAleatoire);
// 16 distinct positions of 0..31 in the low five bits, random high bits:
// position i is drawn among the 32 - i positions still free.
TypeMasqueCryptage ConstruireMasque(ISourceAleatoire& AAleatoire);
// The challenge at the mask's positions of an answer.
TypeChallenge ExtraireChallenge(const TypeReponseChallenge& AReponse, const TypeMasqueCryptage& AMasque);
// True when the mask names 16 distinct positions.
bool MasqueValide(const TypeMasqueCryptage& AMasque);

// The envelope of the channel cipher around AClair.
QByteArray Chiffrer(TChiffreurClientServeur& AChiffreur, const QByteArray& AClair);
// False for empty bytes, a malformed envelope, a wrong key or a damaged
// text: bytes from the peer never raise here.
bool TryDechiffrer(TChiffreurClientServeur& AChiffreur, const QByteArray& AChiffre, QByteArray& AClair);

// A key text of 32 hexadecimal digits from the source, for a cipher used
// once and forgotten.
QString CleAleatoire(ISourceAleatoire& AAleatoire);

template <std::size_t N>
QByteArray EnOctets(const std::array<Byte, N>& AValeur)
{
    return QByteArray(reinterpret_cast<const char*>(AValeur.data()), qsizetype(N));
}

// False when the size differs.
template <std::size_t N>
bool DepuisOctets(const QByteArray& AOctets, std::array<Byte, N>& AValeur)
{
    if (AOctets.size() != qsizetype(N))
        return false;
    std::copy(AOctets.begin(), AOctets.end(), AValeur.begin());
    return true;
}

} // namespace Challenge
