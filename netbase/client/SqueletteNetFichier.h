#pragma once
// The skeleton of a base file (where each section lies), its sections cut
// into fingerprinted pieces, the fingerprint message a client sends for its
// cached copy, and the rebuilding of the full base stream from the minimal
// stream the server answers and that copy.
//
// Everything read from the other side (the fingerprint message, the
// minimal stream) is read through a bounded reader: every length and count
// is checked against what remains before anything is allocated, and the
// rebuilt stream is capped.

#include "netbase/fichier/NetFormatter.h"
#include "netbase/fichier/Utilitaires.h"

#include "compat/rtl/ResourceStrings.h"

#include <QHash>
#include <memory>

namespace RS_SqueletteNetFichier {
CV_RESOURCESTRING(SqueletteNetFichier, SElementIntrouvable, "Element de squelette introuvable %s")
CV_RESOURCESTRING(SqueletteNetFichier, SOffsetsIntrouvables, "OffsetsDArticle introuvable")
CV_RESOURCESTRING(SqueletteNetFichier, SIntegrite, "Problème d'intégrité du flux reconstitué")
CV_RESOURCESTRING(SqueletteNetFichier, SFluxTronque, "Flux tronqué ou invalide")
CV_RESOURCESTRING(SqueletteNetFichier, STailleEcrite, "Taille écrite non valide")
}

CV_ENUM(TypeGenreElementSquelette, GES_EnteteNetFichier, GES_EnteteNetBase, GES_ParametresBase, GES_NetDonnee, GES_Commandes)
CV_ENUM(TypeModeDecoupage, MD_Statique, MD_FonctionInfosClient)
CV_ENUM(TypeStatutFluxElementSquelette, SFES_CompletClient, SFES_PartielClient, SFES_CompletServeur, SFES_FiltrerServeur)

inline constexpr Integer TailleEmpreinteSquelette = 32;
// What a client cuts a section into when it knows no article blocks.
inline constexpr Integer TailleDecoupageCache = 0x8000;
// A rebuilt base stream larger than this is refused.
inline constexpr Int64 TailleMaxFluxReconstitue = Int64(1) << 30;

// One piece of an element.
struct TypeInfosDonneesBrute
{
    Integer Ordre = 0;
    Int64 Debut = 0;
    Int64 Taille = 0;
    Cardinal IdentDebut = 0;
    Cardinal IdentFin = 0;
    QByteArray Empreinte;
};
using TInfosDonneesBrutes = QList<TypeInfosDonneesBrute>;

// One fingerprint as the answering side reads it.
struct TypeEmpreinte
{
    QByteArray Hash;
    Cardinal IdentDebut = 0;
    Cardinal IdentFin = 0;
};

struct TypeEmpreinteElementSquelette
{
    QString Nom;
    TypeGenreElementSquelette Genre = TypeGenreElementSquelette::GES_EnteteNetFichier;
    QList<TypeEmpreinte> Empreintes;
};

// Cuts an element into pieces; on the answering side, answers a client's
// fingerprints with the pieces of the current base.
struct IDecoupeurDonneesBrutes : virtual IInterface
{
    CV_INTERFACE(IDecoupeurDonneesBrutes, IInterface, "{8E4A1C57-3D92-4B6F-A0E8-5C71D24F9B36}")
    virtual TypeModeDecoupage ModeDecoupage(TypeGenreElementSquelette AGenre, const QString& ANom) = 0;
    virtual Integer TailleEmpreinte() = 0;
    virtual void DecouperDonnees(TInfosDonneesBrutes& AInfos, TypeGenreElementSquelette AGenre, const QString& ANom, Int64 ADebut,
                                 const QByteArray& AOctets) = 0;
    virtual void MemoriserInfos(TypeGenreElementSquelette AGenre, const QString& ANom, const TInfosDonneesBrutes& AInfos) = 0;
    virtual void InfosPourClient(TInfosDonneesBrutes& AInfos, TypeGenreElementSquelette AGenre, const QString& ANom,
                                 IFormatter* AFormateur, const QList<TypeEmpreinte>& AEmpreintesClient,
                                 const TInfosDonneesBrutes& AInfosServeur) = 0;
};

class TElementSquelette
{
public:
    // With a splitter, the element's bytes are read from AFlux (its
    // position kept) and cut.
    TElementSquelette(const QString& ANom, TypeGenreElementSquelette AGenre, Int64 ADebut, Int64 ATaille, TStream* AFlux,
                      const Ref<IDecoupeurDonneesBrutes>& ADecoupeur);

    // The pieces to describe (no formatter, no fingerprints) or to send.
    TInfosDonneesBrutes GetInfosDonneesBrute(IFormatter* AFormateur, const QList<TypeEmpreinte>& AEmpreintesClient) const;

    Int64 Debut() const { return FDebut; }
    Int64 Taille() const { return FTaille; }
    void SetTaille(Int64 ATaille) { FTaille = ATaille; }
    const QString& Nom() const { return FNom; }
    TypeGenreElementSquelette Genre() const { return FGenre; }
    TypeModeDecoupage ModeDecoupage() const { return FModeDecoupage; }
    const TInfosDonneesBrutes& InfosDonneesBrute() const { return FInfosDonneesBrute; }

private:
    Int64 FDebut;
    Int64 FTaille;
    QString FNom;
    TypeGenreElementSquelette FGenre;
    TInfosDonneesBrutes FInfosDonneesBrute;
    TypeModeDecoupage FModeDecoupage = TypeModeDecoupage::MD_Statique;
    Ref<IDecoupeurDonneesBrutes> FDecoupeurDonneesBrutes;
};

