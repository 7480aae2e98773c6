#include "app/display/ImplFrameAffichage.h"

#include "core/xi/BaseXi.h"

TImplFrameAffichage::TImplFrameAffichage(TComponent* AOwner, TBaseXi* ABase, TCVCompositionAffichage* AComposition)
    : TCVSkinFrame(AOwner), FBaseXi(ABase), FComposition(AComposition)
{
    SurBaseAffectee(ABase);
}

void TImplFrameAffichage::EntrerPortion(TControl* AHote)
{
    SetParent(AHote);
    Entrer();
    SetVisible(true);
}

QHash<TClass, TObject*> TImplFrameAffichage::ObjetsParClasse()
{
    return {{TCVCompositionAffichage::Classe(), FComposition}};
}

IMoteurAffichage* TImplFrameAffichage::GetMoteurAffichage()
{
    if (!FMoteurAffichage)
        FMoteurAffichage = ExtensionMoteurAffichage();
    return FMoteurAffichage.Get();
}

TImplFormAffichage::TImplFormAffichage(TComponent* AOwner, TBaseXi* ABase, TCVCompositionAffichage* AComposition)
    : TCVSkinForm(AOwner), FBaseXi(ABase), FComposition(AComposition)
{
    SurBaseAffectee(ABase);
    if (FComposition)
        SetBorderStyle(TFormBorderStyle::bsNone);
}

void TImplFormAffichage::EntrerPortion(TControl* AHote)
{
    SetParent(AHote);
    Entrer();
    SetVisible(true);
    SetEnabled(true);
}

QHash<TClass, TObject*> TImplFormAffichage::ObjetsParClasse()
{
    return {{TCVCompositionAffichage::Classe(), FComposition}};
}

Integer TImplFormAffichage::ShowModal()
{
    Entrer();
    struct Sortie
    {
        TImplFormAffichage* Fiche;
        ~Sortie() { Fiche->Sortir(); }
    } sortie{this};
    return TCVSkinForm::ShowModal();
}

TControl* TInstanciateurPortionAffichageDefaut::CreerPortion(TComponent* AOwner, TDictionnaireObjetParClasse* ADictionnaire)
{
    if (!FClasse || !FClasse.Fabrique)
        return nullptr;
    const bool frame = FClasse.Classe->InheritsFrom(TImplFrameAffichage::Classe());
    const bool fiche = FClasse.Classe->InheritsFrom(TImplFormAffichage::Classe());
    if (!frame && !fiche)
        return nullptr;
    TBaseXi* base = nullptr;
    TCVCompositionAffichage* composition = nullptr;
    if (ADictionnaire) {
        base = static_cast<TBaseXi*>(ADictionnaire->PrmGet(TBaseXi::Classe()));
        composition = static_cast<TCVCompositionAffichage*>(ADictionnaire->PrmGet(TCVCompositionAffichage::Classe()));
    }
    return FClasse.Fabrique(AOwner, base, composition);
}
