#include "CommunProduits/Affichage/GestionMessageSimpleSkin.h"

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"
#include "CommunProduits/Affichage/CVMessagesNCheckBox.h"
#include "CommunProduits/Affichage/CVUtilitairesAffichage.h"

#include <algorithm>

namespace {

TGarde<TCVCustomBoiteDeDialogue>& Derniere()
{
    static TGarde<TCVCustomBoiteDeDialogue> derniere;
    return derniere;
}

bool Bit(TMsgDlgButtons ABoutons, int ABit) { return ABoutons.Contient(TMsgDlgBtn(ABit)); }

TCustomForm* Proprietaire() { return Screen()->ActiveForm(); }

void AppliquerEmpilable(TCVCustomBoiteDeDialogue* ABoite, Byte AModeCase)
{
    if (AModeCase != 1 && AModeCase != 2)
        return;
    if (auto* e = dynamic_cast<IGestionEmpilable*>(ABoite))
        e->SetEmpilable(AModeCase == 2);
}

// Shows the box; waiting frees it afterwards. The answer of the button pressed.
Integer Montrer(TCVCustomBoiteDeDialogue* ABoite, bool AAttendre)
{
    TGarde<TCVCustomBoiteDeDialogue> garde(ABoite);
    ABoite->Afficher(AAttendre);
    TCVCustomBoiteDeDialogue* boite = garde.Get();
    if (!boite)
        return mrNone;
    const Integer reponse = TCVCustomBoiteDeDialogue::ModalResultBouton(boite->BoutonClique());
    if (AAttendre)
        Liberer(boite);
    return reponse;
}

} // namespace

TGestionMessageSimpleSkin::TGestionMessageSimpleSkin(bool AEstInteractif)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FEstInteractif(AEstInteractif)
{
}

TCVCustomBoiteDeDialogue* TGestionMessageSimpleSkin::DerniereBoite() { return Derniere().Get(); }

TCVBDBoutons TGestionMessageSimpleSkin::BoutonsDialogue(TMsgDlgButtons ABoutons)
{
    TCVBDBoutons r;
    if (Bit(ABoutons, 0))
        r.Inclure(TCVBDBouton::CVBYes);
    if (Bit(ABoutons, 1))
        r.Inclure(TCVBDBouton::CVBNo);
    if (Bit(ABoutons, 2))
        r.Inclure(TCVBDBouton::CVBCancel);
    if (Bit(ABoutons, 3)) {
        const TMsgDlgButtons annulerValider{TMsgDlgBtn(2), TMsgDlgBtn(3)};
        r.Inclure(ABoutons == annulerValider ? TCVBDBouton::CVBOK : TCVBDBouton::CVBFermer);
    }
    if (Bit(ABoutons, 4))
        r.Inclure(TCVBDBouton::CVBRetry);
    if (Bit(ABoutons, 6))
        r.Inclure(TCVBDBouton::CVBYesToAll);
    if (Bit(ABoutons, 7))
        r.Inclure(TCVBDBouton::CVBNoToAll);
    return r;
}

Integer TGestionMessageSimpleSkin::LargeurAjustee(const QString& AMessage, const QString& ATitre)
{
    TFont police;
    InitialiserPoliceSkin9(&police);
    QString texte = AMessage;
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    Integer largeur = 300;
    for (const QString& ligne : texte.split(u'\n'))
        largeur = std::max(largeur, TCVRetaillageObjet::LargeurTexteSelonPolice(&police, ligne) + 30);
    police.SetStyle({TFontStyle::fsBold});
    return std::max(largeur, TCVRetaillageObjet::LargeurTexteSelonPolice(&police, ATitre) + 30);
}

