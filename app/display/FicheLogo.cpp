#include "app/display/FicheLogo.h"

#include "CommunProduits/Affichage/CVGraphicType.h"

#include "core/object/DictionnaireExtensions.h"
#include "core/trace/ServicesApplication.h"

#include "compat/vclgraphics/Graphiques.h"

namespace {

TypeGenreApplicationCalvern GenreCourant()
{
    Ref<IInformationApplication> info;
    return TSingletonDictionnaireExtensions::TryGet(info) ? info->GetGenreApplication()
                                                          : TypeGenreApplicationCalvern::GAC_Client;
}

} // namespace

TGestionLogo::TGestionLogo() : FGenre(GenreCourant()) {}

TGestionLogo::~TGestionLogo()
{
    if (FGraphic)
        Liberer(FGraphic);
}

QString TGestionLogo::NomGraphic(TypeGenreApplicationCalvern AGenre, bool APetit)
{
    switch (AGenre) {
    case TypeGenreApplicationCalvern::GAC_Monoposte: return QStringLiteral("AccueilOBMonoposte");
    case TypeGenreApplicationCalvern::GAC_Client:
        return APetit ? QStringLiteral("AccueilOBClientAvecBandeau") : QStringLiteral("AccueilOBClient");
    case TypeGenreApplicationCalvern::GAC_ServeurDonnees: return QStringLiteral("AccueilOBServeur");
    case TypeGenreApplicationCalvern::GAC_ServeurHttp: return QStringLiteral("AccueilOBNet");
    case TypeGenreApplicationCalvern::GAC_ServiceWeb: return QStringLiteral("AccueilOBServiceWeb");
    default: return QString();
    }
}

QString TGestionLogo::NomGraphicBandeau(TypeGenreApplicationCalvern AGenre)
{
    switch (AGenre) {
    case TypeGenreApplicationCalvern::GAC_Monoposte: return QStringLiteral("AccueilOBMonoposteBandeau");
    case TypeGenreApplicationCalvern::GAC_Client: return QStringLiteral("AccueilOBClientBandeau");
    default: return QString();
    }
}

TGraphic* TGestionLogo::Charger(TClass AClasse, const QString& ANom)
{
    if (FGraphic)
        Liberer(FGraphic);
    FGraphic = ANom.isEmpty() ? nullptr : ChargerIcone(AClasse, ANom);
    return FGraphic;
}

TGraphic* TGestionLogo::GetGraphic(bool APetit) { return Charger(TJPEGImage::Classe(), NomGraphic(FGenre, APetit)); }

TGraphic* TGestionLogo::GetGraphicBandeau() { return Charger(TCVPngImage::Classe(), NomGraphicBandeau(FGenre)); }

TFicheLogo::TFicheLogo(TComponent* AOwner) : TFicheLogo(AOwner, GenreCourant()) {}

TFicheLogo::TFicheLogo(TComponent* AOwner, TypeGenreApplicationCalvern AGenre) : TCVSkinFrame(AOwner)
{
    FLogo = Nouveau<TImage>(this);
    FLogo->SetName(QStringLiteral("Logo"));
    FLogo->SetParent(this);
    FLogoBandeau = Nouveau<TImage>(this);
    FLogoBandeau->SetName(QStringLiteral("LogoBandeau"));
    FLogoBandeau->SetParent(this);
    FormCreate(AGenre);
}

void TFicheLogo::FormCreate(TypeGenreApplicationCalvern AGenre)
{
    {
        TGestionLogo gestion(AGenre);
        if (TGraphic* g = gestion.GetGraphic(false))
            FLogo->Picture()->SetGraphic(g);
    }
    const bool bandeau =
        AGenre == TypeGenreApplicationCalvern::GAC_Monoposte || AGenre == TypeGenreApplicationCalvern::GAC_Client;
    FLogoBandeau->SetVisible(bandeau);
    if (bandeau) {
        TGestionLogo gestion(AGenre);
        if (TGraphic* g = gestion.GetGraphicBandeau())
            FLogoBandeau->Picture()->SetGraphic(g);
        FLogoBandeau->SetBounds(0, 0, Width(), 200);
        FLogoBandeau->SetAnchors(TAnchors{TAnchorKind::akLeft, TAnchorKind::akTop, TAnchorKind::akRight});
        FLogoBandeau->SetStretch(false);
    }
    FLogo->SetAlign(TAlign::alClient);
    FLogo->SetStretch(true);
}
