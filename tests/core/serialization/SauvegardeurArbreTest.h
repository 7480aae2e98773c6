#pragma once
// The tree both savers' reference files hold, and the reading of those files.

#include "core/serialization/Proprietes.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

namespace essai_sauvegardeurs {

inline QString FichierReference(const char* nom)
{
    return QStringLiteral(ORBALIS_TESTS_DIR "/core/serialization/donnees/") + QString::fromUtf8(nom);
}

inline QByteArray LireFichier(const QString& nom)
{
    QFile f(nom);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Compares with a reference file; on a difference, what was produced is
// written beside the build so that it can be looked at.
inline void ComparerAuFichier(const QByteArray& produit, const char* nomReference, const QByteArray& reference)
{
    if (produit == reference)
        return;
    const QString sortie = QStringLiteral("/tmp/orbalis-echec-") + QString::fromUtf8(nomReference);
    QFile f(sortie);
    if (f.open(QIODevice::WriteOnly))
        f.write(produit);
    ADD_FAILURE() << "différent de donnees/" << nomReference << ", produit écrit dans " << sortie.toStdString();
}

// Bytes of a hexadecimal listing: pairs of digits, "#" to the end of a line
// is a comment.
inline QByteArray OctetsHexa(const QByteArray& listing)
{
    QByteArray hexa;
    for (QByteArray ligne : listing.split('\n')) {
        const qsizetype diese = ligne.indexOf('#');
        if (diese >= 0)
            ligne.truncate(diese);
        hexa += ligne.simplified().replace(' ', "");
    }
    return QByteArray::fromHex(hexa);
}

// Every kind, texts that need escaping, nested and empty sub-lists.
inline TProprietes* ArbreReference()
{
    auto* p = Nouveau<TProprietes>();
    p->Ajouter(QStringLiteral("Entier"), Integer(-5));
    p->Ajouter(QStringLiteral("Cardinal"), Cardinal(4000000000u));
    p->Ajouter(QStringLiteral("Grand"), Int64(-9000000000LL));
    p->Ajouter(QStringLiteral("Reel"), 0.1);
    p->Ajouter(QStringLiteral("Petit"), 1.5e-5);
    p->Ajouter(QStringLiteral("Texte"), QStringLiteral("Été & <ligne>\r\nsuite \"x\""));
    p->Ajouter(QStringLiteral("Vide"), QString());
    p->Ajouter(QStringLiteral("Vrai"), true);
    p->Ajouter(QStringLiteral("Faux"), false);
    p->AjouterSet(QStringLiteral("Ensemble"), TProprietes::TypeByteSet{0, 1, 2, 9, 255});
    p->Ajouter(QStringLiteral("Donnees"), TProprietes::TypeValeurProp::DeBlob(QByteArray("\x00\xFF\x10", 3)));
    p->Ajouter(QStringLiteral("BlobVide"), TProprietes::TypeValeurProp::DeBlob(QByteArray()));
    p->Ajouter(QStringLiteral("Date"), TDateTime(45123.5));
    p->Ajouter(QStringLiteral("Sous.Largeur"), 120);
    p->Ajouter(QStringLiteral("Sous.Profond.Actif"), true);
    p->Ajouter(QStringLiteral("SansRien"), Nouveau<TProprietes>());
    return p;
}

// Same shape, names, kinds and values, level by level.
inline void ExpectArbresEgaux(const TProprietes* a, const TProprietes* b, const QString& chemin = QString())
{
    ASSERT_EQ(a->NbProprietes(), b->NbProprietes()) << chemin.toStdString();
    for (Integer i = 0; i < a->NbProprietes(); ++i) {
        QString nomA, nomB;
        TProprietes::TypeValeurProp va, vb;
        a->GetPropNumero(i, nomA, va);
        b->GetPropNumero(i, nomB, vb);
        const QString ici = chemin + u'/' + nomA;
        EXPECT_EQ(nomA, nomB) << ici.toStdString();
        ASSERT_EQ(int(va.TypeProp), int(vb.TypeProp)) << ici.toStdString();
        if (va.TypeProp == TProprietes::tvProprietes)
            ExpectArbresEgaux(va.VProprietes, vb.VProprietes, ici);
        else
            EXPECT_TRUE(TProprietes::TypeValeurProp::Egales(va, vb)) << ici.toStdString();
    }
}

} // namespace essai_sauvegardeurs
