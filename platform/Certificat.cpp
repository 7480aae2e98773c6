#include "platform/Certificat.h"

#include "compat/crypto/CertificatX509.h"
#include "compat/rtl/Exceptions.h"
#include "compat/rtl/SysUtils.h"
#include "compat/win/CVDirectory.h"
#include "compat/win/CVFile.h"
#include "compat/win/CVPath.h"
#include "compat/win/DossiersSpeciaux.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>

namespace {

// Not a certificate of the store: the numbers the callers know.
constexpr Cardinal CRYPT_E_NOT_FOUND = 0x80092004;

[[noreturn]] void Lever(const TChaineRessource& AMessage, int AErreur)
{
    throw Exception(AMessage, {Cardinal(AErreur), SysErrorMessage(AErreur)});
}

TDateTime DateLocale(const QDateTime& AUtc)
{
    return TDateTime::FromQDate(AUtc.toLocalTime().date());
}

QString NomFichier(const QByteArray& AEmpreinte)
{
    return QString::fromLatin1(AEmpreinte.toHex().toUpper()) + QStringLiteral(".pem");
}

bool CreerDossierPrive(const QString& ADossier)
{
    if (!TDirectory::CreateDirectory(ADossier))
        return false;
    return ::chmod(QFile::encodeName(ADossier).constData(), 0700) == 0;
}

} // namespace

TypeUsagesCle UsagesCleDepuisOctet(quint8 AOctet)
{
    TypeUsagesCle r;
    if (AOctet & 0x01) r.Inclure(TypeUsageCle::UC_ChiffrementSeul);
    if (AOctet & 0x02) {
        r.Inclure(TypeUsageCle::UC_SignatureCRL);
        r.Inclure(TypeUsageCle::UC_SignatureCRLHorsLigne);
    }
    if (AOctet & 0x04) r.Inclure(TypeUsageCle::UC_SignatureCertificat);
    if (AOctet & 0x08) r.Inclure(TypeUsageCle::UC_AccordCle);
    if (AOctet & 0x10) r.Inclure(TypeUsageCle::UC_ChiffrementDonnees);
    if (AOctet & 0x20) r.Inclure(TypeUsageCle::UC_ChiffrementCle);
    if (AOctet & 0x40) r.Inclure(TypeUsageCle::UC_NonRepudiation);
    if (AOctet & 0x80) r.Inclure(TypeUsageCle::UC_SignatureNumerique);
    return r;
}

TCertificat::TCertificat() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

TCertificat::~TCertificat() = default;

void TCertificat::SetX509(std::unique_ptr<TCertificatX509> AX509, const QString& AFichier)
{
    FX509 = std::move(AX509);
    FFichier = AFichier;
}

TCertificatX509& TCertificat::X509() const
{
    if (!FX509)
        Lever(RS_Certificat::SSerialisation, EINVAL);
    return *FX509;
}

QByteArray TCertificat::Serialiser()
{
    return X509().EnPem(false);
}

void TCertificat::Deserialiser(const QByteArray& AOctets)
{
    SetX509(TCertificatX509::DepuisPem(AOctets));
}

QString TCertificat::GetNomSujet()
{
    return X509().NomSujet();
}

TypeUsagesEtendus TCertificat::GetUsagesEtendus()
{
    TypeUsagesEtendus r;
    const quint32 bits = X509().UsagesEtendus();
    if (bits & UE_BIT_CLIENT)
        r.Inclure(TypeUsageEtendu::UE_AuthentificationClient);
    if (bits & UE_BIT_SERVEUR)
        r.Inclure(TypeUsageEtendu::UE_AuthentificationServeur);
    return r;
}

TypeUsagesCle TCertificat::GetUsagesCle()
{
    return UsagesCleDepuisOctet(X509().OctetUsagesCle());
}

TDateTime TCertificat::GetDebutValidite()
{
    return DateLocale(X509().DebutValidite());
}

TDateTime TCertificat::GetFinValidite()
{
    return DateLocale(X509().FinValidite());
}

QByteArray TCertificat::GetEmpreinte()
{
    return X509().EmpreinteSha1();
}

QString TCertificat::GetNomConvivial()
{
    return X509().NomConvivial();
}

bool TCertificat::TrouverCleePrivee(bool& AClePresente)
{
    if (!FX509)
        return false;
    if (FX509->ACleePrivee())
        AClePresente = true;
    return true;
}

void TCertificat::ModifierDroitsCleePrivee(const QString&)
{
    if (!FFichier.isEmpty())
        ::chmod(QFile::encodeName(FFichier).constData(), 0600);
}

QByteArray TCertificat::Signer(const QByteArray& ADonnees, Cardinal AAlgorithme)
{
    return X509().Signer(ADonnees, AAlgorithme);
}

bool TCertificat::VerifierSignature(const QByteArray& ADonnees, const QByteArray& ASignature, Cardinal AAlgorithme)
{
    return X509().VerifierSignature(ADonnees, ASignature, AAlgorithme);
}

namespace {

QByteArray Bloc(const void* ABloc, Integer ATaille, const TChaineRessource& AMessage)
{
    if (ATaille < 0 || (ATaille > 0 && !ABloc))
        Lever(AMessage, EINVAL);
    return QByteArray(static_cast<const char*>(ABloc), ATaille);
}

} // namespace

QByteArray TCertificat::ChiffrerRSA(const void* ABloc, Integer ATaille, Cardinal AOptions)
{
    return X509().ChiffrerRSA(Bloc(ABloc, ATaille, RS_CertificatX509::SEchecChiffrement), AOptions);
}

