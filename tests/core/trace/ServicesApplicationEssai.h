#pragma once
// Stand-ins of the shell's services for the diagnostics' tests: a folder
// service that answers one folder, and application information that answers
// one commercial version number.

#include "core/object/ObjetInterfacable.h"
#include "core/trace/ServicesApplication.h"

namespace essai_services_application {

class TDossierSpecialEssai : public TObjetInterfacable, public virtual IDossierSpecial
{
    CV_CLASSE(TDossierSpecialEssai, TObjetInterfacable)
    CV_INTERFACES(TDossierSpecialEssai, IDossierSpecial)

    explicit TDossierSpecialEssai(const QString& ADossier = QString())
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FDossier(ADossier)
    {
    }
    QString DossierSpecial(Byte, TypeNiveauDossierSpecial, Byte, const QString&) override { return FDossier; }
    QString CheminDossier(Byte, const QString&, TypeNiveauDossierSpecial, Byte, const QString&) override { return FDossier; }
    QString DossierContexte(const Ref<IContexteExecution>&) override { return FDossier; }
    QString DossierApplication() override { return FDossier; }
    void SetDossierApplication(const QString& ADossier) override { FDossier = ADossier; }

    QString FDossier;
};

class TInformationApplicationEssai : public TObjetInterfacable, public virtual IInformationApplication
{
    CV_CLASSE(TInformationApplicationEssai, TObjetInterfacable)
    CV_INTERFACES(TInformationApplicationEssai, IInformationApplication)

    explicit TInformationApplicationEssai(const QString& ANumeroCommercial = QStringLiteral("2018"))
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FNumeroCommercial(ANumeroCommercial)
    {
    }
    TypeVersion GetVersion() override { return {}; }
    void SetVersion(const TypeVersion&) override {}
    QString GetNomProduit() override { return {}; }
    QString GetNomApplication() override { return {}; }
    QString GetNomCommercial() override { return {}; }
    QString GetNomInterne() override { return {}; }
    QString GetCodeGenreApplication() override { return {}; }
    TypePaysDistribution GetPaysDistribution() override { return TypePaysDistribution::FRANCE; }
    void SetPaysDistribution(TypePaysDistribution) override {}
    QString GetNumeroVersionCommerciale() override { return FNumeroCommercial; }
    TypeProduitCalvernSystems GetProduit() override { return TypeProduitCalvernSystems::PCV_OB; }
    Byte GetPlateforme() override { return 1; }
    void SetPlateforme(Byte) override {}
    TypeGenreApplicationCalvern GetGenreApplication() override { return TypeGenreApplicationCalvern::GAC_Client; }
    bool GetPaysDistributionNonReconnu() override { return false; }
    QString GetLibelleVersion(Integer, Cardinal) override { return {}; }
    QString LibelleVersion(const TypeVersion&, Integer, Cardinal) override { return {}; }
    QString TitreApplication(const TypeVersion&, Integer, Cardinal, TypeProduitCalvernSystems, TypeGenreApplicationCalvern) override
    {
        return {};
    }
    Integer NumeroVersionCommercialeProduit(TypeProduitCalvernSystems, Cardinal AMajeure, Integer ADecalage) override
    {
        return Integer(AMajeure) + ADecalage;
    }
    Integer NumeroVersionCommerciale(Cardinal AMajeure) override { return Integer(AMajeure); }
    QString StrNumeroVersionCommerciale(Cardinal AMajeure) override { return QString::number(AMajeure); }
    Byte GetVarianteBareme() override { return 0; }

    QString FNumeroCommercial;
};

} // namespace essai_services_application
