#pragma once
// The net base: the client's working copy of one base. It joins the typed
// tables in memory (the Xi base), the named net data that carry them to and
// from files and streams, the base file object that knows the file format,
// and the instanciator that made it. Every step is announced by an event
// and bracketed by state bits (numbers fixed: other parts test them).
//
// Reading and writing go through the file object's interface only: the
// file format, the physical file and the read-flux providers live one layer
// up (netbase/fichier).

#include "netbase/base/NetDonnee.h"

#include "core/trace/Progression.h"
#include "core/xi/BaseXi.h"

#include <QMap>

class TCompresseurZip;
class TNetXi;
class TXiClientServeur_;

CV_ENUM(TypeModeOuvertureFichier, GOF_Aucun, GOF_LectureSeule, GOF_LectureEcriture, GOF_LectureEcritureExclusive,
        GOF_LectureSeuleExclusive)
using TModeOuvertureFichierDynArray = QList<TypeModeOuvertureFichier>;

CV_ENUM(TypeEvenementNetBase, evt_NomBaseChange, evt_ChargementBaseChange, evt_AvantLectureDonnees, evt_FinLectureParametresBase,
        evt_FinLectureDonnees, evt_FinLectureBase, evt_FinLectureParametresUtilisateurs, evt_DebutEnregistrerSous,
        evt_FinEnregistrerSous, evt_DebutEnregistrerParametresUtilisateur, evt_DebutEnregistrer, evt_FinEnregistrer,
        evt_AvantEcritureBase, evt_AvantFermetureBase, evt_ApresFermetureBase, evt_DestructionBase,
        evt_GestionProxiesSurOuvertureBase, evt_ReussiteEcritureBase, evt_EchecEcritureBase, evt_ChangementIdentifiantBase)

using TEvenementNetBase = TMethode<void(TNetBase*, TypeEvenementNetBase)>;

// State bits of EtatsBase.
namespace EtatNetBase {
inline constexpr Byte LectureDonnees = 0;
inline constexpr Byte Ecriture = 1;
inline constexpr Byte Creation = 2;
inline constexpr Byte ConversionForcee = 3;
inline constexpr Byte EnvoiPartiel = 5;
inline constexpr Byte CreationFichiersPermise = 6;
inline constexpr Byte LectureStream = 7;
inline constexpr Byte LectureStreamNonChargement = 8;
inline constexpr Byte SansInstanciateurApresLecture = 9;
inline constexpr Byte SansIdentifiant = 10;
inline constexpr Byte LectureFichiersVerrouilles = 11;
inline constexpr Byte EcritureFichiersPropres = 12;
inline constexpr Byte Chargee = 13;
inline constexpr Byte ReecritureComplete = 14;
inline constexpr Byte ConversionPremierePasse = 17;
inline constexpr Byte ConversionSecondePasse = 18;
inline constexpr Byte Conversion = 19;
} // namespace EtatNetBase

// Translates net data names read from older files.
struct INetTranslateurNomNetDonnee : virtual IInterface
{
    CV_INTERFACE(INetTranslateurNomNetDonnee, IInterface, "{E1D04B7A-58C3-4F29-A6B1-2C9F8E3D7A40}")
    virtual QString TraduireNomNetDonnee(const QString& ANom, const TypeVersion& AVersionFichier) = 0;
};

struct IFichierNetBase;

// Hands the base file a readable physical file for one read.
struct IFournisseurFluxLecture : virtual IInterface
{
    CV_INTERFACE(IFournisseurFluxLecture, IInterface, "{7C3B1E95-0A24-4D6F-B8E7-51F2A9C0D836}")
    virtual void Fournir(IFichierNetBase* AFichier) = 0;
    virtual void Restituer(IFichierNetBase* AFichier) = 0;
};

