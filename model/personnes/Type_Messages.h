#pragma once
// What goes with the message value types: the SMS states from the gateway's
// codes and their texts, the text of the media of a letter, the integer of
// an e-mail template category.

#include "model/Type_ProduitCalvernSystems.h"
#include "model/personnes/Type_Messages.decl.h"

#include "compat/rtl/ResourceStrings.h"

#include <QString>

namespace RS_Type_Messages {
CV_RESOURCESTRING(Type_Messages, SEtatInconnu, "État inconnu")
CV_RESOURCESTRING(Type_Messages, SEnvoye, "Envoyé")
CV_RESOURCESTRING(Type_Messages, SNonEnvoye, "SMS non envoyé")
CV_RESOURCESTRING(Type_Messages, SEnAttente, "SMS en attente")
CV_RESOURCESTRING(Type_Messages, SRecu, "Reçu")
CV_RESOURCESTRING(Type_Messages, SSMSInconnu, "SMS inconnu")
CV_RESOURCESTRING(Type_Messages, SEnEchec, "En échec")
CV_RESOURCESTRING(Type_Messages, SRejete, "Rejeté avant envoi")
CV_RESOURCESTRING(Type_Messages, SAbandonne, "Envoi abandonné")
CV_RESOURCESTRING(Type_Messages, SInjoignable, "Destinataire injoignable")
CV_RESOURCESTRING(Type_Messages, SErreurEnvoi, "Erreur d'envoi")
CV_RESOURCESTRING(Type_Messages, SErreurInconnueTexte, "Erreur inconnue (\"%s\")")
CV_RESOURCESTRING(Type_Messages, SErreurInconnue, "Erreur inconnue")
CV_RESOURCESTRING(Type_Messages, SErreurInconnueCode, "Erreur inconnue (code = %d)")
CV_RESOURCESTRING(Type_Messages, SCourrier, "Courrier")
CV_RESOURCESTRING(Type_Messages, SPDF, "PDF")
CV_RESOURCESTRING(Type_Messages, SEmail, "e-mail")
CV_RESOURCESTRING(Type_Messages, SMaileva, "Maileva")
CV_RESOURCESTRING(Type_Messages, SEt, "et")
} // namespace RS_Type_Messages

// The product that sent a letter or an SMS.
using TypeProduitMessage = TypeProduitCalvernSystems;

// The states whose SMS are refreshed from the gateway (stored form 1039).
TypeEtatsSMS EtatsSMSOuverts();

TypeEtatSMS EtatSMSDeCode(Integer ACode);
// The text of a state; a detailed text is preceded by the code in brackets.
QString LibelleEtatSMS(TypeEtatSMS AEtat, Integer ACode, const QString& AErreur, bool ADetaille);

class TUtilitaireMediaLettreEnvoyee
{
public:
    // The media that are in AMedia and allowed by their flag, in the order
    // letter, PDF, e-mail, postal service, joined by " et ".
    static QString StrMediaLettreEnvoyee(const TypeMediaLettreEnvoyee& AMedia, bool ATestCourrier, bool ATestEmail,
                                         bool ATestMaileva, bool ATestPDF);
};

inline Integer CategorieModeleMailEnEntier(TypeCategorieModeleMail ACategorie)
{
    return Convertir(ACategorie);
}
