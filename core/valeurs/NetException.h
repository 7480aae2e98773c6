#pragma once
// The exceptions of the networked base: failures that stop reading,
// writing or converting a base. Each carries the result gathered so far and
// travels with its class.

#include "core/results/Resultat.h"

#include "compat/rtl/Types.h"

namespace RS_NetException {
CV_RESOURCESTRING(NetException, STitreLectureImpossible, "Lecture de la base impossible")
CV_RESOURCESTRING(NetException, SMessageLectureImpossible, "Lecture de ce fichier de données impossible !")
CV_RESOURCESTRING(NetException, STitreMajConsult, "Mettez à jour votre version de consultation de %s !")
CV_RESOURCESTRING(NetException, STitreMaj, "Mettez à jour %s !")
CV_RESOURCESTRING(NetException, SMessageMaj, "Pour pouvoir ouvrir cette base, vous devez installer la dernière version de")
CV_RESOURCESTRING(NetException, SMenuAssistance, "Assistance")
CV_RESOURCESTRING(NetException, SMenuMiseAJour, "Mise à jour...")
} // namespace RS_NetException

class EExceptionNet : public EResultat
{
    CV_EXCEPTION(EExceptionNet, EResultat)
};

// Raises an exception of class E carrying a new error with AMessage.
template <class E>
[[noreturn]] void LeverErreurNet(const QString& AMessage)
{
    throw E(Nouveau<TErreur>(AMessage));
}

#define CV_EXCEPTION_NET(Nom, Parent) \
    class Nom : public Parent         \
    {                                 \
        CV_EXCEPTION(Nom, Parent)     \
    };

// Declared for a cancellation by the user; the client never raises it.
CV_EXCEPTION_NET(EExceptionAbandonUtilisateur, EExceptionNet)
CV_EXCEPTION_NET(EExceptionDeserializationNetDonnee, EExceptionNet)
// A base flux is malformed: signature, version, sizes, counts.
CV_EXCEPTION_NET(EExceptionLectureStream, EExceptionNet)
CV_EXCEPTION_NET(EExceptionLectureFichier, EExceptionNet)
CV_EXCEPTION_NET(EExceptionFormatFichierInconnu, EExceptionNet)
CV_EXCEPTION_NET(EExceptionFichierManquant, EExceptionNet)
CV_EXCEPTION_NET(EExceptionLectureCommandesSurConversion, EExceptionNet)
CV_EXCEPTION_NET(EExceptionLectureConflitCommandeCreationArticleInitial, EExceptionNet)
CV_EXCEPTION_NET(EExceptionSerializationNetDonnee, EExceptionNet)
CV_EXCEPTION_NET(EExceptionEcritureFichier, EExceptionNet)
// The operating system refused a write or a flush.
CV_EXCEPTION_NET(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier)
CV_EXCEPTION_NET(EExceptionEcritureCommande, EExceptionNet)
CV_EXCEPTION_NET(EExceptionSerialisationArticle, EExceptionNet)
CV_EXCEPTION_NET(EExceptionDeserialisationArticle, EExceptionNet)
CV_EXCEPTION_NET(EExceptionVerrouillageFichier, EExceptionNet)
CV_EXCEPTION_NET(EExceptionControlePostLecture, EExceptionNet)
CV_EXCEPTION_NET(EExceptionControlePreEcriture, EExceptionNet)

CV_ENUM(TypeCauseAbandonLecture, PasDErreur, VersionUlterieure, ResterSilencieux, CausePreRenseignee, ErreurInconnue)

// Reading a base is abandoned, with a cause, a title and a message.
class EExceptionAbandonLecture : public EExceptionNet
{
    CV_EXCEPTION(EExceptionAbandonLecture, EExceptionNet)

    EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, IResultat* AErreur);

    // The default texts unless the cause asks for silence or the caller
    // already gave its own.
    virtual void DeterminerMessageEtTitreSelonCause();
    void AffecterMessageEtTitre(const QString& AMessage, const QString& ATitre);

    TypeCauseAbandonLecture Cause() const { return FCause; }
    QString Titre() const { return FTitre; }

protected:
    TypeCauseAbandonLecture FCause = TypeCauseAbandonLecture::PasDErreur;
    QString FTitre;
};

// The base was written by a later version of the product. The application
// is known here by its name only.
class EExceptionAbandonLectureVersionUlterieure : public EExceptionAbandonLecture
{
    CV_EXCEPTION(EExceptionAbandonLectureVersionUlterieure, EExceptionAbandonLecture)

    EExceptionAbandonLectureVersionUlterieure(const QString& ANomApplication, const TCardinalDynArray& AVersionLue,
                                              const QString& AURLSiteWeb, bool AEnConsult, bool ACommandeMAJ, IResultat* AErreur);

    void DeterminerMessageEtTitreSelonCause() override;

    TCardinalDynArray VersionLue() const { return FVersionLue; }

private:
    QString FNomApplication;
    TCardinalDynArray FVersionLue;
    QString FURLSiteWeb;
    bool FEnConsult = false;
    bool FCommandeMAJ = false;
};

// Reading is abandoned so that a backup can be restored in the base's place.
class EExceptionAbandonPourRecuperationBackup : public EExceptionNet
{
    CV_EXCEPTION(EExceptionAbandonPourRecuperationBackup, EExceptionNet)

    EExceptionAbandonPourRecuperationBackup(const QString& ANomFichierBackup, IResultat* AErreur)
        : EExceptionNet(AErreur), FNomFichierBackup(ANomFichierBackup)
    {
    }
    QString NomFichierBackup() const { return FNomFichierBackup; }

private:
    QString FNomFichierBackup;
};

struct IArretServeurNecessaire : virtual IInterface
{
    CV_INTERFACE(IArretServeurNecessaire, IInterface, "{511D0675-E0BC-4961-9430-12E78C7B8C2E}")
};

// The base can no longer be written safely: the server must stop.
class EExceptionArretServeurNecessaire : public EExceptionNet, public virtual IArretServeurNecessaire
{
    CV_EXCEPTION(EExceptionArretServeurNecessaire, EExceptionNet)

protected:
    bool ChercherInterface(const TGUID& iid, void** obj) override;
};

// Declares the classes that travel, so that the other side can read them back.
void InitialiserUnite_NetException();
