#include "transport/login/TypesLogin.h"

bool EstStatutAutorise(TypeStatutConnexion AStatut)
{
    return AStatut == TypeStatutConnexion::AutoriseModif || AStatut == TypeStatutConnexion::AutoriseModifRestreinte ||
        AStatut == TypeStatutConnexion::AutoriseConsult;
}

QString TexteStatutConnexion(TypeStatutConnexion AStatut)
{
    switch (AStatut) {
    case TypeStatutConnexion::AutoriseModif:
    case TypeStatutConnexion::AutoriseModifRestreinte:
        return RS_Autorisation::SConnecteModification;
    case TypeStatutConnexion::AutoriseConsult:
        return RS_Autorisation::SConnecteConsultation;
    case TypeStatutConnexion::DemandeModif:
        return RS_Autorisation::SDemandeModification;
    case TypeStatutConnexion::DemandeModifRestreinte:
        return RS_Autorisation::SDemandeModificationRestreinte;
    case TypeStatutConnexion::DemandeConsult:
        return RS_Autorisation::SDemandeConsultation;
    case TypeStatutConnexion::DemandeAutomatique:
        return RS_Autorisation::SDemandeAutomatique;
    default:
        return RS_Autorisation::SConnexionEnCours;
    }
}

TypeStatutConnexion StatutDemandeDepuisObtenu(TypeStatutConnexion AStatutObtenu)
{
    switch (AStatutObtenu) {
    case TypeStatutConnexion::AutoriseModif:
        return TypeStatutConnexion::DemandeModif;
    case TypeStatutConnexion::AutoriseModifRestreinte:
        return TypeStatutConnexion::DemandeModifRestreinte;
    case TypeStatutConnexion::AutoriseConsult:
        return TypeStatutConnexion::DemandeConsult;
    default:
        return TypeStatutConnexion::NonAutorise;
    }
}
