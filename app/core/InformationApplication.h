#pragma once
// What the program is (product, kind of application, version, distribution
// country, platform) and the names, version texts and titles built from it.
// Each level of the family adds one rule.

#include "core/trace/ServicesApplication.h"

#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/ResourceStrings.h"

namespace RS_InformationApplication {
CV_RESOURCESTRING(InformationApplication, SMonoposte, "Monoposte")
CV_RESOURCESTRING(InformationApplication, SClient, "Client")
CV_RESOURCESTRING(InformationApplication, SServeur, "Serveur")
CV_RESOURCESTRING(InformationApplication, SRelais, "Relais")
CV_RESOURCESTRING(InformationApplication, SPointNet, ".net")
CV_RESOURCESTRING(InformationApplication, SControleur, "Contrôleur")
CV_RESOURCESTRING(InformationApplication, SServiceWeb, "Service web")
CV_RESOURCESTRING(InformationApplication, SAdminServeur, "Administration Serveur")
CV_RESOURCESTRING(InformationApplication, SAdminRelais, "Administration Relais")
CV_RESOURCESTRING(InformationApplication, SAdministrationConcat, "Administration %s%s")
CV_RESOURCESTRING(InformationApplication, SAdminControleur, "Administration Contrôleur")
CV_RESOURCESTRING(InformationApplication, SAdministrationEspace, "Administration %s %s")
CV_RESOURCESTRING(InformationApplication, SNotaviaTeacher, "Notavia Teacher")
CV_RESOURCESTRING(InformationApplication, SApplication, "Application")
CV_RESOURCESTRING(InformationApplication, SSurveillant, "Surveillant")
CV_RESOURCESTRING(InformationApplication, SConsoleHebergementOB, "Console hébergement ORBALIS")
CV_RESOURCESTRING(InformationApplication, SConsoleHebergementNVT, "Console hébergement NOTAVIA")
} // namespace RS_InformationApplication

// Options of the version texts.
inline constexpr Cardinal cLibelleSansNom = 1;
inline constexpr Cardinal cLibelleNomApplication = 2;
inline constexpr Cardinal cLibelleAvecPlateforme = 16;

// "MONOPOSTE", "CLIENT"...: the kind's folder name.
QString CodeGenreApplication(TypeGenreApplicationCalvern AGenre);
// The kind's label around a name: "Client ORBALIS", "ORBALIS.net"...
QString LibelleGenreApplication(const QString& ANom, TypeGenreApplicationCalvern AGenre);
// The product's commercial number (a year) for a major version number.
Integer NumeroVersionCommercialeDeProduit(TypeProduitCalvernSystems AProduit, Cardinal AMajeure);
// The folder that holds the program's distribution file: the program's
// folder, or the "bin" folder above a "win64" folder.
QString DossierBinProgramme(const QString& ACheminProgramme);
// Reads "PAYSDISTRIBUTION=<country>" from the file (Latin-1 unless it has a
// byte-order mark); false when missing, unreadable or naming no country.
bool LireFichierDistribution(const QString& AFichier, TypePaysDistribution& APays);

class TInformationApplication : public TObjetInterfacable, public virtual IInformationApplication
{
    CV_CLASSE(TInformationApplication, TObjetInterfacable)
    CV_INTERFACES(TInformationApplication, IInformationApplication)

    TInformationApplication(const QString& ANom, const TypeVersion& AVersion, Byte APlateforme);