class TSqueletteNetFichier
{
public:
    TSqueletteNetFichier() = default;
    TSqueletteNetFichier(const TSqueletteNetFichier&) = delete;
    TSqueletteNetFichier& operator=(const TSqueletteNetFichier&) = delete;

    void AjouterElement(std::unique_ptr<TElementSquelette> AElement) { FElementsSquelette.push_back(std::move(AElement)); }
    TElementSquelette* GetElement(Integer AIndice) const;
    // An empty set counts every element.
    Integer GetNombreElements(TEnsemble<TypeGenreElementSquelette> AGenres = {}) const;
    // At AIndice when it has that name, otherwise the first of that name;
    // nil when none.
    TElementSquelette* GetElementDeNom(const QString& ANom, Integer AIndice = -1) const;

    // The file's header as read.
    Word Signature = 0;
    Byte VersionFichier = 0;
    Byte SousVersionFichier = 0;
    bool GestionEnteteNetBase = false;
    Byte ProduitEcrivain = 0;
    Byte TypeLogicielEcrivain = 0;
    Byte PaysDistribution = 0;
    TypeVersion VersionBase;
    TypeEnteteNetBase EnteteNetBase;
    Integer TailleEmpreinte = TailleEmpreinteSquelette;

private:
    std::vector<std::unique_ptr<TElementSquelette>> FElementsSquelette;
};

// The standard splitter: article blocks of a net data when its block
// source knows them, fixed chunks otherwise; fingerprints are SHA-256.
class TDecoupeurDonneesBrutesStandard : public TObjetInterfacable, public virtual IDecoupeurDonneesBrutes
{
    CV_CLASSE(TDecoupeurDonneesBrutesStandard, TObjetInterfacable)
    CV_INTERFACES(TDecoupeurDonneesBrutesStandard, IDecoupeurDonneesBrutes)

    // AOptimisation: the article-aligned pieces are allowed (the library
    // option of the stream transfers).
    TDecoupeurDonneesBrutesStandard(Integer ATailleDecoupage, const Ref<IGestionDefinitionsBlocsNetXi>& ASource,
                                    bool AOptimisation = true);

    TypeModeDecoupage ModeDecoupage(TypeGenreElementSquelette AGenre, const QString& ANom) override;
    Integer TailleEmpreinte() override { return TailleEmpreinteSquelette; }
    void DecouperDonnees(TInfosDonneesBrutes& AInfos, TypeGenreElementSquelette AGenre, const QString& ANom, Int64 ADebut,
                         const QByteArray& AOctets) override;
    void MemoriserInfos(TypeGenreElementSquelette AGenre, const QString& ANom, const TInfosDonneesBrutes& AInfos) override;
    void InfosPourClient(TInfosDonneesBrutes& AInfos, TypeGenreElementSquelette AGenre, const QString& ANom, IFormatter* AFormateur,
                         const QList<TypeEmpreinte>& AEmpreintesClient, const TInfosDonneesBrutes& AInfosServeur) override;

private:
    struct TCle
    {
        TypeGenreElementSquelette Genre;
        QString Nom;
        Cardinal IdentDebut;
        Cardinal IdentFin;
        bool operator==(const TCle&) const = default;
    };
    friend size_t qHash(const TCle& ACle, size_t ASeed) { return qHashMulti(ASeed, int(ACle.Genre), ACle.Nom, ACle.IdentDebut, ACle.IdentFin); }
    QByteArray EmpreinteAvecCache(TypeGenreElementSquelette AGenre, const QString& ANom, const TypeInfosDonneesBrute& AInfo,
                                  IFormatter* AFormateur);

    Integer FTailleDecoupage;
    Ref<IGestionDefinitionsBlocsNetXi> FSource;
    bool FOptimisation;
    QHash<TCle, QByteArray> FCache;
};

// Reads the sections of the stream under AFormateur without loading them;
// the stream's position is kept. Raises when the stream is not a base.
std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette(TNetDatabaseFormatter* AFormateur,
                                                          const Ref<IDecoupeurDonneesBrutes>& ADecoupeur);

// Writes into ACible the parts of the file under ASource (whose skeleton
// ASquelette is) of the kinds asked (an empty set: every kind), the net
// data named in ANomsExclus left out: the file header again (in the
// sub-version 4 layout), the net-base header with its count of net data
// reduced by the names left out, then each element's bytes unchanged.
// ASource's position is kept; a short copy raises EExceptionEcritureFichier.
void EcrireDepuisSquelette(const TSqueletteNetFichier& ASquelette, TStream* ASource, TStream* ACible, const QStringList& ANomsExclus,
                           TEnsemble<TypeGenreElementSquelette> AGenres = {});

namespace TUtilitairesSqueletteNetFichier {
// The fingerprint message of a skeleton (version 2).
QByteArray SerialiserEmpreintes(const TSqueletteNetFichier& ASquelette);
// The answering side's read of that message; raises EReadError when it is
// not well formed.
QList<TypeEmpreinteElementSquelette> LireEmpreintes(const QByteArray& AMessage, Integer& ATailleEmpreinte);
// The full stream from the server's minimal stream and the client's copy
// under AFormateurCacheClient; raises on any fault.
QByteArray ReconstituerFluxComplet(const QByteArray& AFluxMinimalServeur, IFormatter* AFormateurCacheClient,
                                   const TSqueletteNetFichier& ASqueletteClient);
} // namespace TUtilitairesSqueletteNetFichier
