#include "netbase/base/NetBase.h"

#include "netbase/base/FichiersBase.h"
#include "netbase/base/NetXi.h"
#include "netbase/base/ProgressionNetBase.h"

#include "core/serialization/FormateurBinaire.h"

#include "compat/rtl/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <typeinfo>

namespace RS_NetBase {
CV_RESOURCESTRING(NetBase, SVersionUlterieure, "Lecture de base ultérieure impossible")
CV_RESOURCESTRING(NetBase, SFichierInexistant, "Le fichier n'existe pas !")
CV_RESOURCESTRING(NetBase, SFichierUtilise, "La base est en cours d'utilisation ou vos droits sur le fichier sont insuffisants.")
CV_RESOURCESTRING(NetBase, SFichierInvalide, "Fichier invalide")
CV_RESOURCESTRING(NetBase, SErreursLireBaseDepuisFichiers, "Erreurs LireBaseDepuisFichiers")
CV_RESOURCESTRING(NetBase, SErreursLireBaseDepuisStream, "Erreurs LireBaseDepuisStream")
CV_RESOURCESTRING(NetBase, SErreurLectureBase, "Erreur lecture base")
CV_RESOURCESTRING(NetBase, SErreurEcritureBase, "Erreur écriture base")
CV_RESOURCESTRING(NetBase, SErreurFlush, "Erreur écriture fichier : Flush")
CV_RESOURCESTRING(NetBase, SCopieSurOrigine,
                  "Il est impossible de créer une copie de la base courante sous le nom de la base d'origine (%s)")
CV_RESOURCESTRING(NetBase, SSuppressionAvantEcriture, "Impossible de supprimer les fichiers de même nom avant écriture")
CV_RESOURCESTRING(NetBase, SCloneImpossible, "La base de classe %s ne peut pas être copiée")
CV_RESOURCESTRING(NetBase, SExceptionAccesParametres, "Exception (%s) en accédant aux fichiers des paramètres utilisateurs.")
CV_RESOURCESTRING(NetBase, SExceptionLectureParametres, "Exception (%s) en lisant le flux des paramètres utilisateurs.")
CV_RESOURCESTRING(NetBase, SPatchsCorrectifs, "PATCHS CORRECTIFS")
CV_RESOURCESTRING(NetBase, SConversionBase, "Conversion de la base de %s en %s")
CV_RESOURCESTRING(NetBase, SLectureBase, "Lecture de la base %s")
CV_RESOURCESTRING(NetBase, SChargementBase, "Chargement base en cours ...")
CV_RESOURCESTRING(NetBase, SDetectionProblemes, "Détection problèmes. Correction en cours ...")
CV_RESOURCESTRING(NetBase, SEcritureBaseEnCours, "Ecriture base en cours ...")
CV_RESOURCESTRING(NetBase, SCreationBase, "Création de la base %s")
CV_RESOURCESTRING(NetBase, SEnregistrementBase, "Enregistrement base en cours")
CV_RESOURCESTRING(NetBase, SChargementParametresUtilisateur, "Chargement des paramètres utilisateur")
CV_RESOURCESTRING(NetBase, SEnregistrementParametresUtilisateurs, "Enregistrement des paramètres utilisateurs")
} // namespace RS_NetBase

namespace {

// Sets a state bit for the time of a scope, and clears it after unless it
// was already set.
class TEtatTemporaire
{
public:
    TEtatTemporaire(TNetBase* ABase, Byte ABit) : FBase(ABase), FBit(ABit), FDejaDefini(ABase->EtatDefini(ABit))
    {
        FBase->DefinirEtat(ABit);
    }
    ~TEtatTemporaire()
    {
        if (!FDejaDefini)
            FBase->EffacerEtat(FBit);
    }

private:
    TNetBase* FBase;
    Byte FBit;
    bool FDejaDefini;
};

} // namespace

using namespace ProgressionNetBase;

TNetBase::TNetBase(Integer ARang, TBaseXi* ABaseXi, Byte AOptions, const Ref<IPersonnalisationNetBase>& AInstanciateur,
                   const Ref<IInfosProduitNetBase>& AInfosProduit)
    : TObjetInterfacable(TLiberation::ParLeProprietaire), FInfosProduit(AInfosProduit), FOptionsBase(AOptions), FBaseXi(ABaseXi),
      FRang(ARang)
{
    if (AInstanciateur && !(AOptions & 1))
        FInstanciateur = AInstanciateur;
    if (AInstanciateur) {
        FListeFormatterClass = AInstanciateur->CreerListeFormatterClass();
        FContexteSerialisation = AInstanciateur->CreerContexteSerialisation(this);
        FFichierNetBase = AInstanciateur->CreerFichierNetBase(this);
    }
}

TNetBase::~TNetBase()
{
    if (FInstanciateur)
        FInstanciateur->LibererNetBase(this);
    LibererConvertisseurs();
    ViderNetDonnees();
    DeclencherEvenement(TypeEvenementNetBase::evt_DestructionBase);
    FFichierNetBase = nullptr;
    FContexteSerialisation = nullptr;
    FBaseXi = nullptr;
}

TypeVersion TNetBase::GetVersionApplication()
{
    return FInfosProduit ? FInfosProduit->GetVersionApplication() : TypeVersion{};
}

void TNetBase::DefinirEtat(Byte ABit)
{
    if (ABit > 31 || EtatDefini(ABit))
        return;
    for (TNetXi* t : std::as_const(FNetTables))
        t->SurDefinitionEtat(ABit);
    FEtatsBase |= 1u << ABit;
    if (ABit == EtatNetBase::EnvoiPartiel && FFichierNetBase)
        FFichierNetBase->SetEnvoiPartielFichier(true);
}

void TNetBase::EffacerEtat(Byte ABit)
{
    if (ABit > 31 || !EtatDefini(ABit))
        return;
    FEtatsBase &= ~(1u << ABit);
    if (ABit == EtatNetBase::EnvoiPartiel && FFichierNetBase)
        FFichierNetBase->SetEnvoiPartielFichier(false);
    for (TNetXi* t : std::as_const(FNetTables))
        t->SurEffacementEtat(ABit);
}

