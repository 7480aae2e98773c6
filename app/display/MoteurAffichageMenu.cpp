#include "app/display/MoteurAffichageMenu.h"

#include "CommunProduits/Affichage/CVSkin.h"
#include "CommunProduits/Affichage/GestionSkin.h"

#include "compat/nls/Nls.h"

namespace {

const QString cRetrait = QStringLiteral("   ");

QString LibelleMenu(TObjetAffichage* AObjet)
{
    return AObjet->Parent() ? cRetrait + AObjet->Libelle : MajusculesLocale(AObjet->Libelle);
}

} // namespace

TMoteurAffichageMenu::TMoteurAffichageMenu(TCVGroupesDeTravail* AGroupes, TCVCompositionAffichage* AComposition)
    : TMoteurAffichage(AGroupes, AComposition, nullptr, TypeOptionsMoteurAffichage{}, QString())
{
}

TMenuItem* TMoteurAffichageMenu::NouvelElement(TMenuItem* AParent, TObjetAffichage* AObjet)
{
    auto* element = Nouveau<TMenuItem>(AParent);
    element->SetCaption(LibelleMenu(AObjet));
    element->SetChecked(AObjet->EstCourant());
    element->OnClick = TNotifyEvent::De<&TMoteurAffichageMenu::SurChoixMenu>(this);
    AParent->Add(element);
    FObjetsMenu.insert(element->Numero(), AObjet);
    return element;
}

void TMoteurAffichageMenu::AjouterEnfants(TMenuItem* AParent, TObjetAffichage* AObjet)
{
    if (!AObjet->Enfants)
        return;
    for (Integer i = 0; i < AObjet->Enfants->Nombre(); ++i) {
        TObjetAffichage* enfant = AObjet->Enfants->GetItemFromIndex(i);
        NouvelElement(AParent, enfant);
        AjouterEnfants(AParent, enfant);
    }
}

void TMoteurAffichageMenu::ConstruireMenu(TMenuItem* AParent)
{
    TCVGroupesDeTravail* groupes = GetGroupesDeTravail();
    if (!groupes || !AParent)
        return;
    for (Integer g = 0; g < groupes->Nombre(); ++g) {
        TGroupeDeTravail* groupe = groupes->GetItemFromIndex(g);
        TMenuItem* element = NouvelElement(AParent, groupe);
        if (!FIDGroupeNouvelleColonne.isEmpty() && groupe->ID == FIDGroupeNouvelleColonne)
            element->SetBreak(TMenuBreak::mbBarBreak);
        AjouterEnfants(AParent, groupe);
        if (g < groupes->Nombre() - 1) {
            auto* separateur = Nouveau<TMenuItem>(AParent);
            separateur->SetCaption(QStringLiteral("-"));
            AParent->Add(separateur);
        }
    }
    AParent->OnClick = TNotifyEvent::De<&TMoteurAffichageMenu::MettreAJourMenu>(this);
}

void TMoteurAffichageMenu::MettreAJourMenu(TObject* ASender)
{
    auto* parent = static_cast<TMenuItem*>(ASender);
    if (TCVGroupesDeTravail* groupes = GetGroupesDeTravail()) {
        TypeChangementsUpdateCollectionAffichage changements;
        groupes->Update(changements);
    }
    for (Integer i = 0; i < parent->Count(); ++i) {
        TMenuItem* element = parent->Items(i);
        if (TObjetAffichage* objet = FObjetsMenu.value(element->Numero())) {
            element->SetCaption(LibelleMenu(objet));
            TObjetAffichage* parentObjet = objet->Parent();
            element->SetVisible(objet->GetVisible() && (!parentObjet || parentObjet->GetVisible()));
            element->SetEnabled(objet->GetActif());
            element->SetChecked(!Est<TGroupeDeTravail>(objet) && objet->EstCourant());
        }
    }
    // A separator shows only between two visible entries of one column.
    for (Integer i = 0; i < parent->Count(); ++i) {
        TMenuItem* element = parent->Items(i);
        if (!element->IsLine())
            continue;
        TMenuItem* precedent = i > 0 ? parent->Items(i - 1) : nullptr;
        TMenuItem* suivant = i + 1 < parent->Count() ? parent->Items(i + 1) : nullptr;
        element->SetVisible(precedent && precedent->Visible() && suivant && suivant->Visible() &&
                            suivant->Break() == TMenuBreak::mbNone);
    }
}

