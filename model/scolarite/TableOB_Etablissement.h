#pragma once
// The establishments of the institution: the main one (rank 0), which
// cannot be deleted, and secondary ones (rank 1).

#include "model/scolarite/TableOB_Etablissement.decl.h"

namespace RS_TableOB_Etablissement {
CV_RESOURCESTRING(TableOB_Etablissement, SNomParDefaut, "Établissement")
CV_RESOURCESTRING(TableOB_Etablissement, SPrincipal, "Principal")
CV_RESOURCESTRING(TableOB_Etablissement, SSecondaire, "Secondaire")
} // namespace RS_TableOB_Etablissement

inline constexpr Cardinal CRangEtablissementPrincipal = 0;
inline constexpr Cardinal CRangEtablissementSecondaire = 1;

// "Principal" for rank 0, "Secondaire" for rank 1; empty otherwise.
QString TexteRangEtablissement(Cardinal ARang);
// "NouvelleBase", "Autre"; empty otherwise.
inline QString TexteOrigineConstruction(TypeOrigineConstruction AValeur)
{
    return CodeValeur(AValeur);
}

class TXiEtablissement : public TXiEtablissement_Base
{
    CV_CLASSE(TXiEtablissement, TXiEtablissement_Base)

    using TXiEtablissement_Base::TXiEtablissement_Base;

    static QString NomParDefaut() { return RS_TableOB_Etablissement::SNomParDefaut.Texte(); }

    // A main establishment of the default name, without kind.
    void InitialiserEnregistrement(TypeEtablissement& AEtablissement) override;
    bool EstModifiable(Cardinal) override { return true; }
    // Every establishment but the main one.
    bool EstSupprimable(Cardinal ANumero) override { return ANumero != FNumeroEtablissementPrincipal; }
    // Forgets the main establishment too.
    void Vider() override;

    Cardinal NumeroEtablissementPrincipal() const { return FNumeroEtablissementPrincipal; }
    void SetNumeroEtablissementPrincipal(Cardinal ANumero) { FNumeroEtablissementPrincipal = ANumero; }
    // The first establishment of rank 0; 0 when none.
    Cardinal ChercherEtablissementPrincipal() const { return PremierDeRang(CRangEtablissementPrincipal); }

private:
    Cardinal FNumeroEtablissementPrincipal = 0;
};
