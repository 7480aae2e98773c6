#include "transport/client/PatienceInterlocuteur.h"

#include "transport/client/FermetureFenetres.h"

#include "transport/invocation/InvocateurInterlocuteur.h"

#include <QApplication>
#include <QCursor>
#include <QProgressDialog>

namespace {

class TProgressionSimple : public TObjetInterfacable, public virtual IProgression
{
    CV_CLASSE(TProgressionSimple, TObjetInterfacable)
    CV_INTERFACES(TProgressionSimple, IProgression)

    TProgressionSimple(QWidget* AFenetre, const QString& ATitre, const TypeOptionsProgression& AOptions)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FDialogue(new QProgressDialog(AFenetre))
    {
        FDialogue->setWindowTitle(ATitre);
        FDialogue->setLabelText(ATitre);
        FDialogue->setAutoClose(false);
        FDialogue->setAutoReset(false);
        FDialogue->setMinimumDuration(0);
        if (AOptions.Contient(TypeOptionProgression::CVPOInfinie))
            FDialogue->setRange(0, 0);
        if (AOptions.Contient(TypeOptionProgression::CVPOAvecInterruption))
            FDialogue->setCancelButtonText(QString(RS_PatienceInterlocuteur::SInterrompre));
        else
            FDialogue->setCancelButton(nullptr);
        // The indicator disables the other windows itself.
        FDialogue->setWindowModality(Qt::NonModal);
    }
    ~TProgressionSimple() override { delete FDialogue.data(); }

    void Afficher() override
    {
        if (FDialogue)
            FDialogue->show();
    }
    void Fermer() override
    {
        if (FDialogue)
            FDialogue->hide();
    }
    bool InterruptionDemandee() override { return FDialogue && FDialogue->wasCanceled(); }

private:
    QPointer<QProgressDialog> FDialogue;
};

} // namespace

Ref<IProgression> TFabriqueProgressionSimple::CreerProgression(QWidget* AFenetre, const QString& ATitre,
                                                               const TypeOptionsProgression& AOptions)
{
    return NouveauRef<IProgression, TProgressionSimple>(AFenetre, ATitre, AOptions);
}

TPatienceInterlocuteur::TPatienceInterlocuteur(bool AAvecInterruption, const Ref<IFabriqueProgression>& AFabrique)
    : FAvecInterruption(AAvecInterruption),
      FFabrique(AFabrique ? AFabrique : NouveauRef<IFabriqueProgression, TFabriqueProgressionSimple>())
{
}

TPatienceInterlocuteur::~TPatienceInterlocuteur()
{
    if (FCurseur)
        QApplication::restoreOverrideCursor();
}

void TPatienceInterlocuteur::DebutAttente()
{
    inherited::DebutAttente();
    FFenetreOuverte = false;
    FFenetreDevant = QApplication::activeWindow();
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    FCurseur = true;
    FDesactivees.clear();
    const QWidget* active = QApplication::activeWindow();
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
        if (!fenetre->isVisible() || !fenetre->isEnabled())
            continue;
        if (auto* requete = dynamic_cast<IRequeteFenetreDesactivable*>(fenetre); requete && requete->RefuserDesactivation())
            continue;
        FDesactivees.append({fenetre, fenetre == active});
        fenetre->setEnabled(false);
    }
}

void TPatienceInterlocuteur::Surveiller()
{
    if (FProgression) {
        if (FProgression->InterruptionDemandee())
            InterrompreEchanges(RS_AttenteInterlocuteur::SAppelInterrompu);
        return;
    }
    if (FFenetreOuverte || !DelaiDepasse(DELAI_FENETRE_PATIENCE) || !AfficherPatience())
        return;
    FFenetreOuverte = true;
    QWidget* fenetre = FFenetreDevant && FFenetreDevant->isVisible() ? FFenetreDevant.data() : FichePrincipale();
    TypeOptionsProgression options{TypeOptionProgression::CVPOInfinie, TypeOptionProgression::CVPOSansDisableWindows};
    if (FAvecInterruption)
        options.Inclure(TypeOptionProgression::CVPOAvecInterruption);
    FProgression = FFabrique->CreerProgression(fenetre, QString(RS_PatienceInterlocuteur::STraitementEnCours), options);
    if (FProgression)
        FProgression->Afficher();
}

void TPatienceInterlocuteur::FinAttente()
{
    inherited::FinAttente();
    QWidget* aReactiver = nullptr;
    for (qsizetype i = FDesactivees.size() - 1; i >= 0; --i) {
        const TFenetreDesactivee& d = FDesactivees.at(i);
        if (!d.Fenetre)
            continue;
        d.Fenetre->setEnabled(true);
        if (d.Active && !aReactiver)
            aReactiver = d.Fenetre;
    }
    FDesactivees.clear();
    if (aReactiver)
        aReactiver->activateWindow();
    if (FCurseur) {
        QApplication::restoreOverrideCursor();
        FCurseur = false;
    }
    if (FProgression) {
        FProgression->Fermer();
        FProgression = nullptr;
    }
}

Ref<IFabriqueInvocateursInterlocuteurs> CreerFabriqueInvocateursDonnees()
{
    return NouveauRef<IFabriqueInvocateursInterlocuteurs, TFabriqueInvocateursInterlocuteurs>(
        0x2004, NouveauRef<IGestionAttenteMaxInterlocuteur, TPatienceInterlocuteur>(true));
}
