#include "CommunProduits/Affichage/CVMessages.h"

#include "app/core/ServicesApplication.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"
#include "tests/support/InformationApplicationEssai.h"

#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

using B = TCVBDBouton;

class Messages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        Application()->Reprendre();
    }

    static TLabel* Texte(const QString& ATexte)
    {
        auto* l = Nouveau<TLabel>();
        l->SetCaption(ATexte);
        l->SetBounds(0, 0, 200, 40);
        return l;
    }
};

// Answers every message that comes on screen, in turn, and notes the order.
class Repondeur
{
public:
    Repondeur()
    {
        FMinuterie.setInterval(5);
        QObject::connect(&FMinuterie, &QTimer::timeout, [this] { Regarder(); });
        FMinuterie.start();
    }
    void Suivre(const QString& ANom, TCVCustomMessage* AMessage, TCVBDBouton ABouton)
    {
        FSuivis.append({ANom, TGarde<TCVCustomMessage>(AMessage), ABouton, false});
    }
    QStringList Ordre;
    // What was pending each time a message came on screen.
    QList<bool> EnAttente;

private:
    struct Suivi
    {
        QString Nom;
        TGarde<TCVCustomMessage> Message;
        TCVBDBouton Bouton;
        bool Vu;
    };
    void Regarder()
    {
        for (Suivi& s : FSuivis) {
            TCVCustomMessage* m = s.Message.Get();
            if (!s.Vu && m && m->Visible() && static_cast<TCustomForm*>(m)->EstModale()) {
                s.Vu = true;
                Ordre.append(s.Nom);
                EnAttente.append(TSingletonPileMessagesEnAttente::MessagesEnAttente());
                m->Bouton(s.Bouton)->Click();
                return;
            }
        }
    }
    QTimer FMinuterie;
    QList<Suivi> FSuivis;
};

TEST_F(Messages, LesQuestionsDeLaPileNeLaCreentPas)
{
    EXPECT_FALSE(TSingletonPileMessagesEnAttente::MessageEnCoursAffichage());
    EXPECT_FALSE(TSingletonPileMessagesEnAttente::MessagesEnAttente());
}

TEST_F(Messages, DeuxInformationsDemandeesPendantUneConfirmationViennentApresElleDansLOrdre)
{
    Repondeur repondeur;
    TCVConfirmation* c = TCVConfirmation::Creer(nullptr, {B::CVBYes, B::CVBNo}, Texte(QStringLiteral("Sûr ?")));
    TGarde<TCVInformation> i1, i2;
    c->OnShow = TNotifyEvent();
    QTimer::singleShot(0, qApp, [&] {
        i1 = TCVInformation::Creer(nullptr, Texte(QStringLiteral("Un")));
        i2 = TCVInformation::Creer(nullptr, Texte(QStringLiteral("Deux")));
        i1->Afficher(false);
        i2->Afficher(false);
        EXPECT_TRUE(TSingletonPileMessagesEnAttente::MessagesEnAttente());
        EXPECT_TRUE(TSingletonPileMessagesEnAttente::MessageEnCoursAffichage());
        repondeur.Suivre(QStringLiteral("2"), i2.Get(), B::CVBFermer);
        repondeur.Suivre(QStringLiteral("1"), i1.Get(), B::CVBFermer);
        repondeur.Suivre(QStringLiteral("C"), c, B::CVBNo);
    });
    c->Afficher(true);
    EXPECT_EQ(repondeur.Ordre, (QStringList{QStringLiteral("C"), QStringLiteral("1"), QStringLiteral("2")}));
    // The second was still waiting while the first was on screen.
    EXPECT_EQ(repondeur.EnAttente, (QList<bool>{true, true, false}));
    EXPECT_EQ(c->BoutonClique(), B::CVBNo);
    EXPECT_FALSE(TSingletonPileMessagesEnAttente::MessagesEnAttente());
    EXPECT_FALSE(TSingletonPileMessagesEnAttente::MessageEnCoursAffichage());
    Liberer(c);
    // Shown without waiting, they free themselves once closed.
    Application()->ProcessMessages();
    EXPECT_FALSE(i1.Get());
    EXPECT_FALSE(i2.Get());
}

TEST_F(Messages, UneInformationAttendueSansRienALEcranSAfficheToutDeSuite)
{
    Repondeur repondeur;
    TCVInformation* i = TCVInformation::Creer(nullptr, Texte(QStringLiteral("Un")));
    repondeur.Suivre(QStringLiteral("1"), i, B::CVBFermer);
    i->Afficher(true);
    EXPECT_EQ(repondeur.Ordre, QStringList{QStringLiteral("1")});
    EXPECT_EQ(i->BoutonClique(), B::CVBFermer);
    EXPECT_EQ(TCVCustomBoiteDeDialogue::ModalResultBouton(i->BoutonClique()), mrOk);
    Liberer(i);
}

TEST_F(Messages, UneInformationAttendueAttendQueLaConfirmationSoitFermee)
{
    Repondeur repondeur;
    TCVConfirmation* c = TCVConfirmation::Creer(nullptr, {B::CVBOK, B::CVBCancel}, Texte(QStringLiteral("Sûr ?")));
    TCVInformation* i = TCVInformation::Creer(nullptr, Texte(QStringLiteral("Un")));
    bool infoRendue = false;
    QTimer::singleShot(0, qApp, [&] {
        repondeur.Suivre(QStringLiteral("C"), c, B::CVBOK);
        repondeur.Suivre(QStringLiteral("1"), i, B::CVBFermer);
        i->Afficher(true);
        infoRendue = true;
    });
    c->Afficher(true);
    EXPECT_TRUE(infoRendue);
    EXPECT_EQ(repondeur.Ordre, (QStringList{QStringLiteral("C"), QStringLiteral("1")}));
    Liberer(i);
    Liberer(c);
}

