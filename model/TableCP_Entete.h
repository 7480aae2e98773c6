#pragma once
// The headers shared by the products: the principal one, made by the base's
// initial articles with the label "Principal", can never be deleted.

#include "model/TableCP_Entete.decl.h"

class TXiEnteteCP : public TXiEnteteCP_Base
{
    CV_CLASSE(TXiEnteteCP, TXiEnteteCP_Base)

    TXiEnteteCP() = default;

    Cardinal NumeroEntetePrincipal() const { return FNumeroEntetePrincipal; }
    void SetNumeroEntetePrincipal(Cardinal ANumero) { FNumeroEntetePrincipal = ANumero; }
    // The principal header as its index finds it; 0 when none.
    Cardinal ChercherEntetePrincipal() const { return NumeroParOrigineCreation(TypeOrigineCreationEntete::OCE_Pre_Principal); }

    bool EstSupprimable(Cardinal ANumero) override { return ANumero != FNumeroEntetePrincipal; }
    // Emptied, the table no longer knows its principal header until it is
    // found again.
    void Vider() override
    {
        inherited::Vider();
        FNumeroEntetePrincipal = 0;
    }

protected:
    TypeModeIndexation ModeIndexationOrigineCreation(const TypeEnteteCP& AEntete) const override
    {
        return AEntete.OrigineCreation == TypeOrigineCreationEntete::OCE_Pre_Principal ? TypeModeIndexation::modeUnique
                                                                                         : TypeModeIndexation::modeNonIndexe;
    }

private:
    Cardinal FNumeroEntetePrincipal = 0;
};
