#include "compat/rtl/Exceptions.h"
#include "compat/rtl/Methode.h"
#include "compat/rtl/Sets.h"
#include "compat/rtl/System.h"
#include "compat/rtl/TypInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

CV_ENUM(TypeCouleurTest, ctRouge, ctVert, ctBleu)

struct TypeEnregistrementTest
{
    quint8 Octet = 0;
    double Reel = 0;
    QString Texte;
    TypeCouleurTest Couleur = TypeCouleurTest::ctRouge;
    qint16 Court = 0;
};
CV_ENREGISTREMENT(TypeEnregistrementTest, Octet, Reel, Texte, Couleur, Court)

class TBase : public TObject
{
    CV_CLASSE(TBase, TObject)
    int Etapes = 0;
    void Initialiser() override { Etapes = Etapes * 10 + Numero(); }
    void AfterConstruction() override { Etapes = Etapes * 10 + 9; }
    virtual int Numero() { return 1; }
};
class TDerivee : public TBase
{
    CV_CLASSE(TDerivee, TBase)
    int Numero() override { return 2; }
};
class TAbstraite : public TObject
{
    CV_CLASSE(TAbstraite, TObject)
    virtual void F() = 0;
};

TEST(Classes, ReferencesDeClasseEtConstruction)
{
    EXPECT_EQ(TDerivee::Classe()->Nom, QStringLiteral("TDerivee"));
    EXPECT_EQ(TDerivee::Classe()->Parent, TBase::Classe());
    EXPECT_TRUE(TDerivee::Classe()->InheritsFrom(TObject::Classe()));
    EXPECT_FALSE(TBase::Classe()->InheritsFrom(TDerivee::Classe()));
    EXPECT_EQ(TAbstraite::Classe()->Fabrique, nullptr);

    // Initialiser dispatches to the most derived class, then AfterConstruction.
    TObject* o = TDerivee::Classe()->Creer();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->ClassName(), QStringLiteral("TDerivee"));
    EXPECT_EQ(static_cast<TDerivee*>(o)->Etapes, 29);
    EXPECT_TRUE(Est<TBase>(o));
    EXPECT_EQ(Comme<TBase>(o), o);
    TBase* b = Nouveau<TBase>();
    EXPECT_THROW(Comme<TDerivee>(b), EInvalidCast);
    Liberer(b);
    Liberer(o);
}

TEST(Exceptions, MessagesEtTypeDynamique)
{
    EXPECT_EQ(ERangeError().Message(), QStringLiteral("Erreur de vérification d'étendue"));
    EXPECT_EQ(EReadError().Message(), QStringLiteral("Erreur de lecture du flux"));
    EXPECT_EQ(EWriteError().Message(), QStringLiteral("Erreur d'écriture dans le flux"));
    EXPECT_EQ(EReadError(QStringLiteral("autre")).Message(), QStringLiteral("autre"));
    EXPECT_STREQ(ERangeError().what(), "Erreur de vérification d'étendue");

    // A copy raised again keeps its dynamic type.
    std::unique_ptr<Exception> copie;
    try {
        throw EReadError();
    } catch (const Exception& e) {
        copie.reset(e.Clone());
    }
    EXPECT_EQ(copie->ClassName(), QStringLiteral("EReadError"));
    EXPECT_TRUE(copie->InheritsFrom(EStreamError::Classe()));
    EXPECT_THROW(copie->Relancer(), EReadError);
    TObject* neuve = EConvertError::Classe()->Creer();
    ASSERT_TRUE(neuve);
    EXPECT_EQ(neuve->ClassName(), QStringLiteral("EConvertError"));
    Liberer(neuve);
}

TEST(Guid, TexteEtOctets)
{
    constexpr TGUID g = GuidDe("{9f05f894-1D75-4419-9290-49726A62FAA8}");
    EXPECT_EQ(g.ToString(), QStringLiteral("{9F05F894-1D75-4419-9290-49726A62FAA8}"));
    EXPECT_EQ(TGUID::FromString(g.ToString()), g);
    const auto o = g.Octets();
    EXPECT_EQ(o[0], 0x94);
    EXPECT_EQ(o[3], 0x9F);
    EXPECT_EQ(TGUID::DepuisOctets(o.data()), g);
    for (const char* faux : {"", "9F05F894-1D75-4419-9290-49726A62FAA8", "{9F05F894-1D75-4419-9290-49726A62FAAG}",
                             "{9F05F894+1D75-4419-9290-49726A62FAA8}"}) {
        TGUID lu;
        EXPECT_FALSE(TGUID::TryParse(QString::fromLatin1(faux), lu)) << faux;
    }
    EXPECT_THROW(TGUID::FromString(QStringLiteral("x")), EConvertError);
    EXPECT_TRUE(TGUID().EstVide());
    EXPECT_NE(TGUID::Nouveau(), TGUID::Nouveau());
}

