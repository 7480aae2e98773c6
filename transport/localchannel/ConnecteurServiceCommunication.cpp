#include "transport/localchannel/ConnecteurServiceCommunication.h"

#include "platform/Chiffrement.h"

namespace {

TBytes OctetsDe(const TGUID& AGuid)
{
    const auto octets = AGuid.Octets();
    return TBytes(reinterpret_cast<const char*>(octets.data()), 16);
}

// Each message is enciphered on its own: the chain starts from a zero vector.
void Reinitialiser(const Ref<IChiffreur>& ACle) { ACle->SetVecteurInitialisation(TBytes(16, '\0')); }

} // namespace

TConnecteurServiceCommunication::TConnecteurServiceCommunication(const QString& AChemin, Cardinal AVersionFormat,
                                                                 const Ref<IFabriqueInvocateursInterlocuteurs>& AFabrique,
                                                                 const TGUID& AIdentifiant, const TGUID& ACleParDefaut)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FService(Nouveau<TServiceCommunication>()),
      FVersionFormat(AVersionFormat), FFabrique(AFabrique), FIdentifiant(AIdentifiant),
      FCleParDefaut(TChiffreurAES128::CreateCle(OctetsDe(ACleParDefaut), CRYPT_MODE_CBC))
{
    FService->SetPointDAttache(AChemin);
}

TConnecteurServiceCommunication::~TConnecteurServiceCommunication()
{
    FCle = nullptr;
    FCleParDefaut = nullptr;
    Liberer(FService);
}

TGUID TConnecteurServiceCommunication::GetCle()
{
    if (!FCle)
        FCle = TChiffreurAES128::CreateCleAleatoire(CRYPT_MODE_CBC);
    const TBytes octets = FCle->GetCle();
    return TGUID::DepuisOctets(reinterpret_cast<const quint8*>(octets.constData()));
}

void TConnecteurServiceCommunication::SetCle(const TGUID& ACle)
{
    FCle = TChiffreurAES128::CreateCle(OctetsDe(ACle), CRYPT_MODE_CBC);
}

void TConnecteurServiceCommunication::OublierCle() { FCle = nullptr; }

Ref<IChiffreur> TConnecteurServiceCommunication::Cle(Cardinal AGenre)
{
    return (AGenre & Cardinal(GenreMessage::Routage)) ? FCleParDefaut : FCle;
}

QByteArray TConnecteurServiceCommunication::Chiffrer(const QByteArray& ADonnees, Cardinal AGenre)
{
    const Ref<IChiffreur> cle = Cle(AGenre);
    if (!cle)
        throw Exception(QString(RS_ConnecteurServiceCommunication::SCleNonDefinie));
    Reinitialiser(cle);
    return cle->ChiffrerOctets(ADonnees);
}

QByteArray TConnecteurServiceCommunication::Dechiffrer(const QByteArray& ADonnees, Cardinal AGenre)
{
    const Ref<IChiffreur> cle = Cle(AGenre);
    if (!cle) {
        if (AGenre & Cardinal(GenreMessage::Multidiffusion))
            return QByteArray();
        throw Exception(QString(RS_ConnecteurServiceCommunication::SCleNonDefinie));
    }
    Reinitialiser(cle);
    return cle->DechiffrerOctets(ADonnees);
}
