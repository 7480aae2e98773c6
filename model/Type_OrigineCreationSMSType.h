#pragma once
// The origin of an SMS template and the default text of each origin.

#include "model/Type_GenreIndividu.h"
#include "model/Type_OrigineCreationSMSType.decl.h"

namespace RS_Type_OrigineCreationSMSType {
CV_RESOURCESTRING(Type_OrigineCreationSMSType, STexteBonneRentree, "Bonne rentrée")
CV_RESOURCESTRING(Type_OrigineCreationSMSType, STexteMotDePasseEns,
                  "«EspaceNET»\r\nIdentifiant : «IdentNetEns.» Mot de passe : «MotDePasseEns.»")
CV_RESOURCESTRING(Type_OrigineCreationSMSType, STexteMotDePasseEtu,
                  "«EspaceNET»\r\nIdentifiant : «IdentNetEtu.» Mot de passe : «MotDePasseEtu.»")
CV_RESOURCESTRING(Type_OrigineCreationSMSType, STexteMotDePassePer,
                  "Connexion à Orbalis\r\nIdentifiant : «IdentifiantPer.» Mot de passe : «MotDePassePer.»")
CV_RESOURCESTRING(Type_OrigineCreationSMSType, STexteRespAbsenceEleve,
                  "«CivPrenomNomEtu.» a été absent(e) de l'établissement aujourd'hui. Merci de nous contacter au plus "
                  "vite afin de régulariser cette absence.")
CV_RESOURCESTRING(Type_OrigineCreationSMSType, STexteEleveAbsenceEleve,
                  "Vous avez été absent(e) de l'établissement aujourd'hui. Merci de nous contacter au plus vite afin "
                  "de régulariser cette absence.")
CV_RESOURCESTRING(Type_OrigineCreationSMSType, STexteRespRetardEleve,
                  "«CivPrenomNomEtu.» a été en retard «DateEtHeureRetard» en cours de «MatiereRetard». Merci de nous "
                  "contacter au plus vite afin de régulariser ce retard.")
CV_RESOURCESTRING(Type_OrigineCreationSMSType, STexteEleveRetardEleve,
                  "Vous avez été en retard «DateEtHeureRetard» en cours de «MatiereRetard». Merci de nous contacter au "
                  "plus vite afin de régulariser ce retard.")
CV_RESOURCESTRING(Type_OrigineCreationSMSType, STexteMotDePassePar,
                  "«EspaceNET»\r\nIdentifiant : «IdentifiantPar.» Mot de passe : «MotDePassePar.»")
CV_RESOURCESTRING(Type_OrigineCreationSMSType, STexteMotDePasseMdS,
                  "«EspaceNET»\r\nIdentifiant : «IdentifiantMdS.» Mot de passe : «MotDePasseMdS.»")
} // namespace RS_Type_OrigineCreationSMSType

// The default text of a template of that origin; the connection template
// of OCSMST_Expl_MotDePasse depends on the recipient (empty for a parent,
// a company contact or an internship tutor). Empty for a user template.
QString TexteParDefautSMSType(TypeOrigineCreationSMSType AOrigine, TypeGenreIndividu AGenreDestinataire);
