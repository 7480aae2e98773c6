#pragma once
// What the code generated from the *.decl.toml descriptions stands on
// (docs/declarations.md): the conversions between enumerations, sets and the
// Integer and Cardinal that carry them in parameter sets, the week-domain
// parameter, indexes whose mode the table decides, the selection lists of
// tables, and the list of a library's declared tables and parameter sets,
// which the table-driven test walks.

#include "core/valeurs/ParametreDomaine.h"
#include "core/xi/ParametresBase.h"
#include "core/xi/Xi.h"

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/Sets.h"

#include <QHash>
#include <array>
#include <concepts>
#include <QList>
#include <QString>
#include <QStringList>

// ---------------------------------------------------------------------------
// Carriers of parameter-set fields.

// An enumeration from the Integer that carried it; ERangeError for a value
// it does not have (a corrupt stream or a command from a newer program).
template <class E>
E EntierEnEnum(Integer AValeur)
{
    if (AValeur < 0 || AValeur >= NombreValeursEnum<E>())
        throw ERangeError();
    return E(AValeur);
}

// A set of an enumeration as the Cardinal whose bit i is set when the
// element of ordinal i is in the set, and back; bits that stand for no
// element are dropped.
template <class S>
Cardinal EnsembleEnCardinal(const S& AEnsemble)
{
    static_assert(S::BorneMax < 32, "a set carried by a Cardinal has at most 32 elements");
    Cardinal resultat = 0;
    AEnsemble.PourChaque([&resultat](typename S::Element AElement) { resultat |= Cardinal(1) << int(AElement); });
    return resultat;
}

template <class S>
S CardinalEnEnsemble(Cardinal AValeur)
{
    static_assert(S::BorneMax < 32, "a set carried by a Cardinal has at most 32 elements");
    S resultat;
    for (int v = S::BorneMin; v <= S::BorneMax; ++v)
        if (AValeur >> v & 1)
            resultat.Inclure(typename S::Element(v));
    return resultat;
}

// ---------------------------------------------------------------------------
// Integer carriers of records' underscore fields.

namespace RS_Declarations {
CV_RESOURCESTRING(Declarations, SPasEnumereNiEnsemble, "AValeur doit être un énuméré ou un ensemble")
CV_RESOURCESTRING(Declarations, SValeurHorsLimites, "Valeur hors limites")
} // namespace RS_Declarations

// The Integer stored for a value, checked through its type's description:
// an enumeration gives its ordinal, a set (4 bytes at most) its bytes;
// EConvertError "AValeur doit être un énuméré ou un ensemble" for any other
// type, ERangeError "Valeur hors limites" for an ordinal the enumeration
// does not have.
Integer ConvertirEnEntier(PTypeInfo AType, const void* AValeur);

// ---------------------------------------------------------------------------
// A field compared by a function of its own (enciphered values compared by
// what they hold) in every index declared after: its descriptor in the
// table's descriptors takes the function. EExceptionErreurCreationIndex for
// a field the record does not have.
void DeclarerComparateurChamp(TInfosChamps* AInfos, const QString& AChamp, TComparateur_ AComparateur);

// ---------------------------------------------------------------------------
// Fixed arrays of records.

namespace cv_detail {
PTypeInfo CreerInfoTableauFixe(PTypeInfo AElement, int ANombre, PTypeInfo AIndice, TOperationsValeur AOperations,
                               int ATailleCpp);
} // namespace cv_detail

// A fixed array over an enumeration, indexed by its values. Its field
// descriptors are named after the values: "Autorisations[MCP_Net]".
template <class E, class T>
struct TTableauEnum : std::array<T, std::size_t(NombreValeursEnum<E>())>
{
    using TBase = std::array<T, std::size_t(NombreValeursEnum<E>())>;

    T& operator[](E AIndice) { return TBase::at(std::size_t(AIndice)); }
    const T& operator[](E AIndice) const { return TBase::at(std::size_t(AIndice)); }
    // By position from 0, as the field descriptors count.
    T& APosition(std::size_t APosition) { return TBase::at(APosition); }
    const T& APosition(std::size_t APosition) const { return TBase::at(APosition); }
    // An array of records without equality has none either (std::array
    // would promise one it cannot give).
    friend bool operator==(const TTableauEnum&, const TTableauEnum&) requires(!std::equality_comparable<T>) = delete;

    friend PTypeInfo cv_TypeInfoDe(TTableauEnum*)
    {
        static PTypeInfo info = cv_detail::CreerInfoTableauFixe(TypeInfo<T>(), NombreValeursEnum<E>(), TypeInfo<E>(),
                                                                cv_detail::OperationsDe<TTableauEnum>(),
                                                                int(sizeof(TTableauEnum)));
        return info;
    }
};

