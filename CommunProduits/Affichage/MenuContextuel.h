#pragma once
// Context menus built at the moment they pop up from registered entries:
// each entry points at a command of the screen (a menu item) or gathers
// other entries into a sub-menu, with a group and a rank. The menu is
// emptied and rebuilt at each popup: entries by group, rank and caption, a
// separator between groups. Screens merge lists from several sources.
//
// Menus from action lists: one item per action, grouped into sub-menus
// named by the actions' categories ("Fichier/Exporter<3>/Texte"), a
// category showing only while one of its entries does.

#include "compat/vcl/ActnList.h"
#include "compat/vcl/Menus.h"
#include "core/object/ObjetInterfacable.h"

#include <QList>

#include <memory>
#include <vector>

class TListeMenuContextuelItem;

class TMenuContextuelItem
{
public:
    TMenuContextuelItem(TMenuItem* AMenuItem, Cardinal AGroupe, Cardinal ARang, Integer AImageInd, Integer AImageEna,
                        const QString& ACaption);
    ~TMenuContextuelItem();

    TMenuItem* MenuItem() const { return FMenuItem.Get(); }
    Cardinal Groupe() const { return FGroupe; }
    Cardinal Rang() const { return FRang; }
    Integer ImageInd() const { return FImageInd; }
    Integer ImageEna() const { return FImageEna; }
    const QString& Caption() const { return FCaption; }
    // The caption shown: its own, else the source item's.
    QString CaptionAffichee() const;
    TListeMenuContextuelItem* ListeSousMenus() const { return FListeSousMenus.get(); }
    void CreerListeSousMenus();
    bool EstDeployable() const { return FListeSousMenus && !FMenuItem.Get(); }
    bool Visible() const;
    void SetVisible(bool AValeur);
    bool Enabled() const;
    void SetEnabled(bool AValeur);

private:
    TGarde<TMenuItem> FMenuItem;
    Cardinal FGroupe;
    QString FCaption;
    Integer FImageInd;
    Integer FImageEna;
    Cardinal FRang;
    std::unique_ptr<TListeMenuContextuelItem> FListeSousMenus;
};

class TListeMenuContextuelItem
{
public:
    TMenuContextuelItem* Ajouter(TMenuItem* AMenuItem, Cardinal AGroupe, Cardinal ARang, const QString& ACaption,
                                 Integer AImageInd, Integer AImageEna);
    // ACaption is not used by the entry; callers pass it.
    TMenuContextuelItem* AjouterDeployable(const QString& ACaptionMenuDeployable, Cardinal AGroupe, Cardinal ARang,
                                           const QString& ACaption, Integer AImageInd, Integer AImageEna);
    Integer Count() const { return Integer(FItems.size()); }
    TMenuContextuelItem* Items(Integer i) const { return FItems[std::size_t(i)].get(); }
    void Clear() { FItems.clear(); }
    // By group, rank, then caption regardless of case.
    void Trier();
    TImageList* ImageList() const { return FImageList; }
    void SetImageList(TImageList* AListe) { FImageList = AListe; }

private:
    friend class TMenuContextuel;
    std::vector<std::unique_ptr<TMenuContextuelItem>> FItems;
    TImageList* FImageList = nullptr;
};

class TMenuContextuel : public TObjetInterfacable
{
    CV_CLASSE(TMenuContextuel, TObjetInterfacable)

    // Becomes the popup's OnPopup handler.
    explicit TMenuContextuel(TPopupMenu* APopupMenu);
    ~TMenuContextuel() override;

    void Vider();
    TMenuItem* AjouterNouveauMenuItem(Cardinal AGroupe, Cardinal ARang);
    // Rank 0: after every entry present.
    void AjouterMenuItem(TMenuItem* AMenuItem, Cardinal AGroupe, Cardinal ARang);
    void AjouterListe(const QList<Integer>& AGroupes, TListeMenuContextuelItem* AListe, bool AFusionner);
    TListeMenuContextuelItem* Entrees() { return &FEntrees; }
    TPopupMenu* PopupMenu() const { return FPopupMenu.Get(); }
    // The popup's handler: empties and rebuilds the menu.
    void Construire(TObject* ASender);

    TNotifyEvent OnAvantConstruction;
    TNotifyEvent OnApresConstruction;

protected:
    virtual void CopierMenuItem(TMenuItem* ASource, TMenuItem* ACible);
    virtual bool EstVisible(TMenuItem* AMenuItem);
    virtual TMenuItem* CreerMenuItem(TComponent* AOwner);

private:
    void AppliquerImages(TMenuContextuelItem* AEntree, TMenuItem* AItem);
    TGarde<TPopupMenu> FPopupMenu;
    TListeMenuContextuelItem FEntrees;
};

// A category's own action: shown while one of its item's children is.
class THackedAction : public TCustomAction
{
    CV_CLASSE(THackedAction, TCustomAction)
    explicit THackedAction(TComponent* AOwner = nullptr) : TCustomAction(AOwner) {}
    TMenuItem* MenuItem() const { return FMenuItem.Get(); }
    void SetMenuItem(TMenuItem* AItem) { FMenuItem = AItem; MettreAJourVisibilite(); }
    void MettreAJourVisibilite();
    bool Update() override;

private:
    TGarde<TMenuItem> FMenuItem;
};

class TUtilAffichageListeActions : public TClasseNonInstanciable
{
public:
    struct TypeInfoCategorie
    {
        QString FTitre;
        Integer FIndiceImage = -1;
    };
    // The levels after the root: "Fichier/Exporter<3>/Texte" gives Exporter (3) and Texte (-1).
    static QList<TypeInfoCategorie> NiveauxCategorie(const QString& ACategorie);
    // Adds the actions under the parent; the positions taken directly under it.
    static Integer ConstruireMenu(TActionList* AListeActions, TMenuItem* AMenuPere, bool AAvecSeparateur);
};
