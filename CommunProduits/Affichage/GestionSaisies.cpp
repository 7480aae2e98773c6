#include "CommunProduits/Affichage/GestionSaisies.h"

#include "compat/vcl/Forms.h"

#include <QComboBox>
#include <QMenu>
#include <QWidget>

namespace {

// Owns the application's mouse hook while an input is registered: freeing
// it removes the hook.
class TCrochetGestionSaisies : public TComponent
{
    CV_CLASSE(TCrochetGestionSaisies, TComponent)
    TCrochetGestionSaisies() = default;

    bool Crochet(QWidget* AWidget, TControl* AControle, Cardinal AMsg, TPoint)
    {
        return TSingletonGestionSaisies::CrochetSouris(AWidget, AControle, AMsg);
    }
};

struct TEtat
{
    TEtatSaisie EtatSaisie = TEtatSaisie::esInit;
    bool ValideParClavier = false;
    IControleDynamiqueSaisie* Controle = nullptr;
    // The input is a control: a freed one is never reached through Controle.
    TGarde<TComponent> GardeControle;
    bool EstControle = false;
    TCrochetGestionSaisies* Crochet = nullptr;
    TypeFonctionTestEnSaisie FonctionTest;
    bool Enregistre = false;
};

TEtat& Etat()
{
    static TEtat e;
    if (!e.Enregistre) {
        e.Enregistre = true;
        TClasseFinalisable::Enregistrer<TSingletonGestionSaisies>();
    }
    return e;
}

TControl* ControleDe(IControleDynamiqueSaisie* AControle) { return dynamic_cast<TControl*>(AControle); }

// A combo box's drop-down list or an open menu, whoever owns it.
bool EstListeDeroulanteOuMenu(QWidget* AWidget)
{
    if (!AWidget)
        return false;
    QWidget* fenetre = AWidget->window();
    if (qobject_cast<QMenu*>(fenetre))
        return true;
    if (fenetre->windowType() != Qt::Popup)
        return false;
    for (QWidget* w = fenetre->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<QComboBox*>(w))
            return true;
    return false;
}

bool AppartientALaSaisie(QWidget* AWidget, TControl* AControle, IControleDynamiqueSaisie* ASaisie)
{
    const HWND handle = ASaisie->HandleSaisie();
    for (TControl* c = AControle; c; c = c->Parent())
        if (c->Handle() == handle)
            return true;
    if (TControl* saisie = ControleDe(ASaisie))
        if (TControl* fiche = GetParentForm(saisie))
            if (!fiche->Enabled())
                return true;
    return EstListeDeroulanteOuMenu(AWidget);
}

} // namespace

void TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(IControleDynamiqueSaisie* AControle)
{
    TEtat& e = Etat();
    if (e.Crochet) {
        Liberer(e.Crochet);
        e.Crochet = nullptr;
    }
    e.Controle = AControle;
    e.GardeControle = ControleDe(AControle);
    e.EstControle = ControleDe(AControle) != nullptr;
    if (!AControle)
        return;
    e.EtatSaisie = TEtatSaisie::esInit;
    e.Crochet = Nouveau<TCrochetGestionSaisies>();
    Application()->AjouterCrochetSouris(e.Crochet, TCrochetSouris::De<&TCrochetGestionSaisies::Crochet>(e.Crochet));
}

void TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie AEtat)
{
    TEtat& e = Etat();
    e.EtatSaisie = AEtat;
    if (AEtat == TEtatSaisie::esInit)
        e.ValideParClavier = false;
    else if (AEtat == TEtatSaisie::esValidationParClavier)
        e.ValideParClavier = true;
}

TEtatSaisie TSingletonGestionSaisies::EtatSaisie() { return Etat().EtatSaisie; }

IControleDynamiqueSaisie* TSingletonGestionSaisies::ControleDynamiqueSaisie()
{
    TEtat& e = Etat();
    if (e.Controle && e.EstControle && !e.GardeControle.Get())
        return nullptr;
    return e.Controle;
}

bool TSingletonGestionSaisies::EstEnSaisie()
{
    TEtat& e = Etat();
    if (e.FonctionTest)
        return e.FonctionTest();
    IControleDynamiqueSaisie* c = ControleDynamiqueSaisie();
    return c && c->EstEnSaisie();
}

bool TSingletonGestionSaisies::SortirSiEnSaisie(bool AAbandonner)
{
    if (!EstEnSaisie())
        return false;
    SetEtatSaisie(AAbandonner ? TEtatSaisie::esAnnulation : TEtatSaisie::esValidationParSortirSiEnSaisie);
    return true;
}

bool TSingletonGestionSaisies::SaisieTermineeAvecClavier() { return Etat().ValideParClavier; }

TypeFonctionTestEnSaisie& TSingletonGestionSaisies::FonctionTestEnSaisie() { return Etat().FonctionTest; }

void TSingletonGestionSaisies::Finaliser()
{
    TEtat& e = Etat();
    if (e.Crochet)
        Liberer(e.Crochet);
    e.Crochet = nullptr;
    e.Controle = nullptr;
    e.GardeControle = nullptr;
    e.EstControle = false;
}

bool TSingletonGestionSaisies::CrochetSouris(QWidget* AWidget, TControl* AControle, Cardinal AMsg)
{
    const bool examine = AMsg == WM_NCLBUTTONDOWN || AMsg == WM_LBUTTONDOWN || (AMsg >= 0x203 && AMsg <= 0x209);
    if (!examine || !AWidget || !AWidget->isVisible() || !AWidget->isEnabled())
        return false;
    IControleDynamiqueSaisie* saisie = ControleDynamiqueSaisie();
    if (!saisie)
        return false;
    if (AppartientALaSaisie(AWidget, AControle, saisie))
        return false;
    if (EstEnSaisie())
        SetEtatSaisie(TEtatSaisie::esValidationParClickAilleurs);
    return true;
}