bool TNetBase::ConversionEnCours()
{
    return EtatDefini(EtatNetBase::ConversionPremierePasse) || (EstEnChargement() && !EtatDefini(EtatNetBase::ConversionSecondePasse));
}

void TNetBase::SetFlagEntete(Byte ABit, bool AValeur)
{
    if (ABit > 31)
        return;
    if (AValeur)
        FFlagsEntete |= 1u << ABit;
    else
        FFlagsEntete &= ~(1u << ABit);
}

// --- Events ------------------------------------------------------------------

bool TNetBase::AbonnerEvenements(const TEvenementNetBase& AAbonne)
{
    if (!AAbonne || FAbonnes.contains(AAbonne))
        return false;
    FAbonnes.append(AAbonne);
    return true;
}

bool TNetBase::DesabonnerEvenements(const TEvenementNetBase& AAbonne)
{
    return FAbonnes.removeOne(AAbonne);
}

void TNetBase::DeclencherEvenement(TypeEvenementNetBase AEvenement)
{
    const QList<TEvenementNetBase> abonnes = FAbonnes;
    for (const TEvenementNetBase& a : abonnes)
        a(this, AEvenement);
}

// --- Versions ----------------------------------------------------------------

void TNetBase::SetVersionBase(const TypeVersion& AVersion, bool AAvecConvertisseurs)
{
    if (!EstEnChargement() && AAvecConvertisseurs && !VersionVide(AVersion) && !(AVersion == FVersionBase) && !FConvertisseurs)
        FConvertisseurs = Nouveau<TDictionnaireConvertisseurs>();
    if (ComparerVersionsTroisNumeros(FVersionBase, AVersion) != 0) {
        if (!VersionVide(FVersionBase) && FVersionBase < VersionTronquee(AVersion, 2) && !(FOptionsBase & 2))
            NouvelIdentifiantBase();
        FVersionBase = AVersion;
        ReinitialiserVersion();
    } else {
        FVersionBase = AVersion;
    }
}

void TNetBase::ReinitialiserVersion()
{
    ViderNetDonnees();
    if (ComparerVersionsTroisNumeros(FVersionBase, VersionDe({0, 0, 0})) == 0) {
        FVersionFichier = {};
        FVersionAvantEcriture = {};
        return;
    }
    InstancierNetTables();
}

TNetXi* TNetBase::CreerNetXi(TFabriqueNetXi AFabrique, TClass AXiClasse, const QString& ANom, const TypeVersion& AVersion,
                             Cardinal ATailleMoyenne, Byte ACacheServeurOptimise, Byte AChiffrement)
{
    TXiClientServeur_* xi = FBaseXi && AXiClasse ? FBaseXi->GetTable(AXiClasse) : nullptr;
    if (AFabrique && FVersionBase >= AVersion) {
        TNetXi* t = AFabrique(this, xi, ANom, AVersion, ATailleMoyenne, ACacheServeurOptimise, AChiffrement);
        t->SetConvertisseurs(FConvertisseurs);
        AjouterNetDonnee(t);
        return t;
    }
    // Without a net form the table still issues idents.
    if (xi)
        xi->SetPersistance(NouveauRef<IPersistanceXi, TPersistanceBidonPourIdentsAuto>(xi));
    return nullptr;
}

Integer TNetBase::AccepterVersionFichier(Integer ACode, TClass, const TypeVersion& AVersion, Byte, Ref<IResultat>& AResultat)
{
    if (ACode == 1 && ComparerVersionsTroisNumeros(AVersion, GetVersionApplication()) > 0) {
        AResultat = Erreur(RS_NetBase::SVersionUlterieure.Texte());
        return -1;
    }
    return 0;
}

void TNetBase::LireVersionFichierBase(const QString& ANomFichier, TClass& AClasse, TypeVersion& AVersion, Byte& AProduit)
{
    AClasse = nullptr;
    AVersion = {};
    AProduit = 0;
    const Integer code = FListeFormatterClass ? FListeFormatterClass->LireVersionFichier(ANomFichier, AClasse, AVersion, AProduit) : -1;
    Ref<IResultat> erreur;
    const Integer reponse = AccepterVersionFichier(code, AClasse, AVersion, AProduit, erreur);
    if (reponse == 0 && !erreur) {
        switch (code) {
        case -3:
            erreur = Erreur(RS_NetBase::SFichierInexistant.Texte());
            break;
        case -2:
            erreur = Erreur(RS_NetBase::SFichierUtilise.Texte());
            break;
        case -1:
        case 1:
            erreur = Erreur(RS_NetBase::SFichierInvalide.Texte());
            break;
        default:
            break;
        }
    }
    if (erreur)
        throw EExceptionNet(erreur.Get());
}

// --- Names, identifier, net data ---------------------------------------------

bool TNetBase::SetNomFichier(const QString& ANom, bool AForcer)
{
    const QString ancien = FNomFichier;
    const QString complet = ANom.isEmpty() ? QString() : QFileInfo(ANom).absoluteFilePath();
    bool reponse = true;
    if (AForcer || !FFichierNetBase) {
        FNomFichier = complet;
    } else if (!FFichierNetBase->SetNomFichier(complet, true)) {
        FFichierNetBase->SetNomFichier(ancien, false);
        reponse = false;
    } else {
        FNomFichier = complet.isEmpty() ? QString() : FFichierNetBase->GetNomFichier();
    }
    if (reponse && FNomFichier != ancien)
        DeclencherEvenement(TypeEvenementNetBase::evt_NomBaseChange);
    return reponse;
}

QString TNetBase::NomBase() const
{
    return FNomAffiche.isEmpty() ? QFileInfo(FNomFichier).fileName() : FNomAffiche;
}

QString TNetBase::GetIdentifiantBase() const
{
    return EtatDefini(EtatNetBase::SansIdentifiant) ? QString() : FIdentifiantBase;
}

void TNetBase::SetIdentifiantBase(const QString& AIdentifiant)
{
    FIdentifiantBase = AIdentifiant;
    if (FBaseXi)
        TSetupBaseXi::SetIdentifiant(FBaseXi, AIdentifiant);
}

