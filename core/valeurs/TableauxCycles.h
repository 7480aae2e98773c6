#pragma once
// Small containers indexed by week, by month or by grid place: counts of
// available rooms per week, occupation of a resource per month, the weeks
// of each resource of a course, a symptom category per grid place.
//
// Weeks are cycle numbers 1 to 62; a set of weeks is a TypeDomaine or a
// TypeNumerosCycles (the same 64 bits). Months are numbered from the month
// of the base's first date (month 1); a set of months is a TypeEnsembleMois.
//
// Invalid months and places read 0 and ignore writes; a week outside 1..62
// or an index outside a domain table raises ERangeError.

#include "core/valeurs/TableauxSerialisables.h"
#include "core/valeurs/TypeGrille.h"

#include "core/calendar/ConteneursDomaines.h"
#include "core/calendar/Type_Domaine.h"
#include "core/containers/ListeValeurs.h"

#include "compat/rtl/DateTime.h"
#include "compat/rtl/Sets.h"

#include <QList>

#include <algorithm>
#include <array>
#include <limits>
#include <type_traits>

// A set of relative month numbers 0..255 (32 bytes).
using TypeEnsembleMois = TEnsembleIntervalle<0, 255>;

// ---------------------------------------------------------------------------

// A fixed number of domains, one per index.
class TTableauDomaine : public TObject
{
    CV_CLASSE(TTableauDomaine, TObject)

    explicit TTableauDomaine(Cardinal ANombreIndices = 0) : FTabDomaines(qsizetype(ANombreIndices)) {}

    TypeDomaine GetDomaine(Cardinal AIndice) const;
    void SetDomaine(Cardinal AIndice, const TypeDomaine& AValeur);
    // Every element := the value.
    using TObject::Initialiser;
    void Initialiser(const TypeDomaine& AValeurInitiale);
    Integer NombreIndices() const { return Integer(FTabDomaines.size()); }

private:
    void Verifier(Cardinal AIndice) const;

    QList<TypeDomaine> FTabDomaines;
};

// ---------------------------------------------------------------------------

CV_ENUM(TypeOperationVecteur, opAjouter, opSoustraire, opMultiplier, opMin, opMax)

// One value per week 1..62. Integer arithmetic wraps on overflow.
template <class T>
class _TEMPLATE_VECTEUR : public TObject
{
    static_assert(std::is_integral_v<T>, "the week vector holds integers");

public:
    using TypeOperation = TypeOperationVecteur;

    _TEMPLATE_VECTEUR() { Vider(); }

    void Vider() { FTab.fill(T(0)); }
    T GetValeur(Integer AIndice) const { return FTab[Place(AIndice)]; }
    void SetValeur(Integer AIndice, T AValeur) { FTab[Place(AIndice)] = AValeur; }

    // Source element j goes with week AIndiceDebut + j, up to the last
    // element or week 62; weeks outside the filter keep their value and
    // still use up their element.
    void OpererVecteur(TypeOperation AOperation, TTableauOuvert<T> ASource, const TypeNumerosCycles& AFiltreIndices, Integer AIndiceDebut = 1)
    {
        for (Integer j = 0; j < ASource.Length(); ++j) {
            const Int64 cycle = Int64(AIndiceDebut) + j;
            if (cycle > cv_domaine::CycleMax)
                break;
            if (cycle >= cv_domaine::CycleMin && AFiltreIndices.Contient(int(cycle)))
                FTab[std::size_t(cycle - 1)] = Operer(AOperation, FTab[std::size_t(cycle - 1)], ASource[j]);
        }
    }
    // Every week from AIndiceDebut to 62 that is in the filter.
    void OpererScalaire(TypeOperation AOperation, T AValeur, const TypeNumerosCycles& AFiltreIndices, Integer AIndiceDebut = 1)
    {
        if (AFiltreIndices.EstVide())
            return;
        for (Integer cycle = std::max<Integer>(AIndiceDebut, cv_domaine::CycleMin); cycle <= cv_domaine::CycleMax; ++cycle)
            if (AFiltreIndices.Contient(cycle))
                FTab[std::size_t(cycle - 1)] = Operer(AOperation, FTab[std::size_t(cycle - 1)], AValeur);
    }
    void Ajouter(const _TEMPLATE_VECTEUR& ASource)
    {
        OpererVecteur(TypeOperation::opAjouter, TTableauOuvert<T>(ASource.FTab.data(), cv_domaine::CycleMax),
                      cv_domaine::CyclesDe(cv_domaine::MasqueCycles), 1);
    }
    void Incrementer(const TypeNumerosCycles& AIndices, T AValeur) { OpererScalaire(TypeOperation::opAjouter, AValeur, AIndices, 1); }
    // The lowest value of the type when the set holds no week.
    T GetValeurMax(const TypeNumerosCycles& AIndices) const
    {
        T resultat = std::numeric_limits<T>::min();
        for (Integer cycle = cv_domaine::CycleMin; cycle <= cv_domaine::CycleMax; ++cycle)
            if (AIndices.Contient(cycle) && FTab[std::size_t(cycle - 1)] > resultat)
                resultat = FTab[std::size_t(cycle - 1)];
        return resultat;
    }
    TypeNumerosCycles OuEstEgal(T AVal) const
    {
        TypeNumerosCycles resultat;
        for (Integer cycle = cv_domaine::CycleMin; cycle <= cv_domaine::CycleMax; ++cycle)
            if (FTab[std::size_t(cycle - 1)] == AVal)
                resultat.Inclure(cycle);
        return resultat;
    }

private:
    static std::size_t Place(Integer AIndice)
    {
        if (AIndice < cv_domaine::CycleMin || AIndice > cv_domaine::CycleMax)
            LeverErreurEtendue();
        return std::size_t(AIndice - cv_domaine::CycleMin);
    }
    static T Operer(TypeOperation AOperation, T V, T S)
    {
        using U = std::make_unsigned_t<T>;
        switch (AOperation) {
        case TypeOperation::opAjouter:
            return T(U(V) + U(S));
        case TypeOperation::opSoustraire:
            return T(U(V) - U(S));
        case TypeOperation::opMultiplier:
            return T(U(V) * U(S));
        case TypeOperation::opMin:
            return std::min(V, S);
        case TypeOperation::opMax:
            return std::max(V, S);
        }
        return V;
    }

