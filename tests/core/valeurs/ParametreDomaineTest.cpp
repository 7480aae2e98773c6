#include "core/valeurs/ParametreDomaine.h"

#include "OutilsValeurs.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace essai_valeurs;

TypeDomaine Semaines(std::initializer_list<int> semaines)
{
    UInt64 mot = 0;
    for (int s : semaines)
        mot |= UInt64(1) << s;
    return TypeDomaine(mot);
}

Ref<IParametreDomaine> Parametre(const TypeDomaine& ADomaine, const QString& ANom)
{
    Ref<IParametreDomaine> p = NouveauRef<IParametreDomaine, TParametreDomaine>();
    p->SetValeur(ADomaine);
    p->SetNom(ANom);
    return p;
}

struct FixtureParametreDomaine : ::testing::Test
{
    void SetUp() override { InitialiserUnite_ParametreDomaine(); }
};

TEST_F(FixtureParametreDomaine, ValeurLueCommeEcrite)
{
    Ref<IParametreDomaine> p = NouveauRef<IParametreDomaine, TParametreDomaine>();
    EXPECT_TRUE(p->GetValeur().EstVide());
    EXPECT_TRUE(p->GetNom().isEmpty());
    EXPECT_FALSE(p->GetLibererValeur());
    p->SetValeur(Semaines({1, 2, 3}));
    EXPECT_EQ(p->GetValeur(), Semaines({1, 2, 3}));
    p->SetValeur(TypeDomaine());
    EXPECT_TRUE(p->GetValeur().EstVide());
}

TEST_F(FixtureParametreDomaine, AffectationDUnDomaineEtRefusDUnAutreGenre)
{
    Ref<IParametreDomaine> source = Parametre(Semaines({4, 62}), u"Semaines"_s);
    source->SetLibererValeur(true);
    Ref<IParametreDomaine> cible = Parametre(Semaines({1}), u"Autre"_s);
    cible->Assigner(source.Get());
    EXPECT_EQ(cible->GetNom(), u"Semaines"_s);
    EXPECT_TRUE(cible->GetLibererValeur());
    EXPECT_EQ(cible->GetValeur(), Semaines({4, 62}));

    Ref<IParametreInteger> entier = TParametreInteger::Creer(3, u"Duree"_s);
    EXPECT_THROW(cible->Assigner(entier.Get()), EIntfCastError);
    EXPECT_EQ(cible->GetNom(), u"Semaines"_s) << "rien n'a changé";
    EXPECT_EQ(cible->GetValeur(), Semaines({4, 62}));
    // Nor does a domain go into a parameter of another kind.
    EXPECT_THROW(entier->Assigner(source.Get()), EIntfCastError);
}

TEST_F(FixtureParametreDomaine, LeMotDeSemainesVoyageTelQuel)
{
    struct Cas
    {
        const char* libelle;
        TypeDomaine domaine;
        const char* valeur;
    };
    const std::vector<Cas> cas = {
        {"vide", TypeDomaine(), "00 00 00 00 00 00 00 00"},
        {"1, 61 et 62", Semaines({1, 61, 62}), "02 00 00 00 00 00 00 60"},
        {"toutes", DomaineTousLesCycles, "FE FF FF FF FF FF FF 7F"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.libelle);
        const Ref<IParametreDomaine> p = Parametre(c.domaine, u"D"_s);
        const QByteArray octets = Ecrire([&](IFormatter* f) { f->EcrireInterface(p.Get(), TFSTout::Format()); });
        EXPECT_EQ(Hex(octets), Joindre({HexChaine(u"TPARAMETREDOMAINE"_s), HexChaine(u"D"_s), "00", c.valeur}));

        const Ref<ICustomParametre> lu = Lire(octets, [](IFormatter* f) {
            return f->LireInterface(TFSTout::Format()).Interroger<ICustomParametre>();
        });
        ASSERT_TRUE(lu);
        EXPECT_EQ(ObjetDe(lu)->ClassName(), u"TParametreDomaine"_s);
        EXPECT_EQ(lu->GetNom(), u"D"_s);
        EXPECT_EQ(lu.Comme<IParametreDomaine>()->GetValeur(), c.domaine);

        // The trace form, on a formatter whose elements take no room, is the
        // full form.
        EXPECT_EQ(Ecrire([&](IFormatter* f) { f->EcrireInterface(p.Get(), TFSPourTrace::Format()); }), octets);
    }
}

TEST_F(FixtureParametreDomaine, MetaInformationsDeLInterfaceEtDuTypeDeValeur)
{
    const Ref<IMetaInfo> interface = TSingletonMetaInfo::GetMetaInfoParNom(u"IParametreDomaine"_s);
    ASSERT_TRUE(interface);
    EXPECT_EQ(interface.Identite(), TSingletonMetaInfo::GetMetaInfo(IParametreDomaine::IID, u"IParametreDomaine"_s).Identite());

    const Ref<IMetaInfoClasse> classe = TSingletonMetaInfo::GetMetaInfoClasse(TParametreDomaine::Classe());
    const Ref<IAvecMetaInfoTypeDonnee> type = classe.Interroger<IAvecMetaInfoTypeDonnee>();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetMetaInfoTypeDonnee().Identite(), TMethodesDomaine_::DeclarerMetaInfo().Identite());
    const Ref<IAvecClasseParametre> retour = type->GetMetaInfoTypeDonnee().Interroger<IAvecClasseParametre>();
    ASSERT_TRUE(retour);
    EXPECT_EQ(retour->GetMetaInfoClasseParametre().Identite(), classe.Identite());
}

} // namespace
