// The net form of the protections of courses: the administered user or
// group by its kind and the ident of its copy, a kind out of range read as
// an error, a copy that has left read as 0.

#include "model/nettables/NetTableOB_ProtectionCours.h"

#include "model/TableOB_CopieGroupeUtilisateur.h"
#include "model/TableOB_CopieUtilisateur.h"
#include "model/TableOB_ProtectionCours.h"

#include "tests/model/nettables/BaseNetProduitEssai.h"
#include "tests/support/Octets.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ProtectionsCours : ::testing::Test
{
    essai_net::BaseProduit B;
    Cardinal Cours = B.NouveauCours(B.NouvelleMatiere(u"Maths"_s));
    Cardinal Utilisateur = B.NouvelUtilisateur(u"Durand"_s);
    Cardinal Groupe = 0;
    TNetXi* Table = B.Table<TInstanciateurProtectionCours>(VersionDe({2026, 1, 0, 7}));

    ProtectionsCours()
    {
        TypeCopieGroupeUtilisateur g;
        B.Objet<TXiCopieGroupeUtilisateur>()->ViderEnregistrement(g);
        g.Nom = u"Admin"_s;
        Groupe = B.Creer<TXiCopieGroupeUtilisateur>(g);
    }
    TypeNetProtectionCours& Net() { return static_cast<TNetProtectionCours*>(Table)->Enregistrement(); }
    QString Message(const Ref<IResultat>& AResultat)
    {
        return AResultat && !AResultat->GetResultats().isEmpty() ? AResultat->GetResultats()[0]->GetMessage() : QString();
    }
};

TEST_F(ProtectionsCours, UneProtectionVaAuxOctetsEtRevient)
{
    ASSERT_NE(Table, nullptr);
    for (const TypeAdministre& a : {TypeAdministre{TypeGenreAdministre::Grp, Groupe}, TypeAdministre{TypeGenreAdministre::User, Utilisateur}}) {
        TypeProtectionCours p;
        p.Ident = 8;
        p.NumeroCours = Cours;
        p.Administre = a;
        Ref<IResultat> r;
        Table->ArticleVersNet(r, &p, 1);
        EXPECT_FALSE(r);
        const Cardinal ident = a.Genre == TypeGenreAdministre::Grp ? B.Ident<TXiCopieGroupeUtilisateur>(Groupe)
                                                                   : B.Ident<TXiCopieUtilisateur>(Utilisateur);
        const QByteArray octets = essai_net::Octets(Net());
        EXPECT_EQ(essai::Hex(octets), essai::Hex(essai::Octets("08 00 00 00") + essai_net::Octets(B.Ident<TXiCours>(Cours)) +
                                                 QByteArray(1, char(a.Genre)) + essai_net::Octets(ident)));
        Net() = essai_net::Relire<TypeNetProtectionCours>(octets);
        TypeProtectionCours relu;
        Table->NetVersArticle(r, &relu, false);
        EXPECT_FALSE(r);
        EXPECT_EQ(relu.NumeroCours, Cours);
        EXPECT_EQ(relu.Administre.Genre, a.Genre);
        EXPECT_EQ(relu.Administre.NumeroAdministre, a.NumeroAdministre);
    }
}

TEST_F(ProtectionsCours, UnGenreHorsBornesEtUneCopieDisparue)
{
    // The kind's byte as a damaged base holds it.
    bool toutLu = false;
    Net() = essai_net::Relire<TypeNetProtectionCours>(essai::Octets("08 00 00 00") + essai_net::Octets(B.Ident<TXiCours>(Cours)) +
                                                          essai::Octets("02") + essai_net::Octets(B.Ident<TXiCopieUtilisateur>(Utilisateur)),
                                                      &toutLu);
    EXPECT_TRUE(toutLu);
    TypeProtectionCours p;
    p.Administre = {TypeGenreAdministre::User, 5};
    Ref<IResultat> r;
    Table->NetVersArticle(r, &p, false);
    EXPECT_EQ(p.Administre.Genre, TypeAdministre().Genre);
    EXPECT_EQ(p.Administre.NumeroAdministre, 0u);
    ASSERT_EQ(essai_net::NombreErreurs(r), 1);
    EXPECT_EQ(Message(r), u"Valeur hors bornes TypeGenreAdministre (2)"_s);

    // A user copy that has left: 0, silently.
    Net().NetAdministre = {TypeGenreAdministre::User, 999};
    r = {};
    Table->NetVersArticle(r, &p, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(p.Administre.Genre, TypeGenreAdministre::User);
    EXPECT_EQ(p.Administre.NumeroAdministre, 0u);

    // Written, a number without ident is an error.
    p.NumeroCours = Cours;
    p.Administre = {TypeGenreAdministre::Grp, 0};
    Table->ArticleVersNet(r, &p, 1);
    ASSERT_EQ(essai_net::NombreErreurs(r), 1);
    EXPECT_EQ(Message(r), u"Numero d'administré invalide !"_s);
}

} // namespace
