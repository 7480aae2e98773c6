#include "model/scolarite/TableOB_Etablissement.h"

QString TexteRangEtablissement(Cardinal ARang)
{
    switch (ARang) {
    case CRangEtablissementPrincipal: return RS_TableOB_Etablissement::SPrincipal.Texte();
    case CRangEtablissementSecondaire: return RS_TableOB_Etablissement::SSecondaire.Texte();
    default: return {};
    }
}

void TXiEtablissement::InitialiserEnregistrement(TypeEtablissement& AEtablissement)
{
    TXiEtablissement_Base::InitialiserEnregistrement(AEtablissement);
    AEtablissement.RangEtablissement = CRangEtablissementPrincipal;
    AEtablissement.Nom = NomParDefaut();
    AEtablissement.NumeroGenreEtablissement = 0;
    AEtablissement.Sensible = false;
    AEtablissement.OrigineConstruction = TypeOrigineConstruction::OC_NouvelleBase;
}

void TXiEtablissement::Vider()
{
    TXiEtablissement_Base::Vider();
    FNumeroEtablissementPrincipal = 0;
}
