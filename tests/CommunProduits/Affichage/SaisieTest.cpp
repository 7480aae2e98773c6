#include "CommunProduits/Affichage/CVJeuxCouleurs.h"
#include "CommunProduits/Affichage/CVSaisie.h"

#include "compat/rtl/Format.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class Reactions : public TObject
{
    CV_CLASSE(Reactions, TObject)
    Reactions() = default;
    void Resultat(TObject*, TModalResult& AResultat) { AResultat = Reponse; }
    void Sortie(TObject*) { ++Sorties; }
    void Clic(TObject*) { ++Clics; }
    TModalResult Reponse = mrOk;
    int Sorties = 0, Clics = 0;
};

class Saisie : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        FFiche = Nouveau<TForm>();
        FFiche->SetBounds(0, 0, 400, 200);
        FEdit = Nouveau<TCVEdit>(FFiche);
        FEdit->SetParent(FFiche);
        FEdit->SetBounds(10, 10, 150, 40);
        FDefaut = Nouveau<TButton>(FFiche);
        FDefaut->SetParent(FFiche);
        FDefaut->SetDefault(true);
        FDefaut->SetBounds(10, 100, 75, 25);
        FDefaut->OnClick = TNotifyEvent::De<&Reactions::Clic>(&FReactions);
        FEdit->OnExit = TNotifyEvent::De<&Reactions::Sortie>(&FReactions);
    }
    void TearDown() override { Liberer(FFiche); }
    bool Focaliser(TControl* AControle)
    {
        FFiche->Show();
        FFiche->activateWindow();
        QApplication::setActiveWindow(FFiche);
        AControle->SetFocus();
        QApplication::processEvents();
        return AControle->Focused();
    }
    TForm* FFiche = nullptr;
    TCVEdit* FEdit = nullptr;
    TButton* FDefaut = nullptr;
    Reactions FReactions;
};

TEST_F(Saisie, LaHauteurEstCelleDUnChampDeSaisie)
{
    EXPECT_EQ(FEdit->Height(), HauteurStandardSaisie());
    EXPECT_TRUE(FEdit->Font()->Style().Contient(TFontStyle::fsBold));
}

TEST_F(Saisie, EntreeAvecAucunResultatGardeLaTouche)
{
    FEdit->OnModalResult = TModalResultProc::De<&Reactions::Resultat>(&FReactions);
    FReactions.Reponse = mrNone;
    QTest::keyClick(FEdit, Qt::Key_Return);
    EXPECT_EQ(FReactions.Sorties, 0);
    EXPECT_EQ(FReactions.Clics, 0);

    FReactions.Reponse = mrOk;
    QTest::keyClick(FEdit, Qt::Key_Return);
    EXPECT_EQ(FReactions.Sorties, 1);
    EXPECT_EQ(FReactions.Clics, 1);

    FEdit->OnModalResult = TModalResultProc();
    QTest::keyClick(FEdit, Qt::Key_Return);
    EXPECT_EQ(FReactions.Sorties, 2);
    EXPECT_EQ(FReactions.Clics, 2);
}

TEST_F(Saisie, UnChampEnLectureSeulLeDitDansUneBulle)
{
    if (!Focaliser(FEdit))
        GTEST_SKIP() << "pas de focus sur cette plateforme";
    FEdit->SetReadOnly(true);
    QTest::keyClick(FEdit, Qt::Key_Escape);
    EXPECT_FALSE(FEdit->Bulle()->Visible());
    QTest::keyClick(FEdit, Qt::Key_A);
    EXPECT_TRUE(FEdit->Bulle()->Visible());
    EXPECT_EQ(FEdit->Bulle()->Texte(), QStringLiteral("Ce champ ne peut pas être modifié"));
    FEdit->Bulle()->Masquer();
    FEdit->SetReadOnly(false);
    QTest::keyClick(FEdit, Qt::Key_A);
    EXPECT_FALSE(FEdit->Bulle()->Visible());
}

