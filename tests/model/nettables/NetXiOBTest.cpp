// The net table pattern: a current form goes to bytes and back, an older
// form reads into the current article with its constants, the form is
// chosen by the base's version, shared tables take their first version by
// product kind, and old domains keep weeks 1 to 52.

#include "model/nettables/NetXiOB.h"

#include "model/nettables/ConversionsReferencesNet.h"

#include "core/serialization/FormateurBinaire.h"

#include "tests/netbase/commandes/BaseCommandes.h"
#include "tests/support/Octets.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

struct TypeBatimentOB
{
    Cardinal Ident = 0;
    QString Nom;
};
CV_ENREGISTREMENT(TypeBatimentOB, Ident, Nom)

struct TypeSalleOB
{
    Cardinal Ident = 0;
    QString Nom;
    Cardinal NumeroBatiment = 0;
    TypeDomaine Domaine;
    Boolean Active = false;
};
CV_ENREGISTREMENT(TypeSalleOB, Ident, Nom, NumeroBatiment, Domaine, Active)

struct TypeNetSalleOB
{
    Cardinal Ident = 0;
    QString Nom;
    Cardinal IdentBatiment = 0;
    TypeDomaine Domaine;
    Boolean Active = false;
};
CV_ENREGISTREMENT(TypeNetSalleOB, Ident, Nom, IdentBatiment, Domaine, Active)

// Before 13.0.0: weeks in the old domain, no activity flag.
struct TypeNetSalleOBAvant13_0_0
{
    Cardinal Ident = 0;
    QString Nom;
    Cardinal IdentBatiment = 0;
    TypeOldDomaine Domaine;
};
CV_ENREGISTREMENT(TypeNetSalleOBAvant13_0_0, Ident, Nom, IdentBatiment, Domaine)

class TXiBatimentsOB : public TXiClientServeur<TypeBatimentOB>
{
    CV_CLASSE(TXiBatimentsOB, TXiClientServeur<TypeBatimentOB>)
    TXiBatimentsOB() = default;
};

class TXiSallesOB : public TXiClientServeur<TypeSalleOB>
{
    CV_CLASSE(TXiSallesOB, TXiClientServeur<TypeSalleOB>)
    TXiSallesOB() = default;
};

class TBaseXiOBEssai : public TBaseXi
{
    CV_CLASSE(TBaseXiOBEssai, TBaseXi)

    TBaseXiOBEssai() : TBaseXi(1) {}

    TXiBatimentsOB* Batiments = nullptr;
    TXiSallesOB* Salles = nullptr;

protected:
    void CreerTables() override
    {
        AjouterTable(Batiments = Nouveau<TXiBatimentsOB>());
        AjouterTable(Salles = Nouveau<TXiSallesOB>());
    }
};

class TNetSalleOB : public TNetXiOBType<TypeSalleOB, TypeNetSalleOB>
{
    CV_CLASSE(TNetSalleOB, TNetXiOBType<TypeSalleOB, TypeNetSalleOB>)

    using TNetXiOBType::TNetXiOBType;

    void ConvertirNetEnArticle(Ref<IResultat>& AResultat, const TypeNetSalleOB& ANet, TypeSalleOB& AArticle, bool) override
    {
        AArticle.Ident = ANet.Ident;
        AArticle.Nom = ANet.Nom;
        AArticle.NumeroBatiment = NumeroArticleDepuisIdent(Batiments(), ANet.IdentBatiment, true, Xi(), AResultat);
        AArticle.Domaine = ANet.Domaine;
        AArticle.Active = ANet.Active;
    }
    void ConvertirArticleEnNet(Ref<IResultat>& AResultat, const TypeSalleOB& AArticle, TypeNetSalleOB& ANet, bool,
                               Cardinal) override
    {
        ANet.Ident = AArticle.Ident;
        ANet.Nom = AArticle.Nom;
        ANet.IdentBatiment = IdentDepuisNumeroArticle(Batiments(), AArticle.NumeroBatiment, true, Xi(), AResultat);
        ANet.Domaine = AArticle.Domaine;
        ANet.Active = AArticle.Active;
    }

private:
    TXiClientServeur_* Batiments() const { return BaseXiOB()->GetTable<TXiBatimentsOB>(); }
};