// The base file object, as the net base drives it.
struct IFichierNetBase : virtual IInterface
{
    CV_INTERFACE(IFichierNetBase, IInterface, "{2A8F6D13-C947-4B5E-9E03-D6B7A1F4C258}")
    virtual void SetExtension(const QString& AExtension) = 0;
    virtual QString GetExtension() = 0;
    virtual QString GetNomFichier() = 0;
    virtual bool SetNomFichier(const QString& ANom, bool APrendreExtension) = 0;
    virtual bool EstOuvert() = 0;
    virtual bool Existe() = 0;
    virtual bool Supprimer() = 0;
    virtual TNetBase* GetNetBase() = 0;
    virtual Ref<IResultat> Creer(TypeModeOuvertureFichier AMode) = 0;
    virtual Ref<IResultat> Ouvrir(TypeModeOuvertureFichier AMode, bool AReessayer) = 0;
    virtual void Fermer() = 0;
    virtual void Flush() = 0;
    virtual Int64 Taille() = 0;
    virtual void VerifierOuvert(bool AReouvrir) = 0;
    virtual Integer AjouterNetDonnee(TCustomNetDonnee* ANetDonnee) = 0;
    virtual bool CommandesEnAttente() = 0;
    // Reads header, parameters, net data and commands into the base; the
    // progress display (nil for none) steps once per net data section, and
    // takes their count + 1 as its maximum when the base reads a stream.
    virtual Ref<IResultat> Lire(QStringList* AListe, IProgression* AProgression) = 0;
    // Into ACible when given, else into the file itself; the progress
    // display (nil for none) steps once per net data written.
    virtual Ref<IResultat> Ecrire(IFormatter* ACible, bool AAvecTaille, IProgression* AProgression, bool AReessayer) = 0;
    virtual void SetEnvoiPartielFichier(bool AValeur) = 0;
    virtual Ref<IFournisseurFluxLecture> CreerFournisseurFichiersVerrouilles() = 0;
    // The base is the source's stream itself (from its first byte), or the
    // next length-prefixed block of it.
    virtual Ref<IFournisseurFluxLecture> CreerFournisseurFlux(IFormatter* ASource, bool AAgglomere) = 0;
    // The base file copied to ADestination, from the disk or from the open
    // stream.
    virtual Ref<IResultat> Copier(const QString& ADestination, bool ADepuisDisque) = 0;
    // The whole file into AFormateur, after its size when AAvecTaille; a
    // closed file is opened read-only for the time of the call.
    virtual void EcrireDans(IFormatter* AFormateur, bool AAvecTaille) = 0;
    // The header and the settings of the open file, into the base.
    virtual Ref<IResultat> LireEnteteEtParametres() = 0;
    // Hands the open file's name and stream to the archive's compressor,
    // the name relative to its base folder; whether the file exists.
    virtual bool AjouterAArchive(TCompresseurZip* AZipper) = 0;
};

// The registry of formatter classes, as the net base asks it.
struct IListeNetFormatterClass : virtual IInterface
{
    CV_INTERFACE(IListeNetFormatterClass, IInterface, "{94E7C2B0-3D51-4A8F-B6C9-0F1E2D3A4B5C}")
    // 1 read, -1 invalid file, -2 in use or no right, -3 missing.
    virtual Integer LireVersionFichier(const QString& ANomFichier, TClass& AClasse, TypeVersion& AVersion, Byte& AProduit) = 0;
    // The product of the writer class.
    virtual Byte ProduitEcriture() = 0;
};

// Told of each open mode tried.
struct INotifieurModeOuverture : virtual IInterface
{
    CV_INTERFACE(INotifieurModeOuverture, IInterface, "{B3A1C5E7-9D2F-4068-8E4A-6C1B0D9F2E73}")
    virtual void ModeEchoue(TypeModeOuvertureFichier AMode, TypeModeOuvertureFichier ASuivant) = 0;
    virtual void ModeObtenu(TypeModeOuvertureFichier AMode) = 0;
};

// Asked after a read-write open whether the base must come from a backup.
struct IGestionBackup : virtual IInterface
{
    CV_INTERFACE(IGestionBackup, IInterface, "{F08C2D4B-6A93-47E1-B5D0-3E9A7C1F8B26}")
    virtual bool RecupererDepuisBackup(const QString& ANomFichier, QString& ANomBackup) = 0;
};

