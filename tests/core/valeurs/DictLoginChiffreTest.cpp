#include "core/valeurs/DictLoginChiffre.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

TEST(HashBobJenkins, KnownValuesOfLookup3)
{
    const QByteArray phrase("Four score and seven years ago");
    EXPECT_EQ(Cardinal(HashBobJenkins("", 0, 0)), 0xDEADBEEFu);
    EXPECT_EQ(Cardinal(HashBobJenkins("", 0, Integer(0xDEADBEEFu))), 0xBD5B7DDEu);
    EXPECT_EQ(Cardinal(HashBobJenkins(phrase.constData(), Integer(phrase.size()), 0)), 0x17770551u);
    EXPECT_EQ(Cardinal(HashBobJenkins(phrase.constData(), Integer(phrase.size()), 1)), 0xCD628161u);
}

// A value that counts how many of its kind are alive.
class TEtatLecture : public TObject
{
    CV_CLASSE(TEtatLecture, TObject)
    TEtatLecture() { ++Vivants; }
    explicit TEtatLecture(int v) : Valeur(v) { ++Vivants; }
    ~TEtatLecture() override { --Vivants; }
    int Valeur = 0;
    static inline int Vivants = 0;
};

class DictLoginChiffre : public ::testing::Test
{
protected:
    void SetUp() override { TEtatLecture::Vivants = 0; }
    void TearDown() override
    {
        Liberer(dico);
        EXPECT_EQ(TEtatLecture::Vivants, 0);
    }

    TDictLoginChiffre<TEtatLecture>* dico = Nouveau<TDictLoginChiffre<TEtatLecture>>();
};

TEST_F(DictLoginChiffre, TwoEnciphermentsOfOneLoginAreOneKey)
{
    const TypeLoginChiffre premier = TypeLoginChiffre::Create(u"dupont"_s);
    const TypeLoginChiffre second = TypeLoginChiffre::Create(u"dupont"_s);
    ASSERT_NE(premier.FValeurChiffree, second.FValeurChiffree);
    dico->Add(premier, Nouveau<TEtatLecture>(1));
    TEtatLecture* etat = nullptr;
    ASSERT_TRUE(dico->TryGetValue(second, etat));
    EXPECT_EQ(etat->Valeur, 1);
    auto* refuse = Nouveau<TEtatLecture>(2);
    EXPECT_THROW(dico->Add(second, refuse), EListError);
    Liberer(refuse);
    EXPECT_FALSE(dico->ContainsKey(TypeLoginChiffre::Create(u"Dupont"_s)));
    EXPECT_EQ(dico->Count(), 1);
}

// Texts that the comparison finds equal must hash alike, or the
// dictionary would hold the login twice.
TEST_F(DictLoginChiffre, CanonicallyEqualLoginsHashAlike)
{
    const TypeLoginChiffre compose = TypeLoginChiffre::Create(u"andr\u00e9"_s);
    const TypeLoginChiffre decompose = TypeLoginChiffre::Create(u"andre\u0301"_s);
    const Ref<IComparateurEgaliteLoginChiffre>& comparateur = dico->Comparer();
    ASSERT_TRUE(comparateur->Equals(compose, decompose));
    EXPECT_EQ(comparateur->GetHashCode(compose), comparateur->GetHashCode(decompose));
    dico->Add(compose, Nouveau<TEtatLecture>(1));
    dico->AddOrSetValue(decompose, Nouveau<TEtatLecture>(2));
    EXPECT_EQ(dico->Count(), 1);
    EXPECT_EQ(dico->GetItem(compose)->Valeur, 2);
    EXPECT_EQ(TEtatLecture::Vivants, 1);
}

TEST_F(DictLoginChiffre, ValuesAreFreedWhenRemovedReplacedOrCleared)
{
    const TypeLoginChiffre a = TypeLoginChiffre::Create(u"a"_s);
    const TypeLoginChiffre b = TypeLoginChiffre::Create(u"b"_s);
    const TypeLoginChiffre c = TypeLoginChiffre::Create(u"c"_s);
    dico->Add(a, Nouveau<TEtatLecture>(1));
    dico->Add(b, Nouveau<TEtatLecture>(2));
    dico->Add(c, Nouveau<TEtatLecture>(3));
    EXPECT_EQ(TEtatLecture::Vivants, 3);
    dico->AddOrSetValue(TypeLoginChiffre::Create(u"a"_s), Nouveau<TEtatLecture>(10));
    EXPECT_EQ(TEtatLecture::Vivants, 3);
    dico->Remove(TypeLoginChiffre::Create(u"b"_s));
    EXPECT_EQ(TEtatLecture::Vivants, 2);
    dico->Remove(TypeLoginChiffre::Create(u"inconnu"_s));
    TEtatLecture* extrait = dico->ExtractPair(c);
    ASSERT_NE(extrait, nullptr);
    EXPECT_EQ(extrait->Valeur, 3);
    Liberer(extrait);
    EXPECT_EQ(dico->Count(), 1);
    EXPECT_THROW(dico->GetItem(c), EListError);
    dico->Add(c, Nouveau<TEtatLecture>(4));
    dico->Clear();
    EXPECT_EQ(TEtatLecture::Vivants, 0);
    EXPECT_EQ(dico->Count(), 0);
    // The last values go with the dictionary (checked in TearDown).
    dico->Add(a, Nouveau<TEtatLecture>(5));
}

TEST_F(DictLoginChiffre, AKeyThatDoesNotDecipherLeavesTheDictionaryWhole)
{
    const TypeLoginChiffre bon = TypeLoginChiffre::Create(u"martin"_s);
    dico->Add(bon, Nouveau<TEtatLecture>(1));
    TypeLoginChiffre mauvais = TypeLoginChiffre::Create(u"durand"_s);
    mauvais.FValeurChiffree[13] = char(mauvais.FValeurChiffree[13] ^ 0x40);
    auto* valeur = Nouveau<TEtatLecture>(2);
    EXPECT_THROW(dico->AddOrSetValue(mauvais, valeur), EErreurDechiffrement);
    EXPECT_THROW(dico->ContainsKey(mauvais), EErreurDechiffrement);
    EXPECT_THROW(dico->Remove(mauvais), EErreurDechiffrement);
    Liberer(valeur);
    EXPECT_EQ(dico->Count(), 1);
    EXPECT_EQ(dico->GetItem(bon)->Valeur, 1);
}

} // namespace
