#include "admin/net/AbonneNotifModificationsBaseUTI.h"

#include "transport/invocation/InvocateursMultiples.h"

namespace {

using TInvocateurDiffusion = IInvocateurMultiple<Ref<INotifieurCSDiffusionModificationsBaseUTI>>;

// One broadcast change of one table: the net table hears before and after.
template <class T, class TTable>
void Appliquer(TTable* ATable, TNetXi* ANet, TypeGenreModifBU AGenre, T AArticle)
{
    if (!ATable)
        return;
    switch (AGenre) {
    case TypeGenreModifBU::GM_Creation: {
        if (ANet)
            ANet->AvantCreation(&AArticle, AArticle.Ident);
        if (ATable->DernierIdent() < AArticle.Ident)
            ATable->SetDernierIdent(AArticle.Ident);
        const Cardinal numero = ATable->AppliquerCreation(AArticle);
        if (ANet && numero != 0)
            ANet->ApresCreation(numero);
        break;
    }
    case TypeGenreModifBU::GM_Modification: {
        const Cardinal numero = ATable->ChercherParIdent(AArticle.Ident);
        if (numero == 0)
            return;
        if (ANet)
            ANet->AvantModification(numero, &AArticle);
        (void)ATable->AppliquerModification(numero, AArticle);
        if (ANet)
            ANet->ApresModification(numero);
        break;
    }
    case TypeGenreModifBU::GM_Suppression: {
        const Cardinal numero = ATable->ChercherParIdent(AArticle.Ident);
        if (numero == 0)
            return;
        if (ANet)
            ANet->AvantSuppression({numero});
        (void)ATable->AppliquerSuppression({numero});
        if (ANet)
            ANet->ApresSuppression({numero});
        break;
    }
    }
}

// A deletion by ident: the article read, then deleted as its record.
template <class TTable>
void Supprimer(TTable* ATable, TNetXi* ANet, Cardinal AIdent)
{
    const Cardinal numero = ATable ? ATable->ChercherParIdent(AIdent) : 0;
    if (numero == 0)
        return;
    Appliquer(ATable, ANet, TypeGenreModifBU::GM_Suppression, ATable->Lire(numero));
}

} // namespace

TAbonneNotifModificationsBaseUTI* TAbonneNotifModificationsBaseUTI::Creer(TBaseXiUTI* ABaseXiUTI, TNetBaseUTI* ANetBaseUTI)
{
    auto* abonne = Nouveau<TAbonneNotifModificationsBaseUTI>(ABaseXiUTI, ANetBaseUTI);
    ABaseXiUTI->EnregistrerObjet(abonne, true);
    return abonne;
}

TAbonneNotifModificationsBaseUTI::TAbonneNotifModificationsBaseUTI(TBaseXiUTI* ABaseXiUTI, TNetBaseUTI* ANetBaseUTI)
    : TObjetInterfacable(TLiberation::ParLeProprietaire), FBaseXiUTI(ABaseXiUTI), FNetBaseUTI(ANetBaseUTI)
{
    if (TGestionnaireInvocateursMultiples* g = FNetBaseUTI ? FNetBaseUTI->GestionnaireEvenements() : nullptr) {
        FInvocateur = g->GetInvocateur<Ref<INotifieurCSDiffusionModificationsBaseUTI>>();
        if (FInvocateur)
            FInvocateur->Abonner(Ref<INotifieurCSDiffusionModificationsBaseUTI>(this));
    }
}

TAbonneNotifModificationsBaseUTI::~TAbonneNotifModificationsBaseUTI()
{
    if (FInvocateur)
        FInvocateur->Desabonner(Ref<INotifieurCSDiffusionModificationsBaseUTI>(this));
}

TNetXi* TAbonneNotifModificationsBaseUTI::NetTable(const char16_t* ANom) const
{
    return FNetBaseUTI ? FNetBaseUTI->NetTable(QString::fromUtf16(ANom)) : nullptr;
}

void TAbonneNotifModificationsBaseUTI::SurModificationUtilisateur(TypeGenreModifBU AGenre, const TypeUtilisateur& AUtilisateur)
{
    Appliquer(FBaseXiUTI->Utilisateurs(), NetTable(u"Utilisateur"), AGenre, AUtilisateur);
}

void TAbonneNotifModificationsBaseUTI::SurSuppressionUtilisateur(Cardinal AIdent)
{
    Supprimer(FBaseXiUTI->Utilisateurs(), NetTable(u"Utilisateur"), AIdent);
}

void TAbonneNotifModificationsBaseUTI::SurModificationGroupeUtilisateurs(TypeGenreModifBU AGenre,
                                                                          const TypeGroupeUtilisateurs& AGroupeUtilisateurs)
{
    Appliquer(FBaseXiUTI->Groupes(), NetTable(u"GroupeUtilisateurs"), AGenre, AGroupeUtilisateurs);
}

