// Bases of 12.x, 13.x and 14.x brought to today's form: their courses,
// parent courses and students' memberships read through the older forms
// and the post-read converters, then written in today's form and read
// again into a fresh base unchanged.

#include "model/nettables/NetTableOB_Cours.h"
#include "model/nettables/NetTableOB_RelationParenteCours.decl.h"
#include "model/nettables/NetTableOB_RelationRessourceEleve.h"

#include "model/ParametresOB_Configuration.h"
#include "model/ParametresOB_Temps.h"
#include "model/TableOB_CopieUtilisateur.h"
#include "model/TableOB_Eleve.h"
#include "model/TableOB_RelationParenteCours.h"
#include "model/TableOB_RelationRessourceEleve.h"

#include "netbase/base/NetXi.h"

#include "tests/model/nettables/BaseNetProduitEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const TypeVersion Courante = VersionDe({2026, 1, 0, 7});

// The articles every base of the fixture refers to, created in the same
// order so that they have the same idents.
struct Referentiel
{
    Cardinal Matiere, Classe, Auteur, Eleve;

    explicit Referentiel(essai_net::BaseProduit& B)
        : Matiere(B.NouvelleMatiere(u"Maths"_s)), Classe(B.NouvelleRessource(u"L1"_s, TypeGenreRessource::Classe)),
          Auteur(B.NouvelUtilisateur(u"Durand"_s))
    {
        B.Objet<TXiPonderation>()->SetNumeroPonderationParDefaut(B.Ponderation());
        B.Objet<TXiTypologieCours>()->SetNumeroAucune(B.Typologie());
        TypeEleve e;
        B.Objet<TXiEleve>()->ViderEnregistrement(e);
        e.Nom = u"Petit"_s;
        Eleve = B.Creer<TXiEleve>(e);
    }
};

// The net tables of the fixture, on one net base of the version.
struct Tables
{
    TNetXi* Cours;
    TNetXi* Parentes;
    TNetXi* Membres;

    Tables(essai_net::BaseProduit& B, const TypeVersion& AVersion, bool AConversion)
        : Cours(B.Table<TInstanciateurCours>(AVersion, AConversion)),
          Parentes(TInstanciateurRelationParenteCours::Instancier(B.Net, 12, 1)),
          Membres(TInstanciateurRelationRessourceEleve::Instancier(B.Net, 29, 1))
    {
    }
};

QByteArray AvecCanary(const QByteArray& AEnregistrement)
{
    const Cardinal canary = CanaryArticle;
    return QByteArray(reinterpret_cast<const char*>(&canary), 4) + AEnregistrement;
}

// Reads the records one after the other as a base being loaded does.
Ref<IResultat> Charger(TNetXi* ATable, const QByteArray& AOctets)
{
    TMemoryStream m;
    m.WriteBuffer(AOctets.constData(), AOctets.size());
    m.SetPosition(0);
    const Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &m);
    Ref<IResultat> tout;
    for (Cardinal rang = 1; m.Position() < m.Size(); ++rang)
        if (Ref<IResultat> r = ATable->LireArticle(f.Get(), rang))
            tout = r;
    return tout;
}

// Every article of the table in today's form, in number order.
QByteArray Sauver(TNetXi* ATable)
{
    TMemoryStream m;
    const Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &m);
    for (Cardinal numero : ATable->Xi()->GetNumerosArticles())
        if (const Ref<IResultat> r = ATable->EcrireArticle(f.Get(), numero, numero))
            ADD_FAILURE() << r->GetMessage().toStdString() << " / " << (r->GetResultats().isEmpty() ? QString() : r->GetResultats()[0]->GetMessage()).toStdString();
    return QByteArray(static_cast<const char*>(m.Memory()), m.Size());
}

template <class T, class R>
QList<QByteArray> Articles(essai_net::BaseProduit& B)
{
    QList<QByteArray> articles;
    auto* table = B.Objet<T>();
    for (Cardinal numero : table->GetNumerosArticles()) {
        R r;
        EXPECT_TRUE(table->TryLire(numero, r));
        articles.append(essai_net::Octets(r));
    }
    return articles;
}

