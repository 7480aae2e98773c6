#include "model/OBBaseXi_Suppression.h"

#include "compat/rtl/Format.h"
#include "compat/rtl/SysUtils.h"
#include "compat/win/BoiteMessage.h"
#include "core/containers/Ensembles.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString NomTable(TClass AClasse)
{
    if (!AClasse)
        return QString();
    QString nom = AClasse->ClassName();
    if (nom.endsWith(u"_Base"_s))
        nom.chop(5);
    return nom;
}

const QHash<QString, QStringList>& ReglesEmpechant()
{
    static const QHash<QString, QStringList> regles = {
        {u"TXiRessource"_s,
         {u"TXiRelationCours"_s, u"TXiRelationDemandeReservationHistoriqueCoursRessource"_s, u"TXiModuleNotation"_s,
          u"TXiRelationDevoirRessourcePeriodeNotation"_s, u"TXiRelationRessourceServiceNotation"_s,
          u"TXiAnnulationCours"_s, u"TXiRelationAnnulationCoursRessource"_s, u"TXiStage"_s, u"TXiDemandeReservation"_s,
          u"TXiCours"_s, u"TXiAbsenceEleve"_s, u"TXiRetardEleve"_s, u"TXiDispenseEleve"_s, u"TXiProprietaireQCM"_s,
          u"TXiSuiviEtudiant"_s, u"TXiRelationServiceSondageRessource"_s}},
        {u"TXiMatiere"_s,
         {u"TXiServiceNotation"_s, u"TXiCours"_s, u"TXiAnnulationCours"_s, u"TXiDemandeReservationHistoriqueCours"_s,
          u"TXiQCM"_s, u"TXiDispenseEleve"_s}},
        {u"TXiTypologieCours"_s,
         {u"TXiApportCursus"_s, u"TXiCours"_s, u"TXiAnnulationCours"_s, u"TXiDemandeReservationHistoriqueCours"_s,
          u"TXiModeleCours"_s}},
        {u"TXiPonderation"_s, {u"TXiCours"_s, u"TXiModeleCours"_s, u"TXiAnnulationCours"_s}},
        {u"TXiEleve"_s, {u"TXiStage"_s}},
        {u"TXiSubventionHoraire"_s, {u"TXiEleve"_s}},
        {u"TXiMaquetteReleve"_s, {u"TXiRessource"_s}},
        {u"TXiMaquetteBulletin"_s, {u"TXiRessource"_s}},
        {u"TXiMaquetteRecapECTS"_s, {u"TXiRessource"_s}},
        {u"TXiEchelleSondage"_s, {u"TXiQuestionnaireSondage"_s}},
        {u"TXiSignature"_s, {u"TXiMaquetteBulletin"_s, u"TXiMaquetteReleve"_s, u"TXiMaquetteRecapECTS"_s}},
    };
    return regles;
}

const QHash<QString, QStringList>& ReglesSignalees()
{
    static const QHash<QString, QStringList> regles = {
        {u"TXiRessource"_s, {u"TXiRelationPanneauLumineuxRessource"_s}},
        {u"TXiMatiere"_s, {u"TXiMatiereCursus"_s}},
        {u"TXiEleve"_s,
         {u"TXiNoteDEleve"_s, u"TXiNoteDeRattrapageDEleve"_s, u"TXiAppreciation"_s, u"TXiRelationOralEleve"_s,
          u"TXiAbsenceEleve"_s, u"TXiRetardEleve"_s, u"TXiDispenseEleve"_s}},
        {u"TXiMotifDecharge"_s, {u"TXiRelationRessourceMotifDecharge"_s}},
    };
    return regles;
}