// Compacts a base whose commands cannot be replayed on a conversion.
struct ICompactageNetBase : virtual IInterface
{
    CV_INTERFACE(ICompactageNetBase, IInterface, "{6D2E8F1A-B47C-4953-A0E6-C8B3D5F7E914}")
    // AProgression: the read's progress display, or nil.
    virtual bool Compacter(const QString& ANomFichier, Byte AProduitFormat, const TypeVersion& AVersionFichier,
                           IProgression* AProgression) = 0;
};

// The application's side of a base.
struct IInfosProduitNetBase : virtual IInterface
{
    CV_INTERFACE(IInfosProduitNetBase, IInterface, "{1F5A9C3E-82D7-4B60-9E4C-A7D0B2F6E318}")
    virtual TypeVersion GetVersionApplication() = 0;
    virtual QString GetNomApplication() = 0;
    // Product, software kind and country written in a file's header.
    virtual Byte GetProduit() = 0;
    virtual Byte GetGenreApplication() = 0;
    virtual Byte GetPays() = 0;
    // A version as progress titles show it (four numbers), for a file of
    // that product.
    virtual QString TexteVersionProduit(const TypeVersion& AVersion, Byte AProduit)
    {
        (void)AProduit;
        return TexteVersion(AVersion, 4);
    }
};

// The verifier of a base, run after every read.
struct IVerifiable : virtual IInterface
{
    CV_INTERFACE(IVerifiable, IInterface, "{4A7C2E91-0B3D-4F58-96E1-D2C8B5A3F071}")
    virtual Ref<IResultat> Verifier() = 0;
};

// A check run after every successful read, or before every write and copy;
// it refuses by raising (EExceptionAbandonLecture, EExceptionControlePreEcriture).
struct IControleurNetBase : virtual IInterface
{
    CV_INTERFACE(IControleurNetBase, IInterface, "{D5E81B3A-6F2C-4907-A4D8-1C9E3B7F5A20}")
    virtual void Controler(TNetBase* ANetBase) = 0;
};

// Receives the final result of every read and write.
struct IJournalResultats : virtual IInterface
{
    CV_INTERFACE(IJournalResultats, IInterface, "{8B2F6C4E-1A97-4D03-B5E8-7F3A9C0D2E61}")
    virtual void Noter(IResultat* AResultat) = 0;
};

// The corrective patches a base's instanciator gives it, run on the
// in-memory base after each read; AConvertie: that read brings the base to
// the application's version.
struct IListePatcheursNetBase : virtual IInterface
{
    CV_INTERFACE(IListePatcheursNetBase, IInterface, "{BD5E26DF-2A99-4072-BA44-994F44BDC297}")
    virtual void AppliquerPatcheurs(Ref<IResultat>& AResultat, bool AConvertie) = 0;
};

// A step the instanciator runs on a base after its data are read, when it
// says it applies.
struct ITraitementPostLecture : virtual IInterface
{
    CV_INTERFACE(ITraitementPostLecture, IInterface, "{6F0B3D84-2C1A-4E57-9B86-D4A7E2C5F013}")
    virtual bool EstApplicable(TNetBase* ANetBase) = 0;
    virtual Ref<IResultat> Executer(TNetBase* ANetBase) = 0;
};

// The instanciator that made the base and answers its callbacks.
struct IPersonnalisationNetBase : virtual IInterface
{
    CV_INTERFACE(IPersonnalisationNetBase, IInterface, "{C7E04A2D-95B1-4F38-86D2-0B4E9A1C3F57}")
    virtual Ref<IListeNetFormatterClass> CreerListeFormatterClass() = 0;
    virtual Ref<IContexteSerialisation> CreerContexteSerialisation(TNetBase* ANetBase) = 0;
    virtual Ref<IFichierNetBase> CreerFichierNetBase(TNetBase* ANetBase) = 0;
    virtual TModeOuvertureFichierDynArray ModesOuvertureParDefaut() = 0;
    virtual void InstallerNetBase(TNetBase* ANetBase) = 0;
    virtual void LibererNetBase(TNetBase* ANetBase) = 0;
    virtual void AvantFermetureNetBase(TNetBase* ANetBase) = 0;
    virtual void ApresLectureNetBase(TNetBase* ANetBase) = 0;
    // None by default.
    virtual Ref<IVerifiable> CreerVerificateur(TNetBase* ANetBase) { return {}; }
    virtual Ref<IListePatcheursNetBase> CreerListePatcheurs(TNetBase* ANetBase) { return {}; }
    virtual Ref<ITraitementPostLecture> CreerTraitementPostLecture(TNetBase* ANetBase) { return {}; }
};

