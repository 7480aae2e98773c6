#pragma once
// Actions: a command with its caption, state and handlers, shared by the
// menu items and controls linked to it; lists of actions updated when the
// application is idle.

#include "compat/vcl/Composants.h"

#include <QList>

class TImageList;
class TBasicAction;

using TActionEvent = TMethode<void(TBasicAction*, bool&)>;

class TBasicAction : public TComponent
{
    CV_CLASSE(TBasicAction, TComponent)

    explicit TBasicAction(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    ~TBasicAction() override;

    // OnExecute (or the list's); answers whether something handled it.
    virtual bool Execute();
    // OnUpdate (or the list's); answers whether something handled it.
    virtual bool Update();

    TNotifyEvent OnExecute;
    TNotifyEvent OnUpdate;

    // Clients are told when a property changes.
    void AjouterClient(TComponent* AClient);
    void RetirerClient(TComponent* AClient);
    const QList<TComponent*>& Clients() const { return FClients; }

protected:
    void Change();
    void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
    QList<TComponent*> FClients;
};

class TActionList;

class TCustomAction : public TBasicAction
{
    CV_CLASSE(TCustomAction, TBasicAction)

    explicit TCustomAction(TComponent* AOwner = nullptr) : TBasicAction(AOwner) {}
    ~TCustomAction() override;

    bool Execute() override;
    bool Update() override;

    TActionList* ActionList() const { return FActionList; }
    void SetActionList(TActionList* AListe);
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& v);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool v);
    bool Checked() const { return FChecked; }
    // Checking one action of a group unchecks the others of its list.
    void SetChecked(bool v);
    bool Visible() const { return FVisible; }
    void SetVisible(bool v);
    const QString& Hint() const { return FHint; }
    void SetHint(const QString& v);
    Integer ImageIndex() const { return FImageIndex; }
    void SetImageIndex(Integer v);
    Word ShortCut() const { return FShortCut; }
    void SetShortCut(Word v);
    Integer GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(Integer v) { FGroupIndex = v; }
    bool AutoCheck() const { return FAutoCheck; }
    void SetAutoCheck(bool v) { FAutoCheck = v; }
    const QString& Category() const { return FCategory; }
    void SetCategory(const QString& v) { FCategory = v; }

private:
    friend class TActionList;
    TActionList* FActionList = nullptr;
    QString FCaption, FHint, FCategory;
    bool FEnabled = true, FChecked = false, FVisible = true, FAutoCheck = false;
    Integer FImageIndex = -1, FGroupIndex = 0;
    Word FShortCut = 0;
};

class TAction : public TCustomAction
{
    CV_CLASSE(TAction, TCustomAction)
    explicit TAction(TComponent* AOwner = nullptr) : TCustomAction(AOwner) {}
};

class TActionList : public TComponent
{
    CV_CLASSE(TActionList, TComponent)

    explicit TActionList(TComponent* AOwner = nullptr);
    ~TActionList() override;

    Integer ActionCount() const { return Integer(FActions.size()); }
    TCustomAction* Actions(Integer i) const { return FActions.value(i); }
    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* AImages) { FImages = AImages; }
    bool State() const { return FActif; }
    void SetState(bool AActif) { FActif = AActif; }

    // Updates every action (the list's OnUpdate may handle each first).
    void UpdateActions();
    TActionEvent OnUpdate;
    TActionEvent OnExecute;

    // Every living list, for the application's idle update.
    static const QList<TActionList*>& Listes();

private:
    friend class TCustomAction;
    QList<TCustomAction*> FActions;
    TImageList* FImages = nullptr;
    bool FActif = true;
};
