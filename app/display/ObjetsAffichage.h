#pragma once
// The navigation tree of the client: work groups hold tabs, tabs hold
// displays. Each level is a collection that owns its objects and knows its
// current one. Activation asks every node of the chain first (top first)
// and then makes each current; a recomputation asks each node's handler for
// its visibility, activity and captions and replaces a current object that
// became unusable.

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"

#include "transport/invocation/InvocateursMultiples.h"

#include "core/object/Instanciateurs.h"
#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/Methode.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Sets.h"
#include "compat/vclgraphics/Couleurs.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <memory>

class TObjetAffichage;
class TGroupeDeTravail;
class TOnglet;
class TAffichage;
class TGraphic;

namespace RS_ObjetsAffichage {
CV_RESOURCESTRING(ObjetsAffichage, SPasUnEnumere, "AValeur doit être un énuméré")
CV_RESOURCESTRING(ObjetsAffichage, SHorsLimites, "Valeur hors limites")
} // namespace RS_ObjetsAffichage

CV_ENUM(TypeChangementUpdateCollectionAffichage, CUCA_Structure, CUCA_Libelles)
using TypeChangementsUpdateCollectionAffichage = TEnsemble<TypeChangementUpdateCollectionAffichage>;

CV_ENUM(TypeFiltrageAffichage, FA_Selection, FA_Extraction, FA_Tous)
using EnsFiltrageAffichage = TEnsemble<TypeFiltrageAffichage>;

struct TSetupMiseAJourAffichage
{
    bool Visible = true;
    bool Actif = true;
    bool ForcerChangement = false;
};

using TMiseAJourObjetAffichageEvent = TMethode<void(TObject* AContexte, TObjetAffichage* AObjet, TSetupMiseAJourAffichage& ASetup)>;
using TActivationObjetAffichageEvent = TMethode<void(TObjetAffichage* AObjet, bool AFromUserInterface, bool AEstCible)>;
using TQueryActivationObjetAffichageEvent = TMethode<void(TObjetAffichage* AObjet, bool AFromUserInterface, bool& AActivate)>;
using TDesactivationObjetAffichageEvent = TMethode<void(TObjetAffichage* AObjet, bool AFromUserInterface)>;

class TCollectionAffichage : public TObject
{
    CV_CLASSE(TCollectionAffichage, TObject)

    explicit TCollectionAffichage(TObject* AOwner);
    ~TCollectionAffichage() override;

    TDictionnaireObjetParClasseEx* InstancierDictionnaireObjets();
    void AffecterDictionnaireObjets(TDictionnaireObjetParClasseEx* ADictionnaire);
    TDictionnaireObjetParClasseEx* Objets() const { return FDictionnaireObjets; }

    // -1 (the object not taken) when an object of the same identifier,
    // ignoring case, is already there.
    Integer Ajouter(TObjetAffichage* AObjet);
    TObjetAffichage* GetItemFromIndex(Integer AIndex) const;
    TObjetAffichage* GetItemFromID(const QString& AID) const;
    Integer IndexOf(const TObjetAffichage* AObjet) const { return Integer(FList.indexOf(const_cast<TObjetAffichage*>(AObjet))); }
    Integer Nombre() const { return Integer(FList.size()); }
    Integer NombreVisibles() const;

    TObjetAffichage* ObjetAffichageCourant() const { return FObjetAffichageCourant; }
    void SetObjetAffichageCourant(TObjetAffichage* AObjet) { FObjetAffichageCourant = AObjet; }
    TObject* Owner() const { return FOwner; }

    static QString FabriqueAdresse(const QString& AAdresse, const QString& AID);
    // Empty for an empty address.
    static QStringList SplitAdresse(const QString& AAdresse);

    void Update(TObject* AContexte, TypeChangementsUpdateCollectionAffichage& AChangements);

private:
    TObjetAffichage* FObjetAffichageCourant = nullptr;
    QList<TObjetAffichage*> FList;
    TObject* FOwner;
    TDictionnaireObjetParClasseEx* FDictionnaireObjets = nullptr;
    bool FProprietaireDictionnaireObjets = false;
};

class TSetupObjetAffichage : public TClasseNonInstanciable
{
public:
    static void SetActif(TObjetAffichage* AObjet, bool AActif);
    static void SetVisible(TObjetAffichage* AObjet, bool AVisible);
};

class TObjetAffichage : public TObjetInterfacable
{
    CV_CLASSE(TObjetAffichage, TObjetInterfacable)