TEST_F(Saisie, TroisClicsSelectionnentTout)
{
    FEdit->SetCaption(QStringLiteral("un deux trois"));
    FFiche->Show();
    QTest::mouseClick(FEdit, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(FEdit->selectedText(), QString());
    QTest::mouseDClick(FEdit, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(FEdit->selectedText(), FEdit->text());
}

TEST_F(Saisie, LAspectLectureNeDeplaceQuUneFois)
{
    const Integer haut = FEdit->Top();
    FEdit->AppliquerAspectLecture();
    FEdit->AppliquerAspectLecture();
    EXPECT_EQ(FEdit->Top(), haut + 3);
    EXPECT_TRUE(FEdit->ReadOnly());
    EXPECT_EQ(FEdit->Color(), CouleurFondSkin());
}

TEST_F(Saisie, LeMotDePasseSeMontreTantQueLImageEstAppuyee)
{
    auto* mdp = Nouveau<TCVEditPassword>(FFiche);
    mdp->SetParent(FFiche);
    EXPECT_EQ(mdp->echoMode(), QLineEdit::Password);
    if (!Focaliser(mdp))
        GTEST_SKIP() << "pas de focus sur cette plateforme";
    mdp->SetCaption(QStringLiteral("secret"));
    // Without a picture resource the press is simulated where the picture would be.
    struct Acces : TCVEditPassword
    {
        static void Clic(TCVEditPassword* e) { (e->*(&Acces::ClicImage))(); }
        static void Fin(TCVEditPassword* e) { (e->*(&Acces::FinClicImage))(); }
    };
    Acces::Clic(mdp);
    EXPECT_EQ(mdp->echoMode(), QLineEdit::Normal);
    Acces::Fin(mdp);
    EXPECT_EQ(mdp->echoMode(), QLineEdit::Password);
    if (!mdp->Image())
        return;
    // Held on its picture: in clear until released.
    const TRect r = mdp->RectangleImage();
    const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QTest::mousePress(mdp, Qt::LeftButton, {}, centre);
    EXPECT_EQ(mdp->echoMode(), QLineEdit::Normal);
    QTest::mouseRelease(mdp, Qt::LeftButton, {}, centre);
    EXPECT_EQ(mdp->echoMode(), QLineEdit::Password);
    mdp->SetCaption(QString());
    QTest::mousePress(mdp, Qt::LeftButton, {}, centre);
    EXPECT_EQ(mdp->echoMode(), QLineEdit::Password);
    QTest::mouseRelease(mdp, Qt::LeftButton, {}, centre);
}

TEST(MasqueEdition, SyntaxeDesMasques)
{
    const QChar sep = FormatSettings().DateSeparator;
    const TMasqueEdition date(QStringLiteral("!90\\/90\\/0000;1;0"));
    EXPECT_EQ(date.TexteVide(), QStringLiteral("00/00/0000"));
    EXPECT_EQ(date.Longueur(), 10);
    EXPECT_TRUE(date.EstLitteral(2));
    EXPECT_EQ(date.PositionSaisie(2), 3);
    EXPECT_EQ(date.Accepter(0, u'7'), QChar(u'7'));
    EXPECT_TRUE(date.Accepter(0, u'x').isNull());
    EXPECT_EQ(date.Valeur(QStringLiteral("01/02/2020")), QStringLiteral("01/02/2020"));

    const TMasqueEdition separateur(QStringLiteral("00/00;0;_"));
    EXPECT_EQ(separateur.TexteVide(), QStringLiteral("__") + sep + QStringLiteral("__"));
    EXPECT_EQ(separateur.Valeur(QStringLiteral("12") + sep + QStringLiteral("34")), QStringLiteral("1234"));
    EXPECT_EQ(separateur.TexteEdition(QStringLiteral("1234")), QStringLiteral("12") + sep + QStringLiteral("34"));
    EXPECT_FALSE(separateur.Complet(QStringLiteral("1_") + sep + QStringLiteral("34")));
    EXPECT_TRUE(separateur.Complet(QStringLiteral("12") + sep + QStringLiteral("34")));

    const TMasqueEdition casse(QStringLiteral(">L<l<>c#"));
    EXPECT_EQ(casse.Accepter(0, u'a'), QChar(u'A'));
    EXPECT_EQ(casse.Accepter(1, u'B'), QChar(u'b'));
    EXPECT_EQ(casse.Accepter(2, u'Z'), QChar(u'Z'));
    EXPECT_EQ(casse.Accepter(3, u'-'), QChar(u'-'));
    EXPECT_TRUE(casse.Accepter(0, u'1').isNull());
}

TEST_F(Saisie, LaSaisieMasqueeSauteLesLitterauxEtRefuseLeReste)
{
    auto* m = Nouveau<TCVEditMask>(FFiche);
    m->SetParent(FFiche);
    m->SetEditMask(QStringLiteral("!90\\/90\\/0000;1;_"));
    EXPECT_EQ(m->text(), QStringLiteral("__/__/____"));
    QTest::keyClicks(m, QStringLiteral("01x022020"));
    EXPECT_EQ(m->text(), QStringLiteral("01/02/2020"));
    EXPECT_TRUE(m->ValiderEdition());
    QTest::keyClick(m, Qt::Key_Backspace);
    EXPECT_EQ(m->text(), QStringLiteral("01/02/202_"));
    EXPECT_FALSE(m->ValiderEdition());
    m->SetValeur(QStringLiteral("31/12/1999"));
    EXPECT_EQ(m->Valeur(), QStringLiteral("31/12/1999"));
}

class Dessins : public TObject
{
    CV_CLASSE(Dessins, TObject)
    Dessins() = default;
    void Fermee(TControl*, TCanvas* ACanvas, Integer AIndex, Integer, Integer, TRect ARect, TOwnerDrawState)
    {
        Indice = AIndex;
        ACanvas->Brush()->SetColor(clRed);
        ACanvas->FillRect(ARect);
    }
    void Liste(TControl*, TCanvas* ACanvas, Integer, Integer, Integer, TRect ARect, TOwnerDrawState AEtat)
    {
        ++Elements;
        Selection = AEtat.Contient(TOwnerDrawStateItem::odSelected);
        ACanvas->Brush()->SetColor(clBlue);
        ACanvas->FillRect(ARect);
    }
    Integer Indice = -1;
    int Elements = 0;
    bool Selection = false;
};

TEST_F(Saisie, LaBoiteFermeeEtLaListeSontDessineesParLeursEvenements)
{
    auto* c = Nouveau<TCVComboBox>(FFiche);
    c->SetParent(FFiche);
    c->SetBounds(0, 0, 200, 20);
    c->SetItems({QStringLiteral("a"), QStringLiteral("b")});
    c->SetItemIndex(1);
    Dessins d;
    c->OnClosedBoxDrawItem = TCVDrawItem::De<&Dessins::Fermee>(&d);
    c->OnComboBoxDrawItem = TCVDrawItem::De<&Dessins::Liste>(&d);
    const QImage image = c->grab().toImage();
    EXPECT_EQ(d.Indice, 1);
    EXPECT_EQ(image.pixelColor(20, c->Height() / 2), QColor(Qt::red));
    QImage liste(100, 20, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&liste);
    EXPECT_TRUE(c->DessinerElement(&p, 0, TRect(0, 0, 100, 20), {TOwnerDrawStateItem::odSelected}, false));
    p.end();
    EXPECT_EQ(d.Elements, 1);
    EXPECT_TRUE(d.Selection);
    EXPECT_EQ(liste.pixelColor(50, 10), QColor(Qt::blue));
}

class Largeurs : public TObject
{
    CV_CLASSE(Largeurs, TObject)
    Largeurs() = default;
    Integer Calculer(TControl*, TCanvas*, Integer AIndice) { return AIndice == 1 ? 400 : 10; }
};

TEST_F(Saisie, LaListeDeroulanteEstAuMoinsAussiLargeQueLaBoite)
{
    auto* c = Nouveau<TCVComboBox>(FFiche);
    c->SetParent(FFiche);
    c->SetBounds(0, 0, 200, 50);
    EXPECT_EQ(c->Height(), HauteurStandardSaisie());
    c->SetItems({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(c->LargeurListe(), 200);
    Largeurs l;
    c->OnCalcItemWidth = TCVCalcItemWidth::De<&Largeurs::Calculer>(&l);
    EXPECT_GE(c->LargeurListe(), 410);
    EXPECT_EQ(c->SelectionnerTexte(QStringLiteral("b")), 1);
    EXPECT_EQ(c->ItemIndex(), 1);
    EXPECT_EQ(c->SelectionnerTexte(QStringLiteral("z")), -1);
    EXPECT_EQ(c->ItemIndex(), 1);
    c->SetHauteurFixe(5);
    EXPECT_EQ(c->HauteurFixe(), 14);
    EXPECT_EQ(c->Height(), 14);
}

} // namespace
