#pragma once
// The product's base object: the in-memory working copy of one base, with
// its parameter sets, tables, kind associations and request objects (the
// lists are in model/OBBaseXi.decl.toml). Built by Nouveau<TBaseXiOB>(...):
// a failure anywhere in the build frees the partly built base and passes
// the exception on.

#include "model/OBBaseXi.decl.h"

#include "core/calendar/Type_GenreRessourceSourceIdentifiant.h"
#include "core/trace/ServicesApplication.h"
#include "model/I_AdministresBase.h"
#include "model/Type_Modifiant.h"

#include <functional>

// The interface of the connected user's rights guard, declared by the users
// base's layer above this one; the base registers the guard under it.
inline constexpr TGUID GUID_GestionDroitsFonctionnelsBase = GuidDe("{AC8CE394-E4E1-4BBD-AC23-EC725B5CD058}");

// A reference of an article that designates nothing.
struct TypeReferenceInvalide
{
    TXiClientServeur_* Table = nullptr;
    Cardinal Numero = 0;
    QString Champ;
};

class TBaseXiOB : public TBaseXiOB_Base
{
    CV_CLASSE(TBaseXiOB, TBaseXiOB_Base)

    // Every interface is registered in the base's own extension dictionary
    // (the rights guard under GUID_GestionDroitsFonctionnelsBase); a nil one
    // is left out, and a build that needs it fails.
    TBaseXiOB(Integer ANumero, const Ref<IGestionUtilisateurConnecte>& AGestionUtilisateurConnecte,
              const Ref<IInformationApplication>& AInformationApplication, const Ref<IInterface>& AGestionDroits,
              const Ref<IGestionBaseUtilisateurs>& AGestionBaseUtilisateurs,
              const Ref<IInfosServeurDonneesEnCours>& AInfosServeurDonnees);

    // The parameter sets back to their initial values, the time frame from
    // the Monday nearest to the clock's day (the SQL import keeps its own).
    void ReinitialiserParametres();
    // The base's clock (Now by default), for the reset.
    void SetHorloge(std::function<TDateTime()> AHorloge) { FHorloge = std::move(AHorloge); }

    // The defaults of a freshly emptied base: the parameter sets' reset.
    void InitialiserBaseVide() override { ReinitialiserParametres(); }

    // After each load: the initial-article managers find and protect their
    // tables' initial articles again (protections live in memory and go with
    // every emptying), read-only: nothing is created. A manager that fails
    // leaves its table as it is, as when the steps run on a new table.
    void ApresLecture() override;

    // Every declared reference of every article, table by table in the
    // base's order, articles by number, fields in declaration order.
    QList<TypeReferenceInvalide> VerifierReferences() const;

    // The table of a resource kind of the identity sources; nil without one.
    TXiClientServeur_* TableParGenreRessourceSourceIdentifiant(TypeGenreRessourceSourceIdentifiant AGenre) const;
    QString GetCarteIdentite() const;
    // The connected user's copy (number 0 without one).
    TypeModifiant ModifiantCourant() const;
    static TypeModifiant ModifiantRessource(Cardinal ANumero) { return TypeModifiant{TypeGenreModifiant::dmRessource, ANumero}; }

protected:
    Ref<IGestionUtilisateurConnecte> GestionUtilisateurConnecte() const override { return FGestionUtilisateurConnecte; }
    // "Extension non recensée ..." when none was given.
    Ref<IGestionBaseUtilisateurs> GestionBaseUtilisateurs() const override;

private:
    Ref<IGestionUtilisateurConnecte> FGestionUtilisateurConnecte;
    std::function<TDateTime()> FHorloge;
};
