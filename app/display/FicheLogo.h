#pragma once
// The home picture shown while no base is open, chosen by the kind of
// application that runs, with a banner across the top for the single-user
// and client kinds.

#include "CommunProduits/Affichage/CVFrame.h"

#include "core/serialization/TypesApplication.h"

#include "compat/vcl/ExtCtrls.h"

class TGraphic;

class TGestionLogo : public TObject
{
    CV_CLASSE(TGestionLogo, TObject)

    explicit TGestionLogo(TypeGenreApplicationCalvern AGenre) : FGenre(AGenre) {}
    // The genre of the registered application information.
    TGestionLogo();
    ~TGestionLogo() override;

    // The JPEG home picture by application kind; none for the other kinds.
    TGraphic* GetGraphic(bool APetit);
    TGraphic* GetGraphicBandeau();
    static QString NomGraphic(TypeGenreApplicationCalvern AGenre, bool APetit);
    static QString NomGraphicBandeau(TypeGenreApplicationCalvern AGenre);

private:
    TGraphic* Charger(TClass AClasse, const QString& ANom);
    TypeGenreApplicationCalvern FGenre;
    TGraphic* FGraphic = nullptr;
};

class TFicheLogo : public TCVSkinFrame
{
    CV_CLASSE(TFicheLogo, TCVSkinFrame)

    explicit TFicheLogo(TComponent* AOwner = nullptr);
    // For a given application kind (tests, other products).
    TFicheLogo(TComponent* AOwner, TypeGenreApplicationCalvern AGenre);

    TImage* Logo() const { return FLogo; }
    TImage* LogoBandeau() const { return FLogoBandeau; }

private:
    void FormCreate(TypeGenreApplicationCalvern AGenre);
    TImage* FLogo;
    TImage* FLogoBandeau;
};
