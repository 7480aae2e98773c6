#pragma once
// Resource strings: every text shown to the user is declared once with its
// key (unit and name) and its French text, so that the translation
// dictionary can serve another language later.
//
//   namespace RS_MonUnite {
//   CV_RESOURCESTRING(MonUnite, SMessage, "Le texte français")
//   }
//   ... QString(RS_MonUnite::SMessage) or RS_MonUnite::SMessage.Texte()

#include <QString>

struct TChaineRessource
{
    const char* Unite;
    const char* Nom;
    const char* TexteFrancais; // UTF-8

    QString Cle() const;       // "Unite.Nom"
    QString Texte() const;     // the translation in force, else the French text
    operator QString() const { return Texte(); }
};

#define CV_RESOURCESTRING(Unite, Nom, Texte) inline constexpr TChaineRessource Nom{#Unite, #Nom, Texte};

// The translation dictionary installs itself here; nullptr gives the French texts.
using TTraducteurRessources = QString (*)(const TChaineRessource&);
void InstallerTraducteurRessources(TTraducteurRessources traducteur);
