#pragma once
// The base file format. A file is a 4-byte header (signature, version 1,
// sub-version), the writer's product, software kind and country, the base
// version, a raw 48-byte net-base header, then the sections: one PARAM, one
// DATA per net data, and CMD sections appended at the end. Every section
// size is written as a reserved zero and patched once the payload is
// written. Sub-versions 0 to 3 are still read; 4 is written.
//
// Every count and size read is checked against what remains of the stream
// before anything is allocated or skipped.

#include "netbase/fichier/FichierReseau.h"

class TFichierNetBase;

inline constexpr Integer TailleEnteteNetBase = 48;
inline constexpr Integer TailleIdentifiantBase = 38;

// The raw 48-byte net-base header.
struct TypeEnteteNetBase
{
    Integer NombreNetDonnees = 0;
    Cardinal Flags = 0;
    QByteArray IdentifiantBase; // at most 38 single-byte characters

    QByteArray Image() const;
    static TypeEnteteNetBase DeImage(const char* AOctets, Integer ATaille);
};

// A CMD section read: its payload, or a torn tail reported as not written.
struct TypeSectionCommande
{
    QByteArray Flux;
    bool Tronquee = false;
};

class TNetDatabaseFormatter;

// Told where each section lies instead of loading it (the skeleton of a
// base file). Positions: AP0 where the section's own head starts (the
// "PARAM" marker, the net data's names, the command's size), ATailleEntete
// the bytes from AP0 to the payload, ATaille the payload's size. The
// formatter skips the payload afterwards.
struct IConstructeurSquelette
{
    virtual void GererEnteteFichier(TNetDatabaseFormatter* AFormateur) = 0;
    virtual void GererParametresBase(TNetDatabaseFormatter* AFormateur, Int64 AP0, Int64 ATailleEntete, Integer ATaille) = 0;
    virtual void GererNetDonnee(TNetDatabaseFormatter* AFormateur, const QString& ANom, Int64 AP0, Int64 ATailleEntete,
                                Integer ATaille) = 0;
    virtual void GererCommande(TNetDatabaseFormatter* AFormateur, Int64 AP0, Int64 ATailleEntete, Integer ATaille) = 0;

protected:
    ~IConstructeurSquelette() = default;
};

class TNetDatabaseFormatter : public TBinaryFormatter
{
    CV_CLASSE(TNetDatabaseFormatter, TBinaryFormatter)

    // AFichier (may be nil) gives the base, the file name and the settings
    // reader and writer.
    TNetDatabaseFormatter(TEncoding* AEncodage, TStream* AFlux, TFichierNetBase* AFichier);

    // Class values, answered by the concrete formats.
    virtual Word Signature() const { return 0; }
    virtual Byte Produit() const { return 4; }
    virtual bool GestionEnteteNetBase() const { return true; }
    virtual QString TraduireNomNetDonnee(const QString& ANom, const TypeVersion& AVersionFichier) const { return ANom; }

    // Reads the header and the PARAM section into the base; with
    // AEnteteSeulement, the header only, nothing reaching the base.
    Ref<IResultat> LireEntete(bool AEnteteSeulement = false) { return LireEnteteMonoFichier(nullptr, AEnteteSeulement); }
    bool SectionDonneeSuivante();
    Ref<IResultat> LireNetDonnee(TCustomNetDonnee*& ANetDonnee) { return LireNetDonneeMonoFichier(ANetDonnee, nullptr); }
    bool SectionCommandeSuivante();
    // A payload that runs past the end of the stream (an append cut short)
    // is reported as torn, the stream left at its end.
    Ref<IResultat> LireCommande(TypeSectionCommande& ASection) { return LireCommandeMonoFichier(ASection, nullptr); }
    // The same readers with a skeleton builder (nil: load).
    virtual Ref<IResultat> LireEnteteMonoFichier(IConstructeurSquelette* AConstructeur, bool AEnteteSeulement);
    Ref<IResultat> LireNetDonneeMonoFichier(TCustomNetDonnee*& ANetDonnee, IConstructeurSquelette* AConstructeur);
    Ref<IResultat> LireCommandeMonoFichier(TypeSectionCommande& ASection, IConstructeurSquelette* AConstructeur);
    Ref<IResultat> EcrireEntete();
    Ref<IResultat> EcrireNetDonnee(TCustomNetDonnee* ANetDonnee);
    // Appends one CMD section at the end of the stream.
    void EcrireCommandes(const QByteArray& AFlux);
    // The header's version; 1, or -1 when the header cannot be read.
    Integer LireVersion(TypeVersion& AVersion);

