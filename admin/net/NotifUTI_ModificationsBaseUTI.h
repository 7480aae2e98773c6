#pragma once
// The notifications of the user base. Both interfaces are invoked remotely:
// their operation and parameter names are wire vocabulary, their order the
// index on the wire.
//
// INotifieurCSModificationsBaseUTI is what a subscriber of the user base
// hears; INotifieurCSDiffusionModificationsBaseUTI carries the changes the
// server broadcasts, each creation or modification with the whole record.

#include "admin/Types_BaseUtilisateurs.decl.h"

#include "model/Type_OptionGenerationMotDePasse.h"

#include "transport/invocation/Relais.h"

struct INotifieurCSModificationsBaseUTI : virtual IInterface
{
    CV_INTERFACE(INotifieurCSModificationsBaseUTI, IInterface, "{6B2D9E14-7C3A-4F58-A1E6-29D40B7C5F83}")
    virtual void SurChangementUtilisateur() = 0;
    virtual void SurChangementGroupeUtilisateurs() = 0;
    virtual void SurChangementAffectationUtilisateur() = 0;
    virtual void SurChangementEtatServeurDonnees(const TGUID& AIdInterlocuteurLocal, const TGUID& AIdInterlocuteurSource,
                                                 const QString& AGUIDServeurDonnees, TypeEtatServeur AEtat) = 0;
    virtual void SurChangementEtatServeurSecondaire(const TGUID& AIdInterlocuteurLocal, const TGUID& AIdInterlocuteurSource,
                                                    const QString& AGUIDServeurSecondaire, TypeEtatServeur AEtat) = 0;
};
CV_OPERATIONS(INotifieurCSModificationsBaseUTI, CV_OP(SurChangementUtilisateur), CV_OP(SurChangementGroupeUtilisateurs),
              CV_OP(SurChangementAffectationUtilisateur),
              CV_OP(SurChangementEtatServeurDonnees, "AIdInterlocuteurLocal", "AIdInterlocuteurSource", "AGUIDServeurDonnees", "AEtat"),
              CV_OP(SurChangementEtatServeurSecondaire, "AIdInterlocuteurLocal", "AIdInterlocuteurSource", "AGUIDServeurSecondaire",
                    "AEtat"))

