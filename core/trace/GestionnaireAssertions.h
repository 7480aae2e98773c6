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

// How article numbers of the in-memory tables are shifted in debugging.
CV_ENUM(TypeOptionDecalage, cDecalageAucun, cDecalageAleatoire, cDecalageFixe)

// The library options ("Options Librairies"): debugging aids, traces and
// tuning values that the shared code reads. The group and field names are
// the element names of the options file, letter for letter.
struct TypeOptionsTrace
{
    bool actif = false;
};
CV_ENREGISTREMENT(TypeOptionsTrace, actif)

struct TypeOptionsXi
{
    bool debugxi = false;
    TypeOptionDecalage decalagenumeros = TypeOptionDecalage::cDecalageAucun;
    bool verifximodifie = false;
    bool verifindexes = false;
    bool IgnoreCheckCurrent = true;
};
CV_ENREGISTREMENT(TypeOptionsXi, debugxi, decalagenumeros, verifximodifie, verifindexes, IgnoreCheckCurrent)

struct TypeOptionsAssertions
{
    TypeOptionAssert OptionAssertThreadPrincipal = cAssertStd;
    TypeOptionAssert OptionAssertAutreThread = cAssertStd;
};
CV_ENREGISTREMENT(TypeOptionsAssertions, OptionAssertThreadPrincipal, OptionAssertAutreThread)

struct TypeOptionsNetbase
{
    bool affichageTrace = false;
    bool verificationpostlecture = false;
    bool boitechecktransactionclient = false;
    bool NouvelleBaseCommeExemple = false;
};
CV_ENREGISTREMENT(TypeOptionsNetbase, affichageTrace, verificationpostlecture, boitechecktransactionclient, NouvelleBaseCommeExemple)

struct TypeOptionsDatabase
{
    bool coutVerificateurs = false;
};
CV_ENREGISTREMENT(TypeOptionsDatabase, coutVerificateurs)

struct TypeOptionsResultatBase
{
    bool tracer = false;
    bool tracerpileappel = false;
    Integer profondeurpileappels = -1;
};
CV_ENREGISTREMENT(TypeOptionsResultatBase, tracer, tracerpileappel, profondeurpileappels)

struct TypeOptionsServeurHttp
{
    bool ActiverKeepAlive = true;
};
CV_ENREGISTREMENT(TypeOptionsServeurHttp, ActiverKeepAlive)

struct TypeOptionsReseau
{
    Cardinal TaillePaquetsFlux = 64;
    Cardinal TraceChargementBase = 0;
    Cardinal TraceFormatEchangeServeur = 0;
    Cardinal TraceFormatEchangeClient = 0;
};
CV_ENREGISTREMENT(TypeOptionsReseau, TaillePaquetsFlux, TraceChargementBase, TraceFormatEchangeServeur, TraceFormatEchangeClient)

struct TypeOptionsInterlocuteur
{
    // Milliseconds a supervised remote call may wait; 0 for no limit.
    Cardinal DelaiAttenteMax = 30000;
};
CV_ENREGISTREMENT(TypeOptionsInterlocuteur, DelaiAttenteMax)

struct TypeOptionsGestionTransfertFlux
{
    bool CalculEmpreinteFluxComplet = false;
    bool OptimisationCacheActivee = true;
    bool TraceCalculFluxMinimal = false;
};
CV_ENREGISTREMENT(TypeOptionsGestionTransfertFlux, CalculEmpreinteFluxComplet, OptimisationCacheActivee, TraceCalculFluxMinimal)

struct TypeOptionsGuiCalvern
{
    Cardinal DelaiEditabiliteDoubleClicMultilignes = 160;
};
CV_ENREGISTREMENT(TypeOptionsGuiCalvern, DelaiEditabiliteDoubleClicMultilignes)

struct TypeOptionsLancementADistance
{
    bool PauseAvantLancementCopieLocale = false;
    bool Simuler = false;
};
CV_ENREGISTREMENT(TypeOptionsLancementADistance, PauseAvantLancementCopieLocale, Simuler)

struct TypeOptionsServiceWeb
{
    bool ValiderRequetes = false;
    bool ValiderReponses = false;
};
CV_ENREGISTREMENT(TypeOptionsServiceWeb, ValiderRequetes, ValiderReponses)

struct TypeOptionsLibrairies
{
    bool debug = false;
    TypeOptionsTrace trace;
    TypeOptionsXi xi;
    TypeOptionsAssertions assertions;
    TypeOptionsNetbase netbase;
    TypeOptionsDatabase database;
    TypeOptionsResultatBase resultatbase;
    TypeOptionsServeurHttp serveurhttp;
    TypeOptionsReseau reseau;
    TypeOptionsInterlocuteur Interlocuteur;
    TypeOptionsGestionTransfertFlux GestionTransfertFlux;
    TypeOptionsGuiCalvern GuiCalvern;
    TypeOptionsLancementADistance LancementADistance;
    bool ModeCouleursContrastees = false;
    TypeOptionsServiceWeb ServiceWeb;
    bool TolererInenxistenceJetonLogin = false;
    Integer TempsRalentissementArretServiceWindows = 0;
};
CV_ENREGISTREMENT(TypeOptionsLibrairies, debug, trace, xi, assertions, netbase, database, resultatbase, serveurhttp, reseau,
                  Interlocuteur, GestionTransfertFlux, GuiCalvern, LancementADistance, ModeCouleursContrastees, ServiceWeb,
                  TolererInenxistenceJetonLogin, TempsRalentissementArretServiceWindows)
// The process-wide value, with the built-in defaults until the options
// file of the set is loaded.
TypeOptionsLibrairies& OptionsLibrairies();

// Empties the silenced assertions; puts the handler in place unless it
// already is, keeping the handler it replaces.
void InstallerGestionnaireAssertions();
// Empties the silenced assertions; when the handler in place is this one,
// puts back the handler it replaced.
void RetirerGestionnaireAssertions();
bool GestionnaireAssertionsInstalle();
