#include "app/display/ObjetsAffichage.h"

#include "CommunProduits/Affichage/CVGraphicType.h"
#include "CommunProduits/Affichage/GestionSaisies.h"
#include "CommunProduits/Affichage/GestionSkin.h"

#include "core/object/DictionnaireExtensions.h"

#include "compat/rtl/Exceptions.h"

// ---------------------------------------------------------------------------

TCollectionAffichage::TCollectionAffichage(TObject* AOwner) : FOwner(AOwner) {}

TCollectionAffichage::~TCollectionAffichage()
{
    FObjetAffichageCourant = nullptr;
    const QList<TObjetAffichage*> objets = FList;
    FList.clear();
    for (TObjetAffichage* o : objets)
        Liberer(o);
    if (FProprietaireDictionnaireObjets)
        Liberer(FDictionnaireObjets);
}

TDictionnaireObjetParClasseEx* TCollectionAffichage::InstancierDictionnaireObjets()
{
    if (FProprietaireDictionnaireObjets)
        Liberer(FDictionnaireObjets);
    FDictionnaireObjets = Nouveau<TDictionnaireObjetParClasseEx>(false);
    FProprietaireDictionnaireObjets = true;
    return FDictionnaireObjets;
}

void TCollectionAffichage::AffecterDictionnaireObjets(TDictionnaireObjetParClasseEx* ADictionnaire)
{
    if (FProprietaireDictionnaireObjets && FDictionnaireObjets != ADictionnaire)
        Liberer(FDictionnaireObjets);
    FDictionnaireObjets = ADictionnaire;
    FProprietaireDictionnaireObjets = false;
}

Integer TCollectionAffichage::Ajouter(TObjetAffichage* AObjet)
{
    if (!AObjet || GetItemFromID(AObjet->ID))
        return -1;
    FList.append(AObjet);
    AObjet->Collection = this;
    AObjet->DictionnaireObjets = FDictionnaireObjets;
    if (AObjet->Enfants)
        AObjet->Enfants->AffecterDictionnaireObjets(FDictionnaireObjets);
    return Integer(FList.size()) - 1;
}

TObjetAffichage* TCollectionAffichage::GetItemFromIndex(Integer AIndex) const
{
    return AIndex >= 0 && AIndex < FList.size() ? FList.at(AIndex) : nullptr;
}

TObjetAffichage* TCollectionAffichage::GetItemFromID(const QString& AID) const
{
    for (TObjetAffichage* o : FList)
        if (o->ID.compare(AID, Qt::CaseInsensitive) == 0)
            return o;
    return nullptr;
}

Integer TCollectionAffichage::NombreVisibles() const
{
    Integer n = 0;
    for (const TObjetAffichage* o : FList)
        n += o->GetVisible() ? 1 : 0;
    return n;
}

QString TCollectionAffichage::FabriqueAdresse(const QString& AAdresse, const QString& AID)
{
    return AAdresse + u'.' + AID;
}

QStringList TCollectionAffichage::SplitAdresse(const QString& AAdresse)
{
    if (AAdresse.isEmpty())
        return {};
    return AAdresse.split(u'.');
}

void TCollectionAffichage::Update(TObject* AContexte, TypeChangementsUpdateCollectionAffichage& AChangements)
{
    AChangements = {};
    for (TObjetAffichage* o : std::as_const(FList)) {
        const bool visible = o->GetVisible();
        const bool actif = o->GetActif();
        const QString libelle = o->Libelle;
        const QString libelleCourt = o->LibelleCourt;
        const QString description = o->Description;
        TSetupMiseAJourAffichage setup;
        setup.Actif = actif;
        if (o->OnMiseAJour)
            o->OnMiseAJour(AContexte, o, setup);
        if (o->Libelle != libelle || o->LibelleCourt != libelleCourt || o->Description != description)
            AChangements.Inclure(TypeChangementUpdateCollectionAffichage::CUCA_Libelles);
        if (o->Enfants && setup.Visible && setup.Actif && o->Enfants->Nombre() > 0) {
            TypeChangementsUpdateCollectionAffichage enfants;
            o->Enfants->Update(AContexte, enfants);
            AChangements = AChangements + enfants;
            setup.Visible = o->Enfants->NombreVisibles() > 0;
        }
        if (setup.Visible != visible || setup.Actif != actif || setup.ForcerChangement) {
            AChangements.Inclure(TypeChangementUpdateCollectionAffichage::CUCA_Structure);
            TSetupObjetAffichage::SetVisible(o, setup.Visible);
            TSetupObjetAffichage::SetActif(o, setup.Actif);
        }
    }
    if (AChangements.Contient(TypeChangementUpdateCollectionAffichage::CUCA_Structure) && FObjetAffichageCourant
        && !(FObjetAffichageCourant->GetVisible() && FObjetAffichageCourant->GetActif())) {
        if (TObjetAffichage* r = FObjetAffichageCourant->Remplacant(true))
            FObjetAffichageCourant = r;
    }
}

