#pragma once
// The instanciators of the client's bases: they build the in-memory base
// and the net base of a rank, then every companion that the rest of the
// client hangs on that base. The companions belong to their own libraries,
// which add their factory to the ordered table below at their module
// initialisation; the instanciator runs them in their order.
//
// TInstanciateurBaseClient builds the main bases (the published base, an
// archive, a backup, a local base); TInstanciateurBaseAuxiliaire the bases
// opened next to the main one. Two providers registered on the list of
// bases hand out fresh instanciators.

#include "netbase/client/ChargementBase.h"
#include "netbase/client/ListeNetBases.h"
#include "netbase/client/NetBasesClient.h"

#include "netbase/fichier/PersonnalisationFichier.h"

namespace RS_Instanciateurs {
CV_RESOURCESTRING(Instanciateurs, SDeuxBasesPubliees, "Impossible de publier deux bases")
}

// What a companion's factory is given.
struct TypeContexteCompagnon
{
    Integer Rang = 0;
    TBaseXi* Base = nullptr;
    TNetBase* NetBase = nullptr;
    TypeGenreBaseDemandee Genre = TypeGenreBaseDemandee::GBD_Nul;
    bool Auxiliaire = false;
};

// The ordered table of companion factories; entries run by increasing
// order, then in the order they were added.
class TCompagnonsBases
{
public:
    using TFabrique = std::function<void(const TypeContexteCompagnon&)>;
    struct TEntree
    {
        Integer Ordre;
        QString Nom;
        bool PourClient;
        bool PourAuxiliaire;
        TFabrique Creer;
    };
    static void Ajouter(Integer AOrdre, const QString& ANom, bool APourClient, bool APourAuxiliaire, TFabrique ACreer);
    static void Retirer(const QString& ANom);
    static QList<TEntree> Entrees(bool AAuxiliaire);
    static void Creer(const TypeContexteCompagnon& AContexte);
};

// The services the instanciators hand to the bases they build.
struct TypeServicesInstanciateur
{
    Ref<IInformationApplication> Information;
    Ref<IInfosProduitNetBase> InfosProduit;
    Ref<IDroitConversionBase> DroitConversion;
    Ref<IEtatModeExclusifClient> ModeExclusif;
    Ref<IEnvoiParametresUtilisateurs> EnvoiParametres;
    TFabriqueParametresUtilisateurs ParametresUtilisateurs;
    // The in-memory base of a rank.
    std::function<TBaseXi*(Integer ARang)> CreerBaseXi;
    // The server's base-load service and the number of the client's
    // connection (0 while not established).
    std::function<Ref<IServiceSignalementChargementBase>()> ServiceSignalement;
    std::function<Integer()> IdentConnexion;
    // The library options "affichageTrace" and "debug".
    bool AffichageTrace = false;
    bool Debug = false;
};

class TCustomInstanciateurBase : public TPersonnalisationNetBaseFichier, public virtual IInstanciateurBase
{
    CV_CLASSE(TCustomInstanciateurBase, TPersonnalisationNetBaseFichier)
    CV_INTERFACES(TCustomInstanciateurBase, IPersonnalisationNetBase, IInstanciateurBase)

    explicit TCustomInstanciateurBase(const TypeServicesInstanciateur& AServices,
                                      TypeModeOuvertureFichier AModeParDefaut = TypeModeOuvertureFichier::GOF_LectureEcriture);

    TNetBase* NetBasePubliee() override { return FNetBasePubliee; }
    void PublierNetBase(TNetBase* ANetBase, bool AAvecLiens) override;
    void LibererNetBase(TNetBase* ANetBase) override;
    Ref<IFichierNetBase> CreerFichierNetBase(TNetBase* ANetBase) override;

protected:
    // Links and unlinks a published base with the client's connection;
    // nothing here.
    virtual void LierNetBase(TNetBase* ANetBase) {}
    virtual void DelierNetBase(TNetBase* ANetBase) {}

    TypeServicesInstanciateur FServices;
    TNetBase* FNetBasePubliee = nullptr;
};

class TInstanciateurBaseClient : public TCustomInstanciateurBase
{
    CV_CLASSE(TInstanciateurBaseClient, TCustomInstanciateurBase)

    TInstanciateurBaseClient(const TypeServicesInstanciateur& AServices, TypeGenreBaseDemandee AGenre);

    void Instancier(Integer ARang, TBaseXi*& ABase, TNetBase*& ANetBase) override;
    void InstallerNetBase(TNetBase* ANetBase) override;
    // Tells the server that the published base is unloaded.
    void AvantFermetureNetBase(TNetBase* ANetBase) override;
    Ref<IListePatcheursNetBase> CreerListePatcheurs(TNetBase* ANetBase) override;
    virtual bool PatcheursApplicables(TNetBase* ANetBase);
    TypeGenreBaseDemandee Genre() const { return FGenre; }

private:
    TypeGenreBaseDemandee FGenre;
};

class TInstanciateurBaseAuxiliaire : public TCustomInstanciateurBase
{
    CV_CLASSE(TInstanciateurBaseAuxiliaire, TCustomInstanciateurBase)

    explicit TInstanciateurBaseAuxiliaire(const TypeServicesInstanciateur& AServices);

    void Instancier(Integer ARang, TBaseXi*& ABase, TNetBase*& ANetBase) override;
    Ref<IListePatcheursNetBase> CreerListePatcheurs(TNetBase* ANetBase) override;
};

struct IFournisseurInstanciateurBaseClientAffichee : virtual IInterface
{
    CV_INTERFACE(IFournisseurInstanciateurBaseClientAffichee, IInterface, "{509B0446-F852-40EF-89FD-E92DC99A3E41}")
    virtual Ref<IInstanciateurBase> CreerInstanciateur(TypeGenreBaseDemandee AGenre) = 0;
};

struct IFournisseurInstanciateurBaseAuxiliaire : virtual IInterface
{
    CV_INTERFACE(IFournisseurInstanciateurBaseAuxiliaire, IInterface, "{E91743FE-AFAC-4B25-BD34-44DF3D9C9E0A}")
    virtual Ref<IInstanciateurBase> CreerInstanciateur() = 0;
};

class TFournisseurInstanciateurBaseClientAffichee : public TObjetInterfacable, public virtual IFournisseurInstanciateurBaseClientAffichee
{
    CV_CLASSE(TFournisseurInstanciateurBaseClientAffichee, TObjetInterfacable)
    CV_INTERFACES(TFournisseurInstanciateurBaseClientAffichee, IFournisseurInstanciateurBaseClientAffichee)

    explicit TFournisseurInstanciateurBaseClientAffichee(const TypeServicesInstanciateur& AServices)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FServices(AServices)
    {
    }
    Ref<IInstanciateurBase> CreerInstanciateur(TypeGenreBaseDemandee AGenre) override;

private:
    TypeServicesInstanciateur FServices;
};

class TFournisseurInstanciateurBaseAuxiliaireOB : public TObjetInterfacable, public virtual IFournisseurInstanciateurBaseAuxiliaire
{
    CV_CLASSE(TFournisseurInstanciateurBaseAuxiliaireOB, TObjetInterfacable)
    CV_INTERFACES(TFournisseurInstanciateurBaseAuxiliaireOB, IFournisseurInstanciateurBaseAuxiliaire)

    explicit TFournisseurInstanciateurBaseAuxiliaireOB(const TypeServicesInstanciateur& AServices)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FServices(AServices)
    {
    }
    Ref<IInstanciateurBase> CreerInstanciateur() override;

private:
    TypeServicesInstanciateur FServices;
};
