#pragma once
// The application information of a test, registered in the extension
// dictionary for the life of a scope. Version texts are "v" and the numbers
// (the product and kind named in a title), so that a test sees which
// operation made them.

#include "core/object/DictionnaireExtensions.h"
#include "core/object/ObjetInterfacable.h"
#include "core/trace/ServicesApplication.h"

#include <QStringList>

class TInformationApplicationEssai : public TObjetInterfacable, public virtual IInformationApplication
{
    CV_CLASSE(TInformationApplicationEssai, TObjetInterfacable)
    CV_INTERFACES(TInformationApplicationEssai, IInformationApplication)

    TInformationApplicationEssai(const TypeVersion& AVersion, TypePaysDistribution APays)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FVersion(AVersion), FPays(APays)
    {
    }

    static QString Texte(const TypeVersion& AVersion, Integer ANombre)
    {
        QStringList numeros;
        for (Integer i = 0; i < ANombre; ++i)
            numeros.append(QString::number(i < AVersion.Numeros.size() ? AVersion.Numeros[i] : 0));
        return QStringLiteral("v") + numeros.join(u'.');
    }

    TypeVersion GetVersion() override { return FVersion; }
    void SetVersion(const TypeVersion& AVersion) override { FVersion = AVersion; }
    QString GetNomProduit() override { return QStringLiteral("ORBALIS"); }
    QString GetNomApplication() override { return QStringLiteral("Client ORBALIS"); }
    QString GetNomCommercial() override { return QStringLiteral("ORBALIS"); }
    QString GetNomInterne() override { return QStringLiteral("ORBALIS"); }
    QString GetCodeGenreApplication() override { return QStringLiteral("CLI"); }
    TypePaysDistribution GetPaysDistribution() override { return FPays; }
    void SetPaysDistribution(TypePaysDistribution APays) override { FPays = APays; }
    QString GetNumeroVersionCommerciale() override { return QString(); }
    TypeProduitCalvernSystems GetProduit() override { return TypeProduitCalvernSystems::PCV_OB; }
    Byte GetPlateforme() override { return 1; }
    void SetPlateforme(Byte) override {}
    TypeGenreApplicationCalvern GetGenreApplication() override { return TypeGenreApplicationCalvern::GAC_Client; }
    bool GetPaysDistributionNonReconnu() override { return false; }
    QString GetLibelleVersion(Integer ANombre, Cardinal AOptions) override
    {
        return LibelleVersion(FVersion, ANombre, AOptions);
    }
    QString LibelleVersion(const TypeVersion& AVersion, Integer ANombre, Cardinal) override
    {
        return Texte(AVersion, ANombre);
    }
    QString TitreApplication(const TypeVersion& AVersion, Integer ANombre, Cardinal, TypeProduitCalvernSystems AProduit,
                             TypeGenreApplicationCalvern AGenre) override
    {
        return QStringLiteral("%1 %2 %3").arg(NomValeur(AProduit), NomValeur(AGenre), Texte(AVersion, ANombre));
    }
    Integer NumeroVersionCommercialeProduit(TypeProduitCalvernSystems, Cardinal AMajeure, Integer ADecalage) override
    {
        return Integer(AMajeure) + ADecalage;
    }
    Integer NumeroVersionCommerciale(Cardinal AMajeure) override { return Integer(AMajeure); }
    QString StrNumeroVersionCommerciale(Cardinal AMajeure) override { return QString::number(AMajeure); }
    Byte GetVarianteBareme() override { return 0; }

private:
    TypeVersion FVersion;
    TypePaysDistribution FPays;
};

// Registers a test's application information until the end of the scope.
class TInformationApplicationInstallee
{
public:
    explicit TInformationApplicationInstallee(const TypeVersion& AVersion,
                                              TypePaysDistribution APays = TypePaysDistribution::BELGIQUE)
    {
        TSingletonDictionnaireExtensions::AjouterExtension(
            IInformationApplication::IID,
            NouveauRef<IInterface, TInformationApplicationEssai>(AVersion, APays));
    }
    ~TInformationApplicationInstallee() { TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID); }
    TInformationApplicationInstallee(const TInformationApplicationInstallee&) = delete;
    TInformationApplicationInstallee& operator=(const TInformationApplicationInstallee&) = delete;
};
