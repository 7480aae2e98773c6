#include "model/TableCP_Entete.h"

namespace {

// The principal header's number travels with transactions.
class TInstantaneEntetes : public TInstantaneXiClientServeur
{
public:
    Cardinal NumeroEntetePrincipal = 0;
};

} // namespace

void TXiEnteteCP::SetNumeroEntetePrincipal(Cardinal ANumero)
{
    if (ANumero == FNumeroEntetePrincipal)
        return;
    Materialiser();
    FNumeroEntetePrincipal = ANumero;
}

bool TXiEnteteCP::EstSupprimable(Cardinal ANumero)
{
    return (FNumeroEntetePrincipal == 0 || ANumero != FNumeroEntetePrincipal) && inherited::EstSupprimable(ANumero);
}

void TXiEnteteCP::Vider()
{
    // The table's emptying opens the level's snapshot first: a rollback
    // gives the number back with the articles.
    inherited::Vider();
    FNumeroEntetePrincipal = 0;
}

TInstantaneXi* TXiEnteteCP::NouvelInstantane() const
{
    return new TInstantaneEntetes;
}

void TXiEnteteCP::SauverEtat(TInstantaneXi& ADestination) const
{
    inherited::SauverEtat(ADestination);
    static_cast<TInstantaneEntetes&>(ADestination).NumeroEntetePrincipal = FNumeroEntetePrincipal;
}

void TXiEnteteCP::CopierEtat(const TInstantaneXi& ASource)
{
    inherited::CopierEtat(ASource);
    FNumeroEntetePrincipal = static_cast<const TInstantaneEntetes&>(ASource).NumeroEntetePrincipal;
}
