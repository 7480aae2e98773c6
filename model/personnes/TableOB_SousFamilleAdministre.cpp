#include "model/personnes/TableOB_SousFamilleAdministre.h"

namespace {

TypeAdministreDynArray ElementsDe(const TypeEnsembleAdministre& AEnsemble)
{
    TypeAdministreDynArray resultat;
    for (const TypeAdministre& a : AEnsemble)
        resultat.append(a);
    return resultat;
}

} // namespace

TCardinalDynArray TXiSousFamilleAdministre::ListeParAdministre(const TypeAdministre& AAdministre) const
{
    TypeSousFamilleAdministre cle;
    cle.Administre = AAdministre;
    return IndexGenreNumero()->GetNumerosArticles(cle, 2);
}

TypeAdministreDynArray TXiSousFamilleAdministre::ListeAdministres(Cardinal ASousFamille) const
{
    TypeEnsembleAdministre ensemble;
    for (Cardinal n : ListeParSousFamille(ASousFamille))
        if (const TypeSousFamilleAdministre* r = Contenu(n))
            ensemble.Add(r->Administre);
    return ElementsDe(ensemble);
}

void SeparerAdministres(const TypeAdministreDynArray& AAdministres, TypeEnsembleCardinal& AUtilisateurs,
                        TypeEnsembleCardinal& AGroupes)
{
    AUtilisateurs = TypeEnsembleCardinal();
    AGroupes = TypeEnsembleCardinal();
    for (const TypeAdministre& a : AAdministres) {
        if (a.Genre == TypeGenreAdministre::User)
            AUtilisateurs.Add(a.NumeroAdministre);
        else if (a.Genre == TypeGenreAdministre::Grp)
            AGroupes.Add(a.NumeroAdministre);
    }
}

TypeAdministreDynArray ConstruireAdministres(const TCardinalDynArray& AUtilisateurs, const TCardinalDynArray& AGroupes)
{
    TypeEnsembleAdministre ensemble;
    for (Cardinal n : AUtilisateurs)
        ensemble.Add(TypeAdministre::Create(TypeGenreAdministre::User, n));
    for (Cardinal n : AGroupes)
        ensemble.Add(TypeAdministre::Create(TypeGenreAdministre::Grp, n));
    return ElementsDe(ensemble);
}
