#pragma once
// The result of an operation on an external file: its report code and a
// detail. It travels from the server as any result does, so its class is
// declared at start-up.

#include "core/results/Resultat.h"
#include "model/Type_GestionFichiersExternes.decl.h"

struct IResultatFichierExterne : virtual IInterface
{
    CV_INTERFACE(IResultatFichierExterne, IInterface, "{707DD6AE-5280-4A3D-B3D1-197CB0909B91}")
    virtual TypeCompteRenduActionFichierExterne GetCompteRendu() = 0;
};

class TResultatFichierExterne : public TResultat, public virtual IResultatFichierExterne
{
    CV_CLASSE(TResultatFichierExterne, TResultat)
    CV_INTERFACES(TResultatFichierExterne, IResultatFichierExterne)

    TResultatFichierExterne() = default;
    TResultatFichierExterne(TypeCompteRenduActionFichierExterne ACompteRendu, const QString& ADetail)
        : FCompteRendu(ACompteRendu), FDetail(ADetail)
    {
    }

    TypeCompteRenduActionFichierExterne GetCompteRendu() override { return FCompteRendu; }
    QString GetDetail() const { return FDetail; }
    // The code's message, then the detail in parentheses when there is one.
    QString GetMessage() override;
    Boolean EstErreur() override { return FCompteRendu != TypeCompteRenduActionFichierExterne::CRFEX_OK; }

    // As a result, then the code as a Cardinal and the detail.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // A code the enumeration does not have is refused (ERangeError).
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    TypeCompteRenduActionFichierExterne FCompteRendu = TypeCompteRenduActionFichierExterne::CRFEX_OK;
    QString FDetail;
};

// Raises the exception of a new TResultatFichierExterne.
[[noreturn]] void LeverErreurFichierExterne(TypeCompteRenduActionFichierExterne ACompteRendu,
                                            const QString& ADetail = QString());

void InitialiserUnite_Type_GestionFichiersExternes();
