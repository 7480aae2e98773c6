#include "app/core/StockageParThread.h"

namespace {
// Cleared when the thread's storage goes away: the thread has ended.
std::shared_ptr<std::atomic<bool>> DrapeauThread()
{
    struct TDrapeau
    {
        std::shared_ptr<std::atomic<bool>> Vivant = std::make_shared<std::atomic<bool>>(true);
        ~TDrapeau() { *Vivant = false; }
    };
    thread_local TDrapeau d;
    return d.Vivant;
}
} // namespace

TListeObjetsThread::~TListeObjetsThread()
{
    if (Possede)
        for (TObject* o : Objets)
            Liberer(o);
}

TStockageParThread::~TStockageParThread()
{
    // The derived class has gone: its LibererDonnee is no longer reachable,
    // so the derived destructors release first (TStockageObjetsParThread).
    QMutexLocker verrou(&FVerrou);
    for (const TObjetDeThread& e : FObjetsParThread)
        Liberer(e.Objet);
    FObjetsParThread.clear();
}

TObject* TStockageParThread::GetDonnees()
{
    QMutexLocker verrou(&FVerrou);
    for (const TObjetDeThread& e : FObjetsParThread)
        if (e.EstThreadCourant() && !e.EstThreadTermine())
            return e.Objet;
    TObjetDeThread e{std::this_thread::get_id(), DrapeauThread(), CreerDonnees()};
    FObjetsParThread.append(e);
    return e.Objet;
}

void TStockageParThread::Nettoyer()
{
    QList<TObject*> termines;
    {
        QMutexLocker verrou(&FVerrou);
        for (qsizetype i = FObjetsParThread.size() - 1; i >= 0; --i)
            if (FObjetsParThread.at(i).EstThreadTermine()) {
                termines.prepend(FObjetsParThread.at(i).Objet);
                FObjetsParThread.removeAt(i);
            }
    }
    if (!termines.isEmpty())
        LibererDonneesThreadsTermines(termines);
}

Integer TStockageParThread::GetNombreThreads() const
{
    QMutexLocker verrou(&FVerrou);
    return Integer(FObjetsParThread.size());
}

void TStockageParThread::LibererDonnee(TObject* ADonnee, bool, bool)
{
    Liberer(ADonnee);
}

void TStockageParThread::LibererDonneesThreadsTermines(const QList<TObject*>& ADonnees)
{
    for (TObject* d : ADonnees)
        LibererDonnee(d, false, true);
}

TStockageObjetsParThread::~TStockageObjetsParThread()
{
    QMutexLocker verrou(&FVerrou);
    for (const TObjetDeThread& e : FObjetsParThread)
        LibererDonnee(e.Objet, e.EstThreadCourant(), e.EstThreadTermine());
    FObjetsParThread.clear();
}

void TStockageObjetsParThread::LibererDonnee(TObject* ADonnee, bool AThreadCourant, bool AThreadTermine)
{
    auto* liste = static_cast<TListeObjetsThread*>(ADonnee);
    // Another thread still running may still use its objects.
    if (!AThreadCourant && !AThreadTermine)
        liste->Possede = false;
    Liberer(liste);
}

void TStockageObjetsParThread::LibererDonneesThreadsTermines(const QList<TObject*>& ADonnees)
{
    if (FPossedeObjets && !ADonnees.isEmpty()) {
        TListeObjetsThread* mienne = Liste();
        for (TObject* d : ADonnees) {
            auto* liste = static_cast<TListeObjetsThread*>(d);
            for (TObject* o : liste->Objets)
                if (!mienne->Objets.contains(o))
                    mienne->Objets.append(o);
            liste->Possede = false;
        }
    }
    for (TObject* d : ADonnees)
        Liberer(d);
}

TServiceCalvernAncienneFacon::TServiceCalvernAncienneFacon(TStockageDonnees* AStockage)
    : FStockage(AStockage), FSurErreur(TInvocateurMultiple::CreerPourType<TypeProcSurErreurService>())
{
}

TServiceCalvernAncienneFacon::~TServiceCalvernAncienneFacon()
{
    SetActif(false);
    if (FStockage && FStockage->Proprietaire() == this)
        Liberer(FStockage);
}

bool TServiceCalvernAncienneFacon::ExecuterService()
{
    FStockage->Nettoyer();
    if (const Ref<IErreur> erreur = TraiterDonnees())
        FSurErreur->Invocateur()(erreur);
    return true;
}

bool TServiceObjets::AjouterObjet(TObject* AObjet)
{
    TListeObjetsThread* l = Liste();
    if (l->Objets.contains(AObjet))
        return false;
    l->Objets.append(AObjet);
    return true;
}

bool TServiceObjets::EnleverObjet(TObject* AObjet)
{
    return Liste()->Objets.removeOne(AObjet);
}

Integer TServiceObjets::IndiceObjet(TObject* AObjet)
{
    return Integer(Liste()->Objets.indexOf(AObjet));
}
