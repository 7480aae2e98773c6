#include "core/text/Chaines.h"

#include "compat/rtl/Format.h"

#include <cerrno>

// ---------------------------------------------------------------------------
// System errors

QString FormaterErreurSysteme(const QString& format, Cardinal code, const QString& contexte)
{
    const QString message = MessageErreurSysteme(code);
    return Format(format, {code, message, contexte});
}

Exception CreerExceptionErreurSysteme(const QString& format, Cardinal code, const QString& contexte)
{
    return Exception(FormaterErreurSysteme(format, code, contexte));
}

Cardinal DerniereErreurSysteme()
{
    return DerniereErreurNls();
}

Cardinal ErreurSiEchec(bool succes)
{
    return succes ? 0 : DerniereErreurSysteme();
}

QString FormaterDerniereErreur(const QString& format, const QString& contexte)
{
    // Read before anything else can overwrite it.
    const Cardinal code = DerniereErreurSysteme();
    return FormaterErreurSysteme(format, code, contexte);
}

Exception CreerExceptionDerniereErreur(const QString& format, const QString& contexte)
{
    return Exception(FormaterDerniereErreur(format, contexte));
}

// ---------------------------------------------------------------------------
// Searching and testing

Integer DernierePositionCaractere(QChar c, const QString& s, Integer limite)
{
    const qsizetype fin = (limite <= 0 || limite >= s.size()) ? s.size() : limite;
    for (qsizetype i = fin - 1; i >= 0; --i)
        if (s[i] == c)
            return Integer(i + 1);
    return 0;
}

Integer DernierePositionChaine(const QString& p, const QString& s, Integer limite)
{
    if (p.size() > s.size())
        return 0;
    qsizetype borne = s.size() - p.size() + 1;
    if (limite > 0 && limite < borne)
        borne = limite;
    if (p.isEmpty())
        return Integer(borne);
    for (qsizetype debut = borne; debut >= 1; --debut)
        if (QStringView(s).mid(debut - 1, p.size()) == p)
            return Integer(debut);
    return 0;
}

bool CaractereDansChaine(QChar c, const QString& s)
{
    return s.contains(c);
}

bool CaracteresEgauxSansCasse(QChar a, QChar b)
{
    auto plier = [](char16_t u) -> char16_t { return (u >= u'a' && u <= u'z') ? char16_t(u - 0x20) : u; };
    return plier(a.unicode()) == plier(b.unicode());
}

bool CaractereDansChaineSansCasse(QChar c, const QString& s)
{
    for (QChar x : s)
        if (CaracteresEgauxSansCasse(c, x))
            return true;
    return false;
}

bool EstChiffre(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool ContientNonAscii(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() > 127)
            return true;
    return false;
}

// ---------------------------------------------------------------------------
// Editing

void SupprimerCaracteres(QString& texte, const QString& liste)
{
    texte.removeIf([&](QChar c) { return liste.contains(c); });
}

void RemplacerCaracteres(QString& texte, const QString& liste, const QString& remplacement)
{
    for (QChar c : liste)
        texte.replace(c, remplacement);
}

void GarderChiffres(QString& texte)
{
    texte.removeIf([](QChar c) { return !EstChiffre(c); });
}

