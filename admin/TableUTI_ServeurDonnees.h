#pragma once
// The data servers of the user base. In single-server mode one server, the
// one the installation runs, is protected: it may be changed, never deleted.

#include "admin/Types_BaseUtilisateurs.decl.h"

class TXiServeurDonnees : public TXiServeurDonnees_Base
{
    CV_CLASSE(TXiServeurDonnees, TXiServeurDonnees_Base)

    TXiServeurDonnees() = default;

    Cardinal ServeurProtege() const { return FServeurProtege; }
    void SetServeurProtege(Cardinal ANumero);
    bool ModeMonoServeur() const { return FModeMonoServeur; }
    void SetModeMonoServeur(bool AValeur) { FModeMonoServeur = AValeur; }

    bool EstSupprimable(Cardinal ANumero) override;
    void Vider() override;
    // The protected server comes back only in single-server mode.
    void CopierEtat(const TInstantaneXi& ASource) override;

protected:
    // Servers without a published name stay out of the index.
    TypeModeIndexation ModeIndexNomPublie(const TypeServeurDonnees& AEnregistrement) const override;
    TInstantaneXi* NouvelInstantane() const override;
    void SauverEtat(TInstantaneXi& ADestination) const override;

private:
    Cardinal FServeurProtege = 0;
    bool FModeMonoServeur = false;
};