void TNetBase::NouvelIdentifiantBase()
{
    SetIdentifiantBase(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    DeclencherEvenement(TypeEvenementNetBase::evt_ChangementIdentifiantBase);
}

void TNetBase::AjouterNetDonnee(TCustomNetDonnee* ANetDonnee)
{
    if (!ANetDonnee)
        return;
    if (TCustomNetDonnee* ancienne = FNetDonnees.value(ANetDonnee->Nom()); ancienne && ancienne != ANetDonnee) {
        FNetTables.removeOne(static_cast<TNetXi*>(ancienne));
        Liberer(ancienne);
    }
    FNetDonnees.insert(ANetDonnee->Nom(), ANetDonnee);
    if (auto* t = dynamic_cast<TNetXi*>(ANetDonnee))
        FNetTables.append(t);
    if (FFichierNetBase)
        FFichierNetBase->AjouterNetDonnee(ANetDonnee);
}

TCustomNetDonnee* TNetBase::NetDonneeDeNom(const QString& ANom) const
{
    const QString nom = FTranslateurNom ? FTranslateurNom->TraduireNomNetDonnee(ANom, FVersionFichier) : ANom;
    return FNetDonnees.value(nom);
}

void TNetBase::ViderNetDonnees()
{
    FNetTables.clear();
    const auto donnees = FNetDonnees;
    FNetDonnees.clear();
    for (TCustomNetDonnee* d : donnees)
        Liberer(d);
}

void TNetBase::LibererConvertisseurs()
{
    for (TNetXi* t : std::as_const(FNetTables))
        t->SetConvertisseurs(nullptr);
    Liberer(FConvertisseurs);
    FConvertisseurs = nullptr;
}

void TNetBase::ExecuterControleurs(const QList<Ref<IControleurNetBase>>& AControleurs)
{
    for (const Ref<IControleurNetBase>& c : AControleurs)
        c->Controler(this);
}

void TNetBase::Journaliser(IResultat* AResultat)
{
    if (FJournalResultats)
        FJournalResultats->Noter(AResultat);
}

void TNetBase::VerifierBase(Ref<IResultat>& AResultat)
{
    if (FVerificateur)
        AjouterResultat(FVerificateur->Verifier().Get(), AResultat, RS_NetBase::SErreurLectureBase.Texte());
}

// --- Opening, activation, closing --------------------------------------------

void TNetBase::OuvrirFichiers(TModeOuvertureFichierDynArray AModes, INotifieurModeOuverture* ANotifieur, IGestionBackup* AGestionBackup)
{
    if (!FFichierNetBase)
        return;
    for (qsizetype i = 0; i < AModes.size(); ++i) {
        const TypeModeOuvertureFichier mode = AModes.at(i);
        FFichierNetBase->Fermer();
        bool reussi = true;
        try {
            Ref<IResultat> r;
            const bool creationPermise = EtatDefini(EtatNetBase::Creation) || EtatDefini(EtatNetBase::CreationFichiersPermise);
            if (FFichierNetBase->Existe())
                r = FFichierNetBase->Ouvrir(mode, false);
            else if (creationPermise || EtatDefini(EtatNetBase::EcritureFichiersPropres))
                r = FFichierNetBase->Creer(mode);
            reussi = !r;
        } catch (const Exception&) {
            reussi = false;
        }
        if (!reussi) {
            FFichierNetBase->Fermer();
            if (ANotifieur)
                ANotifieur->ModeEchoue(mode, i + 1 < AModes.size() ? AModes.at(i + 1) : TypeModeOuvertureFichier::GOF_Aucun);
            continue;
        }
        FModeObtenu = mode;
        if (ANotifieur)
            ANotifieur->ModeObtenu(mode);
        QString backup;
        if (AGestionBackup && mode != TypeModeOuvertureFichier::GOF_LectureSeule && mode != TypeModeOuvertureFichier::GOF_LectureSeuleExclusive && AGestionBackup->RecupererDepuisBackup(FNomFichier, backup))
            throw EExceptionAbandonPourRecuperationBackup(backup, nullptr);
        return;
    }
}

void TNetBase::ActiverNetBase()
{
    for (TNetXi* t : std::as_const(FNetTables))
        if (t->Xi())
            t->Xi()->Vider();
    if (FInstanciateur && !EtatDefini(EtatNetBase::SansInstanciateurApresLecture)) {
        FInstanciateur->LibererNetBase(this);
        FInstanciateur->InstallerNetBase(this);
        DeclencherEvenement(TypeEvenementNetBase::evt_GestionProxiesSurOuvertureBase);
    }
}

void TNetBase::Decharger()
{
    if (FInstanciateur) {
        FInstanciateur->AvantFermetureNetBase(this);
        FInstanciateur->LibererNetBase(this);
    }
    EffacerEtat(EtatNetBase::Chargee);
    DeclencherEvenement(TypeEvenementNetBase::evt_ChargementBaseChange);
    SetNomFichier(QString(), true);
}

void TNetBase::Fermer()
{
    DeclencherEvenement(TypeEvenementNetBase::evt_AvantFermetureBase);
    if (FFichierNetBase)
        FFichierNetBase->Fermer();
    Decharger();
    DeclencherEvenement(TypeEvenementNetBase::evt_ApresFermetureBase);
    for (TNetXi* t : std::as_const(FNetTables))
        if (t->Xi())
            t->Xi()->Vider();
}

bool TNetBase::DebuterEcritureFichier()
{
    if (FEcritureEnCours)
        return false;
    FEcritureEnCours = true;
    return true;
}

void TNetBase::TerminerEcritureFichier()
{
    FEcritureEnCours = false;
    if (FFichierNetBase && FFichierNetBase->CommandesEnAttente()) {
        try {
            FFichierNetBase->Flush();
        } catch (const EExceptionEcritureFichierPhysique&) {
            Fermer();
            LeverErreurNet<EExceptionArretServeurNecessaire>(RS_NetBase::SErreurFlush.Texte());
        }
    }
}

void TNetBase::CreerBaseVide(Ref<IResultat>& AResultat, bool AMarquerChargee)
{
    AResultat = nullptr;
    try {
        if (FListeFormatterClass)
            FProduitFormat = FListeFormatterClass->ProduitEcriture();
        SetVersionBase(GetVersionApplication(), true);
        LibererConvertisseurs();
        ActiverNetBase();
        NouvelIdentifiantBase();
        for (TNetXi* t : std::as_const(FNetTables))
            t->SurNouvelleBase();
        InitialiserParametresUtilisateurs(AResultat);
        if (AMarquerChargee) {
            DefinirEtat(EtatNetBase::Chargee);
            DeclencherEvenement(TypeEvenementNetBase::evt_ChargementBaseChange);
            FinLectureBase();
            DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureDonnees);
            DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureBase);
            DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
        }
    } catch (...) {
        Fermer();
        throw;
    }
}

