#include "admin/GestionDroitsFonctionnels.h"

#include "core/object/DictionnaireExtensions.h"

#include "admin/BaseXiUTI.h"
#include "admin/ServicesBaseUtilisateurs.h"

TypeDroitsGroupeUtilisateurs MasqueDroitsModification()
{
    return DroitsDeAa(1, 82) + DroitsDeAa(150, 172);
}

TypeDroitsGroupeUtilisateurs MasqueDroitsAdministration()
{
    TypeDroitsGroupeUtilisateurs masque = MasqueDroitsModification();
    masque.Inclure(220);
    return masque;
}

TypeDroitsGroupeUtilisateurs MasqueDroitsRestreint()
{
    return DroitsDeAa(50, 82) + DroitsDeAa(100, 103);
}

TypeDroitsGroupeUtilisateurs MasqueDroitsDuNiveau(TypeGenreAutorisation AAutorisation)
{
    switch (AAutorisation) {
    case TypeGenreAutorisation::GA_Admin:
        return MasqueDroitsAdministration();
    case TypeGenreAutorisation::GA_Modif:
        return MasqueDroitsModification();
    case TypeGenreAutorisation::GA_ModifRestreinte:
    case TypeGenreAutorisation::GA_Consult:
        break;
    }
    return MasqueDroitsRestreint();
}

// ---------------------------------------------------------------------------

TGestionDroitsFonctionnelsAdmin::TGestionDroitsFonctionnelsAdmin(const Ref<IGestionBaseUtilisateurs>& AGestionnaire,
                                                                 TLiberation ALiberation)
    : TObjetInterfacable(ALiberation), FGestionnaire(AGestionnaire)
{
}

TBaseXiUTI* TGestionDroitsFonctionnelsAdmin::BaseUTI() const
{
    return FGestionnaire ? FGestionnaire->BaseXiUTI() : nullptr;
}

TypeDroitsGroupeUtilisateurs TGestionDroitsFonctionnelsAdmin::EnsembleDuGroupe(Cardinal ANumeroGroupe)
{
    if (TousLesDroits())
        return DroitsDeAa(1, 255);
    TBaseXiUTI* base = BaseUTI();
    if (!base || !base->Groupes())
        return MasqueDroitsModification();
    TypeGroupeUtilisateurs groupe;
    base->Groupes()->LireGroupe(ANumeroGroupe, groupe);
    return TableauEnDroits(groupe.Droits[TypeGenreClientMetier::GCM_KRT]) * MasqueDroitsDuNiveau(groupe.Autorisations);
}

TypeDroitsGroupeUtilisateurs TGestionDroitsFonctionnelsAdmin::EnsembleDeLUtilisateur(Cardinal ANumeroUtilisateur,
                                                                                    Cardinal ANumeroServeurDonnees)
{
    TBaseXiUTI* base = BaseUTI();
    if (!base)
        return MasqueDroitsModification();
    if (ANumeroUtilisateur != 0 && ANumeroUtilisateur == base->Utilisateurs()->NumeroSuperviseur())
        return MasqueDroitsAdministration();
    const Cardinal groupe = base->Affectations()->GetNumeroGroupe(ANumeroUtilisateur, ANumeroServeurDonnees);
    return groupe != 0 ? EnsembleDuGroupe(groupe) : MasqueDroitsModification();
}

TypeDroitsFonctionnelsAdmin TGestionDroitsFonctionnelsAdmin::DroitsDuGroupe(Cardinal ANumeroGroupe)
{
    return DroitsEnIndicateurs(EnsembleDuGroupe(ANumeroGroupe));
}

Boolean TGestionDroitsFonctionnelsAdmin::ModifierDroitsDuGroupe(Cardinal ANumeroGroupe,
                                                                const TypeDroitsFonctionnelsAdmin& AIndicateurs)
{
    try {
        TBaseXiUTI* base = BaseUTI();
        if (!base)
            return false;
        base->GetInterface<IServiceGroupeUtilisateurs>()->ModifierDroits(
            ANumeroGroupe, TypeGenreClientMetier::GCM_KRT, DroitsEnTableau(IndicateursEnDroits(AIndicateurs)));
        return true;
    } catch (...) {
        return false;
    }
}

