#include "model/personnes/Type_XMLCompresse.h"

#include "core/serialization/XmlDocument.h"

#include <zlib.h>

#include <atomic>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

std::atomic<Int64> gTailleMax{cTailleMaxXMLCompresseParDefaut};

// The inflated bytes of one zlib stream, false when the stream is corrupt,
// truncated, followed by other bytes or larger than the cap.
bool Inflater(const TBytes& AOctets, Int64 APlafond, QByteArray& ASortie)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(AOctets.constData()));
    z.avail_in = uInt(AOctets.size());
    ASortie.clear();
    char tampon[16384];
    int r = Z_OK;
    while (r == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(tampon);
        z.avail_out = sizeof tampon;
        r = inflate(&z, Z_NO_FLUSH);
        if (r != Z_OK && r != Z_STREAM_END)
            break;
        const qsizetype produits = qsizetype(sizeof tampon - z.avail_out);
        if (Int64(ASortie.size()) + produits > APlafond) {
            r = Z_MEM_ERROR;
            break;
        }
        ASortie.append(tampon, produits);
        if (r == Z_OK && produits == 0 && z.avail_in == 0) {
            r = Z_DATA_ERROR; // truncated
            break;
        }
    }
    const bool complet = r == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    if (!complet)
        ASortie.clear();
    return complet;
}

TBytes Deflater(const QByteArray& AOctets)
{
    uLongf taille = compressBound(uLong(AOctets.size()));
    TBytes sortie(qsizetype(taille), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(sortie.data()), &taille, reinterpret_cast<const Bytef*>(AOctets.constData()),
                  uLong(AOctets.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    sortie.resize(qsizetype(taille));
    return sortie;
}

TDocumentXml DocumentVide()
{
    TDocumentXml document = TDocumentXml::Creer(true);
    return document;
}

} // namespace

Int64 TailleMaxXMLCompresse()
{
    return gTailleMax.load();
}

void DefinirTailleMaxXMLCompresse(Int64 ATaille)
{
    gTailleMax.store(ATaille > 0 ? ATaille : cTailleMaxXMLCompresseParDefaut);
}

TDocumentXml TypeXMLCompresse::GetDocument() const
{
    if (FBuffer.isEmpty())
        return DocumentVide();
    TDocumentXml document = TDocumentXml::Creer(false);
    QByteArray octets;
    if (!Inflater(FBuffer, TailleMaxXMLCompresse(), octets) || octets.size() % 2 != 0)
        return document;
    QString texte(octets.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < texte.size(); ++i)
        texte[i] = QChar(char16_t(quint8(octets[2 * i]) | (quint16(quint8(octets[2 * i + 1])) << 8)));
    try {
        document.LoadXML(texte);
    } catch (const EDomXml&) {
        return TDocumentXml::Creer(false);
    }
    return document;
}

void TypeXMLCompresse::SetDocument(const TDocumentXml& ADocument)
{
    if (ADocument.EstNul() || ADocument.DocumentElement().EstNul()) {
        FBuffer.clear();
        return;
    }
    const QString texte = ADocument.Xml();
    QByteArray octets(texte.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t c = texte.at(i).unicode();
        octets[2 * i] = char(c & 0xFF);
        octets[2 * i + 1] = char(c >> 8);
    }
    FBuffer = Deflater(octets);
}

QString TStringReprXMLCompresse::Texte(const TypeXMLCompresse& AValeur)
{
    return AValeur.GetDocument().XmlPourEncodage(u"UTF-8"_s);
}

QString TStringReprXMLCompresse::ToStringRepr(const void* AContenu) const
{
    return Texte(*static_cast<const TypeXMLCompresse*>(AContenu));
}

TListeNoeudsXml SelectionnerDansXMLCompresse(const TypeXMLCompresse& AValeur, const QString& AChemin)
{
    const TDocumentXml document = AValeur.GetDocument();
    return SelectionnerNoeuds(document, AChemin);
}