TEST(TypeInfo, EnumerationsEtEnregistrements)
{
    PTypeInfo e = TypeInfo<TypeCouleurTest>();
    EXPECT_EQ(e->Kind, tkEnumeration);
    EXPECT_EQ(e->Nom, QStringLiteral("TypeCouleurTest"));
    EXPECT_EQ(e->MaxValue, 2);
    EXPECT_EQ(e->NomValeur(1), QStringLiteral("ctVert"));
    EXPECT_EQ(e->NomValeur(3), QString());
    EXPECT_EQ(e->ValeurDeNom(QStringLiteral("CTBLEU")), 2);
    EXPECT_EQ(NomValeur(TypeCouleurTest::ctBleu), QStringLiteral("ctBleu"));
    EXPECT_EQ(NombreValeursEnum<TypeCouleurTest>(), 3);
    EXPECT_EQ(NomTypeKind(tkDynArray), QStringLiteral("tkDynArray"));

    // Delphi layout: byte at 0, double at 8, string at 16, enum at 24, smallint at 26; 32 bytes.
    PTypeInfo r = TypeInfo<TypeEnregistrementTest>();
    ASSERT_EQ(r->Kind, tkRecord);
    ASSERT_EQ(r->Champs.size(), 5u);
    const int attendus[] = {0, 8, 16, 24, 26};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(r->Champs[i].OffsetDelphi, attendus[i]) << r->Champs[i].Nom;
    EXPECT_EQ(r->TailleDelphi, 32);
    EXPECT_EQ(r->Champs[2].Type->Kind, tkUString);
    EXPECT_EQ(r->Champs[1].OffsetCpp, offsetof(TypeEnregistrementTest, Reel));

    struct Cas { PTypeInfo info; TTypeKind kind; int taille; TOrdType ot; };
    const Cas cas[] = {{TypeInfo<Byte>(), tkInteger, 1, otUByte},  {TypeInfo<SmallInt>(), tkInteger, 2, otSWord},
                       {TypeInfo<Cardinal>(), tkInteger, 4, otULong}, {TypeInfo<Integer>(), tkInteger, 4, otSLong},
                       {TypeInfo<Int64>(), tkInt64, 8, otSLong},     {TypeInfo<bool>(), tkEnumeration, 1, otUByte}};
    for (const Cas& c : cas) {
        EXPECT_EQ(c.info->Kind, c.kind) << c.info->Nom.toStdString();
        EXPECT_EQ(c.info->TailleDelphi, c.taille) << c.info->Nom.toStdString();
        EXPECT_EQ(c.info->OrdType, c.ot) << c.info->Nom.toStdString();
    }
    EXPECT_EQ(TypeInfo<QList<Cardinal>>()->ElemType, TypeInfo<Cardinal>());
    EXPECT_EQ(TypeInfo<bool>()->NomValeur(1), QStringLiteral("True"));
}

