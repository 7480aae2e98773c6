#pragma once
// The net bases of the client's main bases and their work sessions.
// TSupNetBaseUtilisateur reads, writes and initialises the user parameters
// of the base of rank 0 and counts the base as loaded only once they are
// read; TSupNetBaseClient sends them to the server when the published base
// is unloaded outside the exclusive mode. A client's work session opens
// only in modification mode while the client holds the exclusive mode.
//
// User-parameter stream (rank 0): u32 20565 ("UP", 0, 0), the application's
// version as four u32, then the display preferences, the column information
// of the lists, the print definitions and the column serialisation, each as
// its own subsystem writes it (IParametresUtilisateursBase).

#include "netbase/client/NetBaseClientServeurOB.h"

#include "core/xi/XiClientIP.h"

#include <functional>

namespace RS_NetBasesClient {
CV_RESOURCESTRING(NetBasesClient, SVersionParametresAncienne,
                  "Les paramètres utilisateurs vont être réinitialisé. La version '%0:s' est trop ancienne.")
}

inline constexpr Cardinal EnteteParametresUtilisateurs = 20565;

// The parts of a base's user parameters, each owned by its subsystem (the
// display preferences, the columns of the lists, the print definitions,
// the column serialisation).
struct IParametresUtilisateursBase : virtual IInterface
{
    CV_INTERFACE(IParametresUtilisateursBase, IInterface, "{9A3F52C8-1E64-47B0-8D29-6C5E0B7A4F13}")
    // The columns and print definitions back to their defaults (rank 0).
    virtual void Reinitialiser() = 0;
    virtual void EcrirePreferences(IFormatter* AFormateur) = 0;
    virtual void EcrireColonnes(IFormatter* AFormateur) = 0;
    virtual void EcrireDefinitionsImpression(IFormatter* AFormateur) = 0;
    virtual void EcrireSerialisationColonnes(IFormatter* AFormateur) = 0;
    // False when the preferences cannot be read: nothing more is read.
    virtual bool LirePreferences(IFormatter* AFormateur, const TypeVersion& AVersion) = 0;
    // The resources extracted by relation in streams older than 13.0.0.
    virtual void AppliquerAncienneExtraction(const QMap<Cardinal, bool>& AExtraction) = 0;
    virtual bool LireColonnes(IFormatter* AFormateur, const TypeVersion& AVersion) = 0;
    virtual void ReinitialiserColonnes() = 0;
    virtual void ReinitialiserColonnesParDefaut() = 0;
    virtual void LireDefinitionsImpression(IFormatter* AFormateur, const TypeVersion& AVersion) = 0;
    virtual void LireSerialisationColonnes(IFormatter* AFormateur, const TypeVersion& AVersion) = 0;
};
using TFabriqueParametresUtilisateurs = std::function<Ref<IParametresUtilisateursBase>(TNetBase*)>;

// Whether this client holds the exclusive mode of the data connection.
struct IEtatModeExclusifClient : virtual IInterface
{
    CV_INTERFACE(IEtatModeExclusifClient, IInterface, "{6B0D4E93-2C7A-4F15-B8E1-3A9C5D7F0E28}")
    virtual bool ClientDetientModeExclusif() = 0;
};

// Sends the user parameters of the base of rank 0 to the server, when the
// connection is up (the data client module).
struct IEnvoiParametresUtilisateurs : virtual IInterface
{
    CV_INTERFACE(IEnvoiParametresUtilisateurs, IInterface, "{D27E8B41-5F03-4A96-9C1D-E4B6A0F3872C}")
    virtual void EnvoyerParametresUtilisateurs() = 0;
};

// The head of a user-parameter stream: the version it was written with,
// empty when the stream has no head.
QByteArray ImageEnteteParametresUtilisateurs(const TypeVersion& AVersion);
TypeVersion LireEnteteParametresUtilisateurs(IFormatter* AFormateur);

class TSupSessionDeTravail : public TNetSessionDeTravail
{
    CV_CLASSE(TSupSessionDeTravail, TNetSessionDeTravail)

    using TNetSessionDeTravail::TNetSessionDeTravail;
    // Never in consultation.
    bool PeutOuvrir() override;
};

class TSupSessionDeTravailClient : public TSupSessionDeTravail
{
    CV_CLASSE(TSupSessionDeTravailClient, TSupSessionDeTravail)

    TSupSessionDeTravailClient(TNetBaseTrans* ANetBase, const Ref<IEtatModeExclusifClient>& AModeExclusif)
        : TSupSessionDeTravail(ANetBase), FModeExclusif(AModeExclusif)
    {
    }
    bool PeutOuvrir() override;

private:
    Ref<IEtatModeExclusifClient> FModeExclusif;
};

class TSupNetBaseUtilisateur : public TNetBaseClientServeurOB
{
    CV_CLASSE(TSupNetBaseUtilisateur, TNetBaseClientServeurOB)

    TSupNetBaseUtilisateur(Integer ARang, TBaseXi* ABaseXi, Byte AOptions, const Ref<IPersonnalisationNetBase>& APersonnalisation,
                           const Ref<IInfosProduitNetBase>& AInfosProduit, const Ref<IInformationApplication>& AInformation,
                           const Ref<IDroitConversionBase>& ADroitConversion, TFabriqueParametresUtilisateurs AFabrique);

    bool EstChargee() override { return TNetBaseClientServeurOB::EstChargee() && FParametresLus; }
    bool GereParametresUtilisateur(bool ALecture) override { return GetRang() == 0; }
    void ApresLectureDonnees(Ref<IResultat>& AResultat) override;
    void InitialiserParametresUtilisateurs(Ref<IResultat>& AResultat) override;
    void LireParametresUtilisateurs(IFormatter* AFormateur) override;
    void EcrireParametresUtilisateurs(Ref<IResultat>& AResultat, IFormatter* AFormateur) override;
    void ApresLectureParametresUtilisateurs(Ref<IResultat>& AResultat) override { FParametresLus = true; }
    void Decharger() override;

    const Ref<IParametresUtilisateursBase>& ParametresUtilisateurs() const { return FParametres; }

private:
    TFabriqueParametresUtilisateurs FFabrique;
    Ref<IParametresUtilisateursBase> FParametres;
    bool FParametresLus = false;
};

class TSupNetBaseClient : public TSupNetBaseUtilisateur
{
    CV_CLASSE(TSupNetBaseClient, TSupNetBaseUtilisateur)

    TSupNetBaseClient(Integer ARang, TBaseXi* ABaseXi, Byte AOptions, const Ref<IPersonnalisationNetBase>& APersonnalisation,
                      const Ref<IInfosProduitNetBase>& AInfosProduit, const Ref<IInformationApplication>& AInformation,
                      const Ref<IDroitConversionBase>& ADroitConversion, TFabriqueParametresUtilisateurs AFabrique,
                      const Ref<IEtatModeExclusifClient>& AModeExclusif, const Ref<IEnvoiParametresUtilisateurs>& AEnvoi);

    TypeGenreBaseDemandee Genre() const { return FGenre; }
    void SetGenre(TypeGenreBaseDemandee AGenre) { FGenre = AGenre; }
    void Decharger() override;
    TNetSessionDeTravail* CreerSessionDeTravail() override;

private:
    TypeGenreBaseDemandee FGenre = TypeGenreBaseDemandee::GBD_Nul;
    Ref<IEtatModeExclusifClient> FModeExclusif;
    Ref<IEnvoiParametresUtilisateurs> FEnvoi;
};
