#include "app/client/GestionTraitementDiffere.h"

#include "compat/vcl/Menus.h"

namespace {

class TTraitementDiffereMenu : public TObjetInterfacable, public virtual ITraitementDiffere
{
    CV_CLASSE(TTraitementDiffereMenu, TObjetInterfacable)
    CV_INTERFACES(TTraitementDiffereMenu, ITraitementDiffere)

    TTraitementDiffereMenu(TMenuItem* AElement, TObject* AEmetteur)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FElement(AElement), FEmetteur(AEmetteur)
    {
    }
    // The handler as it is when the treatment runs.
    bool ExecuterTraitement() override
    {
        TMenuItem* element = FElement.Get();
        if (!element || !element->OnClick)
            return false;
        try {
            element->OnClick(FEmetteur);
            return true;
        } catch (const Exception&) {
            return false;
        }
    }
    bool EstExecutable() override { return true; }
    bool TraiterException(bool, const Exception&) override { return false; }
    void Detacher() override {}

private:
    TGarde<TMenuItem> FElement;
    TObject* FEmetteur;
};

class TTraitementDiffereNotifyEvent : public TObjetInterfacable, public virtual ITraitementDiffere
{
    CV_CLASSE(TTraitementDiffereNotifyEvent, TObjetInterfacable)
    CV_INTERFACES(TTraitementDiffereNotifyEvent, ITraitementDiffere)

    TTraitementDiffereNotifyEvent(const TNotifyEvent& AEvenement, TObject* AEmetteur, bool ALibererEmetteur)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FEvenement(AEvenement), FEmetteur(AEmetteur),
          FLibererEmetteur(ALibererEmetteur)
    {
    }
    bool ExecuterTraitement() override
    {
        bool fait = false;
        try {
            if (FEvenement)
                FEvenement(FEmetteur);
            fait = true;
        } catch (const Exception&) {
        }
        // Freed after a failed call too: the sender was handed over.
        if (FLibererEmetteur) {
            TObject* emetteur = FEmetteur;
            FEmetteur = nullptr;
            Liberer(emetteur);
        }
        return fait;
    }
    bool EstExecutable() override { return true; }
    bool TraiterException(bool, const Exception&) override { return false; }
    void Detacher() override {}

private:
    TNotifyEvent FEvenement;
    TObject* FEmetteur;
    bool FLibererEmetteur;
};

class TTraitementDiffereCallback : public TObjetInterfacable, public virtual ITraitementDiffere
{
    CV_CLASSE(TTraitementDiffereCallback, TObjetInterfacable)
    CV_INTERFACES(TTraitementDiffereCallback, ITraitementDiffere)

    explicit TTraitementDiffereCallback(const TMethodeSansParametre& AMethode)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FMethode(AMethode)
    {
    }
    bool ExecuterTraitement() override
    {
        try {
            if (FMethode)
                FMethode();
            return true;
        } catch (const Exception&) {
            return false;
        }
    }
    bool EstExecutable() override { return true; }
    bool TraiterException(bool, const Exception&) override { return false; }
    void Detacher() override {}

private:
    TMethodeSansParametre FMethode;
};

} // namespace

bool TServiceTraitementDiffere::EntrerService()
{
    if (FCompteur != 0)
        return false;
    FCompteur = 1;
    return true;
}

TGestionTraitementDiffere::TGestionTraitementDiffere() : TObjetInterfacable(TLiberation::ALaDerniereReference)
{
    FServiceRepos = NouveauRef<IServiceCalvern, TServiceTraitementDiffere>(this, false);
    TServicesApplication::Ajouter(FServiceRepos, TypeDeclenchementServiceCalvern::dsiIdle, TypePrioriteServiceCalvern::psiEnPremier, true);
    FServiceBoucle = NouveauRef<IServiceCalvern, TServiceTraitementDiffere>(this, true);
    TServicesApplication::Ajouter(FServiceBoucle, TypeDeclenchementServiceCalvern::dsiBouclePrincApp,
                                  TypePrioriteServiceCalvern::psiEnPremier, true);
}

TGestionTraitementDiffere::~TGestionTraitementDiffere()
{
    for (Ref<IServiceCalvern>* service : {&FServiceRepos, &FServiceBoucle}) {
        TServicesApplication::Enlever(*service);
        // A reference the registry's snapshot still holds must not reach us.
        static_cast<TServiceTraitementDiffere*>(ObjetDe(service->Get()))->Detacher();
        *service = nullptr;
    }
    FFileRepos.clear();
    FFileBoucle.clear();
}

