#include "core/serialization/JsonUtilitaire.h"

#include "compat/rtl/SysUtils.h"
#include "core/serialization/JsonHttpChaine.h"
#include "core/text/Chaines.h"

#include <QStringList>

#include <limits>

namespace {

using TJson = TJSONValue;

constexpr Cardinal cDernierTypeVariable = Cardinal(TypeHttpVariable::TypeHttpEnsembleNombre);
constexpr Integer cTailleMaxParDefaut = 10000;

std::string Utf8(const QString& ATexte)
{
    return ATexte.toStdString();
}

// Thrown by the parser's callback to abandon a text nested too deeply.
struct TProfondeurExcessive
{
};

TJSONValuePtr Analyser(const QString& AChaine)
{
    const QByteArray octets = AChaine.toUtf8();
    try {
        // The callback's depth of an object or array start is the number
        // of containers around it.
        const TJson::parser_callback_t garde = [](int AProfondeur, TJson::parse_event_t AEvenement, TJson&) {
            const bool debut = AEvenement == TJson::parse_event_t::object_start
                               || AEvenement == TJson::parse_event_t::array_start;
            if (debut && AProfondeur >= TJSONUtilitaire::cProfondeurMax)
                throw TProfondeurExcessive();
            return true;
        };
        return std::make_unique<TJson>(TJson::parse(octets.cbegin(), octets.cend(), garde));
    } catch (...) {
        return nullptr;
    }
}

// The object holding the last part of a dotted name, for reading: nil when
// an intermediate member is missing or is not an object.
template <class J>
J* ObjetPourLecture(J* ajson, const QString& ANom, std::string& ANomMembre)
{
    if (!ajson || !ajson->is_object())
        return nullptr;
    const QStringList parties = ANom.split(u'.');
    J* courant = ajson;
    for (qsizetype i = 0; i + 1 < parties.size(); ++i) {
        const auto it = courant->find(Utf8(parties[i]));
        if (it == courant->end() || !it->is_object())
            return nullptr;
        courant = &*it;
    }
    ANomMembre = Utf8(parties.last());
    return courant;
}

template <class J>
J* Membre(J* ajson, const QString& ANom)
{
    std::string nom;
    J* objet = ObjetPourLecture(ajson, ANom, nom);
    if (!objet)
        return nullptr;
    const auto it = objet->find(nom);
    return it == objet->end() ? nullptr : &*it;
}

// The object that receives the last part of a dotted name, for writing:
// intermediate members that are not objects give way to new empty objects.
TJson* ObjetPourEcriture(TJson* ajson, const QString& ANom, std::string& ANomMembre)
{
    if (!ajson || !ajson->is_object())
        return nullptr;
    const QStringList parties = ANom.split(u'.');
    TJson* courant = ajson;
    for (qsizetype i = 0; i + 1 < parties.size(); ++i) {
        const std::string partie = Utf8(parties[i]);
        const auto it = courant->find(partie);
        if (it != courant->end() && it->is_object()) {
            courant = &*it;
            continue;
        }
        if (it != courant->end())
            courant->erase(it);
        TJson& nouveau = (*courant)[partie];
        nouveau = TJson::object();
        courant = &nouveau;
    }
    ANomMembre = Utf8(parties.last());
    return courant;
}

// The member as stored after AddPair, or nil when it was not written.
TJson* AjouterMembre(TJson* ajson, const QString& ANom, TJson AValeur)
{
    if (!TJSONUtilitaire::AddPair(ajson, ANom, std::move(AValeur)))
        return nullptr;
    return Membre(ajson, ANom);
}

// The number as a 32-bit integer; floats do not convert (the text of a
// JSON number with a fraction or an exponent is not an integer's).
bool NombreEnInteger(const TJson& AValeur, Integer& AResultat)
{
    AResultat = 0;
    if (AValeur.is_number_unsigned()) {
        const quint64 v = AValeur.get<quint64>();
        if (v > quint64(std::numeric_limits<Integer>::max()))
            return false;
        AResultat = Integer(v);
        return true;
    }
    if (AValeur.is_number_integer()) {
        const qint64 v = AValeur.get<qint64>();
        if (v < std::numeric_limits<Integer>::min() || v > std::numeric_limits<Integer>::max())
            return false;
        AResultat = Integer(v);
        return true;
    }
    return false;
}

bool NombreEnInt64(const TJson& AValeur, Int64& AResultat)
{
    AResultat = 0;
    if (AValeur.is_number_unsigned()) {
        const quint64 v = AValeur.get<quint64>();
        if (v > quint64(std::numeric_limits<Int64>::max()))
            return false;
        AResultat = Int64(v);
        return true;
    }
    if (AValeur.is_number_integer()) {
        AResultat = AValeur.get<qint64>();
        return true;
    }
    return false;
}

template <class J, class O>
bool ObtenirMembreDeType(J* ajson, const QString& ANom, O*& AResultat, bool (TJson::*AEstDuType)() const noexcept)
{
    J* membre = Membre(ajson, ANom);
    if (membre && (membre->*AEstDuType)()) {
        AResultat = membre;
        return true;
    }
    AResultat = nullptr;
    return false;
}

template <class J>
std::vector<J*> ObjetsDuTableau(J* AJSONArray)
{
    std::vector<J*> resultat;
    if (!AJSONArray || !AJSONArray->is_array())
        return resultat;
    for (J& element : *AJSONArray)
        if (element.is_object())
            resultat.push_back(&element);
    return resultat;
}

} // namespace

