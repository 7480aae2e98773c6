// The net forms declared through the generator: every instanciator picks
// its forms just below and at each threshold and honours its first version;
// the rooms of the example go to bytes and back in the current form, and
// the older forms read into the article with their constants.

#include "model/nettables/Declarations_model_nettables.decl.h"
#include "model/nettables/Declarations_tests_model_nettables.decl.h"
#include "model/nettables/TablesNetEssai.decl.h"

#include "core/serialization/FormateurBinaire.h"

#include "tests/netbase/commandes/BaseCommandes.h"
#include "tests/support/Octets.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

class TBaseXiTablesNet : public TBaseXi
{
    CV_CLASSE(TBaseXiTablesNet, TBaseXi)

    TBaseXiTablesNet() : TBaseXi(1) {}

    TXiBatimentNet_Base* Batiments = nullptr;
    TXiSalleNet_Base* Salles = nullptr;

protected:
    void CreerTables() override
    {
        AjouterTable(Batiments = Nouveau<TXiBatimentNet_Base>());
        AjouterTable(Salles = Nouveau<TXiSalleNet_Base>());
    }
};

class TNetBaseTablesNet : public TNetBaseTrans
{
    CV_CLASSE(TNetBaseTablesNet, TNetBaseTrans)

public:
    TNetBaseTablesNet(TBaseXi* ABaseXi, const TypeVersion& AVersion, Byte AProduit)
        : TNetBaseTrans(0, ABaseXi, 0, NouveauRef<IPersonnalisationNetBase, essai_commandes::TPersonnalisationEssai>(),
                        NouveauRef<IInfosProduitNetBase, essai_commandes::TInfosProduitEssai>())
    {
        SetProduitFormat(AProduit);
        SetVersionBase(AVersion, false);
    }
};

namespace {

// A version just below: the last number lowered, or dropped when it is 0
// (15.0 is below 15.0.0).
TypeVersion JusteAvant(TypeVersion AVersion)
{
    // 13 gives 12.999, not 12 (below 12.0.0.0).
    if (AVersion.Numeros.last() > 0) {
        --AVersion.Numeros.last();
        AVersion.Numeros.append(999);
    } else
        AVersion.Numeros.removeLast();
    return AVersion;
}

struct Base
{
    TBaseXiTablesNet* Xi = Nouveau<TBaseXiTablesNet>();
    TNetBaseTablesNet* Net;

    // The authors that are users are looked for among the buildings.
    explicit Base(const TypeVersion& AVersion, Byte AProduit = 4) : Net(Nouveau<TNetBaseTablesNet>(Xi, AVersion, AProduit))
    {
        Xi->Associations()->Ajouter(TypeInfo<TypeGenreModifiant>(), {Xi->Batiments});
    }
    ~Base()
    {
        Liberer(Net);
        Liberer(Xi);
    }
    TClass Forme(const TDeclarationTableNet& ATable)
    {
        TNetXi* t = ATable.Instancier(Net, 32, 0);
        return t ? t->ClassType() : nullptr;
    }
};

TEST(TablesNetDeclarees, ChaqueFormeJusteSousEtAuSeuil)
{
    const QList<TDeclarationTableNet> tables = DeclarationsTablesNet_tests_model_nettables() + DeclarationsTablesNet_model_nettables();
    ASSERT_FALSE(tables.isEmpty());
    for (const TDeclarationTableNet& t : tables) {
        SCOPED_TRACE(t.NomNet.toStdString());
        ASSERT_FALSE(t.Formes.isEmpty());
        EXPECT_TRUE(VersionVide(t.Formes.last().Seuil));
        for (qsizetype i = 0; i + 1 < t.Formes.size(); ++i) {
            const TypeVersion seuil = t.Formes[i].Seuil;
            SCOPED_TRACE(TexteVersion(seuil).toStdString());
            EXPECT_EQ(Base(JusteAvant(seuil)).Forme(t), t.Formes[i].Classe);
            EXPECT_EQ(Base(seuil).Forme(t), t.Formes[i + 1].Classe);
        }
        EXPECT_EQ(Base(VersionDe({2026, 1, 0, 7})).Forme(t), t.Formes.last().Classe);
        // Not created below its first version (this product's bases).
        if (!VersionVide(t.PremiereVersion)) {
            Base avant(JusteAvant(t.PremiereVersion));
            EXPECT_EQ(avant.Forme(t), nullptr);
        }
    }
}

TEST(TablesNetDeclarees, UneTablePartageePrendSaPremiereVersionSelonLeProduit)
{
    const QList<TDeclarationTableNet> tables = DeclarationsTablesNet_tests_model_nettables() + DeclarationsTablesNet_model_nettables();
    for (const TDeclarationTableNet& t : tables) {
        // A shared table that names no first version for the other kinds
        // is in every version of their bases.
        if (!t.Partagee || t.PremiereVersionAutres.Numeros.isEmpty())
            continue;
        SCOPED_TRACE(t.NomNet.toStdString());
        const TypeVersion entre = JusteAvant(t.PremiereVersion);
        ASSERT_TRUE(t.PremiereVersionAutres < entre);
        EXPECT_EQ(Base(entre, 4).Forme(t), nullptr);
        EXPECT_NE(Base(entre, 2).Forme(t), nullptr);
        EXPECT_EQ(Base(JusteAvant(t.PremiereVersionAutres), 2).Forme(t), nullptr);
        // Any other kind: the table exists in every version.
        EXPECT_NE(Base(VersionDe({1}), 0).Forme(t), nullptr);
    }
}

QByteArray Ecrire(TCustomNetTable* ATable)
{
    TMemoryStream m;
    const Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &m);
    ATable->EcrireEnregistrement(f.Get());
    return QByteArray(static_cast<const char*>(m.Memory()), m.Size());
}

