#include "fuzz/Arbres.h"

#include "fuzz/Support.h"

#include "core/serialization/SauvegardeurTLV.h"
#include "core/serialization/SauvegardeurXml.h"
#include "core/serialization/XmlDocument.h"

#include "compat/nls/Encodages.h"
#include "compat/rtl/Classes.h"

#include <cstring>

namespace fuzz {

namespace {

// The tree's own equality, the truth of Booleans, and identical bits for
// numbers it cannot compare (NaN, infinities).
// The XML form writes line breaks as they stand and its reader makes every
// one of them CR LF, as line breaks of XML texts are read: a lone CR or LF
// comes back as CR LF.
QString SautsEnCRLF(QString ATexte)
{
    ATexte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ATexte.replace(u'\r', u'\n');
    return ATexte.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

bool MemesValeurs(const TProprietes::TypeValeurProp& A, const TProprietes::TypeValeurProp& B, bool AFormeXml)
{
    if (TProprietes::TypeValeurProp::Egales(A, B))
        return true;
    if (AFormeXml && A.TypeProp == TProprietes::tvString && B.TypeProp == TProprietes::tvString)
        return SautsEnCRLF(A.AsString()) == B.AsString();
    // A Boolean's byte may hold 2 in a stream; a text form says only true.
    if (A.TypeProp == TProprietes::tvBoolean && B.TypeProp == TProprietes::tvBoolean)
        return (A.VBoolean != 0) == (B.VBoolean != 0);
    const bool nombres = A.TypeProp == B.TypeProp
                         && (A.TypeProp == TProprietes::tvDouble || A.TypeProp == TProprietes::tvTDateTime);
    return nombres && std::memcmp(&A.VDouble, &B.VDouble, sizeof(double)) == 0;
}

// The path of the first difference; empty when the trees are equal.
QString Difference(const TProprietes* A, const TProprietes* B, const QString& AChemin, bool AFormeXml)
{
    if (A->NbProprietes() != B->NbProprietes())
        return AChemin + QStringLiteral(" (nombre d'entrées)");
    for (Integer i = 0; i < A->NbProprietes(); ++i) {
        QString nomA, nomB;
        TProprietes::TypeValeurProp a, b;
        A->GetPropNumero(i, nomA, a);
        B->GetPropNumero(i, nomB, b);
        const QString ici = AChemin + u'/' + nomA;
        if (nomA != nomB)
            return ici + QStringLiteral(" (nom relu : ") + nomB + u')';
        if (a.TypeProp != b.TypeProp)
            return ici + QStringLiteral(" (genre)");
        if (a.TypeProp == TProprietes::tvProprietes) {
            const QString d = Difference(a.VProprietes, b.VProprietes, ici, AFormeXml);
            if (!d.isEmpty())
                return d;
        } else if (!MemesValeurs(a, b, AFormeXml)) {
            return ici + QStringLiteral(" (valeur)");
        }
    }
    return {};
}

} // namespace

void RemplirArbreExemple(TProprietes* p)
{
    p->Ajouter(QStringLiteral("Entier"), Integer(-5));
    p->Ajouter(QStringLiteral("Cardinal"), Cardinal(4000000000u));
    p->Ajouter(QStringLiteral("Grand"), Int64(-9000000000LL));
    p->Ajouter(QStringLiteral("Reel"), 0.1);
    p->Ajouter(QStringLiteral("Texte"), QStringLiteral("Été & <ligne>\r\nsuite \"x\""));
    p->Ajouter(QStringLiteral("Vide"), QString());
    p->Ajouter(QStringLiteral("Vrai"), true);
    p->AjouterSet(QStringLiteral("Ensemble"), TProprietes::TypeByteSet{0, 1, 2, 9, 255});
    p->Ajouter(QStringLiteral("Donnees"), TProprietes::TypeValeurProp::DeBlob(QByteArray("\x00\xFF\x10", 3)));
    p->Ajouter(QStringLiteral("Date"), TDateTime(45123.5));
    p->AjouterIntegers(QStringLiteral("Entiers"), {1, -2, 3});
    p->AjouterStrings(QStringLiteral("Textes"), {QStringLiteral("a"), QString()});
    p->Ajouter(QStringLiteral("Sous.Largeur"), 120);
    p->Ajouter(QStringLiteral("Sous.Profond.Actif"), true);
    p->Ajouter(QStringLiteral("SansRien"), Nouveau<TProprietes>());
}

QByteArray FormeTLV(TProprietes* AArbre)
{
    TMemoryStream flux;
    TSauvegardeurTLV::EcrireTLV(AArbre, &flux);
    return Contenu(flux);
}

QByteArray FormeXml(TProprietes* AArbre)
{
    const TDocumentXml document = TDocumentXml::Creer(true);
    const TNoeudXml racine = document.AppendChild(document.CreateElement(QStringLiteral("Options")));
    TSauvegardeurXML::EcrireXML(AArbre, racine);
    TMemoryStream flux;
    EnregistrerDocumentXmlDansFlux(document, &flux, TEncoding::UTF8());
    return Contenu(flux);
}

void VerifierRelectures(TProprietes* AArbre)
{
    QByteArray tlv;
    bool tlvEcrit = true;
    try {
        tlv = FormeTLV(AArbre);
    } catch (const Exception&) {
        // Refused when writing, as the XML form may be.
        tlvEcrit = false;
    }
    if (tlvEcrit) {
        TMemoryStream flux;
        Remplir(flux, tlv);
        TArbre relu;
        TSauvegardeurTLV::LireTLV(relu.p, &flux);
        const QString d = Difference(AArbre, relu.p, QString(), false);
        if (!d.isEmpty())
            Echec("arbre relu autre depuis sa forme TLV :", d);
    }
    QByteArray xml;
    try {
        xml = FormeXml(AArbre);
    } catch (const Exception&) {
        // Refused when writing: nothing was written that cannot be read.
        return;
    }
    TArbre relu;
    try {
        const TDocumentXml document = TDocumentXml::Creer();
        document.LoadBytes(xml);
        TSauvegardeurXML::LireXML(relu.p, document.DocumentElement());
    } catch (const Exception& e) {
        Echec("forme XML écrite puis refusée :", e.Message() + QStringLiteral("\n") + QString::fromUtf8(xml));
    }
    const QString d = Difference(AArbre, relu.p, QString(), true);
    if (!d.isEmpty())
        Echec("arbre relu autre depuis sa forme XML :", d + QStringLiteral("\n") + QString::fromUtf8(xml));
}

} // namespace fuzz