struct INotifieurCSDiffusionModificationsBaseUTI : virtual IInterface
{
    CV_INTERFACE(INotifieurCSDiffusionModificationsBaseUTI, IInterface, "{D47A1C85-3E92-4B06-8F5D-C1B8E2A60947}")
    virtual void SurModificationUtilisateur(TypeGenreModifBU AGenre, const TypeUtilisateur& AUtilisateur) = 0;
    virtual void SurSuppressionUtilisateur(Cardinal AIdent) = 0;
    virtual void SurModificationGroupeUtilisateurs(TypeGenreModifBU AGenre, const TypeGroupeUtilisateurs& AGroupeUtilisateurs) = 0;
    virtual void SurSuppressionGroupeUtilisateurs(Cardinal AIdent) = 0;
    virtual void SurModificationAffectationUtilisateur(TypeGenreModifBU AGenre, const TypeAffectationUtilisateur& AAffectationUtilisateur) = 0;
    virtual void SurSuppressionAffectationUtilisateur(Cardinal AIdent) = 0;
    virtual void SurModificationServeurDonnees(TypeGenreModifBU AGenre, const TypeServeurDonnees& AServeurDonnees,
                                               TypeEtatServeur AEtatServeur) = 0;
    virtual void SurSuppressionServeurDonnees(Cardinal AIdent) = 0;
    virtual void SurModificationServeurSecondaire(TypeGenreModifBU AGenre, const TypeServeurSecondaire& AServeurSecondaire,
                                                  TypeEtatServeur AEtat) = 0;
    virtual void SurSuppressionServeurSecondaire(Cardinal AIdent) = 0;
    virtual void SurChangementParametres(Integer ATailleMinMotDePasse,
                                         const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse) = 0;
    virtual void SurModificationModeleServeurDonnees(TypeGenreModifBU AGenre, const TypeModeleServeurDonnees& AModeleServeurDonnees) = 0;
    virtual void SurModificationModeleAffectationUtilisateur(TypeGenreModifBU AGenre,
                                                             const TypeModeleAffectationUtilisateur& AAffectationUtilisateur) = 0;
    virtual void SurSuppressionModeleServeurDonnees(Cardinal AIdent) = 0;
    virtual void SurSuppressionModeleAffectationUtilisateur(Cardinal AIdent) = 0;
    virtual void SurModificationO365(TypeGenreModifBU AGenre, const TypeO365& AO365) = 0;
    virtual void SurSuppressionO365(Cardinal AIdent) = 0;
};
CV_OPERATIONS(INotifieurCSDiffusionModificationsBaseUTI, CV_OP(SurModificationUtilisateur, "AGenre", "AUtilisateur"),
              CV_OP(SurSuppressionUtilisateur, "AIdent"), CV_OP(SurModificationGroupeUtilisateurs, "AGenre", "AGroupeUtilisateurs"),
              CV_OP(SurSuppressionGroupeUtilisateurs, "AIdent"),
              CV_OP(SurModificationAffectationUtilisateur, "AGenre", "AAffectationUtilisateur"),
              CV_OP(SurSuppressionAffectationUtilisateur, "AIdent"),
              CV_OP(SurModificationServeurDonnees, "AGenre", "AServeurDonnees", "AEtatServeur"),
              CV_OP(SurSuppressionServeurDonnees, "AIdent"), CV_OP(SurModificationServeurSecondaire, "AGenre", "AServeurSecondaire", "AEtat"),
              CV_OP(SurSuppressionServeurSecondaire, "AIdent"),
              CV_OP(SurChangementParametres, "ATailleMinMotDePasse", "AOptionsGenerationMotDePasse"),
              CV_OP(SurModificationModeleServeurDonnees, "AGenre", "AModeleServeurDonnees"),
              CV_OP(SurModificationModeleAffectationUtilisateur, "AGenre", "AAffectationUtilisateur"),
              CV_OP(SurSuppressionModeleServeurDonnees, "AIdent"), CV_OP(SurSuppressionModeleAffectationUtilisateur, "AIdent"),
              CV_OP(SurModificationO365, "AGenre", "AO365"), CV_OP(SurSuppressionO365, "AIdent"))

CV_RELAIS(INotifieurCSModificationsBaseUTI)
    CV_RELAYER(SurChangementUtilisateur, 0)
    CV_RELAYER(SurChangementGroupeUtilisateurs, 0)
    CV_RELAYER(SurChangementAffectationUtilisateur, 0)
    CV_RELAYER(SurChangementEtatServeurDonnees, 4)
    CV_RELAYER(SurChangementEtatServeurSecondaire, 4)
CV_FIN_RELAIS

CV_RELAIS(INotifieurCSDiffusionModificationsBaseUTI)
    CV_RELAYER(SurModificationUtilisateur, 2)
    CV_RELAYER(SurSuppressionUtilisateur, 1)
    CV_RELAYER(SurModificationGroupeUtilisateurs, 2)
    CV_RELAYER(SurSuppressionGroupeUtilisateurs, 1)
    CV_RELAYER(SurModificationAffectationUtilisateur, 2)
    CV_RELAYER(SurSuppressionAffectationUtilisateur, 1)
    CV_RELAYER(SurModificationServeurDonnees, 3)
    CV_RELAYER(SurSuppressionServeurDonnees, 1)
    CV_RELAYER(SurModificationServeurSecondaire, 3)
    CV_RELAYER(SurSuppressionServeurSecondaire, 1)
    CV_RELAYER(SurChangementParametres, 2)
    CV_RELAYER(SurModificationModeleServeurDonnees, 2)
    CV_RELAYER(SurModificationModeleAffectationUtilisateur, 2)
    CV_RELAYER(SurSuppressionModeleServeurDonnees, 1)
    CV_RELAYER(SurSuppressionModeleAffectationUtilisateur, 1)
    CV_RELAYER(SurModificationO365, 2)
    CV_RELAYER(SurSuppressionO365, 1)
CV_FIN_RELAIS
