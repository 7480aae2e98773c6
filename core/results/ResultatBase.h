#pragma once
// The refusals and partial successes of operations on the base: one result
// class per reason, each with its own message. The class travels with the
// result, so the client learns the reason from the class and shows the
// class's message.

#include "core/results/Resultat.h"

namespace RS_ResultatBase {
CV_RESOURCESTRING(ResultatBase, SAnnulationTraitementAvecErreur, "Erreur sur traitement comptabilisée dans les Echecs")
CV_RESOURCESTRING(ResultatBase, SAnnulationTraitementSansErreur, "Erreur sur traitement comptabilisée dans les Succes")
CV_RESOURCESTRING(ResultatBase, SDroitsInsuffisants, "Droits insuffisants")
CV_RESOURCESTRING(ResultatBase, SSuppressionElementImpossible, "Erreur(s) lors de la suppression d'un article")
CV_RESOURCESTRING(ResultatBase, SModificationElementImpossible, "Modification impossible")
CV_RESOURCESTRING(ResultatBase, SModificationElementParDefautImpossible, "C'est un article par défaut !!")
CV_RESOURCESTRING(ResultatBase, SLettreOriginaleInexistante, "Le modèle original de la lettre type est introuvable sur le disque.")
CV_RESOURCESTRING(ResultatBase, SRepertoireLettresOriginalesInexistant, "Le répertoire contenant les lettres types originales n'existe pas.")
CV_RESOURCESTRING(ResultatBase, SLoginDejaUtilise, "Cet identifiant est déjà utilisé !")
CV_RESOURCESTRING(ResultatBase, SErreurFichierPhoto, "Erreur lors de la manipulation d'un fichier photo")
CV_RESOURCESTRING(ResultatBase, SClassePrevNonConcerne1ereChaire, "La classe n'est pas soumise à la pondération de 1ère chaire")
CV_RESOURCESTRING(ResultatBase, SMefNonConcerne1ereChaire, "Le mef n'est pas soumis à la pondération de 1ère chaire")
CV_RESOURCESTRING(ResultatBase, SSuppressionTableauPartielle, "Erreur(s) lors de la suppression d'un tableau d'articles")
CV_RESOURCESTRING(ResultatBase, SModificationTableauPartielle, "Erreur(s) lors de la modification d'un tableau d'articles")
CV_RESOURCESTRING(ResultatBase, SCreationTableauPartielle, "Erreur(s) lors de la création d'un tableau d'articles")
CV_RESOURCESTRING(ResultatBase, SAJoutModifIndispoRencontreTableauPartielle, "Erreur lors de la modification des indisponibilités rencontres")
CV_RESOURCESTRING(ResultatBase, SCreationConseilsTableauPartielle, "Problème de construction de conseil pour classe")
CV_RESOURCESTRING(ResultatBase, SCreationTableauPartielleAPartirEleve, "Erreur à l'affectation des options des élèves")
CV_RESOURCESTRING(ResultatBase, SAjouterAuParticipantConseilTableauPartielle, "Erreur lors de l'ajout des indisponibilités participants conseil")
CV_RESOURCESTRING(ResultatBase, SEnleverAuParticipantConseilTableauPartielle, "Erreur lors de la suppression des indisponibilités participants conseil")
} // namespace RS_ResultatBase

// The error result of the networked base: an error, not a cancellation,
// with an empty message.
class TResultatBase : public TErreur_
{
    CV_CLASSE(TResultatBase, TErreur_)
    TResultatBase() = default;
};

// Asked of the result carried by an EResultat: the user's rights were insufficient.
struct IResultatDroitsInsuffisant : virtual IInterface
{
    CV_INTERFACE(IResultatDroitsInsuffisant, IInterface, "{CFEC5AD5-A0C1-4902-93B7-CBCD2F51D278}")
};

