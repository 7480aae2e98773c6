#pragma once
// The articles a user base must never lack (a data server in single-server
// mode, the supervisor, the guest, an administration group) and those a new
// base starts with (a modification group and a consultation group). Each
// manager looks its article up first and asks the user base's services to
// create it only when it is missing and creation is allowed; a service that
// fails is ignored: the base still opens, the article is made later.

#include "admin/BaseXiUTI.h"

#include "core/xi/TransactionsContrats.h"

class TGestionnaireArticlesInitiauxUTI : public TGestionnaireArticlesInitiaux
{
    CV_CLASSE(TGestionnaireArticlesInitiauxUTI, TGestionnaireArticlesInitiaux)

public:
    explicit TGestionnaireArticlesInitiauxUTI(TBaseXiUTI* ABaseXiUTI) : FBaseXiUTI(ABaseXiUTI) {}
    TBaseXiUTI* BaseXiUTI() const { return FBaseXiUTI; }

    // The data server of that system name, created when absent and allowed; 0 when none.
    Cardinal TrouverOuCreerServeurDonnees(bool ACreationInterdite, const QString& ANomSysteme);

private:
    TBaseXiUTI* FBaseXiUTI;
};

class TGestionnaireServeursDonneesInitiaux : public TGestionnaireArticlesInitiauxUTI
{
    CV_CLASSE(TGestionnaireServeursDonneesInitiaux, TGestionnaireArticlesInitiauxUTI)

public:
    using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
};

// The data server "MonoServeur", which the data-server table protects.
class TGestionnaireServeursDonneesInitiauxMonoServeur : public TGestionnaireServeursDonneesInitiaux
{
    CV_CLASSE(TGestionnaireServeursDonneesInitiauxMonoServeur, TGestionnaireServeursDonneesInitiaux)

public:
    using TGestionnaireServeursDonneesInitiaux::TGestionnaireServeursDonneesInitiaux;
    void InitialiserArticles(Boolean ACreationInterdite) override;
};

// The supervisor and the guest, found by their kind whatever their login.
class TGestionnaireUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI
{
    CV_CLASSE(TGestionnaireUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI)

public:
    using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
    void InitialiserArticles(Boolean ACreationInterdite) override;
    Cardinal TrouverOuCreerUtilisateur(bool ACreationInterdite, const QString& ACivilite, const QString& ANom, const QString& APrenom,
                                       const TypeLoginChiffre& ALogin, TypeGenreUtilisateur AGenre);
};

class TGestionnaireGroupesUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI
{
    CV_CLASSE(TGestionnaireGroupesUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI)

public:
    using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
    // The administration group: by origin when the base designates it, else
    // any group of level GA_Admin will do.
    void InitialiserArticles(Boolean ACreationInterdite) override;
    virtual TypeDroitsGenreClientMetier DroitsParDefaut(TypeGenreAutorisation AAutorisation) = 0;

    Cardinal TrouverOuCreerGroupe(bool ACreationInterdite, TypeGenreAutorisation AAutorisation, const QString& ANom,
                                  const TypeConnexionAutoriseeGenreClientMetier& AConnexion, const TypeDroitsGenreClientMetier& ADroits);
    Cardinal TrouverOuCreerGroupeParOrigine(bool ACreationInterdite, TypeGenreAutorisation AAutorisation,
                                            TypeOrigineCreationGroupeUtilisateur AOrigine, const QString& ANom,
                                            const TypeConnexionAutoriseeGenreClientMetier& AConnexion,
                                            const TypeDroitsGenreClientMetier& ADroits);
};

// This product's groups: "Modification" and "Consultation" in a new base.
class TGestionnaireGroupesUtilisateursInitiauxOB : public TGestionnaireGroupesUtilisateursInitiaux
{
    CV_CLASSE(TGestionnaireGroupesUtilisateursInitiauxOB, TGestionnaireGroupesUtilisateursInitiaux)

public:
    using TGestionnaireGroupesUtilisateursInitiaux::TGestionnaireGroupesUtilisateursInitiaux;
    // Only for a groups table that was empty.
    void CompleterArticles(Cardinal ANombreArticlesAvant) override;
    // The timetable client gets the level's default rights, the other none.
    TypeDroitsGenreClientMetier DroitsParDefaut(TypeGenreAutorisation AAutorisation) override;
};
