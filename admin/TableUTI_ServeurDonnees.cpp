#include "admin/TableUTI_ServeurDonnees.h"

namespace {

class TInstantaneServeursDonnees : public TInstantaneXiClientServeur
{
public:
    Cardinal ServeurProtege = 0;
};

} // namespace

void TXiServeurDonnees::SetServeurProtege(Cardinal ANumero)
{
    Materialiser();
    FServeurProtege = ANumero;
}

bool TXiServeurDonnees::EstSupprimable(Cardinal ANumero)
{
    return inherited::EstSupprimable(ANumero) && (ANumero == 0 || ANumero != FServeurProtege);
}

void TXiServeurDonnees::Vider()
{
    inherited::Vider();
    FServeurProtege = 0;
}

void TXiServeurDonnees::CopierEtat(const TInstantaneXi& ASource)
{
    inherited::CopierEtat(ASource);
    if (const auto* i = dynamic_cast<const TInstantaneServeursDonnees*>(&ASource); i && FModeMonoServeur)
        FServeurProtege = i->ServeurProtege;
}

TypeModeIndexation TXiServeurDonnees::ModeIndexNomPublie(const TypeServeurDonnees& AEnregistrement) const
{
    return AEnregistrement.NomPublie.isEmpty() ? TypeModeIndexation::modeNonIndexe : TypeModeIndexation::modeUnique;
}

TInstantaneXi* TXiServeurDonnees::NouvelInstantane() const
{
    return new TInstantaneServeursDonnees;
}

void TXiServeurDonnees::SauverEtat(TInstantaneXi& ADestination) const
{
    inherited::SauverEtat(ADestination);
    if (auto* i = dynamic_cast<TInstantaneServeursDonnees*>(&ADestination))
        i->ServeurProtege = FServeurProtege;
}
