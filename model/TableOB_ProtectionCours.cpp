#include "model/TableOB_ProtectionCours.h"

#include "core/containers/Listes.h"

TCardinalDynArray TXiProtectionCours::ListeParCoursEtGenre(Cardinal ACours, TypeGenreAdministre AGenre) const
{
    TypeProtectionCours cle;
    cle.NumeroCours = ACours;
    cle.Administre.Genre = AGenre;
    return IndexCoursGenre()->GetNumerosArticles(cle);
}

TCardinalDynArray TXiProtectionCours::AdministresDeGenre(Cardinal ACours, TypeGenreAdministre AGenre) const
{
    TypeListeCardinal resultat;
    for (Cardinal n : ListeParCoursEtGenre(ACours, AGenre))
        if (const TypeProtectionCours* p = Contenu(n))
            resultat.Append(p->Administre.NumeroAdministre);
    return resultat.Items();
}

TypeAdministreDynArray TXiProtectionCours::AdministresDeCours(Cardinal ACours) const
{
    TypeEnsembleAdministre resultat;
    for (Cardinal n : ListeParCours(ACours))
        if (const TypeProtectionCours* p = Contenu(n))
            resultat.Add(p->Administre);
    return resultat.Items();
}

TCardinalDynArray TXiProtectionCours::ListeParNumeroEtGenreAdministre(Cardinal ANumero, TypeGenreAdministre AGenre) const
{
    TypeProtectionCours cle;
    cle.Administre = TypeAdministre::Create(AGenre, ANumero);
    return IndexGenreNumeroAdministre()->GetNumerosArticles(cle);
}
