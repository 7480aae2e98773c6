#pragma once
// The composition of the current display: a display declares up to four
// portions (two lists, the main portion, a period selector); the composition
// builds them in a host control when the display becomes current, enters,
// refreshes and lays them out, and tears them down when another display
// replaces it. Two draggable separators split the host; their positions are
// kept in the display objects.

#include "app/display/ObjetsAffichage.h"

#include "CommunProduits/Affichage/CVSkinPanel.h"

#include "compat/vcl/Fenetres.h"

#include <QList>

#include <functional>

class TCVCompositionAffichage;
class TBaseXi;
class TWinControl;

// A width class, a height class and a byte the portions may use.
struct TypeContexteDisposition
{
    Byte Largeur = 1;
    Byte Hauteur = 1;
    Byte Autre = 0;
};

// The portion protocol. Portions are controls, looked up by dynamic_cast as
// the toolkit does for its other control protocols.
class IPortionAffichage
{
public:
    static constexpr const char* IID = "{5E9F77FD-4033-4C34-A392-03CFCF1E199B}";
    virtual void SetNumeroPortion(Byte ANumero) = 0;
    virtual void EntrerPortion(TControl* AHote) = 0;
    virtual void SortirPortion() = 0;
    virtual void ProposerTaille(const TypeContexteDisposition& AContexte, TSize& ATaille) = 0;
    virtual void ApresPlacement(const TypeContexteDisposition& AContexte, const TRect& ARect) = 0;
    virtual void ActualiserPortion(bool APremiereListe, bool ASecondeListe) = 0;
    virtual TControl* GetControleZonePeriode() = 0;

protected:
    ~IPortionAffichage() = default;
};

class IAffichageListe : public virtual IPortionAffichage
{
public:
    static constexpr const char* IID = "{F8B2261F-5C43-448A-B159-FD8604DC587A}";
    virtual Byte GetGenreListe() = 0;
    virtual void AjusterRect(const TypeContexteDisposition& AContexte, TRect& ARect) = 0;

protected:
    ~IAffichageListe() = default;
};

class IAffichagePeriode
{
public:
    static constexpr const char* IID = "{658E6548-62C8-47D4-A503-57E05AC63EFC}";
    virtual void ActiverPeriode(TControl* AControle) = 0;
    virtual void QuitterPeriode(bool AAffichageSuivant) = 0;

protected:
    ~IAffichagePeriode() = default;
};

class IScrollingWinControl
{
public:
    static constexpr const char* IID = "{A9902F41-4636-4D72-AEF7-3F9BE6E6E04F}";
    virtual TControl* ControlePortion() = 0;

protected:
    ~IScrollingWinControl() = default;
};

// Told of an exception raised while the display was changed.
struct IAbonneErreurMoteurAffichage : virtual IInterface
{
    CV_INTERFACE(IAbonneErreurMoteurAffichage, IInterface, "{EA94DE0E-3574-4148-9794-6E69BD73E299}")
    virtual void SignalerErreurMoteurAffichage(const Exception& AException, const QString& AIdentifiant) = 0;
};

// Creates a portion: owner control, object dictionary of the display.
struct IInstanciateurPortionAffichage : virtual IInterface
{
    CV_INTERFACE(IInstanciateurPortionAffichage, IInterface, "{C1BDC7BE-8FB9-4D29-96DD-3B3CC08269E1}")
    virtual TControl* CreerPortion(TComponent* AOwner, TDictionnaireObjetParClasse* ADictionnaire) = 0;
};

// A control known by its serial number: null once the control is freed
// (portions and bars belong to the host, which may go first).
class TRefControle
{
public:
    TRefControle() = default;
    TRefControle(TControl* AControle) : FNumero(AControle ? AControle->Numero() : 0) {}
    TRefControle& operator=(TControl* AControle)
    {
        FNumero = AControle ? AControle->Numero() : 0;
        return *this;
    }
    TControl* Get() const { return static_cast<TControl*>(ComposantVivant(FNumero)); }
    operator TControl*() const { return Get(); }
    TControl* operator->() const { return Get(); }

private:
    quint64 FNumero = 0;
};

