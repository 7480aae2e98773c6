#pragma once
// The search form of the display engine: a thin borderless strip over the
// work-group strip with a search-as-you-type edit listing every shown
// display and every usable menu command.

#include "CommunProduits/Affichage/CVForm.h"

#include <functional>

class TMenuItem;

class TFicheRechercheAffichage : public TCVSkinForm
{
    CV_CLASSE(TFicheRechercheAffichage, TCVSkinForm)

    // The entries: text and object (a display or a menu item).
    using TEnumGrpPrc = std::function<QList<QPair<QString, TObject*>>()>;
    // A display was chosen: its address.
    using TSelectedPrc = std::function<void(const QString& AAdresse)>;

    explicit TFicheRechercheAffichage(TComponent* AOwner = nullptr) : TCVSkinForm(AOwner) {}
    virtual void AfficherA(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) = 0;
};

// The engine's search form over its two providers.
TFicheRechercheAffichage* CreerFicheRechercheAffichage(TFicheRechercheAffichage::TEnumGrpPrc AEnumGrp,
                                                       TFicheRechercheAffichage::TSelectedPrc ASelected);
