#include "platform/RegistreApplication.h"

#include "compat/rtl/SysUtils.h"

#include <memory>

namespace {

struct TEtat
{
    ObjRegistre::TRegistre* Registre = nullptr;
    QString Cle;
};

TEtat& Etat()
{
    static TEtat etat;
    return etat;
}

const TMoniteur& Principal(const QList<TMoniteur>& AMoniteurs)
{
    for (const TMoniteur& m : AMoniteurs)
        if (m.Primary)
            return m;
    return AMoniteurs.front();
}

Int64 Distance2(const TRect& r, TPoint p)
{
    const Int64 dx = p.X < r.Left ? Int64(r.Left) - p.X : (p.X >= r.Right ? Int64(p.X) - r.Right + 1 : 0);
    const Int64 dy = p.Y < r.Top ? Int64(r.Top) - p.Y : (p.Y >= r.Bottom ? Int64(p.Y) - r.Bottom + 1 : 0);
    return dx * dx + dy * dy;
}

const TMoniteur& PlusProche(const QList<TMoniteur>& AMoniteurs, TPoint p)
{
    const TMoniteur* meilleur = &AMoniteurs.front();
    Int64 d = std::numeric_limits<Int64>::max();
    for (const TMoniteur& m : AMoniteurs) {
        const Int64 dm = Distance2(m.BoundsRect, p);
        if (dm < d) {
            d = dm;
            meilleur = &m;
        }
    }
    return *meilleur;
}

bool DansLeBureau(const QList<TMoniteur>& AMoniteurs, TPoint p)
{
    for (const TMoniteur& m : AMoniteurs)
        if (m.BoundsRect.Contains(p))
            return true;
    return false;
}

// Monitors do not overlap: a rectangle lies inside their union when the
// parts of it they cover add up to its whole area.
bool EntierementDansLeBureau(const QList<TMoniteur>& AMoniteurs, const TRect& r)
{
    if (r.Width() <= 0 || r.Height() <= 0)
        return DansLeBureau(AMoniteurs, TPoint(r.Left, r.Top));
    Int64 couvert = 0;
    for (const TMoniteur& m : AMoniteurs) {
        const Int64 l = std::max(r.Left, m.BoundsRect.Left), t = std::max(r.Top, m.BoundsRect.Top);
        const Int64 rt = std::min(r.Right, m.BoundsRect.Right), b = std::min(r.Bottom, m.BoundsRect.Bottom);
        if (rt > l && b > t)
            couvert += (rt - l) * (b - t);
    }
    return couvert == Int64(r.Width()) * r.Height();
}

TRect RectangleParDefaut(const TMoniteur& m, Integer AMode, TSize ATailleActuelle)
{
    const Integer lt = m.WorkareaRect.Width();
    const Integer ht = m.WorkareaRect.Height();
    const Integer l = AMode == 2 ? Integer(Int64(lt) * 80 / 100) : ATailleActuelle.cx;
    const Integer h = AMode == 2 ? Integer(Int64(ht) * 80 / 100) : ATailleActuelle.cy;
    const Integer gauche = m.BoundsRect.Left + lt / 2 - l / 2;
    const Integer haut = m.BoundsRect.Top + ht / 2 - h / 2;
    return Bounds(gauche, haut, l, h);
}

} // namespace

QString CalculerCleRegistreApplication(const QString& ANomApplication, const QString& AVersion)
{
    const QString version = AVersion.split(u'.').mid(0, 2).join(u'.');
    return QStringLiteral("Software\\Calvern Systems\\") + ANomApplication + u'\\' + version + u'\\';
}

void InitialiserRegistreApplication(const QString& ANomApplication, const QString& AVersion)
{
    TEtat& e = Etat();
    if (!e.Registre)
        e.Registre = Nouveau<ObjRegistre::TRegistre>();
    e.Cle = CalculerCleRegistreApplication(ANomApplication, AVersion);
}

void LibererRegistreApplication()
{
    TEtat& e = Etat();
    Liberer(e.Registre);
    e.Registre = nullptr;
}

ObjRegistre::TRegistre* RegistreApplication()
{
    return Etat().Registre;
}

const QString& CleRegistreApplication()
{
    return Etat().Cle;
}

