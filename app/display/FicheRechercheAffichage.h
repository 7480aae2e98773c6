#pragma once
// The search form of the display engine: a thin borderless strip over the
// work-group strip with a search-as-you-type edit listing every shown
// display and every usable menu command. A display chosen is navigated to,
// a command chosen is run.

#include "app/display/CVFormAnimee.h"

#include "CommunProduits/Affichage/CVSmartSearch.h"

#include <functional>

class TFicheRechercheAffichage : public TCVCustomFormAnimee
{
    CV_CLASSE(TFicheRechercheAffichage, TCVCustomFormAnimee)

    // The entries: text and object (a display or a menu item).
    using TEnumGrpPrc = std::function<QList<QPair<QString, TObject*>>()>;
    // A display was chosen: its address.
    using TSelectedPrc = std::function<void(const QString& AAdresse)>;

    explicit TFicheRechercheAffichage(TComponent* AOwner = nullptr) : TCVCustomFormAnimee(AOwner) {}
    virtual void AfficherA(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) = 0;
};

class TFicheRechercheAffichageNoDfm;

// The edit of the search form: Escape with the list closed hides the form.
class TCVSmartSearchLocal : public TCVSmartSearch
{
    CV_CLASSE(TCVSmartSearchLocal, TCVSmartSearch)
    TCVSmartSearchLocal(TComponent* AOwner, TFicheRechercheAffichageNoDfm* AFiche) : TCVSmartSearch(AOwner), FFiche(AFiche) {}

protected:
    void KeyDown(Word& AKey, TShiftState AShift) override;
    void DoExit() override;

private:
    TFicheRechercheAffichageNoDfm* FFiche;
};

namespace RS_FicheRechercheAffichage {
CV_RESOURCESTRING(FicheRechercheAffichage, SInvite, "<Rechercher un affichage ou une commande de menu par son nom>")
}

class TFicheRechercheAffichageNoDfm : public TFicheRechercheAffichage
{
    CV_CLASSE(TFicheRechercheAffichageNoDfm, TFicheRechercheAffichage)

    static constexpr Cardinal WM_FOCUS = 0x2400;

    TFicheRechercheAffichageNoDfm(TEnumGrpPrc AEnumGrp, TSelectedPrc ASelected);
    ~TFicheRechercheAffichageNoDfm() override;

    void AfficherA(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    TCVSmartSearchLocal* Recherche() const { return FRecherche; }
    void SurSelection(TObject* ASender);

protected:
    void WndProc(TMessage& AMessage) override;

private:
    void DessinerEntree(TObject* ASender, TCanvas* ACanvas, Integer AIndex, const QString& ATexte, TObject* AObjet,
                        const TRect& ARect, bool ASelectionne, TGraphic*& AGraphique, bool& ADefaut);

    TEnumGrpPrc FEnumGrp;
    TSelectedPrc FSelected;
    TCVSmartSearchLocal* FRecherche;
};

// The engine's search form over its two providers.
TFicheRechercheAffichage* CreerFicheRechercheAffichage(TFicheRechercheAffichage::TEnumGrpPrc AEnumGrp,
                                                       TFicheRechercheAffichage::TSelectedPrc ASelected);
