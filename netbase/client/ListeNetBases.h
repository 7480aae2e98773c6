#pragma once
// The net bases the client holds, by rank: rank 0 is the main base, the
// auxiliary bases take ranks 1 and up. The list creates a base through an
// instanciator, owns the pair (net base, in-memory base) of each rank and
// tells its subscribers when a rank is filled or about to be emptied.
// Screens and services reach it through the process-wide registry
// (IListeNetBases) and the functions below.

#include "netbase/commandes/NetBaseTrans.h"

#include "core/text/Accesseurs.h"
#include "core/xi/PointeursGlobaux.h"
#include "core/xi/Publisher.h"

#include <memory>

namespace RS_ListeNetBases {
CV_RESOURCESTRING(ListeNetBases, SDeuxBasesPubliees, "Impossible de publier deux bases")
}

// Builds the in-memory base and the net base of a rank, and publishes the
// net base the client works on.
struct IInstanciateurBase : virtual IInterface
{
    CV_INTERFACE(IInstanciateurBase, IInterface, "{306B57BD-4EEB-472F-A0ED-86CC50A73444}")
    virtual void Instancier(Integer ARang, TBaseXi*& ABase, TNetBase*& ANetBase) = 0;
    virtual TNetBase* NetBasePubliee() = 0;
    virtual void PublierNetBase(TNetBase* ANetBase, bool AAvecLiens) = 0;
};

// The entry of a rank; both nil once the rank is removed.
struct TypeEntreeNetBase
{
    TNetBase* NetBase = nullptr;
    TBaseXi* BaseXi = nullptr;
};

CV_ENUM(TypeEvenementListeBase, ELB_AjoutCreation, ELB_AjoutManuel, ELB_Suppression)

class TPublisherListeBases : public TPublisher
{
    CV_CLASSE(TPublisherListeBases, TPublisher)

    TPublisherListeBases() = default;
    static TStringDynArray EvenementListeBases(TypeEvenementListeBase AEvt);
    void NotifierEvenementListeBases(TypeEvenementListeBase AEvt, TypeEntreeNetBase* AArg);
    // False when the element names no event.
    static bool QuelEvenementListeBases(const QString& AMorceauEvt, TypeEvenementListeBase& AEvt);
};

class TListeNetBases : public TObjetInterfacableExtensible, public virtual IListeNetBases
{
    CV_CLASSE(TListeNetBases, TObjetInterfacableExtensible)
    CV_INTERFACES(TListeNetBases, IListeNetBases)

    TListeNetBases(const Ref<IInstanciateurBase>& AInstanciateur, const Ref<IMajGlobalesTablesXi>& AMajGlobales);
    ~TListeNetBases() override;

    TNetBase* NetBasePubliee();
    const Ref<IInstanciateurBase>& Instanciateur() const { return FInstanciateur; }
    TPublisherListeBases* PublisherListeBases() const { return FPublisher.get(); }
    // At a rank that is not present; nil instanciator: the default one.
    TNetBase* CreerNetBase(Integer ARang, const Ref<IInstanciateurBase>& AInstanciateur = {});
    TNetBase* NetBase(Integer ARang) const;
    TBaseXi* BaseXi(Integer ARang) const;
    void SupprimerNetBase(Integer ARang);
    Integer RangNetBase(const TNetBase* ANetBase) const;
    bool ExisteNetBase(Integer ARang) const { return NetBase(ARang) != nullptr; }
    bool NetBaseLue(Integer ARang) const;
    bool SessionTravailOuverte(Integer ARang) const;
    QString NomFichierNetBase(Integer ARang) const;
    QString NomNetBase(Integer ARang) const;
    // With its trailing separator.
    QString RepertoireNetBase(Integer ARang) const;
    Integer PremierRangLibre(Integer ARangExclu) const;
    void Vider();
    Integer NombreEntrees() const { return Integer(FEntrees.size()); }

private:
    QList<TypeEntreeNetBase*> FEntrees;
    Ref<IInstanciateurBase> FInstanciateur;
    std::unique_ptr<TPublisherListeBases> FPublisher;
    Ref<IMajGlobalesTablesXi> FMajGlobales;
};

// Follows the bases of one rank (-1: every rank): their events and work
// sessions, from their creation on.
class TAbonneurEvenementListeNetBase : public TObject
{
    CV_CLASSE(TAbonneurEvenementListeNetBase, TObject)

    TAbonneurEvenementListeNetBase(Integer ARangBase, const TEvenementNetBase& AFctEvenementNetBase,
                                   const TSessionDeTravailChangeEvent& AFctSessionTravail = {});
    ~TAbonneurEvenementListeNetBase() override;

private:
    void SurEvenement(TPublisher* AEmetteur, const TStringDynArray& AEvenement, void* AArg);

    Integer FRangBase;
    TEvenementNetBase FFctEvenementNetBase;
    TSessionDeTravailChangeEvent FFctSessionTravail;
    Ref<IListeNetBases> FListe;
};

// The list registered in the process-wide registry; raises when none.
TListeNetBases* ListeNetBases();
// False, and nil, when none is registered.
bool TryListeNetBases(TListeNetBases*& AListe);

TNetBase* NetBaseDeRang(Integer ARang);
TBaseXi* BaseXiDeRang(Integer ARang);
void SupprimerNetBaseDeRang(Integer ARang);
bool NetBaseChargee(Integer ARang);
bool NetBaseLueDeRang(Integer ARang);
bool SessionTravailOuverteDeRang(Integer ARang);
QString NomFichierNetBaseDeRang(Integer ARang);
QString RepertoireNetBaseDeRang(Integer ARang);
Integer PremierRangLibreNetBase();
QString CheminNetBaseDeRang(Integer ARang);
QString NomFichierDeRang(Integer ARang);
QString NomFichierSansExtensionDeRang(Integer ARang);
bool NetBaseEnSessionDeRang(Integer ARang);
