#pragma once
// Publish/subscribe. Screens, caches and lists learn of changes without the
// code that changes things knowing them.
//
// TPublisher: events are paths of texts ("PARAMBASE" / class / operation /
// setting). A subscriber of a path receives every event whose path begins
// with it, with the rest of the path; a subscriber of the root receives
// everything. Any node of the path tree can be switched off, which silences
// every event passing through it; switching off nests.
//
// TPublisherBaseXi (one per base) adds a flat channel for table changes:
// subscribers per table, or for all tables, receive a TypeOperationXi each
// time a table creates, modifies or deletes articles. Nothing is delivered
// while a transaction of the base is in progress or while the base's events
// are inhibited.
//
//   publisher->Abonner(TypeCallbackNotification::De<&TEcran::Changement>(ecran),
//                      {CEvenementParametresBase, u"TParametresTemps"_s});
//
// Main thread only. A subscriber may subscribe, unsubscribe and publish from
// inside a delivery: the nodes and lists being delivered stay valid until the
// delivery has finished.

#include "core/xi/XiClientServeur.h"

#include "compat/rtl/Methode.h"

#include <QHash>
#include <QList>
#include <QString>

class TPublisher;
class TParametresBase;
class TBaseXi;

// Sender, path below the subscription, the event's argument.
using TypeCallbackNotification = TMethode<void(TPublisher*, const TStringDynArray&, void*)>;

CV_ENUM(TypeOperation, cNotifGenerique, cNotifAvantCreation, cNotifApresCreation, cNotifAvantModification,
        cNotifApresModification, cNotifAvantSuppression, cNotifApresSuppression)

// The path element of an operation: "NotifGenerique", "AvantCreation"...
QString ElementEvenementOperation(TypeOperation AOperation);

// Standard roots.
inline const QString CEvenementXICS = QStringLiteral("XICS");
inline const QString CEvenementParametresBase = QStringLiteral("PARAMBASE");
inline const QString CEvenementAPI = QStringLiteral("API");
inline const QString CEvenementParametreUtilisateur = QStringLiteral("ParametreUtilisateur");

// One node of the path tree; owns its children.
class TNoeudEvenement : public TObject
{
    CV_CLASSE(TNoeudEvenement, TObject)

    TNoeudEvenement() = default;
    TNoeudEvenement(TNoeudEvenement* AParent, const QString& AContenu);
    ~TNoeudEvenement() override;
    TNoeudEvenement(const TNoeudEvenement&) = delete;
    TNoeudEvenement& operator=(const TNoeudEvenement&) = delete;

    static Integer HashContenu(const QString& AContenu);
    // The child for that element, nil when none.
    TNoeudEvenement* Suffixe(const QString& AContenu, Integer AHash) const;
    bool Desactive() const { return FNbDesactivations > 0; }
    // Nothing keeps it: not switched off (nor switched on more than off), no
    // subscriber, no child.
    bool Inutile() const { return FNbDesactivations == 0 && FCallbacks.isEmpty() && FSuffixes.isEmpty(); }

    QString FContenu;
    Integer FNbDesactivations = 0;
    TNoeudEvenement* FParent = nullptr;
    Integer FNiveau = 0;
    Integer FHashContenu = 0;
    QList<TNoeudEvenement*> FSuffixes;
    QList<TypeCallbackNotification> FCallbacks;
};

class TPublisher : public TObject
{
    CV_CLASSE(TPublisher, TObject)

    TPublisher();
    ~TPublisher() override;
    TPublisher(const TPublisher&) = delete;
    TPublisher& operator=(const TPublisher&) = delete;

    // False when the callback already subscribes to that exact path.
    bool Abonner(const TypeCallbackNotification& ACallback, const TStringDynArray& AEvenement);
    bool AbonnerATout(const TypeCallbackNotification& ACallback) { return Abonner(ACallback, {}); }
    // Removes the callback from the deepest existing node along the path;
    // true when it was there.
    bool Desabonner(const TypeCallbackNotification& ACallback, const TStringDynArray& AEvenement);
    // false switches the path off once more, true undoes one switching off.
    void ActivationEvenement(const TStringDynArray& AEvenement, bool AVal);
    // Deepest subscribers first, the root's last. A subscriber's exception
    // leaves at once; later subscribers are not called.
    void Notifier(const TStringDynArray& AEvenement, void* AArg);

    TNoeudEvenement* Racine() const { return FRacine; }

protected:
    // The deepest existing node along the path; with ACompterDesactivations,
    // nil when a switched-off node lies on the way.
    TNoeudEvenement* Trouver(const TStringDynArray& AEvenement, bool ACompterDesactivations) const;
    // The node of exactly that path, created with its missing ancestors.
    TNoeudEvenement* Creer(const TStringDynArray& AEvenement, TNoeudEvenement* ADepart = nullptr);
    // Removes the node and then its ancestors while nothing keeps them;
    // during a delivery the removal waits for its end.
    void Cleanup(TNoeudEvenement* ANoeud);

private:
    void NettoyerArbre(TNoeudEvenement* ANoeud);

