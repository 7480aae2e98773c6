#include "core/object/ObjetInterfacable.h"

#include <vector>

// ---------------------------------------------------------------------------
// Counting. The block stays alive as long as the object or a reference does.

// Objects that are not counted (exceptions, streams owned by their holder)
// answer no block: their references count nothing.
Integer IInterface::_AddRef()
{
    TCompteurObjet* c = _Compteur();
    return c ? c->AjouterReference() : -1;
}

Integer IInterface::_Release()
{
    TCompteurObjet* c = _Compteur();
    return c ? c->LibererReference() : -1;
}

Integer TCompteurObjet::AjouterReference()
{
    if (Conteneur)
        return Conteneur->_AddRef();
    return ++Compte;
}

Integer TCompteurObjet::LibererReference()
{
    Integer resultat;
    IInterface* conteneur = Conteneur;
    if (conteneur) {
        // Hold the container for the duration of the call: its release may
        // otherwise free it under us.
        Ref<IInterface> tenu(conteneur);
        resultat = conteneur->_Release() - 1;
        if (resultat == 0 && AutoLiberation && Construit && Objet) {
            Liberer(Objet);
            return resultat; // the block may be gone with the object
        }
        return resultat; // `tenu` drops the held reference (it may free the container)
    }
    resultat = --Compte;
    if (resultat == 0) {
        if (!Objet) {
            delete this; // the object was freed by its owner earlier
            return 0;
        }
        if (AutoLiberation && Construit)
            Liberer(Objet);
    }
    return resultat;
}

// ---------------------------------------------------------------------------

TObjetInterfacable::TObjetInterfacable(TLiberation ALiberation) : FCompteur(new TCompteurObjet(this))
{
    FCompteur->AutoLiberation = ALiberation == TLiberation::ALaDerniereReference;
}

TObjetInterfacable::~TObjetInterfacable()
{
    // Detach from the container without releasing it; the block survives
    // while references remain.
    FCompteur->Conteneur = nullptr;
    FCompteur->Objet = nullptr;
    FCompteur->AutoLiberation = false;
    if (FCompteur->Compte <= 0)
        delete FCompteur;
}

void TObjetInterfacable::AfterConstruction()
{
    TObject::AfterConstruction();
    FCompteur->Construit = true;
}

void TObjetInterfacable::BeforeDestruction()
{
    FCompteur->Destruction = true;
    FCompteur->AutoLiberation = false;
    TObject::BeforeDestruction();
}

HRESULT TObjetInterfacable::QueryInterface(const TGUID& iid, void** obj)
{
    *obj = nullptr;
    if (FCompteur->DeleguerRecherche && FCompteur->Conteneur)
        return FCompteur->Conteneur->QueryInterface(iid, obj);
    return ChercherInterface(iid, obj) ? S_OK : E_NOINTERFACE;
}

bool TObjetInterfacable::ChercherInterface(const TGUID& iid, void** obj)
{
    *obj = nullptr;
    if (iid == IInterface::IID)
        return cv_detail::Repondre<IInterface>(static_cast<IInterface*>(this), obj);
    if (iid == IAvecConteneur::IID)
        return cv_detail::Repondre<IAvecConteneur>(static_cast<IAvecConteneur*>(this), obj);
    return false;
}

Ref<IInterface> TObjetInterfacable::GetConteneur()
{
    return Ref<IInterface>(FCompteur->Conteneur);
}

bool TObjetInterfacable::SetConteneur(IInterface* conteneur, bool deleguerRecherche)
{
    if (FCompteur->Conteneur)
        return false;
    FCompteur->Conteneur = conteneur;
    if (conteneur) {
        // The references counted so far move to the container.
        for (Integer i = 0; i < FCompteur->Compte; ++i)
            conteneur->_AddRef();
        FCompteur->Compte = 0;
    }
    FCompteur->DeleguerRecherche = deleguerRecherche;
    return true;
}

