#include "compat/vcl/ApplicationTest.h"

#include "compat/vcl/ExtCtrls.h"

#include <gtest/gtest.h>

// Outside the anonymous namespace: a declared class has a linkage of its own.
namespace essais_vcl {
struct Observateur : TComponent
{
    CV_CLASSE(Observateur, TComponent)
    explicit Observateur(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    QList<QString> Retraits;
    void Notification(TComponent* c, TOperation op) override
    {
        TComponent::Notification(c, op);
        if (op == TOperation::opRemove)
            Retraits.append(c->Name());
    }
};
} // namespace essais_vcl
using essais_vcl::Observateur;

namespace {


TEST(Composant, LeProprietaireLibereCeQuIlPossedeEtLesNomsSontUniques)
{
    Observateur* proprietaire = Nouveau<Observateur>();
    TComponent* a = Nouveau<TComponent>(proprietaire);
    a->SetName(QStringLiteral("Premier"));
    TComponent* b = Nouveau<TComponent>(proprietaire);
    EXPECT_THROW(b->SetName(QStringLiteral("PREMIER")), EComponentError);
    EXPECT_THROW(b->SetName(QStringLiteral("1abc")), EComponentError);
    b->SetName(QStringLiteral("Second"));
    b->SetTag(42);
    EXPECT_EQ(proprietaire->ComponentCount(), 2);
    EXPECT_EQ(proprietaire->FindComponent(QStringLiteral("second")), b);
    EXPECT_EQ(b->ComponentIndex(), 1);
    const TGarde<TComponent> garde(a);
    Liberer(a);
    EXPECT_EQ(garde.Get(), nullptr);
    EXPECT_EQ(proprietaire->ComponentCount(), 1);
    EXPECT_EQ(proprietaire->Retraits, QList<QString>{QStringLiteral("Premier")});
    const TGarde<TComponent> gardeB(b);
    Liberer(proprietaire);
    EXPECT_EQ(gardeB.Get(), nullptr);
}

TEST(Composant, NotificationDeLiberationDansLesDeuxSens)
{
    Observateur* o = Nouveau<Observateur>();
    TComponent* c = Nouveau<TComponent>();
    c->SetName(QStringLiteral("Surveille"));
    c->FreeNotification(o);
    Liberer(c);
    EXPECT_EQ(o->Retraits, QList<QString>{QStringLiteral("Surveille")});
    // The other way: the observer goes first, the watched one does not call it.
    TComponent* d = Nouveau<TComponent>();
    d->FreeNotification(o);
    Liberer(o);
    Liberer(d);
}

} // namespace