// --- Reading -----------------------------------------------------------------

Ref<IResultat> TNetBase::LireDonneesDepuisFournisseur(IFournisseurFluxLecture* AFournisseur, IProgression* AProgression)
{
    const QString titre = RS_NetBase::SErreurLectureBase.Texte();
    Ref<IResultat> resultat;
    DeclencherEvenement(TypeEvenementNetBase::evt_AvantLectureDonnees);
    Position(AProgression, 0);
    Ref<IResultat> r;
    AvantLectureDonnees(r);
    AjouterResultat(r.Get(), resultat, titre);
    EffacerEtat(EtatNetBase::Chargee);
    QList<TXiClientServeur_*> tables;
    for (TNetXi* t : std::as_const(FNetTables))
        if (t->Xi()) {
            t->Xi()->DebuterChargement();
            tables.append(t->Xi());
        }
    auto terminer = [&] {
        for (TXiClientServeur_* x : std::as_const(tables))
            x->TerminerChargement();
        tables.clear();
        LibererConvertisseurs();
    };
    try {
        {
            TEtatTemporaire lecture(this, EtatNetBase::LectureDonnees);
            QStringList liste;
            AFournisseur->Fournir(FFichierNetBase.Get());
            try {
                AjouterResultat(FFichierNetBase->Lire(&liste, AProgression).Get(), resultat, titre);
            } catch (...) {
                AFournisseur->Restituer(FFichierNetBase.Get());
                throw;
            }
            Pas(AProgression);
            AFournisseur->Restituer(FFichierNetBase.Get());
            for (TXiClientServeur_* x : std::as_const(tables))
                x->TerminerChargement();
            tables.clear();
            if (FConvertisseurs) {
                const TOptionsProgressionTemporaires infinie(AProgression, TOptionsProgressionTemporaires::Infinie());
                AjouterResultat(FConvertisseurs->TraiterPostLecture().Get(), resultat, titre);
            }
        }
        if (EstEnChargement() && FInstanciateur && !EtatDefini(EtatNetBase::SansInstanciateurApresLecture))
            FInstanciateur->ApresLectureNetBase(this);
        DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureDonnees);
        FVerificateur = FInstanciateur ? FInstanciateur->CreerVerificateur(this) : Ref<IVerifiable>();
        {
            // Checks, patches and post-read steps cannot count their work.
            const TOptionsProgressionTemporaires infinie(AProgression, TOptionsProgressionTemporaires::Infinie());
            r = nullptr;
            Controler(r, TypeEvenementNetBase::evt_FinLectureBase);
            AjouterResultat(r.Get(), resultat, titre);
            AjouterResultat(AppliquerPatchs().Get(), resultat, titre);
            AjouterResultat(ExecuterTraitementPostLecture().Get(), resultat, titre);
            r = nullptr;
            ApresLectureDonnees(r);
            AjouterResultat(r.Get(), resultat, titre);
        }
        DefinirEtat(EtatNetBase::Chargee);
        DeclencherEvenement(TypeEvenementNetBase::evt_ChargementBaseChange);
    } catch (...) {
        terminer();
        throw;
    }
    terminer();
    return resultat;
}

TypeVersion TNetBase::OuvrirFichierVersionne(const QString& ANomFichier, const TModeOuvertureFichierDynArray& AModes,
                                             INotifieurModeOuverture* ANotifieur, IGestionBackup* AGestionBackup)
{
    TClass classe = nullptr;
    TypeVersion version;
    Byte produit = 0;
    LireVersionFichierBase(ANomFichier, classe, version, produit);
    FProduitFormat = produit;
    SetVersionBase(version, true);
    SetNomFichier(ANomFichier, false);
    OuvrirFichiers(AModes, ANotifieur, AGestionBackup);
    ActiverNetBase();
    return version;
}

Ref<IResultat> TNetBase::AppliquerPatchs()
{
    const Ref<IListePatcheursNetBase> patcheurs = FInstanciateur ? FInstanciateur->CreerListePatcheurs(this) : nullptr;
    if (!patcheurs)
        return {};
    const bool convertie = EtatDefini(EtatNetBase::ConversionForcee)
                        || ComparerVersionsTroisNumeros(FVersionBase, GetVersionApplication()) < 0;
    Ref<IResultat> r, resultat;
    patcheurs->AppliquerPatcheurs(r, convertie);
    AjouterResultat(r.Get(), resultat, RS_NetBase::SPatchsCorrectifs.Texte());
    return resultat;
}

Ref<IResultat> TNetBase::ExecuterTraitementPostLecture()
{
    const Ref<ITraitementPostLecture> traitement = FInstanciateur ? FInstanciateur->CreerTraitementPostLecture(this) : nullptr;
    if (!traitement || !traitement->EstApplicable(this))
        return {};
    return traitement->Executer(this);
}

void TNetBase::AfficherDebutLecture(IProgression* AProgression, const TypeVersion& AVersionFichier)
{
    if (!AProgression)
        return;
    const TypeVersion application = GetVersionApplication();
    if (ComparerVersionsTroisNumeros(AVersionFichier, application) < 0 || EtatDefini(EtatNetBase::ConversionForcee)) {
        QString depuis = TexteVersion(AVersionFichier, 4);
        QString vers = TexteVersion(application, 4);
        if (FInfosProduit) {
            depuis = FInfosProduit->TexteVersionProduit(AVersionFichier, FProduitFormat);
            vers = FInfosProduit->TexteVersionProduit(application, FInfosProduit->GetProduit());
        }
        Titre(AProgression, Format(RS_NetBase::SConversionBase.Texte(), {depuis, vers}));
    } else {
        Titre(AProgression, Format(RS_NetBase::SLectureBase.Texte(), {FNomFichier}));
    }
    Position(AProgression, 0);
    Plage(AProgression, Integer(FNetTables.size()) + 1);
    Debuter(AProgression);
}

