#pragma once
// The displayed base (rank 0 of the network bases) as menus, the connection
// and the shutdown save, copy, close, read or unpack it. The manager shows
// the wait windows and hands the base to the auxiliaries that the client's
// instanciator installs; a missing closing auxiliary means closing without
// asking, and a read without reader is refused.

#include "transport/connection/IntermediaireReseau.h"
#include "transport/client/PatienceInterlocuteur.h"

#include "core/xi/BaseXi.h"

#include "compat/rtl/Sets.h"

#include <QStringList>

namespace RS_GestionnaireNetBaseAffichee {
CV_RESOURCESTRING(GestionnaireNetBaseAffichee, SEnregistrementEnCours, "Enregistrement en cours...")
CV_RESOURCESTRING(GestionnaireNetBaseAffichee, SDecompacterImpossible, "Il n'est pas possible d'ouvrir une base exemple archivée.")
CV_RESOURCESTRING(GestionnaireNetBaseAffichee, SFichierInexistant, "Fichier inexistant ou inacessible (%s)")
CV_RESOURCESTRING(GestionnaireNetBaseAffichee, SAucunLecteur, "Aucun lecteur de base installé")
CV_RESOURCESTRING(GestionnaireNetBaseAffichee, SAucunInstanciateur, "Aucun gestionnaire de la base affichée n'est installé.")
CV_RESOURCESTRING(GestionnaireNetBaseAffichee, SChoixFichierIndisponible, "Le choix d'un fichier de base n'est pas disponible.")
} // namespace RS_GestionnaireNetBaseAffichee

CV_ENUM(TypeOptionLireBase, OLB_NePasEnregistrerSous, OLB_ForcerEnregistrerSousForce, OLB_ExceptionSurDemandeEnregistrerSous,
        OLB_MiseEtatConversionForcee, OLB_DesactiverMessagesMetiersBase, OLB_LectureBaseExempleMonoposte,
        OLB_LectureBaseExempleServeur)
using TypeOptionsLireBase = TEnsemble<TypeOptionLireBase>;

struct TypeBaseExemple
{
    QString NomFichier;
    QString Description;
    bool EstUneArchive = false;
};

// What the manager needs of a network base of the list.
struct INetBaseAffichee : virtual IInterface
{
    CV_INTERFACE(INetBaseAffichee, IInterface, "{6B1E0F42-8C7D-4A35-9E21-5D3C7B8A4F16}")
    virtual TBaseXi* GetBaseXi() = 0;
    // False: the base refused to close.
    virtual bool Fermer(bool AEcrireParametresUtilisateur) = 0;
    // Its verification state, when it has one, becomes false.
    virtual void InvaliderVerification() = 0;
    // Empties the base (its before-close and after-close events fire).
    virtual void Vider() = 0;
    virtual void SetMessagesMetiers(bool AActifs) = 0;
    virtual QStringList TracesDebug() = 0;
};

// What the manager needs of the list of network bases.
struct IListeNetBasesAffichage : virtual IInterface
{
    CV_INTERFACE(IListeNetBasesAffichage, IInterface, "{0D8E3A27-5F41-4B96-8C0A-E7B2D19F6C53}")
    // Nil when there is none.
    virtual Ref<INetBaseAffichee> NetBase(Integer ARang) = 0;
    virtual Ref<INetBaseAffichee> CreerNetBase(Integer ARang) = 0;
    virtual void Oublier(Integer ARang) = 0;
};

struct IIHMGestionFichier : virtual IInterface
{
    CV_INTERFACE(IIHMGestionFichier, IInterface, "{C03747A9-F350-479C-AA13-7C97AA4358B4}")
    virtual Ref<IProgression> CreerProgression(const QString& ATitre, Integer AOptions) = 0;
    virtual bool AfficherErreur(const Exception& AException) = 0;
    virtual void AfficherMessage(const QString& ATexte, const QString& ATitre) = 0;
    virtual bool ChoisirFichierBasePourSauvegarde(QString& ANomFichier, const QString& AExtension, const QString& ADossierInitial,
                                                  const QString& ATitre, Integer AOptions) = 0;
    virtual bool ChoisirFichierBasePourOuverture(QString& ANomFichier, const QString& AExtension, const QString& ADossierInitial,
                                                 const QString& ATitre, Integer AOptions) = 0;
};

struct IEnregistrerBase : virtual IInterface
{
    CV_INTERFACE(IEnregistrerBase, IInterface, "{56367807-51C7-4802-A380-9F2CE521B9C8}")
    virtual bool Enregistrer(const Ref<INetBaseAffichee>& ANetBase, const Ref<IProgression>& AProgression) = 0;
};

struct IEnregistrerSous : virtual IInterface
{
    CV_INTERFACE(IEnregistrerSous, IInterface, "{F1EA589D-F4F6-4250-9A8F-3F43D53813C8}")
    virtual bool EnregistrerSous(const Ref<INetBaseAffichee>& ANetBase, const QString& ANomFichier) = 0;
};

