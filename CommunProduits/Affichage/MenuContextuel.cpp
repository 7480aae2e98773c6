#include "CommunProduits/Affichage/MenuContextuel.h"

#include <QCollator>

#include <algorithm>

namespace {

int ComparerCaptions(const QString& A, const QString& B)
{
    QCollator collateur;
    collateur.setCaseSensitivity(Qt::CaseInsensitive);
    return collateur.compare(A, B);
}

bool Avant(const std::unique_ptr<TMenuContextuelItem>& A, const std::unique_ptr<TMenuContextuelItem>& B)
{
    if (A->Groupe() != B->Groupe())
        return A->Groupe() < B->Groupe();
    if (A->Rang() != B->Rang())
        return A->Rang() < B->Rang();
    return ComparerCaptions(A->CaptionAffichee(), B->CaptionAffichee()) < 0;
}

TMenuItem* NouveauSeparateur(TComponent* AOwner)
{
    auto* s = Nouveau<TMenuItem>(AOwner);
    s->SetCaption(QStringLiteral("-"));
    return s;
}

} // namespace

// ---------------------------------------------------------------------------

TMenuContextuelItem::TMenuContextuelItem(TMenuItem* AMenuItem, Cardinal AGroupe, Cardinal ARang, Integer AImageInd,
                                         Integer AImageEna, const QString& ACaption)
    : FMenuItem(AMenuItem), FGroupe(AGroupe), FCaption(ACaption), FImageInd(AImageInd), FImageEna(AImageEna), FRang(ARang)
{
}

TMenuContextuelItem::~TMenuContextuelItem() = default;

QString TMenuContextuelItem::CaptionAffichee() const
{
    if (!FCaption.isEmpty())
        return FCaption;
    return FMenuItem.Get() ? FMenuItem->Caption() : QString();
}

void TMenuContextuelItem::CreerListeSousMenus() { FListeSousMenus = std::make_unique<TListeMenuContextuelItem>(); }

bool TMenuContextuelItem::Visible() const { return EstDeployable() || !FMenuItem.Get() || FMenuItem->Visible(); }

void TMenuContextuelItem::SetVisible(bool AValeur)
{
    if (TMenuItem* m = FMenuItem.Get())
        m->SetVisible(AValeur);
}

bool TMenuContextuelItem::Enabled() const { return EstDeployable() || !FMenuItem.Get() || FMenuItem->Enabled(); }

void TMenuContextuelItem::SetEnabled(bool AValeur)
{
    if (TMenuItem* m = FMenuItem.Get())
        m->SetEnabled(AValeur);
}

TMenuContextuelItem* TListeMenuContextuelItem::Ajouter(TMenuItem* AMenuItem, Cardinal AGroupe, Cardinal ARang,
                                                       const QString& ACaption, Integer AImageInd, Integer AImageEna)
{
    FItems.push_back(std::make_unique<TMenuContextuelItem>(AMenuItem, AGroupe, ARang, AImageInd, AImageEna, ACaption));
    return FItems.back().get();
}

TMenuContextuelItem* TListeMenuContextuelItem::AjouterDeployable(const QString& ACaptionMenuDeployable, Cardinal AGroupe,
                                                                 Cardinal ARang, const QString&, Integer AImageInd,
                                                                 Integer AImageEna)
{
    TMenuContextuelItem* e = Ajouter(nullptr, AGroupe, ARang, ACaptionMenuDeployable, AImageInd, AImageEna);
    e->CreerListeSousMenus();
    return e;
}

void TListeMenuContextuelItem::Trier() { std::stable_sort(FItems.begin(), FItems.end(), Avant); }

// ---------------------------------------------------------------------------

TMenuContextuel::TMenuContextuel(TPopupMenu* APopupMenu)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FPopupMenu(APopupMenu)
{
    if (APopupMenu)
        APopupMenu->OnPopup = TNotifyEvent::De<&TMenuContextuel::Construire>(this);
}

TMenuContextuel::~TMenuContextuel()
{
    if (TPopupMenu* p = FPopupMenu.Get())
        if (p->OnPopup == TNotifyEvent::De<&TMenuContextuel::Construire>(this))
            p->OnPopup = TNotifyEvent();
}

void TMenuContextuel::Vider()
{
    if (TPopupMenu* p = FPopupMenu.Get())
        p->Items()->Clear();
    FEntrees.Clear();
}

TMenuItem* TMenuContextuel::CreerMenuItem(TComponent* AOwner)
{
    return Nouveau<TMenuItem>(AOwner ? AOwner : static_cast<TComponent*>(FPopupMenu.Get()));
}

TMenuItem* TMenuContextuel::AjouterNouveauMenuItem(Cardinal AGroupe, Cardinal ARang)
{
    try {
        TMenuItem* m = CreerMenuItem(FPopupMenu.Get());
        AjouterMenuItem(m, AGroupe, ARang);
        return m;
    } catch (const Exception&) {
        return nullptr;
    }
}

