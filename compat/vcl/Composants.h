#pragma once
// Components: an owner that frees what it owns, names unique among the
// owner's components, a tag, and notification of what is being freed to
// whoever asked for it. Every component has a serial number, never reused;
// a guarded reference (TGarde) holds the number and finds the component only
// while it lives.

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Sets.h"
#include "compat/rtl/System.h"
#include "compat/vcl/Messages.h"
#include "compat/vclgraphics/Types.h"

#include <QList>
#include <QString>

namespace RS_Composants {
CV_RESOURCESTRING(Composants, SDuplicateName, "Un composant nommé %s existe déjà")
CV_RESOURCESTRING(Composants, SInvalidName, "« %s » n'est pas un nom de composant correct")
} // namespace RS_Composants

class EComponentError : public Exception { CV_EXCEPTION(EComponentError, Exception) };

CV_ENUM(TComponentStateItem, csLoading, csReading, csWriting, csDestroying, csDesigning, csAncestor, csUpdating,
        csFixups, csFreeNotification, csInline, csDesignInstance)
using TComponentState = TEnsemble<TComponentStateItem>;
CV_ENUM(TOperation, opInsert, opRemove)

class TComponent;

// The living component of a serial number, or nullptr.
TComponent* ComposantVivant(quint64 ANumero);

class TComponent : public TObject
{
    CV_CLASSE(TComponent, TObject)

    explicit TComponent(TComponent* AOwner = nullptr);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    void BeforeDestruction() override;

    TComponent* Owner() const { return FOwner; }
    Integer ComponentCount() const { return Integer(FComponents.size()); }
    TComponent* Components(Integer AIndice) const { return FComponents.value(AIndice); }
    Integer ComponentIndex() const { return FOwner ? Integer(FOwner->FComponents.indexOf(const_cast<TComponent*>(this))) : -1; }
    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);
    // Frees every owned component, last first.
    void DestroyComponents();

    const QString& Name() const { return FName; }
    // A name is empty or an identifier, unique (ignoring case) among the owner's components.
    virtual void SetName(const QString& ANom);
    NativeInt Tag() const { return FTag; }
    void SetTag(NativeInt ATag) { FTag = ATag; }
    // Ignoring case; nullptr for an empty name or none.
    TComponent* FindComponent(const QString& ANom) const;

    TComponentState ComponentState() const { return FComponentState; }
    bool EnDestruction() const { return FComponentState.Contient(TComponentStateItem::csDestroying); }
    bool EnChargement() const { return FComponentState.Contient(TComponentStateItem::csLoading); }
    void CommencerChargement() { FComponentState.Inclure(TComponentStateItem::csLoading); }
    // End of construction: clears csLoading.
    virtual void Loaded();

    // AComponent will be told (Notification opRemove) when this one is freed, and the other way round.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    quint64 Numero() const { return FNumero; }

protected:
    // Told of components inserted into or removed from the owner, and of
    // freed components that asked for it; the base passes it to the owned components.
    virtual void Notification(TComponent* AComponent, TOperation AOperation);
    void Destroying();

private:
    void Inserer(TComponent* AComponent);
    void Retirer(TComponent* AComponent);

    TComponent* FOwner = nullptr;
    QList<TComponent*> FComponents;
    QList<TComponent*> FFreeNotifies;
    QString FName;
    NativeInt FTag = 0;
    TComponentState FComponentState;
    quint64 FNumero = 0;
};

// A reference that answers nullptr once the component is freed.
template <class T>
class TGarde
{
public:
    TGarde() = default;
    TGarde(T* AObjet) : FNumero(AObjet ? AObjet->Numero() : 0) {}
    T* Get() const { return static_cast<T*>(ComposantVivant(FNumero)); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    quint64 Numero() const { return FNumero; }

private:
    quint64 FNumero = 0;
};

// Finders of components by global name (a form's name, say), asked in the
// order they were registered; the first that knows the name answers.
using TFindGlobalComponent = TComponent* (*)(const QString& AName);
void RegisterFindGlobalComponentProc(TFindGlobalComponent AFinder);
void UnregisterFindGlobalComponentProc(TFindGlobalComponent AFinder);
TComponent* FindGlobalComponent(const QString& AName);
