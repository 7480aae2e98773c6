#include "compat/vcl/ActnList.h"

#include "compat/vcl/Controls.h"
#include "compat/vcl/Menus.h"

namespace {
QList<TActionList*>& ToutesLesListes()
{
    static QList<TActionList*> l;
    return l;
}
} // namespace

TBasicAction::~TBasicAction()
{
    Destroying();
    // Clients let go of the action (they were told by free notification).
    FClients.clear();
}

bool TBasicAction::Execute()
{
    if (OnExecute) {
        OnExecute(this);
        return true;
    }
    return false;
}

bool TBasicAction::Update()
{
    if (OnUpdate) {
        OnUpdate(this);
        return true;
    }
    return false;
}

void TBasicAction::AjouterClient(TComponent* AClient)
{
    if (AClient && !FClients.contains(AClient)) {
        FClients.append(AClient);
        FreeNotification(AClient);
    }
}

void TBasicAction::RetirerClient(TComponent* AClient)
{
    FClients.removeAll(AClient);
}

void TBasicAction::Notification(TComponent* AComponent, TOperation AOperation)
{
    TComponent::Notification(AComponent, AOperation);
    if (AOperation == TOperation::opRemove)
        FClients.removeAll(AComponent);
}

void TBasicAction::Change()
{
    const QList<TComponent*> clients = FClients;
    for (TComponent* c : clients) {
        if (!FClients.contains(c))
            continue;
        if (auto* ctl = dynamic_cast<TControl*>(c))
            ctl->ActionChange(this);
        else if (auto* item = dynamic_cast<TMenuItem*>(c))
            item->ActionChange(this);
    }
}

TCustomAction::~TCustomAction()
{
    SetActionList(nullptr);
}

bool TCustomAction::Execute()
{
    if (!FEnabled)
        return false;
    if (FAutoCheck)
        SetChecked(!FChecked);
    if (FActionList && FActionList->OnExecute) {
        bool traite = false;
        FActionList->OnExecute(this, traite);
        if (traite)
            return true;
    }
    return TBasicAction::Execute();
}

bool TCustomAction::Update()
{
    if (FActionList && FActionList->OnUpdate) {
        bool traite = false;
        FActionList->OnUpdate(this, traite);
        if (traite)
            return true;
    }
    return TBasicAction::Update();
}

void TCustomAction::SetActionList(TActionList* AListe)
{
    if (AListe == FActionList)
        return;
    if (FActionList)
        FActionList->FActions.removeOne(this);
    FActionList = AListe;
    if (AListe)
        AListe->FActions.append(this);
}

void TCustomAction::SetCaption(const QString& v)
{
    if (v == FCaption)
        return;
    FCaption = v;
    Change();
}

void TCustomAction::SetEnabled(bool v)
{
    if (v == FEnabled)
        return;
    FEnabled = v;
    Change();
}

void TCustomAction::SetChecked(bool v)
{
    if (v == FChecked)
        return;
    FChecked = v;
    if (v && FGroupIndex > 0 && FActionList)
        for (TCustomAction* a : FActionList->FActions)
            if (a != this && a->FGroupIndex == FGroupIndex)
                a->SetChecked(false);
    Change();
}

void TCustomAction::SetVisible(bool v)
{
    if (v == FVisible)
        return;
    FVisible = v;
    Change();
}

void TCustomAction::SetHint(const QString& v)
{
    if (v == FHint)
        return;
    FHint = v;
    Change();
}

void TCustomAction::SetImageIndex(Integer v)
{
    if (v == FImageIndex)
        return;
    FImageIndex = v;
    Change();
}

void TCustomAction::SetShortCut(Word v)
{
    if (v == FShortCut)
        return;
    FShortCut = v;
    Change();
}

TActionList::TActionList(TComponent* AOwner) : TComponent(AOwner)
{
    ToutesLesListes().append(this);
}

TActionList::~TActionList()
{
    ToutesLesListes().removeOne(this);
    const QList<TCustomAction*> actions = FActions;
    for (TCustomAction* a : actions)
        a->FActionList = nullptr;
    FActions.clear();
}

const QList<TActionList*>& TActionList::Listes()
{
    return ToutesLesListes();
}

void TActionList::UpdateActions()
{
    if (!FActif)
        return;
    const QList<TCustomAction*> actions = FActions;
    for (TCustomAction* a : actions)
        if (FActions.contains(a))
            a->Update();
}