const QHash<QString, QString>& Libelles()
{
    static const QHash<QString, QString> libelles = {
        {u"TXiRelationDemandeReservationHistoriqueCoursRessource"_s, u"des demandes de réservation"_s},
        {u"TXiDemandeReservation"_s, u"des demandes de réservation"_s},
        {u"TXiDemandeReservationHistoriqueCours"_s, u"des demandes de réservation"_s},
        {u"TXiAnnulationCours"_s, u"des cours annulés"_s},
        {u"TXiRelationAnnulationCoursRessource"_s, u"des cours annulés"_s},
        {u"TXiRelationRessourceServiceNotation"_s, u"des services de notation"_s},
        {u"TXiServiceNotation"_s, u"des services de notation"_s},
        {u"TXiRelationCours"_s, u"des cours"_s},
        {u"TXiCours"_s, u"des cours"_s},
        {u"TXiModuleNotation"_s, u"des modules de notation"_s},
        {u"TXiRelationDevoirRessourcePeriodeNotation"_s, u"des devoirs"_s},
        {u"TXiRelationPanneauLumineuxRessource"_s, u"des panneaux lumineux"_s},
        {u"TXiStage"_s, u"des stages"_s},
        {u"TXiMatiereCursus"_s, u"des cursus ou modules"_s},
        {u"TXiApportCursus"_s, u"des cursus ou modules"_s},
        {u"TXiModeleCours"_s, u"des modèles de cours"_s},
        {u"TXiNoteDEleve"_s, u"des notes"_s},
        {u"TXiNoteDeRattrapageDEleve"_s, u"des notes de rattrapage"_s},
        {u"TXiAppreciation"_s, u"des appréciations"_s},
        {u"TXiRelationOralEleve"_s, u"des oraux"_s},
        {u"TXiAbsenceEleve"_s, u"des absences"_s},
        {u"TXiRetardEleve"_s, u"des retards"_s},
        {u"TXiDispenseEleve"_s, u"des dispenses"_s},
        {u"TXiEleve"_s, u"des étudiants"_s},
        {u"TXiQCM"_s, u"des QCM"_s},
        {u"TXiProprietaireQCM"_s, u"des QCM"_s},
        {u"TXiSuiviEtudiant"_s, u"des suivis datés"_s},
        {u"TXiQuestionnaireSondage"_s, u"des évaluations"_s},
        {u"TXiMaquetteBulletin"_s, u"des maquettes de bulletin"_s},
        {u"TXiMaquetteRecapECTS"_s, u"des maquettes de récapitulatif annuel"_s},
        {u"TXiMaquetteReleve"_s, u"des maquettes de relevés"_s},
        {u"TXiRessource"_s, u"des ressources"_s},
        {u"TXiRelationRessourceMotifDecharge"_s, u"des enseignants"_s},
        {u"TXiRelationServiceSondageRessource"_s, u"des évaluations par les étudiants"_s},
    };
    return libelles;
}

// One phrase alone; several as indented lines after a line break.
QString TexteDesPhrases(const TypeEnsembleString& APhrases)
{
    if (APhrases.Count() == 0)
        return QString();
    if (APhrases.Count() == 1)
        return APhrases[0];
    QString texte = u"\r\n"_s;
    for (Integer i = 0; i < APhrases.Count(); ++i)
        texte += u"        - "_s + APhrases[i] + u"\r\n"_s;
    return texte;
}

} // namespace

QString LibelleUtilisationTable(TClass AClasse)
{
    return Libelles().value(NomTable(AClasse));
}

QStringList TablesEmpechantSuppression(TClass AClasse)
{
    return ReglesEmpechant().value(NomTable(AClasse));
}

QStringList TablesSignaleesSuppression(TClass AClasse)
{
    return ReglesSignalees().value(NomTable(AClasse));
}

TypeAnalyseSuppression AnalyserSuppression(const TCardinalDynArray& ANumeros, TXiClientServeur_* ATable)
{
    TypeAnalyseSuppression resultat;
    const QStringList empechant = TablesEmpechantSuppression(ATable->ClassType());
    const QStringList signalees = TablesSignaleesSuppression(ATable->ClassType());
    const QList<TXiClientServeur_*> referencantes = ATable->TablesReferencantes();
    TypeEnsembleString phrasesEmpechant;
    TypeEnsembleString phrasesSignalees;
    QList<Cardinal> supprimables;
    for (Cardinal numero : ANumeros) {
        TypeEnsembleString empechantArticle;
        TypeEnsembleString signaleesArticle;
        bool supprimable = ATable->EstSupprimable(numero);
        for (TXiClientServeur_* s : referencantes) {
            if (!ATable->EstReferencePar(s, numero))
                continue;
            const QString nom = NomTable(s->ClassType());
            if (empechant.contains(nom)) {
                empechantArticle.Add(LibelleUtilisationTable(s->ClassType()));
                supprimable = false;
            } else if (signalees.contains(nom)) {
                signaleesArticle.Add(LibelleUtilisationTable(s->ClassType()));
            }
        }
        if (supprimable && !supprimables.contains(numero))
            supprimables.append(numero);
        // The reported uses of a kept article are not mentioned.
        const TypeEnsembleString& retenues = empechantArticle.Count() > 0 ? empechantArticle : signaleesArticle;
        TypeEnsembleString& global = empechantArticle.Count() > 0 ? phrasesEmpechant : phrasesSignalees;
        for (Integer i = 0; i < retenues.Count(); ++i)
            global.Add(retenues[i]);
    }
    std::sort(supprimables.begin(), supprimables.end());
    resultat.Supprimables = TCardinalDynArray(supprimables.begin(), supprimables.end());
    resultat.TexteSignale = TexteDesPhrases(phrasesSignalees);
    resultat.TexteEmpechant = TexteDesPhrases(phrasesEmpechant);
    return resultat;
}

