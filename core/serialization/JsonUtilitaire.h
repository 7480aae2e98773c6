#pragma once
// Building and reading the JSON objects exchanged with the embedded web
// pages: parsing and printing, dotted member paths, typed members and the
// "variable" convention ({"_T": type code, "V": value}).
//
// Values are nlohmann::ordered_json, which keeps members in the order they
// were added, as the pages expect. A pointer handed out by these operations
// designates a value inside its tree: like a reference into a standard
// container, it stays valid until the object or array holding it changes
// (a member added or removed beside it). Build a child fully, or add the
// child and take the pointer back, before touching its parent again.
//
// No operation raises for malformed input: parsing and printing failures
// give nil or the empty text, and the readers answer false with a neutral
// value.

#include "compat/rtl/DateTime.h"
#include "compat/rtl/System.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"
#include "core/containers/ListeString.h"
#include "core/containers/Listes.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <memory>
#include <vector>

using TJSONValue = nlohmann::ordered_json;
// Names for documentation: an object, an array.
using TJSONObject = TJSONValue;
using TJSONArray = TJSONValue;
using TJSONValuePtr = std::unique_ptr<TJSONValue>;

// The type codes of a variable, in the order of their numbers.
CV_ENUM(TypeHttpVariable,
        TypeHttpCategorie,
        TypeHttpCardinal,
        TypeHttpBoolean,
        TypeHttpString,
        TypeHttpColor,
        TypeHttpAlignment_Inutilise,
        TypeHttpFontStyles_Inutilise,
        TypeHttpDateTime,
        TypeHttpDomaine,
        TypeHttpTraduction,
        TypeHttpNote,
        TypeHttpEnsembleCardinal,
        _TypeHttpLongNote_Inutilise,
        TypeHttpDouble,
        TypeHttpArrondi,
        TypeHttpEnsemble,
        TypeHttpIP,
        TypeHttpUrl,
        TypeHttpSetOf_MrFiche,
        _TypeHttpDoubleNote_Inutilise,
        TypeHttpInteger,
        TypeHttpHtml,
        TypeHttpJSON,
        TypeHttpChaineBrute,
        TypeHttpElement,
        TypeHttpFichierBase64,
        TypeHttpEnsembleNombre)

class TJSONUtilitaire : public TObject
{
    CV_CLASSE(TJSONUtilitaire, TObject)

    // Nesting accepted by the parsers: deeper texts are refused, so that
    // printing and copying, which recurse, stay within the stack.
    static constexpr int cProfondeurMax = 512;

    // Text -> an object, or nil when the text does not parse or is not an
    // object.
    static TJSONValuePtr Parse(const QString& AChaine);
    // Text -> any JSON value, or nil.
    static TJSONValuePtr ParseToTJSONValue(const QString& AChaine);
    // Compact text; empty for nil or when printing fails.
    static QString ToStr(const TJSONValue* ajson);

    // Writes the member, replacing (and moving to the end) any member of
    // that name; intermediate members of a dotted path that are not objects
    // are replaced by objects. Answers the object that received the pair;
    // nil for a nil or non-object `ajson`, an empty name or a nil value.
    static TJSONObject* AddPair(TJSONObject* ajson, const QString& ANom, TJSONValue AValeur);
    static TJSONObject* AddPair(TJSONObject* ajson, const QString& ANom, TJSONValuePtr AValeur);

    // {"G": genre, "L": label, "P": position}, each only when given
    // (genre and position not negative, label not empty).
    static TJSONObject CreerObjet(Integer AGenre, const QString& ALibelle, Integer APosition);
    static bool GetObjet(TJSONObject* ajson, const QString& ANom, TJSONObject*& AObjet);
    static bool GetObjet(const TJSONObject* ajson, const QString& ANom, const TJSONObject*& AObjet);
    // Answers the object as stored; nil when nothing was added.
    static TJSONObject* AjouterObjet(TJSONObject* ajson, const QString& ANom, TJSONObject AObjet);

