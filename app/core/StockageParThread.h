#pragma once
// Collections of objects that any thread may hand to an application
// service: each thread works on its own collection without locking it, and
// what a thread leaves behind when it ends is adopted by the thread that
// cleans up (the main thread running the service).

#include "app/core/ServicesApplication.h"

#include "transport/invocation/InvocateursMultiples.h"

#include "core/results/Resultat.h"

#include "compat/rtl/Methode.h"

#include <QList>
#include <QMutex>

#include <atomic>
#include <memory>
#include <thread>

// A list of objects that frees them when it owns them.
class TListeObjetsThread : public TObject
{
    CV_CLASSE(TListeObjetsThread, TObject)

    explicit TListeObjetsThread(bool APossede) : Possede(APossede) {}
    ~TListeObjetsThread() override;

    QList<TObject*> Objets;
    bool Possede;
};

class TStockageDonnees : public TObject
{
    CV_CLASSE(TStockageDonnees, TObject)

    explicit TStockageDonnees(TObject* AProprietaire) : FProprietaire(AProprietaire) {}

    // The calling thread's data.
    virtual TObject* GetDonnees() = 0;
    // Releases what threads that have ended left.
    virtual void Nettoyer() {}
    TObject* Proprietaire() const { return FProprietaire; }

private:
    TObject* FProprietaire;
};

// One entry: a thread and its data; the thread's end is seen through a flag
// that the thread's own exit clears.
struct TObjetDeThread
{
    std::thread::id Thread;
    std::shared_ptr<std::atomic<bool>> Vivant;
    TObject* Objet = nullptr;

    bool EstThreadCourant() const { return Thread == std::this_thread::get_id(); }
    bool EstThreadTermine() const { return !Vivant || !Vivant->load(); }
};

class TStockageParThread : public TStockageDonnees
{
    CV_CLASSE(TStockageParThread, TStockageDonnees)

    explicit TStockageParThread(TObject* AProprietaire) : TStockageDonnees(AProprietaire) {}
    // Frees every entry's data (LibererDonnee with whether it is the calling
    // thread's and whether its thread has ended).
    ~TStockageParThread() override;

    TObject* GetDonnees() override;
    void Nettoyer() override;
    Integer GetNombreThreads() const;

protected:
    virtual TObject* CreerDonnees() = 0;
    virtual void LibererDonnee(TObject* ADonnee, bool AThreadCourant, bool AThreadTermine);
    virtual void LibererDonneesThreadsTermines(const QList<TObject*>& ADonnees);

    mutable QMutex FVerrou;
    QList<TObjetDeThread> FObjetsParThread;
};

class TStockageObjetsParThread : public TStockageParThread
{
    CV_CLASSE(TStockageObjetsParThread, TStockageParThread)

    TStockageObjetsParThread(TObject* AProprietaire, bool APossedeObjets)
        : TStockageParThread(AProprietaire), FPossedeObjets(APossedeObjets)
    {
    }
    ~TStockageObjetsParThread() override;

    TListeObjetsThread* Liste() { return static_cast<TListeObjetsThread*>(GetDonnees()); }

protected:
    TObject* CreerDonnees() override { return Nouveau<TListeObjetsThread>(FPossedeObjets); }
    void LibererDonnee(TObject* ADonnee, bool AThreadCourant, bool AThreadTermine) override;
    void LibererDonneesThreadsTermines(const QList<TObject*>& ADonnees) override;

private:
    bool FPossedeObjets;
};

struct IServiceObjets : virtual IServiceCalvern
{
    CV_INTERFACE(IServiceObjets, IServiceCalvern, "{18A42DF6-FD3A-42BE-91E2-A95F1291FFD6}")
    virtual bool AjouterObjet(TObject* AObjet) = 0;
    virtual bool EnleverObjet(TObject* AObjet) = 0;
    virtual Integer IndiceObjet(TObject* AObjet) = 0;
};

using TypeProcSurErreurService = TMethode<void(const Ref<IErreur>&)>;

class TServiceCalvernAncienneFacon : public TServiceCalvernNonReentrant
{
    CV_CLASSE(TServiceCalvernAncienneFacon, TServiceCalvernNonReentrant)

    // Frees the storage at destruction when it is the storage's owner.
    explicit TServiceCalvernAncienneFacon(TStockageDonnees* AStockage);
    ~TServiceCalvernAncienneFacon() override;

    // Adopts what ended threads left, works, tells the error subscribers;
    // never asks to be called again at once.
    bool ExecuterService() override;
    // The subscribers told of each error.
    Ref<IInvocateurMultiple<TypeProcSurErreurService>> SurErreur() const { return FSurErreur; }

protected:
    virtual Ref<IErreur> TraiterDonnees() = 0;
    TStockageDonnees* Stockage() const { return FStockage; }

private:
    TStockageDonnees* FStockage;
    Ref<IInvocateurMultiple<TypeProcSurErreurService>> FSurErreur;
};

class TServiceObjets : public TServiceCalvernAncienneFacon, public virtual IServiceObjets
{
    CV_CLASSE(TServiceObjets, TServiceCalvernAncienneFacon)
    CV_INTERFACES(TServiceObjets, IServiceObjets)

    explicit TServiceObjets(TStockageObjetsParThread* AStockage) : TServiceCalvernAncienneFacon(AStockage) {}

    bool AjouterObjet(TObject* AObjet) override;
    bool EnleverObjet(TObject* AObjet) override;
    Integer IndiceObjet(TObject* AObjet) override;

protected:
    TListeObjetsThread* Liste() { return static_cast<TStockageObjetsParThread*>(Stockage())->Liste(); }
};

// The one service of class T, made on first Ajouter and registered under
// T::Declenchement / T::Priorite, active; freed at class finalisation.
template <class T>
class TSingletonServiceObjets : public TClasseFinalisable
{
public:
    static Ref<IServiceObjets> ObtenirService(bool ACreer)
    {
        Ref<IServiceObjets>& s = Service();
        if (!s && ACreer) {
            s = NouveauRef<IServiceObjets, T>();
            TServicesApplication::Ajouter(Ref<IServiceCalvern>(s), T::Declenchement, T::Priorite, true);
            TClasseFinalisable::Enregistrer<TSingletonServiceObjets<T>>();
        }
        return s;
    }
    static bool Ajouter(TObject* AObjet) { return ObtenirService(true)->AjouterObjet(AObjet); }
    static bool Enlever(TObject* AObjet)
    {
        const Ref<IServiceObjets> s = ObtenirService(false);
        return s && s->EnleverObjet(AObjet);
    }
    static void Finaliser()
    {
        Ref<IServiceObjets>& s = Service();
        if (s)
            TServicesApplication::Enlever(Ref<IServiceCalvern>(s));
        s = nullptr;
    }

private:
    static Ref<IServiceObjets>& Service()
    {
        static Ref<IServiceObjets> s;
        return s;
    }
};