bool PeutSupprimerArticle(Cardinal ANumero, TXiClientServeur_* ATable)
{
    return AnalyserSuppression(TCardinalDynArray{ANumero}, ATable).Supprimables.size() == 1;
}

bool ConfirmerSuppression(const TCardinalDynArray& ANumeros, TXiClientServeur_* ATable, bool AUnArticle,
                          QString& AMessage, const TypeFormatsSuppression& AFormats, bool ADemanderMemeSiAucun,
                          TCardinalDynArray& ASupprimables)
{
    const TypeAnalyseSuppression analyse = AnalyserSuppression(ANumeros, ATable);
    ASupprimables = analyse.Supprimables;
    QList<Cardinal> gardes;
    for (Cardinal n : ANumeros)
        if (!ASupprimables.contains(n) && !gardes.contains(n))
            gardes.append(n);
    return MessageSuppression(Integer(ANumeros.size()), Integer(ASupprimables.size()), Integer(gardes.size()),
                              analyse.TexteSignale, analyse.TexteEmpechant, AUnArticle, AMessage, AFormats,
                              ADemanderMemeSiAucun);
}

bool MessageSuppression(Integer ANombreDemandes, Integer ANombreSupprimables, Integer ANombreGardes,
                        const QString& ATexteSignale, const QString& ATexteEmpechant, bool AUnArticle, QString& AMessage,
                        const TypeFormatsSuppression& AFormats, bool ADemanderMemeSiAucun,
                        const QString& ATexteSupplementaire)
{
    const QString suffixe =
        ANombreDemandes > 1 ? u" - "_s + Format(AFormats.TitrePlusieurs, {IntToStr(ANombreDemandes)}) : QString();
    if (!ATexteEmpechant.isEmpty()) {
        if (!AMessage.isEmpty())
            AMessage += u"\r\n\r\n"_s;
        if (AUnArticle)
            AMessage += Format(AFormats.UnEmpeche, {ATexteEmpechant});
        else if (ANombreGardes == 1)
            AMessage += Format(AFormats.PlusieursUnGarde, {ATexteEmpechant});
        else
            AMessage += Format(AFormats.PlusieursGardes, {IntToStr(ANombreGardes), ATexteEmpechant});
    }
    if (!ATexteSignale.isEmpty()) {
        if (!AMessage.isEmpty())
            AMessage += u"\r\n\r\n"_s;
        AMessage += Format(AUnArticle ? AFormats.UnSignale : AFormats.PlusieursSignales, {ATexteSignale});
    }
    if (!ATexteSupplementaire.isEmpty())
        AMessage += u"\r\n"_s + ATexteSupplementaire;
    if (ANombreSupprimables > 0 || ADemanderMemeSiAucun) {
        if (!AMessage.isEmpty())
            AMessage += u"\r\n"_s;
        if ((ADemanderMemeSiAucun && ANombreSupprimables == 0) || (ANombreSupprimables == 1 && ANombreDemandes == 1))
            AMessage += u"Confirmez-vous la suppression?"_s;
        else
            AMessage += Format(AFormats.Confirmation, {IntToStr(ANombreSupprimables)});
        return BoiteMessage(u"Suppression"_s + suffixe, AMessage, MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    BoiteMessage(u"Suppression impossible"_s, AMessage, MB_OK | MB_ICONERROR);
    return false;
}
