#pragma once
// The application objects: one per run, picked by the main block, whose
// Execute runs Initialize, Run and Finalize. Each level of the chain
// registers, in its Initialize, the components every mode at that level
// needs, and removes them in its Finalize, in reverse order.

#include "transport/invocation/InvocateursMultiples.h"

#include "core/object/DictionnaireExtensions.h"
#include "core/trace/ServicesApplication.h"

#include "compat/rtl/Methode.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/vcl/Forms.h"

#include <QString>

class THintManager;

namespace RS_ApplicationCalvern {
CV_RESOURCESTRING(ApplicationCalvern, SApplicationNonInitialisee, "Calvern Systems : Application non initialisée")
CV_RESOURCESTRING(ApplicationCalvern, SVersionWindows, "Ce programme nécessite au minimum Windows Vista / Windows Server 2008")
CV_RESOURCESTRING(ApplicationCalvern, SBibliothequeXml,
                  "La bibliothèque XML (%s) est introuvable ou trop ancienne.\r\nVeuillez mettre à jour le paquet de la "
                  "bibliothèque XML de votre système depuis %s.")
CV_RESOURCESTRING(ApplicationCalvern, SDroitsInsuffisants, "Droits insuffisants")
CV_RESOURCESTRING(ApplicationCalvern, SFermer, "&Fermer")
CV_RESOURCESTRING(ApplicationCalvern, SArretErreurCritique, "Arrêt de l'application pour erreur critique (\"%s\", \"%s\")")
CV_RESOURCESTRING(ApplicationCalvern, SLanceADistance, "Lancé à distance")
CV_RESOURCESTRING(ApplicationCalvern, SLanceADistanceEtoile, "Lancé à distance *")
CV_RESOURCESTRING(ApplicationCalvern, SErreurNonTraitee, "Erreur non traitée pendant le traitement d'une erreur (%s) : %s")
} // namespace RS_ApplicationCalvern

// The application is closing (fired once, by the last Finalize).
using TNotifFermetureApplication = TMethode<void()>;

struct IGestionGlobaleEvenements : virtual IInterface
{
    CV_INTERFACE(IGestionGlobaleEvenements, IInterface, "{B687BBC8-AF2D-44AE-BD9F-EB8D62C33AF0}")
    virtual TGestionnaireInvocateursMultiples* GetGestionnaireInvocateursMultiples() = 0;
};

class TGestionGlobaleEvenements : public TObjetInterfacable, public virtual IGestionGlobaleEvenements
{
    CV_CLASSE(TGestionGlobaleEvenements, TObjetInterfacable)
    CV_INTERFACES(TGestionGlobaleEvenements, IGestionGlobaleEvenements)

    TGestionGlobaleEvenements();
    ~TGestionGlobaleEvenements() override;
    TGestionnaireInvocateursMultiples* GetGestionnaireInvocateursMultiples() override { return FGestionnaire; }

private:
    TGestionnaireInvocateursMultiples* FGestionnaire;
};

// The process-wide manager of multicast invokers; nullptr when no
// application has registered one.
TGestionnaireInvocateursMultiples* GestionnaireEvenementsGlobal();

// The process's exit code when an exception escaped an error handler.
inline constexpr int cCodeSortieEchec = 1;

class TApplicationCalvern : public TObject
{
    CV_CLASSE(TApplicationCalvern, TObject)

    // Either may be nil; without application information nothing is
    // registered.
    TApplicationCalvern(const Ref<IInformationApplication>& AInformation, const Ref<IContexteExecution>& AContexte);

    // The three phases. An exception that escapes an error handler still
    // lets Finalize run; it is written to the event journal and the answer
    // is then cCodeSortieEchec (0 otherwise).
    int Execute();

    virtual void TraiterErreurInitialize(const QString& AClasse, const QString& AMessage) = 0;
    virtual void TraiterErreurRun(const QString& AClasse, const QString& AMessage) = 0;
    virtual void TraiterErreurFinalize(const QString& AClasse, const QString& AMessage) = 0;
    virtual void AfficherAide(const QString&) {}
    virtual QString TitreAide(const QString&) { return QString(); }
    virtual void Initialize();
    virtual void Run() = 0;
    virtual void Finalize();

    const QString& Nom() const { return FNom; }
    Integer CompteurInitialisations() const { return FCompteurInitialisations; }

protected:
    Integer FCompteurInitialisations = 0;

private:
    // Writes what escaped an error handler to the event journals.
    void SignalerErreurNonTraitee(const QString& AClasse, const QString& AMessage);

    QString FNom;
};

// The process-wide application object: the first registration wins.
class TInstanceApplicationCalvern : public TClasseFinalisable
{
public:
    // Takes ownership when it is the first; otherwise frees nothing and
    // answers false (the caller keeps its object).
    static bool Enregistrer(TApplicationCalvern* AApplication);
    static bool EstEnregistree();
    // Raises "Calvern Systems : Application non initialisée" without one.
    static TApplicationCalvern* Instance();
    // Frees the registered object.
    static void Finaliser();
};

class TApplicationCalvernVcl : public TApplicationCalvern
{
    CV_CLASSE(TApplicationCalvernVcl, TApplicationCalvern)

    using TApplicationCalvern::TApplicationCalvern;

    // The registered instance as this class; a class-cast error otherwise.
    static TApplicationCalvernVcl* GetApplicationVcl();

