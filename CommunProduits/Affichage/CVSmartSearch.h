#pragma once
// The search-as-you-type list: candidates (strings with their objects)
// filtered by every typed word, ignoring case and accents, in a drop-down
// tool window that never takes the activation from the edit's form.

#include "compat/rtl/ResourceStrings.h"
#include "compat/vclgraphics/Types.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class TObject;

namespace RS_CVSmartSearch {
CV_RESOURCESTRING(CVSmartSearch, SUnResultat, "1 résultat")
CV_RESOURCESTRING(CVSmartSearch, SNResultats, "%d résultats")
CV_RESOURCESTRING(CVSmartSearch, SAucunResultat, "Aucun résultat")
CV_RESOURCESTRING(CVSmartSearch, SOutilDeRecherche, "Outil de recherche")
CV_RESOURCESTRING(CVSmartSearch, STaperIci, "<Taper ici les mots de votre recherche >")
} // namespace RS_CVSmartSearch

// Upper case in the user's locale, combining marks U+0300-U+036F dropped.
// One character of the result per character of the text, so that positions
// found in it apply to the text.
QString NormaliserTexteRecherche(const QString& ATexte);
// The words of a search text: split at spaces, a double-quoted part is one
// word.
QStringList MotsRecherche(const QString& ATexte);
// Whether the normalised candidate holds every normalised word.
bool CorrespondRecherche(const QString& ACandidatNormalise, const QStringList& AMotsNormalises);

// The drop-down's rectangle (screen coordinates, right/bottom outside).
struct TParametresPositionListe
{
    TPoint OrigineSaisie;          // the edit's client origin on the screen
    Integer LargeurSaisie = 0;
    Integer HauteurSaisie = 0;
    TRect BornesMoniteur;
    Integer NombreLignes = 0;
    Integer DropDownCount = 8;
    Integer HauteurLigne = 16;
    Integer HauteurLigneResultats = 0; // 0 when the results line is hidden
    Integer LargeurTexteMax = 0;       // 0: the edit's width
    Integer LargeurPrevisualisation = 0;
    bool PrevisualisationADroite = false;
};
// Rows shown: at most 50 and at most DropDownCount.
Integer NombreLignesAffichees(Integer ANombreLignes, Integer ADropDownCount);
TRect CalculerPositionListe(const TParametresPositionListe& AParametres);

class TCVListBoxForm : public QWidget
{
public:
    explicit TCVListBoxForm(QWidget* AParent = nullptr);

    struct TCandidat
    {
        QString Texte;
        TObject* Objet = nullptr;
    };

    void AjouterCandidat(const QString& ATexte, TObject* AObjet = nullptr);
    void ViderCandidats();
    const QList<TCandidat>& Candidats() const { return FCandidats; }

    // Filters the candidates by the words of the text (all candidates when
    // ResolvePosition is off); with fewer than two characters the rows of
    // the last search stay, emptied when the text is empty.
    void Rechercher(const QString& ATexte);
    const QList<TCandidat>& Resultats() const { return FResultats; }
    const QString& TexteRecherche() const { return FTexteRecherche; }
    // "1 résultat ", "%d résultats ", "Aucun résultat ".
    QString TexteLigneResultats() const;

    bool ResolvePosition = true;

private:
    QList<TCandidat> FCandidats;
    QList<TCandidat> FResultats;
    QString FTexteRecherche;
};