    TNoeudEvenement* FRacine;
    // Deliveries in progress (nested when a subscriber publishes).
    Integer FNbLivraisons = 0;
    bool FNettoyageDiffere = false;
};

class TPublisherStd : public TPublisher
{
    CV_CLASSE(TPublisherStd, TPublisher)

    TPublisherStd() = default;

    // Events held back (a transaction of the base in progress).
    virtual bool EvenementsSuspendus() = 0;
    virtual void InhiberEvenementsBase();
    virtual void DesinhiberEvenementsBase();

    bool BlocageApi() const { return FCompteurBlocageApi > 0; }

    Integer FCompteurInhibationAffichage = 0;
    Integer FCompteurBlocageApi = 0;
};

class TPublisherParametresBase : public TPublisherStd
{
    CV_CLASSE(TPublisherParametresBase, TPublisherStd)

    TPublisherParametresBase() = default;

    void InhiberEvenementsBase() override;
    void DesinhiberEvenementsBase() override;
    virtual void NotifierParametreBase(TParametresBase* AParametreBase, TypeOperation AOperation, const QString& ANomParametre,
                                       void* AArg);

    // Subscribes (AAbonner) or unsubscribes the callback on the path of that
    // parameter event; the answer of Abonner or Desabonner.
    bool GestionAbonnementParametreBase(bool AAbonner, const TypeCallbackNotification& ACallback,
                                        TParametresBase* AParametreBase, const QString& ANomParametre,
                                        TypeOperation AOperation);

    // "PARAMBASE", the class name, then, unless the operation is
    // cNotifGenerique, its element and the setting's name when given.
    static TStringDynArray CheminParametreBase(const TObject* AParametreBase, TypeOperation AOperation,
                                               const QString& ANomParametre);
};

// ---------------------------------------------------------------------------
// Table changes.

struct TypeOperationXi
{
    TypeOperation Operation = TypeOperation::cNotifGenerique;
    TXiClientServeur_* Table = nullptr;
    // Before a creation: one 0; otherwise the numbers concerned.
    TCardinalDynArray Numeros;
    // Before a creation or a modification: the new record.
    TypeEnregistrementsXi Articles;

    bool EstAvant() const
    {
        return Operation == TypeOperation::cNotifAvantCreation || Operation == TypeOperation::cNotifAvantModification ||
               Operation == TypeOperation::cNotifAvantSuppression;
    }
    bool EstApres() const
    {
        return Operation == TypeOperation::cNotifApresCreation || Operation == TypeOperation::cNotifApresModification ||
               Operation == TypeOperation::cNotifApresSuppression;
    }
};

using TypeCallbackNotificationXi = TMethode<void(const TypeOperationXi&)>;

class TPublisherBaseXi : public TPublisherParametresBase
{
    CV_CLASSE(TPublisherBaseXi, TPublisherParametresBase)

    explicit TPublisherBaseXi(TBaseXi* ABase) : FBase(ABase) {}

    // A transaction of the base is in progress.
    bool EvenementsSuspendus() override;
    // Inhibitions nest: table events stay held back until every inhibition
    // has been released, as the "XICS" node does.
    void InhiberEvenementsBase() override;
    void DesinhiberEvenementsBase() override;
    bool Inhibe() const { return FNbInhibitions > 0; }

    // Not delivered during a transaction; a subscriber's exception is
    // swallowed.
    void NotifierParametreBase(TParametresBase* AParametreBase, TypeOperation AOperation, const QString& ANomParametre,
                               void* AArg) override;

    // A nil table stands for every table. AbonnerTable answers false when the
    // callback is already there; DesabonnerTable true when it was removed.
    bool AbonnerTable(const TypeCallbackNotificationXi& ACallback, TXiClientServeur_* ATable);
    bool DesabonnerTable(const TypeCallbackNotificationXi& ACallback, TXiClientServeur_* ATable);
    // The table's subscribers, then those of every table, each call guarded.
    // A subscriber removed during the delivery is not called after its
    // removal.
    void NotifierTable(TXiClientServeur_* ATable, TypeOperation AOperation, const TCardinalDynArray& ANumeros,
                       const TypeEnregistrementsXi& AArticles);

    TBaseXi* Base() const { return FBase; }

private:
    void Livrer(TXiClientServeur_* ATable, const TypeOperationXi& AOperation);

    TBaseXi* FBase;
    Integer FNbInhibitions = 0;
    QHash<TXiClientServeur_*, QList<TypeCallbackNotificationXi>> FAbonnementsTables;
};