    // A new empty array added under the name; nil when it could not be added.
    static TJSONArray* CreerTableau(TJSONObject* ajson, const QString& ANom);
    // Answers the receiving object (`ajson` when the array is nil).
    static TJSONObject* AjouterTableau(TJSONObject* ajson, const QString& ANom, TJSONValuePtr ATableau);
    static TJSONObject* AjouterTableau(TJSONObject* ajson, const QString& ANom, TJSONArray ATableau);
    static bool GetTableau(TJSONObject* ajson, const QString& ANom, TJSONArray*& ATableau);
    static bool GetTableau(const TJSONObject* ajson, const QString& ANom, const TJSONArray*& ATableau);
    static TJSONArray* GetTableau(TJSONObject* ajson, const QString& ANom);
    static const TJSONArray* GetTableau(const TJSONObject* ajson, const QString& ANom);
    // Appends when the array is one; answers it.
    static TJSONArray* AddElement(TJSONArray* AJSONArray, TJSONValue AValeur);
    // The elements that are objects, in order.
    static std::vector<TJSONObject*> GetItemsObject(TJSONArray* AJSONArray);
    static std::vector<const TJSONObject*> GetItemsObject(const TJSONArray* AJSONArray);
    // Number elements as 32-bit integers (one that does not convert counts
    // as 0); other elements are skipped.
    static TypeListeInteger GetTableauListeInteger(const TJSONArray* AJSONArray);
    // String elements; other elements are skipped.
    static TypeListeString GetTableauListeString(const TJSONArray* AJSONArray);

    // Line breaks are stored as LF.
    static void SetString(TJSONObject* ajson, const QString& ANom, const QString& AValeur);
    // The text unchanged.
    static bool GetStringNative(const TJSONObject* ajson, const QString& ANom, QString& AValeur);
    // With `ATailleMax` not 0 the text is cut to that many characters, a line
    // break counting as one (-1 means 10,000). The line breaks come back as
    // CR LF.
    static bool GetString(const TJSONObject* ajson, const QString& ANom, QString& AValeur, Integer ATailleMax);

    static void SetInteger(TJSONObject* ajson, const QString& ANom, Integer AValeur);
    static bool GetInteger(const TJSONObject* ajson, const QString& ANom, Integer& AValeur);
    static void SetCardinal(TJSONObject* ajson, const QString& ANom, Cardinal AValeur);
    static bool GetCardinal(const TJSONObject* ajson, const QString& ANom, Cardinal& AValeur);

    static void SetBoolean(TJSONObject* ajson, const QString& ANom, bool AValeur);
    static bool GetBoolean(const TJSONObject* ajson, const QString& ANom, bool& AValeur);
    // False when absent or not a Boolean.
    static bool GetBoolean(const TJSONObject* ajson, const QString& ANom);

    // Variables.
    static TJSONObject CreerVariable(TypeHttpVariable AType, TJSONValue AValeur);
    static TJSONObject CreerVariable(TypeHttpVariable AType, const QString& AValeur);
    static bool GetTypeVariable(const TJSONObject* AVariable, TypeHttpVariable& AType);
    static const TJSONValue* GetValueVariable(const TJSONObject* AVariable);
    // The member (the object itself with no name) as a variable of that type.
    static bool GetVariable(const TJSONObject* ajson, const QString& ANom, TypeHttpVariable AType,
                            const TJSONValue*& AValeur);
    static bool GetVariable(const TJSONObject* ajson, const QString& ANom, TypeHttpVariable AType, QString& AValeur);
    // A variable of that type holding a new empty array, added under the
    // name; answers the array (nil when it could not be added).
    static TJSONArray* CreerTableauDeVariables(TJSONObject* ajson, const QString& ANom, TypeHttpVariable ATypeVariable);

    // Dates strictly after 0 only; the text is that of THttpChaine.
    static void SetDateTime(TJSONObject* ajson, const QString& ANom, TDateTime AValeur, bool AAvecHeure);
    static TJSONObject CreerDateTime(TDateTime AValeur, bool AAvecHeure);

    // Texts kept as they are, line breaks included.
    static void SetStringBrute(TJSONObject* ajson, const QString& ANom, const QString& AValeur);
    static TJSONObject CreerStringBrute(const QString& AValeur);
    // True when the member is an object; the text is empty when that object
    // is not a raw-string variable.
    static bool GetStringBrute(const TJSONObject* ajson, const QString& ANom, QString& AValeur);

    // Answers the element as stored.
    static TJSONObject* SetElement(TJSONObject* ajson, const QString& ANom, TJSONObject AElement);
    static TJSONArray* CreerListeElements(TJSONObject* ajson, const QString& ANom);
};