void TMenuContextuel::AjouterMenuItem(TMenuItem* AMenuItem, Cardinal AGroupe, Cardinal ARang)
{
    const Cardinal rang = ARang == 0 ? Cardinal(FEntrees.Count()) : ARang;
    FEntrees.Ajouter(AMenuItem, AGroupe, rang, QString(), -1, -1);
}

void TMenuContextuel::AjouterListe(const QList<Integer>& AGroupes, TListeMenuContextuelItem* AListe, bool AFusionner)
{
    if (!AListe)
        return;
    for (Integer i = 0; i < AListe->Count(); ++i) {
        TMenuContextuelItem* e = AListe->Items(i);
        if (!AGroupes.contains(Integer(e->Groupe())))
            continue;
        TMenuContextuelItem* cible = nullptr;
        if (AFusionner && e->EstDeployable() && !e->Caption().isEmpty())
            for (Integer j = 0; j < FEntrees.Count() && !cible; ++j)
                if (FEntrees.Items(j)->Caption() == e->Caption() && FEntrees.Items(j)->ListeSousMenus())
                    cible = FEntrees.Items(j);
        if (!cible) {
            cible = FEntrees.Ajouter(e->MenuItem(), e->Groupe(), e->Rang(), e->Caption(), e->ImageInd(), e->ImageEna());
            if (e->EstDeployable())
                cible->CreerListeSousMenus();
        }
        if (e->EstDeployable()) {
            TListeMenuContextuelItem* sous = e->ListeSousMenus();
            for (Integer k = 0; k < sous->Count(); ++k) {
                TMenuContextuelItem* s = sous->Items(k);
                cible->ListeSousMenus()->Ajouter(s->MenuItem(), s->Groupe(), s->Rang(), s->Caption(), s->ImageInd(),
                                                 s->ImageEna());
            }
        }
    }
    if (!FEntrees.ImageList())
        FEntrees.SetImageList(AListe->ImageList());
}

bool TMenuContextuel::EstVisible(TMenuItem* AMenuItem)
{
    if (!AMenuItem || !AMenuItem->Visible())
        return false;
    for (TMenuItem* p = AMenuItem->Parent(); p; p = p->Parent())
        if (!p->Visible() || !p->Enabled())
            return false;
    return true;
}

void TMenuContextuel::CopierMenuItem(TMenuItem* ASource, TMenuItem* ACible)
{
    if (!ASource || !ACible)
        return;
    ACible->SetCaption(ASource->Caption());
    ACible->OnClick = ASource->OnClick;
    if (ASource->Action())
        ACible->SetAction(ASource->Action());
    ACible->SetVisible(EstVisible(ASource));
    ACible->SetEnabled(ASource->Enabled());
    ACible->SetImageIndex(ASource->ImageIndex());
    ACible->SetTag(ASource->Tag());
    for (Integer i = 0; i < ASource->Count(); ++i) {
        TMenuItem* sous = CreerMenuItem(FPopupMenu.Get());
        ACible->Add(sous);
        CopierMenuItem(ASource->Items(i), sous);
    }
}

void TMenuContextuel::AppliquerImages(TMenuContextuelItem* AEntree, TMenuItem* AItem)
{
    if (AEntree->ImageInd() != -1)
        AItem->SetImageIndex(AEntree->ImageInd());
    else if (!AEntree->EstDeployable() && AEntree->MenuItem())
        AItem->SetImageIndex(AEntree->MenuItem()->ImageIndex());
    bool desactivee = false;
    if (AEntree->EstDeployable()) {
        desactivee = true;
        TListeMenuContextuelItem* sous = AEntree->ListeSousMenus();
        for (Integer i = 0; i < sous->Count(); ++i)
            if (sous->Items(i)->MenuItem() && sous->Items(i)->MenuItem()->Enabled())
                desactivee = false;
    } else
        desactivee = AEntree->MenuItem() && !AEntree->MenuItem()->Enabled();
    if (AItem->ImageIndex() != -1 && desactivee)
        AItem->SetImageIndex(AEntree->ImageEna());
}

