#include "core/xi/Publisher.h"

#include "core/xi/BaseXi.h"

#include <QVarLengthArray>

QString ElementEvenementOperation(TypeOperation AOperation)
{
    switch (AOperation) {
    case TypeOperation::cNotifGenerique:
        return QStringLiteral("NotifGenerique");
    case TypeOperation::cNotifAvantCreation:
        return QStringLiteral("AvantCreation");
    case TypeOperation::cNotifApresCreation:
        return QStringLiteral("ApresCreation");
    case TypeOperation::cNotifAvantModification:
        return QStringLiteral("AvantModification");
    case TypeOperation::cNotifApresModification:
        return QStringLiteral("ApresModification");
    case TypeOperation::cNotifAvantSuppression:
        return QStringLiteral("AvantSuppression");
    case TypeOperation::cNotifApresSuppression:
        return QStringLiteral("ApresSuppression");
    }
    return QString();
}

// ---------------------------------------------------------------------------
// Nodes

TNoeudEvenement::TNoeudEvenement(TNoeudEvenement* AParent, const QString& AContenu)
    : FContenu(AContenu), FParent(AParent), FNiveau(AParent ? AParent->FNiveau + 1 : 0), FHashContenu(HashContenu(AContenu))
{
}

TNoeudEvenement::~TNoeudEvenement()
{
    for (TNoeudEvenement* n : std::as_const(FSuffixes))
        Liberer(n);
}

Integer TNoeudEvenement::HashContenu(const QString& AContenu)
{
    // Path elements of one level often share their beginning (class names,
    // "Avant..."/"Apres..."): the end tells them apart.
    const qsizetype n = AContenu.size();
    quint32 h = quint32(n);
    for (qsizetype i = n - 1; i >= 0 && i >= n - 4; --i)
        h = h * 31u + AContenu.at(i).unicode();
    return Integer(h);
}

TNoeudEvenement* TNoeudEvenement::Suffixe(const QString& AContenu, Integer AHash) const
{
    for (TNoeudEvenement* n : FSuffixes)
        if (n->FHashContenu == AHash && n->FContenu == AContenu)
            return n;
    return nullptr;
}

// ---------------------------------------------------------------------------
// TPublisher

TPublisher::TPublisher() : FRacine(Nouveau<TNoeudEvenement>())
{
}

TPublisher::~TPublisher()
{
    Liberer(FRacine);
}

TNoeudEvenement* TPublisher::Trouver(const TStringDynArray& AEvenement, bool ACompterDesactivations) const
{
    TNoeudEvenement* noeud = FRacine;
    for (;;) {
        if (ACompterDesactivations && noeud->Desactive())
            return nullptr;
        if (noeud->FNiveau >= AEvenement.size())
            return noeud;
        const QString& element = AEvenement.at(noeud->FNiveau);
        TNoeudEvenement* suivant = noeud->Suffixe(element, TNoeudEvenement::HashContenu(element));
        if (!suivant)
            return noeud;
        noeud = suivant;
    }
}

TNoeudEvenement* TPublisher::Creer(const TStringDynArray& AEvenement, TNoeudEvenement* ADepart)
{
    TNoeudEvenement* noeud = ADepart ? ADepart : FRacine;
    while (noeud->FNiveau < AEvenement.size()) {
        const QString& element = AEvenement.at(noeud->FNiveau);
        const Integer hash = TNoeudEvenement::HashContenu(element);
        TNoeudEvenement* suivant = noeud->Suffixe(element, hash);
        if (!suivant) {
            suivant = Nouveau<TNoeudEvenement>(noeud, element);
            noeud->FSuffixes.append(suivant);
        }
        noeud = suivant;
    }
    return noeud;
}

bool TPublisher::Abonner(const TypeCallbackNotification& ACallback, const TStringDynArray& AEvenement)
{
    TNoeudEvenement* noeud = Creer(AEvenement);
    if (noeud->FCallbacks.contains(ACallback))
        return false;
    noeud->FCallbacks.append(ACallback);
    return true;
}

