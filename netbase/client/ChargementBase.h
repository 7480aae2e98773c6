#pragma once
// What travels about the loading of a base: the network order that
// announces a change in the loading of a base (executed where a server
// interface is registered; the client registers none), and the server's
// service to which the client signals that it unloads the published base.

#include "transport/orders/OrdreReseau.h"

#include "core/serialization/Concentrateur.h"

// The server side's handler of base-load changes.
struct IServeurChargementBase : virtual IInterface
{
    CV_INTERFACE(IServeurChargementBase, IInterface, "{A4C81E37-92D5-4B60-8F1E-5D3B7C09E264}")
    virtual void ModificationChargementBase(Cardinal ANumero, bool AFlag, const QString& ANom) = 0;
};

// Wire form after the order framing: the number (u32), the name (string),
// the flag as a u32 of which only the low byte counts.
class TCommandeModificationChargementBase : public TOrdreReseau
{
    CV_CLASSE(TCommandeModificationChargementBase, TOrdreReseau)

    TCommandeModificationChargementBase() = default;
    TCommandeModificationChargementBase(Cardinal ANumero, const QString& ANom, bool AFlag) : Numero(ANumero), Nom(ANom), Flag(AFlag) {}

    void Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    Cardinal Numero = 0;
    QString Nom;
    bool Flag = false;
};

struct IServiceSignalementChargementBase : virtual IInterface
{
    CV_INTERFACE(IServiceSignalementChargementBase, IInterface, "{524B6DB2-EF1F-4DE7-92DB-CA6CC21237D5}")
    virtual void SignalerDechargementBasePubliee(Integer AIdentConnexion) = 0;
    virtual void SignalerChargementBaseLocale(Integer AIdentConnexion) = 0;
};
CV_OPERATIONS(IServiceSignalementChargementBase,
              CV_OP(SignalerDechargementBasePubliee, "AIdentConnexion"),
              CV_OP(SignalerChargementBaseLocale, "AIdentConnexion"))

// Tells the server that the published base is unloaded, when its service
// is reachable and the connection is established (its number is not 0).
void SignalerDechargementBasePubliee(IServiceSignalementChargementBase* AService, Integer AIdentConnexion);
