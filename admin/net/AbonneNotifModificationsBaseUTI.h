#pragma once
// Applies the changes that the server broadcasts to this client's copy of
// the user base: each table's article created, replaced or deleted by its
// Ident, the net table told before and after so that the base's publisher
// reports the change. A record whose Ident the copy does not hold changes
// nothing. A record broadcast with a password never assigned is stored as
// it is: an empty password is a value like another, never a dispensation.

#include "admin/net/NetBaseUTI.h"
#include "admin/net/NotifUTI_ModificationsBaseUTI.h"

#include "transport/invocation/InvocateursMultiples.h"

class TAbonneNotifModificationsBaseUTI : public TObjetInterfacable, public virtual INotifieurCSDiffusionModificationsBaseUTI
{
    CV_CLASSE(TAbonneNotifModificationsBaseUTI, TObjetInterfacable)
    CV_INTERFACES(TAbonneNotifModificationsBaseUTI, INotifieurCSDiffusionModificationsBaseUTI)

public:
    // Registers itself with the user base, which owns it, and subscribes to
    // the base's invoker of the broadcasts.
    static TAbonneNotifModificationsBaseUTI* Creer(TBaseXiUTI* ABaseXiUTI, TNetBaseUTI* ANetBaseUTI);

    TAbonneNotifModificationsBaseUTI(TBaseXiUTI* ABaseXiUTI, TNetBaseUTI* ANetBaseUTI);
    ~TAbonneNotifModificationsBaseUTI() override;

    void SurModificationUtilisateur(TypeGenreModifBU AGenre, const TypeUtilisateur& AUtilisateur) override;
    void SurSuppressionUtilisateur(Cardinal AIdent) override;
    void SurModificationGroupeUtilisateurs(TypeGenreModifBU AGenre, const TypeGroupeUtilisateurs& AGroupeUtilisateurs) override;
    void SurSuppressionGroupeUtilisateurs(Cardinal AIdent) override;
    void SurModificationAffectationUtilisateur(TypeGenreModifBU AGenre, const TypeAffectationUtilisateur& AAffectationUtilisateur) override;
    void SurSuppressionAffectationUtilisateur(Cardinal AIdent) override;
    void SurModificationServeurDonnees(TypeGenreModifBU AGenre, const TypeServeurDonnees& AServeurDonnees,
                                       TypeEtatServeur AEtatServeur) override;
    void SurSuppressionServeurDonnees(Cardinal AIdent) override;
    void SurModificationServeurSecondaire(TypeGenreModifBU AGenre, const TypeServeurSecondaire& AServeurSecondaire,
                                          TypeEtatServeur AEtat) override;
    void SurSuppressionServeurSecondaire(Cardinal AIdent) override;
    void SurChangementParametres(Integer ATailleMinMotDePasse, const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse) override;
    void SurModificationModeleServeurDonnees(TypeGenreModifBU AGenre, const TypeModeleServeurDonnees& AModeleServeurDonnees) override;
    void SurModificationModeleAffectationUtilisateur(TypeGenreModifBU AGenre,
                                                     const TypeModeleAffectationUtilisateur& AAffectationUtilisateur) override;
    void SurSuppressionModeleServeurDonnees(Cardinal AIdent) override;
    void SurSuppressionModeleAffectationUtilisateur(Cardinal AIdent) override;
    void SurModificationO365(TypeGenreModifBU AGenre, const TypeO365& AO365) override;
    void SurSuppressionO365(Cardinal AIdent) override;

private:
    TNetXi* NetTable(const char16_t* ANom) const;

    TBaseXiUTI* FBaseXiUTI;
    TNetBaseUTI* FNetBaseUTI;
    // Counted: the invoker outlives the net base when the user base is
    // freed last.
    Ref<IInvocateurMultiple<Ref<INotifieurCSDiffusionModificationsBaseUTI>>> FInvocateur;
};