// Code holding only the type information sizes and walks the container.
TEST(TypeInfo, OperationsDesTableauxDynamiques)
{
    QList<Cardinal> liste{7, 2};
    std::vector<QString> textes{QStringLiteral("a")};
    QByteArray octets("\x05", 1);
    struct Cas
    {
        const char* Nom;
        PTypeInfo Info;
        void* Tableau;
        qsizetype Longueur;
        std::function<QString(const void*)> Texte; // of an element
        QString Premier;
    };
    const std::vector<Cas> cas = {
        {"QList", TypeInfo<QList<Cardinal>>(), &liste, 2,
         [](const void* e) { return QString::number(*static_cast<const Cardinal*>(e)); }, QStringLiteral("7")},
        {"std::vector", TypeInfo<std::vector<QString>>(), &textes, 1,
         [](const void* e) { return *static_cast<const QString*>(e); }, QStringLiteral("a")},
        {"QByteArray", TypeInfo<QByteArray>(), &octets, 1,
         [](const void* e) { return QString::number(*static_cast<const quint8*>(e)); }, QStringLiteral("5")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_EQ(c.Info->Kind, tkDynArray);
        const TOperationsTableauDynamique* ops = c.Info->OperationsTableau;
        ASSERT_NE(ops, nullptr);
        EXPECT_EQ(ops->Longueur(c.Tableau), c.Longueur);
        EXPECT_EQ(c.Texte(ops->Element(c.Tableau, 0)), c.Premier);
        // Growing keeps the elements and adds empty ones.
        ops->Redimensionner(c.Tableau, 3);
        EXPECT_EQ(ops->Longueur(c.Tableau), 3);
        EXPECT_EQ(c.Texte(ops->Element(c.Tableau, 0)), c.Premier);
        const QString vide = c.Texte(ops->Element(c.Tableau, 2));
        EXPECT_TRUE(vide.isEmpty() || vide == QStringLiteral("0")) << vide.toStdString();
        ops->Redimensionner(c.Tableau, 0);
        EXPECT_EQ(ops->Longueur(c.Tableau), 0);
        EXPECT_FALSE(ops->EstPartage(c.Tableau));
    }
    EXPECT_EQ(liste, QList<Cardinal>());

    // Writing through the operations leaves a copy sharing the storage as it was.
    liste = {7, 2};
    const QList<Cardinal> copie = liste;
    const TOperationsTableauDynamique* ops = TypeInfo<QList<Cardinal>>()->OperationsTableau;
    EXPECT_TRUE(ops->EstPartage(&liste));
    *static_cast<Cardinal*>(ops->ElementModifiable(&liste, 1)) = 9;
    EXPECT_EQ(liste, QList<Cardinal>({7, 9}));
    EXPECT_EQ(copie, QList<Cardinal>({7, 2}));
    EXPECT_FALSE(ops->EstPartage(&liste));

    // Packed bits have no element address: no operations rather than wrong ones.
    EXPECT_EQ(TypeInfo<std::vector<bool>>()->OperationsTableau, nullptr);
    EXPECT_EQ(TypeInfo<Cardinal>()->OperationsTableau, nullptr);
}

TEST(Ensembles, LargeursStockeesEtAlgebre)
{
    struct Cas { int min, max, octets; } cas[] = {{0, 7, 1}, {0, 8, 2}, {1, 62, 8}, {0, 255, 32}, {17, 23, 1}, {7, 8, 2}, {0, 23, 3}};
    for (const Cas& c : cas)
        EXPECT_EQ(TailleEnsembleDelphi(c.min, c.max), c.octets) << c.min << ".." << c.max;
    EXPECT_EQ(TEnsemble<TypeCouleurTest>::TailleOctets, 1);
    EXPECT_EQ(TypeInfo<TEnsemble<TypeCouleurTest>>()->TailleDelphi, 1);

    using TCycles = TEnsembleIntervalle<1, 62>;
    TCycles s{1, 62};
    EXPECT_EQ(TCycles::TailleOctets, 8);
    quint64 mot;
    std::memcpy(&mot, s.Octets(), 8);
    EXPECT_EQ(mot, (quint64(1) << 1) | (quint64(1) << 62));
    EXPECT_FALSE(s.Contient(0));
    s.Inclure(63); // outside the bounds: ignored
    EXPECT_EQ(s.Nombre(), 2);

    using E = TEnsemble<TypeCouleurTest>;
    const E rv{TypeCouleurTest::ctRouge, TypeCouleurTest::ctVert};
    const E vb{TypeCouleurTest::ctVert, TypeCouleurTest::ctBleu};
    EXPECT_EQ(rv + vb, (E{TypeCouleurTest::ctRouge, TypeCouleurTest::ctVert, TypeCouleurTest::ctBleu}));
    EXPECT_EQ(rv - vb, E{TypeCouleurTest::ctRouge});
    EXPECT_EQ(rv * vb, E{TypeCouleurTest::ctVert});
    EXPECT_TRUE(E{} <= rv);
    EXPECT_TRUE(rv <= rv);
    EXPECT_FALSE(rv <= vb);
    EXPECT_TRUE((rv + vb) >= vb);
}

struct TCible
{
    int n = 0;
    int Ajouter(int x) { return n += x; }
    int Doubler(int x) { return n += 2 * x; }
};

TEST(Methode, CompareeParObjetEtMethode)
{
    TCible a, b;
    auto m1 = TMethode<int(int)>::De<&TCible::Ajouter>(&a);
    auto m2 = TMethode<int(int)>::De<&TCible::Ajouter>(&a);
    auto m3 = TMethode<int(int)>::De<&TCible::Ajouter>(&b);
    auto m4 = TMethode<int(int)>::De<&TCible::Doubler>(&a);
    EXPECT_TRUE(m1 == m2);
    EXPECT_FALSE(m1 == m3);
    EXPECT_FALSE(m1 == m4);
    EXPECT_EQ(m1(3), 3);
    EXPECT_EQ(m4(3), 9);
    EXPECT_FALSE(TMethode<int(int)>());
}

namespace RS_Test {
CV_RESOURCESTRING(UniteTest, SBonjour, "Bonjour à tous")
}

TEST(Ressources, CleTexteEtTraduction)
{
    EXPECT_EQ(RS_Test::SBonjour.Cle(), QStringLiteral("UniteTest.SBonjour"));
    EXPECT_EQ(QString(RS_Test::SBonjour), QStringLiteral("Bonjour à tous"));
    InstallerTraducteurRessources([](const TChaineRessource& r) { return QStringLiteral("[%1]").arg(r.Cle()); });
    EXPECT_EQ(RS_Test::SBonjour.Texte(), QStringLiteral("[UniteTest.SBonjour]"));
    InstallerTraducteurRessources(nullptr);
}

} // namespace