bool TPublisher::Desabonner(const TypeCallbackNotification& ACallback, const TStringDynArray& AEvenement)
{
    TNoeudEvenement* noeud = Trouver(AEvenement, false);
    if (!noeud)
        return false;
    if (noeud->FCallbacks.removeAll(ACallback) == 0)
        return false;
    Cleanup(noeud);
    return true;
}

void TPublisher::ActivationEvenement(const TStringDynArray& AEvenement, bool AVal)
{
    TNoeudEvenement* noeud = Creer(AEvenement, Trouver(AEvenement, false));
    if (AVal)
        --noeud->FNbDesactivations;
    else
        ++noeud->FNbDesactivations;
    Cleanup(noeud);
}

void TPublisher::Cleanup(TNoeudEvenement* ANoeud)
{
    if (FNbLivraisons > 0) {
        // The delivery holds pointers to this node and its ancestors.
        FNettoyageDiffere = true;
        return;
    }
    while (ANoeud && ANoeud->FParent && ANoeud->Inutile()) {
        TNoeudEvenement* parent = ANoeud->FParent;
        parent->FSuffixes.removeOne(ANoeud);
        Liberer(ANoeud);
        ANoeud = parent;
    }
}

void TPublisher::NettoyerArbre(TNoeudEvenement* ANoeud)
{
    for (qsizetype i = ANoeud->FSuffixes.size() - 1; i >= 0; --i) {
        TNoeudEvenement* n = ANoeud->FSuffixes.at(i);
        NettoyerArbre(n);
        if (n->Inutile()) {
            ANoeud->FSuffixes.removeAt(i);
            Liberer(n);
        }
    }
}

void TPublisher::Notifier(const TStringDynArray& AEvenement, void* AArg)
{
    TNoeudEvenement* noeud = Trouver(AEvenement, true);
    if (!noeud)
        return;

    QVarLengthArray<TNoeudEvenement*, 8> noeuds;
    for (TNoeudEvenement* n = noeud; n; n = n->FParent)
        noeuds.append(n);

    struct TLivraison
    {
        TPublisher* P;
        explicit TLivraison(TPublisher* AP) : P(AP) { ++P->FNbLivraisons; }
        ~TLivraison()
        {
            if (--P->FNbLivraisons == 0 && P->FNettoyageDiffere) {
                P->FNettoyageDiffere = false;
                P->NettoyerArbre(P->FRacine);
            }
        }
    } livraison(this);

    for (TNoeudEvenement* n : noeuds) {
        // Subscribers added during the delivery wait for the next one.
        const QList<TypeCallbackNotification> callbacks = n->FCallbacks;
        if (callbacks.isEmpty())
            continue;
        const TStringDynArray relatif = n->FNiveau == 0 ? AEvenement : AEvenement.mid(n->FNiveau);
        for (const TypeCallbackNotification& c : callbacks)
            c(this, relatif, AArg);
    }
}

// ---------------------------------------------------------------------------
// Standard publishers

void TPublisherStd::InhiberEvenementsBase()
{
    ActivationEvenement({CEvenementAPI}, false);
}

void TPublisherStd::DesinhiberEvenementsBase()
{
    ActivationEvenement({CEvenementAPI}, true);
}

void TPublisherParametresBase::InhiberEvenementsBase()
{
    TPublisherStd::InhiberEvenementsBase();
    ActivationEvenement({CEvenementParametresBase}, false);
}

void TPublisherParametresBase::DesinhiberEvenementsBase()
{
    ActivationEvenement({CEvenementParametresBase}, true);
    TPublisherStd::DesinhiberEvenementsBase();
}

TStringDynArray TPublisherParametresBase::CheminParametreBase(const TObject* AParametreBase, TypeOperation AOperation,
                                                              const QString& ANomParametre)
{
    TStringDynArray chemin{CEvenementParametresBase, AParametreBase ? AParametreBase->ClassName() : QString()};
    if (AOperation != TypeOperation::cNotifGenerique) {
        chemin.append(ElementEvenementOperation(AOperation));
        if (!ANomParametre.isEmpty())
            chemin.append(ANomParametre);
    }
    return chemin;
}

