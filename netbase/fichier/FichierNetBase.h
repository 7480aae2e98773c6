#pragma once
// The base file object: the file's name and extension, its physical file,
// and the driving of the format section by section. The whole base is first
// written into memory; the file on disk changes only once the complete
// image exists, and then by a rename (FichierReseau.h). Command sections
// are appended to the open file; a final one cut short by a crash is
// reported by the read, never fatal.

#include "netbase/fichier/NetFormatter.h"

#include "core/xi/TransactionsContrats.h"

class TFichierNetBase : public TObjetInterfacable, public virtual IFichierNetBase, public virtual INetEnvoiPartiel
{
    CV_CLASSE(TFichierNetBase, TObjetInterfacable)
    CV_INTERFACES(TFichierNetBase, IFichierNetBase, INetEnvoiPartiel)

    TFichierNetBase(TNetBase* ANetBase, const QString& AExtension);
    // With another kind of base's formatter list (owned from then on).
    TFichierNetBase(TNetBase* ANetBase, const QString& AExtension, TListeNetFormatterClass* AListe);
    ~TFichierNetBase() override;

    void SetExtension(const QString& AExtension) override;
    QString GetExtension() override { return FExtension; }
    QString GetNomFichier() override { return FNomFichier; }
    bool SetNomFichier(const QString& ANom, bool APrendreExtension) override;
    bool EstOuvert() override { return FFichier && FFichier->EstValide(); }
    bool Existe() override;
    bool Supprimer() override;
    TNetBase* GetNetBase() override { return FNetBase; }
    Ref<IResultat> Creer(TypeModeOuvertureFichier AMode) override;
    Ref<IResultat> Ouvrir(TypeModeOuvertureFichier AMode, bool AReessayer) override;
    void Fermer() override;
    void Flush() override;
    Int64 Taille() override;
    void VerifierOuvert(bool AReouvrir) override;
    Integer AjouterNetDonnee(TCustomNetDonnee* ANetDonnee) override;
    bool CommandesEnAttente() override { return FCommandesEnAttente; }
    Ref<IResultat> Lire(QStringList* AListe, IProgression* AProgression) override;
    Ref<IResultat> Ecrire(IFormatter* ACible, bool AAvecTaille, IProgression* AProgression, bool AReessayer) override;
    void SetEnvoiPartielFichier(bool AValeur) override { SetEnvoiPartiel(AValeur); }
    Ref<IFournisseurFluxLecture> CreerFournisseurFichiersVerrouilles() override;
    Ref<IFournisseurFluxLecture> CreerFournisseurFlux(IFormatter* ASource, bool AAgglomere) override;

    // INetEnvoiPartiel.
    void DebutEnvoiPartiel() override { SetEnvoiPartiel(true); }
    void FinEnvoiPartiel() override { SetEnvoiPartiel(false); }
    bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
    void SetEnvoiPartiel(bool AValeur) override;

    // Appends the blocks marked for the file, in one write at the end.
    void EcrireCommandes(const QList<TypeCommandeSerialisee>& ACommandes);
    // Copies the file: from disk, or from the open stream; through a
    // temporary name and a rename in both cases.
    Ref<IResultat> Copier(const QString& ADestination, bool ADepuisDisque) override;
    void EcrireDans(IFormatter* AFormateur, bool AAvecTaille) override;
    Ref<IResultat> LireEnteteEtParametres() override;
    bool AjouterAArchive(TCompresseurZip* AZipper) override;
    bool PermuterNetDonnees(const QString& ANom1, const QString& ANom2);

    // The PARAM payload (ATaille bytes); empty here.
    virtual Ref<IResultat> LireParametres(TNetDatabaseFormatter* AFormateur, Int64 ATaille);
    virtual Ref<IResultat> EcrireParametres(TNetDatabaseFormatter* AFormateur) { return {}; }
    // One command block read from the file, replayed on the base; nothing here.
    virtual void ExecuterCommande(const QByteArray& AFlux) {}

    Integer NombreNetDonneesEnregistrees() const { return Integer(FNetDonnees.size()); }
    const QList<TCustomNetDonnee*>& NetDonnees() const { return FNetDonnees; }
    TFichierReseau* FichierReseau() const { return FFichier; }
    // Gives the physical file (owned) and answers the previous one.
    TFichierReseau* EchangerFichierReseau(TFichierReseau* AFichier);
    TListeNetFormatterClass* Liste() const { return FListe; }

private:
    void SurSuppressionNetDonnee(TCustomNetDonnee* ANetDonnee);
    QByteArray Image(IProgression* AProgression);

    TNetBase* FNetBase;
    TListeNetFormatterClass* FListe = nullptr;
    Ref<IListeNetFormatterClass> FListeRef;
    QString FExtension;
    QString FNomFichier;
    QList<TCustomNetDonnee*> FNetDonnees;
    TFichierReseau* FFichier = nullptr;
    bool FCommandesEnAttente = false;
    bool FEnvoiPartiel = false;
    Ref<IResultat> FImageResultat;
};

void InitialiserUnite_FichierNetBase();
