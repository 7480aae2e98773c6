#pragma once
// The strips that show a display collection as flat tabs: one tab per
// visible object, the current one highlighted. Captions shrink to their short
// form, then tabs narrow, when they do not fit. Resting on a tab (or
// right-clicking it) drops down the menu of its visible children. The bar of
// tabs and displays adds, inside the current tab, one picture button per
// visible display of that tab.

#include "app/display/ObjetsAffichage.h"

#include "CommunProduits/Affichage/CVFlatBoutonImage.h"

#include "core/object/ObjetInterfacable.h"

#include "compat/vcl/ExtCtrls.h"
#include "compat/vcl/Menus.h"

#include <QHash>
#include <QList>

#include <memory>

class TGraphicTab;
class TCVControleCollectionAffichage;

CV_ENUM(TOrientationGraphicTab, OGT_Horizontal, OGT_Vertical)
CV_ENUM(TAlignementOnglets, AO_Gauche, AO_Droite)

using TNotifyQueryActionObjetAffichage = TMethode<void(TObject* ASender, TObjetAffichage* AObjetAffichage, bool& AActiver)>;
using TNotifyActionObjetAffichage = TMethode<void(TObject* ASender, TObjetAffichage* AObjetAffichage)>;
// The handlers of the back, forward and search buttons; the flag is true for
// a right click (the history list).
using TActionBoutonCollection = TMethode<void(TObject* ASender, bool ADeroulant)>;

namespace RS_CVControleCollectionAffichage {
CV_RESOURCESTRING(CVControleCollectionAffichage, SOubliDescription, " Oubli de la description !")
CV_RESOURCESTRING(CVControleCollectionAffichage, SRechercher, "Rechercher un affichage ou une commande de menu (F3)")
} // namespace RS_CVControleCollectionAffichage

// Fonts per tab state.
struct IConfigurateurPolices : virtual IInterface
{
    CV_INTERFACE(IConfigurateurPolices, IInterface, "{8F7DFC2A-2C6A-4CE2-8718-7136B1F16FFE}")
    virtual bool AvecOmbre(TGraphicTab* AOnglet) = 0;
    virtual TFont* PolicePour(TGraphicTab* AOnglet) = 0;
    virtual TFont* PoliceMesure() = 0;
    virtual void AffecterCouleurs(TColor ADesactive, TColor ACourant, TColor ANormal, TColor ASurvol) = 0;
};

class TConfigurateurPolicesStd : public TObjetInterfacable, public virtual IConfigurateurPolices
{
    CV_CLASSE(TConfigurateurPolicesStd, TObjetInterfacable)
    CV_INTERFACES(TConfigurateurPolicesStd, IConfigurateurPolices)

    explicit TConfigurateurPolicesStd(const TFont* APolice);
    TFont* PolicePour(TGraphicTab* AOnglet) override;
    void AffecterCouleurs(TColor, TColor, TColor, TColor) override {}

    TFont Desactive, Courant, Normal, Survol;
};

// White fonts, the current one bold; a shadow on the current tab.
class TConfigurateurPolicesFixe : public TConfigurateurPolicesStd
{
    CV_CLASSE(TConfigurateurPolicesFixe, TConfigurateurPolicesStd)
    explicit TConfigurateurPolicesFixe(const TFont* APolice);
    bool AvecOmbre(TGraphicTab* AOnglet) override;
    TFont* PoliceMesure() override { return &Courant; }
};

// Work groups: grey when neither current nor hovered; always a shadow.
class TConfigurateurPolicesGroupeDeTravail : public TConfigurateurPolicesStd
{
    CV_CLASSE(TConfigurateurPolicesGroupeDeTravail, TConfigurateurPolicesStd)
    explicit TConfigurateurPolicesGroupeDeTravail(const TFont* APolice);
    bool AvecOmbre(TGraphicTab*) override { return true; }
    TFont* PoliceMesure() override { return &Survol; }
    void AffecterCouleurs(TColor ADesactive, TColor ACourant, TColor ANormal, TColor ASurvol) override;
};

// Settings pages: the current tab black and bold, without shadow.
class TConfigurateurPolicesParametre : public TConfigurateurPolicesStd
{
    CV_CLASSE(TConfigurateurPolicesParametre, TConfigurateurPolicesStd)
    explicit TConfigurateurPolicesParametre(const TFont* APolice);
    bool AvecOmbre(TGraphicTab* AOnglet) override;
    TFont* PoliceMesure() override { return &Courant; }
};

// Draws the separators between tabs and says how wide they are.
struct IGestionPeintureSeparateur : virtual IInterface
{
    CV_INTERFACE(IGestionPeintureSeparateur, IInterface, "{DA986C03-F41B-4E08-AD93-0201B5BF4ABB}")
    virtual void Dessiner(TCollectionAffichage* ACollection, TCanvas* ACanvas, const TRect& ARect) = 0;
    virtual Integer Largeur() = 0;
    virtual Integer Mode() = 0;
};