    Word SignatureLue() const { return FSignature; }
    Byte SousVersionLue() const { return FSousVersion; }
    Byte ProduitLu() const { return FProduit; }
    Byte GenreLu() const { return FGenre; }
    Byte PaysLu() const { return FPays; }
    const TypeVersion& VersionLue() const { return FVersion; }
    const TypeEnteteNetBase& EnteteNetBaseLue() const { return FEnteteNetBase; }

protected:
    Int64 Reste();
    // A plain binary formatter over this one's stream, encoding and context,
    // for the payloads.
    Ref<IFormatter> Payload();
    // The 4-byte size of a section: reserved, then patched.
    Int64 ReserverTaille();
    void PatcherTaille(Int64 APositionTaille);
    void LireCorpsEntete();
    TNetBase* NetBase() const;
    // Reads the section marker when it is AMarqueur; otherwise the stream
    // is left where it was.
    bool LireMarqueurSection(const QString& AMarqueur);

    TFichierNetBase* FFichier;
    Word FSignature = 0;
    Byte FVersionFichier = 0;
    Byte FSousVersion = 0;
    Byte FProduit = 0;
    Byte FGenre = 13;
    Byte FPays = 0;
    TypeVersion FVersion;
    TypeEnteteNetBase FEnteteNetBase;
    Integer FNombreDonneesLues = 0;
};

class TSupFormatterOrbMonoFichier : public TNetDatabaseFormatter
{
    CV_CLASSE(TSupFormatterOrbMonoFichier, TNetDatabaseFormatter)

    TSupFormatterOrbMonoFichier(TStream* AFlux, TFichierNetBase* AFichier)
        : TNetDatabaseFormatter(TEncoding::UTF8(), AFlux, AFichier)
    {
    }
    Word Signature() const override { return 2120; }
};

// The older single-file format: texts in the ANSI code page, two tables
// renamed since.
class TNetDataBaseFormatterOB7 : public TNetDatabaseFormatter
{
    CV_CLASSE(TNetDataBaseFormatterOB7, TNetDatabaseFormatter)

    TNetDataBaseFormatterOB7(TStream* AFlux, TFichierNetBase* AFichier) : TNetDatabaseFormatter(TEncoding::ANSI(), AFlux, AFichier) {}
    Word Signature() const override { return 3342; }
    QString TraduireNomNetDonnee(const QString& ANom, const TypeVersion& AVersionFichier) const override;
};

// The oldest, multi-file generation: recognised and versioned by its first
// 24 bytes; its header reader only runs the settings reader.
class TSupFormatterSMPMultiFichier : public TNetDatabaseFormatter
{
    CV_CLASSE(TSupFormatterSMPMultiFichier, TNetDatabaseFormatter)

    TSupFormatterSMPMultiFichier(TStream* AFlux, TFichierNetBase* AFichier)
        : TNetDatabaseFormatter(TEncoding::ANSI(), AFlux, AFichier)
    {
    }
    bool GestionEnteteNetBase() const override { return false; }
    Ref<IResultat> LireEnteteMonoFichier(IConstructeurSquelette* AConstructeur, bool AEnteteSeulement) override;
    static bool AccepteFlux(TStream* AFlux);
    static Integer LireVersionFlux(TStream* AFlux, TypeVersion& AVersion);
};

// One format as the registry knows it.
struct TypeClasseNetFormatter
{
    TClass Classe = nullptr;
    // The formats with a fixed signature accept a stream by its first Word.
    Word Signature = 0;
    bool SignatureFixe = true;
    Byte Produit = 4;
    TNetDatabaseFormatter* (*Creer)(TStream* AFlux, TFichierNetBase* AFichier) = nullptr;
};

// The registry: the writer and, in order, the readers.
class TListeNetFormatterClass : public TObjetInterfacable, public virtual IListeNetFormatterClass
{
    CV_CLASSE(TListeNetFormatterClass, TObjetInterfacable)
    CV_INTERFACES(TListeNetFormatterClass, IListeNetFormatterClass)

    // The product's list: writes TSupFormatterOrbMonoFichier, reads
    // TSupFormatterSMPMultiFichier, TSupFormatterOrbMonoFichier,
    // TNetDataBaseFormatterOB7.
    TListeNetFormatterClass();

    const TypeClasseNetFormatter& ClasseEcriture() const { return FEcriture; }
    // The first reader that accepts the stream (its position kept), or nil.
    const TypeClasseNetFormatter* ClasseLectureFlux(TStream* AFlux) const;
    const TypeClasseNetFormatter* ClasseDe(TClass AClasse) const;
    Integer LireVersionFormateur(TStream* AFlux, TClass& AClasse, TypeVersion& AVersion, Byte& AProduit);

    Integer LireVersionFichier(const QString& ANomFichier, TClass& AClasse, TypeVersion& AVersion, Byte& AProduit) override;
    Byte ProduitEcriture() override { return FEcriture.Produit; }

protected:
    // Another kind of base's list: its writer and its readers, in order.
    TListeNetFormatterClass(const TypeClasseNetFormatter& AEcriture, const QList<TypeClasseNetFormatter>& ALecture);

private:
    TypeClasseNetFormatter FEcriture;
    QList<TypeClasseNetFormatter> FLecture;
};

void InitialiserUnite_NetFormatter();
