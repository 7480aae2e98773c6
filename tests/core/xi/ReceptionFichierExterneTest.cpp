#include "core/xi/ReceptionFichierExterne.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

void Ecrire(TMemoryStream& flux, const QByteArray& octets)
{
    flux.Clear();
    flux.WriteBuffer(octets.constData(), octets.size());
}

QByteArray Contenu(TMemoryStream& flux)
{
    return QByteArray(static_cast<const char*>(flux.Memory()), qsizetype(flux.Size()));
}

TEST(ReceptionFichierExterne, PiecesGatherUntilTheRecordedSize)
{
    struct Cas
    {
        Int64 Taille;
        std::vector<QByteArray> Morceaux;
        std::vector<Byte> Etats;
    };
    const std::vector<Cas> cas = {
        {0, {QByteArray()}, {cReceptionComplete}},
        {5, {"abc", "de"}, {cReceptionEnCours, cReceptionComplete}},
        {4, {"abc", "de"}, {cReceptionEnCours, cReceptionEnCours}},
        {3, {"", "abc"}, {cReceptionEnCours, cReceptionComplete}},
    };
    for (const Cas& c : cas) {
        TypeReceptionFichierExterne reception;
        reception.Fichier.Taille = c.Taille;
        QByteArray attendu;
        for (std::size_t i = 0; i < c.Morceaux.size(); ++i) {
            TMemoryStream morceau;
            Ecrire(morceau, c.Morceaux[i]);
            // Where the piece stands does not matter: all of it is taken.
            reception.AjouterMorceau(&morceau);
            attendu += c.Morceaux[i];
            EXPECT_EQ(reception.Etat, c.Etats[i]) << c.Taille << " piece " << i;
        }
        EXPECT_EQ(Contenu(reception.Contenu), attendu);
    }
}

TEST(ReceptionFichierExterne, ResetEmptiesEverything)
{
    TypeReceptionFichierExterne reception;
    reception.Numero = 7;
    reception.Position = 12;
    reception.Fichier.Ident = 3;
    reception.Fichier.CheminRelatif_ = u"photos/a.jpg"_s;
    reception.Fichier.Taille = 2;
    reception.Transfert = TGUID::Nouveau();
    TMemoryStream morceau;
    Ecrire(morceau, "xy");
    reception.AjouterMorceau(&morceau);
    ASSERT_EQ(reception.Etat, cReceptionComplete);

    reception.Reinitialiser();
    EXPECT_EQ(reception.Numero, 0u);
    EXPECT_EQ(reception.Position, 0);
    EXPECT_EQ(reception.Etat, cReceptionInactive);
    EXPECT_EQ(reception.Contenu.Size(), 0);
    EXPECT_EQ(reception.Fichier.Ident, 0u);
    EXPECT_TRUE(reception.Fichier.CheminRelatif_.isEmpty());
    EXPECT_EQ(reception.Fichier.Taille, 0);
    EXPECT_TRUE(reception.Transfert.EstVide());
}

} // namespace
