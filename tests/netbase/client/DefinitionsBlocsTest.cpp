#include "netbase/client/DefinitionsBlocs.h"

#include "core/serialization/FormateurBinaire.h"

#include "tests/netbase/fichier/BaseEssai.h"

namespace {

QByteArray Ecrire(TGestionDefinitionBlocsNetXi& AGestion)
{
    TMemoryStream m;
    Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
    AGestion.EcrireDefinitionsBlocs(f.Get());
    return QByteArray(static_cast<const char*>(m.Memory()), m.Size());
}

void Lire(TGestionDefinitionBlocsNetXi& AGestion, const QByteArray& AOctets)
{
    TMemoryStream m;
    m.WriteBuffer(AOctets.constData(), AOctets.size());
    m.SetPosition(0);
    Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
    AGestion.LireDefinitionsBlocs(f.Get());
}

QString Blocs(TGestionDefinitionBlocsNetXi& AGestion, const QString& ANom)
{
    QStringList t;
    for (const auto& b : AGestion.BlocsDeNetDonnee(ANom))
        t.append(QStringLiteral("(%1,%2)@%3").arg(b.IdentDebut).arg(b.IdentFin).arg(b.Debut));
    return t.join(u' ');
}

} // namespace

TEST(DefinitionsBlocs, BlocsSelonLeNombreDArticlesParBloc)
{
    struct Cas
    {
        Cardinal Nombre;
        Cardinal ParBloc;
        const char* Attendu;
    } cas[] = {
        {5, 2, "(1,2)@100 (3,4)@300 (5,5)@500"},
        {4, 2, "(1,2)@100 (3,4)@300"},
        {3, 1, "(1,1)@100 (2,2)@200 (3,3)@300"},
        {3, 512, "(1,3)@100"},
    };
    for (const Cas& c : cas) {
        TGestionDefinitionBlocsNetXi g;
        for (Cardinal n = 1; n <= c.Nombre; ++n)
            g.NoterArticleBloc(QStringLiteral("T"), c.ParBloc, Int64(n) * 100, n, n, c.Nombre);
        EXPECT_EQ(Blocs(g, QStringLiteral("T")), QString::fromLatin1(c.Attendu)) << c.Nombre << " par " << c.ParBloc;
    }
}

TEST(DefinitionsBlocs, FormeEcriteParNomPuisRelue)
{
    TGestionDefinitionBlocsNetXi g;
    g.NoterArticleBloc(QStringLiteral("B"), 1, 0x10, 7, 1, 1);
    g.NoterArticleBloc(QStringLiteral("A"), 2, 0x20, 1, 1, 2);
    g.NoterArticleBloc(QStringLiteral("A"), 2, 0x30, 2, 2, 2);
    const QByteArray o = Ecrire(g);
    EXPECT_EQ(o.toHex(' '), Hex("42 6C 6F 63"
                                " 01 00 00 00 41  01 00 00 00  01 00 00 00 02 00 00 00 20 00 00 00 00 00 00 00"
                                " 01 00 00 00 42  01 00 00 00  07 00 00 00 07 00 00 00 10 00 00 00 00 00 00 00")
                                .toHex(' '));
    TGestionDefinitionBlocsNetXi relu;
    Lire(relu, o);
    EXPECT_EQ(Blocs(relu, QStringLiteral("A")), QStringLiteral("(1,2)@32"));
    EXPECT_EQ(Blocs(relu, QStringLiteral("B")), QStringLiteral("(7,7)@16"));
    EXPECT_EQ(Ecrire(relu), o);

    TGestionDefinitionBlocsNetXi vide;
    EXPECT_EQ(Ecrire(vide), Hex("42 6C 6F 63"));
    Lire(relu, Hex("42 6C 6F 63"));
    EXPECT_TRUE(relu.Definitions().isEmpty());
}

TEST(DefinitionsBlocs, FluxInvalidesRefuses)
{
    struct Cas
    {
        const char* Flux;
        const char* Message;
    } cas[] = {
        {"", "Problème canary- Flux invalide"},
        {"42 6C 6F 64", "Problème canary- Flux invalide"},
        // A count far beyond what remains: refused before anything grows.
        {"42 6C 6F 63 01 00 00 00 41 FF FF FF 7F", "Nombre de blocs invalide : A"},
        {"42 6C 6F 63 01 00 00 00 41 FF FF FF FF", "Nombre de blocs invalide : A"},
        // A group cut inside its blocks.
        {"42 6C 6F 63 01 00 00 00 41 02 00 00 00 01 00 00 00 02 00 00 00 20 00 00 00 00 00 00 00", "Nombre de blocs invalide : A"},
    };
    for (const Cas& c : cas) {
        TGestionDefinitionBlocsNetXi g;
        try {
            Lire(g, Hex(c.Flux));
            ADD_FAILURE() << c.Flux;
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), QString::fromUtf8(c.Message)) << c.Flux;
        }
    }
}

TEST(DefinitionsBlocs, EcritureDUneBaseNoteSesArticles)
{
    Base b;
    b.Remplir(600); // 512 articles per block
    Ref<IGestionDefinitionsBlocsNetXi> g = NouveauRef<IGestionDefinitionsBlocsNetXi, TGestionDefinitionBlocsNetXi>();
    b.Net->SetGestionDefinitionsBlocs(g);
    const QByteArray flux = b.Flux();
    b.Net->SetGestionDefinitionsBlocs({});
    const QList<TypeBlocArticles> blocs = g->BlocsDeNetDonnee(QStringLiteral("SALLE"));
    ASSERT_EQ(blocs.size(), 2);
    EXPECT_EQ(blocs.at(0).IdentDebut, 10u);
    EXPECT_EQ(blocs.at(0).IdentFin, 5120u);
    EXPECT_EQ(blocs.at(1).IdentDebut, 5130u);
    EXPECT_EQ(blocs.at(1).IdentFin, 6000u);
    // Each block starts on an article's canary "ArTi".
    for (const auto& bl : blocs)
        EXPECT_EQ(flux.mid(qsizetype(bl.Debut), 4), QByteArray("ArTi"));
    // Not installed: nothing noted.
    b.Flux();
    EXPECT_EQ(g->BlocsDeNetDonnee(QStringLiteral("SALLE")).size(), 2);
}