    std::array<T, cv_domaine::CycleMax> FTab{};
};

class TVecteurCycleInteger : public _TEMPLATE_VECTEUR<Integer>
{
    CV_CLASSE(TVecteurCycleInteger, TObject)
    TVecteurCycleInteger() = default;
};

// ---------------------------------------------------------------------------

struct TypeValeur2Mots
{
    SmallInt Un;
    SmallInt Deux;
};

// One 32-bit cell read three ways.
union TypeValeur
{
    Integer Val;
    quint32 Ens; // a set of 32 bits
    TypeValeur2Mots Mots;
};
static_assert(sizeof(TypeValeur) == 4);

// One cell per week 1..62, zero at creation; additions saturate.
class TArrayCycleOfTypeValeur : public TObject
{
    CV_CLASSE(TArrayCycleOfTypeValeur, TObject)

    TArrayCycleOfTypeValeur();

    Integer GetValeurEntiereCycle(Integer ACycle) const;
    void Ajouter(Integer AValeur, Integer ACycle);
    // Every week of the domain, in increasing order.
    void Ajouter(Integer AValeur, const TypeDomaine& ADomaine);

private:
    std::array<TypeValeur, cv_domaine::CycleMax> FValeurs;
};

// ---------------------------------------------------------------------------

// One integer per month 1..ANombreMois; element 0 exists but is no month.
class TArrayOfValeurMensuelle : public TObject
{
    CV_CLASSE(TArrayOfValeurMensuelle, TObject)

    explicit TArrayOfValeurMensuelle(Integer ANombreMois = 0);

    Boolean LeMoisEstValidite(Integer AMois) const { return AMois > 0 && AMois < FValeurs.size(); }
    Integer GetValeurMensuelle(Integer AMois) const { return LeMoisEstValidite(AMois) ? FValeurs.at(AMois) : 0; }
    void SetValeurMensuelle(Integer AMois, Integer AValeur)
    {
        if (LeMoisEstValidite(AMois))
            FValeurs[AMois] = AValeur;
    }
    // Element 0 included.
    void Vider();
    // A private copy of the other's values, its length included.
    void Copier(const TArrayOfValeurMensuelle* ATableau);
    // For every index of the filter below both lengths (0 included).
    void Ajouter(const TArrayOfValeurMensuelle* ATableau, const TypeEnsembleMois& ADomaineFiltre);
    Integer Cumuler(const TypeEnsembleMois& ADomaineFiltre) const;
    Integer Longueur() const { return Integer(FValeurs.size()); }

protected:
    QList<Integer> FValeurs;
};

class TArrayOfValeurMensuelleOB : public TArrayOfValeurMensuelle
{
    CV_CLASSE(TArrayOfValeurMensuelleOB, TArrayOfValeurMensuelle)
    using TArrayOfValeurMensuelle::TArrayOfValeurMensuelle;

    // Every element 0, then, unless ANonPlace or a day before Monday, for
    // each week of the filter AValeur added to the month (relative to
    // APremiereDate) of the week's first day.
    void RemplirAvecDomaineCycleHebdomadaireOB(Integer AValeur, const TypeDomaine& ADomaineFiltre, TDateTime APremiereDate, Integer AJour,
                                               Boolean ANonPlace);
};