class TNetSalleOBAvant13_0_0 : public TNetXiOBTypeAncien<TypeSalleOB, TypeNetSalleOBAvant13_0_0>
{
    CV_CLASSE(TNetSalleOBAvant13_0_0, TNetXiOBTypeAncien<TypeSalleOB, TypeNetSalleOBAvant13_0_0>)

    using TNetXiOBTypeAncien::TNetXiOBTypeAncien;

    void ConvertirNetEnArticle(Ref<IResultat>& AResultat, const TypeNetSalleOBAvant13_0_0& ANet, TypeSalleOB& AArticle,
                               bool) override
    {
        AArticle.Ident = ANet.Ident;
        AArticle.Nom = ANet.Nom;
        AArticle.NumeroBatiment = NumeroArticleDepuisIdent(BaseXiOB()->GetTable<TXiBatimentsOB>(), ANet.IdentBatiment, false,
                                                           Xi(), AResultat);
        AArticle.Domaine = OldDomaineEnDomaine(ANet.Domaine, false);
        AArticle.Active = true;
    }
};

class TNetBaseOBEssai : public TNetBaseTrans
{
    CV_CLASSE(TNetBaseOBEssai, TNetBaseTrans)

public:
    TNetBaseOBEssai(TBaseXi* ABaseXi, const TypeVersion& AVersion)
        : TNetBaseTrans(0, ABaseXi, 0, NouveauRef<IPersonnalisationNetBase, essai_commandes::TPersonnalisationEssai>(),
                        NouveauRef<IInfosProduitNetBase, essai_commandes::TInfosProduitEssai>())
    {
        SetVersionBase(AVersion, false);
    }
};

namespace {

TNetXi* InstancierSalles(TNetBase* ANetBase, const TypeVersion& APremiereVersion = {})
{
    const TFabriqueNetXi forme = ChoisirFormeNet(ANetBase->VersionBase(),
                                                 {{VersionDe({13, 0, 0}), &FabriqueNetXiOB<TNetSalleOBAvant13_0_0>}},
                                                 &FabriqueNetXiOB<TNetSalleOB>);
    return ANetBase->CreerNetXi(forme, ClasseDe<TXiSallesOB>(), u"SALLE"_s, APremiereVersion, 40, 0, 0);
}

struct NetXiOB : ::testing::Test
{
    TBaseXiOBEssai* Xi = Nouveau<TBaseXiOBEssai>();
    TNetBaseOBEssai* Net = nullptr;
    Cardinal Batiment = 0;

    void Ouvrir(const TypeVersion& AVersion)
    {
        Net = Nouveau<TNetBaseOBEssai>(Xi, AVersion);
        TypeBatimentOB b;
        b.Nom = u"Nord"_s;
        Batiment = Xi->Batiments->Creer(b);
    }
    ~NetXiOB() override
    {
        Liberer(Net);
        Liberer(Xi);
    }

    static QByteArray Ecrire(TCustomNetTable* ATable)
    {
        TMemoryStream m;
        const Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &m);
        ATable->EcrireEnregistrement(f.Get());
        return QByteArray(static_cast<const char*>(m.Memory()), m.Size());
    }
    // Answers the bytes left after the record.
    static Int64 Lire(TCustomNetTable* ATable, const QByteArray& AOctets)
    {
        TMemoryStream m;
        m.WriteBuffer(AOctets.constData(), AOctets.size());
        m.SetPosition(0);
        const Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &m);
        ATable->LireEnregistrement(f.Get());
        return m.Size() - m.Position();
    }
};

