// The XML document layer over any document: parsed, queried with one of
// the program's XPath expressions (the first byte chooses it), each node
// found read through the helpers, objects made from elements that name
// their class, and the document printed and parsed again.

#include "fuzz/Arbres.h"
#include "fuzz/Support.h"

#include "core/serialization/XmlDocument.h"

#include "compat/xml/DomXml.h"

namespace {

const char* const Requetes[] = {
    "//*|//text()",
    "/*/*[@nom]",
    "//Proprietes/*[@val]",
    "descendant-or-self::node()",
    "//a:Element[@a:Attribut]",
    "count(//*)",
    "/Options/*[last()]",
    "//@*",
};
constexpr int NombreRequetes = int(std::size(Requetes));

void LireNoeud(const TNoeudXml& ANoeud)
{
    ANoeud.NodeName();
    ANoeud.NodeValue();
    ANoeud.Text();
    ANoeud.Prefix();
    ANoeud.NamespaceURI();
    LireValeurNoeud(ANoeud, QStringLiteral("@val"));
    LireValeurXml(ANoeud, QStringLiteral("*"), QString());
    LireEntierXml(ANoeud, QStringLiteral("@nom"), 0);
    LireBooleenXml(ANoeud, QStringLiteral("@val"), false);
    LireAttributXml(ANoeud, QStringLiteral("metainfo"));
    PositionParmiFreres(ANoeud, true);
    for (const TNoeudXml& attribut : ANoeud.Attributes())
        attribut.NodeValue();
}

void EcrireGraines()
{
    fuzz::TArbre arbre;
    fuzz::RemplirArbreExemple(arbre.p);
    for (int requete = 0; requete < NombreRequetes; ++requete)
        fuzz::Graine(QStringLiteral("arbre-%1").arg(requete), QByteArray(1, char(requete)) + fuzz::FormeXml(arbre.p));
    const TDocumentXml document = TDocumentXml::Creer(true);
    const TNoeudXml racine = document.AppendChild(document.CreateElement(QStringLiteral("Racine")));
    const TNoeudXml element = CreerElementFils(racine, QStringLiteral("Element"), QStringLiteral("texte & <suite>"));
    EcrireValeurXml(element, QStringLiteral("Attribut"), 12);
    CreerElementFilsBooleen(racine, QStringLiteral("Booleen"), true);
    CreerElementFilsEntier(racine, QStringLiteral("Entier"), -3);
    TXMLFormateur::AjouterCommentaire(racine, QStringLiteral("commentaire"), TNoeudXml());
    TMemoryStream flux;
    EnregistrerDocumentXmlDansFlux(document, &flux);
    fuzz::Graine(QStringLiteral("helpers"), QByteArray(1, char(4)) + fuzz::Contenu(flux));
}

} // namespace

ORBALIS_CIBLE_FUZZ(EcrireGraines)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    if (ATaille < 1)
        return 0;
    const TDocumentXml document = TDocumentXml::Creer();
    try {
        document.LoadBytes(fuzz::Octets(AData + 1, ATaille - 1));
    } catch (const Exception&) {
        return 0;
    }
    try {
        document.SetSelectionNamespaces(QStringLiteral("xmlns:a='urn:orbalis:a'"));
        for (const TNoeudXml& noeud : document.SelectNodes(QString::fromLatin1(Requetes[AData[0] % NombreRequetes])))
            LireNoeud(noeud);
    } catch (const Exception&) {
    }
    try {
        TFSSerialisationXml::DeserialiserDepuisXml(document.DocumentElement());
    } catch (const Exception&) {
    }
    const QString texte = document.Xml();
    const TDocumentXml relu = TDocumentXml::Creer();
    try {
        relu.LoadXML(texte);
    } catch (const Exception& e) {
        fuzz::Echec("document imprimé puis refusé :", e.Message() + QStringLiteral("\n") + texte);
    }
    return 0;
}