void TAbonneNotifModificationsBaseUTI::SurSuppressionGroupeUtilisateurs(Cardinal AIdent)
{
    Supprimer(FBaseXiUTI->Groupes(), NetTable(u"GroupeUtilisateurs"), AIdent);
}

void TAbonneNotifModificationsBaseUTI::SurModificationAffectationUtilisateur(TypeGenreModifBU AGenre,
                                                                              const TypeAffectationUtilisateur& AAffectationUtilisateur)
{
    Appliquer(FBaseXiUTI->Affectations(), NetTable(u"AffectationUtilisateur"), AGenre, AAffectationUtilisateur);
}

void TAbonneNotifModificationsBaseUTI::SurSuppressionAffectationUtilisateur(Cardinal AIdent)
{
    Supprimer(FBaseXiUTI->Affectations(), NetTable(u"AffectationUtilisateur"), AIdent);
}

void TAbonneNotifModificationsBaseUTI::SurModificationServeurDonnees(TypeGenreModifBU AGenre, const TypeServeurDonnees& AServeurDonnees,
                                                                      TypeEtatServeur AEtatServeur)
{
    TypeServeurDonnees serveur = AServeurDonnees;
    serveur.Etat = AEtatServeur;
    Appliquer(FBaseXiUTI->ServeursDonnees(), NetTable(u"ServeurDonnees"), AGenre, serveur);
}

void TAbonneNotifModificationsBaseUTI::SurSuppressionServeurDonnees(Cardinal AIdent)
{
    Supprimer(FBaseXiUTI->ServeursDonnees(), NetTable(u"ServeurDonnees"), AIdent);
}

void TAbonneNotifModificationsBaseUTI::SurModificationServeurSecondaire(TypeGenreModifBU AGenre,
                                                                         const TypeServeurSecondaire& AServeurSecondaire,
                                                                         TypeEtatServeur AEtat)
{
    TypeServeurSecondaire serveur = AServeurSecondaire;
    serveur.Etat = AEtat;
    Appliquer(FBaseXiUTI->ServeursSecondaires(), NetTable(u"ServeurSecondaire"), AGenre, serveur);
}

void TAbonneNotifModificationsBaseUTI::SurSuppressionServeurSecondaire(Cardinal AIdent)
{
    Supprimer(FBaseXiUTI->ServeursSecondaires(), NetTable(u"ServeurSecondaire"), AIdent);
}

void TAbonneNotifModificationsBaseUTI::SurChangementParametres(Integer ATailleMinMotDePasse,
                                                                const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse)
{
    TParametresSaisieMotsDePasse* p = FBaseXiUTI->ParametresSaisieMotsDePasse();
    if (!p)
        return;
    p->SetTailleMinMotDePasse(ATailleMinMotDePasse);
    p->SetOptionsGenerationMotDePasse(AOptionsGenerationMotDePasse);
}

void TAbonneNotifModificationsBaseUTI::SurModificationModeleServeurDonnees(TypeGenreModifBU AGenre,
                                                                            const TypeModeleServeurDonnees& AModeleServeurDonnees)
{
    Appliquer(FBaseXiUTI->ModelesServeurs(), NetTable(u"ModeleServeurDonnees"), AGenre, AModeleServeurDonnees);
}

void TAbonneNotifModificationsBaseUTI::SurModificationModeleAffectationUtilisateur(
    TypeGenreModifBU AGenre, const TypeModeleAffectationUtilisateur& AAffectationUtilisateur)
{
    Appliquer(FBaseXiUTI->ModelesAffectations(), NetTable(u"ModeleAffectationUtilisateur"), AGenre, AAffectationUtilisateur);
}

void TAbonneNotifModificationsBaseUTI::SurSuppressionModeleServeurDonnees(Cardinal AIdent)
{
    Supprimer(FBaseXiUTI->ModelesServeurs(), NetTable(u"ModeleServeurDonnees"), AIdent);
}

void TAbonneNotifModificationsBaseUTI::SurSuppressionModeleAffectationUtilisateur(Cardinal AIdent)
{
    Supprimer(FBaseXiUTI->ModelesAffectations(), NetTable(u"ModeleAffectationUtilisateur"), AIdent);
}

void TAbonneNotifModificationsBaseUTI::SurModificationO365(TypeGenreModifBU AGenre, const TypeO365& AO365)
{
    Appliquer(FBaseXiUTI->ComptesO365(), NetTable(u"O365"), AGenre, AO365);
}

void TAbonneNotifModificationsBaseUTI::SurSuppressionO365(Cardinal AIdent)
{
    Supprimer(FBaseXiUTI->ComptesO365(), NetTable(u"O365"), AIdent);
}
