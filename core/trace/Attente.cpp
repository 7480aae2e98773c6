#include "core/trace/Attente.h"

#include "compat/rtl/SysUtils.h"
#include "compat/win/BoiteMessage.h"
#include "compat/win/Processus.h"
#include "compat/win/Temps.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QThread>
#include <QTimer>

#include <chrono>

namespace {

// Counts a wait in progress for as long as it lasts, exceptions included.
class TCompteAttente
{
public:
    explicit TCompteAttente(Integer& compte) : FCompte(compte) { ++FCompte; }
    ~TCompteAttente() { --FCompte; }
    TCompteAttente(const TCompteAttente&) = delete;
    TCompteAttente& operator=(const TCompteAttente&) = delete;

private:
    Integer& FCompte;
};

} // namespace

// ---------------------------------------------------------------------------
// Waits

TConditionAttenteDelai::TConditionAttenteDelai(Cardinal ADelaiMs)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FDelaiMs(ADelaiMs), FTickDebut(GetTickCount())
{
}

bool TConditionAttenteDelai::EstTerminee(bool AArretApplication)
{
    if (!FTerminee)
        FTerminee = AArretApplication || (FDelaiMs != 0 && Cardinal(GetTickCount() - FTickDebut) > FDelaiMs);
    return FTerminee;
}

void TAttenteBloquante::Attendre(const Ref<IConditionFinDAttente>& ACondition, Cardinal ADelaiMs)
{
    TCompteAttente compte(FNbAttentes);
    while (!ACondition->EstTerminee(false))
        AttendreEvenement(ADelaiMs);
}

void TAttenteBloquante::AttendreEvenement(Cardinal ADelaiMs)
{
    std::unique_lock verrou(FVerrou);
    if (ADelaiMs == INFINITE)
        FEvenement.wait(verrou, [this] { return FSignale; });
    else
        FEvenement.wait_for(verrou, std::chrono::milliseconds(ADelaiMs), [this] { return FSignale; });
    FSignale = false;
}

void TAttenteBloquante::Reveiller()
{
    {
        std::lock_guard verrou(FVerrou);
        FSignale = true;
    }
    FEvenement.notify_one();
}