void TObjetInterfacable::LibererSiPossible()
{
    if (FCompteur->Destruction)
        return;
    if (FCompteur->Construit && !FCompteur->Conteneur && FCompteur->Compte == 0)
        Liberer(this);
    else
        FCompteur->AutoLiberation = true;
}

TObject* ObjetDe(IInterface* p)
{
    return p ? dynamic_cast<TObject*>(p) : nullptr;
}

// ---------------------------------------------------------------------------

TObjetInterfacableExtensible::~TObjetInterfacableExtensible()
{
    if (FExtensions) {
        // One reference taken and dropped per extension: through the
        // extension's counting, which is ours, it computes 0 and a
        // self-freeing extension frees itself.
        const QList<TExtension> extensions = FExtensions->values();
        for (const TExtension& e : extensions) {
            e.Identite->_AddRef();
            e.Identite->_Release();
        }
        delete FExtensions;
        FExtensions = nullptr;
    }
}

bool TObjetInterfacableExtensible::AjouterExtension(const TGUID& iid, IAvecConteneur* extension)
{
    if (!FExtensions)
        FExtensions = new QHash<TGUID, TExtension>;
    if (!extension)
        return false;
    IInterface* identite = static_cast<IInterface*>(extension);
    void* pointeur = nullptr;
    if (identite->QueryInterface(iid, &pointeur) != S_OK)
        return false;
    bool resultat = false;
    if (!FExtensions->contains(iid))
        resultat = extension->SetConteneur(static_cast<IInterface*>(this), true);
    if (resultat)
        FExtensions->insert(iid, TExtension{pointeur, identite});
    // Drop the count the lookup took; once attached it is the container's.
    identite->_Release();
    return resultat;
}

bool TObjetInterfacableExtensible::ChercherInterface(const TGUID& iid, void** obj)
{
    if (inherited::ChercherInterface(iid, obj))
        return true;
    if (iid == IInterfaceExtensible::IID)
        return cv_detail::Repondre<IInterfaceExtensible>(static_cast<IInterfaceExtensible*>(this), obj);
    if (!FExtensions)
        return false;
    auto it = FExtensions->constFind(iid);
    if (it == FExtensions->cend())
        return false;
    it->Identite->_AddRef();
    *obj = it->Pointeur;
    return true;
}

// ---------------------------------------------------------------------------
// Finalisation of singleton classes.

namespace {
std::vector<TClasseFinalisable::TFinaliseur>& ListeFinalisation()
{
    static std::vector<TClasseFinalisable::TFinaliseur> liste;
    return liste;
}
} // namespace

void TClasseFinalisable::EnregistrerFinaliseur(TFinaliseur finaliseur)
{
    ListeFinalisation().push_back(finaliseur);
}

int TClasseFinalisable::NombreEnregistres()
{
    return int(ListeFinalisation().size());
}

void FinaliserClasses()
{
    auto& liste = ListeFinalisation();
    int enregistrementsTardifs = 0;
    while (!liste.empty()) {
        const std::size_t position = liste.size() - 1;
        const TClasseFinalisable::TFinaliseur finaliseur = liste.back();
        liste.pop_back();
        try {
            finaliseur();
        } catch (...) {
            // A failing finaliser must not keep the others from running.
        }
        if (liste.size() > position) {
            if (++enregistrementsTardifs > 100)
                break;
        }
    }
    liste.clear();
}

// ---------------------------------------------------------------------------

PTypeInfo IInterface::TypeInfoInterface()
{
    static PTypeInfo info = cv_detail::CompleterInfoInterface<IInterface>(
        cv_detail::CreerInfoInterface("IInterface", IInterface::IID, nullptr));
    return info;
}

namespace cv_detail {
PTypeInfo CreerInfoInterface(const char* nom, const TGUID& guid, PTypeInfo parent)
{
    auto* info = new TTypeInfo;
    info->Kind = tkInterface;
    info->Nom = QString::fromLatin1(nom);
    info->Guid = guid;
    info->IntfParent = parent;
    info->TailleDelphi = 8;
    info->AlignementDelphi = 8;
    info->TailleCpp = 16;
    return info;
}
} // namespace cv_detail