    TObjetAffichage(TCollectionAffichage* ACollection, const QString& AID);
    explicit TObjetAffichage(const QString& AID) : TObjetAffichage(nullptr, AID) {}
    ~TObjetAffichage() override;

    virtual TColor CouleurActive() { return TColor(0x0000FF); }
    virtual TColor CouleurFond() { return clBtnFace; }
    virtual TColor CouleurSurbrillance() { return clHighlight; }
    virtual TColor CouleurTexteSurbrillance() { return TColor(0); }
    virtual TGraphic* Bitmap() { return nullptr; }

    void AffecterEnfants(TCollectionAffichage* ACollection);

    TObjetAffichage* Parent() const;
    TObjetAffichage* Racine();
    TObjetAffichage* AncetreSousRacine();
    QString GroupeDeTravailId();
    QString OngletId();
    QString OngletAdresse();
    Integer IndexDansCollection() const { return Collection ? Collection->IndexOf(this) : -1; }
    QString GetAdresse() const;
    bool EstAdresse(const QString& AGroupe, const QString& AOnglet, const QString& AAffichage) const;
    bool EstCourant() const { return Collection && Collection->ObjetAffichageCourant() == this; }
    bool EstActifEtVisible() const;
    TObjetAffichage* Remplacant(bool AMemeNiveau);
    void Desactiver(bool AFromUserInterface);

    bool GetVisible() const { return FVisible; }
    bool GetActif() const { return FActif; }

    TDictionnaireObjetParClasseEx* DictionnaireObjets = nullptr;
    TCollectionAffichage* Collection = nullptr;
    QString ID;
    QString Libelle;
    QString LibelleCourt;
    QString NomImage;
    QString Description;
    TCollectionAffichage* Enfants = nullptr;
    TMiseAJourObjetAffichageEvent OnMiseAJour;
    TActivationObjetAffichageEvent OnActivation;
    TQueryActivationObjetAffichageEvent OnQueryActivation;
    TDesactivationObjetAffichageEvent OnDesactivation;

private:
    TObjetAffichage* RemplacantParmiFreres();

    bool FVisible = true;
    bool FActif = true;
    friend class TSetupObjetAffichage;
};

// Whether the activation took place.
bool ActiverObjetAffichage(TObjetAffichage* AObjet, bool AAvecParents, bool AFromUserInterface);

class TOnglets;
class TAffichages;

class TGroupeDeTravail : public TObjetAffichage
{
    CV_CLASSE(TGroupeDeTravail, TObjetAffichage)

    TGroupeDeTravail(TCollectionAffichage* ACollection, const QString& AID);
    explicit TGroupeDeTravail(const QString& AID) : TGroupeDeTravail(nullptr, AID) {}

    virtual TJeuxCouleurs GetJeuCouleurs() { return JeuCouleurs; }
    void SetJeuCouleurs(const TJeuxCouleurs& AJeu) { JeuCouleurs = AJeu; }
    TColor CouleurActive() override { return GetJeuCouleurs().CouleurFoncee; }
    TColor CouleurFond() override { return GetJeuCouleurs().CouleurClaire; }
    TColor CouleurSurbrillance() override { return GetJeuCouleurs().CouleurFoncee; }
    TColor CouleurTexteSurbrillance() override { return GetJeuCouleurs().CouleurClaire; }
    TOnglets* Onglets() const;

    TJeuxCouleurs JeuCouleurs;
};

class TOnglet : public TObjetAffichage
{
    CV_CLASSE(TOnglet, TObjetAffichage)

    TOnglet(TCollectionAffichage* ACollection, const QString& AID);
    explicit TOnglet(const QString& AID) : TOnglet(nullptr, AID) {}

    TAffichages* GetAffichages() const;
    TGroupeDeTravail* GroupeDeTravail() const;
    TColor CouleurActive() override;
    TColor CouleurFond() override;
    TColor CouleurSurbrillance() override;
    TColor CouleurTexteSurbrillance() override;
};

class TAffichage : public TObjetAffichage
{
    CV_CLASSE(TAffichage, TObjetAffichage)

    TAffichage(TCollectionAffichage* ACollection, const QString& AID);
    explicit TAffichage(const QString& AID) : TAffichage(nullptr, AID) {}
    ~TAffichage() override;

    // Frees an owned picture and takes this one without owning it.
    void SetImage(TGraphic* AImage);
    // Frees an owned picture and takes this one under the same ownership.
    void RemplacerImage(TGraphic* AImage);
    // The 16 by 16 menu picture: the second frame of the strip on the menu
    // colour, made on first use and kept; none without a picture.
    TGraphic* Bitmap() override;

