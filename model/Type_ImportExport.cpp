#include "model/Type_ImportExport.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// Fixed texts of the file names and of the exchanged formats: never translated.
const char16_t* const CNomsExport[] = {u"Matieres",   u"Enseignants",    u"Groupes",       u"Promotions",
                                       u"Salles",     u"Etudiants",      u"Cursus",        u"Cours",
                                       u"Calendrier", u"BaseStatutaire", u"MatieresPerso.", u"Parents",
                                       u"Logisticiens", u"Entreprises",  u"MaitresDeStage", u"Stages"};
const char16_t* const CNomsImport[] = {u"Matieres",       u"Enseignants",   u"Groupes",        u"Promotions",
                                       u"Salles",         u"Etudiants",     u"Cursus",         u"Cours",
                                       u"Calendrier",     u"BaseStatutaire", u"MatieresPerso.", u"LiensTDOptions",
                                       u"Parents",        u"Logisticiens",  u"Entreprises",    u"MaitresDeStage",
                                       u"Stages"};

template <std::size_t N>
QString NomDansTable(const char16_t* const (&ANoms)[N], int AOrdinal)
{
    return AOrdinal >= 0 && std::size_t(AOrdinal) < N ? QString::fromUtf16(ANoms[AOrdinal]) : QString();
}

} // namespace

QString NomExportAsciiAutomatique(TypeExportAsciiAutomatique AGenre)
{
    return NomDansTable(CNomsExport, int(AGenre));
}

QString NomImportAsciiAutomatique(TypeImportAsciiAutomatique AGenre)
{
    return NomDansTable(CNomsImport, int(AGenre));
}

QString NomFormatRapprochement(const QString& ANom, TypeGenreRessourceSourceIdentifiant AGenre,
                               TypeGenrePersonnel AGenrePersonnel)
{
    QString prefixe;
    switch (AGenre) {
    case TypeGenreRessourceSourceIdentifiant::RP_Professeur:
        prefixe = u"RapprochementProf"_s;
        break;
    case TypeGenreRessourceSourceIdentifiant::RP_Eleve:
        prefixe = u"RapprochementEleve"_s;
        break;
    case TypeGenreRessourceSourceIdentifiant::RP_Responsable:
        prefixe = u"RapprochementParent"_s;
        break;
    case TypeGenreRessourceSourceIdentifiant::RP_Personnel:
        if (AGenrePersonnel == TypeGenrePersonnel::GP_Appariteur)
            prefixe = u"RapprochementAppariteur"_s;
        else if (AGenrePersonnel == TypeGenrePersonnel::GP_CopieUtilisateur)
            prefixe = u"RapprochementUtilisateur"_s;
        break;
    case TypeGenreRessourceSourceIdentifiant::RP_MaitreDeStage:
        prefixe = u"RapprochementMDS"_s;
        break;
    default:
        break;
    }
    return prefixe.isEmpty() ? QString() : prefixe + u'_' + ANom;
}
