// JSON from the embedded web pages: parsed, printed and parsed again (the
// same text), and every member read through the typed readers.

#include "fuzz/Support.h"

#include "core/serialization/JsonUtilitaire.h"

namespace {

void LireMembres(const TJSONObject* AObjet, int AProfondeur)
{
    if (!AObjet || !AObjet->is_object() || AProfondeur > 3)
        return;
    for (auto it = AObjet->begin(); it != AObjet->end(); ++it) {
        const QString nom = QString::fromStdString(it.key());
        QString texte;
        Integer entier = 0;
        Cardinal cardinal = 0;
        bool booleen = false;
        TJSONUtilitaire::GetStringNative(AObjet, nom, texte);
        TJSONUtilitaire::GetString(AObjet, nom, texte, 8);
        TJSONUtilitaire::GetStringBrute(AObjet, nom, texte);
        TJSONUtilitaire::GetInteger(AObjet, nom, entier);
        TJSONUtilitaire::GetCardinal(AObjet, nom, cardinal);
        TJSONUtilitaire::GetBoolean(AObjet, nom, booleen);
        for (int type = 0; type < NombreValeursEnum<TypeHttpVariable>(); ++type)
            TJSONUtilitaire::GetVariable(AObjet, nom, ValeurEnum<TypeHttpVariable>(type), texte);
        const TJSONArray* tableau = nullptr;
        if (TJSONUtilitaire::GetTableau(AObjet, nom, tableau)) {
            TJSONUtilitaire::GetTableauListeInteger(tableau);
            TJSONUtilitaire::GetTableauListeString(tableau);
            for (const TJSONObject* element : TJSONUtilitaire::GetItemsObject(tableau))
                LireMembres(element, AProfondeur + 1);
        }
        const TJSONObject* sous = nullptr;
        if (TJSONUtilitaire::GetObjet(AObjet, nom, sous))
            LireMembres(sous, AProfondeur + 1);
    }
}

void EcrireGraines()
{
    TJSONObject objet = TJSONObject::object();
    TJSONUtilitaire::SetString(&objet, QStringLiteral("Nom"), QStringLiteral("Salle \"A\" é\n"));
    TJSONUtilitaire::SetInteger(&objet, QStringLiteral("Sous.Entier"), -12);
    TJSONUtilitaire::SetCardinal(&objet, QStringLiteral("Cardinal"), 4000000000u);
    TJSONUtilitaire::SetBoolean(&objet, QStringLiteral("Actif"), true);
    TJSONUtilitaire::SetDateTime(&objet, QStringLiteral("Date"), TDateTime(45123.75), true);
    TJSONUtilitaire::SetStringBrute(&objet, QStringLiteral("Brute"), QStringLiteral("<b>x</b>"));
    TJSONUtilitaire::AjouterObjet(&objet, QStringLiteral("Objet"), TJSONUtilitaire::CreerObjet(1, QStringLiteral("Cours"), 3));
    TJSONArray* tableau = TJSONUtilitaire::CreerTableau(&objet, QStringLiteral("Entiers"));
    TJSONUtilitaire::AddElement(tableau, 1);
    TJSONUtilitaire::AddElement(tableau, -2);
    TJSONUtilitaire::CreerTableauDeVariables(&objet, QStringLiteral("Variables"), TypeHttpVariable::TypeHttpCardinal);
    TJSONUtilitaire::SetElement(&objet, QStringLiteral("Variable"),
                                TJSONUtilitaire::CreerVariable(TypeHttpVariable::TypeHttpString, QStringLiteral("v")));
    fuzz::Graine(QStringLiteral("objet"), TJSONUtilitaire::ToStr(&objet).toUtf8());
    fuzz::Graine(QStringLiteral("tableau"), QByteArray("[1,2.5e300,\"\\u00e9\\ud83d\\ude00\",null,true,{}]"));
}

} // namespace

ORBALIS_CIBLE_FUZZ(EcrireGraines)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    const QString texte = QString::fromUtf8(fuzz::Octets(AData, ATaille));
    const TJSONValuePtr valeur = TJSONUtilitaire::ParseToTJSONValue(texte);
    if (!valeur)
        return 0;
    const QString imprime = TJSONUtilitaire::ToStr(valeur.get());
    const TJSONValuePtr relu = TJSONUtilitaire::ParseToTJSONValue(imprime);
    if (!relu)
        fuzz::Echec("JSON imprimé puis refusé :", imprime);
    if (TJSONUtilitaire::ToStr(relu.get()) != imprime)
        fuzz::Echec("JSON imprimé autrement à la relecture :", imprime);
    LireMembres(valeur.get(), 0);
    const TJSONValuePtr objet = TJSONUtilitaire::Parse(texte);
    LireMembres(objet.get(), 0);
    return 0;
}
