#pragma once
// The image cache: each picture of the program loaded once by class and
// name and kept for the life of the application, handed out shared or as a
// copy; some pictures have a text that stands for them where only text can go.

#include "CommunProduits/Affichage/CVGraphicType.h"

#include "core/object/ObjetInterfacable.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <utility>

struct IGestionCacheImages : virtual IInterface
{
    CV_INTERFACE(IGestionCacheImages, IInterface, "{61D38BE1-8361-4210-A72C-F5B20F6DD396}")
    // The cached picture (the cache owns it), or with ACopie a new copy of
    // it (the caller owns it).
    virtual TGraphic* GetImage(TClass AClasse, const QString& ANom, bool ACopie) = 0;
    // The cache owns the treatment.
    virtual void AjouterTraitement(const QString& ACle, TTraitementImage* ATraitement) = 0;
    virtual QString CleImage(const QString& ANom, TClass AClasse) = 0;
    // Drops the pictures that have a colour-blind variant: they are loaded
    // again under the current mode.
    virtual void PurgerImagesDaltoniennes() = 0;
};

class TGestionCacheImages : public TObjetInterfacable,
                            public virtual IGestionCacheImages,
                            public virtual IFournisseurTexteRemplacementImage
{
    CV_CLASSE(TGestionCacheImages, TObjetInterfacable)
    CV_INTERFACES(TGestionCacheImages, IGestionCacheImages, IFournisseurTexteRemplacementImage)

    // The check marks have their replacement texts.
    explicit TGestionCacheImages(TLiberation ALiberation = TLiberation::ALaDerniereReference);
    ~TGestionCacheImages() override;

    TGraphic* GetImage(TClass AClasse, const QString& ANom, bool ACopie) override;
    void AjouterTraitement(const QString& ACle, TTraitementImage* ATraitement) override;
    QString CleImage(const QString& ANom, TClass AClasse) override;
    void PurgerImagesDaltoniennes() override;

    QString GetTexteRemplacement(TGraphic* AGraphic) override;
    void SetTexteRemplacement(const QString& ATexte, const QString& ANomRessource, TClass AClasseGraphic) override;

private:
    QHash<QString, TGraphic*> FImages;
    QList<std::pair<QString, TTraitementImage*>> FTraitements;
    QHash<QString, QString> FTextesRemplacement;
    QHash<const TGraphic*, QString> FClesImages;
};

// The cached picture through the extension dictionary; the PNG class when
// no class is given; raises as a missing extension when there is no cache.
TGraphic* ImageDuCache(const QString& ANom, TClass AClasse = nullptr, bool ACopie = false);