// A net table's block of consecutive articles: where its first article
// starts in the written stream, and its first and last idents.
struct TypeBlocArticles
{
    Int64 Debut = 0;
    Cardinal IdentDebut = 0;
    Cardinal IdentFin = 0;
};

struct TypeOffsetsDArticle;

// Told of every article a net table writes while it is installed on the
// base (the cache of bases cuts its copy of a base along those blocks).
struct IGestionDefinitionsBlocsNetXi : virtual IInterface
{
    CV_INTERFACE(IGestionDefinitionsBlocsNetXi, IInterface, "{25592FAF-0A41-4D42-B2B4-A5B2AB18A2E9}")
    virtual void ActiverDefinitionsBlocs(bool AActif) = 0;
    // ANumeroOrdre from 1 among the ANombre articles the table writes.
    virtual void NoterArticle(TNetXi* ANetTable, Int64 ADebut, Int64 AFin, Cardinal AIdent, Cardinal ANumeroOrdre,
                              Cardinal ANombre) = 0;
    virtual void LireDefinitionsBlocs(IFormatter* AFormateur) = 0;
    virtual void EcrireDefinitionsBlocs(IFormatter* AFormateur) = 0;
    virtual QList<TypeBlocArticles> BlocsDeNetDonnee(const QString& ANom) = 0;
    virtual bool OffsetsArticle(const QString& ANom, TypeOffsetsDArticle& AOffsets) = 0;
};

struct IControleBase : virtual IInterface
{
    CV_INTERFACE(IControleBase, IInterface, "{3E9B7D1F-A0C4-4825-B6E3-9F2D1C8A5B04}")
    virtual bool GetControle1() = 0;
    virtual void SetControle1(bool AValeur) = 0;
    virtual bool GetControle2() = 0;
    virtual void SetControle2(bool AValeur) = 0;
};

// The user a base's user parameters belong to.
struct TypeCleUtilisateur
{
    Byte GenreUtilisateur = 0;
    Cardinal NumeroUtilisateur = 0;
    Byte GenreClient = 0;
};

// What a concrete base gives to make one of its net tables.
using TFabriqueNetXi = TNetXi* (*)(TNetBase* ANetBase, TXiClientServeur_* AXi, const QString& ANom, const TypeVersion& AVersion,
                                   Cardinal ATailleMoyenne, Byte ACacheServeurOptimise, Byte AChiffrement);

class TNetBase : public TObjetInterfacable, public virtual IInfosNetBase, public virtual IControleBase
{
    CV_CLASSE(TNetBase, TObjetInterfacable)
    CV_INTERFACES(TNetBase, IInfosNetBase, IControleBase)

    TNetBase(Integer ARang, TBaseXi* ABaseXi, Byte AOptions, const Ref<IPersonnalisationNetBase>& AInstanciateur,
             const Ref<IInfosProduitNetBase>& AInfosProduit);
    ~TNetBase() override;

    // --- IInfosNetBase ---
    Byte GetProduitFichier() override { return FProduitFichier; }
    TypeVersion GetVersionFichier() override { return FVersionFichier; }
    TypeVersion GetVersion() override { return FVersionBase; }
    TypeVersion GetVersionApplication() override;
    Cardinal GetEtats() override { return FEtatsBase; }
    Byte GetOptions() override { return FOptionsBase; }
    // Nothing for a bit already set; the net tables hear first.
    void DefinirEtat(Byte ABit) override;
    // Nothing for a clear bit or one above 31; the net tables hear last.
    void EffacerEtat(Byte ABit) override;
    Integer GetRang() override { return FRang; }
    bool ConversionEnCours() override;
    bool GetFlagEntete(Byte ABit) override { return ABit < 32 && (FFlagsEntete >> ABit) & 1u; }
    void SetFlagEntete(Byte ABit, bool AValeur) override;

