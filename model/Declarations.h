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
    static_assert(S::BorneMax < 32, "un ensemble porté par un Cardinal a au plus 32 éléments");
    Cardinal resultat = 0;
    AEnsemble.PourChaque([&resultat](typename S::Element AElement) { resultat |= Cardinal(1) << int(AElement); });
    return resultat;
}

template <class S>
S CardinalEnEnsemble(Cardinal AValeur)
{
    static_assert(S::BorneMax < 32, "un ensemble porté par un Cardinal a au plus 32 éléments");
    S resultat;
    for (int v = S::BorneMin; v <= S::BorneMax; ++v)
        if (AValeur >> v & 1)
            resultat.Inclure(typename S::Element(v));
    return resultat;
}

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

struct TDeclarationParametres
{
    QString Description;
    TClass Classe = nullptr;
    QList<TClass> Gardes;
    QList<TDeclarationChampParametres> Champs;
    TParametresBase* (*Creer)(const TObjetsDeclares& AObjets) = nullptr;
};
