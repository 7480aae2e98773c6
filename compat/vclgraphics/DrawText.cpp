// The platform's DrawText over the canvas's text hooks, so that the same
// layout runs on real fonts and on the fixed metrics of the test canvas.
#include "compat/vclgraphics/Graphics.h"

#include <cmath>

namespace {
struct TLigne
{
    QString Texte;
    QList<int> Soulignes; // positions of prefixed characters in Texte
};

bool EstFinLigne(QChar c)
{
    return c == u'\r' || c == u'\n';
}

int DivBas(int a, int b)
{
    return int(std::floor(double(a) / double(b)));
}
} // namespace

struct TEtatDrawText
{
    TCanvas* Canvas;
    Cardinal Format;
    Integer PasTab = 0;

    Integer Largeur(const QString& s)
    {
        if (!(Format & DT_EXPANDTABS) || !s.contains(u'\t'))
            return Canvas->LargeurTexte(s);
        Integer x = 0;
        const QStringList morceaux = s.split(u'\t');
        for (qsizetype i = 0; i < morceaux.size(); ++i) {
            x += Canvas->LargeurTexte(morceaux[i]);
            if (i + 1 < morceaux.size())
                x = PasTab > 0 ? (x / PasTab + 1) * PasTab : x;
        }
        return x;
    }

    void Peindre(Integer X, Integer Y, const QString& s)
    {
        if (!(Format & DT_EXPANDTABS) || !s.contains(u'\t')) {
            Canvas->PeindreGlyphes(X, Y, s);
            return;
        }
        Integer x = 0;
        const QStringList morceaux = s.split(u'\t');
        for (qsizetype i = 0; i < morceaux.size(); ++i) {
            if (!morceaux[i].isEmpty())
                Canvas->PeindreGlyphes(X + x, Y, morceaux[i]);
            x += Canvas->LargeurTexte(morceaux[i]);
            if (i + 1 < morceaux.size())
                x = PasTab > 0 ? (x / PasTab + 1) * PasTab : x;
        }
    }

    // The line cut with "..." so that it fits; the prefix marks past the cut go.
    void Ellipse(TLigne& l, Integer ALargeurMax)
    {
        if (Largeur(l.Texte) <= ALargeurMax)
            return;
        static const QString points = QStringLiteral("...");
        qsizetype n = l.Texte.size();
        while (n > 0 && Largeur(l.Texte.left(n) + points) > ALargeurMax)
            --n;
        l.Texte = l.Texte.left(n) + points;
        l.Soulignes.removeIf([n](int i) { return i >= n; });
    }
};