// ---------------------------------------------------------------------------

void TSetupObjetAffichage::SetActif(TObjetAffichage* AObjet, bool AActif)
{
    AObjet->FActif = AActif;
}

void TSetupObjetAffichage::SetVisible(TObjetAffichage* AObjet, bool AVisible)
{
    AObjet->FVisible = AVisible;
}

// ---------------------------------------------------------------------------

TObjetAffichage::TObjetAffichage(TCollectionAffichage* ACollection, const QString& AID)
    : TObjetInterfacable(TLiberation::ParLeProprietaire), ID(AID)
{
    if (ACollection)
        ACollection->Ajouter(this);
}

TObjetAffichage::~TObjetAffichage()
{
    Liberer(Enfants);
}

void TObjetAffichage::AffecterEnfants(TCollectionAffichage* ACollection)
{
    if (Enfants && Enfants != ACollection)
        Liberer(Enfants);
    Enfants = ACollection;
    if (Enfants)
        Enfants->AffecterDictionnaireObjets(DictionnaireObjets);
}

TObjetAffichage* TObjetAffichage::Parent() const
{
    if (!Collection)
        return nullptr;
    return dynamic_cast<TObjetAffichage*>(Collection->Owner());
}

TObjetAffichage* TObjetAffichage::Racine()
{
    TObjetAffichage* n = this;
    while (TObjetAffichage* p = n->Parent())
        n = p;
    return n;
}

TObjetAffichage* TObjetAffichage::AncetreSousRacine()
{
    TObjetAffichage* n = this;
    TObjetAffichage* p = n->Parent();
    if (!p)
        return nullptr;
    while (TObjetAffichage* pp = p->Parent()) {
        n = p;
        p = pp;
    }
    return n;
}

QString TObjetAffichage::GroupeDeTravailId()
{
    TObjetAffichage* r = Racine();
    return dynamic_cast<TGroupeDeTravail*>(r) ? r->ID : QString();
}

QString TObjetAffichage::OngletId()
{
    TObjetAffichage* a = AncetreSousRacine();
    return dynamic_cast<TOnglet*>(a) ? a->ID : QString();
}

QString TObjetAffichage::OngletAdresse()
{
    TObjetAffichage* a = AncetreSousRacine();
    return dynamic_cast<TOnglet*>(a) ? a->GetAdresse() : QString();
}

QString TObjetAffichage::GetAdresse() const
{
    if (const TObjetAffichage* p = Parent())
        return TCollectionAffichage::FabriqueAdresse(p->GetAdresse(), ID);
    return ID;
}

bool TObjetAffichage::EstAdresse(const QString& AGroupe, const QString& AOnglet, const QString& AAffichage) const
{
    return GetAdresse() == TGroupesDeTravail::Adresse(AGroupe, AOnglet, AAffichage);
}

bool TObjetAffichage::EstActifEtVisible() const
{
    for (const TObjetAffichage* n = this; n; n = n->Parent())
        if (!n->FActif || !n->FVisible)
            return false;
    return true;
}

TObjetAffichage* TObjetAffichage::RemplacantParmiFreres()
{
    if (!Collection)
        return nullptr;
    for (Integer i = 0; i < Collection->Nombre(); ++i) {
        TObjetAffichage* o = Collection->GetItemFromIndex(i);
        if (o != this && o->FActif && o->FVisible)
            return o;
    }
    return nullptr;
}

TObjetAffichage* TObjetAffichage::Remplacant(bool AMemeNiveau)
{
    TObjetAffichage* parent = Parent();
    if (AMemeNiveau || !parent)
        return RemplacantParmiFreres();
    if (parent->EstActifEtVisible() && Collection)
        if (TObjetAffichage* r = RemplacantParmiFreres())
            return r;
    return parent->Remplacant(false);
}

void TObjetAffichage::Desactiver(bool AFromUserInterface)
{
    if (OnDesactivation)
        OnDesactivation(this, AFromUserInterface);
    if (Enfants)
        if (TObjetAffichage* c = Enfants->ObjetAffichageCourant())
            c->Desactiver(AFromUserInterface);
}

