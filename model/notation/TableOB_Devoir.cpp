#include "model/notation/TableOB_Devoir.h"

#include "model/notation/OutilsNotation.h"

#include <cmath>

bool TXiDevoir::EstPublie(Cardinal ANumero) const
{
    const TypeDevoir* devoir = Contenu(ANumero);
    if (!devoir)
        return false;
    const TDateTime aujourdhui = DateOf(FHorloge ? FHorloge() : Now());
    return aujourdhui >= DateOf(devoir->DatePublication);
}

bool TXiDevoir::AuMoinsUnVerrouille(const TCardinalDynArray& ANumeros) const
{
    return std::any_of(ANumeros.begin(), ANumeros.end(), [this](Cardinal n) {
        const TypeDevoir* devoir = Contenu(n);
        return devoir && devoir->Verrouille;
    });
}

bool TXiDevoir::AuMoinsUnNonVerrouille(const TCardinalDynArray& ANumeros) const
{
    return std::any_of(ANumeros.begin(), ANumeros.end(), [this](Cardinal n) {
        const TypeDevoir* devoir = Contenu(n);
        return devoir && !devoir->Verrouille;
    });
}

TCardinalDynArray TXiDevoir::ListeParServiceEtGenreNotation(Cardinal AService, Cardinal AGenre) const
{
    return EnsembleFiltre(
        this, ListeDevoirsDuService(AService), [AGenre](const TypeDevoir& ADevoir) { return ADevoir.NumeroGenreNotation == AGenre; },
        [](const TypeDevoir& ADevoir) { return NumeroDuContenu(&ADevoir); });
}

TypeCouleur TXiDevoir::GetCouleurGenreNotation(Cardinal ANumero) const
{
    const TypeDevoir* devoir = Contenu(ANumero);
    if (!devoir)
        return CCouleurDevoirAbsent;
    return GenresNotation()->GetCouleur(devoir->NumeroGenreNotation);
}

bool TXiDevoir::CouleurFacultatif(Cardinal ANumero, TypeCouleur& ACouleur) const
{
    const TypeDevoir* devoir = Contenu(ANumero);
    return devoir && CouleurDevoirFacultatif(devoir->FacultatifBonus, devoir->FacultatifNote, ACouleur);
}

bool TXiDevoir::CouleurDevoirFacultatif(bool ABonus, bool ANoteFacultative, TypeCouleur& ACouleur)
{
    if (!ABonus && !ANoteFacultative)
        return false;
    ACouleur = ABonus ? CCouleurDevoirFacultatifBonus : CCouleurDevoirFacultatifNote;
    return true;
}