void TMoteurAffichageMenu::SurChoixMenu(TObject* ASender)
{
    TObjetAffichage* objet = FObjetsMenu.value(static_cast<TMenuItem*>(ASender)->Numero());
    if (!objet)
        return;
    ActiverObjetAffichage(objet, true, true);
    if (!FClasseFicheModale)
        return;
    TObject* instance = FClasseFicheModale->Creer();
    if (!instance)
        return;
    struct Liberation
    {
        TObject* Objet;
        ~Liberation() { Liberer(Objet); }
    } liberation{instance};
    if (auto* fiche = dynamic_cast<IFicheModaleAffichageParametre*>(instance)) {
        fiche->SetMoteur(this);
        fiche->Executer();
    }
}

void TMoteurAffichageParametre::RafraichirControles()
{
    if (TCVControleCollectionAffichage* groupes = ControleGroupes()) {
        TControl* racine = groupes;
        while (racine->Parent())
            racine = racine->Parent();
        if (ISkinnable* skinnable = SkinnableDe(racine)) {
            skinnable->ResetSkinData(true);
            Ref<IGestionSkin> skin;
            if (TSingletonDictionnaireExtensions::TryGet(skin))
                skinnable->SetCVSkinData(skin->GetSkinData(1));
        }
    }
    TMoteurAffichage::RafraichirControles();
}

TCVGroupeDeTravail::TCVGroupeDeTravail(TCollectionAffichage* ACollection, const QString& AID)
    : TGroupeDeTravail(ACollection, AID)
{
    if (auto* groupes = dynamic_cast<TGroupesDeTravail*>(ACollection))
        OnQueryActivation = TQueryActivationObjetAffichageEvent::De<&TGroupesDeTravail::OnQueryActivation>(groupes);
}

bool TCVGroupeDeTravail::EnGris() const
{
    auto* groupes = dynamic_cast<TGroupesDeTravail*>(Collection);
    return groupes && groupes->AffichageEnGris;
}

TJeuxCouleurs TCVGroupeDeTravail::GetJeuCouleurs() { return EnGris() ? JeuxCouleursParDefaut() : JeuCouleurs; }

void TCVGroupeDeTravail::SetJeuCouleurs(const TJeuxCouleurs& AJeu)
{
    FJeuCouleursReference = AJeu;
    AppliquerJeuCouleurs();
}

void TCVGroupeDeTravail::AppliquerJeuCouleurs()
{
    if (!EnGris())
        JeuCouleurs = FJeuCouleursReference;
}

TOngletParametre::TOngletParametre(TCollectionAffichage* ACollection, const QString& AID) : TCVOnglet(ACollection, AID) {}

TOngletParametre::~TOngletParametre()
{
    if (Enfants)
        Enfants->SetObjetAffichageCourant(nullptr);
    if (FAffichage)
        Liberer(FAffichage);
}

void TOngletParametre::SetAffichageParametre(TAffichageParametre* AAffichage)
{
    if (Enfants)
        Enfants->SetObjetAffichageCourant(nullptr);
    if (FAffichage && FAffichage != AAffichage)
        Liberer(FAffichage);
    FAffichage = AAffichage;
    if (!AAffichage)
        return;
    AAffichage->Collection = Enfants;
    AAffichage->DictionnaireObjets = DictionnaireObjets;
    OnActivation = AAffichage->OnActivation;
    if (Enfants)
        Enfants->SetObjetAffichageCourant(AAffichage);
}