void EcrirePreferenceSession(const QString& Key, const QString& Value)
{
    if (ObjRegistre::TRegistre* r = RegistreApplication())
        r->EcrireUserClef(CleRegistreApplication() + QStringLiteral("Session"), Key, Value);
}

QString LirePreferenceSession(const QString& Key)
{
    ObjRegistre::TRegistre* r = RegistreApplication();
    if (!r)
        return QString();
    const QString valeur = r->LireUserClef(CleRegistreApplication() + QStringLiteral("Session"), Key);
    return r->WasError() ? QString() : valeur;
}

QString TextePlacementFiche(const TPlacementFiche& APlacement)
{
    const TRect& r = APlacement.Rectangle;
    return QStringLiteral("%1;%2;%3;%4;%5").arg(APlacement.Maximise ? 1 : 0).arg(r.Top).arg(r.Left).arg(r.Bottom).arg(r.Right);
}

bool LireTextePlacementFiche(const QString& ATexte, TPlacementFiche& APlacement)
{
    const QStringList parties = ATexte.split(u';');
    if (parties.size() != 5)
        return false;
    Integer v[5];
    for (int i = 0; i < 5; ++i)
        if (!TryStrToInt(parties[i], v[i]))
            return false;
    APlacement.Maximise = v[0] != 0;
    APlacement.Rectangle = TRect(v[2], v[1], v[4], v[3]);
    return true;
}

TPlacementFiche CalculerPlacementFiche(const QString* ATexteStocke, Integer AMode, const QList<TMoniteur>& AMoniteurs,
                                       std::optional<Integer> AMoniteurFichePrincipale, TSize ATailleActuelle)
{
    TPlacementFiche p;
    if (AMoniteurs.isEmpty())
        return p;
    if (!ATexteStocke || !LireTextePlacementFiche(*ATexteStocke, p)) {
        const TMoniteur* m = &Principal(AMoniteurs);
        if (AMode == 1 && AMoniteurFichePrincipale && *AMoniteurFichePrincipale >= 0 && *AMoniteurFichePrincipale < AMoniteurs.size())
            m = &AMoniteurs[*AMoniteurFichePrincipale];
        p = TPlacementFiche{false, RectangleParDefaut(*m, AMode, ATailleActuelle)};
    }
    const TPoint coin(p.Rectangle.Left, p.Rectangle.Top);
    const TMoniteur* moniteur;
    if (DansLeBureau(AMoniteurs, coin)) {
        moniteur = &PlusProche(AMoniteurs, coin);
    } else {
        moniteur = &Principal(AMoniteurs);
        p.Rectangle = Bounds(moniteur->WorkareaRect.Left, moniteur->WorkareaRect.Top, p.Rectangle.Width(), p.Rectangle.Height());
    }
    if (!EntierementDansLeBureau(AMoniteurs, p.Rectangle))
        p.Rectangle = RectangleParDefaut(*moniteur, AMode, ATailleActuelle);
    return p;
}

QString ClePlacementFiche(const QStringList& AChemin)
{
    QString cle = CleRegistreApplication() + QStringLiteral("Windows");
    for (const QString& element : AChemin)
        cle += u'\\' + element;
    return cle;
}

void SauverPlacementFiche(const QString& ANomClasse, const QStringList& AChemin, const QString& ASuffixe,
                          const TPlacementFiche& APlacement)
{
    if (ObjRegistre::TRegistre* r = RegistreApplication())
        r->EcrireUserClef(ClePlacementFiche(AChemin), ANomClasse + ASuffixe, TextePlacementFiche(APlacement));
}

bool RestaurerPlacementFiche(const QString& ANomClasse, const QStringList& AChemin, const QString& ASuffixe, Integer AMode,
                             const QList<TMoniteur>& AMoniteurs, std::optional<Integer> AMoniteurFichePrincipale,
                             TSize ATailleActuelle, TPlacementFiche& APlacement)
{
    ObjRegistre::TRegistre* r = RegistreApplication();
    if (!r)
        return false;
    const QString texte = r->LireUserClef(ClePlacementFiche(AChemin), ANomClasse + ASuffixe);
    APlacement = CalculerPlacementFiche(r->WasError() ? nullptr : &texte, AMode, AMoniteurs, AMoniteurFichePrincipale, ATailleActuelle);
    return true;
}
