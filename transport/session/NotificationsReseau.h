#pragma once
// The order that brings every change of a base back to the connected
// clients: the GUID of the base copy that emitted it and the serialised
// modification commands to apply. Only the commands meant for the clients
// travel, concatenated in order; once written, the commands are released,
// so that a second serialisation writes none.

#include "transport/orders/OrdreReseau.h"

#include "core/xi/TransactionsContrats.h"

#include <QList>

// The GUID of the base copy a net base holds, when it can tell.
struct IIdentiteCopieBase : virtual IInterface
{
    CV_INTERFACE(IIdentiteCopieBase, IInterface, "{6A2D9E41-7C3B-4F58-8E16-0B9D4A7C2E53}")
    virtual TGUID GuidCopieBase() = 0;
};

class TNotificationsReseau : public TOrdreReseau
{
    CV_CLASSE(TNotificationsReseau, TOrdreReseau)

    TNotificationsReseau() = default;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The count of command bytes is checked against the bytes left.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The commands go to the net base named "NetBase" in the serialisation
    // context of the interlocutor found by number; nothing without bytes,
    // interlocutor or context.
    void Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange) override;

    Cardinal NumeroInterlocuteur = 0;
    Cardinal NumeroInterlocuteurSecours = 0;
    QList<TypeCommandeSerialisee> CommandesAEnvoyer;
    QByteArray FluxRecu;
    TGUID GuidEmetteur;
};

void InitialiserUnite_NotificationsReseau();
