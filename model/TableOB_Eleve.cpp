#include "model/TableOB_Eleve.h"

#include "compat/rtl/DateTime.h"

Cardinal TXiEleve::NumeroParIdentifiant(const QString& AIdentifiant) const
{
    if (AIdentifiant.isEmpty())
        return 0;
    TypeEleve cle;
    cle.Identifiant = AIdentifiant;
    return IndexIdentifiant()->ChercherNumero(cle);
}

TypeEnsembleRessourceEx TXiEleve::EnsembleRessourcesEx(const TCardinalDynArray& ANumeros)
{
    TypeEnsembleRessourceEx ensemble;
    for (Cardinal n : ANumeros)
        ensemble.Add(GetRessourceEx(n));
    return ensemble;
}

int TXiEleve::Majorite(Cardinal ANumero) const
{
    const TypeEleve eleve = Lire(ANumero);
    if (!(eleve.InfoNaissance.Date.Valeur() > 0))
        return 0;
    const TDateTime aujourdhui = DateOf(FHorloge ? FHorloge() : Now());
    Word an = 0, mois = 0, jour = 0, anN = 0, moisN = 0, jourN = 0;
    DecodeDate(aujourdhui, an, mois, jour);
    DecodeDate(eleve.InfoNaissance.Date, anN, moisN, jourN);
    const int ecart = int(an) - int(anN);
    if (ecart != 18)
        return ecart > 18 ? 1 : -1;
    // The 29 February of a year without one is passed once March comes.
    const bool majeur = mois > moisN || (mois == moisN && jour >= jourN);
    return majeur ? 1 : -1;
}

bool TXiEleve::EstMajeur(Cardinal ANumero) const
{
    return Majorite(ANumero) > 0;
}

bool TXiEleve::EstMineur(Cardinal ANumero) const
{
    return Majorite(ANumero) < 0;
}

bool TXiEleve::TousCotisationNon(const TCardinalDynArray& ANumeros) const
{
    for (Cardinal n : ANumeros) {
        const TypeEleve* eleve = Contenu(n);
        if (eleve && eleve->Cotisation != TypeCotisation::TC_Non)
            return false;
    }
    return true;
}

bool TXiEleve::OntMemeAdresse(const TCardinalDynArray& ANumeros) const
{
    const TypeEleve* premier = nullptr;
    for (Cardinal n : ANumeros) {
        const TypeEleve* eleve = Contenu(n);
        if (!eleve)
            continue;
        if (!premier)
            premier = eleve;
        else if (!AdressesEgales(premier->Adresse, eleve->Adresse))
            return false;
    }
    return true;
}

void TXiEleve::InitialiserEnregistrement(TypeEleve& AEleve)
{
    inherited::InitialiserEnregistrement(AEleve);
    AEleve.EstPublie = true;
    if (Configuration())
        AEleve.Telephone.Portable.SetIndicatif(Configuration()->GetIndicatifSMSDefaut());
    AEleve.DestinataireEnvoiInfo = true;
}