Ref<IResultat> TNetBase::LireDonneesEtVersion(IFournisseurFluxLecture* AFournisseur, IProgression* AProgression)
{
    Ref<IResultat> r = LireDonneesDepuisFournisseur(AFournisseur, AProgression);
    SetVersionBase(GetVersionApplication(), false);
    return r;
}

Ref<IResultat> TNetBase::LireBaseDepuisFichiers(const QString& ANomFichier, TModeOuvertureFichierDynArray AModes,
                                                INotifieurModeOuverture* ANotifieur, IGestionBackup* AGestionBackup,
                                                const TypeCleUtilisateur& ACle, IProgression* AProgression)
{
    // One compaction per read: a second failure of the same kind after a
    // compaction that succeeded abandons instead of compacting for ever.
    bool compacte = false;
    for (;;) {
        Ref<IResultat> resultat;
        FIdentifiantBase.clear();
        FFlagsEntete = 0;
        FModeObtenu = TypeModeOuvertureFichier::GOF_Aucun;
        if (AModes.isEmpty() && FInstanciateur)
            AModes = FInstanciateur->ModesOuvertureParDefaut();
        const TypeVersion version = OuvrirFichierVersionne(ANomFichier, AModes, ANotifieur, AGestionBackup);
        AutoriserLecture(false);
        bool conversion = false;
        bool compactage = false;
        try {
            // Whichever way the read ends, its display ends with it.
            TFinProgression fin(AProgression);
            AfficherDebutLecture(AProgression, version);
            {
                TEtatTemporaire verrouilles(this, EtatNetBase::LectureFichiersVerrouilles);
                Ref<IFournisseurFluxLecture> fournisseur = FFichierNetBase->CreerFournisseurFichiersVerrouilles();
                AjouterResultat(LireDonneesEtVersion(fournisseur.Get(), AProgression).Get(), resultat,
                                RS_NetBase::SErreursLireBaseDepuisFichiers.Texte());
            }
            if (GereParametresUtilisateur(true)) {
                LireParametresUtilisateur(ACle, AProgression);
            } else {
                Ref<IResultat> r;
                InitialiserParametresUtilisateurs(r);
            }
            fin.Terminer();
            try {
                ExecuterControleurs(FControleursPostLecture);
            } catch (EExceptionAbandonLecture& E) {
                // The abandon carries what the read gathered.
                if (!E.FResultat)
                    E.FResultat = resultat;
                else if (resultat)
                    E.FResultat->AjouterResultat(resultat.Get());
                throw;
            }
            FinLectureBase();
            DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureBase);
            VerifierBase(resultat);
            Journaliser(resultat.Get());
            EffacerEtat(EtatNetBase::ConversionForcee);
            return resultat;
        } catch (const EExceptionLectureConflitCommandeCreationArticleInitial&) {
            conversion = true;
        } catch (const EExceptionLectureCommandesSurConversion&) {
            compactage = true;
        } catch (...) {
            Journaliser(resultat.Get());
            EffacerEtat(EtatNetBase::ConversionForcee);
            LibererConvertisseurs();
            Fermer();
            ApresEchecLecture();
            throw;
        }
        EffacerEtat(EtatNetBase::ConversionForcee);
        LibererConvertisseurs();
        Fermer();
        ApresEchecLecture();
        if (conversion)
            return LireBaseAvecConversion(ANomFichier, AModes, ANotifieur, AGestionBackup, ACle, AProgression);
        if (compactage) {
            if (compacte || !FCompactage || !FCompactage->Compacter(ANomFichier, FProduitFormat, version, AProgression))
                throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, resultat.Get());
            compacte = true;
        }
    }
}

Ref<IResultat> TNetBase::LireBaseAvecConversion(const QString& ANomFichier, TModeOuvertureFichierDynArray AModes,
                                                INotifieurModeOuverture* ANotifieur, IGestionBackup* AGestionBackup,
                                                const TypeCleUtilisateur& ACle, IProgression* AProgression)
{
    const TFinProgression fin(AProgression);
    {
        TEtatTemporaire e17(this, EtatNetBase::ConversionPremierePasse);
        TEtatTemporaire e19(this, EtatNetBase::Conversion);
        TEtatTemporaire e21(this, 21);
        // The secondary line says why the base is read twice.
        const TOptionsProgressionTemporaires options(
            AProgression, AProgression ? AProgression->GetOptions() + TCVPatienceOption::CVPOInfoSecondaire : TCVPatienceOptions());
        Titre(AProgression, RS_NetBase::SChargementBase.Texte());
        SousTitre(AProgression, RS_NetBase::SDetectionProblemes.Texte());
        LireBaseDepuisFichiers(ANomFichier, AModes, ANotifieur, AGestionBackup, ACle, AProgression);
    }
    TMemoryStream flux;
    Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &flux));
    Titre(AProgression, RS_NetBase::SEcritureBaseEnCours.Texte());
    Debuter(AProgression);
    EcrireBase(f.Get(), 0, AProgression);
    flux.SetPosition(0);
    Titre(AProgression, RS_NetBase::SChargementBase.Texte());
    TEtatTemporaire e18(this, EtatNetBase::ConversionSecondePasse);
    TEtatTemporaire e9(this, EtatNetBase::SansInstanciateurApresLecture);
    TEtatTemporaire e20(this, 20);
    // The tables still hold the first pass: read into them as they are, the
    // image would give every article twice. With state 9 set the
    // instanciator is left as the first pass installed it.
    ActiverNetBase();
    Ref<IResultat> r = LireBaseDepuisStream(f.Get(), 0, AProgression);
    if (GereParametresUtilisateur(true))
        LireParametresUtilisateur(ACle, AProgression);
    return r;
}

