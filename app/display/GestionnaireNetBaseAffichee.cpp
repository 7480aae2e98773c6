#include "app/display/GestionnaireNetBaseAffichee.h"

#include "transport/invocation/GestionnaireInterlocuteurs.h"

#include "core/object/DictionnaireExtensions.h"
#include "core/valeurs/NetException.h"

#include "compat/win/BoiteMessage.h"

#include <QFileInfo>

#include <memory>

namespace {

constexpr Integer OPTIONS_PATIENCE_ENREGISTREMENT = 16;
constexpr Integer OPTIONS_PATIENCE_COPIE = 2;

// Shows the window and always closes it.
struct TPatience
{
    explicit TPatience(const Ref<IIHMGestionFichier>& AIHM, const QString& ATitre, Integer AOptions)
        : Progression(AIHM ? AIHM->CreerProgression(ATitre, AOptions) : nullptr)
    {
        if (Progression)
            Progression->Afficher();
    }
    ~TPatience()
    {
        if (Progression)
            Progression->Fermer();
    }
    TPatience(const TPatience&) = delete;
    TPatience& operator=(const TPatience&) = delete;

    Ref<IProgression> Progression;
};

struct TLibererGestionnaire
{
    void operator()(TGestionnaireNetBaseAffichee* AGestionnaire) const { Liberer(AGestionnaire); }
};
using TGestionnaireTenu = std::unique_ptr<TGestionnaireNetBaseAffichee, TLibererGestionnaire>;

TGestionnaireTenu Gestionnaire(const Ref<IIHMGestionFichier>& AIHM, bool ALeverSansInstanciateur)
{
    Ref<IInstanciateurGestionNetBaseAffichee> instanciateur;
    if (!TSingletonDictionnaireExtensions::TryGet(instanciateur)) {
        if (ALeverSansInstanciateur)
            throw Exception(RS_GestionnaireNetBaseAffichee::SAucunInstanciateur);
        return nullptr;
    }
    return TGestionnaireTenu(instanciateur->Instancier(AIHM));
}

} // namespace

TGestionnaireNetBaseAffichee::TGestionnaireNetBaseAffichee(const Ref<IListeNetBasesAffichage>& AListeNetBases,
                                                           const Ref<IIHMGestionFichier>& AIHMGestionFichier)
    : FListeNetBases(AListeNetBases), FIHMGestionFichier(AIHMGestionFichier)
{
}

TBaseXi* TGestionnaireNetBaseAffichee::GetBaseXi()
{
    const Ref<INetBaseAffichee> base = FListeNetBases ? FListeNetBases->NetBase(0) : nullptr;
    return base ? base->GetBaseXi() : nullptr;
}

bool TGestionnaireNetBaseAffichee::Enregistrer()
{
    TPatience patience(FIHMGestionFichier, RS_GestionnaireNetBaseAffichee::SEnregistrementEnCours, OPTIONS_PATIENCE_ENREGISTREMENT);
    const Ref<INetBaseAffichee> base = FListeNetBases->NetBase(0);
    return AuxEnregistrerBase && base && AuxEnregistrerBase->Enregistrer(base, patience.Progression);
}

bool TGestionnaireNetBaseAffichee::CreerUneCopie(const QString& ADossier)
{
    TPatience patience(FIHMGestionFichier, RS_GestionnaireNetBaseAffichee::SEnregistrementEnCours, OPTIONS_PATIENCE_COPIE);
    const Ref<INetBaseAffichee> base = FListeNetBases->NetBase(0);
    return AuxCreerCopieBase && base && AuxCreerCopieBase->CreerCopie(base, ADossier);
}

bool TGestionnaireNetBaseAffichee::Decompacter(const QString& ACheminArchive, const TypeOptionsLireBase& AOptions)
{
    if (!AuxDecompacterBase)
        throw Exception(RS_GestionnaireNetBaseAffichee::SDecompacterImpossible);
    return AuxDecompacterBase->Decompacter(0, ACheminArchive, AOptions);
}

bool TGestionnaireNetBaseAffichee::FermerNetBase(const Ref<INetBaseAffichee>& ANetBase, bool AEcrireParametresUtilisateur)
{
    struct TOublier
    {
        IListeNetBasesAffichage* Liste;
        ~TOublier() { Liste->Oublier(0); }
    } oublier{FListeNetBases.Get()};
    if (!ANetBase->Fermer(AEcrireParametresUtilisateur))
        return false;
    ANetBase->InvaliderVerification();
    if (AuxGestionFermetureBase)
        AuxGestionFermetureBase->ApresFermeture(ANetBase, AEcrireParametresUtilisateur);
    return true;
}