struct ICreerCopieBase : virtual IInterface
{
    CV_INTERFACE(ICreerCopieBase, IInterface, "{CBCE780B-F2FA-447E-B675-1664AFE56AF6}")
    virtual bool CreerCopie(const Ref<INetBaseAffichee>& ANetBase, const QString& ADossier) = 0;
    virtual bool CreerCopieSauvegarde(const Ref<INetBaseAffichee>& ANetBase, const QString& ADossier) = 0;
};

struct IGestionFermetureBase : virtual IInterface
{
    CV_INTERFACE(IGestionFermetureBase, IInterface, "{B0A99FA1-7BF6-479E-9E45-11762F9EDD4C}")
    virtual bool ConfirmerFermeture(const Ref<INetBaseAffichee>& ANetBase, bool AQuitterApplication,
                                    bool& ANePasEcrireParametresUtilisateur) = 0;
    virtual void ApresFermeture(const Ref<INetBaseAffichee>& ANetBase, bool AEcrireParametresUtilisateur) = 0;
};

struct ILireBase : virtual IInterface
{
    CV_INTERFACE(ILireBase, IInterface, "{6AD6D2E7-7EC3-4CCA-88CE-F7E291D6FC23}")
    virtual bool LireBase(const Ref<INetBaseAffichee>& ANetBase, const QString& ANomFichier, const Ref<IProgression>& AProgression,
                          const QString& ANomFichierEnregistrerSous, const TypeOptionsLireBase& AOptions) = 0;
};

struct IDecompacterBase : virtual IInterface
{
    CV_INTERFACE(IDecompacterBase, IInterface, "{2A10A1C9-20E5-4D0C-A216-6F3AB7BF364F}")
    virtual bool Decompacter(Integer ARang, const QString& ACheminArchive, const TypeOptionsLireBase& AOptions) = 0;
};

struct ICreerBase : virtual IInterface
{
    CV_INTERFACE(ICreerBase, IInterface, "{286AB53B-02FF-4107-AE6E-B2E14FCBBA31}")
    virtual bool CreerBase(const Ref<INetBaseAffichee>& ANetBase) = 0;
};

struct ICreerCopieDeSauvegardeNetBase : virtual IInterface
{
    CV_INTERFACE(ICreerCopieDeSauvegardeNetBase, IInterface, "{BA0C1691-BDAB-4FE5-9AE4-5FBEFDA780F0}")
    virtual bool CreerCopieDeSauvegarde(const Ref<INetBaseAffichee>& ANetBase, const QString& ADossier) = 0;
};

struct IGestionParametresCreationBase : virtual IInterface
{
    CV_INTERFACE(IGestionParametresCreationBase, IInterface, "{DE8652B3-D9E2-45C0-BD23-1A3F20ABA961}")
    virtual bool LireParametres() = 0;
    virtual bool EcrireParametres() = 0;
};

struct IGestionOuvertureFichierBaseExemple : virtual IInterface
{
    CV_INTERFACE(IGestionOuvertureFichierBaseExemple, IInterface, "{97510459-8028-4A4A-9629-05C7BA923DB2}")
    virtual Integer OuvrirBaseExemple(const TypeBaseExemple& ABase) = 0;
};

struct IDemarreurConnexion : virtual IInterface
{
    CV_INTERFACE(IDemarreurConnexion, IInterface, "{DEA62516-5DCF-4326-BCFA-B2BD6B8DC55A}")
    virtual void DemarrerConnexion() = 0;
};

class TGestionnaireNetBaseAffichee : public TObject
{
    CV_CLASSE(TGestionnaireNetBaseAffichee, TObject)

    TGestionnaireNetBaseAffichee(const Ref<IListeNetBasesAffichage>& AListeNetBases, const Ref<IIHMGestionFichier>& AIHMGestionFichier);

    TBaseXi* GetBaseXi();
    bool Enregistrer();
    bool CreerUneCopie(const QString& ADossier);
    bool Decompacter(const QString& ACheminArchive, const TypeOptionsLireBase& AOptions);
    bool FermerBaseElementaire(bool AEcrireParametresUtilisateur);
    bool FermerBaseAvecConfirmation(bool AQuitterApplication);
    bool LireBase(const QString& ANomFichier, QStringList& ATracesDebug, const QString& ANomFichierEnregistrerSous,
                  const TypeOptionsLireBase& AOptions);

