#pragma once
// The headers shared by the products: the principal one, made by the base's
// initial articles with the label "Principal", can never be deleted.

#include "model/TableCP_Entete.decl.h"

class TXiEnteteCP : public TXiEnteteCP_Base
{
    CV_CLASSE(TXiEnteteCP, TXiEnteteCP_Base)

    TXiEnteteCP() = default;

    Cardinal NumeroEntetePrincipal() const { return FNumeroEntetePrincipal; }
    // An open transaction keeps the former number, to give it back on
    // rollback.
    void SetNumeroEntetePrincipal(Cardinal ANumero);
    // The principal header as its index finds it; 0 when none.
    Cardinal ChercherEntetePrincipal() const { return NumeroParOrigineCreation(TypeOrigineCreationEntete::OCE_Pre_Principal); }

    bool EstSupprimable(Cardinal ANumero) override;
    // Emptied, the table no longer knows its principal header until it is
    // found again.
    void Vider() override;
    // A rolled back level gives back the principal header it started with.
    void CopierEtat(const TInstantaneXi& ASource) override;

protected:
    TypeModeIndexation ModeIndexationOrigineCreation(const TypeEnteteCP& AEntete) const override
    {
        return AEntete.OrigineCreation == TypeOrigineCreationEntete::OCE_Pre_Principal ? TypeModeIndexation::modeUnique
                                                                                         : TypeModeIndexation::modeNonIndexe;
    }
    TInstantaneXi* NouvelInstantane() const override;
    void SauverEtat(TInstantaneXi& ADestination) const override;

private:
    Cardinal FNumeroEntetePrincipal = 0;
};
