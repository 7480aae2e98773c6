#pragma once
// The display engine as the screens reach it.

#include "app/display/CVCompositionAffichage.h"

#include "core/object/DictionnaireExtensions.h"

class TMainMenu;
class TCVControleOngletsEtAffichages;
class TCVControleCollectionAffichage;

struct IMoteurAffichage : virtual IInterface
{
    CV_INTERFACE(IMoteurAffichage, IInterface, "{14FC92BB-3FD2-4688-8EA6-C192F27656DF}")
    virtual TCVGroupesDeTravail* GetGroupesDeTravail() = 0;
    virtual TCVCompositionAffichage* GetComposition() = 0;
    virtual TMainMenu* GetMenuPrincipal() = 0;
    virtual void SetMenuPrincipal(TMainMenu* AMenu) = 0;
    virtual void AttacherControles(TCVControleOngletsEtAffichages* AOnglets, TCVControleCollectionAffichage* AGroupes) = 0;
    virtual void SetAdresseMemorisee(const QString& AAdresse) = 0;
    virtual void ValiderAdresseMemorisee() = 0;
    virtual bool EstAdresseValide(const QString& AAdresse) = 0;
    virtual bool EstCheminValide(const QString& AGroupe, const QString& AOnglet, const QString& AAffichage) = 0;
    virtual QString GetAdressePremierAffichage() = 0;
    virtual QString GetAdressePremierAffichageDOnglet(const QString& AGroupe, const QString& AOnglet) = 0;
    virtual QString GetAdresseMemorisee() = 0;
    virtual void AfficherAffichage(TCVAffichage* AAffichage) = 0;
    virtual bool NaviguerVersAdresse(const QString& AAdresse, bool AStrict) = 0;
    virtual bool NaviguerVers(const QString& AGroupe, const QString& AOnglet, const QString& AAffichage, bool AStrict) = 0;
    virtual bool NaviguerVersOnglet(const QString& AGroupe, const QString& AOnglet, const QString& AAffichageDefaut,
                                    bool AStrict) = 0;
    virtual void AbonnerErreurs(const Ref<IAbonneErreurMoteurAffichage>& AAbonne) = 0;
    virtual void DesabonnerErreurs(const Ref<IAbonneErreurMoteurAffichage>& AAbonne) = 0;
    virtual Integer AjouterObjetPossede(TObject* AObjet) = 0;
    virtual bool ActualiserGroupesDeTravail(bool AAllerAuRemplacant, bool AActualiserSiInchange) = 0;
    virtual void RafraichirControles() = 0;
    virtual bool TraiterTouche(Word AToucheVirtuelle, TShiftState AShift) = 0;
    virtual void FermerRecherche() = 0;
};

// The main engine from the extension dictionary.
inline Ref<IMoteurAffichage> ExtensionMoteurAffichage() { return TSingletonDictionnaireExtensions::Get<IMoteurAffichage>(); }