// A portion class: its class reference and how it is made.
struct TClassePortionAffichage
{
    TClass Classe = nullptr;
    std::function<TControl*(TComponent* AOwner, TBaseXi* ABase, TCVCompositionAffichage* AComposition)> Fabrique;
    explicit operator bool() const { return Classe != nullptr; }
};

namespace RS_CVCompositionAffichage {
CV_RESOURCESTRING(CVCompositionAffichage, SDefautDeclaration, "Défaut de déclaration")
CV_RESOURCESTRING(CVCompositionAffichage, SExceptionChangement, "Exception lors du changement de l'affichage")
CV_RESOURCESTRING(CVCompositionAffichage, SExceptionActivation, "Exception lors de l'activation de l'affichage")
CV_RESOURCESTRING(CVCompositionAffichage, SExceptionActualisation,
                  "Exception lors de l'actualisation/redimensionnement de l'affichage")
CV_RESOURCESTRING(CVCompositionAffichage, SConstructionInterrompue,
                  "La construction de cet affichage a été interrompue. Pour la reprendre, cliquer à nouveau sur l'icône de l'affichage")
} // namespace RS_CVCompositionAffichage

// The client's display: its portions and how they share the host.
class TCVAffichage : public TAffichage
{
    CV_CLASSE(TCVAffichage, TAffichage)

    TCVAffichage(TCollectionAffichage* ACollection, const QString& AID);

    void SetClassePeriode(const TClassePortionAffichage& AClasse);
    virtual void SetClassePortionPrincipale(const TClassePortionAffichage& AClasse) { FClassePortionPrincipale = AClasse; }
    // "Défaut de déclaration" without a first-list class.
    TControl* CreerInstancePortion1(TComponent* AOwner);

    TClassePortionAffichage FClassePortion1, FClassePortion2, FClassePortionPrincipale;
    Ref<IInstanciateurPortionAffichage> FInstanciateurPortion1, FInstanciateurPortion2, FInstanciateurPortionPrincipale;
    bool FAvecPeriode = false;
    TClassePortionAffichage FClassePeriode;
    Byte FPortionPeriode = 0;
    TypeWrapperGenreListe FGenreListe;
    bool FSansSeparateurAffichages = false;
    bool FSansSeparateurListes = false;
    bool FLargeurMiniListes = false;
    Byte FAlignementLargeursListes = 0;
    double FProportionListes = 0.5;
    double FProportionAffichages = 1.0 / 3.0;

protected:
    // The tab's picture cache serves the picture.
    bool AvecImagePropre() override { return false; }
};

// A draggable bar between portions; its coordinate lives in the display.
class TGestionSeparateur : public TObject
{
    CV_CLASSE(TGestionSeparateur, TObject)

    TGestionSeparateur(TControl* AHote, TCVAffichage* AAffichage, TGroupeDeTravail* AGroupe);
    ~TGestionSeparateur() override;

    bool EstActif() const { return FEstActif; }
    void SetEstActif(bool AActif);
    Integer CoordonneeSeparatrice() { return GetCoordonnee(); }
    void SetCoordonneeSeparatrice(Integer AValeur) { SetCoordonnee(AValeur); }
    void DefinirBornes(Integer AMin, Integer AMax);
    virtual void RetaillerEtPositionner(Integer ALongueur, Integer APosition) = 0;
    // A drag to that point of the host (what the bar's mouse moves do).
    void GlisserVers(TPoint APointHote);
    void Relacher();
    bool Dragging() const { return FDragging; }
    TCVSkinPanel* Panneau() const { return FPanelSeparateur.Get(); }