// ---------------------------------------------------------------------------
// Parsing and printing

TJSONValuePtr TJSONUtilitaire::Parse(const QString& AChaine)
{
    TJSONValuePtr valeur = Analyser(AChaine);
    if (valeur && !valeur->is_object())
        return nullptr;
    return valeur;
}

TJSONValuePtr TJSONUtilitaire::ParseToTJSONValue(const QString& AChaine)
{
    return Analyser(AChaine);
}

QString TJSONUtilitaire::ToStr(const TJSONValue* ajson)
{
    if (!ajson)
        return QString();
    try {
        return QString::fromStdString(ajson->dump());
    } catch (...) {
        return QString();
    }
}

// ---------------------------------------------------------------------------
// Members

TJSONObject* TJSONUtilitaire::AddPair(TJSONObject* ajson, const QString& ANom, TJSONValue AValeur)
{
    if (ANom.isEmpty())
        return nullptr;
    std::string nom;
    TJson* receveur = ObjetPourEcriture(ajson, ANom, nom);
    if (!receveur)
        return nullptr;
    // Erased first, so that the new pair goes to the end, as a new member.
    receveur->erase(nom);
    (*receveur)[nom] = std::move(AValeur);
    return receveur;
}

TJSONObject* TJSONUtilitaire::AddPair(TJSONObject* ajson, const QString& ANom, TJSONValuePtr AValeur)
{
    if (!AValeur)
        return nullptr;
    return AddPair(ajson, ANom, std::move(*AValeur));
}

TJSONObject TJSONUtilitaire::CreerObjet(Integer AGenre, const QString& ALibelle, Integer APosition)
{
    TJson objet = TJson::object();
    if (AGenre >= 0)
        objet["G"] = Cardinal(AGenre);
    if (!ALibelle.isEmpty())
        objet["L"] = Utf8(ALibelle);
    if (APosition >= 0)
        objet["P"] = Cardinal(APosition);
    return objet;
}

bool TJSONUtilitaire::GetObjet(TJSONObject* ajson, const QString& ANom, TJSONObject*& AObjet)
{
    return ObtenirMembreDeType(ajson, ANom, AObjet, &TJson::is_object);
}

bool TJSONUtilitaire::GetObjet(const TJSONObject* ajson, const QString& ANom, const TJSONObject*& AObjet)
{
    return ObtenirMembreDeType(ajson, ANom, AObjet, &TJson::is_object);
}

TJSONObject* TJSONUtilitaire::AjouterObjet(TJSONObject* ajson, const QString& ANom, TJSONObject AObjet)
{
    return AjouterMembre(ajson, ANom, std::move(AObjet));
}

// ---------------------------------------------------------------------------
// Arrays

TJSONArray* TJSONUtilitaire::CreerTableau(TJSONObject* ajson, const QString& ANom)
{
    return AjouterMembre(ajson, ANom, TJson::array());
}

TJSONObject* TJSONUtilitaire::AjouterTableau(TJSONObject* ajson, const QString& ANom, TJSONValuePtr ATableau)
{
    if (!ATableau)
        return ajson;
    return AddPair(ajson, ANom, std::move(*ATableau));
}

TJSONObject* TJSONUtilitaire::AjouterTableau(TJSONObject* ajson, const QString& ANom, TJSONArray ATableau)
{
    return AddPair(ajson, ANom, std::move(ATableau));
}

bool TJSONUtilitaire::GetTableau(TJSONObject* ajson, const QString& ANom, TJSONArray*& ATableau)
{
    return ObtenirMembreDeType(ajson, ANom, ATableau, &TJson::is_array);
}

bool TJSONUtilitaire::GetTableau(const TJSONObject* ajson, const QString& ANom, const TJSONArray*& ATableau)
{
    return ObtenirMembreDeType(ajson, ANom, ATableau, &TJson::is_array);
}

TJSONArray* TJSONUtilitaire::GetTableau(TJSONObject* ajson, const QString& ANom)
{
    TJSONArray* tableau;
    GetTableau(ajson, ANom, tableau);
    return tableau;
}

