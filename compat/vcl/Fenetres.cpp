#include "compat/vcl/Fenetres.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QTimerEvent>

#include <map>

namespace {
QMutex gVerrouFile;

QHash<HWND, TCibleMessages*>& Cibles()
{
    static QHash<HWND, TCibleMessages*> c;
    return c;
}

const QEvent::Type EvenementMessage = QEvent::Type(QEvent::User + 401);

struct TEvenementMessage : QEvent
{
    TEvenementMessage(const TMsg& m) : QEvent(EvenementMessage), Msg(m) {}
    TMsg Msg;
};

// Hidden windows made by AllocateHWnd.
struct TFenetreCachee : TCibleMessages
{
    TWndMethod Methode;
    void TraiterMessage(TMessage& m) override
    {
        if (Methode)
            Methode(m);
    }
};

quint64 gNumeroFenetreCachee = quint64(1) << 62;

class TDistributeur : public QObject
{
public:
    struct TMinuterie
    {
        HWND Fenetre;
        quint64 Identifiant;
    };

    bool event(QEvent* e) override
    {
        if (e->type() == EvenementMessage) {
            TMsg m = static_cast<TEvenementMessage*>(e)->Msg;
            Distribuer(m);
            return true;
        }
        return QObject::event(e);
    }

    void timerEvent(QTimerEvent* e) override
    {
        auto it = Minuteries.find(e->timerId());
        if (it == Minuteries.end()) {
            killTimer(e->timerId());
            return;
        }
        const TMinuterie t = it->second;
        if (!Cibles().contains(t.Fenetre)) {
            killTimer(e->timerId());
            Minuteries.erase(it);
            return;
        }
        ExecuterProtege([&] { SendMessage(t.Fenetre, WM_TIMER, WPARAM(t.Identifiant), 0); });
    }

    void Distribuer(TMsg& m)
    {
        ExecuterProtege([&] {
            TCrochetsFileMessages& c = CrochetsFileMessages();
            if (c.PreFiltre && c.PreFiltre(m))
                return;
            if (m.message == WM_QUIT && m.hwnd == 0) {
                if (c.Quitter)
                    c.Quitter(int(m.wParam));
                return;
            }
            SendMessage(m.hwnd, m.message, m.wParam, m.lParam);
        });
    }

    int Chercher(HWND f, quint64 id) const
    {
        for (const auto& [qt, t] : Minuteries)
            if (t.Fenetre == f && t.Identifiant == id)
                return qt;
        return 0;
    }

    std::map<int, TMinuterie> Minuteries;
};

TDistributeur* Distributeur()
{
    static TDistributeur* d = [] {
        auto* r = new TDistributeur;
        if (QCoreApplication::instance())
            r->moveToThread(QCoreApplication::instance()->thread());
        return r;
    }();
    return d;
}

} // namespace

TCrochetsFileMessages& CrochetsFileMessages()
{
    static TCrochetsFileMessages c;
    return c;
}

void ExecuterProtege(const std::function<void()>& AAction)
{
    try {
        AAction();
    } catch (...) {
        if (CrochetsFileMessages().Erreur)
            CrochetsFileMessages().Erreur(std::current_exception());
    }
}

// Registration happens on the main thread; PostMessage may look from any
// thread, hence the lock around writes and those reads.
void EnregistrerFenetre(HWND AFenetre, TCibleMessages* ACible)
{
    QMutexLocker verrou(&gVerrouFile);
    Cibles().insert(AFenetre, ACible);
}

void RetirerFenetre(HWND AFenetre)
{
    {
        QMutexLocker verrou(&gVerrouFile);
        Cibles().remove(AFenetre);
    }
    TDistributeur* d = Distributeur();
    for (auto it = d->Minuteries.begin(); it != d->Minuteries.end();) {
        if (it->second.Fenetre == AFenetre) {
            d->killTimer(it->first);
            it = d->Minuteries.erase(it);
        } else
            ++it;
    }
}

bool IsWindow(HWND AFenetre)
{
    return Cibles().contains(AFenetre);
}

LRESULT SendMessage(HWND AFenetre, Cardinal AMsg, WPARAM AWParam, LPARAM ALParam)
{
    TCibleMessages* c = Cibles().value(AFenetre, nullptr);
    if (!c)
        return 0;
    TMessage m;
    m.Msg = AMsg;
    m.WParam = AWParam;
    m.LParam = ALParam;
    c->TraiterMessage(m);
    return m.Result;
}

bool PostMessage(HWND AFenetre, Cardinal AMsg, WPARAM AWParam, LPARAM ALParam)
{
    {
        QMutexLocker verrou(&gVerrouFile);
        if (AFenetre != 0 && !Cibles().contains(AFenetre))
            return false;
    }
    TMsg m{AFenetre, AMsg, AWParam, ALParam};
    QCoreApplication::postEvent(Distributeur(), new TEvenementMessage(m));
    return true;
}

void PostQuitMessage(int ACode)
{
    TMsg m{0, WM_QUIT, WPARAM(ACode), 0};
    QCoreApplication::postEvent(Distributeur(), new TEvenementMessage(m));
}

HWND AllocateHWnd(TWndMethod AMethode)
{
    auto* f = new TFenetreCachee;
    f->Methode = AMethode;
    const HWND h = ++gNumeroFenetreCachee;
    EnregistrerFenetre(h, f);
    return h;
}

void DeallocateHWnd(HWND AFenetre)
{
    TCibleMessages* c = Cibles().value(AFenetre, nullptr);
    if (!c || AFenetre <= (quint64(1) << 62))
        return;
    RetirerFenetre(AFenetre);
    delete static_cast<TFenetreCachee*>(c);
}

quint64 SetTimer(HWND AFenetre, quint64 AIdentifiant, Cardinal AIntervalle)
{
    if (!Cibles().contains(AFenetre))
        return 0;
    TDistributeur* d = Distributeur();
    if (const int ancien = d->Chercher(AFenetre, AIdentifiant)) {
        d->killTimer(ancien);
        d->Minuteries.erase(ancien);
    }
    const int qt = d->startTimer(int(std::max<Cardinal>(AIntervalle, 1)));
    if (qt == 0)
        return 0;
    d->Minuteries[qt] = TDistributeur::TMinuterie{AFenetre, AIdentifiant};
    return AIdentifiant;
}

bool KillTimer(HWND AFenetre, quint64 AIdentifiant)
{
    TDistributeur* d = Distributeur();
    const int qt = d->Chercher(AFenetre, AIdentifiant);
    if (!qt)
        return false;
    d->killTimer(qt);
    d->Minuteries.erase(qt);
    return true;
}