    // --- IControleBase ---
    bool GetControle1() override { return FControle1; }
    void SetControle1(bool AValeur) override { FControle1 = AValeur; }
    bool GetControle2() override { return FControle2; }
    void SetControle2(bool AValeur) override { FControle2 = AValeur; }

    bool EtatDefini(Byte ABit) const { return ABit < 32 && (FEtatsBase >> ABit) & 1u; }
    // A stream read with its option bit 0: a load.
    bool EstEnChargement() const { return EtatDefini(EtatNetBase::LectureStream) && !EtatDefini(EtatNetBase::LectureStreamNonChargement); }

    // --- Virtual operations ---
    virtual bool EstChargee() { return EtatDefini(EtatNetBase::Chargee); }
    virtual void AvantLectureDonnees(Ref<IResultat>& AResultat) {}
    virtual void ApresLectureDonnees(Ref<IResultat>& AResultat) {}
    virtual void FinLectureBase() {}
    // Creates, table by table, the net form matching VersionBase.
    virtual void InstancierNetTables() { InstancierNetDonnees(); }
    virtual void InstancierNetDonnees() {}
    virtual void Controler(Ref<IResultat>& AResultat, TypeEvenementNetBase AEvenement) {}
    // 1 accepts the file; TNetBase accepts none: 0, or -1 with "Lecture de
    // base ultérieure impossible" for a later version.
    virtual Integer AccepterVersionFichier(Integer ACode, TClass AClasse, const TypeVersion& AVersion, Byte AProduit,
                                           Ref<IResultat>& AResultat);
    virtual void OuvrirFichiers(TModeOuvertureFichierDynArray AModes, INotifieurModeOuverture* ANotifieur,
                                IGestionBackup* AGestionBackup);
    virtual bool GereParametresUtilisateur(bool ALecture) { return false; }
    virtual void AvantEcritureBase(bool AVersFormateur) {}
    virtual void CreerBaseVide(Ref<IResultat>& AResultat, bool AMarquerChargee);
    virtual bool AutoriserLecture(bool AFlag) { return true; }
    virtual void ApresEchecLecture() {}
    virtual TNetXi* CreerNetXi(TFabriqueNetXi AFabrique, TClass AXiClasse, const QString& ANom, const TypeVersion& AVersion,
                               Cardinal ATailleMoyenne, Byte ACacheServeurOptimise, Byte AChiffrement);
    virtual void ActiverNetBase();
    virtual void Decharger();
    virtual void InitialiserParametresUtilisateurs(Ref<IResultat>& AResultat) {}
    virtual bool SetNomFichier(const QString& ANom, bool AForcer);
    virtual bool DebuterEcritureFichier();
    virtual void TerminerEcritureFichier();

    void Fermer();

    // --- Versions ---
    void SetVersionBase(const TypeVersion& AVersion, bool AAvecConvertisseurs);
    const TypeVersion& VersionBase() const { return FVersionBase; }
    void SetVersionFichier(const TypeVersion& AVersion) { FVersionFichier = AVersion; }
    const TypeVersion& VersionAvantEcriture() const { return FVersionAvantEcriture; }
    // The reader class, the version and the product of a file; raises
    // EExceptionNet with the reason when the base does not accept it.
    void LireVersionFichierBase(const QString& ANomFichier, TClass& AClasse, TypeVersion& AVersion, Byte& AProduit);

