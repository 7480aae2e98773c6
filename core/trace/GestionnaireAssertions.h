#pragma once
// The application's assertion handler. Installed at the graphical
// application's start-up and removed at its end, it decides by the library
// options what a failed assertion does: the standard handling (the
// assertion exception), a break into an attached debugger, or the break
// dialog, which can also silence one assertion until the handler is
// removed. An assertion is known by its source file and line.

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

#include <QString>

namespace RS_GestionnaireAssertions {
CV_RESOURCESTRING(GestionnaireAssertions, SOptionAssertThreadPrincipal,
                  "Point d'arrêt automatique sur assertion fausse (thread principal)")
CV_RESOURCESTRING(GestionnaireAssertions, SOptionAssertAutreThread,
                  "Point d'arrêt automatique sur assertion fausse (autre thread)")
CV_RESOURCESTRING(GestionnaireAssertions, SAssertionNonValide, "Assertion non valide ")
CV_RESOURCESTRING(GestionnaireAssertions, STitreAssertionNonValide, "Assertion non valide : ")
CV_RESOURCESTRING(GestionnaireAssertions, SLigne, " (ligne ")
CV_RESOURCESTRING(GestionnaireAssertions, SAucunMessage, "(Aucun message)")
CV_RESOURCESTRING(GestionnaireAssertions, SConfirmationDesactiver,
                  "Etes vous certains de vouloir désactiver cette assertion ?")
CV_RESOURCESTRING(GestionnaireAssertions, SLigneConfirmation, "Ligne : ")
} // namespace RS_GestionnaireAssertions

CV_ENUM(TypeOptionAssert, cAssertStd, cAssertAsmInt3, cAssertDialogue)
inline constexpr TypeOptionAssert cAssertStd = TypeOptionAssert::cAssertStd;
inline constexpr TypeOptionAssert cAssertAsmInt3 = TypeOptionAssert::cAssertAsmInt3;
inline constexpr TypeOptionAssert cAssertDialogue = TypeOptionAssert::cAssertDialogue;

// The group `assertions` of the library options.
struct TypeOptionsAssertions
{
    TypeOptionAssert OptionAssertThreadPrincipal = cAssertStd;
    TypeOptionAssert OptionAssertAutreThread = cAssertStd;
};

// The group `Interlocuteur` of the library options.
struct TypeOptionsInterlocuteur
{
    // Milliseconds a supervised remote call may wait; 0 for no limit.
    Cardinal DelaiAttenteMax = 30000;
};

// The process-wide library options, with their built-in defaults.
struct TypeOptionsLibrairies
{
    TypeOptionsAssertions assertions;
    TypeOptionsInterlocuteur Interlocuteur;
};
TypeOptionsLibrairies& OptionsLibrairies();

// Empties the silenced assertions; puts the handler in place unless it
// already is, keeping the handler it replaces.
void InstallerGestionnaireAssertions();
// Empties the silenced assertions; when the handler in place is this one,
// puts back the handler it replaced.
void RetirerGestionnaireAssertions();
bool GestionnaireAssertionsInstalle();
