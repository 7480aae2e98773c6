#pragma once
// The application-shell services that every layer may ask for: the
// application's information, the execution context and the special
// folders. The shell (app/core) implements them and registers them in the
// extension dictionary; the diagnostics of this layer take them as
// arguments.

#include "core/object/Interfaces.h"
#include "core/serialization/TypesApplication.h"

#include <QString>

// What the program is: product, kind of application, version, distribution
// country and platform, and the names and titles built from them.
struct IInformationApplication : virtual IInterface
{
    CV_INTERFACE(IInformationApplication, IInterface, "{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}")
    virtual TypeVersion GetVersion() = 0;
    virtual void SetVersion(const TypeVersion& AVersion) = 0;
    virtual QString GetNomProduit() = 0;
    virtual QString GetNomApplication() = 0;
    virtual QString GetNomCommercial() = 0;
    virtual QString GetNomInterne() = 0;
    virtual QString GetCodeGenreApplication() = 0;
    virtual TypePaysDistribution GetPaysDistribution() = 0;
    virtual void SetPaysDistribution(TypePaysDistribution APays) = 0;
    // The commercial version number of the major version, as text ("2018").
    virtual QString GetNumeroVersionCommerciale() = 0;
    virtual TypeProduitCalvernSystems GetProduit() = 0;
    // 0: 32-bit, 1: 64-bit.
    virtual Byte GetPlateforme() = 0;
    virtual void SetPlateforme(Byte APlateforme) = 0;
    virtual TypeGenreApplicationCalvern GetGenreApplication() = 0;
    // The distribution file was missing, unreadable or named no country.
    virtual bool GetPaysDistributionNonReconnu() = 0;
    // Options: bit 0 no name, bit 1 the application's name instead of the
    // product's, bit 4 the platform in brackets.
    virtual QString GetLibelleVersion(Integer ANombre, Cardinal AOptions) = 0;
    virtual QString LibelleVersion(const TypeVersion& AVersion, Integer ANombre, Cardinal AOptions) = 0;
    virtual QString TitreApplication(const TypeVersion& AVersion, Integer ANombre, Cardinal AOptions,
                                     TypeProduitCalvernSystems AProduit, TypeGenreApplicationCalvern AGenre) = 0;
    virtual Integer NumeroVersionCommercialeProduit(TypeProduitCalvernSystems AProduit, Cardinal AMajeure, Integer ADecalage) = 0;
    virtual Integer NumeroVersionCommerciale(Cardinal AMajeure) = 0;
    virtual QString StrNumeroVersionCommerciale(Cardinal AMajeure) = 0;
    // The grading-scale variant: 0 for grades out of 20.
    virtual Byte GetVarianteBareme() = 0;
};

// The planning or installation for which the process runs.
struct IContexteExecution : virtual IInterface
{
    CV_INTERFACE(IContexteExecution, IInterface, "{E6DCE300-4977-43EE-B67C-2FAC5A354AB8}")
    virtual QString Nom() = 0;
    virtual QString Donnee() = 0;
    virtual void SetDonnee(const QString& AValeur) = 0;
    // 0 servers, 1 plannings, 2 installations, 3 the versioned folder itself.
    virtual Byte Genre() = 0;
};

CV_ENUM(TypeNiveauDossierSpecial, NDS_Societe, NDS_Produit, NDS_Application, NDS_ApplicationCommun, NDS_AppliVersionnee)

// Roots of a special folder.
inline constexpr Byte cRacineDonneesCommunes = 0;
inline constexpr Byte cRacineDocuments = 1;
inline constexpr Byte cRacineTemporaire = 2;
// Flags of a special folder.
inline constexpr Byte cDossierCreer = 1;
inline constexpr Byte cDossierAvecPays = 2;

// The folders the program writes in outside its bases. Every path answered
// ends with a separator.
struct IDossierSpecial : virtual IInterface
{
    CV_INTERFACE(IDossierSpecial, IInterface, "{97D44588-E77B-4674-AF7C-41BC63C241CF}")
    virtual QString DossierSpecial(Byte ARacine, TypeNiveauDossierSpecial ANiveau, Byte AFlags,
                                   const QString& ASousDossier = QString()) = 0;
    virtual QString CheminDossier(Byte ARacine, const QString& ANomGenre, TypeNiveauDossierSpecial ANiveau, Byte AFlags,
                                  const QString& ASousDossier = QString()) = 0;
    virtual QString DossierContexte(const Ref<IContexteExecution>& AContexte) = 0;
    // The application's own data folder, chosen at creation or set since.
    virtual QString DossierApplication() = 0;
    virtual void SetDossierApplication(const QString& ADossier) = 0;
};
