#include "compat/vcl/ApplicationTest.h"

#include "compat/vcl/ActnList.h"
#include "compat/vcl/ComCtrls.h"
#include "compat/vcl/ExtCtrls.h"
#include "compat/vcl/Menus.h"
#include "compat/vcl/StdCtrls.h"
#include "compat/vclgraphics/Graphiques.h"

#include <gtest/gtest.h>

#include <thread>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QMenu>
#include <QTest>
#include <QWidgetAction>

namespace {

class Controles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        Application()->Reprendre();
    }
};

struct Compteur
{
    int N = 0;
    QStringList Textes;
    void Plus(TObject*) { ++N; }
    void Dessiner(TObject*, TCanvas* c, TRect r, bool) { Textes.append(QStringLiteral("dessin")); c->FillRect(r); }
    void Mesurer(TObject*, TCanvas*, Integer& l, Integer& h) { l = 120; h = 30; }
};

TEST_F(Controles, CouleurEtPoliceDuParent)
{
    TPanel* parent = Nouveau<TPanel>();
    TPanel* enfant = Nouveau<TPanel>(parent);
    enfant->SetParentColor(true);
    enfant->SetParent(parent);
    parent->SetColor(clRed);
    EXPECT_EQ(enfant->Color(), clRed);
    parent->Font()->SetHeight(-20);
    EXPECT_EQ(enfant->Font()->Height(), -20);
    enfant->Font()->SetHeight(-9);
    EXPECT_FALSE(enfant->ParentFont());
    parent->Font()->SetHeight(-30);
    EXPECT_EQ(enfant->Font()->Height(), -9);
    enfant->SetColor(clBlue);
    parent->SetColor(clLime);
    EXPECT_EQ(enfant->Color(), clBlue);
    Liberer(parent);
}

TEST_F(Controles, UnControleQuiSePeintGardeSonImagePourDessinerTouteSuite)
{
    TPanel* p = Nouveau<TPanel>();
    p->SetBounds(0, 0, 40, 30);
    TCanvas* c = p->Canvas();
    c->Brush()->SetColor(clRed);
    c->FillRect(TRect(0, 0, 10, 10));
    EXPECT_EQ(p->ImageRetenue().pixel(5, 5), qRgb(255, 0, 0));
    // XOR works on the retained image.
    c->Pen()->SetMode(TPenMode::pmXor);
    c->Pen()->SetColor(clWhite);
    c->MoveTo(0, 20);
    c->LineTo(40, 20);
    c->MoveTo(0, 20);
    c->LineTo(40, 20);
    EXPECT_EQ(c->Pixels(5, 5), clRed);
    // Painting: the panel's colour, then its caption; grab shows it.
    p->SetColor(clBlue);
    p->SetBevelOuter(TBevelCut::bvNone);
    QImage vue = p->grab().toImage();
    EXPECT_EQ(vue.pixel(2, 2) | 0xFF000000u, qRgb(0, 0, 255));
    // Drawn now, outside Paint: a paint event shows it as drawn...
    c = p->Canvas();
    c->Pen()->SetMode(TPenMode::pmCopy);
    c->Brush()->SetColor(clLime);
    c->FillRect(TRect(0, 0, 5, 5));
    vue = p->grab().toImage();
    EXPECT_EQ(vue.pixel(2, 2) | 0xFF000000u, qRgb(0, 255, 0));
    EXPECT_EQ(vue.pixel(7, 7) | 0xFF000000u, qRgb(0, 0, 255));
    // ... until the control is invalidated and paints itself again.
    p->Invalidate();
    vue = p->grab().toImage();
    EXPECT_EQ(vue.pixel(2, 2) | 0xFF000000u, qRgb(0, 0, 255));
    Liberer(p);
}

TEST_F(Controles, EtiquetteAjusteeAuTexte)
{
    TLabel* l = Nouveau<TLabel>();
    l->SetCaption(QStringLiteral("&Nom"));
    const Integer largeur = l->Width();
    EXPECT_EQ(l->Height(), l->Canvas()->TextHeight(QStringLiteral("Nom")));
    EXPECT_EQ(largeur, l->Canvas()->TextWidth(QStringLiteral("Nom")));
    l->SetShowAccelChar(false);
    EXPECT_EQ(l->Width(), l->Canvas()->TextWidth(QStringLiteral("&Nom")));
    l->SetCaption(QString());
    EXPECT_GT(l->Height(), 0);
    Liberer(l);
}