    Ref<IDecompacterBase> AuxDecompacterBase;
    Ref<IEnregistrerBase> AuxEnregistrerBase;
    Ref<IEnregistrerSous> AuxEnregistrerSous;
    Ref<ICreerCopieBase> AuxCreerCopieBase;
    Ref<IGestionFermetureBase> AuxGestionFermetureBase;
    Ref<ILireBase> AuxLireBase;
    Ref<ICreerBase> AuxCreerBase;
    Ref<IGestionParametresCreationBase> AuxGestionParametresCreationBase;

private:
    // Closes the displayed base; the list forgets it whatever happens.
    bool FermerNetBase(const Ref<INetBaseAffichee>& ANetBase, bool AEcrireParametresUtilisateur);

    Ref<IListeNetBasesAffichage> FListeNetBases;
    Ref<IIHMGestionFichier> FIHMGestionFichier;
};

struct IInstanciateurGestionNetBaseAffichee : virtual IInterface
{
    CV_INTERFACE(IInstanciateurGestionNetBaseAffichee, IInterface, "{84FB97C8-F8DF-428E-B98E-1E40233D615D}")
    // A new manager, which the caller frees; AIHM nil: the default one.
    virtual TGestionnaireNetBaseAffichee* Instancier(const Ref<IIHMGestionFichier>& AIHM) = 0;
};

class TInstanciateurGestionNetBaseAffichee : public TObjetInterfacable, public virtual IInstanciateurGestionNetBaseAffichee
{
    CV_CLASSE(TInstanciateurGestionNetBaseAffichee, TObjetInterfacable)
    CV_INTERFACES(TInstanciateurGestionNetBaseAffichee, IInstanciateurGestionNetBaseAffichee)

    TInstanciateurGestionNetBaseAffichee(const Ref<IListeNetBasesAffichage>& AListeNetBases, const Ref<IIHMGestionFichier>& AIHMDefaut);

    TGestionnaireNetBaseAffichee* Instancier(const Ref<IIHMGestionFichier>& AIHM) override;

protected:
    // Where a subclass installs its auxiliaries; nothing here.
    virtual void ConfigurerGestionnaire(const Ref<IIHMGestionFichier>&, const Ref<IListeNetBasesAffichage>&, TGestionnaireNetBaseAffichee*)
    {
    }

private:
    Ref<IListeNetBasesAffichage> FListeNetBases;
    Ref<IIHMGestionFichier> FIHMDefaut;
};

// The file user interface until the graphical one is installed: wait
// windows and error messages; it cannot choose files.
class TIHMGestionFichierDefaut : public TObjetInterfacable, public virtual IIHMGestionFichier
{
    CV_CLASSE(TIHMGestionFichierDefaut, TObjetInterfacable)
    CV_INTERFACES(TIHMGestionFichierDefaut, IIHMGestionFichier)

    explicit TIHMGestionFichierDefaut(const Ref<IFabriqueProgression>& AFabrique = nullptr);

    Ref<IProgression> CreerProgression(const QString& ATitre, Integer AOptions) override;
    bool AfficherErreur(const Exception& AException) override;
    void AfficherMessage(const QString& ATexte, const QString& ATitre) override;
    bool ChoisirFichierBasePourSauvegarde(QString&, const QString&, const QString&, const QString&, Integer) override;
    bool ChoisirFichierBasePourOuverture(QString&, const QString&, const QString&, const QString&, Integer) override;

private:
    Ref<IFabriqueProgression> FFabrique;
};

class TGestionOuvertureFichierBaseExemple : public TObjetInterfacable, public virtual IGestionOuvertureFichierBaseExemple
{
    CV_CLASSE(TGestionOuvertureFichierBaseExemple, TObjetInterfacable)
    CV_INTERFACES(TGestionOuvertureFichierBaseExemple, IGestionOuvertureFichierBaseExemple)

    TGestionOuvertureFichierBaseExemple() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    Integer OuvrirBaseExemple(const TypeBaseExemple& ABase) override;
};

// The routines through the instanciator of the extension dictionary.
bool EnregistrerBaseAffichee(const Ref<IIHMGestionFichier>& AIHM);
bool CreerCopieBaseAffichee(const QString& ADossier, const Ref<IIHMGestionFichier>& AIHM);
// False when no instanciator is registered.
bool FermerBaseAffichee(bool AQuitterApplication, const Ref<IIHMGestionFichier>& AIHM);
bool FermerBaseAfficheeSansConfirmation(bool AEcrireParametresUtilisateur, const Ref<IIHMGestionFichier>& AIHM);
// 2: closing the displayed base was refused; 0: done; 1: failed.
Integer DecompacterBaseAffichee(const QString& ACheminArchive, const TypeOptionsLireBase& AOptions);
Integer OuvrirBaseAffichee(const QString& ANomFichier, const Ref<IIHMGestionFichier>& AIHM, const QString& ANomFichierEnregistrerSous,
                           const TypeOptionsLireBase& AOptions, TBaseXi*& ABaseXi, QStringList& ATracesDebug);
// The identifier the data server gave this client (0 when not connected);
// raises when the data link has no interlocutor.
Integer IdentifiantConnexionServeurDonnees();
