#include "app/display/FrameAffichageOB.h"

#include "core/xi/BaseXi.h"
#include "core/xi/PointeursGlobaux.h"

#include "transport/invocation/InvocateursMultiples.h"

TAbonneEcritureParametresUtilisateur::TAbonneEcritureParametresUtilisateur(TBaseXi* ABaseXi,
                                                                           TypeCallbackEvenementAvantEcritureBase ACallback)
    : FBaseXi(ABaseXi), FCallback(ACallback)
{
    if (FBaseXi && FBaseXi->GestionnaireEvenements())
        FBaseXi->GestionnaireEvenements()->GetInvocateur<TEvenementNetBase>()->Abonner(
            TEvenementNetBase::De<&TAbonneEcritureParametresUtilisateur::SurEvenement>(this));
}

TAbonneEcritureParametresUtilisateur::~TAbonneEcritureParametresUtilisateur() { Desabonner(); }

void TAbonneEcritureParametresUtilisateur::Desabonner()
{
    if (FBaseXi && FBaseXi->GestionnaireEvenements())
        FBaseXi->GestionnaireEvenements()->GetInvocateur<TEvenementNetBase>()->Desabonner(
            TEvenementNetBase::De<&TAbonneEcritureParametresUtilisateur::SurEvenement>(this));
    FBaseXi = nullptr;
}

void TAbonneEcritureParametresUtilisateur::SurEvenement(TNetBase*, TypeEvenementNetBase AEvenement)
{
    if (AEvenement == TypeEvenementNetBase::evt_DebutEnregistrerParametresUtilisateur) {
        if (FCallback)
            FCallback(AEvenement);
    } else if (AEvenement == TypeEvenementNetBase::evt_DestructionBase)
        Desabonner();
}

TFrameAffichageOB::TFrameAffichageOB(TComponent* AOwner, TBaseXi* ABase, TCVCompositionAffichage* AComposition)
    : TImplFrameAffichage(AOwner, ABase, AComposition)
{
}

void TFrameAffichageOB::Initialiser()
{
    inherited::Initialiser();
    FBaseXiOB = FBaseXi ? FBaseXi : GetBaseXiOB();
    FAbonneParametres = Nouveau<TAbonneEcritureParametresUtilisateur>(
        FBaseXiOB, TypeCallbackEvenementAvantEcritureBase::De<&TFrameAffichageOB::SurEcritureParametres>(this));
}

TFrameAffichageOB::~TFrameAffichageOB()
{
    if (FAbonneParametres)
        Liberer(FAbonneParametres);
}

QHash<TClass, TObject*> TFrameAffichageOB::ObjetsParClasse()
{
    QHash<TClass, TObject*> objets = inherited::ObjetsParClasse();
    objets.insert(TBaseXi::Classe(), FBaseXiOB);
    return objets;
}

void TFrameAffichageOB::ProposerTaille(const TypeContexteDisposition& AContexte, TSize& ATaille)
{
    FContexte = TypeContexteDisposition{AContexte.Largeur, AContexte.Hauteur, 0};
    Byte choix = 2;
    ProposerTailleAffichage(FContexte, ATaille, choix);
    TCVAffichage* affichage = FComposition ? FComposition->Affichage() : nullptr;
    if (!affichage)
        return;
    if (choix == 0)
        affichage->FSansSeparateurAffichages = false;
    else if (choix == 1) {
        affichage->FSansSeparateurAffichages = true;
        affichage->FLargeurMiniListes = true;
    }
}

void TFrameAffichageOB::Sortir()
{
    MemoriserParametresUtilisateur();
    inherited::Sortir();
}

void TFrameAffichageOB::ActualiserPortions(bool APremiereListe, bool ASecondeListe)
{
    if (FComposition)
        FComposition->ActualiserPortions(APremiereListe, ASecondeListe);
}

Byte TFrameAffichageOB::GenreListeCourant() { return FComposition ? FComposition->GenreListeCourant() : 0; }

TCVSkinFormBaseXiOB::TCVSkinFormBaseXiOB(TComponent* AOwner) : TCVSkinForm(AOwner) {}

TCVSkinFormBaseXiOB::TCVSkinFormBaseXiOB(TComponent* AOwner, TBaseXi* ABase, TCVCompositionAffichage* AComposition,
                                         Integer AVariante)
    : TCVSkinForm(AOwner, AVariante), FBaseXi(ABase), FComposition(AComposition)
{
}

void TCVSkinFormBaseXiOB::Initialiser()
{
    inherited::Initialiser();
    FBaseXi = GetBaseXiOB();
}
