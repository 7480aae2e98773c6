#include "transport/orders/InfosApplication.h"

namespace InfosApplication {

namespace {
Ref<IInfosApplicationReseau>& Courant()
{
    static Ref<IInfosApplicationReseau> fournisseur;
    return fournisseur;
}
} // namespace

Ref<IInfosApplicationReseau> Fournisseur() { return Courant(); }

void DefinirFournisseur(const Ref<IInfosApplicationReseau>& AFournisseur) { Courant() = AFournisseur; }

} // namespace InfosApplication