Integer TGestionMessageSimpleSkin::AfficherMessage(bool AAfficher, const QString& AMessage, const QString& ATitre,
                                                   Byte AGenre, TMsgDlgButtons ABoutons, TControl* AControle,
                                                   bool AAjusterLargeur, bool ALibererApres, Byte AModeCase, Byte AOptions)
{
    if (!AAfficher)
        return AGenre == 3 || AGenre == 4 ? mrOk : mrYes;
    const TCVBDBoutons boutons = BoutonsDialogue(ABoutons);
    TCustomForm* proprietaire = Proprietaire();

    if (AControle) {
        TCVCustomBoiteDeDialogue* boite = nullptr;
        auto* cadre = Nouveau<TCVSkinPanel>();
        cadre->SetBevelOuter(TBevelCut::bvNone);
        cadre->SetClientSize(AControle->Width(), AControle->Height());
        if (AGenre == 0 || AGenre == 3)
            boite = TCVInformation::Creer(proprietaire, cadre);
        else if (AGenre == 1)
            boite = TCVConfirmation::Creer(proprietaire, boutons, cadre);
        else if (AGenre == 4)
            boite = TCVMrFiche::Creer(proprietaire, ATitre, cadre);
        else
            boite = NouvelleBoiteDeDialogue(proprietaire, boutons, ATitre, cadre);
        Derniere() = boite;
        const TAlign alignement = AControle->Align();
        TGarde<TControl> parent(AControle->Parent());
        TGarde<TControl> controle(AControle);
        AControle->SetParent(cadre);
        AControle->SetAlign(TAlign::alClient);
        boite->AjusterTaille(false);
        // Whatever happens while shown, the control goes back where it was.
        auto restaurer = [&] {
            if (TControl* c = controle.Get()) {
                c->SetAlign(alignement);
                c->SetParent(parent.Get());
            }
        };
        Integer reponse = mrNone;
        try {
            TGarde<TCVCustomBoiteDeDialogue> garde(boite);
            boite->Afficher(ALibererApres);
            if (garde.Get())
                reponse = TCVCustomBoiteDeDialogue::ModalResultBouton(boite->BoutonClique());
            restaurer();
            if (ALibererApres && garde.Get())
                Liberer(boite);
        } catch (...) {
            restaurer();
            throw;
        }
        return reponse;
    }

    TCVCustomBoiteDeDialogue* boite = nullptr;
    TCVCustomNCheckBox* options = nullptr;
    if (AGenre == 0 || AGenre == 3) {
        auto* b = TCVInformationNCheckBox::Creer(proprietaire, {});
        options = b->NCheckBox();
        boite = b;
    } else if (AGenre == 1) {
        auto* b = TCVConfirmationNCheckBox::Creer(proprietaire, boutons);
        options = b->NCheckBox();
        boite = b;
    } else {
        auto* b = TCVSkinBoiteDeDialogueNCheckBox::Creer(proprietaire, boutons, ATitre);
        options = b->NCheckBox();
        boite = b;
    }
    Derniere() = boite;
    AppliquerEmpilable(boite, AModeCase);
    if (AAjusterLargeur)
        options->SetLargeur(LargeurAjustee(AMessage, ATitre));
    if (AGenre == 0 || AGenre == 1 || AGenre == 3)
        options->SetTitreMessage(ATitre);
    const bool html = AOptions & 1;
    if (html)
        options->SetDisplayHTML(true);
    options->SetTexteMessage(AMessage);
    if (html)
        options->ReajusterDialogue();
    return Montrer(boite, ALibererApres);
}

Integer TGestionMessageSimpleSkin::AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre, Integer ADelai,
                                                            Byte AGenre, TMsgDlgButtons ABoutons, bool ALibererApres,
                                                            Byte AModeCase, Byte AOptions)
{
    const TCVBDBoutons boutons = BoutonsDialogue(ABoutons);
    TCustomForm* proprietaire = Proprietaire();
    TCVCustomBoiteDeDialogue* boite = nullptr;
    TCVCustomNCheckBox* options = nullptr;
    TCVCustomDelai* delai = nullptr;
    if (AGenre == 0 || AGenre == 3) {
        auto* b = TCVInformationNCheckBoxAvecDelai::Creer(proprietaire, {});
        options = b->NCheckBox();
        delai = b->Delai();
        boite = b;
    } else if (AGenre == 1) {
        auto* b = TCVConfirmationNCheckBoxAvecDelai::Creer(proprietaire, boutons);
        options = b->NCheckBox();
        delai = b->Delai();
        boite = b;
    } else {
        auto* b = TCVSkinBoiteDeDialogueNCheckBoxAvecDelai::Creer(proprietaire, boutons, ATitre);
        options = b->NCheckBox();
        delai = b->Delai();
        boite = b;
    }
    Derniere() = boite;
    AppliquerEmpilable(boite, AModeCase);
    if (ADelai != 0 && delai)
        delai->SetDelai(ADelai);
    if (AGenre == 0 || AGenre == 1 || AGenre == 3)
        options->SetTitreMessage(ATitre);
    if (AOptions & 1)
        options->SetDisplayHTML(true);
    options->SetTexteMessage(AMessage);
    return Montrer(boite, ALibererApres);
}
