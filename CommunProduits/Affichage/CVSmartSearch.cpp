#include "CommunProduits/Affichage/CVSmartSearch.h"

#include "compat/nls/Nls.h"
#include "compat/rtl/Format.h"

#include <algorithm>

namespace {

constexpr Integer cLignesMax = 50;

bool EstBlanc(QChar c)
{
    return c.unicode() <= 0x20;
}

} // namespace

QString NormaliserTexteRecherche(const QString& ATexte)
{
    const QString majuscules = MajusculesLocale(ATexte);
    QString r;
    r.reserve(majuscules.size());
    // Each character on its own, so that the result keeps the positions.
    for (const QChar c : majuscules) {
        const QString d = QString(c).normalized(QString::NormalizationForm_D);
        QString reste;
        for (const QChar x : d)
            if (x.unicode() < 0x0300 || x.unicode() > 0x036F)
                reste.append(x);
        reste = reste.normalized(QString::NormalizationForm_C);
        r.append(reste.size() == 1 ? reste.at(0) : c);
    }
    return r;
}

QStringList MotsRecherche(const QString& ATexte)
{
    QStringList mots;
    QString mot;
    bool guillemets = false;
    bool enMot = false;
    for (const QChar c : ATexte) {
        if (c == u'"') {
            guillemets = !guillemets;
            enMot = true;
        } else if (c == u' ' && !guillemets) {
            if (enMot && !mot.isEmpty())
                mots << mot;
            mot.clear();
            enMot = false;
        } else {
            mot.append(c);
            enMot = true;
        }
    }
    if (!mot.isEmpty())
        mots << mot;
    return mots;
}

bool CorrespondRecherche(const QString& ACandidatNormalise, const QStringList& AMotsNormalises)
{
    return std::all_of(AMotsNormalises.cbegin(), AMotsNormalises.cend(),
                       [&](const QString& m) { return ACandidatNormalise.contains(m); });
}

Integer NombreLignesAffichees(Integer ANombreLignes, Integer ADropDownCount)
{
    return std::max(0, std::min({ANombreLignes, cLignesMax, ADropDownCount}));
}

TRect CalculerPositionListe(const TParametresPositionListe& P)
{
    const Integer n = NombreLignesAffichees(P.NombreLignes, P.DropDownCount);
    const Integer h0 = n * P.HauteurLigne + 4 + P.HauteurLigneResultats;
    Integer w = std::max(P.LargeurSaisie, P.LargeurTexteMax);
    Integer x = P.OrigineSaisie.X - 1;
    if (P.LargeurPrevisualisation > 0) {
        if (!P.PrevisualisationADroite)
            x = P.OrigineSaisie.X - P.LargeurPrevisualisation - 1;
        w += P.LargeurPrevisualisation;
    }
    Integer y = P.OrigineSaisie.Y + P.HauteurSaisie - 1;
    const Integer h = std::min(std::max(P.OrigineSaisie.Y - P.BornesMoniteur.Top, P.BornesMoniteur.Bottom - y), h0);
    if (y + h > P.BornesMoniteur.Bottom)
        y = P.OrigineSaisie.Y - h;
    if (x + w > P.BornesMoniteur.Right)
        x = P.BornesMoniteur.Right - w;
    return TRect(x, y, x + w, y + h);
}

TCVListBoxForm::TCVListBoxForm(QWidget* AParent)
    : QWidget(AParent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
}

void TCVListBoxForm::AjouterCandidat(const QString& ATexte, TObject* AObjet)
{
    FCandidats.append({ATexte, AObjet});
}

void TCVListBoxForm::ViderCandidats()
{
    FCandidats.clear();
}

void TCVListBoxForm::Rechercher(const QString& ATexte)
{
    if (!ResolvePosition) {
        FTexteRecherche = ATexte;
        FResultats = FCandidats;
        return;
    }
    QString t = ATexte;
    while (!t.isEmpty() && EstBlanc(t.front()))
        t.remove(0, 1);
    while (!t.isEmpty() && EstBlanc(t.back()))
        t.chop(1);
    if (t.size() < 2) {
        if (t.isEmpty())
            FResultats.clear();
        return;
    }
    FTexteRecherche = ATexte;
    const QStringList mots = MotsRecherche(NormaliserTexteRecherche(ATexte));
    FResultats.clear();
    for (const TCandidat& c : std::as_const(FCandidats))
        if (CorrespondRecherche(NormaliserTexteRecherche(c.Texte), mots))
            FResultats.append(c);
}

QString TCVListBoxForm::TexteLigneResultats() const
{
    const Integer n = Integer(FResultats.size());
    if (n == 0)
        return RS_CVSmartSearch::SAucunResultat.Texte() + u' ';
    if (n == 1)
        return RS_CVSmartSearch::SUnResultat.Texte() + u' ';
    return Format(RS_CVSmartSearch::SNResultats, {n}) + u' ';
}