Integer TCanvas::DrawText(const QString& ATexte, TRect& ARect, Cardinal AFormat)
{
    const bool calcul = AFormat & DT_CALCRECT;
    if (ATexte.isEmpty()) {
        if (calcul) {
            ARect.Right = ARect.Left;
            ARect.Bottom = ARect.Top;
        }
        return 0;
    }
    TEtatDrawText etat{this, AFormat};
    const TTextMetric m = MetriquesCourantes();
    etat.PasTab = 8 * m.tmAveCharWidth;
    const Integer hauteurLigne = m.tmHeight + ((AFormat & DT_EXTERNALLEADING) ? m.tmExternalLeading : 0);
    const bool uneLigne = AFormat & DT_SINGLELINE;
    const bool coupure = (AFormat & DT_WORDBREAK) && !uneLigne;
    const bool ellipse = AFormat & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS);

    // Prefixes first: positions are kept in the text without its marks.
    QString texte;
    QList<int> soulignes;
    if (AFormat & DT_NOPREFIX)
        texte = ATexte;
    else {
        texte.reserve(ATexte.size());
        for (qsizetype i = 0; i < ATexte.size(); ++i) {
            if (ATexte[i] == u'&' && i + 1 < ATexte.size()) {
                if (ATexte[i + 1] != u'&')
                    soulignes.append(int(texte.size()));
                texte.append(ATexte[i + 1]);
                ++i;
                continue;
            }
            if (ATexte[i] != u'&')
                texte.append(ATexte[i]);
        }
    }

    // Paragraphs: one line ends at the first line break; otherwise CR LF, CR
    // and LF each end a paragraph.
    QList<TLigne> paragraphes;
    {
        TLigne courante;
        for (qsizetype i = 0; i < texte.size(); ++i) {
            const QChar c = texte[i];
            if (EstFinLigne(c)) {
                if (uneLigne)
                    break;
                paragraphes.append(courante);
                courante = TLigne();
                if (c == u'\r' && i + 1 < texte.size() && texte[i + 1] == u'\n')
                    ++i;
                continue;
            }
            if (soulignes.contains(int(i)))
                courante.Soulignes.append(int(courante.Texte.size()));
            courante.Texte.append(c);
        }
        paragraphes.append(courante);
    }

    const Integer largeurRect = ARect.Width();
    QList<TLigne> lignes;
    for (const TLigne& para : paragraphes) {
        if (!coupure) {
            lignes.append(para);
            continue;
        }
        // Greedy word wrap at spaces; the spaces where a line breaks are dropped;
        // a word wider than the rectangle stays whole on its own line.
        qsizetype debut = 0;
        const QString& t = para.Texte;
        while (debut <= t.size()) {
            qsizetype fin = debut;      // end of the text kept on this line
            qsizetype suivant = t.size(); // where the next line starts
            qsizetype i = debut;
            bool coupe = false;
            while (i < t.size()) {
                qsizetype finMot = i;
                while (finMot < t.size() && t[finMot] == u' ')
                    ++finMot;
                while (finMot < t.size() && t[finMot] != u' ')
                    ++finMot;
                if (fin > debut && etat.Largeur(t.mid(debut, finMot - debut)) > largeurRect) {
                    suivant = fin;
                    while (suivant < t.size() && t[suivant] == u' ')
                        ++suivant;
                    coupe = true;
                    break;
                }
                fin = finMot;
                i = finMot;
            }
            if (!coupe)
                suivant = t.size();
            TLigne l;
            qsizetype finTexte = fin;
            if (coupe)
                while (finTexte > debut && t[finTexte - 1] == u' ')
                    --finTexte;
            l.Texte = t.mid(debut, finTexte - debut);
            for (int s : para.Soulignes)
                if (s >= debut && s < finTexte)
                    l.Soulignes.append(int(s - debut));
            lignes.append(l);
            if (!coupe)
                break;
            debut = suivant;
        }
    }
    if (ellipse)
        for (TLigne& l : lignes)
            etat.Ellipse(l, largeurRect);

    QList<Integer> largeurs;
    Integer largeurMax = 0;
    for (const TLigne& l : lignes) {
        largeurs.append(etat.Largeur(l.Texte));
        largeurMax = std::max(largeurMax, largeurs.back());
    }
    const Integer hauteurTotale = Integer(lignes.size()) * hauteurLigne;

    if (calcul) {
        ARect.Right = ARect.Left + (ellipse ? std::min(largeurMax, std::max(0, largeurRect)) : largeurMax);
        ARect.Bottom = ARect.Top + hauteurTotale;
        return hauteurTotale;
    }

    Integer y = ARect.Top;
    if (uneLigne && (AFormat & DT_VCENTER))
        y = ARect.Top + DivBas(ARect.Height() - hauteurTotale, 2);
    else if (uneLigne && (AFormat & DT_BOTTOM))
        y = ARect.Bottom - hauteurTotale;

    const bool clip = !(AFormat & DT_NOCLIP);
    if (clip) {
        QPainter* p = Preparer(Usage::Texte);
        p->setClipRect(ARect.VersQRect(), FClip ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const TLigne& l = lignes[i];
        Integer x = ARect.Left;
        if (AFormat & DT_CENTER)
            x = ARect.Left + DivBas(largeurRect - largeurs[i], 2);
        else if (AFormat & DT_RIGHT)
            x = ARect.Right - largeurs[i];
        const Integer yl = y + Integer(i) * hauteurLigne;
        RemplirFondTexte(TRect(x, yl, x + largeurs[i], yl + m.tmHeight));
        if (!(AFormat & DT_PREFIXONLY))
            etat.Peindre(x, yl, l.Texte);
        if (!(AFormat & DT_HIDEPREFIX))
            for (int s : l.Soulignes) {
                const Integer x1 = x + etat.Largeur(l.Texte.left(s));
                const Integer x2 = x + etat.Largeur(l.Texte.left(s + 1));
                PeindreSoulignement(x1, x2, yl + m.tmAscent + 1);
            }
    }
    if (clip)
        AppliquerClip();
    if (uneLigne && (AFormat & (DT_VCENTER | DT_BOTTOM)))
        return y - ARect.Top + hauteurTotale;
    return hauteurTotale;
}
