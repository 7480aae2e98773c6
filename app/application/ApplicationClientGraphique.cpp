#include "app/application/ApplicationClientGraphique.h"

#include "app/client/GestionUtilisateurConnecte.h"
#include "app/client/InfosServeurDonneesEnCours.h"

#include "CommunProduits/Affichage/GestionSkin.h"
#include "CommunProduits/Affichage/MenuContextuel.h"

#include "core/object/DictionnaireExtensions.h"

namespace {

TGestionnaireInvocateursMultiples* GestionnaireGlobal()
{
    Ref<IGestionGlobaleEvenements> evenements;
    return TSingletonDictionnaireExtensions::TryGet(evenements) ? evenements->GetGestionnaireInvocateursMultiples() : nullptr;
}

class TUtilitaireMoteurAffichageParametreSecondaire : public TObjetInterfacable,
                                                      public virtual IUtilitaireMoteurAffichageParametreSecondaire
{
    CV_CLASSE(TUtilitaireMoteurAffichageParametreSecondaire, TObjetInterfacable)
    CV_INTERFACES(TUtilitaireMoteurAffichageParametreSecondaire, IUtilitaireMoteurAffichageParametreSecondaire)
public:
    TUtilitaireMoteurAffichageParametreSecondaire() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    Ref<IMoteurAffichage> CreerMoteurParametreSecondaire(TCVCompositionAffichage* AComposition) override
    {
        TCVCompositionAffichage* composition = AComposition ? AComposition : Nouveau<TCVCompositionAffichage>();
        auto* groupes = Nouveau<TCVGroupesDeTravail>(nullptr);
        groupes->InstancierDictionnaireObjets()->EnregistrerObjet(TCVCompositionAffichage::Classe(), composition, false);
        return Ref<IMoteurAffichage>(Nouveau<TMoteurAffichageParametre>(groupes, composition));
    }
};

// A work-group collection with its composition in its dictionary.
TCVGroupesDeTravail* NouveauxGroupes(TCVCompositionAffichage* AComposition)
{
    auto* groupes = Nouveau<TCVGroupesDeTravail>(nullptr);
    groupes->InstancierDictionnaireObjets()->EnregistrerObjet(TCVCompositionAffichage::Classe(), AComposition, false);
    return groupes;
}

} // namespace

void TApplicationClientGraphique::Initialize()
{
    inherited::Initialize();
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionSkin::IID, Ref<IInterface>(Ref<IGestionSkin>(Nouveau<TGestionSkin>(GestionnaireGlobal()))));
}

void TApplicationClientGraphique::LancerApplication()
{
    inherited::LancerApplication();
    Ref<IGestionRapportErreur> rapports;
    TSingletonDictionnaireExtensions::TryGet(rapports);
    if (Application())
        Application()->SetActionUpdateDelay(1500);

    auto* composition = Nouveau<TCVCompositionAffichage>();
    TCVGroupesDeTravail* groupes = NouveauxGroupes(composition);
    for (const QString& cle : ClesGroupesDeTravailClient())
        Nouveau<TCVGroupeDeTravail>(groupes, cle);
    auto moteur = NouveauRef<TMoteurAffichage>(
        groupes, composition, GestionnaireGlobal(),
        TypeOptionsMoteurAffichage{TypeOptionMoteurAffichage::omaHistorique, TypeOptionMoteurAffichage::omaRecherche},
        QString());
    moteur->AjouterObjetPossede(Nouveau<TFournisseurInformationsRapportErreurMoteurAffichage>(rapports, moteur.Get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichage::IID, Ref<IInterface>(Ref<IMoteurAffichage>(moteur.Get())));

    auto* compositionParametres = Nouveau<TCVCompositionAffichage>();
    auto parametres = NouveauRef<TMoteurAffichageParametre>(NouveauxGroupes(compositionParametres), compositionParametres);
    TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichageParametre::IID,
                                                       Ref<IInterface>(Ref<IMoteurAffichageParametre>(parametres.Get())));
    TSingletonDictionnaireExtensions::AjouterExtension(
        IUtilitaireMoteurAffichageParametreSecondaire::IID,
        Ref<IInterface>(Ref<IUtilitaireMoteurAffichageParametreSecondaire>(Nouveau<TUtilitaireMoteurAffichageParametreSecondaire>())));

    auto* compositionPreferences = Nouveau<TCVCompositionAffichage>();
    auto preferences = NouveauRef<TMoteurAffichageParametresPref>(NouveauxGroupes(compositionPreferences), compositionPreferences);
    TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichageParametresPref::IID,
                                                       Ref<IInterface>(Ref<IMoteurAffichageParametresPref>(preferences.Get())));
}

void TApplicationClientGraphique::Finalize()
{
    for (const TGUID& guid : {IMoteurAffichage::IID, IMoteurAffichageParametre::IID,
                              IUtilitaireMoteurAffichageParametreSecondaire::IID, IMoteurAffichageParametresPref::IID,
                              IGestionSkin::IID})
        TSingletonDictionnaireExtensions::SupprimerExtension(guid);
    inherited::Finalize();
}

void TApplicationClientGraphique::TypeUtilisateursInfosDynamiques(Byte& ATypeUsers, QString& ALogin)
{
    inherited::TypeUtilisateursInfosDynamiques(ATypeUsers, ALogin);
    if (ATypeUsers != 0)
        return;
    Ref<IInfosServeurDonneesEnCours> serveur;
    if (!TSingletonDictionnaireExtensions::TryGet(serveur))
        return;
    ATypeUsers = 1;
    Ref<IGestionUtilisateurConnecte> utilisateur;
    if (!TSingletonDictionnaireExtensions::TryGet(utilisateur))
        return;
    if (utilisateur->EstSuperUtilisateur())
        ATypeUsers |= 1 << 3;
    else if (utilisateur->AdministreServeurCourant())
        ATypeUsers |= 1 << 2;
    ALogin = utilisateur->GetLoginChiffre().GetValeurHexa();
}