TypeDroitsFonctionnelsAdmin TGestionDroitsFonctionnelsAdmin::DroitsDeLUtilisateur(Cardinal ANumeroUtilisateur,
                                                                                 Cardinal ANumeroServeurDonnees)
{
    return DroitsEnIndicateurs(EnsembleDeLUtilisateur(ANumeroUtilisateur, ANumeroServeurDonnees));
}

// ---------------------------------------------------------------------------

TGestionDroitsFonctionnelsBase::TGestionDroitsFonctionnelsBase(const Ref<IGestionBaseUtilisateurs>& AGestionnaire,
                                                               TypeSourcesConnexion ASources, TLiberation ALiberation)
    : TGestionDroitsFonctionnelsAdmin(AGestionnaire, ALiberation), FSources(std::move(ASources))
{
}

Cardinal TGestionDroitsFonctionnelsBase::NumeroUtilisateurConnecte() const
{
    return FSources.NumeroUtilisateurConnecte ? FSources.NumeroUtilisateurConnecte() : 0;
}

Cardinal TGestionDroitsFonctionnelsBase::NumeroServeurDonneesEnCours() const
{
    return FSources.NumeroServeurDonneesEnCours ? FSources.NumeroServeurDonneesEnCours() : 0;
}

TypeDroitsFonctionnelsAdmin TGestionDroitsFonctionnelsBase::DroitsUtilisateurConnecte()
{
    const Cardinal utilisateur = NumeroUtilisateurConnecte();
    TBaseXiUTI* base = BaseUTI();
    TypeDroitsGroupeUtilisateurs droits;
    if (utilisateur == 0)
        droits = MasqueDroitsModification();
    else if (!base || !base->Utilisateurs()->ArticleExiste(utilisateur))
        droits = MasqueDroitsRestreint();
    else
        droits = EnsembleDeLUtilisateur(utilisateur, NumeroServeurDonneesEnCours());
    if (FSources.ModeConsultation && FSources.ModeConsultation())
        droits = droits * MasqueDroitsRestreint();
    return DroitsEnIndicateurs(droits);
}

TypeGenreAutorisation TGestionDroitsFonctionnelsBase::GenreAutorisationUtilisateurConnecte()
{
    const Cardinal utilisateur = NumeroUtilisateurConnecte();
    TBaseXiUTI* base = BaseUTI();
    if (utilisateur == 0 || !base || !base->Utilisateurs()->ArticleExiste(utilisateur))
        return TypeGenreAutorisation::GA_Modif;
    if (utilisateur == base->Utilisateurs()->NumeroSuperviseur())
        return TypeGenreAutorisation::GA_Admin;
    const Cardinal groupe = base->Affectations()->GetNumeroGroupe(utilisateur, NumeroServeurDonneesEnCours());
    TypeGroupeUtilisateurs g;
    if (groupe == 0 || !base->Groupes()->EssayerLireGroupe(groupe, g))
        return TypeGenreAutorisation::GA_Modif;
    return g.Autorisations;
}

bool TGestionDroitsFonctionnelsBase::NiveauAdminOuModif()
{
    const TypeGenreAutorisation niveau = GenreAutorisationUtilisateurConnecte();
    return niveau == TypeGenreAutorisation::GA_Admin || niveau == TypeGenreAutorisation::GA_Modif;
}

Ref<IGestionDroitsFonctionnelsBase> InstallerGestionDroitsFonctionnels(const Ref<IGestionBaseUtilisateurs>& AGestionnaire,
                                                                       TypeSourcesConnexion ASources)
{
    auto* garde = Nouveau<TGestionDroitsFonctionnelsBase>(AGestionnaire, std::move(ASources));
    const Ref<IGestionDroitsFonctionnelsBase> reference(garde);
    TSingletonDictionnaireExtensions::AjouterExtensions({IGestionDroitsFonctionnelsAdmin::IID, IGestionDroitsFonctionnelsBase::IID},
                                                        Ref<IInterface>(static_cast<IGestionDroitsFonctionnelsBase*>(garde)));
    return reference;
}

void DesinstallerGestionDroitsFonctionnels()
{
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionDroitsFonctionnelsBase::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionDroitsFonctionnelsAdmin::IID);
}