TEST_F(Controles, ControlesStandard)
{
    TForm* f = Nouveau<TForm>();
    Compteur changements, clics;
    TEdit* e = Nouveau<TEdit>(f);
    e->SetParent(f);
    e->OnChange = TNotifyEvent::De<&Compteur::Plus>(&changements);
    e->SetText(QStringLiteral("abc"));
    EXPECT_EQ(changements.N, 1);
    TCheckBox* cb = Nouveau<TCheckBox>(f);
    cb->SetParent(f);
    cb->OnClick = TNotifyEvent::De<&Compteur::Plus>(&clics);
    cb->SetChecked(true);
    EXPECT_EQ(clics.N, 1);
    EXPECT_EQ(cb->State(), TCheckBoxState::cbChecked);
    TComboBox* combo = Nouveau<TComboBox>(f);
    combo->SetParent(f);
    combo->SetStyle(TComboBoxStyle::csDropDownList);
    combo->SetItems({QStringLiteral("Lundi"), QStringLiteral("Mardi")});
    combo->SetItemIndex(1);
    EXPECT_EQ(combo->Text(), QStringLiteral("Mardi"));
    TScrollBar* sb = Nouveau<TScrollBar>(f);
    sb->SetParent(f);
    sb->SetParams(95, 0, 100, 10);
    EXPECT_EQ(sb->Position(), 91);
    EXPECT_EQ(sb->Max(), 100);
    TProgressBar* pb = Nouveau<TProgressBar>(f);
    pb->SetParent(f);
    pb->SetPosition(95);
    pb->StepIt();
    EXPECT_EQ(pb->Position(), 4);
    TMemo* m = Nouveau<TMemo>(f);
    m->SetParent(f);
    m->SetLines({QStringLiteral("un"), QStringLiteral("deux")});
    EXPECT_EQ(m->Lines().size(), 2);
    TDateTimePicker* d = Nouveau<TDateTimePicker>(f);
    d->SetParent(f);
    d->SetDate(EncodeDate(2024, 2, 29));
    EXPECT_EQ(d->Date().Valeur(), EncodeDate(2024, 2, 29).Valeur());
    TListBox* lb = Nouveau<TListBox>(f);
    lb->SetParent(f);
    lb->SetItems({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(lb->ItemIndex(), -1);
    TToolBar* tb = Nouveau<TToolBar>(f);
    tb->SetParent(f);
    tb->DisableAlign();
    for (int i = 0; i < 3; ++i) {
        TToolButton* b = Nouveau<TToolButton>(tb);
        b->SetLeft(100 - i * 10);
        b->SetParent(tb);
    }
    tb->EnableAlign();
    EXPECT_EQ(tb->ButtonCount(), 3);
    EXPECT_EQ(tb->Buttons(2)->Left(), 0);
    EXPECT_EQ(tb->Buttons(1)->Left(), 23);
    Liberer(f);
}

TEST_F(Controles, MenuConstruitEtChoixExecute)
{
    TPopupMenu* menu = Nouveau<TPopupMenu>();
    Compteur clics, dessin;
    auto ajouter = [&](const QString& legende) {
        TMenuItem* i = Nouveau<TMenuItem>(menu);
        i->SetCaption(legende);
        menu->Items()->Add(i);
        return i;
    };
    TMenuItem* ouvrir = ajouter(QStringLiteral("&Ouvrir"));
    ouvrir->OnClick = TNotifyEvent::De<&Compteur::Plus>(&clics);
    ouvrir->SetShortCut(ShortCut('O', false, true, false));
    ajouter(QStringLiteral("-"));
    TMenuItem* coche = ajouter(QStringLiteral("Grille"));
    coche->SetChecked(true);
    TMenuItem* cache = ajouter(QStringLiteral("Caché"));
    cache->SetVisible(false);
    TMenuItem* dessine = ajouter(QStringLiteral("Dessiné"));
    dessine->OnDrawItem = TMenuDrawItemEvent::De<&Compteur::Dessiner>(&dessin);
    dessine->OnMeasureItem = TMenuMeasureItemEvent::De<&Compteur::Mesurer>(&dessin);
    QMenu* q = menu->ConstruireQMenu();
    const QList<QAction*> a = q->actions();
    ASSERT_EQ(a.size(), 4);
    EXPECT_EQ(a[0]->text(), QStringLiteral("&Ouvrir"));
    EXPECT_EQ(a[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_TRUE(a[1]->isSeparator());
    EXPECT_TRUE(a[2]->isChecked());
    auto* wa = qobject_cast<QWidgetAction*>(a[3]);
    ASSERT_NE(wa, nullptr);
    EXPECT_EQ(wa->defaultWidget()->size(), QSize(120, 30));
    a[0]->trigger();
    EXPECT_EQ(clics.N, 1);
    delete q;
    EXPECT_EQ(menu->Items()->Find(QStringLiteral("ouvrir")), ouvrir);
    EXPECT_TRUE(menu->IsShortCut(ShortCut('O', false, true, false)));
    EXPECT_EQ(clics.N, 2);
    TPopupMenu::ChoixSimule() = [ouvrir](TPopupMenu*, QMenu*) { return ouvrir; };
    menu->Popup(10, 10);
    TPopupMenu::ChoixSimule() = nullptr;
    EXPECT_EQ(clics.N, 3);
    Liberer(menu);
}

// Sub-items draw their pictures from the nearest parent's own list, before
// the menu's; an item that owns its list frees it with itself.
TEST_F(Controles, LesSousMenusPrennentLeurListeDImages)
{
    auto image = [](QRgb ACouleur) {
        QImage i(16, 16, QImage::Format_ARGB32);
        i.fill(ACouleur);
        return i;
    };
    TImageList imagesMenu;
    imagesMenu.AjouterQImage(image(0xFFFF0000));
    auto* imagesSousMenu = Nouveau<TImageList>();
    imagesSousMenu->AjouterQImage(image(0xFF00FF00));
    TPopupMenu* menu = Nouveau<TPopupMenu>();
    menu->SetImages(&imagesMenu);
    auto* haut = Nouveau<TMenuItem>(menu);
    haut->SetCaption(QStringLiteral("Haut"));
    haut->SetImageIndex(0);
    menu->Items()->Add(haut);
    auto* sous = Nouveau<TMenuItem>(menu);
    sous->SetCaption(QStringLiteral("Sous"));
    sous->SetImageIndex(0);
    haut->Add(sous);
    auto* petit = Nouveau<TMenuItem>(menu);
    petit->SetCaption(QStringLiteral("Petit"));
    petit->SetImageIndex(0);
    sous->Add(petit);
    haut->SetSubMenuImagesPropres(imagesSousMenu);
    EXPECT_EQ(haut->GetImageList(), &imagesMenu);
    EXPECT_EQ(sous->GetImageList(), imagesSousMenu);
    EXPECT_EQ(petit->GetImageList(), imagesSousMenu);

    QMenu* q = menu->ConstruireQMenu();
    ASSERT_EQ(q->actions().size(), 1);
    QAction* aHaut = q->actions()[0];
    ASSERT_NE(aHaut->menu(), nullptr);
    ASSERT_EQ(aHaut->menu()->actions().size(), 1);
    auto couleur = [](const QAction* AAction) { return AAction->icon().pixmap(16, 16).toImage().pixel(8, 8); };
    EXPECT_EQ(couleur(aHaut), 0xFFFF0000);
    QAction* aSous = aHaut->menu()->actions()[0];
    EXPECT_EQ(couleur(aSous), 0xFF00FF00);
    ASSERT_NE(aSous->menu(), nullptr);
    ASSERT_EQ(aSous->menu()->actions().size(), 1);
    EXPECT_EQ(couleur(aSous->menu()->actions()[0]), 0xFF00FF00);
    delete q;
    // Owned: freed with the item (the leak checker would tell otherwise).
    Liberer(menu);
}

TEST_F(Controles, ActionsMisesAJourAuReposEtPartageesParLeurClients)
{
    TForm* f = Nouveau<TForm>();
    TActionList* liste = Nouveau<TActionList>(f);
    TAction* enregistrer = Nouveau<TAction>(f);
    enregistrer->SetActionList(liste);
    enregistrer->SetCaption(QStringLiteral("&Enregistrer"));
    struct Etat
    {
        bool Modifie = false;
        int Executions = 0;
        TAction* A;
        void MettreAJour(TObject*) { A->SetEnabled(Modifie); }
        void Executer(TObject*) { ++Executions; }
    } etat{false, 0, enregistrer};
    enregistrer->OnUpdate = TNotifyEvent::De<&Etat::MettreAJour>(&etat);
    enregistrer->OnExecute = TNotifyEvent::De<&Etat::Executer>(&etat);
    TButton* b = Nouveau<TButton>(f);
    b->SetParent(f);
    b->SetAction(enregistrer);
    TMenuItem* item = Nouveau<TMenuItem>(f);
    item->SetAction(enregistrer);
    EXPECT_EQ(b->Caption(), QStringLiteral("&Enregistrer"));
    UnTour();
    EXPECT_FALSE(b->Enabled());
    EXPECT_FALSE(item->Enabled());
    etat.Modifie = true;
    UnTour();
    EXPECT_TRUE(b->Enabled());
    b->Click();
    item->Click();
    EXPECT_EQ(etat.Executions, 2);
    // With a delay, updates wait for it.
    Application()->SetActionUpdateDelay(50);
    etat.Modifie = false;
    UnTour();
    EXPECT_TRUE(b->Enabled());
    QTest::qWait(80);
    EXPECT_FALSE(b->Enabled());
    Application()->SetActionUpdateDelay(0);
    Liberer(f);
}

TEST_F(Controles, BulleDAideParOnShowHint)
{
    TPanel* p = Nouveau<TPanel>();
    p->SetHint(QStringLiteral("Rechercher (F3)|Recherche dans les affichages"));
    p->SetShowHint(true);
    struct Bulles
    {
        QStringList Vues;
        bool Permettre = true;
        void Montrer(QString& texte, bool& peut, THintInfo& info)
        {
            Vues.append(texte);
            peut = Permettre;
        }
    } bulles;
    Application()->OnShowHint = TShowHintEvent::De<&Bulles::Montrer>(&bulles);
    Application()->ActivateHint(p, TPoint(100, 100));
    EXPECT_EQ(bulles.Vues, QStringList{QStringLiteral("Rechercher (F3)")});
    ASSERT_NE(Application()->HintWindow(), nullptr);
    EXPECT_TRUE(Application()->HintWindow()->isVisible());
    EXPECT_EQ(Application()->HintWindow()->Caption(), QStringLiteral("Rechercher (F3)"));
    EXPECT_EQ(Application()->HintWindow()->Top(), 120);
    Application()->CancelHint();
    bulles.Permettre = false;
    Application()->ActivateHint(p, TPoint(100, 100));
    EXPECT_FALSE(Application()->HintWindow()->isVisible());
    p->SetShowHint(false);
    Application()->ActivateHint(p, TPoint(100, 100));
    EXPECT_EQ(bulles.Vues.size(), 2);
    Application()->OnShowHint = TShowHintEvent();
    Liberer(p);
}

TEST_F(Controles, ReposEtOnIdle)
{
    struct Repos
    {
        int N = 0;
        void Idle(TObject*, bool& fini) { ++N; fini = true; }
    } r;
    Application()->OnIdle = TIdleEvent::De<&Repos::Idle>(&r);
    UnTour();
    UnTour();
    EXPECT_GE(r.N, 2);
    Application()->OnIdle = TIdleEvent();
}

TEST_F(Controles, CrochetsDeStyleSansEffet)
{
    TStyleManager::RegisterStyleHook(TPanel::Classe(), TButton::Classe());
    EXPECT_TRUE(TStyleManager::EstEnregistre(TPanel::Classe(), TButton::Classe()));
    TStyleManager::UnRegisterStyleHook(TPanel::Classe(), TButton::Classe());
    EXPECT_FALSE(TStyleManager::EstEnregistre(TPanel::Classe(), TButton::Classe()));
    TPanel* p = Nouveau<TPanel>();
    p->SetStyleElements(TStyleElements{TStyleElement::seClient});
    EXPECT_EQ(p->StyleElements(), TStyleElements{TStyleElement::seClient});
    Liberer(p);
}

} // namespace

namespace {

TEST_F(Controles, CurseursNumerotesDepuisLesRessources)
{
    QTemporaryDir dossier;
    QDir(dossier.path()).mkpath(QStringLiteral("CURSOR"));
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::black);
    ASSERT_TRUE(image.save(dossier.filePath(QStringLiteral("CURSOR/Main.png"))));
    QFile faux(dossier.filePath(QStringLiteral("CURSOR/Tronque.cur")));
    ASSERT_TRUE(faux.open(QIODevice::WriteOnly));
    faux.write(QByteArray("\0\0\2\0\1\0\x20\x20\0\0\x05\0\x05\0", 14));
    faux.close();
    const QString avant = RacineRessources();
    DefinirRacineRessources(dossier.path());
    EXPECT_TRUE(ChargerCurseurRessource(5, QStringLiteral("Main")));
    EXPECT_FALSE(ChargerCurseurRessource(6, QStringLiteral("Tronque")));
    EXPECT_FALSE(ChargerCurseurRessource(7, QStringLiteral("Absent")));
    DefinirRacineRessources(avant);
    EXPECT_EQ(CurseurQt(5).pixmap().size(), QSize(20, 20));
    EXPECT_EQ(CurseurQt(crHandPoint).shape(), Qt::PointingHandCursor);
    TPanel* p = Nouveau<TPanel>();
    p->SetCursor(5);
    EXPECT_EQ(p->cursor().pixmap().size(), QSize(20, 20));
    Screen()->SetCursor(crHourGlass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Screen()->SetCursor(crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    Liberer(p);
}

TEST_F(Controles, InvaliderDepuisUnAutreThreadPasseParLeThreadPrincipal)
{
    TPanel* p = Nouveau<TPanel>();
    p->SetBounds(0, 0, 20, 20);
    struct Peintre
    {
        int N = 0;
        void Peindre(TObject*) { ++N; }
    } peintre;
    p->OnPaint = TNotifyEvent::De<&Peintre::Peindre>(&peintre);
    p->Show();
    TForm* f = Nouveau<TForm>();
    p->SetParent(f);
    f->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    QTest::qWait(20);
    const int avant = peintre.N;
    std::thread autre([p] { p->Invalidate(); });
    autre.join();
    QTest::qWait(50);
    EXPECT_GT(peintre.N, avant);
    Liberer(f);
}

} // namespace

namespace {

TEST_F(Controles, ImageProportionnelleCentree)
{
    TImage* i = Nouveau<TImage>();
    i->SetBounds(0, 0, 16, 16);
    TPngImage png;
    QImage source(64, 32, QImage::Format_ARGB32);
    source.fill(Qt::red);
    png.DeQImage(source);
    i->Picture()->SetGraphic(&png);
    i->SetProportional(true);
    i->SetCenter(true);
    EXPECT_EQ(i->DestRect(), TRect(0, 4, 16, 12));
    i->SetProportional(false);
    EXPECT_EQ(i->DestRect(), TRect(-24, -8, 40, 24));
    i->SetAutoSize(true);
    EXPECT_EQ(i->BoundsRect(), TRect(0, 0, 64, 32));
    Liberer(i);
}

TEST_F(Controles, UneExceptionDansUnEvenementQtVaALApplication)
{
    struct Erreurs
    {
        QStringList Messages;
        void Recevoir(TObject*, Exception* e) { Messages.append(e->Message()); }
    } erreurs;
    Application()->OnException = TExceptionEvent::De<&Erreurs::Recevoir>(&erreurs);
    QTimer::singleShot(0, qApp, [] { throw EConvertError(QStringLiteral("hors de la boucle")); });
    Application()->ProcessMessages();
    Application()->OnException = TExceptionEvent();
    EXPECT_EQ(erreurs.Messages, QStringList{QStringLiteral("hors de la boucle")});
}

} // namespace

namespace {

TEST_F(Controles, UneActionLibereeLacheSesClients)
{
    TForm* f = Nouveau<TForm>();
    TAction* a = Nouveau<TAction>();
    a->SetCaption(QStringLiteral("Imprimer"));
    TMenuItem* item = Nouveau<TMenuItem>(f);
    item->SetAction(a);
    TButton* b = Nouveau<TButton>(f);
    b->SetParent(f);
    b->SetAction(a);
    Liberer(a);
    EXPECT_EQ(item->Action(), nullptr);
    EXPECT_EQ(b->Action(), nullptr);
    item->Click();
    b->Click();
    Liberer(f);
}

} // namespace
