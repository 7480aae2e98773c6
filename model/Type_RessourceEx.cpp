#include "model/Type_RessourceEx.h"

#include <QStringList>

Cardinal TMethodesGenresRessources::GenresRessourcesExEnCardinal(const TypeGenresRessourcesEx& AGenres)
{
    return EnsembleEnCardinal(AGenres);
}

TypeGenresRessourcesEx TMethodesGenresRessources::CardinalEnGenresRessourcesEx(Cardinal AValeur)
{
    return CardinalEnEnsemble<TypeGenresRessourcesEx>(AValeur & 0xFFFF);
}

void TypeRessourceEx::Init(TypeGenreRessourceEx AGenre, Cardinal ANumero)
{
    *this = TypeRessourceEx();
    Genre = AGenre;
    Numero = ANumero;
}

TypeRessourceEx TypeRessourceEx::Create(TypeGenreRessourceEx AGenre, Cardinal ANumero)
{
    TypeRessourceEx r;
    r.Init(AGenre, ANumero);
    return r;
}

TypeRessourceEx RessourceEx(TypeGenreRessourceEx AGenre, Cardinal ANumero)
{
    return TypeRessourceEx::Create(AGenre, ANumero);
}

TypeRessourceEx RessourceExGroupeNul()
{
    return RessourceEx(TypeGenreRessourceEx::GroupeEx, 0);
}

TypeRessourceExDynArray TableauRessourcesEx(TTableauOuvert<TypeRessourceEx> ARessources)
{
    return TypeRessourceExDynArray(ARessources.begin(), ARessources.end());
}

TypeRessourceExDynArray RessourcesExDeGenre(TypeGenreRessourceEx AGenre, TTableauOuvert<Cardinal> ANumeros)
{
    TypeRessourceExDynArray resultat;
    resultat.reserve(ANumeros.Length());
    for (Cardinal numero : ANumeros)
        resultat.append(RessourceEx(AGenre, numero));
    return resultat;
}

TypeGenresRessourcesEx GenresDesRessourcesEx(TTableauOuvert<TypeRessourceEx> ARessources)
{
    TypeGenresRessourcesEx resultat;
    for (const TypeRessourceEx& r : ARessources)
        if (r.Numero != 0 && int(r.Genre) <= 15)
            resultat.Inclure(r.Genre);
    return resultat;
}

TypeGenreFamilleEx GenreFamilleDeGenreRessource(TypeGenreRessourceEx AGenre)
{
    using G = TypeGenreRessourceEx;
    using F = TypeGenreFamilleEx;
    switch (AGenre) {
    case G::ProfesseurEx:
        return F::FamProfesseurEx;
    case G::GroupeEx:
        return F::FamGroupeEx;
    case G::ClasseEx:
    case G::PartieEx:
        return F::FamClasseEx;
    case G::SalleEx:
        return F::FamSalleEx;
    case G::EleveEx:
        return F::FamEleveEx;
    case G::ResponsableEx:
        return F::FamResponsableEx;
    case G::PersonnelEx:
        return F::FamPersonnelEx;
    case G::MatiereEx:
        return F::FamMatiereEx;
    case G::MaterielEx:
        return F::FamMaterielEx;
    case G::PartitionEx:
    case G::InvalideEx:
        break;
    }
    return F::FamAucuneEx;
}

QString NomGenreRessourceEx(TypeGenreRessourceEx AGenre)
{
    return NomValeur(AGenre);
}

QString NomsGenresRessourcesEx(const TypeGenresRessourcesEx& AGenres)
{
    QStringList noms;
    AGenres.PourChaque([&noms](TypeGenreRessourceEx AGenre) { noms << NomValeur(AGenre); });
    return noms.join(QStringLiteral(", "));
}
