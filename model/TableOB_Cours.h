#pragma once
// The courses of the base: their placement state, weeks and places, the
// lookups by parenthood, reference and author, and the compaction lock that
// bulk treatments hold while they change several courses.

#include "model/ParametresOB_Temps.h"
#include "model/TableOB_CopieUtilisateur.h"
#include "model/TableOB_Cours.decl.h"
#include "model/TableOB_Matiere.h"
#include "model/TableOB_Ponderation.h"
#include "model/TableOB_Ressource.h"
#include "model/TableOB_Site.h"
#include "model/TableOB_TypologieCours.h"
#include "model/Type_EtatCours.h"
#include "model/Type_GenreCompactabilite.h"
#include "model/Type_GenreDomaine.decl.h"
#include "model/Type_IntervalPlaces.h"
#include "model/Type_MobiliteCours.decl.h"

class TXiCours : public TXiCours_Base
{
    CV_CLASSE(TXiCours, TXiCours_Base)

    using TXiCours_Base::TXiCours_Base;

    // Simple, to be placed, past the last place of the week, splittable
    // without overlap, subject 1, the default weightings and the "Aucun"
    // typology, free access, in the base.
    void InitialiserEnregistrement(TypeCours& ACours) override;

    // Lists by author and owner.
    TCardinalDynArray ListeParCreateur(Cardinal ANumero, TypeGenreModifiant AGenre) const;
    TCardinalDynArray ListeParDernierModifiant(Cardinal ANumero, TypeGenreModifiant AGenre) const;
    TCardinalDynArray ListeCoursPeres() const { return ListeParParente(TypeParenteCours::CoursPere); }
    TCardinalDynArray ListeCoursSimples() const { return ListeParParente(TypeParenteCours::CoursSimple); }
    TCardinalDynArray ListeCoursFils() const { return ListeParParente(TypeParenteCours::CoursFils); }
    bool ExisteReference(const QString& AReference) const { return IndexReference()->ChercherNumero(CleReference(AReference)) != 0; }
    // The union of the potential weeks; EExceptionArticleInexistant for an
    // absent number.
    TypeDomaine UnionDomainesPotentiels(TTableauOuvert<Cardinal> ANumeros) const;

    // Predicates: false for an absent course.
    bool EstImposeOuTjsPose(Cardinal ANumero) const;
    bool EstPlace(Cardinal ANumero) const;
    bool EstCoursPere(Cardinal ANumero) const { return ParenteEst(ANumero, TypeParenteCours::CoursPere); }
    bool EstCoursFils(Cardinal ANumero) const { return ParenteEst(ANumero, TypeParenteCours::CoursFils); }
    bool EstCoursSimple(Cardinal ANumero) const { return ParenteEst(ANumero, TypeParenteCours::CoursSimple); }
    bool EstAppelObligatoire(Cardinal ANumero) const;
    bool EstPersistantEnBase(Cardinal ANumero) const;
    bool EstSuperposable(Cardinal ANumero) const;
    bool EstFractionnable(Cardinal ANumero) const;
    bool EstSurUneSeuleSemaine(Cardinal ANumero) const;
    // The weeks of the course for a placement test share a week with the
    // domain: its potential weeks for a parent course or one that failed or
    // waits, its weeks otherwise.
    bool DomaineEffectifIntersecte(Cardinal ANumero, const TypeDomaine& ADomaine) const;
    bool AuMoinsUnSuperposable(TTableauOuvert<Cardinal> ANumeros) const;

    // Accessors: empty values for an absent course.
    TypeIntervalPlaces GetIntervalPlaces(Cardinal ANumero) const;
    // Its weeks when placed, its potential weeks otherwise.
    TypeDomaine DomaineEffectif(Cardinal ANumero) const;
    TypeDomaine GetDomaine(Cardinal ANumero, TypeGenreDomaine AGenre) const;
    // The base course of a local course, else the course itself.
    Cardinal GetNumeroCoursReel(Cardinal ANumero) const;
    QString GetMemo(Cardinal ANumero, Integer AMode, Integer ALigne, const QString& ASeparateur) const;
    QString GetMemoFormate(Cardinal ANumero, Integer AMode, Integer ALigne, const QString& ASeparateur, bool& ATronque) const;
    Integer NombreLignesMemo(Cardinal ANumero) const;
    // Determine for an absent course.
    TypeMobiliteCours GetMobilite(Cardinal ANumero) const;
    // False for an absent course.
    bool NombreSemainesAtteignable(Cardinal ANumero) const;

    // The compaction lock.
    void IncrementerNiveau() { ++FNiveauCompactage; }
    void DecrementerNiveau()
    {
        if (FNiveauCompactage > 0)
            --FNiveauCompactage;
    }
    bool EstCompactageVerrouille() const { return FNiveauCompactage > 0; }
    Cardinal NiveauCompactage() const { return FNiveauCompactage; }

private:
    static TypeCours CleReference(const QString& AReference)
    {
        TypeCours cle;
        cle.Reference = AReference;
        return cle;
    }
    bool ParenteEst(Cardinal ANumero, TypeParenteCours AParente) const;

    Cardinal FNiveauCompactage = 0;
};