    // --- Names, identifier, net data ---
    const QString& NomFichier() const { return FNomFichier; }
    QString NomBase() const;
    void SetNomAffiche(const QString& ANom) { FNomAffiche = ANom; }
    QString GetIdentifiantBase() const;
    void SetIdentifiantBase(const QString& AIdentifiant);
    void NouvelIdentifiantBase();
    void AjouterNetDonnee(TCustomNetDonnee* ANetDonnee);
    TCustomNetDonnee* NetDonneeDeNom(const QString& ANom) const;
    void ViderNetDonnees();
    Integer NombreNetDonnees() const { return Integer(FNetDonnees.size()); }
    const QList<TNetXi*>& NetTables() const { return FNetTables; }
    Ref<IFichierNetBase> GetFichierNetBase() const { return FFichierNetBase; }
    void SetFichierNetBase(const Ref<IFichierNetBase>& AFichier) { FFichierNetBase = AFichier; }
    Ref<IListeNetFormatterClass> ListeFormatterClass() const { return FListeFormatterClass; }
    Ref<IContexteSerialisation> ContexteSerialisation() const { return FContexteSerialisation; }
    Ref<IInfosProduitNetBase> InfosProduit() const { return FInfosProduit; }
    TBaseXi* BaseXi() const { return FBaseXi; }
    TDictionnaireConvertisseurs* Convertisseurs() const { return FConvertisseurs; }
    Ref<INetTranslateurNomNetDonnee> TranslateurNom() const { return FTranslateurNom; }
    void SetTranslateurNom(const Ref<INetTranslateurNomNetDonnee>& ATranslateur) { FTranslateurNom = ATranslateur; }
    void SetCompactage(const Ref<ICompactageNetBase>& ACompactage) { FCompactage = ACompactage; }
    void DefinirControleursPostLecture(const QList<Ref<IControleurNetBase>>& AControleurs) { FControleursPostLecture = AControleurs; }
    void DefinirControleursPreEcriture(const QList<Ref<IControleurNetBase>>& AControleurs) { FControleursPreEcriture = AControleurs; }
    void SetJournalResultats(const Ref<IJournalResultats>& AJournal) { FJournalResultats = AJournal; }
    TypeModeOuvertureFichier ModeObtenu() const { return FModeObtenu; }
    Byte ProduitFormat() const { return FProduitFormat; }
    void SetProduitFormat(Byte AProduit) { FProduitFormat = AProduit; }
    void SetProduitFichier(Byte AProduit) { FProduitFichier = AProduit; }
    Byte Pays() const { return FPays; }
    void SetPays(Byte APays) { FPays = APays; }
    Cardinal FlagsEntete() const { return FFlagsEntete; }
    void SetFlagsEntete(Cardinal AFlags) { FFlagsEntete = AFlags; }

    // --- Events ---
    // While set, the net tables report every article they write to it.
    void SetGestionDefinitionsBlocs(const Ref<IGestionDefinitionsBlocsNetXi>& AGestion) { FGestionDefinitionsBlocs = AGestion; }
    const Ref<IGestionDefinitionsBlocsNetXi>& GestionDefinitionsBlocs() const { return FGestionDefinitionsBlocs; }
    bool AbonnerEvenements(const TEvenementNetBase& AAbonne);
    bool DesabonnerEvenements(const TEvenementNetBase& AAbonne);
    void DeclencherEvenement(TypeEvenementNetBase AEvenement);

    // --- Reading ---
    // AProgression, everywhere: the wait window that shows the progress of
    // the read or the write, nil for none; a read from files or a creation
    // shows it and hides it when done.
    Ref<IResultat> LireBaseDepuisFichiers(const QString& ANomFichier, TModeOuvertureFichierDynArray AModes = {},
                                          INotifieurModeOuverture* ANotifieur = nullptr, IGestionBackup* AGestionBackup = nullptr,
                                          const TypeCleUtilisateur& ACle = {}, IProgression* AProgression = nullptr);
    // AOptions: bit 0 a load, bit 1 the base is a length-prefixed block.
    Ref<IResultat> LireBaseDepuisStream(IFormatter* ASource, Byte AOptions, IProgression* AProgression = nullptr);
    Ref<IResultat> LireBaseAvecConversion(const QString& ANomFichier, TModeOuvertureFichierDynArray AModes,
                                          INotifieurModeOuverture* ANotifieur, IGestionBackup* AGestionBackup,
                                          const TypeCleUtilisateur& ACle, IProgression* AProgression = nullptr);

