#pragma once
// The resources of courses: lookups by kind, display names, memos, the
// questions asked of a class's report-card template, and the record of a
// new resource of each kind.

#include "model/ParametresOB_Configuration.h"
#include "model/ParametresOB_Notation.h"
#include "model/ParametresOB_StatutProfesseur.h"
#include "model/ParametresOB_Temps.h"
#include "model/TableCP_FichierExterne.h"
#include "model/TableCP_O365.h"
#include "model/TableOB_AutorisationProfesseur.h"
#include "model/TableOB_Calendrier.h"
#include "model/TableOB_Civilite.h"
#include "model/TableOB_CopieUtilisateur.h"
#include "model/TableOB_CoutHoraire.h"
#include "model/TableOB_Formation.h"
#include "model/TableOB_Lieu.h"
#include "model/TableOB_MaquetteBulletin.h"
#include "model/TableOB_MaquetteRecapECTS.h"
#include "model/TableOB_MaquetteReleve.h"
#include "model/TableOB_Mutuelle.h"
#include "model/TableOB_Pays.h"
#include "model/TableOB_Province.h"
#include "model/TableOB_Ressource.decl.h"
#include "model/TableOB_Site.h"
#include "model/TableOB_StatutProfesseur.h"
#include "model/Type_GenreFamilles.h"
#include "model/Type_GenreRessource.h"
#include "model/Type_ProtectionAcces.h"
#include "model/Type_RessourceEx.h"

// A set of kinds of resource: bit i for the kind of ordinal i. Only the
// bits below 8 name kinds.
using TypeMasqueGenresRessource = Cardinal;

constexpr TypeMasqueGenresRessource MasqueGenresRessource(std::initializer_list<TypeGenreRessource> AGenres)
{
    TypeMasqueGenresRessource m = 0;
    for (TypeGenreRessource g : AGenres)
        m |= 1u << unsigned(g);
    return m;
}

// The grey of a new resource.
inline constexpr TypeCouleur CCouleurRessourceParDefaut = 0x808080;

// Memo shaping: 1 every line break becomes the separator; 2 the first line
// alone (ACoupe tells it was cut); 3 the line of that index, or the whole
// text when there is no such line; any other mode the text unchanged.
QString MettreEnFormeMemo(const QString& ATexte, Integer AMode, Integer AIndiceLigne, const QString& ASeparateur,
                          bool& ACoupe);

TypeGenreFamilles GenreRessourceExVersGenreFamille(TypeGenreRessourceEx AGenre);

class TXiRessource : public TXiRessource_Base
{
    CV_CLASSE(TXiRessource, TXiRessource_Base)

    using TXiRessource_Base::TXiRessource_Base;

    bool EstDeGenre(Cardinal ANumero, TypeMasqueGenresRessource AGenres) const;
    bool AvecJoursParAnMaximum(Cardinal ANumero) const;
    TCardinalDynArray ListeRessourcesDuGenre(TypeGenreRessource AGenre) const { return ListeParGenre(AGenre); }
    TCardinalDynArray ListeRessourcesDesGenres(TypeMasqueGenresRessource AGenres) const;
    Integer NombreRessourcesDuGenre(TypeGenreRessource AGenre) const { return Integer(ListeParGenre(AGenre).size()); }
    Integer NombreRessourcesDesGenres(TypeMasqueGenresRessource AGenres) const;
    // The existing numbers of the list whose kind is in the set, sorted,
    // without repeats.
    TCardinalDynArray FiltrerParGenres(const TCardinalDynArray& ANumeros, TypeMasqueGenresRessource AGenres) const;

    // The questions asked of the class's report-card template; false
    // without one.
    bool AvecMoyenneGeneraleCorrigee(Cardinal ANumero) const;
    bool AvecMoyennes(Cardinal ANumero) const;
    bool AvecNiveaux(Cardinal ANumero) const;

    // InvalideEx, 0 when absent.
    TypeRessourceEx GetRessourceEx(Cardinal ANumero) const;
    TypeEnsembleRessourceEx EnsembleRessourcesEx(const TCardinalDynArray& ANumeros) const;

    // A teacher's civility title and first name when asked; the name alone
    // for other kinds.
    QString NomAvecCivilite(Cardinal ANumero, bool AAvecCivilite, bool AAvecPrenom) const;
    // One blank for a resource without identifier; empty when absent.
    QString GetIdentifiant(Cardinal ANumero) const;
    QString GetMemo(Cardinal ANumero, Integer AMode, Integer AIndiceLigne, const QString& ASeparateur) const;
    QString GetMemo(Cardinal ANumero, Integer AMode, Integer AIndiceLigne, const QString& ASeparateur, bool& ACoupe) const;
    QString GetLibelleFormation(Cardinal ANumero) const;

    // Fields of a class; the defaults for any other resource.
    bool EstMoyenneGeneraleDesServices(Cardinal ANumero) const;
    bool GetAfficherMoyenneDesModules(Cardinal ANumero) const;
    TypeMethodeCalculMoyenneGenerale GetMethodeCalculMoyenneGenerale(Cardinal ANumero) const;
    TypeMethodeCalculMoyenneAnnuelle GetMethodeCalculMoyenneAnnuelle(Cardinal ANumero) const;

    bool EstModifiable(Cardinal) override { return true; }
    bool EstSupprimable(Cardinal) override { return true; }

    // The record of a new resource of the record's kind.
    void InitialiserEnregistrement(TypeRessource& ARessource) override { InitialiserContenu(ARessource, ARessource.Genre); }
    void InitialiserContenu(TypeRessource& ARessource, TypeGenreRessource AGenre);

private:
    const TypeRessource* Classe(Cardinal ANumero) const
    {
        const TypeRessource* r = Contenu(ANumero);
        return r && r->Genre == TypeGenreRessource::Classe ? r : nullptr;
    }
};