TEST_F(NetXiOB, LaFormeCouranteVaAuxOctetsEtRevient)
{
    Ouvrir(VersionDe({2026, 1, 0, 7}));
    TNetXi* table = InstancierSalles(Net);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->ClassType(), ClasseDe<TNetSalleOB>());
    const Cardinal identBatiment = Xi->Batiments->GetIdent(Batiment);

    TypeSalleOB salle;
    salle.Ident = 0x11223344;
    salle.Nom = u"Amphi é"_s;
    salle.NumeroBatiment = Batiment;
    salle.Domaine = TypeDomaine(0x8000000000000006ull);
    salle.Active = true;
    Ref<IResultat> r;
    table->ArticleVersNet(r, &salle, 0);
    EXPECT_FALSE(r);
    const QByteArray octets = Ecrire(table);
    // Ident, the text with its 32-bit count, the building's ident, the
    // domain's 8 raw bytes, the flag's one byte: nothing between fields.
    QByteArray attendu = essai::Octets("44 33 22 11  08 00 00 00 41 6D 70 68 69 20 C3 A9");
    attendu += QByteArray(reinterpret_cast<const char*>(&identBatiment), 4);
    attendu += essai::Octets("06 00 00 00 00 00 00 80  01");
    EXPECT_EQ(essai::Hex(octets), essai::Hex(attendu));

    // A second article without text leaves none of the first one's.
    TypeSalleOB vide;
    vide.NumeroBatiment = Batiment;
    table->ArticleVersNet(r, &vide, 0);
    EXPECT_TRUE(static_cast<TNetSalleOB*>(table)->Enregistrement().Nom.isEmpty());

    TypeSalleOB relu;
    EXPECT_EQ(Lire(table, octets), 0);
    table->NetVersArticle(r, &relu, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(relu.Ident, salle.Ident);
    EXPECT_EQ(relu.Nom, salle.Nom);
    EXPECT_EQ(relu.NumeroBatiment, Batiment);
    EXPECT_EQ(relu.Domaine, salle.Domaine);
    EXPECT_TRUE(relu.Active);
}

TEST_F(NetXiOB, UneReferenceObligatoireAbsenteDonneZeroEtUneErreur)
{
    Ouvrir(VersionDe({2026, 1, 0, 7}));
    TNetXi* table = InstancierSalles(Net);
    auto* salles = static_cast<TNetSalleOB*>(table);
    salles->Enregistrement() = {};
    salles->Enregistrement().IdentBatiment = 0;
    TypeSalleOB relu;
    relu.NumeroBatiment = 9;
    Ref<IResultat> r;
    table->NetVersArticle(r, &relu, false);
    EXPECT_EQ(relu.NumeroBatiment, 0u);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->GetResultats().size(), 1);
    EXPECT_TRUE(r->GetResultats()[0]->GetMessage().endsWith(u" - IDENT = 0"_s)) << r->GetResultats()[0]->GetMessage().toStdString();
}

TEST_F(NetXiOB, LaFormeAncienneLitAvecSesConstantesEtNeSEcritPas)
{
    Ouvrir(VersionDe({12, 5, 0}));
    TNetXi* table = InstancierSalles(Net);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->ClassType(), ClasseDe<TNetSalleOBAvant13_0_0>());
    // Written by hand as an older writer laid it out: bit 0 and bit 60 of the
    // old domain carry no week.
    const QByteArray octets = essai::Octets("07 00 00 00  02 00 00 00 42 32  00 00 00 00  0D 00 00 00 00 00 00 10");
    EXPECT_EQ(Lire(table, octets), 0);
    TypeSalleOB relu;
    Ref<IResultat> r;
    table->NetVersArticle(r, &relu, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(relu.Ident, 7u);
    EXPECT_EQ(relu.Nom, u"B2"_s);
    EXPECT_EQ(relu.NumeroBatiment, 0u);
    EXPECT_EQ(relu.Domaine.Valeur, 0x0Cull);
    EXPECT_TRUE(relu.Active);

    EXPECT_THROW(table->ArticleVersNet(r, &relu, 0), EInvalidOpException);
}