bool ActiverObjetAffichage(TObjetAffichage* AObjet, bool AAvecParents, bool AFromUserInterface)
{
    if (!AObjet)
        return false;
    // Deepest current descendant first, then the object, then its ancestors.
    QList<TObjetAffichage*> chaine;
    for (TObjetAffichage* n = AObjet; n->Enfants && n->Enfants->ObjetAffichageCourant();) {
        n = n->Enfants->ObjetAffichageCourant();
        chaine.prepend(n);
    }
    chaine.append(AObjet);
    if (AAvecParents)
        for (TObjetAffichage* p = AObjet->Parent(); p; p = p->Parent())
            chaine.append(p);
    bool activer = true;
    for (auto it = chaine.crbegin(); it != chaine.crend(); ++it) {
        if ((*it)->OnQueryActivation) {
            (*it)->OnQueryActivation(*it, AFromUserInterface, activer);
            if (!activer)
                return false;
        }
    }
    for (auto it = chaine.crbegin(); it != chaine.crend(); ++it) {
        TObjetAffichage* n = *it;
        if (!n->Collection)
            continue;
        if (TObjetAffichage* courant = n->Collection->ObjetAffichageCourant())
            courant->Desactiver(AFromUserInterface);
        n->Collection->SetObjetAffichageCourant(n);
        if (n->OnActivation)
            n->OnActivation(n, AFromUserInterface, n == AObjet);
    }
    return true;
}

// ---------------------------------------------------------------------------

TGroupeDeTravail::TGroupeDeTravail(TCollectionAffichage* ACollection, const QString& AID)
    : TObjetAffichage(ACollection, AID), JeuCouleurs(JeuxCouleursParDefaut())
{
    AffecterEnfants(Nouveau<TOnglets>(this));
}

TOnglets* TGroupeDeTravail::Onglets() const
{
    return static_cast<TOnglets*>(Enfants);
}

TOnglet::TOnglet(TCollectionAffichage* ACollection, const QString& AID) : TObjetAffichage(ACollection, AID)
{
    AffecterEnfants(Nouveau<TAffichages>(this));
}

TAffichages* TOnglet::GetAffichages() const
{
    return static_cast<TAffichages*>(Enfants);
}

TGroupeDeTravail* TOnglet::GroupeDeTravail() const
{
    return Collection ? dynamic_cast<TGroupeDeTravail*>(Collection->Owner()) : nullptr;
}

TColor TOnglet::CouleurActive()
{
    TGroupeDeTravail* g = GroupeDeTravail();
    return g ? g->CouleurActive() : TColor(0);
}

TColor TOnglet::CouleurFond()
{
    TGroupeDeTravail* g = GroupeDeTravail();
    return g ? g->CouleurFond() : clBtnFace;
}

TColor TOnglet::CouleurSurbrillance()
{
    TGroupeDeTravail* g = GroupeDeTravail();
    return g ? g->CouleurSurbrillance() : clHighlight;
}

TColor TOnglet::CouleurTexteSurbrillance()
{
    TGroupeDeTravail* g = GroupeDeTravail();
    return g ? g->CouleurTexteSurbrillance() : clHighlight;
}

TAffichage::TAffichage(TCollectionAffichage* ACollection, const QString& AID) : TObjetAffichage(ACollection, AID)
{
    if (AvecImagePropre()) {
        ProprietaireImage = true;
        Image = Nouveau<TCVPngImage>();
    }
}

TAffichage::~TAffichage()
{
    LibererBitmap();
    if (ProprietaireImage)
        Liberer(Image);
}

void TAffichage::LibererBitmap()
{
    if (FBitmap)
        Liberer(FBitmap);
    FBitmap = nullptr;
}

TGraphic* TAffichage::Bitmap()
{
    if (FBitmap)
        return FBitmap;
    if (!Image || Image->Width() <= 0 || Image->Height() <= 0)
        return nullptr;
    const Integer h = Image->Height();
    TBitmap plein(Image->Width(), h);
    plein.Canvas()->Brush()->SetColor(clMenu);
    plein.Canvas()->FillRect(TRect(0, 0, Image->Width(), h));
    plein.Canvas()->Draw(0, 0, Image);
    if (Image->Width() >= 2 * h)
        plein.Canvas()->CopyRect(TRect(0, 0, h, h), plein.Canvas(), TRect(h, 0, 2 * h, h));
    auto* petit = Nouveau<TBitmap>(16, 16);
    petit->Canvas()->Brush()->SetColor(clMenu);
    petit->Canvas()->FillRect(TRect(0, 0, 16, 16));
    petit->Canvas()->CopyRect(TRect(0, 0, 16, 16), plein.Canvas(), TRect(0, 0, 16, 16));
    FBitmap = petit;
    return FBitmap;
}

void TAffichage::SetImage(TGraphic* AImage)
{
    if (ProprietaireImage && Image != AImage)
        Liberer(Image);
    ProprietaireImage = false;
    Image = AImage;
    LibererBitmap();
}

void TAffichage::RemplacerImage(TGraphic* AImage)
{
    if (ProprietaireImage && Image != AImage)
        Liberer(Image);
    Image = AImage;
    LibererBitmap();
}