// A result class that differs from its base only by its message (and, where
// given, by its error and cancellation answers).
#define CV_RESULTAT_MESSAGE(Nom, NomParent, Ressource)                                               \
    CV_CLASSE(Nom, NomParent)                                                                        \
    Nom() = default;                                                                                 \
    QString GetMessage() override { return QString(Ressource); }                                    \
                                                                                                     \
public:

// Single results.

class TResultatBaseAnnulationTraitementAvecErreur : public TResultatBase
{
    CV_RESULTAT_MESSAGE(TResultatBaseAnnulationTraitementAvecErreur, TResultatBase, RS_ResultatBase::SAnnulationTraitementAvecErreur)
    Boolean EstAnnulation() override { return true; }
};

class TResultatBaseAnnulationTraitementSansErreur : public TResultat
{
    CV_RESULTAT_MESSAGE(TResultatBaseAnnulationTraitementSansErreur, TResultat, RS_ResultatBase::SAnnulationTraitementSansErreur)
    Boolean EstAnnulation() override { return true; }
};

class TResultatBaseDroitsInsuffisants : public TResultatBaseAnnulationTraitementAvecErreur, public virtual IResultatDroitsInsuffisant
{
    CV_RESULTAT_MESSAGE(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur, RS_ResultatBase::SDroitsInsuffisants)
    CV_INTERFACES(TResultatBaseDroitsInsuffisants, IResultatDroitsInsuffisant)
};

class TResultatBaseSuppressionElementImpossible : public TResultatBase
{
    CV_RESULTAT_MESSAGE(TResultatBaseSuppressionElementImpossible, TResultatBase, RS_ResultatBase::SSuppressionElementImpossible)
};

class TResultatBaseModificationElementImpossible : public TResultatBase
{
    CV_RESULTAT_MESSAGE(TResultatBaseModificationElementImpossible, TResultatBase, RS_ResultatBase::SModificationElementImpossible)
};

class TResultatBaseModificationElementParDefautImpossible : public TResultatBase
{
    CV_RESULTAT_MESSAGE(TResultatBaseModificationElementParDefautImpossible, TResultatBase,
                        RS_ResultatBase::SModificationElementParDefautImpossible)
};

class TResultatLettreOriginaleInexistante : public TResultatBase
{
    CV_RESULTAT_MESSAGE(TResultatLettreOriginaleInexistante, TResultatBase, RS_ResultatBase::SLettreOriginaleInexistante)
};

class TResultatRepertoireLettresOriginalesInexistant : public TResultatBase
{
    CV_RESULTAT_MESSAGE(TResultatRepertoireLettresOriginalesInexistant, TResultatBase,
                        RS_ResultatBase::SRepertoireLettresOriginalesInexistant)
};

class TResultatBaseLoginDejaUtilise : public TResultatBase
{
    CV_RESULTAT_MESSAGE(TResultatBaseLoginDejaUtilise, TResultatBase, RS_ResultatBase::SLoginDejaUtilise)
};

// Neither an error nor a cancellation, although its message reports an error.
class TResultatErreurFichierPhoto : public TResultat
{
    CV_RESULTAT_MESSAGE(TResultatErreurFichierPhoto, TResultat, RS_ResultatBase::SErreurFichierPhoto)
};

class TResultatBaseClassePrevNonConcerne1ereChaire : public TResultatBaseAnnulationTraitementSansErreur
{
    CV_RESULTAT_MESSAGE(TResultatBaseClassePrevNonConcerne1ereChaire, TResultatBaseAnnulationTraitementSansErreur,
                        RS_ResultatBase::SClassePrevNonConcerne1ereChaire)
};

class TResultatBaseMefNonConcerne1ereChaire : public TResultatBaseAnnulationTraitementSansErreur
{
    CV_RESULTAT_MESSAGE(TResultatBaseMefNonConcerne1ereChaire, TResultatBaseAnnulationTraitementSansErreur,
                        RS_ResultatBase::SMefNonConcerne1ereChaire)
};

// Partial-array results: an error when an element failed, a cancellation
// when nothing succeeded and every failure was a cancellation.