    // --- Writing ---
    // Options: bit 0 with size, bit 1 no identifier, bit 2 work session
    // untold, bit 3 no check before writing.
    Ref<IResultat> EcrireBase(IFormatter* AFormateur, Byte AOptions, IProgression* AProgression = nullptr);
    Ref<IResultat> EcrireBaseDansFichiers(IProgression* AProgression = nullptr) { return EcrireBase(nullptr, 0, AProgression); }
    Ref<IResultat> EcrireBaseDansStream(TStream* AFlux, Byte AOptions, IProgression* AProgression = nullptr);
    Ref<IResultat> CreerBase(const QString& ANomFichier, TModeOuvertureFichierDynArray AModes = {},
                             INotifieurModeOuverture* ANotifieur = nullptr, const TypeCleUtilisateur& ACle = {},
                             IProgression* AProgression = nullptr);
    // AModeParametres: 0 never writes the user parameters, 1 when the base
    // manages them, 2 always.
    Ref<IResultat> Enregistrer(const TypeCleUtilisateur& ACle, Byte AModeParametres, IProgression* AProgression = nullptr);
    // A copy of the base under another name (never its own), with its
    // companion files; failures are answered, the base is left untouched.
    Ref<IResultat> EnregistrerCopieSous(const QString& ANouveauNom, bool AAvecUtilisateurs, bool ASupprimerAvant);
    Ref<IResultat> CopierBaseVers(const QString& ANomCible, bool AAvecUtilisateurs);
    // The base file, from its open stream, then its companion files into
    // the archive (FichiersBase::ZipperFichiersBase).
    bool ZipperBase(TCompresseurZip* AZip, bool AAvecUtilisateurs);
    // A detached copy of this base over the same Xi base (options 1: it is
    // never the tables' persistence), with its identifier, header flags,
    // file settings and version; the caller frees it before this base.
    TNetBase* ClonerNetBase();
    // The base this one was cloned from, or nil.
    TNetBase* Origine() const { return FOrigine; }
    // The format product and, when it differs, the extension of the other
    // base's file object.
    virtual void CopierReglagesFichier(TNetBase* ASource);
    // EExceptionEcritureFichier "Echec VerifierValiditeFichiersOuverts" when
    // the open file is no longer valid and cannot be opened again.
    void EcrireBaseDansFormateur(IFormatter* AFormateur, bool AAvecTaille);
    bool VerifierValiditeFichiersOuverts(bool ARouvrir);
    // Whether the file's header and settings read; the base is left named and open.
    bool PeutLireFichier(const QString& ANomFichier);
    Ref<IResultat> CreerNouvelleBase(const QString& ANomFichier, TModeOuvertureFichierDynArray AModes = {},
                                     const TypeCleUtilisateur& ACle = {}, IProgression* AProgression = nullptr);
    // The base file through the file object, then its user files.
    virtual bool SupprimerFichiersBase();