class TGestionPeintureSeparateurStd : public TObjetInterfacable, public virtual IGestionPeintureSeparateur
{
    CV_CLASSE(TGestionPeintureSeparateurStd, TObjetInterfacable)
    CV_INTERFACES(TGestionPeintureSeparateurStd, IGestionPeintureSeparateur)

    TGestionPeintureSeparateurStd(Integer AMode, Integer ALargeur)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FMode(AMode), FLargeur(ALargeur)
    {
    }
    Integer Largeur() override { return FLargeur; }
    Integer Mode() override { return FMode; }

protected:
    Integer FMode;
    Integer FLargeur;
};

// One column of one pixel per colour, the columns further apart each time.
class TGestionPeintureSeparateurCouleursFixes : public TGestionPeintureSeparateurStd
{
    CV_CLASSE(TGestionPeintureSeparateurCouleursFixes, TGestionPeintureSeparateurStd)
    TGestionPeintureSeparateurCouleursFixes(Integer AMode, const QList<TColor>& ACouleurs);
    void Dessiner(TCollectionAffichage* ACollection, TCanvas* ACanvas, const TRect& ARect) override;

private:
    QList<TColor> FCouleurs;
};

// The picture of the navigation bar's separators, stretched over the height.
class TGestionPeintureSeparateurCouleursGroupeDeTravail : public TGestionPeintureSeparateurStd
{
    CV_CLASSE(TGestionPeintureSeparateurCouleursGroupeDeTravail, TGestionPeintureSeparateurStd)
    TGestionPeintureSeparateurCouleursGroupeDeTravail();
    ~TGestionPeintureSeparateurCouleursGroupeDeTravail() override;
    void Dessiner(TCollectionAffichage* ACollection, TCanvas* ACanvas, const TRect& ARect) override;

private:
    TGraphic* FImage = nullptr;
};

// One tab of a strip.
class TGraphicTab : public TGraphicControl
{
    CV_CLASSE(TGraphicTab, TGraphicControl)

    TGraphicTab(TCVControleCollectionAffichage* AControle, TObjetAffichage* AObjet);
    ~TGraphicTab() override;

    TObjetAffichage* Objet() const { return FObjet; }
    TCVControleCollectionAffichage* Controle() const { return FControle; }
    TCVFlatBoutonImage* BoutonImage() const { return FBoutonImage; }
    bool AvecMenu() const { return FAvecMenu; }
    bool Appuye() const { return FAppuye; }
    bool Survole() const { return FSurvol; }
    bool Reactivable() const { return FReactivable; }
    const QString& Libelle() const { return FLibelle; }
    bool EstCourant() const;

    virtual void Dessiner();
    virtual void DessinerLibelle();
    virtual TPopupMenu* CreerMenu();
    virtual bool ReactivationPermise() { return false; }
    virtual bool PointSurAncrageMenu(TPoint) { return false; }
    virtual void Cliquer();
    virtual TColor CouleurSurvol();
    virtual TRect RectangleLibelle();
    virtual TPoint PointMenu();
    virtual bool AvecBoutonsAffichage() { return true; }
    // Length along the strip for a caption kind (0 long, 1 short).
    virtual Integer LargeurPour(Integer ATypeLibelle);
    virtual bool ContientPoint(TPoint APoint);

    // Caption and size for a caption kind.
    void AppliquerTypeLibelle(Integer ATypeLibelle);
    // Drops the menu down at its point; nothing without menu.
    void OuvrirMenu();
    // Length of the caption alone, with its side space.
    Integer LongueurLibelle(Integer ATypeLibelle);

protected:
    void Paint() override;
    void MouseDown(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y) override;
    void MouseEnter() override;
    void MouseLeave() override;

private:
    void RemplirMenu(TMenuItem* AParent, TObjetAffichage* AObjet);
    void SurClicElement(TObject* ASender);
    void SurClicBouton(TObject*) { Cliquer(); }

    TCVControleCollectionAffichage* FControle;
    TObjetAffichage* FObjet;
    TCVFlatBoutonImage* FBoutonImage = nullptr;
    bool FAvecMenu = true;
    QString FLibelle;
    bool FAppuye = false;
    bool FSurvol = false;
    bool FReactivable = false;
    QHash<quint64, TObjetAffichage*> FObjetsMenu;
    friend class TCVControleCollectionAffichage;
};

using TClasseGraphicTab = TGraphicTab* (*)(TCVControleCollectionAffichage*, TObjetAffichage*);

// The strip of one display collection.
class TCVControleCollectionAffichage : public TPanel
{
    CV_CLASSE(TCVControleCollectionAffichage, TPanel)