class TResultatBaseSuppressionTableauPartielle : public TResultatOperationTableau
{
    CV_RESULTAT_MESSAGE(TResultatBaseSuppressionTableauPartielle, TResultatOperationTableau, RS_ResultatBase::SSuppressionTableauPartielle)
};

class TResultatBaseModificationTableauPartielle : public TResultatOperationTableau
{
    CV_RESULTAT_MESSAGE(TResultatBaseModificationTableauPartielle, TResultatOperationTableau, RS_ResultatBase::SModificationTableauPartielle)
};

class TResultatBaseCreationTableauPartielle : public TResultatOperationTableau
{
    CV_RESULTAT_MESSAGE(TResultatBaseCreationTableauPartielle, TResultatOperationTableau, RS_ResultatBase::SCreationTableauPartielle)
};

class TResultatBaseAJoutModifIndispoRencontreTableauPartielle : public TResultatOperationTableau
{
    CV_RESULTAT_MESSAGE(TResultatBaseAJoutModifIndispoRencontreTableauPartielle, TResultatOperationTableau,
                        RS_ResultatBase::SAJoutModifIndispoRencontreTableauPartielle)
};

class TResultatBaseCreationConseilsTableauPartielle : public TResultatOperationTableau
{
    CV_RESULTAT_MESSAGE(TResultatBaseCreationConseilsTableauPartielle, TResultatOperationTableau,
                        RS_ResultatBase::SCreationConseilsTableauPartielle)
};

class TResultatBaseCreationTableauPartielleAPartirEleve : public TResultatOperationTableau
{
    CV_RESULTAT_MESSAGE(TResultatBaseCreationTableauPartielleAPartirEleve, TResultatOperationTableau,
                        RS_ResultatBase::SCreationTableauPartielleAPartirEleve)
};

class TResultatBaseAjouterAuParticipantConseilTableauPartielle : public TResultatOperationTableau
{
    CV_RESULTAT_MESSAGE(TResultatBaseAjouterAuParticipantConseilTableauPartielle, TResultatOperationTableau,
                        RS_ResultatBase::SAjouterAuParticipantConseilTableauPartielle)
};

class TResultatBaseEnleverAuParticipantConseilTableauPartielle : public TResultatOperationTableau
{
    CV_RESULTAT_MESSAGE(TResultatBaseEnleverAuParticipantConseilTableauPartielle, TResultatOperationTableau,
                        RS_ResultatBase::SEnleverAuParticipantConseilTableauPartielle)
};

// New empty results, self-freeing, handed out through their edit interface.
Ref<IEditionResultatOperationTableau> ResultatSuppressionTableauPartielle(Boolean AIdentTolerant);
Ref<IEditionResultatOperationTableau> ResultatModificationTableauPartielle(Boolean AIdentTolerant);
Ref<IEditionResultatOperationTableau> ResultatCreationTableauPartielle(Boolean AIdentTolerant);

// Exceptions of the base operations, each with a title.
class EExceptionValeurObligatoire : public EExceptionSerialisableAvecTitre
{
    CV_EXCEPTION(EExceptionValeurObligatoire, EExceptionSerialisableAvecTitre)
};

class EExceptionDoublon : public EExceptionSerialisableAvecTitre
{
    CV_EXCEPTION(EExceptionDoublon, EExceptionSerialisableAvecTitre)
};

class EErreurModificationImpossible : public EExceptionSerialisableAvecTitre
{
    CV_EXCEPTION(EErreurModificationImpossible, EExceptionSerialisableAvecTitre)
};

class EErreurCreationImpossible : public EExceptionSerialisableAvecTitre
{
    CV_EXCEPTION(EErreurCreationImpossible, EExceptionSerialisableAvecTitre)
};

class EErreurSuppressionImpossible : public EExceptionSerialisableAvecTitre
{
    CV_EXCEPTION(EErreurSuppressionImpossible, EExceptionSerialisableAvecTitre)
};

// Declares the meta-information (with instanciators) of every class above.
void InitialiserUnite_ResultatBase();
