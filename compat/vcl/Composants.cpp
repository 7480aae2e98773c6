#include "compat/vcl/Composants.h"

#include <QHash>
#include <QList>

namespace {
quint64 gDernierNumero = 0;
QHash<quint64, TComponent*>& Vivants()
{
    static QHash<quint64, TComponent*> v;
    return v;
}

bool EstIdentifiant(const QString& s)
{
    if (s.isEmpty())
        return false;
    auto lettre = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; };
    if (!lettre(s[0]))
        return false;
    for (QChar c : s)
        if (!lettre(c) && !(c >= u'0' && c <= u'9'))
            return false;
    return true;
}
} // namespace

TComponent* ComposantVivant(quint64 ANumero)
{
    if (ANumero == 0)
        return nullptr;
    return Vivants().value(ANumero, nullptr);
}

TComponent::TComponent(TComponent* AOwner) : FNumero(++gDernierNumero)
{
    Vivants().insert(FNumero, this);
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    Destroying();
    // Those who asked are told first, while this object is whole.
    while (!FFreeNotifies.isEmpty()) {
        TComponent* c = FFreeNotifies.takeLast();
        c->FFreeNotifies.removeAll(this);
        if (c != FOwner)
            c->Notification(this, TOperation::opRemove);
    }
    DestroyComponents();
    if (FOwner)
        FOwner->RemoveComponent(this);
    Vivants().remove(FNumero);
}

void TComponent::BeforeDestruction()
{
    Destroying();
}

void TComponent::Destroying()
{
    if (EnDestruction())
        return;
    FComponentState.Inclure(TComponentStateItem::csDestroying);
    for (TComponent* c : FComponents)
        c->Destroying();
}

void TComponent::DestroyComponents()
{
    while (!FComponents.isEmpty()) {
        TComponent* c = FComponents.back();
        Retirer(c);
        Liberer(c);
    }
}

void TComponent::Inserer(TComponent* AComponent)
{
    FComponents.append(AComponent);
    AComponent->FOwner = this;
}

void TComponent::Retirer(TComponent* AComponent)
{
    FComponents.removeOne(AComponent);
    AComponent->FOwner = nullptr;
}

void TComponent::InsertComponent(TComponent* AComponent)
{
    if (!AComponent || AComponent->FOwner == this)
        return;
    if (!AComponent->FName.isEmpty() && FindComponent(AComponent->FName))
        throw EComponentError(RS_Composants::SDuplicateName, {AComponent->FName});
    if (AComponent->FOwner)
        AComponent->FOwner->RemoveComponent(AComponent);
    Inserer(AComponent);
    Notification(AComponent, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent)
{
    if (!AComponent || AComponent->FOwner != this)
        return;
    Notification(AComponent, TOperation::opRemove);
    Retirer(AComponent);
}

void TComponent::SetName(const QString& ANom)
{
    if (ANom == FName)
        return;
    if (!ANom.isEmpty() && !EstIdentifiant(ANom))
        throw EComponentError(RS_Composants::SInvalidName, {ANom});
    if (FOwner && !ANom.isEmpty()) {
        TComponent* autre = FOwner->FindComponent(ANom);
        if (autre && autre != this)
            throw EComponentError(RS_Composants::SDuplicateName, {ANom});
    }
    FName = ANom;
}

TComponent* TComponent::FindComponent(const QString& ANom) const
{
    if (ANom.isEmpty())
        return nullptr;
    for (TComponent* c : FComponents)
        if (c->FName.compare(ANom, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

void TComponent::Loaded()
{
    FComponentState.Exclure(TComponentStateItem::csLoading);
}

void TComponent::FreeNotification(TComponent* AComponent)
{
    if (!AComponent || AComponent == this)
        return;
    if (!FFreeNotifies.contains(AComponent))
        FFreeNotifies.append(AComponent);
    if (!AComponent->FFreeNotifies.contains(this))
        AComponent->FFreeNotifies.append(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent)
{
    if (!AComponent)
        return;
    FFreeNotifies.removeAll(AComponent);
    AComponent->FFreeNotifies.removeAll(this);
}

void TComponent::Notification(TComponent* AComponent, TOperation AOperation)
{
    if (AOperation == TOperation::opRemove && AComponent)
        RemoveFreeNotification(AComponent);
    // A copy: a handler may free components.
    const QList<TComponent*> possedes = FComponents;
    for (TComponent* c : possedes)
        if (c != AComponent && FComponents.contains(c))
            c->Notification(AComponent, AOperation);
}

namespace {
QList<TFindGlobalComponent>& ChercheursGlobaux()
{
    static QList<TFindGlobalComponent> chercheurs;
    return chercheurs;
}
} // namespace

void RegisterFindGlobalComponentProc(TFindGlobalComponent AFinder)
{
    if (AFinder && !ChercheursGlobaux().contains(AFinder))
        ChercheursGlobaux().append(AFinder);
}

void UnregisterFindGlobalComponentProc(TFindGlobalComponent AFinder) { ChercheursGlobaux().removeAll(AFinder); }

TComponent* FindGlobalComponent(const QString& AName)
{
    for (TFindGlobalComponent chercheur : ChercheursGlobaux())
        if (TComponent* trouve = chercheur(AName))
            return trouve;
    return nullptr;
}