    static constexpr Integer cBoutonsHistorique = 1;
    static constexpr Integer cBoutonRecherche = 2;
    static constexpr Integer cDelaiMenu = 1500;
    static constexpr Integer cIntervalleSurvol = 100;

    explicit TCVControleCollectionAffichage(TComponent* AOwner = nullptr);
    ~TCVControleCollectionAffichage() override;

    void SetCollection(TCollectionAffichage* ACollection);
    TCollectionAffichage* Collection() const { return FCollection; }
    void AffecterSeparateur(const Ref<IGestionPeintureSeparateur>& APeintre);
    IGestionPeintureSeparateur* Separateur() const { return FSeparateur.Get(); }
    void SetConfigurateurPolices(const Ref<IConfigurateurPolices>& AConfigurateur) { FConfigurateur = AConfigurateur; }
    IConfigurateurPolices* ConfigurateurPolices() const { return FConfigurateur.Get(); }
    void Actualiser();
    void ConfigurerBoutons(Integer ABits, TActionBoutonCollection AReculer, TActionBoutonCollection AAvancer,
                           TActionBoutonCollection ARecherche);
    TGraphicTab* ActiverParAdresse(const QString& AAdresse, bool AForcer);
    TGraphicTab* OngletDe(const TObjetAffichage* AObjet) const;
    Integer HauteurPreferee();

    // Tabs, from the last visible object of the collection to the first.
    const QList<TGraphicTab*>& Onglets() const { return FOnglets; }
    Integer TypeLibelle() const { return FTypeLibelle; }
    Integer LargeurTotale() const { return FLargeurTotale; }
    Integer ReserveGauche() const { return FReserveGauche; }
    Integer ReserveDroite() const { return FReserveDroite; }

    TCVFlatBoutonImage* BoutonRecherche() const { return FBoutonRecherche; }
    TCVFlatBoutonImage* BoutonArriere() const { return FBoutonArriere; }
    TCVFlatBoutonImage* BoutonAvant() const { return FBoutonAvant; }
    TPopupMenu* MenuHistorique() const { return FMenuHistorique; }

    void SetEnabled(bool AEnabled) override;

    virtual void ViderOnglets();
    virtual void Arranger();
    virtual bool DemanderActivation(TGraphicTab* AOnglet);
    virtual void PageActivee(TGraphicTab* AOnglet, bool AFlag);
    virtual void ChangementTypeLibelle() {}
    virtual void Synchroniser(bool AGarder);

    // Where the tab class is chosen: the bar makes its own tabs.
    virtual TGraphicTab* CreerOnglet(TObjetAffichage* AObjet);

    bool UtiliserCouleursObjets = true;
    TColor CouleurCouranteFixe = 0;
    TColor CouleurSurvolFixe = 0;
    TColor CouleurNonSelectionne = TColor(0xC0C0C0);
    TAlignementOnglets Alignement = TAlignementOnglets::AO_Gauche;
    TOrientationGraphicTab Orientation = TOrientationGraphicTab::OGT_Horizontal;
    Integer Marge = 0;
    TNotifyQueryActionObjetAffichage OnQueryPageActivate;
    TNotifyActionObjetAffichage OnPageActivate;
    TNotifyActionObjetAffichage OnPageEnter;
    TNotifyActionObjetAffichage OnPageLeave;

    // The hover timer's ticks (public so that tests step it).
    void TickSurvol();
    TGraphicTab* OngletSurvole() const { return FOngletSurvole; }
    // The delay after which a resting mouse opens the menu.
    Integer CompteurSurvol() const { return FCompteurSurvol; }
    // A drop-down menu of a tab is open.
    bool MenuOuvert() const { return FMenuOuvert; }

protected:
    void Paint() override;
    void Resize() override;
    // True while the bar places its display buttons: tab activation refused.
    bool FPlacementEnCours = false;
    Integer FTypeLibelle = 0;
    Integer FReserveGauche = 0;
    Integer FReserveDroite = 0;
    Integer FBoutons = 0;
    QList<TGraphicTab*> FOnglets;

private:
    friend class TGraphicTab;
    bool EstBoutDeRangee(TGraphicTab* AOnglet) const;
    bool AEcart(TGraphicTab* AOnglet) const;
    Integer EcartDe(TGraphicTab* AOnglet) const;
    void PlacerBoutons(Integer& ADebut, Integer& AFin);
    void DemarrerSurvol(TGraphicTab* AOnglet);
    void ArreterSurvol();
    void MenuFerme();
    void SurTimer(TObject*);
    void SurClicBouton(TObject* ASender);
    TCVFlatBoutonImage* CreerBouton(const QString& ANom);