    TypeVersion GetVersion() override { return FVersion; }
    void SetVersion(const TypeVersion& AVersion) override { FVersion = AVersion; }
    QString GetNomProduit() override { return FNomProduit; }
    QString GetNomApplication() override { return FNomApplication; }
    QString GetNomCommercial() override { return FNomCommercial; }
    QString GetNomInterne() override { return FNomInterne; }
    QString GetCodeGenreApplication() override { return FCodeGenre; }
    TypePaysDistribution GetPaysDistribution() override { return FPays; }
    void SetPaysDistribution(TypePaysDistribution APays) override { FPays = APays; }
    QString GetNumeroVersionCommerciale() override { return FNumeroVersionCommerciale; }
    TypeProduitCalvernSystems GetProduit() override { return FProduit; }
    Byte GetPlateforme() override { return FPlateforme; }
    void SetPlateforme(Byte APlateforme) override { FPlateforme = APlateforme; }
    TypeGenreApplicationCalvern GetGenreApplication() override { return FGenre; }
    bool GetPaysDistributionNonReconnu() override { return FPaysNonReconnu; }
    QString GetLibelleVersion(Integer ANombre, Cardinal AOptions) override { return LibelleVersion(FVersion, ANombre, AOptions); }
    QString LibelleVersion(const TypeVersion& AVersion, Integer ANombre, Cardinal AOptions) override;
    QString TitreApplication(const TypeVersion& AVersion, Integer ANombre, Cardinal AOptions, TypeProduitCalvernSystems AProduit,
                             TypeGenreApplicationCalvern AGenre) override;
    Integer NumeroVersionCommercialeProduit(TypeProduitCalvernSystems AProduit, Cardinal AMajeure, Integer ADecalage) override;
    Integer NumeroVersionCommerciale(Cardinal AMajeure) override { return Integer(AMajeure); }
    QString StrNumeroVersionCommerciale(Cardinal AMajeure) override { return QString::number(NumeroVersionCommerciale(AMajeure)); }
    Byte GetVarianteBareme() override { return 0; }

protected:
    TypeGenreApplicationCalvern FGenre = TypeGenreApplicationCalvern::GAC_Indefini;
    TypeVersion FVersion;
    Byte FPlateforme = 0;
    QString FNomProduit;
    QString FNomApplication;
    QString FNomCommercial;
    QString FNumeroVersionCommerciale;
    QString FNomInterne;
    QString FCodeGenre;
    TypePaysDistribution FPays = TypePaysDistribution::FRANCE;
    TypeProduitCalvernSystems FProduit = TypeProduitCalvernSystems::PCV_NONASSIGNE;
    bool FPaysNonReconnu = false;
};

class TInformationApplicationCommuneCalvern : public TInformationApplication
{
    CV_CLASSE(TInformationApplicationCommuneCalvern, TInformationApplication)

    TInformationApplicationCommuneCalvern(TypeProduitCalvernSystems AProduit, TypeGenreApplicationCalvern AGenre,
                                          const TypeVersion& AVersion, Byte APlateforme, TypePaysDistribution APays);

    // The running program's version and platform; the distribution file
    // beside ACheminProgramme (the program's own path when empty) when asked.
    static TInformationApplicationCommuneCalvern* CreateCourante(TypeProduitCalvernSystems AProduit,
                                                                 TypeGenreApplicationCalvern AGenre, bool ALireDistribution,
                                                                 const QString& ACheminProgramme = QString());

    Integer NumeroVersionCommercialeProduit(TypeProduitCalvernSystems AProduit, Cardinal AMajeure, Integer ADecalage) override;
    Integer NumeroVersionCommerciale(Cardinal AMajeure) override;
    virtual QString NomProduitDeGenre(TypeProduitCalvernSystems AProduit, TypeGenreApplicationCalvern AGenre);

protected:
    // Product, kind and names once the derived class can answer virtually.
    void Completer(TypeProduitCalvernSystems AProduit, TypeGenreApplicationCalvern AGenre, TypePaysDistribution APays);
    // The country read, or the flag set.
    void LireDistribution(const QString& ACheminProgramme);
};

class TInformationApplicationOB : public TInformationApplicationCommuneCalvern
{
    CV_CLASSE(TInformationApplicationOB, TInformationApplicationCommuneCalvern)

    // The main block makes it with GAC_Client and the distribution file read.
    TInformationApplicationOB(TypeGenreApplicationCalvern AGenre, bool ALireDistribution, const QString& ACheminProgramme = QString());
    // For tests and peers: a given version.
    TInformationApplicationOB(TypeGenreApplicationCalvern AGenre, const TypeVersion& AVersion);

    QString LibelleVersion(const TypeVersion& AVersion, Integer ANombre, Cardinal AOptions) override;
    QString TitreApplication(const TypeVersion& AVersion, Integer ANombre, Cardinal AOptions, TypeProduitCalvernSystems AProduit,
                             TypeGenreApplicationCalvern AGenre) override;

private:
    QString TexteVersion(const TypeVersion& AVersion, Integer ANombre, Cardinal AOptions, const QString& ANomProduit,
                         const QString& ANomApplication);
};

// The hosting console that the client launches.
class TInformationApplicationLanceur : public TInformationApplicationCommuneCalvern
{
    CV_CLASSE(TInformationApplicationLanceur, TInformationApplicationCommuneCalvern)

    TInformationApplicationLanceur(TypeProduitCalvernSystems AProduit, TypePaysDistribution APays);

    QString LibelleVersion(const TypeVersion& AVersion, Integer ANombre, Cardinal AOptions) override;
};
