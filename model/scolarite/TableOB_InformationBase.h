#pragma once
// The history of the base: one article per operation that changed it as a
// whole, with the versions of the base and of the application involved.

#include "model/scolarite/TableOB_InformationBase.decl.h"

#include "core/trace/ServicesApplication.h"

#include <functional>

// The label of the operation, "%0:s" and "%1:s" filled: the application
// version for a creation, the base then the application version for a
// conversion.
QString LibelleOperationInformationBase(TypeIBOperation AOperation, const QString& AVersionBase, const QString& AVersionApplication);

class TXiInformationBase : public TXiInformationBase_Base
{
    CV_CLASSE(TXiInformationBase, TXiInformationBase_Base)

    using TXiInformationBase_Base::TXiInformationBase_Base;

    // The clock that tells the moment of a new article; none: the system's.
    void SetHorloge(std::function<TDateTime()> AHorloge) { FHorloge = std::move(AHorloge); }

    // Now, an operation not yet told and a success, done by the running
    // application as the application-information service describes it (an
    // undefined application without that service).
    void InitialiserEnregistrement(TypeInformationBase& AInformation) override;
    // The label of the article's operation; empty when absent.
    QString Description(Cardinal ANumero) const;

private:
    Ref<IInformationApplication> InformationApplication() const;

    std::function<TDateTime()> FHorloge;
};
