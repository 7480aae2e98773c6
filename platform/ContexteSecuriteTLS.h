#pragma once
// A TLS client context that moves no bytes itself: the caller owns the
// connection, feeds the context with what arrives and sends what it
// produces. The server's chain and name are always checked; TLS 1.2 at
// least.
//
//   Ref<IContexteSecuriteTLS> c = CreerContexteSecuriteTLS(CreerIdentificationTLSClient(u"smtp.exemple.fr"_s));
//   c->DemarrerNegociation();
//   loop: send c->ExtraireDonneesAEnvoyer(); take c->ExtraireDonneesDechiffrees();
//         receive bytes into c->TraiterDonneesRecues(...) while the state says so

#include "core/object/Interfaces.h"
#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

#include "platform/Certificat.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class TMoteurTLS;

namespace RS_ContexteSecuriteTLS {
CV_RESOURCESTRING(ContexteSecuriteTLS, SEtatInattendu,
                  "L'échange ne peut pas être sécurisé avec TLS car le contexte de sécurité SChannel n'est pas dans "
                  "l'état attendu (%d).")
CV_RESOURCESTRING(ContexteSecuriteTLS, SCertificatClientIntrouvable,
                  "Impossible de trouver un certificat client pour poursuivre l'échange TLS - Autorité de certification : %s")
}

CV_ENUM(TypeEtatContexteTLS, ETLS_Initial, ETLS_Negociation, ETLS_Etabli, ETLS_Fermeture, ETLS_Ferme, ETLS_Echec)

// Stream, confidentiality, sequence and replay detection.
inline constexpr Cardinal FLAGS_TLS_CLIENT_PAR_DEFAUT = 0x801C;
// Only the certificate given: none is looked for when the server asks.
inline constexpr Cardinal FLAG_TLS_CERTIFICAT_FOURNI = 0x80;

struct IInfoIdentificationTLS : virtual IInterface
{
    CV_INTERFACE(IInfoIdentificationTLS, IInterface, "{881813CB-1752-49AD-9869-CC61351C9A28}")
    // The name the server's certificate must carry.
    virtual QString GetNomServeur() = 0;
    virtual Cardinal GetFlags() = 0;
    // The certificate offered to a server that asks for one; none when empty.
    virtual Ref<ICertificat> GetCertificat() = 0;
    // The identification to go on with once the server asked for a
    // certificate: one of the user's "MY" store with its private key, for
    // client authentication, issued by one of the authorities the server
    // accepts (DER names; empty: any); else one that goes on without. An
    // identification that already gave its answer raises the authority
    // message (ATexteAutorites).
    virtual Ref<IInfoIdentificationTLS> ChoisirCertificatClient(const QList<QByteArray>& AAutorites,
                                                                const QString& ATexteAutorites) = 0;
    // The side that speaks first.
    virtual bool EstClient() = 0;
};

struct IContexteSecuriteTLS : virtual IInterface
{
    CV_INTERFACE(IContexteSecuriteTLS, IInterface, "{72A36F29-B556-4376-A3E3-9ABFB50C8C1F}")
    virtual TypeEtatContexteTLS GetEtat() = 0;
    virtual QString GetInfosConnexion() = 0;
    // In states 0 and 4.
    virtual void DemarrerNegociation() = 0;
    // Nothing outside states 1 and 2; raises in state 1.
    virtual void Terminer() = 0;
    virtual void Abandonner() = 0;
    // In state 2.
    virtual void Chiffrer(const QByteArray& ADonnees) = 0;
    virtual QByteArray ExtraireDonneesDechiffrees() = 0;
    // False when more bytes are needed before anything can go on.
    virtual bool TraiterDonneesRecues(const QByteArray& ADonnees) = 0;
    virtual QByteArray ExtraireDonneesAEnvoyer() = 0;
};

class TInfoIdentificationTLSClient : public TObjetInterfacable, public virtual IInfoIdentificationTLS
{
    CV_CLASSE(TInfoIdentificationTLSClient, TObjetInterfacable)
    CV_INTERFACES(TInfoIdentificationTLSClient, IInfoIdentificationTLS)

    TInfoIdentificationTLSClient(const QString& ANomServeur, const Ref<ICertificat>& ACertificat, Cardinal AFlags);
    QString GetNomServeur() override { return FNomServeur; }
    Cardinal GetFlags() override { return FFlags; }
    Ref<ICertificat> GetCertificat() override { return FCertificat; }
    Ref<IInfoIdentificationTLS> ChoisirCertificatClient(const QList<QByteArray>& AAutorites,
                                                        const QString& ATexteAutorites) override;
    bool EstClient() override { return true; }

private:
    QString FNomServeur;
    Ref<ICertificat> FCertificat;
    Cardinal FFlags;
};

class TContexteSecuriteTLS : public TObjetInterfacable, public virtual IContexteSecuriteTLS
{
    CV_CLASSE(TContexteSecuriteTLS, TObjetInterfacable)
    CV_INTERFACES(TContexteSecuriteTLS, IContexteSecuriteTLS)

    explicit TContexteSecuriteTLS(const Ref<IInfoIdentificationTLS>& AIdentification);
    ~TContexteSecuriteTLS() override;

    TypeEtatContexteTLS GetEtat() override { return FEtat; }
    QString GetInfosConnexion() override;
    void DemarrerNegociation() override;
    void Terminer() override;
    void Abandonner() override;
    void Chiffrer(const QByteArray& ADonnees) override;
    QByteArray ExtraireDonneesDechiffrees() override;
    bool TraiterDonneesRecues(const QByteArray& ADonnees) override;
    QByteArray ExtraireDonneesAEnvoyer() override;

private:
    void VerifierEtat(std::initializer_list<TypeEtatContexteTLS> AEtats) const;
    void Recuperer();
    bool ChoisirCertificatsDemandes(bool ASuite);
    template <class F>
    auto Proteger(F AAction);

    Ref<IInfoIdentificationTLS> FIdentification;
    TypeEtatContexteTLS FEtat = TypeEtatContexteTLS::ETLS_Initial;
    std::unique_ptr<TMoteurTLS> FMoteur;
    QString FInfos;
    QByteArray FSortie;
    QByteArray FDechiffre;
};

Ref<IInfoIdentificationTLS> CreerIdentificationTLSClient(const QString& ANomServeur,
                                                         const Ref<ICertificat>& ACertificat = Ref<ICertificat>(),
                                                         Cardinal AFlags = FLAGS_TLS_CLIENT_PAR_DEFAUT);
Ref<IContexteSecuriteTLS> CreerContexteSecuriteTLS(const Ref<IInfoIdentificationTLS>& AIdentification);
