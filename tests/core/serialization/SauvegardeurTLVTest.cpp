#include "core/serialization/SauvegardeurTLV.h"

#include "SauvegardeurArbreTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace essai_sauvegardeurs;
using TypeValeurProp = TProprietes::TypeValeurProp;

struct TArbre
{
    TProprietes* p;
    explicit TArbre(TProprietes* q = nullptr) : p(q ? q : Nouveau<TProprietes>()) {}
    ~TArbre() { Liberer(p); }
    TProprietes* operator->() const { return p; }
};

struct TFlux
{
    TMemoryStream* f = Nouveau<TMemoryStream>();
    explicit TFlux(const QByteArray& octets = {})
    {
        if (!octets.isEmpty())
            f->WriteBuffer(octets.constData(), octets.size());
        f->SetPosition(0);
    }
    ~TFlux() { Liberer(f); }
    QByteArray Octets() const { return QByteArray(static_cast<const char*>(f->Memory()), int(f->Size())); }
};

QByteArray Ecrire(TProprietes* p)
{
    TFlux flux;
    TSauvegardeurTLV::EcrireTLV(p, flux.f);
    return flux.Octets();
}

TEST(SauvegardeurTLV, FichierDeReference)
{
    TArbre arbre(ArbreReference());
    const QByteArray reference = OctetsHexa(LireFichier(FichierReference("SauvegardeurTLV.hex")));
    ComparerAuFichier(Ecrire(arbre.p), "SauvegardeurTLV.bin", reference);

    TFlux flux(reference);
    TArbre lu;
    EXPECT_EQ(TSauvegardeurTLV::LireTLV(lu.p, flux.f), 0);
    ExpectArbresEgaux(lu.p, arbre.p);
    EXPECT_EQ(flux.f->Position(), reference.size());
}