bool TGestionnaireNetBaseAffichee::FermerBaseElementaire(bool AEcrireParametresUtilisateur)
{
    const Ref<INetBaseAffichee> base = FListeNetBases->NetBase(0);
    if (!base)
        return true;
    return FermerNetBase(base, AEcrireParametresUtilisateur);
}

bool TGestionnaireNetBaseAffichee::FermerBaseAvecConfirmation(bool AQuitterApplication)
{
    const Ref<INetBaseAffichee> base = FListeNetBases->NetBase(0);
    if (!base)
        return true;
    bool nePasEcrire = false;
    // Without a confirmation, the base closes without asking.
    if (AuxGestionFermetureBase && !AuxGestionFermetureBase->ConfirmerFermeture(base, AQuitterApplication, nePasEcrire))
        return false;
    return FermerNetBase(base, !nePasEcrire);
}

bool TGestionnaireNetBaseAffichee::LireBase(const QString& ANomFichier, QStringList& ATracesDebug,
                                            const QString& ANomFichierEnregistrerSous, const TypeOptionsLireBase& AOptions)
{
    ATracesDebug.clear();
    if (!AuxLireBase)
        throw Exception(RS_GestionnaireNetBaseAffichee::SAucunLecteur);
    QString backup;
    bool resultat = false;
    {
        TPatience patience(FIHMGestionFichier, QString(), OPTIONS_PATIENCE_ENREGISTREMENT);
        const Ref<INetBaseAffichee> base = FListeNetBases->CreerNetBase(0);
        const bool sansMessages = AOptions.Contient(TypeOptionLireBase::OLB_DesactiverMessagesMetiersBase);
        bool lue = false;
        try {
            const QFileInfo fichier(ANomFichier);
            if (ANomFichier.isEmpty() || !fichier.isFile() || !fichier.isReadable())
                throw Exception(RS_GestionnaireNetBaseAffichee::SFichierInexistant, {ANomFichier});
            if (sansMessages)
                base->SetMessagesMetiers(false);
            try {
                resultat = AuxLireBase->LireBase(base, ANomFichier, patience.Progression, ANomFichierEnregistrerSous, AOptions);
                ATracesDebug = base->TracesDebug();
            } catch (const EExceptionAbandonPourRecuperationBackup& e) {
                backup = e.NomFichierBackup();
            }
            lue = resultat;
        } catch (...) {
            base->Vider();
            FListeNetBases->Oublier(0);
            throw;
        }
        if (!lue) {
            base->Vider();
            FListeNetBases->Oublier(0);
        } else if (sansMessages) {
            base->SetMessagesMetiers(true);
        }
    }
    if (!backup.isEmpty()) {
        if (!FermerBaseElementaire(false))
            return false;
        return LireBase(backup, ATracesDebug, ANomFichierEnregistrerSous, AOptions);
    }
    return resultat;
}

// ---------------------------------------------------------------------------

TInstanciateurGestionNetBaseAffichee::TInstanciateurGestionNetBaseAffichee(const Ref<IListeNetBasesAffichage>& AListeNetBases,
                                                                           const Ref<IIHMGestionFichier>& AIHMDefaut)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FListeNetBases(AListeNetBases), FIHMDefaut(AIHMDefaut)
{
}

TGestionnaireNetBaseAffichee* TInstanciateurGestionNetBaseAffichee::Instancier(const Ref<IIHMGestionFichier>& AIHM)
{
    const Ref<IIHMGestionFichier> ihm = AIHM ? AIHM : FIHMDefaut;
    auto* gestionnaire = Nouveau<TGestionnaireNetBaseAffichee>(FListeNetBases, ihm);
    try {
        ConfigurerGestionnaire(ihm, FListeNetBases, gestionnaire);
    } catch (...) {
        Liberer(gestionnaire);
        throw;
    }
    return gestionnaire;
}

// ---------------------------------------------------------------------------

TIHMGestionFichierDefaut::TIHMGestionFichierDefaut(const Ref<IFabriqueProgression>& AFabrique)
    : TObjetInterfacable(TLiberation::ALaDerniereReference),
      FFabrique(AFabrique ? AFabrique : NouveauRef<IFabriqueProgression, TFabriqueProgressionSimple>())
{
}

