#pragma once
// Certificates and certificate stores. A store is a folder of PEM files,
// one per certificate (named after its SHA-1 fingerprint), holding its
// private key when it has one: the user's stores under the user's data
// folder (folders 0700, files 0600), the machine's under the machine's
// data folder.

#include "core/object/Interfaces.h"
#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/DateTime.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Sets.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class TCertificatX509;

namespace RS_Certificat {
CV_RESOURCESTRING(Certificat, SOuvertureMagasin, "Impossible d'ouvrir le magasin de certificats \"%0:s\" [0x%1:.8x] : %2:s")
CV_RESOURCESTRING(Certificat, SAjoutCertificat,
                  "Échec de l'ajout d'un certificat dans un magasin de certificats [0x%0:.8x] : %1:s")
CV_RESOURCESTRING(Certificat, SSuppressionCertificat,
                  "Échec de la suppression d'un certificat d'un magasin de certificats [0x%0:.8x] : %1:s")
CV_RESOURCESTRING(Certificat, SSerialisation, "Erreur de sérialisation d'un certificat [0x%0:.8x] : %1:s")
}

CV_ENUM(TypeUsageEtendu, UE_AuthentificationClient, UE_AuthentificationServeur)
using TypeUsagesEtendus = TEnsemble<TypeUsageEtendu>;
CV_ENUM(TypeUsageCle, UC_ChiffrementSeul, UC_SignatureCRL, UC_SignatureCRLHorsLigne, UC_SignatureCertificat,
        UC_AccordCle, UC_ChiffrementDonnees, UC_ChiffrementCle, UC_NonRepudiation, UC_SignatureNumerique)
using TypeUsagesCle = TEnsemble<TypeUsageCle>;

// The usages that the first byte of a key-usage extension gives.
TypeUsagesCle UsagesCleDepuisOctet(quint8 AOctet);

struct ICertificat : virtual IInterface
{
    CV_INTERFACE(ICertificat, IInterface, "{4B874E05-3674-4486-A202-ED29CC1A5BA1}")
    // The certificate as PEM (never its private key); empty when none.
    virtual QByteArray Serialiser() = 0;
    virtual void Deserialiser(const QByteArray& AOctets) = 0;
    virtual bool EstVide() = 0;
    virtual QString GetNomSujet() = 0;
    virtual TypeUsagesEtendus GetUsagesEtendus() = 0;
    virtual TypeUsagesCle GetUsagesCle() = 0;
    // Local dates, time of day dropped.
    virtual TDateTime GetDebutValidite() = 0;
    virtual TDateTime GetFinValidite() = 0;
    virtual QByteArray GetEmpreinte() = 0;
    // Exception with the friendly-name message when there is none.
    virtual QString GetNomConvivial() = 0;
    // True unless the search failed; AClePresente set when the key is there.
    virtual bool TrouverCleePrivee(bool& AClePresente) = 0;
    // The key's file is the owner's alone (0600); the descriptor text has no meaning here.
    virtual void ModifierDroitsCleePrivee(const QString& ASddl) = 0;
    // Most significant byte first.
    virtual QByteArray Signer(const QByteArray& ADonnees, Cardinal AAlgorithme) = 0;
    virtual bool VerifierSignature(const QByteArray& ADonnees, const QByteArray& ASignature, Cardinal AAlgorithme) = 0;
    // With the certificate's own key pair (its private key must be there);
    // the encrypted block least significant byte first. AOptions: CRYPT_OAEP or 0.
    virtual QByteArray ChiffrerRSA(const void* ABloc, Integer ATaille, Cardinal AOptions) = 0;
    virtual QByteArray DechiffrerRSA(const void* ABloc, Integer ATaille, Cardinal AOptions) = 0;
    // The serial number least significant byte first.
    virtual bool EstEmisPar(const QString& AEmetteur, const QByteArray& ANumeroSerie) = 0;
};