// Blocks written from small trees, byte for byte.
TEST(SauvegardeurTLV, DispositionDesBlocs)
{
    struct Cas
    {
        const char* nom;
        std::function<void(TProprietes*)> remplir;
        const char* hexa;
    };
    const std::vector<Cas> cas = {
        {"arbre vide", [](TProprietes*) {}, "544C56746C76 00000000"},
        {"A = 1", [](TProprietes* p) { p->Ajouter(QStringLiteral("A"), 1); },
         "544C56746C76 01000000 01000000 41 00 04000000 01000000"},
        {"sous-liste", [](TProprietes* p) { p->Ajouter(QStringLiteral("A.B"), true); },
         "544C56746C76 01000000 01000000 41 06 544C56746C76 01000000 01000000 42 05 01000000 01"},
        {"texte vide et é", [](TProprietes* p) {
             p->Ajouter(QStringLiteral("é"), QString());
         },
         "544C56746C76 01000000 02000000 C3A9 04 00000000"},
        {"cardinal et réel", [](TProprietes* p) {
             p->Ajouter(QStringLiteral("c"), Cardinal(0xFFFFFFFEu));
             p->Ajouter(QStringLiteral("d"), 1.0);
         },
         "544C56746C76 02000000 01000000 63 01 04000000 FEFFFFFF 01000000 64 03 08000000 000000000000F03F"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TArbre arbre;
        c.remplir(arbre.p);
        const QByteArray attendu = QByteArray::fromHex(QByteArray(c.hexa).replace(' ', ""));
        EXPECT_EQ(Ecrire(arbre.p), attendu);
        TFlux flux(attendu);
        TArbre lu;
        EXPECT_EQ(TSauvegardeurTLV::LireTLV(lu.p, flux.f), 0);
        ExpectArbresEgaux(lu.p, arbre.p);
    }
    TFlux rien;
    TSauvegardeurTLV::EcrireTLV(nullptr, rien.f);
    EXPECT_EQ(rien.f->Size(), 0);
}

// Entries of unexpected widths are dropped, unknown tags counted; the
// reading goes on with the next entry either way.
TEST(SauvegardeurTLV, EntreesSauteesOuInconnues)
{
    struct Cas
    {
        const char* nom;
        const char* hexa;
        Integer inconnus;
        std::vector<std::string> presents;
    };
    const std::vector<Cas> cas = {
        {"entier sur 8 octets", "544C56746C76 02000000 01000000 61 00 08000000 0102030405060708 01000000 62 05 01000000 01", 0, {"b"}},
        {"tag 12", "544C56746C76 02000000 01000000 61 0C 03000000 AABBCC 01000000 62 05 01000000 01", 1, {"b"}},
        {"tag inconnu imbriqué", "544C56746C76 01000000 01000000 73 06 544C56746C76 01000000 01000000 78 FF 00000000", 1, {"s"}},
        {"booléen 2", "544C56746C76 01000000 01000000 62 05 01000000 02", 0, {"b"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TFlux flux(QByteArray::fromHex(QByteArray(c.hexa).replace(' ', "")));
        TArbre lu;
        EXPECT_EQ(TSauvegardeurTLV::LireTLV(lu.p, flux.f), c.inconnus);
        EXPECT_EQ(lu->NbProprietes(), Integer(c.presents.size()));
        for (const std::string& nom : c.presents)
            EXPECT_TRUE(lu->ProprieteExiste(QString::fromStdString(nom))) << nom;
        EXPECT_EQ(flux.f->Position(), flux.f->Size());
    }
    // A Boolean byte of 2 is kept as it is and still reads as true.
    TFlux flux(QByteArray::fromHex("544C56746C760100000001000000620501000000 02"));
    TArbre lu;
    TSauvegardeurTLV::LireTLV(lu.p, flux.f);
    EXPECT_EQ(lu->GetAvecException(QStringLiteral("b")).VBoolean, 2);
    EXPECT_TRUE(lu->Get(QStringLiteral("b"), false));
    EXPECT_EQ(Ecrire(lu.p).right(1), QByteArray("\x02", 1));
}

// Corrupt or short streams: the message, and the entries read before it.
TEST(SauvegardeurTLV, FluxCorrompusOuTronques)
{
    const std::string lecture = "Erreur de lecture du flux";
    const std::string a1 = "01000000 61 00 04000000 01000000 ";
    struct Cas
    {
        const char* nom;
        std::string hexa;
        std::string message;
        Integer lus;
    };
    const std::string entete2 = "544C56746C76 02000000 ";
    const std::vector<Cas> cas = {
        {"en-tête", "544C56544C56 00000000", "Header \"TLVtlv\" non respecté, trouvé $544C56544C56", 0},
        {"en-tête court", "544C56", lecture, 0},
        {"compte négatif", "544C56746C76 FFFFFFFF", "Corruption : header indique -1 propriétés", 0},
        {"nom vide", entete2 + a1 + "00000000", "Corruption : nom de propriété vide", 1},
        {"taille négative", entete2 + a1 + "01000000 62 04 FFFFFFFF", "Corruption : taille de propriété vide", 1},
        {"compte trop grand", entete2 + a1, lecture, 1},
        {"nom plus long que le flux", entete2 + a1 + "FFFFFF7F 62", lecture, 1},
        {"texte plus long que le flux", entete2 + a1 + "01000000 62 04 FFFFFF7F 41", lecture, 1},
        {"saut plus long que le flux", entete2 + a1 + "01000000 62 00 FFFFFF7F", lecture, 1},
        {"valeur tronquée", entete2 + a1 + "01000000 62 02 08000000 0102", lecture, 1},
        {"doublon", entete2 + a1 + "01000000 41 00 04000000 02000000", "La liste de chaînes n'autorise pas les doublons", 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TFlux flux(QByteArray::fromHex(QByteArray::fromStdString(c.hexa).replace(' ', "")));
        TArbre lu;
        lu->Ajouter(QStringLiteral("ancien"), 0);
        try {
            TSauvegardeurTLV::LireTLV(lu.p, flux.f);
            ADD_FAILURE() << "aucune exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message().toStdString(), c.message);
        }
        EXPECT_EQ(lu->NbProprietes(), c.lus);
        EXPECT_FALSE(lu->ProprieteExiste(QStringLiteral("ancien")));
    }
}

TEST(SauvegardeurTLV, ImbricationBornee)
{
    QByteArray bombe;
    for (int i = 0; i <= TSauvegardeurTLV::ProfondeurMaximale + 1; ++i)
        bombe += QByteArray::fromHex("544C56746C76 01000000 01000000 73 06");
    TFlux flux(bombe);
    TArbre lu;
    EXPECT_THROW(TSauvegardeurTLV::LireTLV(lu.p, flux.f), EExceptionSauvegardeurTLV);

    // As deep as allowed reads.
    TArbre profond;
    QString chemin = QStringLiteral("s");
    for (int i = 0; i < TSauvegardeurTLV::ProfondeurMaximale; ++i)
        chemin += QStringLiteral(".s");
    profond->Ajouter(chemin, 1);
    TFlux ecrit(Ecrire(profond.p));
    EXPECT_EQ(TSauvegardeurTLV::LireTLV(lu.p, ecrit.f), 0);
    EXPECT_EQ(lu->Get(chemin, 0), 1);
}

TEST(SauvegardeurTLV, EcritureRefuseeEtRetourAuDebut)
{
    TArbre arbre;
    arbre->Ajouter(QString(), 1);
    TFlux flux;
    try {
        TSauvegardeurTLV::EcrireTLV(arbre.p, flux.f);
        FAIL();
    } catch (const EExceptionSauvegardeurTLV& e) {
        EXPECT_EQ(e.Message(), "EcrireTLV : écriture d'une propriété de nom vide");
    }

    TArbre un;
    un->Ajouter(QStringLiteral("A"), 1);
    auto* sauvegardeur = Nouveau<TSauvegardeurTLV>(flux.f);
    flux.f->SetSize(0);
    sauvegardeur->Ecrire(un.p);
    sauvegardeur->Rewind();
    EXPECT_EQ(flux.f->Position(), 0);
    TArbre lu;
    EXPECT_EQ(sauvegardeur->Lire(lu.p), 0);
    EXPECT_EQ(lu->Get(QStringLiteral("A"), 0), 1);
    Liberer(sauvegardeur);
}

} // namespace

namespace {

// A name or a text that opens with U+FEFF is read back with it: decoding
// keeps every character, only encoding detection takes a byte-order mark off.
TEST(SauvegardeurTLV, UnFEFFEnTeteDeNomOuDeTexteEstGarde)
{
    const QString nom = QStringLiteral("\uFEFFnom");
    const QString texte = QStringLiteral("\uFEFFtexte");
    TArbre arbre;
    arbre->Ajouter(nom, TypeValeurProp(texte));
    TFlux flux(Ecrire(arbre.p));
    TArbre lu;
    EXPECT_EQ(TSauvegardeurTLV::LireTLV(lu.p, flux.f), 0);
    ExpectArbresEgaux(lu.p, arbre.p);
    EXPECT_EQ(lu->Get(nom, QString()), texte);
}

} // namespace