void TGestionTraitementDiffere::EnregistrerNiveau(TMenuItem* ANiveau)
{
    // A duplicate stops the walk of its level; what came before stays.
    try {
        for (Integer i = 0; i < ANiveau->Count(); ++i) {
            TMenuItem* element = ANiveau->Items(i);
            EnregistrerElementMenu(element);
            EnregistrerNiveau(element);
        }
    } catch (const Exception&) {
    }
}

void TGestionTraitementDiffere::EnregistrerMenu(TMenu* AMenu)
{
    if (!AMenu || !AMenu->Items())
        return;
    try {
        EnregistrerNiveau(AMenu->Items());
    } catch (const Exception&) {
    }
}

void TGestionTraitementDiffere::EnregistrerElementMenu(TMenuItem* AElement)
{
    const QString nom = AElement->Name();
    const auto it = FMenus.constFind(nom);
    if (it != FMenus.cend() && it->Get())
        throw Exception(RS_GestionTraitementDiffere::SNomMenuDejaRecense, {nom});
    FMenus.insert(nom, TGarde<TMenuItem>(AElement));
}

bool TGestionTraitementDiffere::DiffererNotifyEvent(const TNotifyEvent& AEvenement, TObject* AEmetteur, bool ALibererEmetteur,
                                                    bool AFileBouclePrincipale)
{
    File(AFileBouclePrincipale).append(
        NouveauRef<ITraitementDiffere, TTraitementDiffereNotifyEvent>(AEvenement, AEmetteur, ALibererEmetteur));
    return true;
}

bool TGestionTraitementDiffere::DeclencherElementMenu(const QString& ANom, TObject* AEmetteur, bool AImmediat,
                                                      bool AFileBouclePrincipale)
{
    TMenuItem* element = FMenus.value(ANom).Get();
    if (!element || !element->OnClick || !element->Enabled())
        return false;
    TObject* emetteur = AEmetteur ? AEmetteur : element;
    if (AImmediat) {
        try {
            element->OnClick(emetteur);
            return true;
        } catch (const Exception&) {
            return false;
        }
    }
    File(AFileBouclePrincipale).append(NouveauRef<ITraitementDiffere, TTraitementDiffereMenu>(element, emetteur));
    return true;
}

bool TGestionTraitementDiffere::DiffererTraitement(const Ref<ITraitementDiffere>& ATraitement, bool AFileBouclePrincipale)
{
    File(AFileBouclePrincipale).append(ATraitement);
    return true;
}

bool TGestionTraitementDiffere::DiffererCallback(const TMethodeSansParametre& AMethode, bool AFileBouclePrincipale)
{
    File(AFileBouclePrincipale).append(NouveauRef<ITraitementDiffere, TTraitementDiffereCallback>(AMethode));
    return true;
}

bool TGestionTraitementDiffere::TraitementsEnAttente()
{
    return !FFileRepos.isEmpty() || !FFileBoucle.isEmpty();
}

bool TGestionTraitementDiffere::ExecuterPremier(bool AFileBouclePrincipale)
{
    // Held for the call: a treatment may release the manager's last reference.
    Ref<IInterface> tenu(static_cast<IInterface*>(static_cast<IGestionTraitementDiffere*>(this)));
    TFile& file = File(AFileBouclePrincipale);
    if (file.isEmpty())
        return true;
    const Ref<ITraitementDiffere> tete = file.first();
    bool possible = false;
    try {
        possible = tete->EstExecutable();
    } catch (const EAbort&) {
        file.removeOne(tete);
        return file.isEmpty();
    } catch (const Exception& e) {
        file.removeOne(tete);
        if (!tete->TraiterException(false, e))
            throw;
        return file.isEmpty();
    }
    if (!possible) {
        const Ref<ITraitementDiffereEnAttente> attente = Supports<ITraitementDiffereEnAttente>(tete);
        return attente && attente->AttendEvenementExterieur();
    }
    FServiceRepos->SetActif(false);
    FServiceBoucle->SetActif(false);
    struct TReactiver
    {
        TGestionTraitementDiffere* Gestion;
        ~TReactiver()
        {
            if (Gestion->FServiceBoucle)
                Gestion->FServiceBoucle->SetActif(true);
            if (Gestion->FServiceRepos)
                Gestion->FServiceRepos->SetActif(true);
        }
    } reactiver{this};
    file.removeOne(tete);
    try {
        tete->ExecuterTraitement();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        if (!tete->TraiterException(true, e))
            throw;
    }
    return File(AFileBouclePrincipale).isEmpty();
}