struct IMagasinCertificats : virtual IInterface
{
    CV_INTERFACE(IMagasinCertificats, IInterface, "{EFB255D9-8E5D-4655-94E5-687C46936CA1}")
    virtual QString GetDossier() = 0;
    virtual std::vector<Ref<ICertificat>> GetCertificats() = 0;
    // Replaces the stored certificate of the same fingerprint; the stored copy.
    virtual Ref<ICertificat> AjouterCertificat(const Ref<ICertificat>& ACertificat, const QString& ASddlCleePrivee) = 0;
    // Empties the given certificate and removes it from the store.
    virtual void SupprimerCertificat(const Ref<ICertificat>& ACertificat) = 0;
    virtual Ref<ICertificat> ChercherParEmpreinte(const QByteArray& AEmpreinte) = 0;
    // Letter case ignored, anywhere in the subject.
    virtual Ref<ICertificat> ChercherParSujet(const QString& ASujet) = 0;
    virtual Ref<ICertificat> ChercherParEmetteurEtNumeroSerie(const QString& AEmetteur, const QByteArray& ANumeroSerie) = 0;
};

class TCertificat : public TObjetInterfacable, public virtual ICertificat
{
    CV_CLASSE(TCertificat, TObjetInterfacable)
    CV_INTERFACES(TCertificat, ICertificat)

    TCertificat();
    ~TCertificat() override;

    TCertificatX509* GetX509() const { return FX509.get(); }
    void SetX509(std::unique_ptr<TCertificatX509> AX509, const QString& AFichier = QString());
    const QString& GetFichier() const { return FFichier; }

    QByteArray Serialiser() override;
    void Deserialiser(const QByteArray& AOctets) override;
    bool EstVide() override { return !FX509; }
    QString GetNomSujet() override;
    TypeUsagesEtendus GetUsagesEtendus() override;
    TypeUsagesCle GetUsagesCle() override;
    TDateTime GetDebutValidite() override;
    TDateTime GetFinValidite() override;
    QByteArray GetEmpreinte() override;
    QString GetNomConvivial() override;
    bool TrouverCleePrivee(bool& AClePresente) override;
    void ModifierDroitsCleePrivee(const QString& ASddl) override;
    QByteArray Signer(const QByteArray& ADonnees, Cardinal AAlgorithme) override;
    bool VerifierSignature(const QByteArray& ADonnees, const QByteArray& ASignature, Cardinal AAlgorithme) override;
    QByteArray ChiffrerRSA(const void* ABloc, Integer ATaille, Cardinal AOptions) override;
    QByteArray DechiffrerRSA(const void* ABloc, Integer ATaille, Cardinal AOptions) override;
    bool EstEmisPar(const QString& AEmetteur, const QByteArray& ANumeroSerie) override;

private:
    TCertificatX509& X509() const;
    std::unique_ptr<TCertificatX509> FX509;
    QString FFichier; // the store's file, when it came from one
};

class TMagasinCertificats : public TObjetInterfacable, public virtual IMagasinCertificats
{
    CV_CLASSE(TMagasinCertificats, TObjetInterfacable)
    CV_INTERFACES(TMagasinCertificats, IMagasinCertificats)

    explicit TMagasinCertificats(const QString& ADossier);

    QString GetDossier() override { return FDossier; }
    std::vector<Ref<ICertificat>> GetCertificats() override;
    Ref<ICertificat> AjouterCertificat(const Ref<ICertificat>& ACertificat, const QString& ASddlCleePrivee) override;
    void SupprimerCertificat(const Ref<ICertificat>& ACertificat) override;
    Ref<ICertificat> ChercherParEmpreinte(const QByteArray& AEmpreinte) override;
    Ref<ICertificat> ChercherParSujet(const QString& ASujet) override;
    Ref<ICertificat> ChercherParEmetteurEtNumeroSerie(const QString& AEmetteur, const QByteArray& ANumeroSerie) override;

private:
    QString FDossier;
};

Ref<ICertificat> CreerCertificat();
// A store in a folder of one's own (created 0700 when missing).
Ref<IMagasinCertificats> CreerMagasinCertificats(const QString& ADossier);
// The user's store of that name (created when missing), or the machine's
// (which must exist).
Ref<IMagasinCertificats> OuvrirMagasinSysteme(const QString& ANom, bool AMachine);