void TPublisherParametresBase::NotifierParametreBase(TParametresBase* AParametreBase, TypeOperation AOperation,
                                                     const QString& ANomParametre, void* AArg)
{
    Notifier(CheminParametreBase(AParametreBase, AOperation, ANomParametre), AArg);
}

bool TPublisherParametresBase::GestionAbonnementParametreBase(bool AAbonner, const TypeCallbackNotification& ACallback,
                                                              TParametresBase* AParametreBase, const QString& ANomParametre,
                                                              TypeOperation AOperation)
{
    const TStringDynArray chemin = CheminParametreBase(AParametreBase, AOperation, ANomParametre);
    return AAbonner ? Abonner(ACallback, chemin) : Desabonner(ACallback, chemin);
}

// ---------------------------------------------------------------------------
// TPublisherBaseXi

bool TPublisherBaseXi::EvenementsSuspendus()
{
    return FBase && FBase->EnTransaction();
}

void TPublisherBaseXi::InhiberEvenementsBase()
{
    TPublisherParametresBase::InhiberEvenementsBase();
    ++FNbInhibitions;
    ActivationEvenement({CEvenementXICS}, false);
}

void TPublisherBaseXi::DesinhiberEvenementsBase()
{
    --FNbInhibitions;
    ActivationEvenement({CEvenementXICS}, true);
    TPublisherParametresBase::DesinhiberEvenementsBase();
}

void TPublisherBaseXi::NotifierParametreBase(TParametresBase* AParametreBase, TypeOperation AOperation,
                                             const QString& ANomParametre, void* AArg)
{
    if (EvenementsSuspendus())
        return;
    try {
        TPublisherParametresBase::NotifierParametreBase(AParametreBase, AOperation, ANomParametre, AArg);
    } catch (...) {
        // A screen that fails to refresh must not undo a committed change.
    }
}

bool TPublisherBaseXi::AbonnerTable(const TypeCallbackNotificationXi& ACallback, TXiClientServeur_* ATable)
{
    QList<TypeCallbackNotificationXi>& liste = FAbonnementsTables[ATable];
    if (liste.contains(ACallback))
        return false;
    liste.append(ACallback);
    return true;
}

bool TPublisherBaseXi::DesabonnerTable(const TypeCallbackNotificationXi& ACallback, TXiClientServeur_* ATable)
{
    const auto it = FAbonnementsTables.find(ATable);
    if (it == FAbonnementsTables.end())
        return false;
    const bool retire = it->removeAll(ACallback) > 0;
    if (it->isEmpty())
        FAbonnementsTables.erase(it);
    return retire;
}

void TPublisherBaseXi::Livrer(TXiClientServeur_* ATable, const TypeOperationXi& AOperation)
{
    const auto it = FAbonnementsTables.constFind(ATable);
    if (it == FAbonnementsTables.cend())
        return;
    const QList<TypeCallbackNotificationXi> callbacks = *it;
    for (const TypeCallbackNotificationXi& c : callbacks) {
        // A subscriber that left during this delivery may be gone already.
        const auto courant = FAbonnementsTables.constFind(ATable);
        if (courant == FAbonnementsTables.cend())
            return;
        if (!courant->contains(c))
            continue;
        try {
            c(AOperation);
        } catch (...) {
            // One failing subscriber must not keep the others stale.
        }
    }
}

void TPublisherBaseXi::NotifierTable(TXiClientServeur_* ATable, TypeOperation AOperation, const TCardinalDynArray& ANumeros,
                                     const TypeEnregistrementsXi& AArticles)
{
    if (EvenementsSuspendus() || Inhibe())
        return;
    TypeOperationXi operation;
    operation.Operation = AOperation;
    operation.Table = ATable;
    operation.Numeros = ANumeros;
    operation.Articles = AArticles;
    if (ATable)
        Livrer(ATable, operation);
    Livrer(nullptr, operation);
}