void Lire(TCustomNetTable* ATable, const QByteArray& AOctets)
{
    TMemoryStream m;
    m.WriteBuffer(AOctets.constData(), AOctets.size());
    m.SetPosition(0);
    const Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &m);
    ATable->LireEnregistrement(f.Get());
    EXPECT_EQ(m.Position(), m.Size());
}

struct SallesNet : ::testing::Test
{
    Base B{VersionDe({2026, 1, 0, 7})};
    Cardinal Nord = 0;
    Cardinal Sud = 0;

    SallesNet()
    {
        TypeBatimentNet b;
        b.Nom = u"Nord"_s;
        Nord = B.Xi->Batiments->Creer(b);
        b = {};
        b.Nom = u"Sud"_s;
        Sud = B.Xi->Batiments->Creer(b);
    }
    Cardinal Ident(Cardinal ANumero) const { return B.Xi->Batiments->GetIdent(ANumero); }
};

TEST_F(SallesNet, LaFormeCouranteVaAuxOctetsEtRevient)
{
    TNetXi* table = TInstanciateurSalleNet::Instancier(B.Net, 32, 0);
    ASSERT_NE(table, nullptr);
    TypeSalleNet salle;
    salle.Ident = 12;
    salle.Nom = u"Amphi"_s;
    salle.NumeroBatiment = Nord;
    salle.NumeroAnnexe = Sud;
    salle.Domaine = TypeDomaine(0x4000000000000006ull);
    salle.Genre = TypeGenreSalleNet::gsAmphi;
    salle.Capacite = -3;
    salle.Active = true;
    salle.Createur.Init(TypeGenreModifiant::dmUtilisateur, Sud);
    Ref<IResultat> r;
    table->ArticleVersNet(r, &salle, 0);
    EXPECT_FALSE(r);
    const QByteArray octets = Ecrire(table);
    auto cardinal = [](Cardinal c) { return QByteArray(reinterpret_cast<const char*>(&c), 4); };
    QByteArray attendu = essai::Octets("0C 00 00 00  05 00 00 00 41 6D 70 68 69");
    attendu += cardinal(Ident(Nord)) + cardinal(Ident(Sud));
    attendu += essai::Octets("06 00 00 00 00 00 00 40  02 00 00 00  FD FF FF FF  01  00") + cardinal(Ident(Sud));
    EXPECT_EQ(essai::Hex(octets), essai::Hex(attendu));

    table->ViderEnregistrement();
    Lire(table, octets);
    TypeSalleNet relu;
    table->NetVersArticle(r, &relu, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(relu.Ident, salle.Ident);
    EXPECT_EQ(relu.Nom, salle.Nom);
    EXPECT_EQ(relu.NumeroBatiment, Nord);
    EXPECT_EQ(relu.NumeroAnnexe, Sud);
    EXPECT_EQ(relu.Domaine, salle.Domaine);
    EXPECT_EQ(relu.Genre, TypeGenreSalleNet::gsAmphi);
    EXPECT_EQ(relu.Capacite, -3);
    EXPECT_TRUE(relu.Active);
    EXPECT_EQ(relu.Createur.Genre, TypeGenreModifiant::dmUtilisateur);
    EXPECT_EQ(relu.Createur.Numero, Sud);
}

TEST_F(SallesNet, LAuteurSeCherchePourSonGenre)
{
    TNetXi* table = TInstanciateurSalleNet::Instancier(B.Net, 32, 0);
    auto& net = static_cast<TNetSalleNet*>(table)->Enregistrement();
    struct Cas
    {
        TypeGenreModifiant Genre;
        Cardinal Ident;
        Cardinal Numero;
    };
    // A resource author has no table here, an unknown user ident no
    // article: both take the default, silently.
    const Cas cas[] = {
        {TypeGenreModifiant::dmUtilisateur, Ident(Nord), Nord},
        {TypeGenreModifiant::dmUtilisateur, 999, 0},
        {TypeGenreModifiant::dmRessource, Ident(Nord), 0},
    };
    for (const Cas& c : cas) {
        net = {};
        net.IdentBatiment = Ident(Nord);
        net.GenreCreateur = c.Genre;
        net.IdentCreateur = c.Ident;
        TypeSalleNet relu;
        Ref<IResultat> r;
        table->NetVersArticle(r, &relu, false);
        EXPECT_FALSE(r);
        EXPECT_EQ(relu.Createur.Genre, c.Genre);
        EXPECT_EQ(relu.Createur.Numero, c.Numero) << c.Ident;
    }
    // Writing: the number must designate an article of the kind's table.
    TypeSalleNet salle;
    salle.NumeroBatiment = Nord;
    salle.Createur.Init(TypeGenreModifiant::dmRessource, Sud);
    Ref<IResultat> r;
    table->ArticleVersNet(r, &salle, 0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetResultats().size(), 1);
    EXPECT_EQ(net.IdentCreateur, 0u);
}

TEST_F(SallesNet, ReferencesObligatoireFacultativeEtAvecDefaut)
{
    TNetXi* table = TInstanciateurSalleNet::Instancier(B.Net, 32, 0);
    auto& net = static_cast<TNetSalleNet*>(table)->Enregistrement();
    struct Cas
    {
        Cardinal IdentBatiment;
        Cardinal IdentAnnexe;
        Cardinal Batiment;
        Cardinal Annexe;
        qsizetype Erreurs;
    };
    const Cas cas[] = {
        {Ident(Nord), Ident(Sud), Nord, Sud, 0},
        // The building is mandatory: 0 and one error naming the ident.
        {0, Ident(Sud), 0, Sud, 1},
        {999, 0, 0, 0, 1},
        // The annex has a default: an unknown ident takes it, silently.
        {Ident(Nord), 999, Nord, 0, 0},
    };
    for (const Cas& c : cas) {
        net = {};
        net.IdentBatiment = c.IdentBatiment;
        net.IdentAnnexe = c.IdentAnnexe;
        TypeSalleNet relu;
        Ref<IResultat> r;
        table->NetVersArticle(r, &relu, false);
        EXPECT_EQ(relu.NumeroBatiment, c.Batiment);
        EXPECT_EQ(relu.NumeroAnnexe, c.Annexe);
        EXPECT_EQ(r ? r->GetResultats().size() : 0, c.Erreurs) << c.IdentBatiment << " " << c.IdentAnnexe;
        if (c.Erreurs) {
            EXPECT_TRUE(r->GetResultats()[0]->GetMessage().endsWith(u" - IDENT = %1"_s.arg(c.IdentBatiment)))
                << r->GetResultats()[0]->GetMessage().toStdString();
        }
    }
}

TEST(SallesNetAnciennes, LesFormesAnciennesLisentAvecLeursConstantes)
{
    struct Cas
    {
        TypeVersion Version;
        const char* Octets;
        UInt64 Domaine;
        TypeGenreSalleNet Genre;
        Integer Capacite;
    };
    const Cas cas[] = {
        // Below 12.0.1: no kind, capacity 30; a full year of 52 weeks widens.
        {VersionDe({12, 0, 0}), "07 00 00 00  02 00 00 00 42 32  00 00 00 00  FF FF FF FF FF FF 1F 00", DomaineTousLesCycles.Valeur,
         TypeGenreSalleNet::gsCours, 30},
        // Below 13.0.0: the year does not widen; an unknown kind reads as the first.
        {VersionDe({12, 9}), "07 00 00 00  02 00 00 00 42 32  00 00 00 00  FF FF FF FF FF FF 1F 00  09 00 00 00  0A 00 00 00",
         0x1FFFFFFFFFFFFEull, TypeGenreSalleNet::gsCours, 10},
        {VersionDe({12, 9}), "07 00 00 00  02 00 00 00 42 32  00 00 00 00  08 00 00 00 00 00 00 00  01 00 00 00  0A 00 00 00",
         0x8ull, TypeGenreSalleNet::gsReunion, 10},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(TexteVersion(c.Version).toStdString());
        Base b(c.Version);
        TNetXi* table = TInstanciateurSalleNet::Instancier(b.Net, 32, 0);
        ASSERT_NE(table, nullptr);
        Lire(table, essai::Octets(c.Octets));
        TypeSalleNet relu;
        Ref<IResultat> r;
        table->NetVersArticle(r, &relu, false);
        EXPECT_FALSE(r);
        EXPECT_EQ(relu.Ident, 7u);
        EXPECT_EQ(relu.Nom, u"B2"_s);
        EXPECT_EQ(relu.Domaine.Valeur, c.Domaine);
        EXPECT_EQ(relu.Genre, c.Genre);
        EXPECT_EQ(relu.Capacite, c.Capacite);
        EXPECT_TRUE(relu.Active);
        EXPECT_THROW(table->ArticleVersNet(r, &relu, 0), EInvalidOpException);
    }
}

} // namespace