// A course of a base before 15.0.0, in the form of its version.
template <class TNet>
QByteArray CoursAncien(Cardinal AIdent, TypeParenteCours AParente, TypeEtatCoursAvant15_0_0 AEtat, const QString& AMemo,
                       Cardinal AIdentMatiere, Cardinal AIdentAuteur)
{
    TNet n;
    n.Ident = AIdent;
    n.ParenteCours = AParente;
    n.Etat = AEtat;
    n.Memo = AMemo;
    n.Place = 7;
    n.Duree = 2;
    n.IdentMatiere = AIdentMatiere;
    n.DomaineCours = decltype(n.DomaineCours)(0x6ull);
    n.GenreCreateur = n.GenreDernierModifiant = TypeGenreModifiant::dmUtilisateur;
    n.IdentCreateur = n.IdentDernierModifiant = AIdentAuteur;
    return AvecCanary(essai_net::Octets(n));
}

class BasesAnciennes : public ::testing::TestWithParam<TypeVersion>
{
};

TEST_P(BasesAnciennes, ArriventALaFormeDuJourEtSeRelisent)
{
    const TypeVersion version = GetParam();
    essai_net::BaseProduit ancienne;
    const Referentiel ref(ancienne);
    const Tables t(ancienne, version, true);
    ASSERT_TRUE(t.Cours && t.Parentes && t.Membres);
    const Cardinal matiere = ancienne.Ident<TXiMatiere>(ref.Matiere);
    const Cardinal auteur = ancienne.Ident<TXiCopieUtilisateur>(ref.Auteur);

    // A parent placed, its children: one NonPlacable with a memo, one to place.
    QByteArray cours;
    const bool avant13 = version < VersionDe({13, 0, 0});
    using E = TypeEtatCoursAvant15_0_0;
    for (const auto& [ident, parente, etat, memo] :
         {std::tuple{Cardinal(101), TypeParenteCours::CoursPere, E::Pose, QString()},
          std::tuple{Cardinal(102), TypeParenteCours::CoursFils, E::NonPlacable, u"vu"_s},
          std::tuple{Cardinal(103), TypeParenteCours::CoursFils, E::APoser, u"m"_s}})
        cours += avant13 ? CoursAncien<TypeNetCoursAvant13_0_0>(ident, parente, etat, memo, matiere, auteur)
                         : CoursAncien<TypeNetCoursAvant15_0_0>(ident, parente, etat, memo, matiere, auteur);
    EXPECT_FALSE(Charger(t.Cours, cours));

    QByteArray parentes;
    for (Cardinal fils : {Cardinal(102), Cardinal(103)}) {
        TypeNetRelationParenteCours p;
        p.Ident = 200 + fils;
        p.IdentCoursPere = 101;
        p.IdentCoursFils = fils;
        parentes += AvecCanary(essai_net::Octets(p));
    }
    EXPECT_FALSE(Charger(t.Parentes, parentes));

    // Before 14 the student was twice in the class: one membership, two periods.
    QByteArray membres;
    const bool avant14 = version < VersionDe({14});
    for (const auto& [ident, entree, sortie] : {std::tuple{Cardinal(301), 45000.0, 45100.0}, std::tuple{Cardinal(302), 45200.0, 0.0}}) {
        if (avant14) {
            TypeNetRelationRessourceEleveAvant14 n;
            n.Ident = ident;
            n.GenreRessource = TypeGenreRessource::Classe;
            n.IdentRessource = ancienne.Ident<TXiRessource>(ref.Classe);
            n.IdentEleve = ancienne.Ident<TXiEleve>(ref.Eleve);
            n.DateEntree = TDateTime(entree);
            n.DateSortie = TDateTime(sortie);
            membres += AvecCanary(essai_net::Octets(n));
        } else if (ident == 301) {
            TypeNetRelationRessourceEleve n;
            n.Ident = ident;
            n.GenreRessource = TypeGenreRessource::Classe;
            n.IdentRessource = ancienne.Ident<TXiRessource>(ref.Classe);
            n.IdentEleve = ancienne.Ident<TXiEleve>(ref.Eleve);
            n.Dates = {{TDateTime(45000), TDateTime(45100)}, {TDateTime(45200), TXiRelationRessourceEleve::DateMax()}};
            membres += AvecCanary(essai_net::Octets(n));
        }
    }
    EXPECT_FALSE(Charger(t.Membres, membres));
    EXPECT_FALSE(ancienne.Net->Convertisseurs()->TraiterPostLecture());

    // Today's form.
    auto* tc = ancienne.Objet<TXiCours>();
    TypeCours pere, nonPlacable, aPoser;
    ASSERT_TRUE(tc->TryLire(tc->ChercherParIdent(101), pere));
    ASSERT_TRUE(tc->TryLire(tc->ChercherParIdent(102), nonPlacable));
    ASSERT_TRUE(tc->TryLire(tc->ChercherParIdent(103), aPoser));
    EXPECT_EQ(nonPlacable.Etat, TypeEtatCours::APoser);
    EXPECT_EQ(nonPlacable.Memo, u"Ancien cours non plaçable - vu"_s);
    EXPECT_EQ(nonPlacable.NumeroMatiere, ref.Matiere);
    EXPECT_EQ(nonPlacable.NumeroPonderationT2, ancienne.Ponderation());
    EXPECT_EQ(aPoser.Memo, u"m"_s);
    // The parent takes its children's state, without place.
    EXPECT_EQ(pere.Etat, TypeEtatCours::APoser);
    EXPECT_EQ(pere.Place, ancienne.Objet<TParametresTemps>()->NombrePlacesSemaine());
    EXPECT_EQ(ancienne.Objet<TParametresConfiguration>()->GetListeCoursNonPlacables_Avant15_0_0(), TCardinalDynArray({102}));
    auto* tm = ancienne.Objet<TXiRelationRessourceEleve>();
    ASSERT_EQ(tm->NbArticles(), 1);
    TypeRelationRessourceEleve membre;
    ASSERT_TRUE(tm->TryLire(tm->NumeroRelation(ref.Eleve, ref.Classe), membre));
    ASSERT_EQ(membre.Dates.size(), 2);
    EXPECT_EQ(membre.Dates[1].DateFin, TXiRelationRessourceEleve::DateMax());

    // Written today, read again into a fresh base: unchanged.
    const Tables duJour(ancienne, Courante, false);
    const QByteArray coursDuJour = Sauver(duJour.Cours), parentesDuJour = Sauver(duJour.Parentes), membresDuJour = Sauver(duJour.Membres);
    essai_net::BaseProduit relue;
    const Referentiel ref2(relue);
    const Tables t2(relue, Courante, false);
    EXPECT_FALSE(Charger(t2.Cours, coursDuJour));
    EXPECT_FALSE(Charger(t2.Parentes, parentesDuJour));
    EXPECT_FALSE(Charger(t2.Membres, membresDuJour));
    EXPECT_EQ((Articles<TXiCours, TypeCours>(relue)), (Articles<TXiCours, TypeCours>(ancienne)));
    EXPECT_EQ((Articles<TXiRelationParenteCours, TypeRelationParenteCours>(relue)),
              (Articles<TXiRelationParenteCours, TypeRelationParenteCours>(ancienne)));
    EXPECT_EQ((Articles<TXiRelationRessourceEleve, TypeRelationRessourceEleve>(relue)),
              (Articles<TXiRelationRessourceEleve, TypeRelationRessourceEleve>(ancienne)));
    EXPECT_EQ(Sauver(t2.Cours), coursDuJour);
}

INSTANTIATE_TEST_SUITE_P(Versions, BasesAnciennes, ::testing::Values(VersionDe({12, 5, 0}), VersionDe({13, 2}), VersionDe({14, 0, 2})),
                         [](const auto& AInfo) { return TexteVersion(AInfo.param).replace(u'.', u'_').toStdString(); });

} // namespace