TEST_F(Messages, UneInformationSansAttenteSAfficheAuPassageDeRepos)
{
    Repondeur repondeur;
    TGarde<TCVInformation> i = TCVInformation::Creer(nullptr, Texte(QStringLiteral("Un")));
    i->Afficher(false);
    repondeur.Suivre(QStringLiteral("1"), i.Get(), B::CVBFermer);
    EXPECT_TRUE(TSingletonPileMessagesEnAttente::MessagesEnAttente());
    TServicesApplication::Invoquer(TypeDeclenchementServiceCalvern::dsiIdle);
    EXPECT_EQ(repondeur.Ordre, QStringList{QStringLiteral("1")});
    EXPECT_FALSE(TSingletonPileMessagesEnAttente::MessagesEnAttente());
    Application()->ProcessMessages();
    EXPECT_FALSE(i.Get());
}

TEST_F(Messages, LeBoutonFocaliseSelonLesBoutons)
{
    struct Cas
    {
        TCVBDBoutons Boutons;
        TCVBDBouton Focalise;
        TCVBDBouton Reponse;
    };
    const Cas cas[] = {
        {{B::CVBYes, B::CVBNo}, B::CVBYes, B::CVBNo},
        {{B::CVBFermer}, B::CVBFermer, B::CVBFermer},
        {{B::CVBOK, B::CVBCancel}, B::CVBAucun, B::CVBCancel},
    };
    for (const Cas& k : cas) {
        TCVConfirmation* c = TCVConfirmation::Creer(nullptr, k.Boutons, Texte(QStringLiteral("?")));
        QWidget* focalise = nullptr;
        QTimer::singleShot(0, qApp, [&] {
            focalise = c->focusWidget();
            c->Bouton(k.Reponse)->Click();
        });
        c->Afficher(true);
        if (k.Focalise == B::CVBAucun) {
            EXPECT_NE(focalise, c->Bouton(B::CVBOK));
            EXPECT_NE(focalise, c->Bouton(B::CVBCancel));
        } else
            EXPECT_EQ(focalise, c->Bouton(k.Focalise));
        Liberer(c);
    }
}

TEST_F(Messages, TitreAvecOuSansInformationDeLApplication)
{
    TCVInformation* i = TCVInformation::Creer(nullptr, Texte(QStringLiteral("Un")));
    EXPECT_EQ(i->PanelTitre()->Caption(), QStringLiteral("Information - tests_communproduits_affichage"));
    Liberer(i);
    {
        TInformationApplicationInstallee information(TypeVersion{{1, 0}});
        TCVConfirmation* c = TCVConfirmation::Creer(nullptr, {B::CVBOK}, Texte(QStringLiteral("?")));
        EXPECT_EQ(c->PanelTitre()->Caption(), QStringLiteral("Confirmation - ORBALIS"));
        Liberer(c);
    }
    TCVMrFiche* f = TCVMrFiche::Creer(nullptr, QStringLiteral("Conseil"), Texte(QStringLiteral("!")));
    EXPECT_EQ(f->PanelTitre()->Caption(), QStringLiteral("Conseil"));
    EXPECT_FALSE(f->Empilable());
    Liberer(f);
}

TEST_F(Messages, LeBandeauEtLeContourPrennentLaCouleurDuGenre)
{
    struct Cas
    {
        std::function<TCVCustomMessage*()> Creer;
        QColor Couleur;
    };
    const Cas cas[] = {
        {[] { return TCVInformation::Creer(nullptr, Texte(QStringLiteral("Un"))); }, QColor(0x1B, 0x94, 0x65)},
        {[] { return TCVConfirmation::Creer(nullptr, {B::CVBOK}, Texte(QStringLiteral("?"))); }, QColor(0xE5, 0x55, 0x55)},
        {[] { return TCVMrFiche::Creer(nullptr, QStringLiteral("T"), Texte(QStringLiteral("!"))); }, QColor(0xF3, 0x8F, 0x19)},
    };
    for (const Cas& k : cas) {
        TCVCustomMessage* m = k.Creer();
        EXPECT_EQ(m->BorderStyle(), TFormBorderStyle::bsNone);
        const QImage bandeau = m->PanelTitre()->grab().toImage();
        EXPECT_EQ(bandeau.pixelColor(bandeau.width() - 3, 2), k.Couleur);
        const QImage fiche = m->grab().toImage();
        EXPECT_EQ(fiche.pixelColor(1, fiche.height() / 2), k.Couleur);
        EXPECT_EQ(fiche.pixelColor(fiche.width() - 2, fiche.height() / 2), k.Couleur);
        // The inside is white.
        EXPECT_EQ(fiche.pixelColor(fiche.width() / 2, fiche.height() - 4), QColor(Qt::white));
        // The band counts in the height.
        EXPECT_EQ(m->PanelTitre()->Top(), 3);
        Liberer(m);
    }
}

} // namespace