const TJSONArray* TJSONUtilitaire::GetTableau(const TJSONObject* ajson, const QString& ANom)
{
    const TJSONArray* tableau;
    GetTableau(ajson, ANom, tableau);
    return tableau;
}

TJSONArray* TJSONUtilitaire::AddElement(TJSONArray* AJSONArray, TJSONValue AValeur)
{
    if (AJSONArray && AJSONArray->is_array())
        AJSONArray->push_back(std::move(AValeur));
    return AJSONArray;
}

std::vector<TJSONObject*> TJSONUtilitaire::GetItemsObject(TJSONArray* AJSONArray)
{
    return ObjetsDuTableau(AJSONArray);
}

std::vector<const TJSONObject*> TJSONUtilitaire::GetItemsObject(const TJSONArray* AJSONArray)
{
    return ObjetsDuTableau(AJSONArray);
}

TypeListeInteger TJSONUtilitaire::GetTableauListeInteger(const TJSONArray* AJSONArray)
{
    TypeListeInteger liste;
    if (!AJSONArray || !AJSONArray->is_array())
        return liste;
    for (const TJson& element : *AJSONArray) {
        if (!element.is_number())
            continue;
        Integer valeur;
        NombreEnInteger(element, valeur);
        liste.Append(valeur);
    }
    return liste;
}

TypeListeString TJSONUtilitaire::GetTableauListeString(const TJSONArray* AJSONArray)
{
    TypeListeString liste;
    if (!AJSONArray || !AJSONArray->is_array())
        return liste;
    for (const TJson& element : *AJSONArray)
        if (element.is_string())
            liste.Append(QString::fromStdString(element.get_ref<const std::string&>()));
    return liste;
}

// ---------------------------------------------------------------------------
// Strings

void TJSONUtilitaire::SetString(TJSONObject* ajson, const QString& ANom, const QString& AValeur)
{
    AddPair(ajson, ANom, Utf8(AjusterFinsDeLigne(AValeur, TTextLineBreakStyle::tlbsLF)));
}

bool TJSONUtilitaire::GetStringNative(const TJSONObject* ajson, const QString& ANom, QString& AValeur)
{
    const TJson* membre = Membre(ajson, ANom);
    if (membre && membre->is_string()) {
        AValeur = QString::fromStdString(membre->get_ref<const std::string&>());
        return true;
    }
    AValeur.clear();
    return false;
}

bool TJSONUtilitaire::GetString(const TJSONObject* ajson, const QString& ANom, QString& AValeur, Integer ATailleMax)
{
    if (!GetStringNative(ajson, ANom, AValeur))
        return false;
    if (ATailleMax != 0) {
        AValeur = AjusterFinsDeLigne(AValeur, TTextLineBreakStyle::tlbsLF);
        const Integer taille = ATailleMax == -1 ? cTailleMaxParDefaut : ATailleMax;
        if (taille < 1) {
            AValeur.clear();
        } else if (AValeur.size() > taille) {
            qsizetype fin = taille;
            // Never keep half of a surrogate pair.
            if (AValeur[fin - 1].isHighSurrogate() && AValeur[fin].isLowSurrogate())
                --fin;
            AValeur.truncate(fin);
        }
    }
    AValeur = AjusterFinsDeLigneParDefaut(AValeur);
    return true;
}

// ---------------------------------------------------------------------------
// Numbers and Booleans

void TJSONUtilitaire::SetInteger(TJSONObject* ajson, const QString& ANom, Integer AValeur)
{
    AddPair(ajson, ANom, AValeur);
}

bool TJSONUtilitaire::GetInteger(const TJSONObject* ajson, const QString& ANom, Integer& AValeur)
{
    AValeur = 0;
    const TJson* membre = Membre(ajson, ANom);
    return membre && NombreEnInteger(*membre, AValeur);
}

void TJSONUtilitaire::SetCardinal(TJSONObject* ajson, const QString& ANom, Cardinal AValeur)
{
    AddPair(ajson, ANom, AValeur);
}

bool TJSONUtilitaire::GetCardinal(const TJSONObject* ajson, const QString& ANom, Cardinal& AValeur)
{
    AValeur = 0;
    const TJson* membre = Membre(ajson, ANom);
    Int64 valeur;
    if (!membre || !NombreEnInt64(*membre, valeur) || valeur < 0)
        return false;
    AValeur = Cardinal(valeur);
    return true;
}

void TJSONUtilitaire::SetBoolean(TJSONObject* ajson, const QString& ANom, bool AValeur)
{
    AddPair(ajson, ANom, AValeur);
}

bool TJSONUtilitaire::GetBoolean(const TJSONObject* ajson, const QString& ANom, bool& AValeur)
{
    const TJson* membre = Membre(ajson, ANom);
    if (membre && membre->is_boolean()) {
        AValeur = membre->get<bool>();
        return true;
    }
    AValeur = false;
    return false;
}

