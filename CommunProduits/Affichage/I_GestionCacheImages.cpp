#include "CommunProduits/Affichage/I_GestionCacheImages.h"

#include "core/object/DictionnaireExtensions.h"

TGestionCacheImages::TGestionCacheImages(TLiberation ALiberation) : TObjetInterfacable(ALiberation)
{
    SetTexteRemplacement(QStringLiteral("X"), QStringLiteral("CocheVerte"), nullptr);
    SetTexteRemplacement(QStringLiteral("(X)"), QStringLiteral("CocheGrise"), nullptr);
    SetTexteRemplacement(QStringLiteral("X"), QStringLiteral("CocheCroixRouge"), nullptr);
    SetTexteRemplacement(QStringLiteral("(X)"), QStringLiteral("CocheCroixGrise"), nullptr);
}

TGestionCacheImages::~TGestionCacheImages()
{
    FTextesRemplacement.clear();
    FClesImages.clear();
    for (TGraphic* g : std::as_const(FImages))
        Liberer(g);
    FImages.clear();
    for (auto& [cle, traitement] : FTraitements)
        Liberer(traitement);
    FTraitements.clear();
}

QString TGestionCacheImages::CleImage(const QString& ANom, TClass AClasse) { return ::CleImage(ANom, AClasse); }

TGraphic* TGestionCacheImages::GetImage(TClass AClasse, const QString& ANom, bool ACopie)
{
    const TClass classe = AClasse ? AClasse : TCVPngImage::Classe();
    const QString cle = CleImage(ANom, classe);
    TGraphic* image = FImages.value(cle);
    if (!image) {
        for (auto& [cleTraitement, traitement] : FTraitements)
            if (cleTraitement == cle) {
                image = traitement->Traitement();
                break;
            }
        if (!image)
            image = ChargerIcone(classe, ANom);
        FImages.insert(cle, image);
        if (FTextesRemplacement.contains(cle))
            FClesImages.insert(image, cle);
    }
    if (!ACopie)
        return image;
    auto* copie = dynamic_cast<TGraphic*>(classe->Creer());
    if (!copie)
        copie = Nouveau<TCVPngImage>();
    copie->Assign(image);
    return copie;
}

void TGestionCacheImages::AjouterTraitement(const QString& ACle, TTraitementImage* ATraitement)
{
    FTraitements.append({ACle, ATraitement});
}

void TGestionCacheImages::PurgerImagesDaltoniennes()
{
    const QStringList variantes = ClesVariantesDaltonien();
    for (auto it = FImages.begin(); it != FImages.end();) {
        if (variantes.contains(it.key())) {
            FClesImages.remove(it.value());
            Liberer(it.value());
            it = FImages.erase(it);
        } else
            ++it;
    }
}

QString TGestionCacheImages::GetTexteRemplacement(TGraphic* AGraphic)
{
    const auto cle = FClesImages.constFind(AGraphic);
    if (cle == FClesImages.cend())
        return QString();
    return FTextesRemplacement.value(*cle);
}

void TGestionCacheImages::SetTexteRemplacement(const QString& ATexte, const QString& ANomRessource,
                                               TClass AClasseGraphic)
{
    FTextesRemplacement.insert(CleImage(ANomRessource, AClasseGraphic), ATexte);
}

TGraphic* ImageDuCache(const QString& ANom, TClass AClasse, bool ACopie)
{
    return TSingletonDictionnaireExtensions::Get<IGestionCacheImages>()->GetImage(AClasse, ANom, ACopie);
}