QByteArray TCertificat::DechiffrerRSA(const void* ABloc, Integer ATaille, Cardinal AOptions)
{
    return X509().DechiffrerRSA(Bloc(ABloc, ATaille, RS_CertificatX509::SEchecDechiffrement), AOptions);
}

bool TCertificat::EstEmisPar(const QString& AEmetteur, const QByteArray& ANumeroSerie)
{
    return X509().EstEmisPar(AEmetteur, ANumeroSerie);
}

TMagasinCertificats::TMagasinCertificats(const QString& ADossier)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FDossier(ADossier)
{
}

std::vector<Ref<ICertificat>> TMagasinCertificats::GetCertificats()
{
    std::vector<Ref<ICertificat>> r;
    for (const QString& nom : TDirectory::GetFiles(FDossier, QStringLiteral("*.pem"), true)) {
        const QString chemin = TPath::Make(FDossier, nom, false);
        if (QFileInfo(chemin).isSymLink())
            continue;
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly) || f.size() > 1024 * 1024)
            continue;
        try {
            TCertificat* c = Nouveau<TCertificat>();
            Ref<ICertificat> ref(c);
            c->SetX509(TCertificatX509::DepuisPem(f.readAll()), chemin);
            r.push_back(ref);
        } catch (const Exception&) {
            // A damaged file hides only itself.
        }
    }
    return r;
}

Ref<ICertificat> TMagasinCertificats::AjouterCertificat(const Ref<ICertificat>& ACertificat, const QString& ASddlCleePrivee)
{
    TCertificat* source = ACertificat ? dynamic_cast<TCertificat*>(ACertificat.Get()) : nullptr;
    if (!source || !source->GetX509())
        Lever(RS_Certificat::SAjoutCertificat, EINVAL);
    if (!CreerDossierPrive(FDossier))
        Lever(RS_Certificat::SAjoutCertificat, errno ? errno : EACCES);
    const QString chemin = TPath::Make(FDossier, NomFichier(source->GetX509()->EmpreinteSha1()), false);
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        Lever(RS_Certificat::SAjoutCertificat, EACCES);
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(source->GetX509()->EnPem(true));
    if (!f.commit())
        Lever(RS_Certificat::SAjoutCertificat, EIO);
    TCertificat* copie = Nouveau<TCertificat>();
    Ref<ICertificat> ref(copie);
    copie->SetX509(source->GetX509()->Dupliquer(), chemin);
    bool cle = false;
    if (!ASddlCleePrivee.isEmpty() && copie->TrouverCleePrivee(cle) && cle)
        copie->ModifierDroitsCleePrivee(ASddlCleePrivee);
    return ref;
}

void TMagasinCertificats::SupprimerCertificat(const Ref<ICertificat>& ACertificat)
{
    TCertificat* c = ACertificat ? dynamic_cast<TCertificat*>(ACertificat.Get()) : nullptr;
    if (!c || !c->GetX509())
        Lever(RS_Certificat::SSuppressionCertificat, EINVAL);
    const QString chemin = TPath::Make(FDossier, NomFichier(c->GetX509()->EmpreinteSha1()), false);
    c->SetX509(nullptr);
    if (!TFile::Delete(chemin))
        throw Exception(RS_Certificat::SSuppressionCertificat, {CRYPT_E_NOT_FOUND, SysErrorMessage(errno)});
}

Ref<ICertificat> TMagasinCertificats::ChercherParEmpreinte(const QByteArray& AEmpreinte)
{
    for (const Ref<ICertificat>& c : GetCertificats())
        if (c->GetEmpreinte() == AEmpreinte)
            return c;
    return Ref<ICertificat>();
}

Ref<ICertificat> TMagasinCertificats::ChercherParSujet(const QString& ASujet)
{
    for (const Ref<ICertificat>& c : GetCertificats())
        if (c->GetNomSujet().contains(ASujet, Qt::CaseInsensitive))
            return c;
    return Ref<ICertificat>();
}

Ref<ICertificat> TMagasinCertificats::ChercherParEmetteurEtNumeroSerie(const QString& AEmetteur,
                                                                      const QByteArray& ANumeroSerie)
{
    for (const Ref<ICertificat>& c : GetCertificats())
        if (c->EstEmisPar(AEmetteur, ANumeroSerie))
            return c;
    return Ref<ICertificat>();
}

Ref<ICertificat> CreerCertificat()
{
    return NouveauRef<ICertificat, TCertificat>();
}

Ref<IMagasinCertificats> CreerMagasinCertificats(const QString& ADossier)
{
    return NouveauRef<IMagasinCertificats, TMagasinCertificats>(ADossier);
}

Ref<IMagasinCertificats> OuvrirMagasinSysteme(const QString& ANom, bool AMachine)
{
    const QString base = DossierSpecialSysteme(AMachine ? CSIDL_COMMON_APPDATA : CSIDL_APPDATA);
    // The name comes from callers' settings: a bare name only.
    if (base.isEmpty() || ANom.isEmpty() || ANom.contains(u'/') || ANom == u"." || ANom == u"..")
        throw Exception(RS_Certificat::SOuvertureMagasin, {ANom, Cardinal(EINVAL), SysErrorMessage(EINVAL)});
    const QString dossier = TPath::Combine({base, QStringLiteral("Certificats"), ANom});
    if (AMachine ? !TDirectory::Exists(dossier) : !CreerDossierPrive(dossier))
        throw Exception(RS_Certificat::SOuvertureMagasin, {ANom, Cardinal(ENOENT), SysErrorMessage(ENOENT)});
    return CreerMagasinCertificats(dossier);
}
