#include "netbase/client/NetBasesClient.h"

#include "app/core/TypesShell.h"
#include "compat/win/BoiteMessage.h"

#include <QtEndian>

QByteArray ImageEnteteParametresUtilisateurs(const TypeVersion& AVersion)
{
    QByteArray o(20, '\0');
    qToLittleEndian<Cardinal>(EnteteParametresUtilisateurs, o.data());
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<Cardinal>(AVersion.Numeros.value(i), o.data() + 4 + 4 * i);
    return o;
}

TypeVersion LireEnteteParametresUtilisateurs(IFormatter* AFormateur)
{
    TStream* flux = AFormateur->GetFlux();
    const Int64 position = flux->Position();
    char tete[32] = {};
    flux->SetPosition(0);
    const Int64 lus = flux->Read(tete, sizeof tete);
    flux->SetPosition(position);
    if (lus < 20 || qFromLittleEndian<Cardinal>(tete) != EnteteParametresUtilisateurs)
        return {};
    TypeVersion v;
    for (int i = 0; i < 4; ++i)
        v.Numeros.append(qFromLittleEndian<Cardinal>(tete + 4 + 4 * i));
    return v;
}

// --- Work sessions -----------------------------------------------------------

bool TSupSessionDeTravail::PeutOuvrir()
{
    return TNetSessionDeTravail::PeutOuvrir() && TModeModification::ModeModification() != 2;
}

bool TSupSessionDeTravailClient::PeutOuvrir()
{
    return TSupSessionDeTravail::PeutOuvrir() && FModeExclusif && FModeExclusif->ClientDetientModeExclusif();
}

// --- TSupNetBaseUtilisateur --------------------------------------------------

TSupNetBaseUtilisateur::TSupNetBaseUtilisateur(Integer ARang, TBaseXi* ABaseXi, Byte AOptions,
                                               const Ref<IPersonnalisationNetBase>& APersonnalisation,
                                               const Ref<IInfosProduitNetBase>& AInfosProduit,
                                               const Ref<IInformationApplication>& AInformation,
                                               const Ref<IDroitConversionBase>& ADroitConversion, TFabriqueParametresUtilisateurs AFabrique)
    : TNetBaseClientServeurOB(ARang, ABaseXi, AOptions, APersonnalisation, AInfosProduit, AInformation, ADroitConversion),
      FFabrique(std::move(AFabrique))
{
}

void TSupNetBaseUtilisateur::ApresLectureDonnees(Ref<IResultat>& AResultat)
{
    TNetBaseClientServeurOB::ApresLectureDonnees(AResultat);
    InitialiserParametresUtilisateurs(AResultat);
}

void TSupNetBaseUtilisateur::InitialiserParametresUtilisateurs(Ref<IResultat>&)
{
    FParametres = FFabrique ? FFabrique(this) : Ref<IParametresUtilisateursBase>();
    if (FParametres && GetRang() == 0)
        FParametres->Reinitialiser();
}

void TSupNetBaseUtilisateur::LireParametresUtilisateurs(IFormatter* AFormateur)
{
    if (GetRang() != 0 || !FParametres)
        return;
    const TypeVersion version = LireEnteteParametresUtilisateurs(AFormateur);
    if (VersionVide(version))
        return;
    if (version < VersionDe({12})) {
        BoiteMessage(QString(), Format(RS_NetBasesClient::SVersionParametresAncienne.Texte(), {TexteVersion(VersionTronquee(version, 2), 2)}),
                     MB_OK | MB_ICONERROR);
        return;
    }
    TStream* flux = AFormateur->GetFlux();
    flux->SetPosition(20);
    if (!FParametres->LirePreferences(AFormateur, version))
        return;
    const TypeVersion trois = VersionTronquee(version, 3);
    if (trois < VersionDe({13, 0, 0})) {
        Cardinal nombre = 0;
        AFormateur->LireCardinal(nombre);
        // Five bytes a pair, checked against what remains.
        if (Int64(nombre) * 5 > flux->Size() - flux->Position())
            throw EReadError();
        QMap<Cardinal, bool> extraction;
        for (Cardinal i = 0; i < nombre; ++i) {
            Cardinal ident = 0;
            Byte valeur = 0;
            AFormateur->LireCardinal(ident);
            AFormateur->LireByte(valeur);
            extraction.insert(ident, valeur != 0);
        }
        FParametres->AppliquerAncienneExtraction(extraction);
    }
    if (!FParametres->LireColonnes(AFormateur, version))
        FParametres->ReinitialiserColonnes();
    FParametres->ReinitialiserColonnesParDefaut();
    FParametres->LireDefinitionsImpression(AFormateur, version);
    if (!(trois < VersionDe({15, 0, 0})))
        FParametres->LireSerialisationColonnes(AFormateur, version);
}

void TSupNetBaseUtilisateur::EcrireParametresUtilisateurs(Ref<IResultat>& AResultat, IFormatter* AFormateur)
{
    if (GetRang() != 0)
        return;
    TNetBaseClientServeurOB::EcrireParametresUtilisateurs(AResultat, AFormateur);
    const QByteArray tete = ImageEnteteParametresUtilisateurs(GetVersionApplication());
    if (AFormateur->EcrireOctets(tete.constData(), Integer(tete.size())) != tete.size())
        LeverErreurNet<EExceptionEcritureFichier>(RS_NetBasesClient::SVersionParametresAncienne.Texte());
    if (!FParametres)
        return;
    FParametres->EcrirePreferences(AFormateur);
    FParametres->EcrireColonnes(AFormateur);
    FParametres->EcrireDefinitionsImpression(AFormateur);
    FParametres->EcrireSerialisationColonnes(AFormateur);
}

void TSupNetBaseUtilisateur::Decharger()
{
    FParametresLus = false;
    FParametres = nullptr;
    TNetBaseClientServeurOB::Decharger();
}

// --- TSupNetBaseClient -------------------------------------------------------

TSupNetBaseClient::TSupNetBaseClient(Integer ARang, TBaseXi* ABaseXi, Byte AOptions, const Ref<IPersonnalisationNetBase>& APersonnalisation,
                                     const Ref<IInfosProduitNetBase>& AInfosProduit, const Ref<IInformationApplication>& AInformation,
                                     const Ref<IDroitConversionBase>& ADroitConversion, TFabriqueParametresUtilisateurs AFabrique,
                                     const Ref<IEtatModeExclusifClient>& AModeExclusif, const Ref<IEnvoiParametresUtilisateurs>& AEnvoi)
    : TSupNetBaseUtilisateur(ARang, ABaseXi, AOptions, APersonnalisation, AInfosProduit, AInformation, ADroitConversion,
                             std::move(AFabrique)),
      FModeExclusif(AModeExclusif),
      FEnvoi(AEnvoi)
{
}

void TSupNetBaseClient::Decharger()
{
    try {
        if (EstChargee() && FGenre == TypeGenreBaseDemandee::GBD_BasePubliee && !(FModeExclusif && FModeExclusif->ClientDetientModeExclusif()) &&
            FEnvoi)
            FEnvoi->EnvoyerParametresUtilisateurs();
    } catch (const Exception&) {
    }
    TSupNetBaseUtilisateur::Decharger();
}

TNetSessionDeTravail* TSupNetBaseClient::CreerSessionDeTravail()
{
    return Nouveau<TSupSessionDeTravailClient>(this, FModeExclusif);
}