    TCollectionAffichage* FCollection = nullptr;
    Ref<IGestionPeintureSeparateur> FSeparateur;
    Ref<IConfigurateurPolices> FConfigurateur;
    Integer FLargeurTotale = 0;
    TCVFlatBoutonImage* FBoutonRecherche = nullptr;
    TCVFlatBoutonImage* FBoutonArriere = nullptr;
    TCVFlatBoutonImage* FBoutonAvant = nullptr;
    TPopupMenu* FMenuHistorique = nullptr;
    TActionBoutonCollection FReculer, FAvancer, FRecherche;
    TTimer* FTimer = nullptr;
    TGraphicTab* FOngletSurvole = nullptr;
    Integer FCompteurSurvol = 0;
    qint64 FFermetureMenu = -1;
    bool FMenuOuvert = false;
    bool FDestruction = false;
};

class TCVControleOngletsEtAffichages;

// A tab of the navigation bar: its display buttons sit inside it.
class TGraphicOnglet : public TGraphicTab
{
    CV_CLASSE(TGraphicOnglet, TGraphicTab)
    using TGraphicTab::TGraphicTab;

    void Dessiner() override;
    bool PointSurAncrageMenu(TPoint) override { return false; }
    TColor CouleurSurvol() override;
    Integer LargeurPour(Integer ATypeLibelle) override;
    bool ContientPoint(TPoint APoint) override;

private:
    TCVControleOngletsEtAffichages* Barre() const;
};

// A display button: white while pressed, the group's colour otherwise.
class TCVFlatBoutonImageOptim : public TCVFlatBoutonImage
{
    CV_CLASSE(TCVFlatBoutonImageOptim, TCVFlatBoutonImage)
    explicit TCVFlatBoutonImageOptim(TComponent* AOwner = nullptr);
    TColor CouleurPropre = 0;

protected:
    void EtatModifie() override;
};

class TCVControleOngletsEtAffichages : public TCVControleCollectionAffichage
{
    CV_CLASSE(TCVControleOngletsEtAffichages, TCVControleCollectionAffichage)

    static constexpr Cardinal WM_PAGEPRETE = 0x902;
    static constexpr Cardinal WM_BOUTONSAFFICHAGE = 0x910;
    static constexpr Cardinal WM_RECONSTRUIREBOUTONS = 0xB00C;
    static constexpr quint64 cTimerDiffere = 10;
    static constexpr Cardinal cDelaiDiffere = 500;

    explicit TCVControleOngletsEtAffichages(TComponent* AOwner = nullptr);
    ~TCVControleOngletsEtAffichages() override;

    void SetGroupe(TOnglets* AOnglets);
    TOnglets* Onglets() const;
    TGroupeDeTravail* GroupeDeTravail() const { return FGroupe; }
    HWND FenetrePrivee() const { return FFenetre; }
    const QList<TCVFlatBoutonImageOptim*>& BoutonsAffichage() const { return FBoutons; }
    Integer TailleBouton() const { return FTailleBouton; }
    bool BoutonsEnAttente() const { return FEnAttente; }
    Integer NombreDemandes() const { return FNombreDemandes; }
    TObjetAffichage* AffichageDiffere() const { return FAffichageDiffere; }

    void ViderOnglets() override;
    void Arranger() override;
    void PageActivee(TGraphicTab* AOnglet, bool AFlag) override;
    void ChangementTypeLibelle() override;
    void Synchroniser(bool AGarder) override;
    TGraphicTab* CreerOnglet(TObjetAffichage* AObjet) override;

    void PositionnerBoutons();
    void MasquerBoutons();
    void AfficherBoutons();
    void DemanderMiseAJourBoutons(TObjetAffichage* AAffichage, TCVFlatBoutonImageOptim* APrecedent);
    // The button pressed, or none.
    TCVFlatBoutonImageOptim* BoutonEnfonce() const;

    TNotifyActionObjetAffichage OnAffichageActivate;
    TNotifyActionObjetAffichage OnPageReady;
    TGraphic* ImageFond = nullptr;

protected:
    void Paint() override;

private:
    void ConstruireBoutons(TOnglet* AOnglet);
    void SurClicBoutonAffichage(TObject* ASender);
    bool DemanderActivationAffichage(TObjetAffichage* AAffichage);
    void DonnerNouvelle(TObjetAffichage* AAffichage);
    void TraiterMessagePrive(TMessage& AMessage);
    TGraphicTab* OngletCourant() const;

    TGroupeDeTravail* FGroupe = nullptr;
    QList<TCVFlatBoutonImageOptim*> FBoutons;
    bool FEnAttente = false;
    Integer FNombreDemandes = 0;
    TObjetAffichage* FAffichageDiffere = nullptr;
    Integer FTailleBouton = 21;
    HWND FFenetre = 0;
    bool FDetruit = false;
    friend class TGraphicOnglet;
};