// ---------------------------------------------------------------------------

// A resource kind, a number within that kind and the weeks it attends.
struct TypeGenreNumeroDomaine
{
    Integer Genre = 0;
    Cardinal Numero = 0;
    TypeDomaine Domaine;

    static TypeGenreNumeroDomaine Create(Integer AGenre, Cardinal ANumero, const TypeDomaine& ADomaine)
    {
        return {AGenre, ANumero, ADomaine};
    }
};

using TypeGenresNumerosDomaines = QList<TypeGenreNumeroDomaine>;

// The triple has no order and no equality: the list offers no search, sort
// or comparison.
struct TypeListeTypeGenreNumeroDomaine : TListeValeurs<TypeListeTypeGenreNumeroDomaine, TypeGenreNumeroDomaine>
{
};

// One triple per pair, in order, all of kind AGenre.
void AjouterNumerosDomaines(TypeListeTypeGenreNumeroDomaine& AListe, Integer AGenre, TTableauOuvert<TypeCardinalDomaine> ANumerosDomaines);

// ---------------------------------------------------------------------------

// One small value per place of a grid; Init before use, and again to follow
// another grid.
template <class T>
struct TypeTrucParPlace
{
    TypeGrille FGrille;
    QList<T> FVals;

    void Init(const TypeGrille& AGrille)
    {
        FGrille = AGrille;
        const Int64 n = Int64(AGrille.FNbJours) * AGrille.FNbHoraires;
        FVals = QList<T>(qsizetype(n > 0 ? n : 0), T{});
    }
    // 0 outside the grid.
    T GetValeur(const TypeCoordGrille& ACoord) const
    {
        Integer i = 0;
        return Place(ACoord, i) ? FVals.at(i) : T{};
    }
    // Ignored outside the grid.
    void SetValeur(const TypeCoordGrille& ACoord, T AValeur)
    {
        Integer i = 0;
        if (Place(ACoord, i))
            FVals[i] = AValeur;
    }

private:
    bool Place(const TypeCoordGrille& ACoord, Integer& AIndex) const
    {
        return FGrille._Lineariser(ACoord, AIndex) && AIndex >= 0 && AIndex < FVals.size();
    }
};

// ---------------------------------------------------------------------------
// Arrays of domains.

// The element class of domain arrays: the domain's method class, with the
// domain travelling as its 8-byte word.
class TMethodesElementDomaine : public TClasseNonInstanciable
{
public:
    using TypeValeur = TypeDomaine;
    static void Vider(TypeDomaine& AValeur, Boolean ALiberer) { TMethodesDomaine_::Vider(AValeur, ALiberer); }
    static Boolean EstValeurNulle(const TypeDomaine& AValeur) { return TMethodesDomaine_::EstValeurNulle(AValeur); }
    // Mode 1 keeps the order of the words; every other mode reverses it.
    static Integer Comparer(const TypeDomaine& AValeur1, const TypeDomaine& AValeur2, Integer AMode, const Ref<IInterface>& AParam)
    {
        return TMethodesDomaine_::Comparer(AValeur1, AValeur2, AMode, AParam);
    }
    static void Serialiser(const TypeDomaine& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static TypeDomaine Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    // "TypeDomaineCycle".
    static Ref<IMetaInfo> DeclarerMetaInfo() { return TMethodesDomaine_::DeclarerMetaInfo(); }
};

struct TElementsDomaine
{
    using Type = TypeDomaine;
    using Methodes = TMethodesElementDomaine;
    using IParametre = void;
    static constexpr Int64 OctetsMin = 8;
};

class TArrayOfDomaine_ : public TArrayOfModele<TElementsDomaine>
{
    CV_CLASSE(TArrayOfDomaine_, TCustomArray)
    explicit TArrayOfDomaine_(Integer ATaille = 0, Integer AIncrementTaille = 100) : TArrayOfModele(ATaille, AIncrementTaille) {}
};

class TArrayOfDomaine : public TArrayOfDomaine_
{
    CV_CLASSE(TArrayOfDomaine, TArrayOfDomaine_)
    explicit TArrayOfDomaine(Integer ATaille = 0, Integer AIncrementTaille = 100) : TArrayOfDomaine_(ATaille, AIncrementTaille) {}

    // One element per run of consecutive weeks, in increasing order.
    void AjouterPlagesContigues(const TypeDomaine& ADomaine);
    // The weeks no element covers, as runs, each run placed before the
    // first element it precedes (at most one run before each element), the
    // rest at the end.
    void CompleterParPlages(const TypeDomaine& ADomaine);
};

// Declares the domain array classes.
void InitialiserUnite_TableauxCycles();