    // --- User parameters ---
    virtual QString NomFichierParametresUtilisateur(const TypeCleUtilisateur& ACle);
    virtual QString NomFichierParametresImpression(const TypeCleUtilisateur& ACle);
    virtual void LireParametresUtilisateurs(IFormatter* AFormateur) {}
    // Raises evt_DebutEnregistrerParametresUtilisateur; writes nothing here.
    virtual void EcrireParametresUtilisateurs(Ref<IResultat>& AResultat, IFormatter* AFormateur);
    virtual void ApresLectureParametresUtilisateurs(Ref<IResultat>& AResultat) {}
    // A missing, empty or unreadable file gives the defaults; never fails.
    Ref<IResultat> LireParametresUtilisateur(const TypeCleUtilisateur& ACle, IProgression* AProgression = nullptr);
    Ref<IResultat> LireParametresUtilisateurDepuisFormateur(IFormatter* AFormateur, IResultat* AErreur,
                                                            IProgression* AProgression = nullptr);
    void EcrireParametresUtilisateur(const TypeCleUtilisateur& ACle, IProgression* AProgression = nullptr);
    // Nothing is written when the disk is not ready.
    void EcrireFichierParametresUtilisateur(const QString& ANomFichier, IProgression* AProgression = nullptr);
    Ref<IResultat> EcrireInfosUtilisateurDansStream(TStream* AFlux);
    virtual void TerminerUtilisation(bool AEcrireParametres, const TypeCleUtilisateur& ACle, IProgression* AProgression = nullptr);

protected:
    // A new base of this base's class over these arguments; every class
    // whose bases are copied under another name answers it.
    virtual TNetBase* NouvelleInstance(Integer ARang, TBaseXi* ABaseXi, Byte AOptions,
                                       const Ref<IPersonnalisationNetBase>& AInstanciateur,
                                       const Ref<IInfosProduitNetBase>& AInfosProduit);
    void ReinitialiserVersion();
    // The file's version and product taken, the base named after it, the
    // file opened in the first mode it can have and the base activated;
    // answers the file's version.
    TypeVersion OuvrirFichierVersionne(const QString& ANomFichier, const TModeOuvertureFichierDynArray& AModes,
                                       INotifieurModeOuverture* ANotifieur, IGestionBackup* AGestionBackup);
    Ref<IResultat> LireDonneesEtVersion(IFournisseurFluxLecture* AFournisseur, IProgression* AProgression);
    Ref<IResultat> LireDonneesDepuisFournisseur(IFournisseurFluxLecture* AFournisseur, IProgression* AProgression);
    Ref<IResultat> EcrireBaseInterne(IFormatter* AFormateur, Byte AOptions, IProgression* AProgression);
    // Shows the progress of a read of a file of that version: the
    // conversion title when the file is older than the application (first
    // three numbers) or the conversion is forced, else the read title; one
    // step per net table and one more.
    void AfficherDebutLecture(IProgression* AProgression, const TypeVersion& AVersionFichier);
    void LibererConvertisseurs();
    void ExecuterControleurs(const QList<Ref<IControleurNetBase>>& AControleurs);
    void Journaliser(IResultat* AResultat);
    // The instanciator's verifier, kept until the next read; its errors
    // under "Erreur lecture base".
    void VerifierBase(Ref<IResultat>& AResultat);
    // The instanciator's patches, forced when this read converts the base
    // (state 3, or a file older than the application on three numbers);
    // their errors under "PATCHS CORRECTIFS".
    Ref<IResultat> AppliquerPatchs();
    // The instanciator's post-read step, when it says it applies.
    Ref<IResultat> ExecuterTraitementPostLecture();

    Ref<IPersonnalisationNetBase> FInstanciateur;

private:
    QList<TEvenementNetBase> FAbonnes;
    bool FEcritureEnCours = false;
    Ref<IFichierNetBase> FFichierNetBase;
    bool FControle1 = false;
    bool FControle2 = false;
    Ref<ICompactageNetBase> FCompactage;
    QList<Ref<IControleurNetBase>> FControleursPostLecture;
    QList<Ref<IControleurNetBase>> FControleursPreEcriture;
    Ref<IJournalResultats> FJournalResultats;
    Ref<IVerifiable> FVerificateur;
    Ref<IContexteSerialisation> FContexteSerialisation;
    Ref<IInfosProduitNetBase> FInfosProduit;
    Cardinal FEtatsBase = 0;
    Byte FOptionsBase = 0;
    QString FIdentifiantBase;
    Ref<IGestionDefinitionsBlocsNetXi> FGestionDefinitionsBlocs;
    Cardinal FFlagsEntete = 0;
    Ref<INetTranslateurNomNetDonnee> FTranslateurNom;
    TDictionnaireConvertisseurs* FConvertisseurs = nullptr;
    TBaseXi* FBaseXi = nullptr;
    Ref<IListeNetFormatterClass> FListeFormatterClass;
    Integer FRang = 0;
    TNetBase* FOrigine = nullptr;
    TypeModeOuvertureFichier FModeObtenu = TypeModeOuvertureFichier::GOF_Aucun;
    QList<TNetXi*> FNetTables;
    TypeVersion FVersionBase;
    TypeVersion FVersionFichier;
    TypeVersion FVersionAvantEcriture;
    Byte FProduitFormat = 0;
    Byte FProduitFichier = 0;
    Byte FPays = 0;
    QString FNomFichier;
    QString FNomAffiche;
    // By net name; owned.
    QMap<QString, TCustomNetDonnee*> FNetDonnees;
};
