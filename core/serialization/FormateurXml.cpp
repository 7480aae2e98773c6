#include "core/serialization/FormateurXml.h"

#include "core/serialization/XmlDocument.h"

#include <limits>

namespace {
QString EnteteXml()
{
    return QChar(0xFEFF) + QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
}
} // namespace

TFormateurXml::TFormateurXml(TStream* AFlux, bool AProprietaireFlux, TLiberation ALiberation)
    : TCustomFormateurTexte(TEncoding::UTF8(), AFlux, AProprietaireFlux, EnteteXml(), ALiberation)
{
}

QString TFormateurXml::Echapper(const QString& ATexte)
{
    QString resultat;
    resultat.reserve(ATexte.size());
    for (const QChar c : ATexte) {
        switch (c.unicode()) {
        case u'&': resultat += QStringLiteral("&amp;"); break;
        case u'<': resultat += QStringLiteral("&lt;"); break;
        case u'>': resultat += QStringLiteral("&gt;"); break;
        case u'\r': resultat += QStringLiteral("&#13;"); break;
        default: resultat += c; break;
        }
    }
    return resultat;
}

Integer TFormateurXml::EcrireString(const QString& AValeur)
{
    return EcrireJeton(Echapper(AValeur));
}

Integer TFormateurXml::EcrireChar(WideChar AValeur)
{
    // A bare "<" or "&" would make the whole document unreadable.
    return EcrireJeton(Echapper(QString(QChar(AValeur))));
}

Integer TFormateurXml::DebutEcritureStructure(const QString& ANom)
{
    const Integer n = EcrireJeton(u'<' + ANom + u'>');
    FElementsOuverts.append(ANom);
    return n;
}

Integer TFormateurXml::FinEcritureStructure()
{
    if (FElementsOuverts.isEmpty())
        throw Exception(QString(RS_FormateurXml::SBalisesDiscordantes));
    const QString nom = FElementsOuverts.takeLast();
    return EcrireJeton(QStringLiteral("</") + nom + u'>');
}

void TFormateurXml::PreparerLecture()
{
    TStream* flux = GetFlux();
    if (flux->Position() != 0)
        return;
    const Int64 taille = flux->Size();
    if (taille > std::numeric_limits<int>::max())
        throw Exception(QString(RS_FormateurXml::SXmlMalForme));
    QByteArray octets(qsizetype(taille), Qt::Uninitialized);
    Int64 lus = 0;
    while (lus < taille) {
        const Int64 n = flux->Read(octets.data() + lus, taille - lus);
        if (n <= 0)
            break;
        lus += n;
    }
    octets.truncate(qsizetype(lus));
    TDocumentXml document = TDocumentXml::Creer();
    try {
        document.LoadBytes(octets);
    } catch (const EDomXml&) {
        throw Exception(QString(RS_FormateurXml::SXmlMalForme));
    }
    FNoeuds = SelectionnerNoeuds(document, QStringLiteral("//*|//text()"));
    FPosition = 0;
}

Integer TFormateurXml::LireJeton(QString& AJeton)
{
    PreparerLecture();
    const TNoeudXml noeud = FNoeuds.Item(FPosition);
    if (noeud && (noeud.NodeType() == ntTexte || noeud.NodeType() == ntCDATA)) {
        AJeton = noeud.NodeValue();
        ++FPosition;
    } else {
        AJeton.clear();
    }
    return 0;
}

Integer TFormateurXml::DebutLectureStructure(const QString& ANom)
{
    PreparerLecture();
    const TNoeudXml noeud = FNoeuds.Item(FPosition);
    if (!noeud || noeud.NodeType() != ntElement || noeud.NodeName() != ANom)
        throw Exception(QString(RS_FormateurXml::STypeNoeudInattendu));
    ++FPosition;
    return 0;
}