    Integer FPositionMax = MaxInt;
    Integer FLongueurBarre = 0;
    Integer FLargeurSep;
    Integer FMinPos = 0;
    Integer FMaxPos = 0;
    TNotifyEvent OnPositionChange;

protected:
    virtual Integer Stockee() const = 0;
    virtual void Stocker(Integer AValeur) = 0;
    virtual Integer CoordonneeDuPoint(TPoint APoint) = 0;
    virtual void InitialiserPanneau() = 0;
    Integer Borner(Integer AValeur) const;
    Integer GetCoordonnee();
    void SetCoordonnee(Integer AValeur);
    void Peindre(TObject*);
    void SurMouvement(TObject*, TShiftState AShift, Integer X, Integer Y);
    void SurRelache(TObject*, TMouseButton AButton, TShiftState, Integer, Integer);
    void SurEntree(TObject*);
    void SurSortie(TObject*);

    bool FEstActif = false;
    bool FDragging = false;
    bool FSurvol = false;
    TGarde<TCVSkinPanel> FPanelSeparateur;
    TRefControle FHote;
    TGroupeDeTravail* FGroupeDeTravail;
    TCVAffichage* FObjetAffichage;
};

class TGestionSeparateurAffichage : public TGestionSeparateur
{
    CV_CLASSE(TGestionSeparateurAffichage, TGestionSeparateur)
    TGestionSeparateurAffichage(TControl* AHote, TCVAffichage* AAffichage, TGroupeDeTravail* AGroupe);
    void RetaillerEtPositionner(Integer ALongueur, Integer APosition) override;

protected:
    Integer Stockee() const override { return FObjetAffichage ? FObjetAffichage->PositionSeparateurAffichage : 0; }
    void Stocker(Integer AValeur) override
    {
        if (FObjetAffichage)
            FObjetAffichage->PositionSeparateurAffichage = AValeur;
    }
    Integer CoordonneeDuPoint(TPoint APoint) override { return APoint.X; }
    // Component names are plain identifiers here: the bar names carry no accent.
    void InitialiserPanneau() override;
};

class TGestionSeparateurListes : public TGestionSeparateur
{
    CV_CLASSE(TGestionSeparateurListes, TGestionSeparateur)
    TGestionSeparateurListes(TControl* AHote, TCVAffichage* AAffichage, TGroupeDeTravail* AGroupe);
    void RetaillerEtPositionner(Integer ALongueur, Integer APosition) override;

protected:
    Integer Stockee() const override { return FObjetAffichage ? FObjetAffichage->PositionSeparateurListes : 0; }
    void Stocker(Integer AValeur) override
    {
        if (FObjetAffichage)
            FObjetAffichage->PositionSeparateurListes = AValeur;
    }
    Integer CoordonneeDuPoint(TPoint APoint) override { return APoint.Y; }
    // Component names are plain identifiers here: the bar names carry no accent.
    void InitialiserPanneau() override;
};

class TCVCompositionAffichage : public TObjetInterfacable
{
    CV_CLASSE(TCVCompositionAffichage, TObjetInterfacable)

    static constexpr Cardinal WM_ACTIVER = 0x901;
    static constexpr Cardinal WM_ACTUALISER = 0x902;
    static constexpr quint64 cTimerDisposition = 1;

    TCVCompositionAffichage();
    ~TCVCompositionAffichage() override;