TEST_F(NetXiOB, UneTableAbsenteDeLaVersionDonneDesIdentsAutomatiques)
{
    Ouvrir(VersionDe({13, 9, 9, 9}));
    EXPECT_EQ(InstancierSalles(Net, VersionDe({14, 0, 0, 0})), nullptr);
    TypeSalleOB s;
    const Cardinal numero = Xi->Salles->Creer(s);
    EXPECT_NE(Xi->Salles->GetIdent(numero), 0u);
}

TEST(FormeNet, ChoisieParLaVersionJusteSousEtAuSeuil)
{
    const TFabriqueNetXi avant12_0_1 = &FabriqueNetXiOB<TNetSalleOBAvant13_0_0>;
    const TFabriqueNetXi avant15 = [](TNetBase*, TXiClientServeur_*, const QString&, const TypeVersion&, Cardinal, Byte,
                                      Byte) -> TNetXi* { return nullptr; };
    const TFabriqueNetXi avant2017 = [](TNetBase*, TXiClientServeur_*, const QString&, const TypeVersion&, Cardinal, Byte,
                                        Byte) -> TNetXi* { return nullptr; };
    const TFabriqueNetXi courante = &FabriqueNetXiOB<TNetSalleOB>;
    struct Cas
    {
        TypeVersion Version;
        TFabriqueNetXi Attendue;
    };
    const Cas cas[] = {
        {VersionDe({12, 0, 0}), avant12_0_1},    {VersionDe({12, 0, 1}), avant15},       {VersionDe({15, 0}), avant15},
        {VersionDe({15, 0, 0}), avant2017},      {VersionDe({2016, 9, 9}), avant2017},   {VersionDe({2017}), courante},
        {VersionDe({2017, 0, 0}), courante},     {VersionDe({2026, 1, 0, 7}), courante},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ChoisirFormeNet(c.Version,
                                  {{VersionDe({12, 0, 1}), avant12_0_1}, {VersionDe({15, 0, 0}), avant15}, {VersionDe({2017}), avant2017}},
                                  courante),
                  c.Attendue)
            << TexteVersion(c.Version).toStdString();
}

TEST(FormeNet, PremiereVersionParGenreDeProduit)
{
    const TypeVersion autres = VersionDe({8, 0, 0, 0});
    const TypeVersion produit = VersionDe({14, 0, 0, 0});
    EXPECT_EQ(PremiereVersionParProduit(1, autres, produit), autres);
    EXPECT_EQ(PremiereVersionParProduit(2, autres, produit), autres);
    EXPECT_EQ(PremiereVersionParProduit(3, autres, produit), autres);
    EXPECT_EQ(PremiereVersionParProduit(4, autres, produit), produit);
    EXPECT_TRUE(VersionVide(PremiereVersionParProduit(0, autres, produit)));
    EXPECT_TRUE(VersionVide(PremiereVersionParProduit(5, autres, produit)));
}

TEST(OldDomaine, GardeLesSemainesUnACinquanteDeux)
{
    struct Cas
    {
        UInt64 Ancien;
        bool Elargir;
        UInt64 Attendu;
    };
    const Cas cas[] = {
        {0x1ull, false, 0},
        {0xFFE0000000000000ull | 0x6ull, false, 0x6ull},
        {0x1FFFFFFFFFFFFEull, false, 0x1FFFFFFFFFFFFEull},
        {0x1FFFFFFFFFFFFFull, true, DomaineTousLesCycles.Valeur},
        {0x0FFFFFFFFFFFFEull, true, 0x0FFFFFFFFFFFFEull},
        {0x8ull, true, 0x8ull},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(OldDomaineEnDomaine(TypeOldDomaine(c.Ancien), c.Elargir).Valeur, c.Attendu) << std::hex << c.Ancien;
}

} // namespace