    TGraphic* Image = nullptr;
    bool ProprietaireImage = false;
    Integer PositionSeparateurAffichage = 0;
    Integer PositionSeparateurListes = 0;

protected:
    // Whether the display makes and owns its picture.
    virtual bool AvecImagePropre() { return true; }

private:
    void LibererBitmap();
    TGraphic* FBitmap = nullptr;
};

class TCVOnglet : public TOnglet
{
    CV_CLASSE(TCVOnglet, TOnglet)

    TCVOnglet(TCollectionAffichage* ACollection, const QString& AID);
    ~TCVOnglet() override;
    // The picture of that name from the tab's cache, loaded on first use.
    TGraphic* ImageParNom(const QString& ANom);

private:
    QHash<QString, TGraphic*> FImages;
};

class TGroupesDeTravail : public TCollectionAffichage
{
    CV_CLASSE(TGroupesDeTravail, TCollectionAffichage)

    using TCollectionAffichage::TCollectionAffichage;

    TGroupeDeTravail* GetItemFromIndex(Integer AIndex) const;
    TGroupeDeTravail* GetItemFromID(const QString& AID) const;
    TGroupeDeTravail* GroupeDeTravailCourant() const;
    // The group alone when the tab is empty; the display only after a tab.
    static QString Adresse(const QString& AGroupe, const QString& AOnglet, const QString& AAffichage);

    virtual void OnQueryActivation(TObjetAffichage* AObjet, bool AFromUserInterface, bool& AActivate) = 0;

    bool AffichageEnGris = false;
    Integer HauteurPolice = 0;
};

class TOnglets : public TCollectionAffichage
{
    CV_CLASSE(TOnglets, TCollectionAffichage)
    using TCollectionAffichage::TCollectionAffichage;
    TOnglet* GetItemFromIndex(Integer AIndex) const;
    TOnglet* GetItemFromID(const QString& AID) const;
    TOnglet* OngletCourant() const;
};

class TAffichages : public TCollectionAffichage
{
    CV_CLASSE(TAffichages, TCollectionAffichage)
    using TCollectionAffichage::TCollectionAffichage;
    TAffichage* GetItemFromIndex(Integer AIndex) const;
    TAffichage* GetItemFromID(const QString& AID) const;
    TAffichage* AffichageCourant() const;
};

class TContexteMAJArborescence : public TObject
{
    CV_CLASSE(TContexteMAJArborescence, TObject)
    TContexteMAJArborescence() = default;
    bool BaseChargee = false;
};

// Whether the base shown is loaded: what the tree asks of the list of
// network bases.
struct IEtatBaseAffichee : virtual IInterface
{
    CV_INTERFACE(IEtatBaseAffichee, IInterface, "{3C9A6E21-7B04-4D8F-A2E5-916F0B4C7D38}")
    virtual bool BaseAfficheeChargee() = 0;
};

using TCouleurFenetreGlobaleAMettreAJourEvent = TMethode<void()>;

class TCVGroupesDeTravail : public TGroupesDeTravail
{
    CV_CLASSE(TCVGroupesDeTravail, TGroupesDeTravail)

    explicit TCVGroupesDeTravail(TObject* AOwner);

    virtual void Init() {}
    // Leaves the edit in progress; refused when an edit was left open.
    void OnQueryActivation(TObjetAffichage* AObjet, bool AFromUserInterface, bool& AActivate) override;
    // With the loaded state of the base shown (IEtatBaseAffichee; false
    // without one).
    void Update(TypeChangementsUpdateCollectionAffichage& AChangements);
    using TCollectionAffichage::Update;

    void SetJeuCouleursFenetre(const TJeuxCouleurs& AJeu);
    const TJeuxCouleurs& JeuCouleursFenetre() const { return FJeuCouleursFenetre; }
    void SetGestionnaireEvenements(TGestionnaireInvocateursMultiples* AGestionnaire) { FGestionnaireEvenements = AGestionnaire; }

private:
    TJeuxCouleurs FJeuCouleursFenetre;
    TGestionnaireInvocateursMultiples* FGestionnaireEvenements = nullptr;
};

// The kind of list a list display shows: the byte of any one-byte
// enumeration.
struct TypeWrapperGenreListe
{
    Byte FValeur = 0;
    void Init() { FValeur = 0; }
    void SetValeur(const TTypeInfo* AType, Integer AValeur);
};