TCVOnglet::~TCVOnglet()
{
    for (TGraphic* image : std::as_const(FImages))
        Liberer(image);
}

TGraphic* TCVOnglet::ImageParNom(const QString& ANom)
{
    if (TGraphic* image = FImages.value(ANom))
        return image;
    TGraphic* image = ChargerIcone(TCVPngImage::Classe(), ANom);
    FImages.insert(ANom, image);
    return image;
}

TCVOnglet::TCVOnglet(TCollectionAffichage* ACollection, const QString& AID) : TOnglet(ACollection, AID)
{
    if (TGroupeDeTravail* g = GroupeDeTravail())
        OnQueryActivation = g->OnQueryActivation;
}

// ---------------------------------------------------------------------------

TGroupeDeTravail* TGroupesDeTravail::GetItemFromIndex(Integer AIndex) const
{
    return static_cast<TGroupeDeTravail*>(TCollectionAffichage::GetItemFromIndex(AIndex));
}

TGroupeDeTravail* TGroupesDeTravail::GetItemFromID(const QString& AID) const
{
    return static_cast<TGroupeDeTravail*>(TCollectionAffichage::GetItemFromID(AID));
}

TGroupeDeTravail* TGroupesDeTravail::GroupeDeTravailCourant() const
{
    return static_cast<TGroupeDeTravail*>(ObjetAffichageCourant());
}

QString TGroupesDeTravail::Adresse(const QString& AGroupe, const QString& AOnglet, const QString& AAffichage)
{
    QString r = AGroupe;
    if (!AOnglet.isEmpty()) {
        r = FabriqueAdresse(r, AOnglet);
        if (!AAffichage.isEmpty())
            r = FabriqueAdresse(r, AAffichage);
    }
    return r;
}

TOnglet* TOnglets::GetItemFromIndex(Integer AIndex) const
{
    return static_cast<TOnglet*>(TCollectionAffichage::GetItemFromIndex(AIndex));
}

TOnglet* TOnglets::GetItemFromID(const QString& AID) const
{
    return static_cast<TOnglet*>(TCollectionAffichage::GetItemFromID(AID));
}

TOnglet* TOnglets::OngletCourant() const
{
    return static_cast<TOnglet*>(ObjetAffichageCourant());
}

TAffichage* TAffichages::GetItemFromIndex(Integer AIndex) const
{
    return static_cast<TAffichage*>(TCollectionAffichage::GetItemFromIndex(AIndex));
}

TAffichage* TAffichages::GetItemFromID(const QString& AID) const
{
    return static_cast<TAffichage*>(TCollectionAffichage::GetItemFromID(AID));
}

TAffichage* TAffichages::AffichageCourant() const
{
    return static_cast<TAffichage*>(ObjetAffichageCourant());
}

// ---------------------------------------------------------------------------

TCVGroupesDeTravail::TCVGroupesDeTravail(TObject* AOwner) : TGroupesDeTravail(AOwner), FJeuCouleursFenetre(JeuxCouleursParDefaut()) {}

void TCVGroupesDeTravail::OnQueryActivation(TObjetAffichage*, bool, bool& AActivate)
{
    AActivate = !TSingletonGestionSaisies::SortirSiEnSaisie(false);
}

void TCVGroupesDeTravail::Update(TypeChangementsUpdateCollectionAffichage& AChangements)
{
    TContexteMAJArborescence* contexte = Nouveau<TContexteMAJArborescence>();
    Ref<IEtatBaseAffichee> etat;
    contexte->BaseChargee = TSingletonDictionnaireExtensions::TryGet(etat) && etat->BaseAfficheeChargee();
    try {
        TCollectionAffichage::Update(contexte, AChangements);
    } catch (...) {
        Liberer(contexte);
        throw;
    }
    Liberer(contexte);
}

void TCVGroupesDeTravail::SetJeuCouleursFenetre(const TJeuxCouleurs& AJeu)
{
    FJeuCouleursFenetre = AJeu;
    if (!FGestionnaireEvenements)
        return;
    FGestionnaireEvenements->GetInvocateur<TJeuCouleursFenetreChangeEvent>()->Invocateur()(AJeu);
    FGestionnaireEvenements->GetInvocateur<TCouleurFenetreGlobaleAMettreAJourEvent>()->Invocateur()();
}

void TypeWrapperGenreListe::SetValeur(const TTypeInfo* AType, Integer AValeur)
{
    if (!AType || AType->Kind != tkEnumeration)
        throw EConvertError(RS_ObjetsAffichage::SPasUnEnumere);
    if (AValeur < AType->MinValue || AValeur > AType->MaxValue)
        throw ERangeError(RS_ObjetsAffichage::SHorsLimites.Texte());
    FValeur = AType->TailleDelphi == 1 ? Byte(AValeur) : 0;
}