    void TraiterErreurInitialize(const QString& AClasse, const QString& AMessage) override;
    void TraiterErreurRun(const QString& AClasse, const QString& AMessage) override;
    void TraiterErreurFinalize(const QString&, const QString&) override {}
    void Initialize() override;
    void Finalize() override;

    virtual void ActualiserFormatDate();
    virtual void TraiterMessage(TMsg& AMsg, bool& AHandled);
    virtual void AfficherMessage(const QString& ATitre, const QString& AMessage);
    virtual void LancerApplication() {}
    virtual void TerminerApplication();
    virtual void AvantTerminerApplication() {}

    // A form owned by the toolkit's application, with the product's window
    // colour.
    template <class T>
    T* CreerFiche()
    {
        T* f = Application()->CreateForm<T>();
        AppliquerCouleurFiche(f);
        return f;
    }
    static void AppliquerCouleurFiche(TCustomForm* AFiche);

    // Whether this object's hooks are in the toolkit's application.
    bool CrochetsInstalles() const { return FCrochetsInstalles; }

private:
    void SurRepos(TObject* ASender, bool& AFini);
    void SurFinApplication(TObject* ASender);
    // An exception that reached the loop: to the error-report manager when
    // there is one, else shown.
    void SurException(TObject* ASender, Exception* E);

    TIdleEvent FAncienOnIdleProc;
    TExceptionEvent FAncienOnException;
    bool FCrochetsInstalles = false;
};

class TApplicationCommuneCalvern : public TApplicationCalvernVcl
{
    CV_CLASSE(TApplicationCommuneCalvern, TApplicationCalvernVcl)

    using TApplicationCalvernVcl::TApplicationCalvernVcl;

    static TApplicationCommuneCalvern* GetApplicationCommune();

    void Initialize() override;
    void Finalize() override;

    virtual QString NomCommercial() { return QString(); }
    // Every system this program builds for is recent enough.
    virtual void VerifierVersionWindows() {}
    // The self-test of the XML document layer; on any failure the one
    // message naming the XML library.
    virtual void VerifierMsxml();
    virtual void GestionContexteTestsUnitaires(bool) {}
};

class TApplicationCommuneGraphique : public TApplicationCommuneCalvern
{
    CV_CLASSE(TApplicationCommuneGraphique, TApplicationCommuneCalvern)

    using TApplicationCommuneCalvern::TApplicationCommuneCalvern;

    void Initialize() override;
    void Finalize() override;
    void AfficherMessage(const QString& ATitre, const QString& AMessage) override;

    // Makes the folder when missing and private to the user (0700); raises
    // "Droits insuffisants" when it cannot be written in.
    static void VerifierDossierDonnees(const QString& ADossier);

    // The company data folder found at start-up.
    const QString& DossierDonnees() const { return FDossierDonnees; }

private:
    QString FDossierDonnees;
};

class TApplicationOB : public TApplicationCommuneGraphique
{
    CV_CLASSE(TApplicationOB, TApplicationCommuneGraphique)

    TApplicationOB(const Ref<IInformationApplication>& AInformation, const Ref<IContexteExecution>& AContexte);
    ~TApplicationOB() override;

    static TApplicationOB* GetApplicationOB();

    void Initialize() override;
    void Finalize() override;
    void LancerApplication() override;

    virtual void InstallerBulles();
    // The version text, with " - Lancé à distance" when the program was
    // first started from a remote disk and " - Lancé à distance *" when it
    // runs from one now.
    virtual QString StrTitreApplicationOB();
    // A copy made from a remote disk is started with "CopieLocale".
    static bool EstInitialementLanceSurDisqueDistant();
    static bool EstLanceSurDisqueDistant();
    // Whether a path lies on a network file system.
    static bool EstSurDisqueDistant(const QString& AChemin);

    // Shows the message (when not empty), writes it to the administration
    // journal when there is one, and always asks the application to end.
    void AfficherErreurCritiqueEtTerminerApplication(const QString& ATitre, const QString& AMessage);

    THintManager* HintManager() const { return FHintManager; }
    bool OptionsAccessibiliteCouleur() const { return FOptionsAccessibiliteCouleur; }

    // The 24 pictures with a letter drawn on a base picture.
    static void InitTraitementsImage();
    // The names declared as PNG resources of the image library.
    static const QStringList& NomsImagesPng();

private:
    THintManager* FHintManager = nullptr;
    bool FOptionsAccessibiliteCouleur = false;
};

class TApplicationOBBase : public TApplicationOB
{
    CV_CLASSE(TApplicationOBBase, TApplicationOB)

    using TApplicationOB::TApplicationOB;

    static TApplicationOBBase* GetApplicationOBBase();

    void Initialize() override;
    void Finalize() override;
    void LancerApplication() override;

    // The kinds of users (one byte of bits) for which the maker's dynamic
    // information is asked, and the enciphered login; none here.
    virtual void TypeUtilisateursInfosDynamiques(Byte& ATypeUsers, QString& ALogin);

    // What the modification-mode notification last passed on (for the
    // dynamic-information manager when there is one).
    Byte DernierTypeUtilisateurs() const { return FDernierTypeUtilisateurs; }

private:
    void NotifierChangmentUtilisateurInfosDynamiques();
    Byte FDernierTypeUtilisateurs = 0;
    bool FAbonneModeModification = false;
};
