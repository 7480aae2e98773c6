#include "transport/client/PatienceInterlocuteur.h"

#include "transport/client/FermetureFenetres.h"

#include "transport/invocation/InvocateurInterlocuteur.h"

#include "compat/vcl/Forms.h"

#include <QApplication>
#include <QCursor>
#include <QProgressDialog>

namespace {

class TProgressionSimple : public TObjetInterfacable, public virtual IProgression
{
    CV_CLASSE(TProgressionSimple, TObjetInterfacable)
    CV_INTERFACES(TProgressionSimple, IProgression)

    TProgressionSimple(QWidget* AFenetre, const QString& ATitre, TCVPatienceOptions AOptions)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FDialogue(new QProgressDialog(AFenetre))
    {
        FDialogue->setWindowTitle(ATitre);
        FDialogue->setLabelText(ATitre);
        FDialogue->setAutoClose(false);
        FDialogue->setAutoReset(false);
        FDialogue->setMinimumDuration(0);
        // The indicator disables the other windows itself.
        FDialogue->setWindowModality(Qt::NonModal);
        QObject::connect(FDialogue.data(), &QProgressDialog::canceled, FDialogue.data(), [this] { FInterrompu = true; });
        SetOptions(AOptions);
    }
    ~TProgressionSimple() override { delete FDialogue.data(); }

    bool GetInterrompu() override { return FInterrompu; }
    void AnnulerInterruption() override { FInterrompu = false; }
    void SetTitre(const QString& ATitre) override
    {
        if (FDialogue)
            FDialogue->setLabelText(ATitre);
    }
    void SetTexteInfoProgression(const QString&) override {}
    Integer GetValeur() override { return FValeur; }
    void SetValeur(Integer AValeur) override
    {
        FValeur = qBound(FMin, AValeur, FMax);
        MettreAJour();
    }
    Integer GetValeurMin() override { return FMin; }
    void SetValeurMin(Integer AValeur) override
    {
        FMin = AValeur;
        FMax = qMax(FMin, FMax);
        SetValeur(FValeur);
    }
    Integer GetValeurMax() override { return FMax; }
    void SetValeurMax(Integer AValeur) override
    {
        FMax = AValeur;
        FMin = qMin(FMin, FMax);
        SetValeur(FOptions.Contient(TCVPatienceOption::CVPODecroissant) ? FMax : FValeur);
    }
    void Incrementer(Integer APas) override
    {
        const qint64 v = FOptions.Contient(TCVPatienceOption::CVPODecroissant) ? qint64(FValeur) - qMin<qint64>(FValeur, APas)
                                                                                : qint64(FValeur) + APas;
        SetValeur(Integer(qBound(qint64(FMin), v, qint64(FMax))));
    }
    void SetOptions(TCVPatienceOptions AOptions) override
    {
        FOptions = AOptions;
        if (!FDialogue)
            return;
        if (AOptions.Contient(TCVPatienceOption::CVPOAvecInterruption))
            FDialogue->setCancelButtonText(QString(RS_PatienceInterlocuteur::SInterrompre));
        else
            FDialogue->setCancelButton(nullptr);
        MettreAJour();
    }
    TCVPatienceOptions GetOptions() override { return FOptions; }
    bool EstVisible() override { return FDialogue && FDialogue->isVisible(); }
    void Afficher() override
    {
        FInterrompu = false;
        if (FDialogue)
            FDialogue->show();
    }
    void Masquer() override
    {
        if (FDialogue)
            FDialogue->hide();
    }

private:
    void MettreAJour()
    {
        if (!FDialogue)
            return;
        if (FOptions.Contient(TCVPatienceOption::CVPOInfinie)) {
            FDialogue->setRange(0, 0);
            return;
        }
        FDialogue->setRange(FMin, FMax);
        FDialogue->setValue(FValeur);
    }

    QPointer<QProgressDialog> FDialogue;
    TCVPatienceOptions FOptions;
    bool FInterrompu = false;
    Integer FMin = 0, FMax = 100, FValeur = 0;
};

} // namespace

Ref<IProgression> TFabriqueProgressionSimple::CreerProgression(QWidget* AFenetre, const QString& ATitre,
                                                               TCVPatienceOptions AOptions)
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
        if (auto* requete = dynamic_cast<IRequeteFenetreDesactivable*>(fenetre); requete && requete->NePasDesactiver())
            continue;
        FDesactivees.append({fenetre, fenetre == active});
        fenetre->setEnabled(false);
    }
}

void TPatienceInterlocuteur::Surveiller()
{
    if (FProgression) {
        if (FProgression->GetInterrompu())
            InterrompreEchanges(RS_AttenteInterlocuteur::SAppelInterrompu);
        return;
    }
    if (FFenetreOuverte || !DelaiDepasse(DELAI_FENETRE_PATIENCE) || !AfficherPatience())
        return;
    FFenetreOuverte = true;
    QWidget* fenetre = FFenetreDevant && FFenetreDevant->isVisible() ? FFenetreDevant.data() : FichePrincipale();
    TCVPatienceOptions options{TCVPatienceOption::CVPOInfinie, TCVPatienceOption::CVPOSansDisableWindows};
    if (FAvecInterruption)
        options.Inclure(TCVPatienceOption::CVPOAvecInterruption);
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
        FProgression->Masquer();
        FProgression = nullptr;
    }
}

Ref<IFabriqueInvocateursInterlocuteurs> CreerFabriqueInvocateursDonnees()
{
    return NouveauRef<IFabriqueInvocateursInterlocuteurs, TFabriqueInvocateursInterlocuteurs>(
        0x2004, NouveauRef<IGestionAttenteMaxInterlocuteur, TPatienceInterlocuteur>(true));
}
