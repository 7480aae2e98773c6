// Every net form of the product's tables, from the list the generator
// writes: an article whose copied fields all differ from their defaults
// goes to the current form, to bytes, back to the form and to an article
// unchanged; each older form reads a record written by its own serializer
// into an article with those fields and the form's constants.

#include "model/nettables/Declarations_model_nettables.decl.h"

#include "tests/model/nettables/BaseNetProduitEssai.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A value built and destroyed through its type information.
class Valeur
{
public:
    explicit Valeur(PTypeInfo AType) : FType(AType), FStockage(AType->TailleCpp / sizeof(std::max_align_t) + 1)
    {
        FType->Operations.Construire(Ptr());
    }
    ~Valeur() { FType->Operations.Detruire(Ptr()); }
    Valeur(const Valeur&) = delete;
    Valeur& operator=(const Valeur&) = delete;
    void* Ptr() { return FStockage.data(); }

private:
    PTypeInfo FType;
    std::vector<std::max_align_t> FStockage;
};

const TChampEnregistrement* ChampDe(PTypeInfo AType, const QString& ANom)
{
    for (const TChampEnregistrement& c : AType->Champs)
        if (QString::fromLatin1(c.Nom) == ANom)
            return &c;
    return nullptr;
}

// A value other than the type's default, varied by AGraine.
void Remplir(PTypeInfo AType, void* AValeur, int AGraine)
{
    auto* octets = static_cast<char*>(AValeur);
    if (AType == TypeInfo<QString>()) {
        *static_cast<QString*>(AValeur) = u"v%1é"_s.arg(AGraine);
        return;
    }
    switch (AType->Kind) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration: {
        const Int64 v = AType->MaxValue - AType->MinValue > 1000 ? 100 + AGraine : AType->MaxValue;
        std::memcpy(octets, &v, AType->TailleCpp);
        break;
    }
    case tkInt64: {
        const Int64 v = 0x0123456789A0ll + AGraine;
        std::memcpy(octets, &v, AType->TailleCpp);
        break;
    }
    case tkFloat:
        if (AType->TailleCpp == sizeof(double)) {
            const double v = 1234.5 + AGraine;
            std::memcpy(octets, &v, sizeof v);
        } else if (AType->TailleCpp == sizeof(float)) {
            const float v = 12.5f + float(AGraine);
            std::memcpy(octets, &v, sizeof v);
        }
        break;
    case tkSet: {
        const Int64 max = AType->CompType->MaxValue;
        const std::size_t octet = std::size_t((max >> 3) - (AType->CompType->MinValue >> 3));
        if (octet < AType->TailleCpp)
            octets[octet] = char(1 << (max & 7));
        break;
    }
    case tkRecord:
        for (std::size_t i = 0; i < AType->Champs.size(); ++i)
            Remplir(AType->Champs[i].Type, octets + AType->Champs[i].OffsetCpp, AGraine + int(i));
        break;
    case tkDynArray:
        if (const TOperationsTableauDynamique* t = AType->OperationsTableau) {
            t->Redimensionner(AValeur, 2);
            for (qsizetype i = 0; i < 2; ++i)
                Remplir(AType->ElemType, t->ElementModifiable(AValeur, i), AGraine + int(i));
        }
        break;
    case tkArray:
        for (int i = 0; i < AType->NbElements; ++i)
            Remplir(AType->ElemType, octets + std::size_t(i) * AType->ElemType->TailleCpp, AGraine + i);
        break;
    default:
        break;
    }
}

// Through the type's comparison when it has one, else field by field,
// element by element, or byte for byte.
bool Egal(PTypeInfo AType, const void* A, const void* B)
{
    if (AType->Operations.Egal)
        return AType->Operations.Egal(A, B);
    const auto* a = static_cast<const char*>(A);
    const auto* b = static_cast<const char*>(B);
    switch (AType->Kind) {
    case tkRecord:
        for (const TChampEnregistrement& c : AType->Champs)
            if (!Egal(c.Type, a + c.OffsetCpp, b + c.OffsetCpp))
                return false;
        return true;
    case tkDynArray: {
        const TOperationsTableauDynamique* t = AType->OperationsTableau;
        if (!t || t->Longueur(A) != t->Longueur(B))
            return false;
        for (qsizetype i = 0; i < t->Longueur(A); ++i)
            if (!Egal(AType->ElemType, t->Element(A, i), t->Element(B, i)))
                return false;
        return true;
    }
    default:
        return std::memcmp(a, b, AType->TailleCpp) == 0;
    }
}

// The article's fields that a form carries as they are.
QList<const TChampEnregistrement*> ChampsCopies(const TDeclarationTableNet& ATable, const TDeclarationFormeNet& AForme)
{
    QList<const TChampEnregistrement*> champs;
    for (const TDeclarationChampNet& c : AForme.Champs)
        if (c.Sorte == u"copie"_s || c.Sorte == u"cardinal"_s)
            if (const TChampEnregistrement* champ = ChampDe(ATable.TypeArticle, c.Champ))
                champs.append(champ);
    return champs;
}

