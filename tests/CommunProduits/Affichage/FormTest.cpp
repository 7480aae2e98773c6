#include "CommunProduits/Affichage/CVFlatBoutonImage.h"
#include "CommunProduits/Affichage/CVForm.h"
#include "CommunProduits/Affichage/CVSkinPanel.h"
#include "CommunProduits/Affichage/GestionSkin.h"

#include "core/object/DictionnaireExtensions.h"

#include "compat/vcl/ExtCtrls.h"
#include "compat/vclgraphics/Ecran.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// Outside the anonymous namespace: a declared class has a linkage of its own.
namespace essais_affichage {
class TAideEssai : public TObjetInterfacable, public virtual IMonsieurFiche
{
    CV_CLASSE(TAideEssai, TObjetInterfacable)
    CV_INTERFACES(TAideEssai, IMonsieurFiche)
    TAideEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    Integer AfficherAide(const QString&) override { return 0; }
    QString TitreAide(const QString&) override { return QString(); }
    Integer AfficherAide2(const QString& ACle) override
    {
        Cles << ACle;
        return 1;
    }
    QString TitreAide2(const QString&) override { return QString(); }
    QStringList Cles;
};

class TFicheAttente : public TCVSkinForm, public IRequeteFenetreDesactivable
{
    CV_CLASSE(TFicheAttente, TCVSkinForm)
    explicit TFicheAttente(TComponent* AOwner = nullptr) : TCVSkinForm(AOwner) {}
    bool NePasDesactiver() override { return true; }
};
} // namespace essais_affichage
using essais_affichage::TFicheAttente;

namespace {

class Refus : public TObject
{
    CV_CLASSE(Refus, TObject)
    Refus() = default;
    void Demander(TObject*, bool& APossible)
    {
        ++Questions;
        APossible = false;
    }
    int Questions = 0;
};

class Fiches : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        Application()->Reprendre();
        const TRect ecran(0, 0, 1024, 768);
        Ecran()->DefinirMoniteurs({TMoniteur{0, ecran, ecran, true}});
        Ecran()->SetPixelsPerInch(96);
    }
    void TearDown() override
    {
        Ecran()->DefinirMoniteurs({});
        Ecran()->DefinirCursorPos(std::nullopt);
        Application()->Reprendre();
    }
};

TEST_F(Fiches, PositionNormalisee)
{
    struct Cas
    {
        TPosition Donnee;
        TPosition Attendue;
    };
    const Cas cas[] = {
        {TPosition::poDefault, TPosition::poDesigned},          {TPosition::poDefaultPosOnly, TPosition::poDesigned},
        {TPosition::poDefaultSizeOnly, TPosition::poDesigned},  {TPosition::poDesktopCenter, TPosition::poScreenCenter},
        {TPosition::poScreenCenter, TPosition::poScreenCenter}, {TPosition::poMainFormCenter, TPosition::poMainFormCenter},
        {TPosition::poOwnerFormCenter, TPosition::poOwnerFormCenter},
    };
    TCVSkinForm* f = Nouveau<TCVSkinForm>();
    EXPECT_EQ(f->Position(), TPosition::poDesigned);
    for (const Cas& c : cas) {
        f->SetPosition(c.Donnee);
        EXPECT_EQ(f->Position(), c.Attendue) << int(c.Donnee);
    }
    f->SetPosition(TPosition(int(TPosition::poOwnerFormCenter) + 1));
    EXPECT_EQ(f->Position(), TPosition::poOwnerFormCenter) << "an unknown value is ignored";
    Liberer(f);
}

TEST_F(Fiches, Bordures)
{
    TCVSkinForm* f = Nouveau<TCVSkinForm>();
    EXPECT_EQ(f->BorderStyle(), TFormBorderStyle::bsSingle);
    EXPECT_EQ(f->Color(), CouleurFondSkin());
    EXPECT_EQ(f->Constraints()->MinWidth, 100);
    f->SetResizeable(true);
    EXPECT_EQ(f->BorderStyle(), TFormBorderStyle::bsSizeable);
    EXPECT_EQ(f->BorderIcons(), TBorderIcons{TBorderIcon::biSystemMenu}) << "never minimise";
    f->SetMaximiser(true);
    EXPECT_EQ(f->BorderIcons(), (TBorderIcons{TBorderIcon::biSystemMenu, TBorderIcon::biMaximize}));
    f->SetSansBordure(true);
    f->SetResizeable(false);
    f->SetMaximiser(false);
    EXPECT_EQ(f->BorderStyle(), TFormBorderStyle::bsNone);
    f->SetSansBordure(false);
    EXPECT_EQ(f->BorderStyle(), TFormBorderStyle::bsSingle);
    Liberer(f);
}

