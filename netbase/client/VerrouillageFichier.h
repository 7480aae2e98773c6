#pragma once
// What a net base does when it cannot hold its file in an open mode, and
// its debug handler of read and write results.

#include "netbase/base/NetBase.h"

namespace RS_VerrouillageFichier {
CV_RESOURCESTRING(VerrouillageFichier, SBaseLectureSeule, "La base %s est en lecture seule.")
CV_RESOURCESTRING(VerrouillageFichier, SBaseUtilisee, "La base %s est en cours d'utilisation ou vos droits sur le fichier sont insuffisants.")
CV_RESOURCESTRING(VerrouillageFichier, SBaseDroitsEcriture, "Vous ne possédez pas les droits permettant d'écrire le fichier \"%s\"")
CV_RESOURCESTRING(VerrouillageFichier, SFichierLectureSeule, "Le fichier %s est en lecture seule.")
CV_RESOURCESTRING(VerrouillageFichier, SFichierUtilise, "Le fichier %s est en cours d'utilisation.")
CV_RESOURCESTRING(VerrouillageFichier, SFichierDroitsEcriture, "Vous ne possédez pas les droits permettant d'écrire le fichier %s")
CV_RESOURCESTRING(VerrouillageFichier, STitreErreurBase, "Erreur Base de données")
}

struct IGestionResultatVerrouillageFichier : virtual IInterface
{
    CV_INTERFACE(IGestionResultatVerrouillageFichier, IInterface, "{07A57DA9-114D-4937-9740-AE1461CDF69C}")
    // ASuivant: the next mode tried, GOF_Aucun after the last.
    virtual void EchecVerrouillage(TNetBase* ANetBase, TypeModeOuvertureFichier AMode, TypeModeOuvertureFichier ASuivant,
                                   const QString& ANomFichier) = 0;
    virtual void VerrouillageObtenu(TNetBase* ANetBase, TypeModeOuvertureFichier AMode) = 0;
};

// A file is read-only when this user may not write it, or when no one may.
bool FichierEnLectureSeule(const QString& ANomFichier);

class TCustomGestionnaireResultatVerrouillageFichier : public TObjetInterfacable, public virtual IGestionResultatVerrouillageFichier
{
    CV_CLASSE(TCustomGestionnaireResultatVerrouillageFichier, TObjetInterfacable)
    CV_INTERFACES(TCustomGestionnaireResultatVerrouillageFichier, IGestionResultatVerrouillageFichier)

    TCustomGestionnaireResultatVerrouillageFichier() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void VerrouillageObtenu(TNetBase*, TypeModeOuvertureFichier) override {}
};

// Auxiliary bases: raises at the first failure, with the full path.
class TGestionnaireResultatVerrouillageFichierAuxiliaire : public TCustomGestionnaireResultatVerrouillageFichier
{
    CV_CLASSE(TGestionnaireResultatVerrouillageFichierAuxiliaire, TCustomGestionnaireResultatVerrouillageFichier)

    TGestionnaireResultatVerrouillageFichierAuxiliaire() = default;
    void EchecVerrouillage(TNetBase* ANetBase, TypeModeOuvertureFichier AMode, TypeModeOuvertureFichier ASuivant,
                           const QString& ANomFichier) override;
};

// The user base: silent while a mode remains, then raises with the name.
class TGestionnaireResultatVerrouillageFichierUTI : public TCustomGestionnaireResultatVerrouillageFichier
{
    CV_CLASSE(TGestionnaireResultatVerrouillageFichierUTI, TCustomGestionnaireResultatVerrouillageFichier)

    TGestionnaireResultatVerrouillageFichierUTI() = default;
    void EchecVerrouillage(TNetBase* ANetBase, TypeModeOuvertureFichier AMode, TypeModeOuvertureFichier ASuivant,
                           const QString& ANomFichier) override;
};

struct IDebugNetBase : virtual IInterface
{
    CV_INTERFACE(IDebugNetBase, IInterface, "{CB153ED6-8FE5-4E19-A6D1-CD8DE7C39F49}")
    virtual void TraiterResultatBase(IResultat* AResultat) = 0;
    // The last text, forgotten once answered.
    virtual QString DernierTexteErreur() = 0;
};

// Remembers the text of every failed read or write; shows it when asked
// (the library option affichageTrace), appends it to the file named by
// the command-line option "logerreurbase".
class TDebugNetBase : public TObjetInterfacable, public virtual IDebugNetBase, public virtual IJournalResultats
{
    CV_CLASSE(TDebugNetBase, TObjetInterfacable)
    CV_INTERFACES(TDebugNetBase, IDebugNetBase, IJournalResultats)

    explicit TDebugNetBase(bool AAfficher) : TObjetInterfacable(TLiberation::ALaDerniereReference), FAfficher(AAfficher) {}
    void TraiterResultatBase(IResultat* AResultat) override;
    QString DernierTexteErreur() override { return std::exchange(FDernierTexte, QString()); }
    // As the net base's journal of results.
    void Noter(IResultat* AResultat) override { TraiterResultatBase(AResultat); }

private:
    bool FAfficher;
    QString FDernierTexte;
};
