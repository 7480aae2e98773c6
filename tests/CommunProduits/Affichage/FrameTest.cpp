#include "CommunProduits/Affichage/CVFrame.h"
#include "CommunProduits/Affichage/CVSkinPanel.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QThread>

#include <functional>

#include <gtest/gtest.h>

// Outside the anonymous namespace: a declared class has a linkage of its own.
namespace essais_affichage {
class TFrameJournal : public TCVSkinFrame
{
    CV_CLASSE(TFrameJournal, TCVSkinFrame)
    TFrameJournal(TComponent* AOwner, TCVSkinData* ASkinData, QStringList* AJournal)
        : TCVSkinFrame(AOwner, ASkinData), Journal(AJournal)
    {
        OnPostInitSkinData = TNotifyEvent::De<&TFrameJournal::PostInit>(this);
        OnCreate = TFrameEvent::De<&TFrameJournal::Creation>(this);
        OnDestroy = TFrameEvent::De<&TFrameJournal::Destruction>(this);
        OnLoaded = TFrameEvent::De<&TFrameJournal::Chargement>(this);
    }
    void PostInit(TObject*) { *Journal << QStringLiteral("skin"); }
    void Creation() { *Journal << QStringLiteral("création"); }
    void Chargement() { *Journal << QStringLiteral("chargé"); }
    void Destruction() { *Journal << (CVSkinInformations() ? QStringLiteral("détruit avec aide") : QStringLiteral("détruit")); }
    QStringList* Journal;

protected:
    bool ConstruireFrame() override
    {
        SetBounds(0, 0, 150, 90);
        return true;
    }
};
} // namespace essais_affichage
using essais_affichage::TFrameJournal;

namespace {

class Redimensionnements : public TObject
{
    CV_CLASSE(Redimensionnements, TObject)
    Redimensionnements() = default;
    void Post(TObject*) { ++Nombre; }
    int Nombre = 0;
};

void Attendre(int AMs, const std::function<bool()>& AJusqua = nullptr)
{
    QElapsedTimer chrono;
    chrono.start();
    while (chrono.elapsed() < AMs && !(AJusqua && AJusqua())) {
        Application()->ProcessMessages();
        QThread::msleep(1);
    }
}

TEST(Frames, UneFrameSansConstructionFait320Sur240)
{
    AssurerApplication();
    TCVFrame* frame = Nouveau<TCVFrame>();
    EXPECT_EQ(frame->Width(), 320);
    EXPECT_EQ(frame->Height(), 240);
    EXPECT_EQ(frame->Color(), CouleurFondSkin());
    EXPECT_FALSE(frame->EnChargement());
    Liberer(frame);
}

TEST(Frames, DixRedimensionnementsUnSeulPostResize)
{
    AssurerApplication();
    TCVFrame* frame = Nouveau<TCVFrame>();
    Redimensionnements r;
    frame->OnPostResize = TNotifyEvent::De<&Redimensionnements::Post>(&r);
    for (int i = 0; i < 10; ++i)
        frame->SetBounds(0, 0, 100 + i, 50);
    Attendre(5000, [&r] { return r.Nombre > 0; });
    EXPECT_EQ(r.Nombre, 1);
    Attendre(20);
    EXPECT_EQ(r.Nombre, 1);
    frame->SetVisible(false);
    frame->SetBounds(0, 0, 80, 40);
    frame->SetVisible(true);
    EXPECT_EQ(r.Nombre, 2) << "showing fires a pending resize at once";
    Liberer(frame);
}

TEST(Frames, CycleDeVieDUneFrameSkinnee)
{
    AssurerApplication();
    TCVSkinData donnees;
    TCVSkinPanel* panneau = Nouveau<TCVSkinPanel>();
    panneau->SetCVSkinData(&donnees);

    QStringList avec;
    TFrameJournal* frame = Nouveau<TFrameJournal>(nullptr, &donnees, &avec);
    EXPECT_EQ(frame->Width(), 150);
    EXPECT_EQ(avec, (QStringList{QStringLiteral("chargé"), QStringLiteral("skin"), QStringLiteral("création")}));
    Liberer(frame);
    EXPECT_EQ(avec.last(), QStringLiteral("détruit avec aide"));

    QStringList sans;
    frame = Nouveau<TFrameJournal>(nullptr, nullptr, &sans);
    EXPECT_FALSE(sans.contains(QStringLiteral("skin")));
    frame->SetParent(panneau);
    EXPECT_EQ(frame->GetCVSkinData(), &donnees) << "found on the parent it is placed on";
    EXPECT_EQ(sans.last(), QStringLiteral("skin"));
    Liberer(panneau);
}

} // namespace