TEST_F(Fiches, TropGrandePrendLaZoneDeTravailEtDefile)
{
    TCVSkinForm* f = Nouveau<TCVSkinForm>();
    f->SetBounds(50, 40, 1200, 900);
    f->Show();
    EXPECT_EQ(f->BoundsRect(), TRect(0, 0, 1024, 768));
    EXPECT_EQ(f->HorzScrollBar()->Range(), 1200);
    EXPECT_EQ(f->VertScrollBar()->Range(), 900);
    EXPECT_EQ(f->HorzScrollBar()->Position(), 0);
    Liberer(f);
}

TEST_F(Fiches, UneFicheQuiDepasseEstRameneeDansLaZone)
{
    TCVSkinForm* f = Nouveau<TCVSkinForm>();
    f->SetBounds(10, 10, 300, 200);
    f->Show();
    EXPECT_EQ(f->BoundsRect(), TRect(362, 284, 662, 484)) << "without a reference form: centred on the work area";
    f->Hide();
    f->SetBounds(900, 700, 300, 200);
    f->Show();
    EXPECT_EQ(f->BoundsRect(), TRect(724, 568, 1024, 768)) << "fitted again at each show, never placed again";
    EXPECT_EQ(f->HorzScrollBar()->Range(), 0);
    Liberer(f);
}

TEST_F(Fiches, EchapFermeSeulementUneFicheSansParent)
{
    TCVSkinForm* f = Nouveau<TCVSkinForm>();
    f->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_FALSE(f->Visible());

    TPanel* hote = Nouveau<TPanel>(f);
    TCVSkinForm* incluse = Nouveau<TCVSkinForm>(f);
    incluse->SetParent(hote);
    EXPECT_EQ(incluse->BorderStyle(), TFormBorderStyle::bsNone);
    incluse->Show();
    Word touche = VK_ESCAPE;
    incluse->Perform(WM_KEYDOWN, touche);
    EXPECT_TRUE(incluse->Visible());
    Liberer(f);
}

TEST_F(Fiches, FermetureForceeSansQuestion)
{
    TCVSkinForm* f = Nouveau<TCVSkinForm>();
    Refus refus;
    f->OnCloseQuery = TCloseQueryEvent::De<&Refus::Demander>(&refus);
    f->Show();
    f->Close();
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(refus.Questions, 1);
    f->SetFermetureForcee(true);
    f->Close();
    EXPECT_FALSE(f->Visible());
    EXPECT_EQ(refus.Questions, 1) << "OnCloseQuery is not asked";
    f->Show();
    EXPECT_FALSE(f->GetFermetureForcee()) << "showing again clears the switch";
    Liberer(f);
}

TEST_F(Fiches, ModaleSurModaleALaSourisPlusLaLargeurDuCurseur)
{
    struct Cas
    {
        TPoint Souris;
        TPoint Attendu;
    };
    const Integer curseur = GetSystemMetrics(SM_CXCURSOR);
    for (const Cas& c : {Cas{TPoint(500, 300), TPoint(500 + curseur, 300)}, Cas{TPoint(1000, 700), TPoint(824, 668)}}) {
        Ecran()->DefinirCursorPos(c.Souris);
        TCVSkinForm* premier = Nouveau<TCVSkinForm>();
        premier->SetPosition(TPosition::poScreenCenter);
        TCVSkinForm* second = Nouveau<TCVSkinForm>();
        second->SetBounds(10, 10, 200, 100);
        struct Scenario
        {
            TCVSkinForm *Premier, *Second;
            TRect Place;
            void MontrerPremier(TObject*)
            {
                QTimer::singleShot(0, qApp, [this] {
                    Second->ShowModal();
                    Premier->SetModalResult(mrOk);
                });
            }
            void MontrerSecond(TObject*)
            {
                QTimer::singleShot(0, qApp, [this] {
                    Place = Second->BoundsRect();
                    Second->SetModalResult(mrOk);
                });
            }
        } s{premier, second, TRect()};
        premier->OnShow = TNotifyEvent::De<&Scenario::MontrerPremier>(&s);
        second->OnShow = TNotifyEvent::De<&Scenario::MontrerSecond>(&s);
        EXPECT_EQ(premier->ShowModal(), mrOk);
        EXPECT_EQ(s.Place.TopLeft(), c.Attendu);
        Liberer(second);
        Liberer(premier);
    }
}