// A fixed array over AMin..AMax, indexed by those bounds; ERangeError
// outside them. Its field descriptors count positions from 0, whatever the
// bounds: "Texte[0]" is Texte[1] of an array over 1..5.
template <int AMin, int AMax, class T>
struct TTableauIntervalle : std::array<T, std::size_t(AMax - AMin + 1)>
{
    static_assert(AMin <= AMax);
    using TBase = std::array<T, std::size_t(AMax - AMin + 1)>;

    T& operator[](Integer AIndice) { return TBase::operator[](Position(AIndice)); }
    const T& operator[](Integer AIndice) const { return TBase::operator[](Position(AIndice)); }
    T& APosition(std::size_t APosition) { return TBase::at(APosition); }
    const T& APosition(std::size_t APosition) const { return TBase::at(APosition); }

    friend PTypeInfo cv_TypeInfoDe(TTableauIntervalle*)
    {
        static PTypeInfo info = cv_detail::CreerInfoTableauFixe(TypeInfo<T>(), AMax - AMin + 1, nullptr,
                                                                cv_detail::OperationsDe<TTableauIntervalle>(),
                                                                int(sizeof(TTableauIntervalle)));
        return info;
    }

private:
    static std::size_t Position(Integer AIndice)
    {
        if (AIndice < AMin || AIndice > AMax)
            throw ERangeError();
        return std::size_t(AIndice - AMin);
    }
};

// The position of an index in an indexed field over AMin..AMax; ERangeError
// outside, so that a bad index never reaches past the array.
inline Integer PositionIndice(Integer AIndice, Integer AMin, Integer AMax)
{
    if (AIndice < AMin || AIndice > AMax)
        throw ERangeError();
    return AIndice - AMin;
}

// A modification parameter of the class P (TParametreInteger...) with its
// value and its name.
template <class P>
Ref<ICustomParametre> ParametreNomme(const typename P::TypeValeur& AValeur, const QString& ANom)
{
    P* parametre = Nouveau<P>();
    const Ref<ICustomParametre> resultat(parametre);
    parametre->SetValeur(AValeur);
    parametre->SetNom(ANom);
    return resultat;
}

// The week domain of a modification parameter; an absent name raises the
// dictionary's own error.
TypeDomaine LireParametreDomaine(const TDictionnaireParametres* AParametres, const QString& ANom);

// ---------------------------------------------------------------------------
// Tables.

// An index whose mode the table gives for each article (modeNonIndexe
// leaves the article out).
template <class T, class B>
TIndexComparaison<T>* CreerIndexAvecMode(TXiType<T, B>* ATable, const QStringList& AChamps, const TProcModeIndex_& AMode)
{
    TProcModeIndex_ uniforme;
    TObject* objetMode = nullptr;
    TComparateurChamps* comparateur = ATable->PreparerIndex(true, AChamps, QString(), uniforme, objetMode);
    return Nouveau<TIndexComparaison<T>>(ATable, comparateur->GetChamps(),
                                         TComparateurContenu_::De<&TComparateurChamps::ComparerArticles>(comparateur),
                                         comparateur, AMode, objetMode);
}

// The number of the first article of the index whose key equals the
// sample's, its record copied into the sample; 0, the sample untouched, when
// none.
template <class T>
Cardinal ChercherEtLire(TIndexComparaison<T>* AIndex, T& AEchantillon)
{
    const Cardinal n = AIndex->ChercherNumero(AEchantillon);
    if (n != 0)
        AEchantillon = *static_cast<const T*>(TCustomXi::ContenuArticle(AIndex->Table(), n));
    return n;
}

// Fills a selection list: an empty text standing for no article (number 0),
// then the text of every article of the index, in index order, with its
// number. Answers the position of the selected article's text as the list
// finds it (its first entry with that text); 0 when ASelection designates
// no article of the index. The list's update ends also when a text fails.
//
// TListe: BeginUpdate, EndUpdate, Clear, SetCapacity(Integer),
// AddObject(QString, Cardinal) and IndexOf(QString), as a list of texts of
// the toolkit or TListeTextesNumeros below.
template <class TListe, class T, class FTexte>
Integer RemplirListeParIndex(TListe* AListe, TIndexComparaison<T>* AIndex, Cardinal ASelection, FTexte ATexte)
{
    struct FinMiseAJour
    {
        TListe* Liste;
        ~FinMiseAJour() { Liste->EndUpdate(); }
    };
    AListe->BeginUpdate();
    const FinMiseAJour fin{AListe};
    AListe->Clear();
    AListe->SetCapacity(AIndex->NbArticles() + 1);
    AListe->AddObject(QString(), Cardinal(0));
    QString texteSelection;
    bool selectionTrouvee = false;
    for (Cardinal numero : AIndex->Numeros()) {
        const T* article = static_cast<const T*>(TCustomXi::ContenuArticle(AIndex->Table(), numero));
        const QString texte = ATexte(*article);
        AListe->AddObject(texte, numero);
        if (numero == ASelection && ASelection != 0) {
            texteSelection = texte;
            selectionTrouvee = true;
        }
    }
    return selectionTrouvee ? AListe->IndexOf(texteSelection) : 0;
}