namespace {
bool EstEspaceOuTab(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Blanks in the run-time's sense: every character up to the space.
bool EstBlanc(QChar c)
{
    return c.unicode() <= u' ';
}

QString SansBlancsAutour(const QString& s)
{
    qsizetype debut = 0;
    qsizetype fin = s.size();
    while (debut < fin && EstBlanc(s[debut]))
        ++debut;
    while (fin > debut && EstBlanc(s[fin - 1]))
        --fin;
    return s.mid(debut, fin - debut);
}
} // namespace

Integer SupprimerEspacesDebut(QString& texte)
{
    qsizetype n = 0;
    while (n < texte.size() && EstEspaceOuTab(texte[n]))
        ++n;
    texte.remove(0, n);
    return Integer(n);
}

Integer SupprimerEspacesFin(QString& texte)
{
    qsizetype n = 0;
    while (n < texte.size() && EstEspaceOuTab(texte[texte.size() - 1 - n]))
        ++n;
    texte.chop(n);
    return Integer(n);
}

Integer SupprimerEspacesDebutEtFin(QString& texte)
{
    const Integer debut = SupprimerEspacesDebut(texte);
    return debut + SupprimerEspacesFin(texte);
}

void CompleterADroite(const QString& texte, QString& resultat, Integer largeur)
{
    resultat = texte;
    if (resultat.size() < largeur)
        resultat.append(QString(largeur - resultat.size(), u' '));
}

void ConcatenerAvecSeparateur(QString& texte, const QString& ajout, const QString& separateur)
{
    if (!texte.isEmpty())
        texte += separateur;
    texte += ajout;
}

void AjouterAvecSeparateur(QString& texte, const QString& ajout, const QString& separateur)
{
    if (ajout.isEmpty())
        return;
    ConcatenerAvecSeparateur(texte, ajout, separateur);
}

QString PremiereLettreMajuscule(const QString& texte)
{
    QString r = texte;
    if (!r.isEmpty())
        r[0] = MajusculeLocale(r[0]);
    return r;
}

QString ReduireSuites(const QString& texte, const TSysCharSet& ensemble, QChar c)
{
    QString r;
    r.reserve(texte.size());
    bool dansSuite = false;
    for (QChar x : texte) {
        if (ensemble.Contient(int(x.unicode()))) {
            if (!dansSuite)
                r.append(c);
            dansSuite = true;
        } else {
            r.append(x);
            dansSuite = false;
        }
    }
    return r;
}

QString ExtraireJusquACaractere(QString& texte, QChar separateur)
{
    const qsizetype p = texte.indexOf(separateur);
    if (p < 0) {
        QString tout;
        tout.swap(texte);
        return tout;
    }
    const QString avant = texte.left(p);
    texte.remove(0, p + 1);
    return avant;
}

QString ExtraireJusquASeparateur(QString& texte, const QString& separateur)
{
    // An empty separator is found nowhere, as the run-time's Pos answers.
    const qsizetype p = separateur.isEmpty() ? -1 : texte.indexOf(separateur);
    if (p < 0) {
        QString tout;
        tout.swap(texte);
        return tout;
    }
    const QString avant = texte.left(p);
    texte.remove(0, p + separateur.size());
    return avant;
}

// ---------------------------------------------------------------------------
// Splitting and joining

TStringDynArray DecouperChaine(const QString& texte, const QString& separateur, Integer maximum)
{
    TStringDynArray parties;
    if (maximum == 0)
        return parties;
    // An empty separator would be found at the current position for ever:
    // there is nothing to cut at, so the text is one part.
    if (separateur.isEmpty()) {
        parties.append(texte);
        return parties;
    }
    qsizetype position = 0;
    for (;;) {
        if (maximum == 1) {
            parties.append(texte.mid(position));
            return parties;
        }
        const qsizetype trouve = texte.indexOf(separateur, position);
        if (trouve < 0) {
            parties.append(texte.mid(position));
            return parties;
        }
        parties.append(texte.mid(position, trouve - position));
        position = trouve + separateur.size();
        if (maximum > 0)
            --maximum;
    }
}

QString JoindreChaines(const QString& separateur, const TStringDynArray& textes)
{
    return textes.join(separateur);
}

QString SerialiserListeEchappee(const TStringDynArray& textes, QChar separateur, QChar echappement)
{
    QString r;
    for (const QString& t : textes) {
        for (QChar c : t) {
            if (c == separateur || c == echappement)
                r.append(echappement);
            r.append(c);
        }
        r.append(separateur);
    }
    return r;
}

TStringDynArray DeserialiserListeEchappee(const QString& texte, QChar separateur, QChar echappement)
{
    TStringDynArray parties;
    QString courante;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c == separateur) {
            parties.append(courante);
            courante.clear();
        } else if (c == echappement) {
            if (i + 1 >= texte.size())
                throw Exception(RS_Chaines::SChaineTronquee);
            courante.append(texte[++i]);
        } else {
            courante.append(c);
        }
    }
    if (!courante.isEmpty())
        throw Exception(RS_Chaines::SChaineTronquee);
    return parties;
}

// ---------------------------------------------------------------------------
// Locale comparison and folding

Integer ComparerTextes(const QString& a, const QString& b, Cardinal drapeaux)
{
    return CompareStringLocale(a, b, drapeaux) - 2;
}

Integer ComparerTextesSansCasseNiAccents(const QString& a, const QString& b)
{
    return ComparerTextes(a, b, NORM_IGNORECASE | NORM_IGNORENONSPACE);
}

bool TextesDifferents(const QString& a, const QString& b)
{
    return ComparerTextesSansCasseNiAccents(SansBlancsAutour(a), SansBlancsAutour(b)) != 0;
}

QString PlierTexte(const QString& texte, Cardinal drapeaux)
{
    if (texte.isEmpty())
        return texte;
    QString r;
    if (!FoldString(drapeaux, texte, r))
        throw CreerExceptionDerniereErreur(RS_Chaines::SErreurInterne, QStringLiteral("FoldString"));
    return r;
}