Ref<IProgression> TIHMGestionFichierDefaut::CreerProgression(const QString& ATitre, Integer)
{
    return FFabrique->CreerProgression(nullptr, ATitre, TypeOptionsProgression());
}

bool TIHMGestionFichierDefaut::AfficherErreur(const Exception& AException)
{
    AfficherMessage(AException.Message(), QString());
    return true;
}

void TIHMGestionFichierDefaut::AfficherMessage(const QString& ATexte, const QString& ATitre)
{
    if (!ATexte.isEmpty())
        BoiteMessage(ATitre, ATexte, MB_OK | MB_ICONERROR);
}

bool TIHMGestionFichierDefaut::ChoisirFichierBasePourSauvegarde(QString&, const QString&, const QString&, const QString&, Integer)
{
    throw Exception(RS_GestionnaireNetBaseAffichee::SChoixFichierIndisponible);
}

bool TIHMGestionFichierDefaut::ChoisirFichierBasePourOuverture(QString&, const QString&, const QString&, const QString&, Integer)
{
    throw Exception(RS_GestionnaireNetBaseAffichee::SChoixFichierIndisponible);
}

Integer TGestionOuvertureFichierBaseExemple::OuvrirBaseExemple(const TypeBaseExemple& ABase)
{
    const TypeOptionsLireBase options{TypeOptionLireBase::OLB_LectureBaseExempleMonoposte};
    if (ABase.EstUneArchive)
        return DecompacterBaseAffichee(ABase.NomFichier, options);
    TBaseXi* base = nullptr;
    QStringList traces;
    return OuvrirBaseAffichee(ABase.NomFichier, nullptr, QString(), options, base, traces);
}

// ---------------------------------------------------------------------------

bool EnregistrerBaseAffichee(const Ref<IIHMGestionFichier>& AIHM)
{
    return Gestionnaire(AIHM, true)->Enregistrer();
}

bool CreerCopieBaseAffichee(const QString& ADossier, const Ref<IIHMGestionFichier>& AIHM)
{
    return Gestionnaire(AIHM, true)->CreerUneCopie(ADossier);
}

bool FermerBaseAffichee(bool AQuitterApplication, const Ref<IIHMGestionFichier>& AIHM)
{
    const TGestionnaireTenu gestionnaire = Gestionnaire(AIHM, false);
    return gestionnaire && gestionnaire->FermerBaseAvecConfirmation(AQuitterApplication);
}

bool FermerBaseAfficheeSansConfirmation(bool AEcrireParametresUtilisateur, const Ref<IIHMGestionFichier>& AIHM)
{
    const TGestionnaireTenu gestionnaire = Gestionnaire(AIHM, false);
    return gestionnaire && gestionnaire->FermerBaseElementaire(AEcrireParametresUtilisateur);
}

Integer DecompacterBaseAffichee(const QString& ACheminArchive, const TypeOptionsLireBase& AOptions)
{
    const TGestionnaireTenu gestionnaire = Gestionnaire(nullptr, true);
    if (!gestionnaire->FermerBaseAvecConfirmation(false))
        return 2;
    return gestionnaire->Decompacter(ACheminArchive, AOptions) ? 0 : 1;
}

Integer OuvrirBaseAffichee(const QString& ANomFichier, const Ref<IIHMGestionFichier>& AIHM, const QString& ANomFichierEnregistrerSous,
                           const TypeOptionsLireBase& AOptions, TBaseXi*& ABaseXi, QStringList& ATracesDebug)
{
    ABaseXi = nullptr;
    const TGestionnaireTenu gestionnaire = Gestionnaire(AIHM, true);
    if (!gestionnaire->FermerBaseAvecConfirmation(false))
        return 2;
    if (!gestionnaire->LireBase(ANomFichier, ATracesDebug, ANomFichierEnregistrerSous, AOptions))
        return 1;
    ABaseXi = gestionnaire->GetBaseXi();
    return 0;
}

Integer IdentifiantConnexionServeurDonnees()
{
    const Ref<IInterlocuteur> interlocuteur = InterlocuteurPublieObligatoire(FonctionsInterlocuteur::LienDonnees);
    const Ref<IConnecteurReseau> connecteur = Supports<IConnecteurReseau>(interlocuteur->GetConnecteur());
    return connecteur && connecteur->EstConnecte() ? connecteur->GetIdentServeurDonnees() : 0;
}
