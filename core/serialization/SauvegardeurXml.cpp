#include "core/serialization/SauvegardeurXml.h"

#include "compat/rtl/Format.h"
#include "compat/rtl/SysUtils.h"

#include <cmath>

using TypeValeurProp = TProprietes::TypeValeurProp;

namespace {

struct TGenreXml
{
    const char16_t* Nom;
    TProprietes::TypeTypeProp Genre;
};

// Element names by kind, in kind order.
constexpr TGenreXml GenresXml[] = {
    {u"Integer", TProprietes::tvInteger},     {u"Cardinal", TProprietes::tvCardinal},
    {u"Int64", TProprietes::tvInt64},         {u"Double", TProprietes::tvDouble},
    {u"String", TProprietes::tvString},       {u"Boolean", TProprietes::tvBoolean},
    {u"Proprietes", TProprietes::tvProprietes}, {u"Set", TProprietes::tvSet},
    {u"Blob", TProprietes::tvBlob},           {u"TDateTime", TProprietes::tvTDateTime},
};

// Numbers in files are written and read with "." whatever the user's settings.
const TFormatSettings& ReglagesPoint()
{
    static const TFormatSettings reglages = [] {
        TFormatSettings r = FormatSettings();
        r.DecimalSeparator = u'.';
        return r;
    }();
    return reglages;
}

// Digit pairs into the buffer, up to its size; stops at the first pair
// that is not hexadecimal, the rest of the buffer left as it is.
void DecoderHexa(const QString& ATexte, Byte* ABuffer, qsizetype ATaille)
{
    for (qsizetype i = 0; i < ATaille && 2 * i + 1 < ATexte.size(); ++i) {
        const int haut = ChiffreHexa(ATexte[2 * i]);
        const int bas = ChiffreHexa(ATexte[2 * i + 1]);
        if (haut < 0 || bas < 0)
            return;
        ABuffer[i] = Byte(haut * 16 + bas);
    }
}

QString EnHexa(const void* AOctets, qsizetype ATaille)
{
    return QString::fromLatin1(QByteArray(static_cast<const char*>(AOctets), ATaille).toHex().toUpper());
}

// Calls AInterdit with the position of each character of a text that an
// XML document cannot hold: control characters but tab, line feed and
// carriage return; U+FFFE and U+FFFF; a surrogate out of its pair. libxml2
// would cut a name at a NUL, and its parser refuses the others, so that the
// whole file would be refused when read back.
template <class F>
void ParcourirInterdits(const QString& ATexte, F AInterdit)
{
    for (qsizetype i = 0; i < ATexte.size(); ++i) {
        const char16_t c = ATexte[i].unicode();
        bool permis = c >= 0x20 ? c < 0xFFFE : (c == u'\t' || c == u'\n' || c == u'\r');
        if (QChar::isHighSurrogate(c)) {
            permis = i + 1 < ATexte.size() && ATexte[i + 1].isLowSurrogate();
            if (permis) {
                ++i;
                continue;
            }
        } else if (QChar::isLowSurrogate(c)) {
            permis = false;
        }
        if (!permis && !AInterdit(i))
            return;
    }
}

// The code of the first such character in hexadecimal; empty when none.
QString CaractereInterdit(const QString& ATexte)
{
    QString code;
    ParcourirInterdits(ATexte, [&](qsizetype i) {
        code = QStringLiteral("%1").arg(uint(ATexte[i].unicode()), 4, 16, QLatin1Char('0')).toUpper();
        return false;
    });
    return code;
}

// A name with those characters shown as "?", for messages.
QString NomLisible(QString ANom)
{
    const QString source = ANom;
    ParcourirInterdits(source, [&](qsizetype i) {
        ANom[i] = u'?';
        return true;
    });
    return ANom;
}

// The shortest decimal form of up to 15 significant digits, unless it does
// not read back as the same value for the kind (doubles are equal within
// their tolerance, date-times exactly; the largest doubles round up past the
// range): then the 17 digits that always read back exactly.
QString TexteReel(const TypeValeurProp& AValeur)
{
    const bool dateHeure = AValeur.TypeProp == TProprietes::tvTDateTime;
    const double v = dateHeure ? double(AValeur.VTDateTime) : AValeur.VDouble;
    const QString texte = FloatToStr(v, ReglagesPoint());
    double relu = 0;
    if (TryStrToFloat(texte, relu, ReglagesPoint())
        && TypeValeurProp::Egales(AValeur, dateHeure ? TypeValeurProp(TDateTime(relu)) : TypeValeurProp(relu)))
        return texte;
    return FloatToStrF(v, ffGeneral, 17, 0, ReglagesPoint());
}

QString FinsDeLigneCRLF(QString ATexte)
{
    ATexte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return ATexte.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

// Parts of a text split at a separator: the remainder is trimmed before
// each cut, and the part before the separator is kept as it is.
QStringList DecouperItems(QString ATexte, const QString& ASeparateur)
{
    QStringList parties;
    for (;;) {
        ATexte = Trim(ATexte);
        if (ATexte.isEmpty())
            return parties;
        const qsizetype p = ATexte.indexOf(ASeparateur);
        if (p < 0) {
            parties.append(ATexte);
            return parties;
        }
        parties.append(ATexte.left(p));
        ATexte = ATexte.mid(p + ASeparateur.size());
    }
}

} // namespace

// ---------------------------------------------------------------------------

Integer TSauvegardeurXML::Lire(TProprietes* AProps)
{
    AProps->Vider();
    for (const TNoeudXml& element : FNode.ChildNodes()) {
        if (element.NodeType() != ntElement)
            continue;
        const QString tag = element.BaseName();
        const TGenreXml* genre = nullptr;
        for (const TGenreXml& g : GenresXml)
            if (tag == QStringView(g.Nom))
                genre = &g;
        const bool extended = tag == u"Extended";
        if (!genre && !extended)
            throw EExceptionSauvegardeurXML(RS_SauvegardeurXml::STagInconnu, {tag});
        const QString val = element.GetAttribute(QStringLiteral("val"));
        TypeValeurProp valeur;
        switch (extended ? TProprietes::tvDouble : genre->Genre) {
        case TProprietes::tvInteger: valeur = TypeValeurProp(StrToInt(val)); break;
        case TProprietes::tvCardinal: valeur = TypeValeurProp(Cardinal(StrToInt64(val))); break;
        case TProprietes::tvInt64: valeur = TypeValeurProp(StrToInt64(val)); break;
        case TProprietes::tvDouble: valeur = TypeValeurProp(StrToFloat(val, ReglagesPoint())); break;
        case TProprietes::tvTDateTime: valeur = TypeValeurProp(TDateTime(StrToFloat(val, ReglagesPoint()))); break;
        case TProprietes::tvBoolean: valeur = TypeValeurProp(StrToBool(val)); break;
        case TProprietes::tvString: valeur = TypeValeurProp(FinsDeLigneCRLF(element.Text())); break;
        case TProprietes::tvSet: {
            TProprietes::TypeByteSet ensemble;
            DecoderHexa(element.Text(), ensemble.Octets(), TProprietes::TypeByteSet::TailleOctets);
            valeur = TypeValeurProp::DeSet(ensemble);
            break;
        }
        case TProprietes::tvBlob: {
            const QString texte = element.Text();
            QByteArray octets(texte.size() / 2, '\0');
            DecoderHexa(texte, reinterpret_cast<Byte*>(octets.data()), octets.size());
            valeur = TypeValeurProp::DeBlob(octets);
            break;
        }
        case TProprietes::tvProprietes: {
            auto* sousListe = Nouveau<TProprietes>();
            try {
                LireXML(sousListe, element);
            } catch (...) {
                Liberer(sousListe);
                throw;
            }
            valeur = TypeValeurProp(sousListe);
            break;
        }
        }
        AProps->Ajouter(element.GetAttribute(QStringLiteral("nom")), valeur);
    }
    return 0;
}

void TSauvegardeurXML::Ecrire(TProprietes* AProps)
{
    if (!AProps)
        return;
    // Checked as a whole first, so that a refused tree leaves the element as
    // it was.
    VerifierEcrivable(AProps, QString());
    EcrireNiveau(AProps, FNode);
}

void TSauvegardeurXML::VerifierEcrivable(const TProprietes* AProps, const QString& AChemin)
{
    for (Integer i = 0; i < AProps->NbProprietes(); ++i) {
        QString nom;
        TypeValeurProp v;
        AProps->GetPropNumero(i, nom, v);
        const QString chemin = AChemin.isEmpty() ? nom : AChemin + u'.' + nom;
        if (const QString c = CaractereInterdit(nom); !c.isEmpty())
            throw EExceptionSauvegardeurXML(RS_SauvegardeurXml::SCaractereInterditNom, {c, NomLisible(chemin)});
        switch (v.TypeProp) {
        case TProprietes::tvString:
            if (const QString c = CaractereInterdit(QString::fromUtf8(v.VString)); !c.isEmpty())
                throw EExceptionSauvegardeurXML(RS_SauvegardeurXml::SCaractereInterditValeur, {c, NomLisible(chemin)});
            break;
        case TProprietes::tvDouble:
        case TProprietes::tvTDateTime: {
            const double d = v.TypeProp == TProprietes::tvDouble ? v.VDouble : double(v.VTDateTime);
            if (!std::isfinite(d))
                throw EExceptionSauvegardeurXML(RS_SauvegardeurXml::SValeurNonFinie,
                                                {NomLisible(chemin), FloatToStr(d, ReglagesPoint())});
            break;
        }
        case TProprietes::tvProprietes:
            VerifierEcrivable(v.VProprietes, chemin);
            break;
        default:
            break;
        }
    }
}

void TSauvegardeurXML::EcrireNiveau(TProprietes* AProps, const TNoeudXml& ANode)
{
    const TDocumentXml document = ANode.OwnerDocument();
    for (Integer i = 0; i < AProps->NbProprietes(); ++i) {
        QString nom;
        TypeValeurProp v;
        AProps->GetPropNumero(i, nom, v);
        const TNoeudXml element = document.CreateElement(QString::fromUtf16(GenresXml[v.TypeProp].Nom));
        ANode.AppendChild(element);
        QString texte;
        bool dansLeTexte = false;
        switch (v.TypeProp) {
        case TProprietes::tvInteger: texte = IntToStr(v.VInteger); break;
        case TProprietes::tvCardinal: texte = IntToStr(v.VCardinal); break;
        case TProprietes::tvInt64: texte = IntToStr(v.VInt64); break;
        case TProprietes::tvDouble:
        case TProprietes::tvTDateTime: texte = TexteReel(v); break;
        case TProprietes::tvBoolean: texte = BoolToStr(v.VBoolean != 0); break;
        case TProprietes::tvString:
            texte = QString::fromUtf8(v.VString);
            dansLeTexte = true;
            break;
        case TProprietes::tvSet:
            texte = EnHexa(v.VSet, sizeof v.VSet);
            dansLeTexte = true;
            break;
        case TProprietes::tvBlob:
            texte = EnHexa(v.VBlob.constData(), v.VBlob.size());
            dansLeTexte = true;
            break;
        case TProprietes::tvProprietes:
            EcrireNiveau(v.VProprietes, element);
            break;
        }
        if (dansLeTexte && !texte.isEmpty())
            element.AppendChild(document.CreateTextNode(texte));
        element.SetAttribute(QStringLiteral("nom"), nom);
        if (!dansLeTexte && !texte.isEmpty())
            element.SetAttribute(QStringLiteral("val"), texte);
    }
}

void TSauvegardeurXML::EcrireXML(TProprietes* AProps, const TNoeudXml& ANode)
{
    EcrireAvec(Nouveau<TSauvegardeurXML>(ANode), AProps);
}

void TSauvegardeurXML::LireXML(TProprietes* AProps, const TNoeudXml& ANode)
{
    LireAvec(Nouveau<TSauvegardeurXML>(ANode), AProps);
}

// ---------------------------------------------------------------------------

bool TEncodageSetOf::EncoderSetOfEnCHaine(QString& ATexte, const TypeSetOf& ASet)
{
    QStringList suites;
    for (int e = 0; e <= 255; ++e) {
        if (!ASet.Contient(e))
            continue;
        const int debut = e;
        while (e < 255 && ASet.Contient(e + 1))
            ++e;
        suites.append(debut == e ? QString::number(e) : QStringLiteral("%1..%2").arg(debut).arg(e));
    }
    ATexte = u'[' + suites.join(u',') + u']';
    return true;
}

bool TEncodageSetOf::DecoderChaineEnSetOf(const QString& ATexte, TypeSetOf& ASet)
{
    ASet = TypeSetOf();
    const QString texte = Trim(ATexte);
    if (texte.size() < 2 || !texte.startsWith(u'[') || !texte.endsWith(u']'))
        return false;
    for (const QString& item : DecouperItems(texte.mid(1, texte.size() - 2), QStringLiteral(","))) {
        const QStringList bornes = DecouperItems(item, QStringLiteral(".."));
        Integer premier = 0;
        Integer dernier = 0;
        if (bornes.size() == 1) {
            if (!TryStrToInt(bornes[0], premier))
                return false;
            dernier = premier;
        } else if (bornes.size() == 2) {
            if (!TryStrToInt(bornes[0], premier) || !TryStrToInt(bornes[1], dernier))
                return false;
        } else {
            return false;
        }
        // Only the lowest eight bits count: 300 stands for 44.
        for (int e = premier & 0xFF; e <= (dernier & 0xFF); ++e)
            ASet.Inclure(e);
    }
    return true;
}