Ref<IResultat> TNetBase::LireBaseDepuisStream(IFormatter* ASource, Byte AOptions, IProgression* AProgression)
{
    Ref<IResultat> resultat;
    const bool e8 = !(AOptions & 1);
    DefinirEtat(EtatNetBase::LectureStream);
    if (e8)
        DefinirEtat(EtatNetBase::LectureStreamNonChargement);
    try {
        Ref<IFournisseurFluxLecture> fournisseur = FFichierNetBase->CreerFournisseurFlux(ASource, AOptions & 2);
        AjouterResultat(LireDonneesEtVersion(fournisseur.Get(), AProgression).Get(), resultat,
                        RS_NetBase::SErreursLireBaseDepuisStream.Texte());
        ExecuterControleurs(FControleursPostLecture);
        FinLectureBase();
        DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureBase);
        VerifierBase(resultat);
        Journaliser(resultat.Get());
    } catch (...) {
        Journaliser(resultat.Get());
        if (e8)
            EffacerEtat(EtatNetBase::LectureStreamNonChargement);
        EffacerEtat(EtatNetBase::LectureStream);
        LibererConvertisseurs();
        Fermer();
        ApresEchecLecture();
        throw;
    }
    if (e8)
        EffacerEtat(EtatNetBase::LectureStreamNonChargement);
    EffacerEtat(EtatNetBase::LectureStream);
    return resultat;
}

// --- Writing -----------------------------------------------------------------

Ref<IResultat> TNetBase::EcrireBaseInterne(IFormatter* AFormateur, Byte AOptions, IProgression* AProgression)
{
    const QString titre = RS_NetBase::SErreurEcritureBase.Texte();
    Ref<IResultat> resultat;
    ExecuterControleurs(FControleursPreEcriture);
    AvantEcritureBase(AFormateur != nullptr);
    TEtatTemporaire ecriture(this, EtatNetBase::Ecriture);
    const bool propres = !AFormateur;
    if (propres) {
        EffacerEtat(EtatNetBase::ReecritureComplete);
        DefinirEtat(EtatNetBase::EcritureFichiersPropres);
        FVersionAvantEcriture = FVersionBase;
    }
    try {
        Position(AProgression, 0);
        Plage(AProgression, Integer(FNetTables.size()) + 1);
        DeclencherEvenement(TypeEvenementNetBase::evt_AvantEcritureBase);
        if (!(AOptions & 8)) {
            Ref<IResultat> r;
            Controler(r, TypeEvenementNetBase::evt_AvantEcritureBase);
            AjouterResultat(r.Get(), resultat, titre);
        }
        AjouterResultat(FFichierNetBase->Ecrire(AFormateur, AOptions & 1, AProgression, true).Get(), resultat, titre);
        Pas(AProgression);
    } catch (const EExceptionNet& E) {
        if (propres)
            EffacerEtat(EtatNetBase::EcritureFichiersPropres);
        AjouterResultat(E.FResultat.Get(), resultat, titre);
        throw EExceptionEcritureFichier(resultat.Get());
    } catch (const Exception& E) {
        if (propres)
            EffacerEtat(EtatNetBase::EcritureFichiersPropres);
        AjouterResultat(Erreur(E.Message()).Get(), resultat, titre);
        throw EExceptionEcritureFichier(resultat.Get());
    }
    if (propres)
        EffacerEtat(EtatNetBase::EcritureFichiersPropres);
    return resultat;
}

Ref<IResultat> TNetBase::EcrireBase(IFormatter* AFormateur, Byte AOptions, IProgression* AProgression)
{
    if (AOptions & 2)
        DefinirEtat(EtatNetBase::SansIdentifiant);
    try {
        Ref<IResultat> r = EcrireBaseInterne(AFormateur, AOptions, AProgression);
        Journaliser(r.Get());
        DeclencherEvenement(TypeEvenementNetBase::evt_ReussiteEcritureBase);
        EffacerEtat(EtatNetBase::SansIdentifiant);
        return r;
    } catch (const EExceptionEcritureFichier& E) {
        Journaliser(E.FResultat.Get());
        DeclencherEvenement(TypeEvenementNetBase::evt_EchecEcritureBase);
        EffacerEtat(EtatNetBase::SansIdentifiant);
        throw;
    } catch (...) {
        DeclencherEvenement(TypeEvenementNetBase::evt_EchecEcritureBase);
        EffacerEtat(EtatNetBase::SansIdentifiant);
        throw;
    }
}

Ref<IResultat> TNetBase::EcrireBaseDansStream(TStream* AFlux, Byte AOptions, IProgression* AProgression)
{
    Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), AFlux));
    return EcrireBase(f.Get(), AOptions, AProgression);
}

Ref<IResultat> TNetBase::CreerBase(const QString& ANomFichier, TModeOuvertureFichierDynArray AModes, INotifieurModeOuverture* ANotifieur,
                                   const TypeCleUtilisateur& ACle, IProgression* AProgression)
{
    Ref<IResultat> resultat;
    SetNomFichier(ANomFichier, false);
    TEtatTemporaire creation(this, EtatNetBase::Creation);
    const TFinProgression fin(AProgression);
    try {
        if (AModes.isEmpty() && FInstanciateur)
            AModes = FInstanciateur->ModesOuvertureParDefaut();
        OuvrirFichiers(AModes, ANotifieur, nullptr);
        Titre(AProgression, Format(RS_NetBase::SCreationBase.Texte(), {ANomFichier}));
        Debuter(AProgression);
        Enregistrer(ACle, 1);
        AfficherDebutLecture(AProgression, FVersionBase);
        ActiverNetBase();
        AutoriserLecture(false);
        {
            TEtatTemporaire verrouilles(this, EtatNetBase::LectureFichiersVerrouilles);
            Ref<IFournisseurFluxLecture> fournisseur = FFichierNetBase->CreerFournisseurFichiersVerrouilles();
            AjouterResultat(LireDonneesEtVersion(fournisseur.Get(), AProgression).Get(), resultat,
                            RS_NetBase::SErreurLectureBase.Texte());
        }
        if (GereParametresUtilisateur(true))
            LireParametresUtilisateur(ACle, AProgression);
        FinLectureBase();
        DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureBase);
        DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
        Enregistrer(ACle, 1);
    } catch (...) {
        Fermer();
        ApresEchecLecture();
        throw;
    }
    return resultat;
}

