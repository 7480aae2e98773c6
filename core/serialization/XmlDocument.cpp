#include "core/serialization/XmlDocument.h"

#include "core/object/Instanciateurs.h"

#include "compat/rtl/Format.h"
#include "compat/rtl/SysUtils.h"

#include <QSaveFile>

namespace {

bool EstTexte(const TNoeudXml& ANoeud)
{
    return !ANoeud.EstNul() && ANoeud.NodeType() == ntTexte;
}

bool EstCommentaire(const TNoeudXml& ANoeud)
{
    return !ANoeud.EstNul() && ANoeud.NodeType() == ntCommentaire;
}

// CR LF and one tab per level.
QString Retrait(Integer ANiveau)
{
    return QStringLiteral("\r\n") + QString(std::max<Integer>(ANiveau, 0), u'\t');
}

TNoeudXml NouveauTexte(const TNoeudXml& AParent, const QString& ATexte)
{
    return AParent.OwnerDocument().CreateTextNode(ATexte);
}

QString TexteVariant(const QVariant& AValeur)
{
    switch (AValeur.typeId()) {
    case QMetaType::Bool: return AValeur.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float: return FloatToStr(AValeur.toDouble());
    default: return AValeur.toString();
    }
}

// The name the declaration gives to the encoding of the saved text.
QString NomEncodage(const TEncoding* AEncodage)
{
    switch (AEncodage->CodePage()) {
    case CP_UTF8: return QStringLiteral("UTF-8");
    case CP_UTF16LE:
    case CP_UTF16BE: return QStringLiteral("UTF-16");
    case CP_ASCII: return QStringLiteral("US-ASCII");
    case 28591: return QStringLiteral("ISO-8859-1");
    case 28605: return QStringLiteral("ISO-8859-15");
    default: return QStringLiteral("windows-%1").arg(AEncodage->CodePage());
    }
}

QByteArray Serialiser(const TDocumentXml& ADocument, TEncoding* AEncodage)
{
    return AEncodage->GetBytes(ADocument.XmlPourEncodage(NomEncodage(AEncodage)));
}

// The preceding comment of a node: its previous sibling, or the one before
// a text in between.
TNoeudXml CommentairePrecedent(const TNoeudXml& ANoeud)
{
    const TNoeudXml p = ANoeud.PreviousSibling();
    if (EstCommentaire(p))
        return p;
    if (EstTexte(p) && EstCommentaire(p.PreviousSibling()))
        return p.PreviousSibling();
    return {};
}

TNoeudXml CommentaireSuivant(const TNoeudXml& ANoeud)
{
    const TNoeudXml s = ANoeud.NextSibling();
    if (EstCommentaire(s))
        return s;
    if (EstTexte(s) && EstCommentaire(s.NextSibling()))
        return s.NextSibling();
    return {};
}

// Moves the comment attached to a node before the reference, without the
// texts that stood around it.
void DeplacerCommentaire(const TNoeudXml& ACommentaire, const TNoeudXml& ANoeud, const TNoeudXml& AReference)
{
    const TNoeudXml parent = ANoeud.ParentNode();
    const bool avant = ACommentaire == CommentairePrecedent(ANoeud);
    const TNoeudXml entre = avant ? ACommentaire.NextSibling() : ACommentaire.PreviousSibling();
    if (EstTexte(entre))
        parent.RemoveChild(entre);
    const TNoeudXml loin = avant ? ACommentaire.PreviousSibling() : ACommentaire.NextSibling();
    if (EstTexte(loin))
        parent.RemoveChild(loin);
    TXMLFormateur::AjouterElement(parent, ACommentaire, AReference);
}

// Takes a node out of its place with the indentation in front of it, so
// that moving it leaves no blank line behind.
void ExtraireAvecMiseEnPage(const TNoeudXml& ANoeud)
{
    const TNoeudXml parent = ANoeud.ParentNode();
    const TNoeudXml precedent = ANoeud.PreviousSibling();
    const TNoeudXml suivant = ANoeud.NextSibling();
    if (!EstTexte(precedent))
        return;
    if (suivant.EstNul())
        precedent.SetNodeValue(Retrait(TXMLFormateur::Indentation(parent)));
    else if (EstTexte(suivant))
        parent.RemoveChild(precedent);
}

void DeplacerAvant(const TNoeudXml& ANoeud, const TNoeudXml& AReference)
{
    if (ANoeud == AReference)
        return;
    const TNoeudXml parent = ANoeud.ParentNode();
    if (AReference.EstNul() || EstCommentaire(AReference)) {
        TNoeudXml commentaire = CommentairePrecedent(ANoeud);
        if (commentaire.EstNul())
            commentaire = CommentaireSuivant(ANoeud);
        if (!commentaire.EstNul() && commentaire != AReference)
            DeplacerCommentaire(commentaire, ANoeud, AReference);
        ExtraireAvecMiseEnPage(ANoeud);
        TXMLFormateur::AjouterElement(parent, ANoeud, AReference);
        return;
    }
    TNoeudXml commentaire = CommentaireSuivant(ANoeud);
    if (commentaire.EstNul())
        commentaire = CommentairePrecedent(ANoeud);
    if (!commentaire.EstNul()) {
        DeplacerCommentaire(commentaire, ANoeud, AReference);
        ExtraireAvecMiseEnPage(ANoeud);
        TXMLFormateur::AjouterElement(parent, ANoeud, commentaire);
    } else {
        ExtraireAvecMiseEnPage(ANoeud);
        TXMLFormateur::AjouterElement(parent, ANoeud, AReference);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Lookups

TListeNoeudsXml SelectionnerNoeuds(const TNoeudXml& ANoeud, const QString& APath)
{
    return ANoeud.SelectNodes(APath);
}

TNoeudXml SelectionnerNoeud(const TNoeudXml& ANoeud, const QString& APath)
{
    return ANoeud.SelectSingleNode(APath);
}

bool TrySelectionnerNoeud(const TNoeudXml& ANoeud, const QString& APath, TNoeudXml& ATrouve)
{
    ATrouve = SelectionnerNoeud(ANoeud, APath);
    return !ATrouve.EstNul();
}

bool NoeudExiste(const TNoeudXml& ANoeud, const QString& APath)
{
    return !SelectionnerNoeud(ANoeud, APath).EstNul();
}

TNoeudXml NoeudCDATA(const TNoeudXml& ANoeud, const QString& APath)
{
    const TNoeudXml cible = APath.isEmpty() ? ANoeud : SelectionnerNoeud(ANoeud, APath);
    if (cible.EstNul() || cible.NodeType() != ntElement)
        return {};
    for (const TNoeudXml& fils : cible.ChildNodes())
        if (fils.NodeType() == ntCDATA)
            return fils;
    return {};
}

QString LireValeurNoeud(const TNoeudXml& ANoeud, const QString& APath)
{
    if (ANoeud.EstNul())
        return {};
    const TNoeudXml trouve = SelectionnerNoeud(ANoeud, APath);
    return trouve.EstNul() ? QString() : trouve.NodeValue();
}

QString LireTexteNoeud(const TNoeudXml& ANoeud)
{
    return LireValeurNoeud(ANoeud, QStringLiteral("text()"));
}

QString LireValeurXml(const TNoeudXml& ANoeud, const QString& APath, const QString& ADefaut)
{
    const TNoeudXml cible = APath.isEmpty() ? ANoeud : SelectionnerNoeud(ANoeud, APath);
    if (cible.EstNul())
        return ADefaut;
    if (cible.NodeType() == ntElement)
        return LireTexteNoeud(cible);
    return cible.NodeValue();
}

Integer LireEntierXml(const TNoeudXml& ANoeud, const QString& APath, Integer ADefaut)
{
    Integer valeur = ADefaut;
    if (!TryStrToInt(LireValeurXml(ANoeud, APath, QString()), valeur))
        return ADefaut;
    return valeur;
}

bool LireBooleenXml(const TNoeudXml& ANoeud, const QString& APath, bool ADefaut)
{
    const QString valeur = LireValeurXml(ANoeud, APath, QString());
    if (valeur.isEmpty())
        return ADefaut;
    return SameText(valeur, QStringLiteral("true")) || valeur == u"1";
}

QString LireAttributXml(const TNoeudXml& ANoeud, const QString& ANomAttribut)
{
    return ANoeud.GetAttribute(ANomAttribut);
}

Integer PositionParmiFreres(const TNoeudXml& ANoeud, bool AMemeNomSeulement)
{
    const TTypeNoeudXml type = ANoeud.NodeType();
    const QString nom = ANoeud.NodeName();
    Integer position = 1;
    for (TNoeudXml frere = ANoeud.PreviousSibling(); !frere.EstNul(); frere = frere.PreviousSibling())
        if (frere.NodeType() == type && (!AMemeNomSeulement || frere.NodeName() == nom))
            ++position;
    return position;
}

// ---------------------------------------------------------------------------
// Writing

void EcrireValeurXml(const TNoeudXml& ANoeud, const QString& ANomAttribut, const QVariant& AValeur)
{
    if (!AValeur.isValid() || AValeur.isNull()) {
        ANoeud.RemoveAttribute(ANomAttribut);
        return;
    }
    ANoeud.SetAttribute(ANomAttribut, TexteVariant(AValeur));
}

TNoeudXml CreerElementFils(const TNoeudXml& AParent, const QString& ATag, const QString& ATexte)
{
    const TDocumentXml document = AParent.OwnerDocument();
    const TNoeudXml element = document.CreateElement(ATag);
    if (!ATexte.isEmpty())
        element.AppendChild(document.CreateTextNode(ATexte));
    AParent.AppendChild(element);
    return element;
}

TNoeudXml CreerElementFilsBooleen(const TNoeudXml& AParent, const QString& ATag, bool AValeur)
{
    return CreerElementFils(AParent, ATag, AValeur ? QStringLiteral("true") : QStringLiteral("false"));
}

TNoeudXml CreerElementFilsEntier(const TNoeudXml& AParent, const QString& ATag, Integer AValeur)
{
    return CreerElementFils(AParent, ATag, IntToStr(AValeur));
}

TNoeudXml CreerElementFilsCardinal(const TNoeudXml& AParent, const QString& ATag, Cardinal AValeur)
{
    return CreerElementFils(AParent, ATag, IntToStr(AValeur));
}

void EnregistrerDocumentXml(const TDocumentXml& ADocument, const QString& ANomFichier, TEncoding* AEncodage)
{
    TEncoding* encodage = AEncodage ? AEncodage : TEncoding::UTF8();
    const QByteArray octets = encodage->GetPreamble() + Serialiser(ADocument, encodage);
    // Written beside, then put in place: a failure never leaves half a file.
    QSaveFile fichier(ANomFichier);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size() || !fichier.commit())
        throw EFCreateError(RS_Classes::SFCreateErrorEx, {ANomFichier, fichier.errorString()});
}

void FormaterEtEnregistrerDocumentXml(const TDocumentXml& ADocument, const QString& ANomFichier, TEncoding* AEncodage)
{
    const TNoeudXml racine = ADocument.DocumentElement();
    if (!racine.EstNul())
        TXMLFormateur::FormaterNoeud(racine, 0);
    EnregistrerDocumentXml(ADocument, ANomFichier, AEncodage);
}

void EnregistrerDocumentXmlDansFlux(const TDocumentXml& ADocument, TStream* AFlux, TEncoding* AEncodage)
{
    TEncoding* encodage = AEncodage ? AEncodage : TEncoding::UTF8();
    QByteArray octets = Serialiser(ADocument, encodage);
    if (AFlux->Position() == 0)
        octets.prepend(encodage->GetPreamble());
    AFlux->WriteBuffer(octets.constData(), octets.size());
}

// ---------------------------------------------------------------------------
// TXMLFormateur

Integer TXMLFormateur::Indentation(const TNoeudXml& ADOMNode)
{
    if (ADOMNode.NodeType() == ntDocument)
        return -1;
    Integer n = 0;
    for (TNoeudXml p = ADOMNode.ParentNode(); !p.EstNul() && p.NodeType() != ntDocument; p = p.ParentNode())
        ++n;
    return n;
}

TNoeudXml TXMLFormateur::AjouterElement(const TNoeudXml& ANodePere, const TNoeudXml& ANodeSource, const TNoeudXml& ANodeBefore)
{
    const Integer d = Indentation(ANodePere);
    if (!ANodePere.HasChildNodes()) {
        ANodePere.AppendChild(NouveauTexte(ANodePere, Retrait(d + 1)));
    } else if (ANodeBefore.EstNul()) {
        // The closing indentation becomes that of a child.
        const TNoeudXml dernier = ANodePere.LastChild();
        if (EstTexte(dernier))
            dernier.SetNodeValue(dernier.NodeValue() + u'\t');
    }
    if (!ANodeBefore.EstNul()) {
        ANodePere.InsertBefore(ANodeSource, ANodeBefore);
        ANodePere.InsertBefore(NouveauTexte(ANodePere, Retrait(d + 1)), ANodeBefore);
    } else {
        ANodePere.AppendChild(ANodeSource);
        ANodePere.AppendChild(NouveauTexte(ANodePere, Retrait(d)));
    }
    return ANodeSource;
}

TNoeudXml TXMLFormateur::AjouterElement(const TNoeudXml& ANodePere, const TNoeudXml& ANodeSource, Integer APosition)
{
    return AjouterElement(ANodePere, ANodeSource, ANodePere.ChildNodes().Item(APosition));
}

TNoeudXml TXMLFormateur::AjouterElement(const TNoeudXml& ANodePere, const QString& ATag, Integer APosition)
{
    return AjouterElement(ANodePere, ANodePere.OwnerDocument().CreateElement(ATag), APosition);
}

TNoeudXml TXMLFormateur::AjouterElement(const TNoeudXml& ANodePere, const QString& ATag, const TNoeudXml& ANodeBefore)
{
    return AjouterElement(ANodePere, ANodePere.OwnerDocument().CreateElement(ATag), ANodeBefore);
}

TNoeudXml TXMLFormateur::AjouterElement(const TNoeudXml& ANodePere, const QString& ATag, const QString& AValeur, Integer APosition)
{
    const TNoeudXml element = AjouterElement(ANodePere, ATag, APosition);
    element.AppendChild(NouveauTexte(ANodePere, AValeur));
    return element;
}

TNoeudXml TXMLFormateur::AjouterCommentaire(const TNoeudXml& ANodePere, const QString& Commentaire, const TNoeudXml& ANodeBefore)
{
    QString texte;
    if (Commentaire == u"*") {
        texte = QString(std::max<Integer>(89 - 4 * Indentation(ANodePere), 0), u'*');
    } else {
        // A comment may not hold two hyphens in a row.
        texte = Commentaire;
        texte.replace(QStringLiteral("--"), QStringLiteral("=="));
    }
    return AjouterElement(ANodePere, ANodePere.OwnerDocument().CreateComment(texte), ANodeBefore);
}

void TXMLFormateur::FormaterNoeud(const TNoeudXml& ANode, Integer AIndent)
{
    bool precedentTexte = false;
    bool autreQueTexte = false;
    TNoeudXml fils = ANode.FirstChild();
    while (!fils.EstNul()) {
        const TNoeudXml suivant = fils.NextSibling();
        if (fils.NodeType() == ntTexte) {
            if (Trim(fils.NodeValue()).isEmpty()) {
                ANode.RemoveChild(fils);
                precedentTexte = false;
            } else {
                precedentTexte = true;
            }
        } else if (fils.NodeType() != ntAttribut) {
            autreQueTexte = true;
            // Text with content next to elements keeps its place.
            if (!precedentTexte)
                ANode.InsertBefore(NouveauTexte(ANode, Retrait(AIndent + 1)), fils);
            if (fils.NodeType() == ntElement)
                FormaterNoeud(fils, AIndent + 1);
            precedentTexte = false;
        }
        fils = suivant;
    }
    if (autreQueTexte && !EstTexte(ANode.LastChild()))
        ANode.AppendChild(NouveauTexte(ANode, Retrait(AIndent)));
}

void TXMLFormateur::SupprimerElement(const TNoeudXml& ANode)
{
    const TNoeudXml parent = ANode.ParentNode();
    if (parent.EstNul())
        return;
    const TNoeudXml precedent = ANode.PreviousSibling();
    const TNoeudXml suivant = ANode.NextSibling();
    if (!precedent.EstNul() && suivant.EstNul() && EstTexte(precedent)) {
        precedent.SetNodeValue(Retrait(Indentation(parent)));
        parent.RemoveChild(ANode);
        return;
    }
    TNoeudXml avant = precedent;
    while (EstTexte(avant))
        avant = avant.PreviousSibling();
    TNoeudXml apres = suivant;
    while (EstTexte(apres))
        apres = apres.NextSibling();
    // A comment right above or below an element goes with it.
    if (EstCommentaire(avant) && (EstCommentaire(apres) || suivant.EstNul())) {
        for (TNoeudXml t = avant.NextSibling(); t != ANode;) {
            const TNoeudXml s = t.NextSibling();
            parent.RemoveChild(t);
            t = s;
        }
        SupprimerElement(avant);
        parent.RemoveChild(ANode);
        return;
    }
    if (EstCommentaire(apres) && precedent.EstNul()) {
        for (TNoeudXml t = ANode.NextSibling(); t != apres;) {
            const TNoeudXml s = t.NextSibling();
            parent.RemoveChild(t);
            t = s;
        }
        SupprimerElement(apres);
        parent.RemoveChild(ANode);
        return;
    }
    if (EstTexte(precedent) && EstTexte(suivant))
        parent.RemoveChild(precedent);
    parent.RemoveChild(ANode);
}

void TXMLFormateur::MonterElement(const TNoeudXml& ANode, const TNoeudXml& ADest)
{
    TNoeudXml reference = ADest;
    if (!EstCommentaire(ADest)) {
        const TNoeudXml p = ADest.PreviousSibling();
        if (EstCommentaire(p))
            reference = p;
        else if (EstTexte(p) && EstCommentaire(p.PreviousSibling()))
            reference = p.PreviousSibling();
    }
    DeplacerAvant(ANode, reference);
}

void TXMLFormateur::DescendreElement(const TNoeudXml& ANode, const TNoeudXml& ADest)
{
    TNoeudXml reference = ADest.NextSibling();
    while (EstTexte(reference))
        reference = reference.NextSibling();
    DeplacerAvant(ANode, reference);
}

// ---------------------------------------------------------------------------

void TExtensionsMsxml::SetProhibitDTD(TDocumentXml ADocument, bool AValeur)
{
    ADocument.SetProhibitDTD(AValeur);
}

void TExtensionsMsxml::SetSelectionNamespaces(TDocumentXml ADocument, const QString& AValeur)
{
    ADocument.SetSelectionNamespaces(AValeur);
}

// ---------------------------------------------------------------------------

void TFSSerialisationXml::SerialiserDansXml(const TNoeudXml& ANoeudPere, const Ref<IInterface>& AInterface)
{
    if (!AInterface)
        return;
    {
        TVerrouMetaInfo verrou;
        const Ref<IMetaInfoClasse> info = AInterface.Comme<IAvecMetaInfoClasse>()->GetMetaInfoClasse();
        ANoeudPere.SetAttribute(QStringLiteral("metainfo"), info->GetNom());
    }
    AInterface.Comme<IFSSerialisableXml>()->EcrireDansXml(ANoeudPere);
}

Ref<IInterface> TFSSerialisationXml::DeserialiserDepuisXml(const TNoeudXml& ANoeudPere)
{
    const QString nom = ANoeudPere.GetAttribute(QStringLiteral("metainfo"));
    if (nom.isEmpty())
        return {};
    Ref<IInterface> objet;
    {
        TVerrouMetaInfo verrou;
        const Ref<IMetaInfo> info = TSingletonMetaInfo::GetMetaInfoParNom(nom);
        if (!info)
            throw Exception(RS_XmlDocument::SMetaInfoManquantes, {nom});
        const Ref<IInstanciateur> instanciateur = info.Interroger<IInstanciateur>();
        if (!instanciateur)
            throw Exception(RS_XmlDocument::SPasDInstanciateur, {nom});
        objet = instanciateur->CreerInstanceInterface();
    }
    objet.Comme<IFSSerialisableXml>()->LireDepuisXml(ANoeudPere);
    return objet;
}