    virtual void ChangerAffichage(TCVAffichage* AAffichage, TControl* AHote);
    void ActualiserPortions(bool APremiereListe, bool ASecondeListe);
    void DisposerPortions();
    void PlacerPortion(TControl* APortion, const TRect& ARect);
    QString GetAdresseCourante() const { return FAffichage ? FAdresseCourante : QString(); }
    Byte GenreListeCourant();
    bool EstSurGroupe(const QString& AGroupe) const;
    bool EstSurOnglet(const QString& AGroupe, const QString& AOnglet) const;
    bool EstSurAffichage(const QString& AGroupe, const QString& AOnglet, const QString& AAffichage) const;
    QString NomTableDeNiveau(Integer ANiveau) const;
    bool EstNomDeNiveauParmi(Integer ANiveau, const QStringList& AIdentifiants) const;
    Integer LargeurHote() const { return FHote ? FHote->Width() : 0; }
    void InterrompreConstruction();
    void AbonnerErreurs(const Ref<IAbonneErreurMoteurAffichage>& AAbonne);
    void DesabonnerErreurs(const Ref<IAbonneErreurMoteurAffichage>& AAbonne);
    void SetGroupesDeTravail(TCVGroupesDeTravail* AGroupes) { FGroupesDeTravail = AGroupes; }
    TCVGroupesDeTravail* GroupesDeTravail() const { return FGroupesDeTravail; }

    TCVAffichage* Affichage() const { return FAffichage; }
    TControl* Hote() const { return FHote; }
    void SetHote(TControl* AHote) { FHote = AHote; }
    bool ChangementEnCours() const { return FChangementEnCours; }
    TControl* Portion(Integer ANumero) const;
    TGestionSeparateurAffichage* SeparateurAffichages() const { return FSeparateurAffichages; }
    TGestionSeparateurListes* SeparateurListes() const { return FSeparateurListes; }
    const TypeContexteDisposition& ContexteDisposition() const { return FContexteDisposition; }
    HWND Fenetre() const { return FFenetre; }

    std::function<void()> FSurActualisation;

protected:
    virtual void TraiterMessage(TMessage& AMessage);
    virtual void Quitter(bool AAffichageSuivant);
    virtual void Construire(TCVAffichage* AAffichage);
    virtual void Activer();
    virtual void ActualiserEtDisposer();
    virtual void CreerPortionPeriode();
    virtual void ActualiserAffichage() { ActualiserPortions(true, true); }
    virtual TRect GetRectHote();
    virtual void AvantConstruction(TCVAffichage*, TCVAffichage*) {}
    virtual TypeContexteDisposition CalculerContexteDisposition(Integer ALargeur, Integer AHauteur);
    virtual void AvantDispositionListes(const TypeContexteDisposition&, TRect&) {}

private:
    TControl* CreerPortion(const Ref<IInstanciateurPortionAffichage>& AInstanciateur,
                           const TClassePortionAffichage& AClasse, Byte ANumero);
    void SignalerErreur(const Exception& AException);
    void RegleLargeurMini(TRect& ARect) const;
    void AlignerLargeursListes(TRect& AR1, TRect& AR2) const;
    void SurDeplacementSeparateur(TObject* ASender);
    void Terminer();
    void Message(const Exception& AException, const QString& ATitre);
    TDictionnaireObjetParClasse* DictionnaireDe(TCVAffichage* AAffichage) const;

    TypeContexteDisposition FContexteDisposition;
    bool FChangementEnCours = false;
    bool FActualisationEnCours = false;
    QList<Ref<IAbonneErreurMoteurAffichage>> FAbonnesErreurs;
    QString FAdresseCourante;
    QString FIdentifiant;
    TCVAffichage* FAffichage = nullptr;
    TRefControle FPortion1;
    TRefControle FPortion2;
    TRefControle FPortionPrincipale;
    TRefControle FPortionPeriode;
    // The period selector: the period portion while it lives.
    IAffichagePeriode* Periode() const { return dynamic_cast<IAffichagePeriode*>(FPortionPeriode.Get()); }
    TRefControle FHote;
    TRefControle FControlePeriode;
    TGestionSeparateurAffichage* FSeparateurAffichages = nullptr;
    TGestionSeparateurListes* FSeparateurListes = nullptr;
    TCVGroupesDeTravail* FGroupesDeTravail = nullptr;
    HWND FFenetre = 0;
    quint64 FTimer = 0;
};

template <class I>
I* PortionComme(TControl* APortion)
{
    return dynamic_cast<I*>(APortion);
}