QByteArray Ecrire(TCustomNetTable* ATable)
{
    TMemoryStream m;
    const Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &m);
    ATable->EcrireEnregistrement(f.Get());
    return QByteArray(static_cast<const char*>(m.Memory()), m.Size());
}

bool Lire(TCustomNetTable* ATable, const QByteArray& AOctets)
{
    TMemoryStream m;
    m.WriteBuffer(AOctets.constData(), AOctets.size());
    m.SetPosition(0);
    const Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &m);
    ATable->LireEnregistrement(f.Get());
    return m.Position() == m.Size();
}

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

const QList<TDeclarationTableNet>& Tables()
{
    static const QList<TDeclarationTableNet> tables = DeclarationsTablesNet_model_nettables();
    return tables;
}

TEST(FormesNetDeclarees, LaFormeCouranteRendLArticleTelQuel)
{
    ASSERT_FALSE(Tables().isEmpty());
    for (const TDeclarationTableNet& t : Tables()) {
        SCOPED_TRACE(t.NomNet.toStdString());
        ASSERT_NE(t.TypeArticle, nullptr);
        essai_net::BaseProduit b;
        TNetXi* table = b.Table(t.Instancier, VersionDe({2026, 1, 0, 7}));
        ASSERT_NE(table, nullptr);
        const TDeclarationFormeNet& forme = t.Formes.last();
        EXPECT_EQ(table->ClassType(), forme.Classe);
        Valeur article(t.TypeArticle);
        table->Xi()->ViderEnregistrement(article.Ptr());
        const QList<const TChampEnregistrement*> champs = ChampsCopies(t, forme);
        EXPECT_FALSE(champs.isEmpty());
        int graine = 1;
        for (const TChampEnregistrement* c : champs)
            Remplir(c->Type, static_cast<char*>(article.Ptr()) + c->OffsetCpp, graine++);

        Ref<IResultat> r;
        table->ArticleVersNet(r, article.Ptr(), 1);
        const QByteArray octets = Ecrire(table);
        table->ViderEnregistrement();
        EXPECT_TRUE(Lire(table, octets));
        EXPECT_EQ(Ecrire(table), octets);
        Valeur relu(t.TypeArticle);
        table->Xi()->ViderEnregistrement(relu.Ptr());
        table->NetVersArticle(r, relu.Ptr(), false);
        for (const TChampEnregistrement* c : champs)
            EXPECT_TRUE(Egal(c->Type, static_cast<char*>(article.Ptr()) + c->OffsetCpp, static_cast<char*>(relu.Ptr()) + c->OffsetCpp))
                << c->Nom;
        if (forme.ConstantesLues) {
            EXPECT_TRUE(forme.ConstantesLues(relu.Ptr()));
        }
    }
}

TEST(FormesNetDeclarees, ChaqueFormeAncienneLitSonEchantillon)
{
    for (const TDeclarationTableNet& t : Tables()) {
        for (qsizetype i = 0; i + 1 < t.Formes.size(); ++i) {
            const TDeclarationFormeNet& forme = t.Formes[i];
            SCOPED_TRACE(QStringLiteral("%1 < %2").arg(t.NomNet, TexteVersion(forme.Seuil)).toStdString());
            essai_net::BaseProduit b;
            TNetXi* table = b.Table(t.Instancier, JusteAvant(forme.Seuil));
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(table->ClassType(), forme.Classe);

            // The sample, written by the form's own serializer.
            Valeur net(forme.TypeNet);
            int graine = 1;
            for (const TDeclarationChampNet& c : forme.Champs)
                if (c.Sorte == u"copie"_s)
                    if (const TChampEnregistrement* champ = ChampDe(forme.TypeNet, c.Nom))
                        Remplir(champ->Type, static_cast<char*>(net.Ptr()) + champ->OffsetCpp, graine++);
            std::unique_ptr<TSerialisateurNet> s(forme.CreerSerialisateur());
            TMemoryStream m;
            const Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &m);
            s->Ecrire(f.Get(), net.Ptr());
            EXPECT_TRUE(Lire(table, QByteArray(static_cast<const char*>(m.Memory()), m.Size())));

            Valeur article(t.TypeArticle);
            table->Xi()->ViderEnregistrement(article.Ptr());
            Ref<IResultat> r;
            table->NetVersArticle(r, article.Ptr(), false);
            for (const TDeclarationChampNet& c : forme.Champs) {
                if (c.Sorte != u"copie"_s)
                    continue;
                const TChampEnregistrement* n = ChampDe(forme.TypeNet, c.Nom);
                const TChampEnregistrement* a = ChampDe(t.TypeArticle, c.Champ);
                ASSERT_TRUE(n && a) << c.Nom.toStdString();
                EXPECT_TRUE(Egal(a->Type, static_cast<char*>(net.Ptr()) + n->OffsetCpp, static_cast<char*>(article.Ptr()) + a->OffsetCpp))
                    << a->Nom;
            }
            if (forme.ConstantesLues) {
                EXPECT_TRUE(forme.ConstantesLues(article.Ptr()));
            }
            // Read, never written.
            EXPECT_ANY_THROW(table->ArticleVersNet(r, article.Ptr(), 1));
        }
    }
}

} // namespace