// A list of texts, each with an article number, for lists without a screen
// (requests, exports, tests). Texts are found ignoring case under the user's
// locale, as a list of the toolkit finds them.
class TListeTextesNumeros
{
public:
    void BeginUpdate() { ++FMisesAJour; }
    void EndUpdate() { --FMisesAJour; }
    void Clear();
    void SetCapacity(Integer ACapacite);
    Integer AddObject(const QString& ATexte, Cardinal ANumero);
    // The first position whose text is equal; -1 when none.
    Integer IndexOf(const QString& ATexte) const;

    Integer Count() const { return Integer(FTextes.size()); }
    const QStringList& Textes() const { return FTextes; }
    const TCardinalDynArray& Numeros() const { return FNumeros; }
    // BeginUpdate calls not yet ended.
    Integer MisesAJourEnCours() const { return FMisesAJour; }

private:
    QStringList FTextes;
    TCardinalDynArray FNumeros;
    Integer FMisesAJour = 0;
};

// ---------------------------------------------------------------------------
// The list of a library's declarations (DeclarationsTables_<library>() and
// DeclarationsParametres_<library>(), generated with the library).

// The objects made so far, by class: what a declared table or set receives
// when its constructor keeps other objects.
class TObjetsDeclares
{
public:
    void Ajouter(TClass AClasse, TObject* AObjet) { FObjets.insert(AClasse, AObjet); }
    bool Contient(TClass AClasse) const { return FObjets.contains(AClasse); }
    // Exception naming the class when none was made.
    TObject* Objet(TClass AClasse) const;
    template <class T>
    T* Objet() const
    {
        return static_cast<T*>(Objet(ClasseDe<T>()));
    }

private:
    QHash<TClass, TObject*> FObjets;
};

struct TDeclarationReference
{
    QString Champ;
    // By number or by Ident: the class name of the destination table.
    QString Destination;
    // By kind: the kind's enumeration, and per value the class name of the
    // table the base associates with it (empty where the description names none).
    PTypeInfo TypeGenre = nullptr;
    QStringList DestinationsParGenre;
};

struct TDeclarationTable
{
    QString Description;
    TClass Classe = nullptr;
    QList<TClass> Gardes;
    QStringList Index;
    QList<TDeclarationReference> References;
    // The fields the inspection viewer masks.
    QStringList Secrets;
    TXiClientServeur_* (*Creer)(const TObjetsDeclares& AObjets) = nullptr;
};

struct TDeclarationChampParametres
{
    QString Nom;
    // -1: the field has no modification number.
    Integer Numero = -1;
    // Empty: the field publishes nothing.
    QString Tag;
    bool Transitoire = false;
    // An array: every assignment is a change, even of equal elements.
    bool Tableau = false;
    // The modification parameters of a value other than the field's zero
    // (an indexed field: its last index, then the value).
    TParametresModification (*Echantillon)() = nullptr;
};

// An enumeration of a description: what the description says of it, and
// what the generated code answers, for the test that walks them all.
struct TDeclarationEnumeration
{
    QString Description;
    PTypeInfo Type = nullptr;
    QStringList Valeurs;
    // Labels: the texts and resource keys the description gives, and the
    // generated functions (nullptr when it gives none).
    QStringList Libelles;
    QStringList Cles;
    QString (*Libelle)(quint8 AOrdinal) = nullptr;
    const TChaineRessource* (*Ressource)(quint8 AOrdinal) = nullptr;
    QStringList Codes;
    QString (*Code)(quint8 AOrdinal) = nullptr;
    Integer (*Convertir)(quint8 AOrdinal) = nullptr;
    // The set, when one is declared: its stored width, its C++ size, its
    // type, and the Cardinal form there and back.
    Integer TailleEnsemble = 0;
    Integer TailleEnsembleCpp = 0;
    PTypeInfo TypeEnsemble = nullptr;
    Cardinal (*CardinalAllerRetour)(Cardinal AValeur) = nullptr;
};

struct TDeclarationParametres
{
    QString Description;
    TClass Classe = nullptr;
    QList<TClass> Gardes;
    QList<TDeclarationChampParametres> Champs;
    TParametresBase* (*Creer)(const TObjetsDeclares& AObjets) = nullptr;
};