void TAttenteApplicationConsole::Attendre(const Ref<IConditionFinDAttente>& ACondition, Cardinal ADelaiMs)
{
    QAbstractEventDispatcher* repartiteur = QCoreApplication::instance() ? QAbstractEventDispatcher::instance() : nullptr;
    if (!repartiteur) {
        inherited::Attendre(ACondition, ADelaiMs);
        return;
    }
    TCompteAttente compte(FNbAttentes);
    QAbstractEventDispatcher* precedent = FRepartiteur.exchange(repartiteur);
    struct TRestaurer
    {
        std::atomic<QAbstractEventDispatcher*>& Repartiteur;
        QAbstractEventDispatcher* Precedent;
        ~TRestaurer() { Repartiteur.store(Precedent); }
    } restaurer{FRepartiteur, precedent};

    while (!ACondition->EstTerminee(QCoreApplication::closingDown())) {
        // The timer bounds the sleep: handling its own event ends the pass.
        QTimer reveil;
        reveil.setSingleShot(true);
        if (ADelaiMs != INFINITE)
            reveil.start(int(qMin<Cardinal>(ADelaiMs, Cardinal(MaxInt))));
        repartiteur->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void TAttenteApplicationConsole::Reveiller()
{
    if (QAbstractEventDispatcher* repartiteur = FRepartiteur.load())
        repartiteur->wakeUp();
    inherited::Reveiller();
}

void TAttenteApplicationConsole::TraiterMessages()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void AttendreDelai(const Ref<IAttente>& AAttente, Cardinal ADelaiMs)
{
    AAttente->Attendre(NouveauRef<IConditionFinDAttente, TConditionAttenteDelai>(ADelaiMs), ADelaiMs);
}

EAbort CreerExceptionArretApplication()
{
    EAbort exception;
    exception.SetMessage(RS_Attente::SArretApplication.Texte());
    return exception;
}

// ---------------------------------------------------------------------------
// Deferred action

TActionDifferee::TActionDifferee(Integer aDelai) : FTimer(new QTimer)
{
    FTimer->setInterval(aDelai);
    QObject::connect(FTimer, &QTimer::timeout, FTimer, [this] { Declencher(); });
}

TActionDifferee::~TActionDifferee()
{
    delete FTimer;
}

void TActionDifferee::ArmerLancement()
{
    FTimer->stop();
    FTimer->start();
}

bool TActionDifferee::EstArmee() const
{
    return FTimer->isActive();
}

Integer TActionDifferee::DelaiAvantLancement() const
{
    return FTimer->interval();
}

void TActionDifferee::SetDelaiAvantLancement(Integer AValeur)
{
    FTimer->setInterval(AValeur);
}

void TActionDifferee::Declencher()
{
    FTimer->stop();
    Lancer();
}

// ---------------------------------------------------------------------------
// Debugger break dialog

void TypeNomsBoutons::Clear()
{
    for (QString& nom : Noms)
        nom.clear();
}

QStringList TypeNomsBoutons::Legendes() const
{
    return QStringList(std::begin(Noms), std::end(Noms));
}

// The other threads of the process run on while the dialog is shown: a
// Linux process cannot suspend its own threads from inside (only a tracer
// can stop them).
Integer DemanderPointArret(const QString& ATitre, const QString& AMessage, const QString& AConfirmationIgnorer)
{
    TypeNomsBoutons noms;
    noms[IDYES] = RS_Attente::SBoutonArreter.Texte();
    noms[IDNO] = RS_Attente::SBoutonContinuer.Texte();
    noms[IDCANCEL] = RS_Attente::SBoutonToujoursIgnorer.Texte();
    const QStringList legendes = noms.Legendes();
    const QString deuxSauts = QStringLiteral("\r\n\r\n");

    for (;;) {
        const Integer reponse =
            BoiteMessage(ATitre, AMessage, MB_YESNOCANCEL | MB_ICONERROR | MB_TASKMODAL, legendes);
        if (reponse == IDCANCEL) {
            const Integer confirmation =
                BoiteMessage(RS_Attente::STitreConfirmation.Texte(),
                             AConfirmationIgnorer + deuxSauts + RS_Attente::SRevenirEcranPrecedent.Texte(),
                             MB_YESNO | MB_ICONQUESTION);
            if (confirmation == IDYES)
                return 2;
            continue;
        }
        if (reponse == IDYES) {
            if (EstDebogueurPresent())
                return 1;
            BoiteMessage(RS_Attente::STitreOperationImpossible.Texte(),
                         RS_Attente::SAucunDebugger.Texte() + NomFichierProgramme() + QStringLiteral(" (")
                             + QString::number(IdentifiantProcessus()) + u')',
                         MB_OK | MB_ICONERROR);
            continue;
        }
        return 0;
    }
}

// ---------------------------------------------------------------------------
// Evaluation buffer

namespace {

struct TEtatTampon
{
    std::mutex Verrou;
    QHash<Cardinal, QString> Textes;
};

TEtatTampon*& EtatTampon()
{
    static TEtatTampon* etat = nullptr;
    return etat;
}

// 0 until the first use; stays above 0 after the finalisation.
Cardinal& ProchainNumero()
{
    static Cardinal prochain = 0;
    return prochain;
}

TEtatTampon& Tampon()
{
    if (!EtatTampon()) {
        if (ProchainNumero() != 0)
            throw Exception(RS_Attente::STamponDetruit);
        EtatTampon() = new TEtatTampon;
        ProchainNumero() = 1;
        TClasseFinalisable::Enregistrer<TTamponEvaluationsDebogueur>();
    }
    return *EtatTampon();
}

} // namespace

Cardinal TTamponEvaluationsDebogueur::AjouterEvaluation(const QString& AEvaluation)
{
    if (AEvaluation.isEmpty())
        return 0;
    TEtatTampon& tampon = Tampon();
    std::lock_guard verrou(tampon.Verrou);
    const Cardinal numero = ProchainNumero()++;
    tampon.Textes.insert(numero, AEvaluation);
    return numero;
}

QString TTamponEvaluationsDebogueur::GetEvaluation(Cardinal AIndice)
{
    if (AIndice == 0)
        return {};
    TEtatTampon& tampon = Tampon();
    std::lock_guard verrou(tampon.Verrou);
    const auto it = tampon.Textes.constFind(AIndice);
    if (it == tampon.Textes.cend())
        throw EListError(RS_SysConst::SGenericItemNotFound);
    // A copy of its own, not sharing the stored text's buffer.
    return QString(it->constData(), it->size());
}

Integer TTamponEvaluationsDebogueur::TailleEvaluation(Cardinal AIndice)
{
    return Integer(QuotedStr(GetEvaluation(AIndice)).size());
}

void TTamponEvaluationsDebogueur::Finaliser()
{
    delete EtatTampon();
    EtatTampon() = nullptr;
}
