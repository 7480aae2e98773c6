#include "CommunProduits/Affichage/CVCurseurs.h"

#include <iterator>

namespace {

const char16_t* const NomsCurseurs[NombreCurseursProgramme] = {
    u"CurseurDoubleClic",
    u"CurseurClicDroit",
    u"CurseurFlecheAvecPoigneeVersLeBas",
    u"CurseurFlecheAvecPoigneeVersLeHaut",
    u"CurseurFlecheAvecPoigneeDoubleVerticale",
    u"CurseurFlecheAvecPoigneeVersLaDroite",
    u"CurseurFlecheAvecPoigneeVersLaGauche",
    u"CurseurFlecheAvecPoigneeDoubleHorizontale",
    u"CurDeplacerFichier",
    u"CurRangerFichier",
    u"CurDetruireFichier",
    u"CurseurAbsence",
    u"CurseurRetard",
    u"CurseurEclusion",
    u"CurseurSensInterdit",
    u"CurseurPinceau",
    u"CurseurPinceauBleu",
    u"CurseurPinceauMagenta",
    u"CurseurPinceauViolet",
    u"CurseurPinceauBleuClair",
    u"CurseurPinceauOrange",
    u"CurseurPinceauRouge",
    u"CurseurPinceauVert",
    u"CurseurCliclong",
    u"CurseurMainOuverte",
    u"CurseurCreationCours",
    u"CurseurInfirmerie",
    u"CurseurClic",
    u"CurseurPinceauGris",
    u"CurseurAssistantActive",
    u"CurseurPeriodeCloturee",
    u"CurseurPinceauBlanc",
    u"CurseurCtrl+Clic",
    u"CurseurInclureDans",
    u"CurseurDeplacerIci",
    u"CurseurCalcul2",
    u"CurseurDevoirCloture",
    u"CurseurSilhouetteEleve",
    u"CurseurAppelVerrouille",
    u"CurseurSeuil",
};

} // namespace

QString NomRessourceCurseur(TCursor ACurseur)
{
    if (ACurseur < 1 || ACurseur > NombreCurseursProgramme)
        return QString();
    return QString::fromUtf16(NomsCurseurs[ACurseur - 1]);
}

void ChargerCurseurs()
{
    // The order in which the numbers were always filled.
    static constexpr TCursor ordre[] = {2,  1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                        15, 16, 17, 20, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28,
                                        29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
    static_assert(std::size(ordre) == NombreCurseursProgramme);
    for (TCursor numero : ordre)
        ChargerCurseurRessource(numero, NomRessourceCurseur(numero));
}
