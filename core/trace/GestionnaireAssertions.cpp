#include "core/trace/GestionnaireAssertions.h"

#include "core/object/Module.h"
#include "core/trace/Attente.h"

#include "compat/rtl/SysUtils.h"
#include "compat/win/Assertions.h"
#include "compat/win/Processus.h"

#include <QPair>
#include <QSet>

#include <mutex>

namespace {

TAssertErrorProc gGestionnairePrecedent = nullptr;

// The assertions the developer chose to ignore, by file and line. Two
// threads may fail assertions at once.
std::mutex gVerrouDesactivees;
QSet<QPair<QString, Integer>> gDesactivees;

void ViderDesactivees()
{
    std::lock_guard verrou(gVerrouDesactivees);
    gDesactivees.clear();
}

bool EstDesactivee(const QString& fichier, Integer ligne)
{
    std::lock_guard verrou(gVerrouDesactivees);
    return gDesactivees.contains({fichier, ligne});
}

void Desactiver(const QString& fichier, Integer ligne)
{
    std::lock_guard verrou(gVerrouDesactivees);
    gDesactivees.insert({fichier, ligne});
}

void Dialogue(const QString& AMessage, const QString& AFichier, Integer ALigne)
{
    using namespace RS_GestionnaireAssertions;
    if (EstDesactivee(AFichier, ALigne))
        return;
    const QString ligne = QString::number(ALigne);
    const QString crlf = QStringLiteral("\r\n");
    if (EstDebogueurPresent())
        SortieDebogueur(SAssertionNonValide.Texte() + AFichier + u'(' + ligne + QStringLiteral(") :") + AMessage);

    const QString lieu = ExtractFileName(AFichier) + SLigne.Texte() + ligne + u')';
    const bool sansMessage = Trim(AMessage).isEmpty();
    QString titre;
    if (sansMessage)
        titre = STitreAssertionNonValide.Texte() + lieu;
    else if (AMessage == RS_SysConst::SAssertionFailed.Texte())
        titre = AMessage;
    else
        titre = STitreAssertionNonValide.Texte() + AMessage;
    const QString texte = lieu + crlf + crlf + (sansMessage ? SAucunMessage.Texte() : AMessage);
    const QString confirmation =
        SConfirmationDesactiver.Texte() + crlf + crlf + AFichier + crlf + SLigneConfirmation.Texte() + ligne;

    switch (DemanderPointArret(titre, texte, confirmation)) {
    case 2:
        Desactiver(AFichier, ALigne);
        break;
    case 1:
        if (EstDebogueurPresent())
            PointArretDebogueur();
        break;
    default:
        break;
    }
}

void GestionnaireAssertion(const QString& AMessage, const QString& AFichier, Integer ALigne)
{
    const TypeOptionsAssertions& options = OptionsLibrairies().assertions;
    const TypeOptionAssert mode =
        EstThreadPrincipal() ? options.OptionAssertThreadPrincipal : options.OptionAssertAutreThread;
    switch (mode) {
    case cAssertStd:
        (gGestionnairePrecedent ? gGestionnairePrecedent : &AssertionStandard)(AMessage, AFichier, ALigne);
        break;
    case cAssertDialogue:
        Dialogue(AMessage, AFichier, ALigne);
        break;
    default:
        if (EstDebogueurPresent())
            PointArretDebogueur();
        break;
    }
}

} // namespace

TypeOptionsLibrairies& OptionsLibrairies()
{
    static TypeOptionsLibrairies options;
    return options;
}

void InstallerGestionnaireAssertions()
{
    ViderDesactivees();
    if (gGestionnairePrecedent)
        return;
    gGestionnairePrecedent = AssertErrorProc();
    SetAssertErrorProc(&GestionnaireAssertion);
}

void RetirerGestionnaireAssertions()
{
    ViderDesactivees();
    if (AssertErrorProc() != &GestionnaireAssertion)
        return;
    SetAssertErrorProc(gGestionnairePrecedent);
    gGestionnairePrecedent = nullptr;
}

bool GestionnaireAssertionsInstalle()
{
    return AssertErrorProc() == &GestionnaireAssertion;
}
