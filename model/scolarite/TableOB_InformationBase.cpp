#include "model/scolarite/TableOB_InformationBase.h"

#include "compat/rtl/Format.h"
#include "core/object/DictionnaireExtensions.h"

QString LibelleOperationInformationBase(TypeIBOperation AOperation, const QString& AVersionBase, const QString& AVersionApplication)
{
    switch (AOperation) {
    case TypeIBOperation::IBO_Creation:
    case TypeIBOperation::IBO_CreationDepuisAncienneBase:
        return Format(LibelleValeur(AOperation), {AVersionApplication});
    case TypeIBOperation::IBO_ConversionFormatBase:
        return Format(LibelleValeur(AOperation), {AVersionBase, AVersionApplication});
    default:
        return LibelleValeur(AOperation);
    }
}

Ref<IInformationApplication> TXiInformationBase::InformationApplication() const
{
    Ref<IInformationApplication> info;
    if (DictionnaireExtensions())
        DictionnaireExtensions()->TryGet(info);
    return info;
}

void TXiInformationBase::InitialiserEnregistrement(TypeInformationBase& AInformation)
{
    TXiInformationBase_Base::InitialiserEnregistrement(AInformation);
    AInformation.Date = FHorloge ? FHorloge() : Now();
    AInformation.Operation = TypeIBOperation::IBO_NonDefini;
    AInformation.ResultatOperation = TypeIBResultatOperation::IBR_Ok;
    AInformation.ApplicationInfo.TypeAppli = TypeGenreApplicationCalvern::GAC_Indefini;
    AInformation.ApplicationInfo.PaysDistribution = TypePaysDistribution::FRANCE;
    if (const Ref<IInformationApplication> info = InformationApplication()) {
        AInformation.ApplicationInfo.Version = info->GetVersion();
        AInformation.ApplicationInfo.IDNomProduit = info->GetNomProduit();
        AInformation.ApplicationInfo.TypeAppli = info->GetGenreApplication();
        AInformation.ApplicationInfo.PaysDistribution = info->GetPaysDistribution();
    }
}

QString TXiInformationBase::Description(Cardinal ANumero) const
{
    const TypeInformationBase* information = Contenu(ANumero);
    if (!information)
        return {};
    QString versionBase, versionApplication;
    if (InformationApplication()) {
        versionBase = TexteVersion(information->BaseInfo, 4);
        versionApplication = TexteVersion(information->ApplicationInfo.Version, 4);
    }
    return LibelleOperationInformationBase(information->Operation, versionBase, versionApplication);
}
