#include "app/core/BoucleApplication.h"

#include "compat/vcl/Forms.h"
#include "compat/win/BoiteMessage.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QApplication>

namespace {

class TRepos : public QObject
{
public:
    static QEvent::Type TypePassage()
    {
        static const QEvent::Type t = QEvent::Type(QEvent::registerEventType());
        return t;
    }

    TRepos()
    {
        qApp->installEventFilter(this);
        if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(qApp->thread()))
            QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, this, [this] { AvantSommeil(); });
    }
    ~TRepos() override
    {
        if (qApp)
            qApp->removeEventFilter(this);
    }

    quint64 Passages = 0;
    quint64 Evenements = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != TypePassage()) {
            ++Evenements;
            ++FDepuisPassage;
        }
        return QObject::eventFilter(o, e);
    }

    bool event(QEvent* e) override
    {
        if (e->type() != TypePassage())
            return QObject::event(e);
        FPoste = false;
        if (!Passer())
            Poster();
        return true;
    }

public:
    bool Passer()
    {
        FDepuisPassage = 0;
        ++Passages;
        bool fini = true;
        try {
            fini = TServicesApplication::Invoquer(TypeDeclenchementServiceCalvern::dsiIdle);
        } catch (...) {
            Application()->HandleException(nullptr);
        }
        return fini;
    }

private:
    // Sleeping right after an idle pass that had nothing to do would wake
    // at once for another pass: only what came since the last pass calls
    // for a new one.
    void AvantSommeil()
    {
        if (!FPoste && FDepuisPassage > 0)
            Poster();
    }
    void Poster()
    {
        FPoste = true;
        QCoreApplication::postEvent(this, new QEvent(TypePassage()));
    }

    bool FPoste = false;
    quint64 FDepuisPassage = 1;
};

TRepos*& Repos()
{
    static TRepos* r = nullptr;
    return r;
}

bool TraiterEvenementsEnAttente()
{
    const quint64 avant = TPassagesRepos::NombreEvenements();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return TPassagesRepos::NombreEvenements() != avant;
}

} // namespace

void TPassagesRepos::Installer()
{
    if (Repos() || !qApp)
        return;
    Repos() = new TRepos;
    TClasseFinalisable::Enregistrer<TPassagesRepos>();
}

quint64 TPassagesRepos::NombrePassages()
{
    return Repos() ? Repos()->Passages : 0;
}

quint64 TPassagesRepos::NombreEvenements()
{
    return Repos() ? Repos()->Evenements : 0;
}

bool TPassagesRepos::Executer()
{
    return Repos() ? Repos()->Passer() : true;
}

void TPassagesRepos::Finaliser()
{
    delete Repos();
    Repos() = nullptr;
}

bool ApplicationEnArret()
{
    return !qApp || Application()->Terminated();
}

void TBoucleApplicationVcl::Executer(const std::function<void()>& ALancer, const std::function<void()>& ATerminer)
{
    TPassagesRepos::Installer();
    TApplication* application = Application();
    bool lance = true;
    try {
        if (ALancer)
            ALancer();
    } catch (EAbort&) {
        lance = false;
    } catch (Exception& e) {
        lance = false;
        if (!e.Message().isEmpty())
            BoiteMessage(application->Title(), e.Message(), MB_OK | MB_ICONINFORMATION);
    }
    if (!lance)
        application->Terminate();
    else {
        if (application->ShowMainForm() && application->MainForm())
            application->MainForm()->Show();
        while (!application->Terminated()) {
            try {
                if (!TraiterEvenementsEnAttente() && !application->Terminated())
                    TServicesApplication::Invoquer(TypeDeclenchementServiceCalvern::dsiBouclePrincApp);
                if (!application->Terminated())
                    application->HandleMessage();
            } catch (...) {
                application->HandleException(nullptr);
            }
        }
        try {
            TServicesApplication::Invoquer(TypeDeclenchementServiceCalvern::dsiBouclePrincApp);
        } catch (...) {
            application->HandleException(nullptr);
        }
    }
    if (ATerminer)
        ATerminer();
    TServicesApplication::Arreter();
}

// ---------------------------------------------------------------------------

TAttenteApplicationVcl::TAttenteApplicationVcl() : TObjetInterfacable(TLiberation::ALaDerniereReference)
{
    TPassagesRepos::Installer();
    FMinuterie = new QTimer;
    // The tick only makes the event loop return so that the condition is
    // tested again.
    QObject::connect(FMinuterie, &QTimer::timeout, [this] { ++FTics; });
}

TAttenteApplicationVcl::~TAttenteApplicationVcl()
{
    delete FMinuterie;
}

Integer TAttenteApplicationVcl::IntervalleMinuterie() const
{
    return FMinuterie->isActive() ? FMinuterie->interval() : 0;
}

void TAttenteApplicationVcl::Attendre(const Ref<IConditionFinDAttente>& ACondition, Cardinal ADelaiMs)
{
    const Integer lu = IntervalleMinuterie();
    const Cardinal intervalle = lu == 0 ? INFINITE : Cardinal(lu);
    auto regler = [this](Cardinal AIntervalle) {
        if (AIntervalle == 0 || AIntervalle == INFINITE)
            FMinuterie->stop();
        else
            FMinuterie->start(int(qMin<Cardinal>(AIntervalle, Cardinal(std::numeric_limits<int>::max()))));
    };
    if (ApplicationEnArret())
        regler(0);
    else if (ADelaiMs < intervalle)
        regler(ADelaiMs);
    ++FProfondeur;
    auto restaurer = [&] {
        --FProfondeur;
        if (ApplicationEnArret())
            regler(0);
        else if (ADelaiMs < intervalle)
            regler(intervalle);
    };
    try {
        while (!ACondition->EstTerminee(ApplicationEnArret())) {
            // Nothing pending: the idle processing, then sleep until an
            // event (the timer's tick at the latest) unless it wants more.
            if (!TraiterEvenementsEnAttente() && !ApplicationEnArret() && TPassagesRepos::Executer()
                && !ApplicationEnArret())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    } catch (...) {
        restaurer();
        throw;
    }
    restaurer();
}

void TAttenteApplicationVcl::Reveiller()
{
    if (!qApp)
        return;
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(qApp->thread()))
        d->wakeUp();
}

void TAttenteApplicationVcl::TraiterMessages()
{
    TraiterEvenementsEnAttente();
}

void* TAttenteApplicationVcl::DesactiverFenetres()
{
    auto* liste = new QList<QPointer<QWidget>>;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isEnabled() && w->isWindow()) {
            w->setEnabled(false);
            liste->append(w);
        }
    return liste;
}

void TAttenteApplicationVcl::ReactiverFenetres(void* AListe)
{
    auto* liste = static_cast<QList<QPointer<QWidget>>*>(AListe);
    if (!liste)
        return;
    for (const QPointer<QWidget>& w : *liste)
        if (w)
            w->setEnabled(true);
    delete liste;
}