bool TJSONUtilitaire::GetBoolean(const TJSONObject* ajson, const QString& ANom)
{
    bool valeur;
    GetBoolean(ajson, ANom, valeur);
    return valeur;
}

// ---------------------------------------------------------------------------
// Variables

TJSONObject TJSONUtilitaire::CreerVariable(TypeHttpVariable AType, TJSONValue AValeur)
{
    TJson variable = TJson::object();
    variable["_T"] = Cardinal(AType);
    variable["V"] = std::move(AValeur);
    return variable;
}

TJSONObject TJSONUtilitaire::CreerVariable(TypeHttpVariable AType, const QString& AValeur)
{
    return CreerVariable(AType, TJson(Utf8(AValeur)));
}

bool TJSONUtilitaire::GetTypeVariable(const TJSONObject* AVariable, TypeHttpVariable& AType)
{
    Cardinal code;
    if (!GetCardinal(AVariable, QStringLiteral("_T"), code) || code > cDernierTypeVariable)
        return false;
    AType = TypeHttpVariable(code & 0xFF);
    return true;
}

const TJSONValue* TJSONUtilitaire::GetValueVariable(const TJSONObject* AVariable)
{
    if (!AVariable || !AVariable->is_object())
        return nullptr;
    const auto it = AVariable->find("V");
    return it == AVariable->end() ? nullptr : &*it;
}

bool TJSONUtilitaire::GetVariable(const TJSONObject* ajson, const QString& ANom, TypeHttpVariable AType,
                                  const TJSONValue*& AValeur)
{
    AValeur = nullptr;
    const TJson* variable = ANom.isEmpty() ? ajson : Membre(ajson, ANom);
    if (!variable || !variable->is_object())
        return false;
    TypeHttpVariable type;
    if (!GetTypeVariable(variable, type) || type != AType)
        return false;
    AValeur = GetValueVariable(variable);
    return AValeur != nullptr;
}

bool TJSONUtilitaire::GetVariable(const TJSONObject* ajson, const QString& ANom, TypeHttpVariable AType, QString& AValeur)
{
    AValeur.clear();
    const TJson* valeur;
    if (!GetVariable(ajson, ANom, AType, valeur) || !valeur->is_string())
        return false;
    AValeur = QString::fromStdString(valeur->get_ref<const std::string&>());
    return true;
}

TJSONArray* TJSONUtilitaire::CreerTableauDeVariables(TJSONObject* ajson, const QString& ANom,
                                                     TypeHttpVariable ATypeVariable)
{
    TJson* variable = AjouterMembre(ajson, ANom, CreerVariable(ATypeVariable, TJson::array()));
    return variable ? &(*variable)["V"] : nullptr;
}

void TJSONUtilitaire::SetDateTime(TJSONObject* ajson, const QString& ANom, TDateTime AValeur, bool AAvecHeure)
{
    if (AValeur.Valeur() > 0)
        AddPair(ajson, ANom, CreerDateTime(AValeur, AAvecHeure));
}

TJSONObject TJSONUtilitaire::CreerDateTime(TDateTime AValeur, bool AAvecHeure)
{
    return CreerVariable(TypeHttpVariable::TypeHttpDateTime, THttpChaine::TDateTimeToString(AValeur, AAvecHeure));
}

void TJSONUtilitaire::SetStringBrute(TJSONObject* ajson, const QString& ANom, const QString& AValeur)
{
    AddPair(ajson, ANom, CreerStringBrute(AValeur));
}

TJSONObject TJSONUtilitaire::CreerStringBrute(const QString& AValeur)
{
    return CreerVariable(TypeHttpVariable::TypeHttpChaineBrute, AValeur);
}

bool TJSONUtilitaire::GetStringBrute(const TJSONObject* ajson, const QString& ANom, QString& AValeur)
{
    AValeur.clear();
    const TJson* membre = Membre(ajson, ANom);
    if (!membre || !membre->is_object())
        return false;
    GetVariable(membre, QString(), TypeHttpVariable::TypeHttpChaineBrute, AValeur);
    return true;
}

TJSONObject* TJSONUtilitaire::SetElement(TJSONObject* ajson, const QString& ANom, TJSONObject AElement)
{
    TJson* variable = AjouterMembre(ajson, ANom, CreerVariable(TypeHttpVariable::TypeHttpElement, std::move(AElement)));
    return variable ? &(*variable)["V"] : nullptr;
}

TJSONArray* TJSONUtilitaire::CreerListeElements(TJSONObject* ajson, const QString& ANom)
{
    return CreerTableauDeVariables(ajson, ANom, TypeHttpVariable::TypeHttpElement);
}