TEST_F(Fiches, DesactiverEtRestaurer)
{
    TCVSkinForm* a = Nouveau<TCVSkinForm>();
    TCVSkinForm* b = Nouveau<TCVSkinForm>();
    TFicheAttente* attente = Nouveau<TFicheAttente>();
    b->Show();
    attente->Show();
    a->Show();
    Screen()->Activer(a);
    TListeBackupForms liste = DesactiverFiches();
    EXPECT_FALSE(a->Enabled());
    EXPECT_FALSE(b->Enabled());
    EXPECT_TRUE(attente->Enabled());
    Screen()->Activer(attente);
    Liberer(b);
    RestaurerFiches(liste);
    EXPECT_TRUE(a->Enabled());
    EXPECT_EQ(Screen()->ActiveForm(), a);
    EXPECT_TRUE(liste.isEmpty());
    Liberer(attente);
    Liberer(a);
}

TEST_F(Fiches, LesDonneesDuSkinAtteignentUnPanneauDerriereUnConteneurOrdinaire)
{
    const Ref<IGestionSkin> skin = NouveauRef<IGestionSkin, TGestionSkin>();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, skin);
    TCVSkinForm* f = Nouveau<TCVSkinForm>();
    EXPECT_EQ(f->GetCVSkinData(), skin->GetSkinData(1));
    TCVSkinForm* variante0 = Nouveau<TCVSkinForm>(nullptr, 0);
    EXPECT_EQ(variante0->GetCVSkinData(), skin->GetSkinData(0));
    TPanel* ordinaire = Nouveau<TPanel>(f);
    ordinaire->SetParent(f);
    TCVSkinPanel* panneau = Nouveau<TCVSkinPanel>(f);
    panneau->SetParent(ordinaire);
    EXPECT_EQ(panneau->GetCVSkinData(), skin->GetSkinData(1));
    Liberer(variante0);
    Liberer(f);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
}

class ClicsAide : public TObject
{
    CV_CLASSE(ClicsAide, TObject)
    ClicsAide() = default;
    void Clic(TObject* ASender) { Emetteurs << ASender; }
    QList<TObject*> Emetteurs;
};

TEST_F(Fiches, BoutonDAideDuTitre)
{
    TCVSkinForm* f = TCVSkinForm::CreateNewAvecSkin(nullptr, QStringLiteral("Cours"), 0);
    EXPECT_EQ(f->Caption(), QStringLiteral("Cours"));
    auto* bouton = Nouveau<TCVFlatBoutonImage>(f);
    bouton->SetParent(f);
    ClicsAide clics;
    f->OnBoutonAideTitreClick = TNotifyEvent::De<&ClicsAide::Clic>(&clics);
    f->AffecterBoutonMonsieurFiche(QStringLiteral("AideCours"), bouton);
    EXPECT_EQ(bouton->NomImage(), QStringLiteral("MonsieurFiche"));
    EXPECT_EQ(bouton->Width(), 20);
    bouton->Click();
    EXPECT_EQ(clics.Emetteurs, QList<TObject*>{bouton}) << "no help service: the form's event";

    auto* aide = Nouveau<essais_affichage::TAideEssai>();
    const Ref<IMonsieurFiche> service(aide);
    TSingletonDictionnaireExtensions::AjouterExtension(IMonsieurFiche::IID, service);
    bouton->Click();
    EXPECT_EQ(aide->Cles, QStringList{QStringLiteral("AideCours")});
    EXPECT_EQ(clics.Emetteurs.size(), 1);
    TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
    Liberer(f);
}

} // namespace

TEST_F(Fiches, UneFicheSeTrouveParSonNomGlobalSansEgardALaCasse)
{
    TCVSkinForm* planning = Nouveau<TCVSkinForm>();
    TCVSkinForm* autre = Nouveau<TCVSkinForm>();
    planning->SetName(QStringLiteral("FichePlanning"));
    autre->SetName(QStringLiteral("FicheAutre"));
    EXPECT_EQ(FindGlobalComponent(QStringLiteral("ficheplanning")), planning);
    EXPECT_EQ(FindGlobalComponent(QStringLiteral("FICHEAUTRE")), autre);
    EXPECT_EQ(FindGlobalComponent(QStringLiteral("FicheAbsente")), nullptr);
    Liberer(planning);
    EXPECT_EQ(FindGlobalComponent(QStringLiteral("FichePlanning")), nullptr) << "a freed form leaves the screen's list";
    Liberer(autre);
}