QString SansAccents(const QString& texte)
{
    QString r = PlierTexte(texte, MAP_COMPOSITE);
    r.removeIf([](QChar c) { return c.unicode() >= 0x0300 && c.unicode() <= 0x036F; });
    return PlierTexte(r, MAP_PRECOMPOSED);
}

QString DevelopperLigatures(const QString& texte)
{
    return PlierTexte(texte, MAP_EXPAND_LIGATURES);
}

QString NormaliserPourComparaison(const QString& texte, Integer mode)
{
    switch (mode) {
    case 1: return MinusculesLocale(texte);
    case 3: return SansAccents(MinusculesLocale(texte));
    default: return texte;
    }
}

// ---------------------------------------------------------------------------
// Encodings

void LibererEncodage(TEncoding*& encodage)
{
    TEncoding* e = encodage;
    encodage = nullptr;
    if (!TEncoding::IsStandardEncoding(e))
        Liberer(e);
}

Integer DetecterEncodage(const TBytes& octets, TEncoding*& encodage, TEncoding* encodageParDefaut)
{
    for (TEncoding* candidat : {TEncoding::UTF8(), TEncoding::Unicode(), TEncoding::BigEndianUnicode()}) {
        const TBytes marque = candidat->GetPreamble();
        if (octets.startsWith(marque)) {
            encodage = candidat;
            return Integer(marque.size());
        }
    }
    encodage = encodageParDefaut;
    return 0;
}

QString ConvertirParEncodage(const QString& texte, TEncoding* encodage)
{
    return encodage->GetString(encodage->GetBytes(texte));
}

QString NomFichierValide(const QString& texte)
{
    QString r = ConvertirParEncodage(DevelopperLigatures(texte), TEncoding::ASCII());
    r.replace(u' ', u'_');
    SupprimerCaracteres(r, QStringLiteral("?*,\"~/\\<>:|"));
    return r;
}

// ---------------------------------------------------------------------------
// Line breaks and wrapping

namespace {
QString SautDuStyle(TTextLineBreakStyle style)
{
    return style == TTextLineBreakStyle::tlbsLF ? QStringLiteral("\n") : QStringLiteral("\r\n");
}

// One piece free of the break text, wrapped at `largeur` (at least 1).
void CouperMorceau(QStringView morceau, const QString& saut, qsizetype largeur, QString& sortie)
{
    while (morceau.size() > largeur) {
        qsizetype coupe = morceau.left(largeur).lastIndexOf(u' ') + 1;
        if (coupe == 0)
            coupe = largeur;
        sortie += morceau.left(coupe);
        sortie += saut;
        morceau = morceau.mid(coupe);
    }
    sortie += morceau;
}
} // namespace

QString AjusterFinsDeLigne(const QString& texte, TTextLineBreakStyle style)
{
    const QString saut = SautDuStyle(style);
    QString r;
    r.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c == u'\r' || c == u'\n') {
            const QChar autre = c == u'\r' ? u'\n' : u'\r';
            if (i + 1 < texte.size() && texte[i + 1] == autre)
                ++i;
            r += saut;
        } else {
            r.append(c);
        }
    }
    return r;
}

QString AjusterFinsDeLigneParDefaut(const QString& texte)
{
    return AjusterFinsDeLigne(texte, TTextLineBreakStyle::tlbsCRLF);
}

QString CouperLignes(const QString& texte, const QString& saut, Integer largeur)
{
    // Below one character per line no cut could shorten the rest: as with
    // the other limits of this unit, no width means no wrapping.
    if (largeur < 1 || texte.size() <= largeur)
        return texte;
    // Each piece between existing breaks is wrapped on its own, in a loop
    // rather than by recursion so that a long text cannot exhaust the stack.
    QString r;
    r.reserve(texte.size() + texte.size() / largeur * saut.size());
    qsizetype debut = 0;
    for (;;) {
        const qsizetype trouve = saut.isEmpty() ? -1 : texte.indexOf(saut, debut);
        if (trouve < 0) {
            CouperMorceau(QStringView(texte).mid(debut), saut, largeur, r);
            return r;
        }
        CouperMorceau(QStringView(texte).mid(debut, trouve - debut), saut, largeur, r);
        r += saut;
        debut = trouve + saut.size();
    }
}

QString CouperLignesStyle(const QString& texte, Integer largeur, TTextLineBreakStyle style)
{
    return CouperLignes(texte, SautDuStyle(style), largeur);
}

QString CouperLignesParDefaut(const QString& texte, Integer largeur)
{
    return CouperLignes(texte, QStringLiteral("\r\n"), largeur);
}
