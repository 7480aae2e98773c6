#include "model/Type_GenreFamilles.h"

#include "core/containers/Ensembles.h"

#include <QStringList>

namespace {
constexpr int NombreGenres = NombreValeursEnum<TypeGenreFamilles>();
}

TypeGenreFamilles GenreFamilleDepuisLibelle(const QString& ALibelle)
{
    for (int i = 0; i < NombreGenres; ++i)
        if (LibelleGenreFamille(TypeGenreFamilles(i)) == ALibelle)
            return TypeGenreFamilles(i);
    return TypeGenreFamilles::GF_Matieres;
}

QString GenreFamilleVersTexte(TypeGenreFamilles AGenre)
{
    return NomValeur(AGenre);
}

TypeGenreFamilles GenreFamilleDepuisTexte(const QString& ATexte)
{
    for (int i = 0; i < NombreGenres; ++i)
        if (NomValeur(TypeGenreFamilles(i)) == ATexte)
            return TypeGenreFamilles(i);
    return TypeGenreFamilles::GF_Matieres;
}

QString GenresFamillesVersTexte(const TypeGenresFamilles& AGenres)
{
    QStringList noms;
    AGenres.PourChaque([&noms](TypeGenreFamilles AGenre) { noms << NomValeur(AGenre); });
    return noms.join(QStringLiteral(", "));
}

bool GenresFamillesSeCroisent(const TypeGenresFamilles& A, const TypeGenresFamilles& B)
{
    return !(A * B).EstVide();
}

TypeArrayOfGenreFamilles ListeGenresFamilles(bool AAvecPeriodesNotation, bool AAvecPanneauxLumineux, bool AAvecStages,
                                             bool AAvecCursus, bool AAvecEleves)
{
    using G = TypeGenreFamilles;
    TypeEnsembleString libelles;
    for (int i = 0; i < NombreGenres; ++i) {
        const G genre = G(i);
        bool offert = genre != G::GF_CalendriersNotation;
        if (genre == G::GF_PeriodesNotation)
            offert = AAvecPeriodesNotation && AAvecEleves;
        else if (genre == G::GF_PanneauLumineux)
            offert = AAvecPanneauxLumineux;
        else if (genre == G::GF_Entreprises || genre == G::GF_MaitresDeStage)
            offert = AAvecStages && AAvecEleves;
        else if (genre == G::GF_Cursus || genre == G::GF_Modules)
            offert = AAvecCursus;
        else if (genre == G::GF_Eleves)
            offert = AAvecEleves;
        if (offert)
            libelles.Add(LibelleGenreFamille(genre));
    }
    TypeArrayOfGenreFamilles resultat;
    for (const QString& libelle : libelles)
        resultat.append(GenreFamilleDepuisLibelle(libelle));
    return resultat;
}

TypeGenreFamilles GenreFamilleExVersGenreFamille(TypeGenreFamilleEx AGenre)
{
    using F = TypeGenreFamilleEx;
    using G = TypeGenreFamilles;
    switch (AGenre) {
    case F::FamProfesseurEx:
        return G::GF_Professeurs;
    case F::FamClasseEx:
        return G::GF_Classes;
    case F::FamSalleEx:
        return G::GF_Salles;
    case F::FamEleveEx:
        return G::GF_Eleves;
    case F::FamMatiereEx:
        return G::GF_Matieres;
    case F::FamCursusEx:
        return G::GF_Cursus;
    case F::FamModuleEx:
        return G::GF_Modules;
    case F::FamCalendrierEx:
        return G::GF_Calendriers;
    case F::FamEntrepriseEx:
        return G::GF_Entreprises;
    case F::FamMaitreDeStageEx:
        return G::GF_MaitresDeStage;
    case F::FamCalendrierNotationEx:
        return G::GF_CalendriersNotation;
    case F::FamPeriodeNotationEx:
        return G::GF_PeriodesNotation;
    case F::FamTypologieCoursEx:
        return G::GF_TypologiesCours;
    default:
        break;
    }
    return G::GF_Cours;
}
