#include "platform/ContexteSecuriteTLS.h"

#include "compat/crypto/CertificatX509.h"
#include "compat/net/MoteurTLS.h"
#include "compat/rtl/Exceptions.h"

namespace {

const TCertificatX509* X509De(const Ref<ICertificat>& ACertificat)
{
    const auto* c = ACertificat ? dynamic_cast<TCertificat*>(ACertificat.Get()) : nullptr;
    return c ? c->GetX509() : nullptr;
}

} // namespace

TInfoIdentificationTLSClient::TInfoIdentificationTLSClient(const QString& ANomServeur,
                                                           const Ref<ICertificat>& ACertificat, Cardinal AFlags)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FNomServeur(ANomServeur), FCertificat(ACertificat),
      FFlags(AFlags)
{
}

Ref<IInfoIdentificationTLS> TInfoIdentificationTLSClient::ChoisirCertificatClient(const QList<QByteArray>& AAutorites,
                                                                                  const QString& ATexteAutorites)
{
    if (X509De(FCertificat) || (FFlags & FLAG_TLS_CERTIFICAT_FOURNI))
        throw Exception(RS_ContexteSecuriteTLS::SCertificatClientIntrouvable, {ATexteAutorites});
    for (const Ref<ICertificat>& c : OuvrirMagasinSysteme(QStringLiteral("MY"), false)->GetCertificats()) {
        const TCertificatX509* x509 = X509De(c);
        if (!x509 || !x509->ACleePrivee() || !x509->EmisParUnDe(AAutorites))
            continue;
        const TypeUsagesEtendus usages = c->GetUsagesEtendus();
        // A certificate without the extension serves every usage.
        if (x509->UsagesEtendus() != 0 && !usages.Contient(TypeUsageEtendu::UE_AuthentificationClient))
            continue;
        return CreerIdentificationTLSClient(FNomServeur, c, FFlags);
    }
    return CreerIdentificationTLSClient(FNomServeur, Ref<ICertificat>(), FFlags | FLAG_TLS_CERTIFICAT_FOURNI);
}

TContexteSecuriteTLS::TContexteSecuriteTLS(const Ref<IInfoIdentificationTLS>& AIdentification)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FIdentification(AIdentification)
{
}

TContexteSecuriteTLS::~TContexteSecuriteTLS() = default;

void TContexteSecuriteTLS::VerifierEtat(std::initializer_list<TypeEtatContexteTLS> AEtats) const
{
    for (const TypeEtatContexteTLS e : AEtats)
        if (e == FEtat)
            return;
    throw Exception(RS_ContexteSecuriteTLS::SEtatInattendu, {Integer(FEtat)});
}

// Whatever fails leaves the context abandoned before the caller hears of it.
template <class F>
auto TContexteSecuriteTLS::Proteger(F AAction)
{
    try {
        return AAction();
    } catch (const ECertificatClientExige& e) {
        Abandonner();
        throw Exception(RS_ContexteSecuriteTLS::SCertificatClientIntrouvable, {e.Message()});
    } catch (...) {
        Abandonner();
        throw;
    }
}

void TContexteSecuriteTLS::Recuperer()
{
    if (!FMoteur)
        return;
    FSortie += FMoteur->ExtraireSortie();
    FDechiffre += FMoteur->ExtraireDechiffre();
    if (FMoteur->Etabli() && FEtat == TypeEtatContexteTLS::ETLS_Negociation) {
        FInfos = FMoteur->InfosConnexion();
        FEtat = TypeEtatContexteTLS::ETLS_Etabli;
    }
    if (FMoteur->FermeParLePair()) {
        FEtat = TypeEtatContexteTLS::ETLS_Ferme;
        FMoteur.reset();
    }
}

// The server asked for a client certificate: the identification chooses
// (and is replaced), then the handshake goes on.
bool TContexteSecuriteTLS::ChoisirCertificatsDemandes(bool ASuite)
{
    while (FMoteur && FMoteur->CertificatDemande()) {
        FIdentification = FIdentification->ChoisirCertificatClient(FMoteur->AutoritesAcceptees(),
                                                                   FMoteur->TexteAutoritesAcceptees());
        FMoteur->DefinirCertificatClient(X509De(FIdentification->GetCertificat()));
        ASuite = FMoteur->Traiter(QByteArray());
        Recuperer();
    }
    return ASuite;
}

QString TContexteSecuriteTLS::GetInfosConnexion()
{
    return FInfos;
}

void TContexteSecuriteTLS::DemarrerNegociation()
{
    Proteger([this] {
        VerifierEtat({TypeEtatContexteTLS::ETLS_Initial, TypeEtatContexteTLS::ETLS_Ferme});
        FEtat = TypeEtatContexteTLS::ETLS_Negociation;
        FInfos.clear();
        FMoteur = std::make_unique<TMoteurTLS>(FIdentification->GetNomServeur());
        if (const TCertificatX509* certificat = X509De(FIdentification->GetCertificat()))
            FMoteur->DefinirCertificatClient(certificat);
        FMoteur->Demarrer();
        Recuperer();
        ChoisirCertificatsDemandes(true);
    });
}

void TContexteSecuriteTLS::Terminer()
{
    if (FEtat != TypeEtatContexteTLS::ETLS_Negociation && FEtat != TypeEtatContexteTLS::ETLS_Etabli)
        return;
    Proteger([this] {
        VerifierEtat({TypeEtatContexteTLS::ETLS_Etabli});
        FEtat = TypeEtatContexteTLS::ETLS_Fermeture;
        FMoteur->Fermer();
        Recuperer();
        FEtat = TypeEtatContexteTLS::ETLS_Ferme;
        FMoteur.reset();
    });
}

void TContexteSecuriteTLS::Abandonner()
{
    FEtat = TypeEtatContexteTLS::ETLS_Echec;
    FMoteur.reset();
    FSortie.clear();
}

void TContexteSecuriteTLS::Chiffrer(const QByteArray& ADonnees)
{
    Proteger([&] {
        VerifierEtat({TypeEtatContexteTLS::ETLS_Etabli});
        FMoteur->Chiffrer(ADonnees);
        Recuperer();
    });
}

QByteArray TContexteSecuriteTLS::ExtraireDonneesDechiffrees()
{
    return std::exchange(FDechiffre, QByteArray());
}

bool TContexteSecuriteTLS::TraiterDonneesRecues(const QByteArray& ADonnees)
{
    if (ADonnees.isEmpty())
        return true;
    return Proteger([&] {
        VerifierEtat({TypeEtatContexteTLS::ETLS_Negociation, TypeEtatContexteTLS::ETLS_Etabli,
                      TypeEtatContexteTLS::ETLS_Fermeture});
        const bool suite = FMoteur->Traiter(ADonnees);
        Recuperer();
        return ChoisirCertificatsDemandes(suite);
    });
}

QByteArray TContexteSecuriteTLS::ExtraireDonneesAEnvoyer()
{
    return std::exchange(FSortie, QByteArray());
}

Ref<IInfoIdentificationTLS> CreerIdentificationTLSClient(const QString& ANomServeur, const Ref<ICertificat>& ACertificat,
                                                         Cardinal AFlags)
{
    return NouveauRef<IInfoIdentificationTLS, TInfoIdentificationTLSClient>(ANomServeur, ACertificat, AFlags);
}

Ref<IContexteSecuriteTLS> CreerContexteSecuriteTLS(const Ref<IInfoIdentificationTLS>& AIdentification)
{
    return NouveauRef<IContexteSecuriteTLS, TContexteSecuriteTLS>(AIdentification);
}
