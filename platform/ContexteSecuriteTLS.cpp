#include "platform/ContexteSecuriteTLS.h"

#include "compat/net/MoteurTLS.h"
#include "compat/rtl/Exceptions.h"

TInfoIdentificationTLSClient::TInfoIdentificationTLSClient(const QString& ANomServeur, Cardinal AFlags)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FNomServeur(ANomServeur), FFlags(AFlags)
{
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
        FMoteur->Demarrer();
        Recuperer();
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
        return suite;
    });
}

QByteArray TContexteSecuriteTLS::ExtraireDonneesAEnvoyer()
{
    return std::exchange(FSortie, QByteArray());
}

Ref<IInfoIdentificationTLS> CreerIdentificationTLSClient(const QString& ANomServeur, Cardinal AFlags)
{
    return NouveauRef<IInfoIdentificationTLS, TInfoIdentificationTLSClient>(ANomServeur, AFlags);
}

Ref<IContexteSecuriteTLS> CreerContexteSecuriteTLS(const Ref<IInfoIdentificationTLS>& AIdentification)
{
    return NouveauRef<IContexteSecuriteTLS, TContexteSecuriteTLS>(AIdentification);
}