Ref<IResultat> TNetBase::Enregistrer(const TypeCleUtilisateur& ACle, Byte AModeParametres, IProgression* AProgression)
{
    DeclencherEvenement(TypeEvenementNetBase::evt_DebutEnregistrer);
    Titre(AProgression, RS_NetBase::SEnregistrementBase.Texte());
    Ref<IResultat> r = EcrireBaseDansFichiers(AProgression);
    if (AModeParametres == 2 || (AModeParametres == 1 && GereParametresUtilisateur(false))) {
        try {
            EcrireParametresUtilisateur(ACle, AProgression);
        } catch (const Exception&) {
            // The user's preferences never fail a save.
        }
    }
    DeclencherEvenement(TypeEvenementNetBase::evt_FinEnregistrer);
    return r;
}

bool TNetBase::SupprimerFichiersBase()
{
    if (!FFichierNetBase || !FFichierNetBase->Supprimer())
        return false;
    for (const QString& nom : FichiersBase::ListeFichiersBase(FNomFichier, true, true))
        QFile::remove(nom);
    return true;
}

Ref<IResultat> TNetBase::CopierBaseVers(const QString& ANomCible, bool AAvecUtilisateurs)
{
    if (FFichierNetBase) {
        const bool depuisDisque = FModeObtenu != TypeModeOuvertureFichier::GOF_LectureEcritureExclusive;
        if (Ref<IResultat> r = FFichierNetBase->Copier(ANomCible, depuisDisque))
            return r;
    }
    const QString message =
        FichiersBase::CopierFichiersBase(FNomFichier, ANomCible, FichiersBase::ListeFichiersBase(FNomFichier, AAvecUtilisateurs, true));
    return message.isEmpty() ? Ref<IResultat>() : Erreur(message);
}

bool TNetBase::ZipperBase(TCompresseurZip* AZip, bool AAvecUtilisateurs)
{
    return FichiersBase::ZipperFichiersBase(FNomFichier, AZip, FFichierNetBase.Get(),
                                            FichiersBase::ListeFichiersBase(FNomFichier, AAvecUtilisateurs, FFichierNetBase != nullptr));
}

TNetBase* TNetBase::NouvelleInstance(Integer ARang, TBaseXi* ABaseXi, Byte AOptions, const Ref<IPersonnalisationNetBase>& AInstanciateur,
                                     const Ref<IInfosProduitNetBase>& AInfosProduit)
{
    // A subclass that did not answer would be copied without its tables.
    if (typeid(*this) != typeid(TNetBase))
        throw Exception(Format(RS_NetBase::SCloneImpossible.Texte(), {ClassName()}));
    return Nouveau<TNetBase>(ARang, ABaseXi, AOptions, AInstanciateur, AInfosProduit);
}

void TNetBase::CopierReglagesFichier(TNetBase* ASource)
{
    FProduitFormat = ASource->FProduitFormat;
    if (FFichierNetBase && ASource->FFichierNetBase && FFichierNetBase->GetExtension() != ASource->FFichierNetBase->GetExtension())
        FFichierNetBase->SetExtension(ASource->FFichierNetBase->GetExtension());
}

TNetBase* TNetBase::ClonerNetBase()
{
    TNetBase* clone = NouvelleInstance(FRang, FBaseXi, 1, FInstanciateur, FInfosProduit);
    try {
        clone->SetIdentifiantBase(GetIdentifiantBase());
        clone->FFlagsEntete = FFlagsEntete;
        clone->FOrigine = this;
        clone->CopierReglagesFichier(this);
        clone->SetVersionBase(FVersionBase, false);
    } catch (...) {
        Liberer(clone);
        throw;
    }
    return clone;
}

Ref<IResultat> TNetBase::EnregistrerCopieSous(const QString& ANouveauNom, bool AAvecUtilisateurs, bool ASupprimerAvant)
{
    const QString nouveau = QFileInfo(ANouveauNom).absoluteFilePath();
    if (nouveau == FNomFichier || FichiersBase::MemeFichier(nouveau, FNomFichier))
        return Erreur(Format(RS_NetBase::SCopieSurOrigine.Texte(), {ANouveauNom}));
    QString message;
    if (!FichiersBase::DisquePret(nouveau, message))
        return Erreur(message);
    try {
        ExecuterControleurs(FControleursPreEcriture);
    } catch (const EExceptionControlePreEcriture& E) {
        return Erreur(E.Message());
    }
    TNetBase* clone = nullptr;
    try {
        clone = ClonerNetBase();
        clone->SetNomFichier(nouveau, false);
        if (ASupprimerAvant && QFileInfo::exists(nouveau) && !clone->SupprimerFichiersBase()) {
            Liberer(clone);
            return Erreur(RS_NetBase::SSuppressionAvantEcriture.Texte());
        }
        // The clone's image is built in memory, then written beside the new
        // name and renamed: a failed copy leaves no half-written file.
        TMemoryStream image;
        Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &image));
        Ref<IResultat> r;
        clone->Controler(r, TypeEvenementNetBase::evt_AvantEcritureBase);
        clone->FFichierNetBase->Ecrire(f.Get(), false, nullptr, false);
        if (!QDir().mkpath(QFileInfo(nouveau).absolutePath()))
            throw EWriteError();
        FichiersBase::EcrireFichierAtomique(nouveau, QByteArray(static_cast<const char*>(image.Memory()), image.Size()));
        Liberer(clone);
        clone = nullptr;
        if (FFichierNetBase->EstOuvert())
            FichiersBase::CopierFichiersBase(FNomFichier, nouveau, FichiersBase::ListeFichiersBase(FNomFichier, AAvecUtilisateurs, true));
    } catch (const EExceptionNet& E) {
        Liberer(clone);
        return E.FResultat ? E.FResultat : Erreur(E.Message());
    } catch (const Exception& E) {
        Liberer(clone);
        return Erreur(E.Message());
    }
    return {};
}