void TMenuContextuel::Construire(TObject* ASender)
{
    TPopupMenu* popup = FPopupMenu.Get();
    if (!popup)
        return;
    popup->Items()->Clear();
    FEntrees.Trier();
    if (OnAvantConstruction)
        OnAvantConstruction(popup);
    if (!popup->Images())
        popup->SetImages(FEntrees.ImageList());
    for (Integer i = 0; i < FEntrees.Count(); ++i) {
        TMenuContextuelItem* e = FEntrees.Items(i);
        if (i > 0 && e->Groupe() != FEntrees.Items(i - 1)->Groupe())
            popup->Items()->Add(NouveauSeparateur(popup));
        TMenuItem* construit = CreerMenuItem(popup);
        popup->Items()->Add(construit);
        if (e->EstDeployable()) {
            TListeMenuContextuelItem* sous = e->ListeSousMenus();
            sous->Trier();
            bool visible = false;
            for (Integer k = 0; k < sous->Count(); ++k) {
                TMenuContextuelItem* s = sous->Items(k);
                if (k > 0 && s->Groupe() != sous->Items(k - 1)->Groupe())
                    construit->Add(NouveauSeparateur(popup));
                TMenuItem* item = CreerMenuItem(popup);
                construit->Add(item);
                CopierMenuItem(s->MenuItem(), item);
                AppliquerImages(s, item);
                if (s->MenuItem() && s->MenuItem()->Visible())
                    visible = true;
            }
            construit->SetVisible(visible);
        } else
            CopierMenuItem(e->MenuItem(), construit);
        construit->SetCaption(e->CaptionAffichee());
        AppliquerImages(e, construit);
    }
    if (OnApresConstruction)
        OnApresConstruction(ASender);
}

// ---------------------------------------------------------------------------

void THackedAction::MettreAJourVisibilite()
{
    TMenuItem* item = FMenuItem.Get();
    if (!item)
        return;
    SetVisible(false);
    for (Integer i = 0; i < item->Count(); ++i) {
        TMenuItem* enfant = item->Items(i);
        if (enfant->Action())
            enfant->Action()->Update();
        if (enfant->Visible()) {
            SetVisible(true);
            return;
        }
    }
}

bool THackedAction::Update()
{
    if (TCustomAction::Update())
        return true;
    MettreAJourVisibilite();
    return true;
}

QList<TUtilAffichageListeActions::TypeInfoCategorie> TUtilAffichageListeActions::NiveauxCategorie(const QString& ACategorie)
{
    QList<TypeInfoCategorie> niveaux;
    const QStringList parties = ACategorie.split(u'/');
    for (qsizetype i = 1; i < parties.size(); ++i) {
        const QString& niveau = parties[i];
        TypeInfoCategorie info;
        const qsizetype chevron = niveau.indexOf(u'<');
        if (chevron < 0)
            info.FTitre = niveau;
        else {
            info.FTitre = niveau.left(chevron);
            bool ok = false;
            const QString nombre = niveau.mid(chevron + 1).chopped(niveau.size() > chevron + 1 ? 1 : 0);
            const Integer n = nombre.toInt(&ok);
            info.FIndiceImage = ok ? n : -1;
        }
        niveaux.append(info);
    }
    return niveaux;
}

Integer TUtilAffichageListeActions::ConstruireMenu(TActionList* AListeActions, TMenuItem* AMenuPere, bool AAvecSeparateur)
{
    if (!AListeActions || !AMenuPere || AListeActions->ActionCount() == 0)
        return 0;
    Integer nombre = 0;
    TComponent* proprietaire = AMenuPere->GetParentMenu() ? static_cast<TComponent*>(AMenuPere->GetParentMenu())
                                                          : static_cast<TComponent*>(AMenuPere);
    if (AAvecSeparateur && AMenuPere->Count() > 0 && !AMenuPere->Items(AMenuPere->Count() - 1)->IsLine()) {
        AMenuPere->Add(NouveauSeparateur(proprietaire));
        ++nombre;
    }
    QList<THackedAction*> categories;
    TMenuItem* derniereCategorie = nullptr;
    for (Integer i = 0; i < AListeActions->ActionCount(); ++i) {
        TCustomAction* action = AListeActions->Actions(i);
        auto* item = Nouveau<TMenuItem>(proprietaire);
        item->SetAction(action);
        item->SetTag(action->Tag());
        action->Update();
        TMenuItem* pere = AMenuPere;
        for (const TypeInfoCategorie& niveau : NiveauxCategorie(action->Category())) {
            TMenuItem* existant = nullptr;
            for (Integer k = 0; k < pere->Count() && !existant; ++k)
                if (pere->Items(k)->Caption() == niveau.FTitre && !pere->Items(k)->IsLine())
                    existant = pere->Items(k);
            if (!existant) {
                existant = Nouveau<TMenuItem>(proprietaire);
                existant->SetCaption(niveau.FTitre);
                auto* categorie = Nouveau<THackedAction>(AListeActions);
                categorie->SetCaption(niveau.FTitre);
                categorie->SetImageIndex(niveau.FIndiceImage);
                existant->SetAction(categorie);
                pere->Add(existant);
                categorie->SetMenuItem(existant);
                categories.append(categorie);
            }
            pere = existant;
        }
        pere->Add(item);
        if (pere == AMenuPere) {
            ++nombre;
            derniereCategorie = nullptr;
        } else {
            // The category item taken directly under the parent.
            TMenuItem* haut = pere;
            while (haut->Parent() && haut->Parent() != AMenuPere)
                haut = haut->Parent();
            if (haut != derniereCategorie)
                ++nombre;
            derniereCategorie = haut;
        }
    }
    for (THackedAction* c : categories)
        c->Update();
    return nombre;
}