bool TNetBase::VerifierValiditeFichiersOuverts(bool ARouvrir)
{
    try {
        FFichierNetBase->VerifierOuvert(ARouvrir);
    } catch (const Exception&) {
        return false;
    }
    return true;
}

void TNetBase::EcrireBaseDansFormateur(IFormatter* AFormateur, bool AAvecTaille)
{
    if (!VerifierValiditeFichiersOuverts(true))
        LeverErreurNet<EExceptionEcritureFichier>(QStringLiteral("Echec VerifierValiditeFichiersOuverts"));
    FFichierNetBase->EcrireDans(AFormateur, AAvecTaille);
}

bool TNetBase::PeutLireFichier(const QString& ANomFichier)
{
    if (!QFileInfo::exists(ANomFichier))
        return false;
    try {
        OuvrirFichierVersionne(ANomFichier, {TypeModeOuvertureFichier::GOF_LectureSeule}, nullptr, nullptr);
        if (Ref<IResultat> r = FFichierNetBase->LireEnteteEtParametres())
            throw EExceptionLectureFichier(r.Get());
    } catch (const Exception&) {
        return false;
    }
    return true;
}

Ref<IResultat> TNetBase::CreerNouvelleBase(const QString& ANomFichier, TModeOuvertureFichierDynArray AModes,
                                           const TypeCleUtilisateur& ACle, IProgression* AProgression)
{
    SetNomFichier(ANomFichier, false);
    Ref<IResultat> r;
    CreerBaseVide(r, false);
    CreerBase(ANomFichier, AModes, nullptr, ACle, AProgression);
    return {};
}

// --- User parameters ---------------------------------------------------------

QString TNetBase::NomFichierParametresUtilisateur(const TypeCleUtilisateur& ACle)
{
    return FichiersBase::NomFichierUtilisateur(FNomFichier, ACle.GenreUtilisateur, ACle.NumeroUtilisateur, ACle.GenreClient,
                                               QStringLiteral("util"));
}

QString TNetBase::NomFichierParametresImpression(const TypeCleUtilisateur& ACle)
{
    return FichiersBase::NomFichierUtilisateur(FNomFichier, ACle.GenreUtilisateur, ACle.NumeroUtilisateur, ACle.GenreClient,
                                               QStringLiteral("imp"));
}

void TNetBase::EcrireParametresUtilisateurs(Ref<IResultat>& AResultat, IFormatter*)
{
    DeclencherEvenement(TypeEvenementNetBase::evt_DebutEnregistrerParametresUtilisateur);
}

Ref<IResultat> TNetBase::LireParametresUtilisateur(const TypeCleUtilisateur& ACle, IProgression* AProgression)
{
    TMemoryStream flux;
    Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &flux));
    Ref<IResultat> erreur;
    const QString nom = NomFichierParametresUtilisateur(ACle);
    try {
        if (QFileInfo::exists(nom))
            flux.LoadFromFile(nom);
        flux.SetPosition(0);
    } catch (const Exception& E) {
        erreur = Erreur(Format(RS_NetBase::SExceptionAccesParametres.Texte(), {E.Message()}));
    }
    return LireParametresUtilisateurDepuisFormateur(f.Get(), erreur.Get(), AProgression);
}

Ref<IResultat> TNetBase::LireParametresUtilisateurDepuisFormateur(IFormatter* AFormateur, IResultat* AErreur,
                                                                  IProgression* AProgression)
{
    Ref<IResultat> resultat(AErreur);
    const bool vide = !AFormateur->GetFlux() || AFormateur->GetFlux()->Size() == 0;
    if (!resultat && !vide) {
        Titre(AProgression, RS_NetBase::SChargementParametresUtilisateur.Texte());
        try {
            LireParametresUtilisateurs(AFormateur);
        } catch (const Exception& E) {
            resultat = Erreur(Format(RS_NetBase::SExceptionLectureParametres.Texte(), {E.Message()}));
        }
    }
    if (resultat || vide) {
        Ref<IResultat> r;
        InitialiserParametresUtilisateurs(r);
    }
    DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
    Ref<IResultat> r;
    ApresLectureParametresUtilisateurs(r);
    return resultat;
}

void TNetBase::EcrireParametresUtilisateur(const TypeCleUtilisateur& ACle, IProgression* AProgression)
{
    EcrireFichierParametresUtilisateur(NomFichierParametresUtilisateur(ACle), AProgression);
}

void TNetBase::EcrireFichierParametresUtilisateur(const QString& ANomFichier, IProgression* AProgression)
{
    Titre(AProgression, RS_NetBase::SEnregistrementParametresUtilisateurs.Texte());
    QString message;
    if (!FichiersBase::DisquePret(ANomFichier, message))
        return;
    if (!QDir().mkpath(QFileInfo(ANomFichier).absolutePath()))
        return;
    TMemoryStream flux;
    Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &flux));
    Ref<IResultat> r;
    EcrireParametresUtilisateurs(r, f.Get());
    FichiersBase::EcrireFichierAtomique(ANomFichier, QByteArray(static_cast<const char*>(flux.Memory()), flux.Size()));
}

Ref<IResultat> TNetBase::EcrireInfosUtilisateurDansStream(TStream* AFlux)
{
    TMemoryStream flux;
    Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &flux));
    Ref<IResultat> r, resultat;
    EcrireParametresUtilisateurs(r, f.Get());
    AjouterResultat(r.Get(), resultat, QStringLiteral("TNetBase.EcrireInfosUtilisateurDansStream"));
    AFlux->Seek(0, TSeekOrigin::soEnd);
    if (flux.Size() > 0)
        AFlux->WriteBuffer(flux.Memory(), flux.Size());
    return resultat;
}

void TNetBase::TerminerUtilisation(bool AEcrireParametres, const TypeCleUtilisateur& ACle, IProgression* AProgression)
{
    if (AEcrireParametres && GereParametresUtilisateur(false)) {
        try {
            EcrireParametresUtilisateur(ACle, AProgression);
        } catch (const Exception&) {
            // Closing goes on whatever happened to the preferences.
        }
    }
    Fermer();
}
