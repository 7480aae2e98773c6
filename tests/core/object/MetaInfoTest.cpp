#include "core/object/MetaInfo.h"

#include <gtest/gtest.h>

namespace {

constexpr TGUID GuidCardinal = GuidDe("{0D8A1F0E-0000-4000-8000-00000000CA4D}");

class TAncetre : public TObject
{
    CV_CLASSE(TAncetre, TObject)
};
class TDescendant : public TAncetre
{
    CV_CLASSE(TDescendant, TAncetre)
};

TEST(MetaInfo, DeclarationParGuidEtNoms)
{
    Ref<IMetaInfo> a = TSingletonMetaInfo::GetMetaInfo(GuidCardinal, QStringLiteral("CARDINAL"),
                                                       {QStringLiteral("LONGWORD"), QStringLiteral("LONGCARD"), QStringLiteral("UINT32")});
    Ref<IMetaInfo> b = TSingletonMetaInfo::GetMetaInfo(GuidCardinal, QStringLiteral("AUTRE"), {QStringLiteral("NOUVEAU")});
    EXPECT_EQ(a, b) << "un GUID déclaré deux fois donne le même objet";
    EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("NOUVEAU"))) << "les noms du second appel sont ignorés";
    for (const char* nom : {"cardinal", "Cardinal", "LONGWORD", "uint32"})
        EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(QString::fromLatin1(nom)), a) << nom;
    EXPECT_EQ(a->GetNom(), QStringLiteral("CARDINAL"));
    Ref<ICacheGuid> cache = Supports<ICacheGuid>(a);
    ASSERT_TRUE(cache);
    EXPECT_EQ(cache->GetGuid(), GuidCardinal);
    EXPECT_EQ(cache->GetMarqueur(), 1);
}

TEST(MetaInfo, NomPartageNeSeTrouvePasParNom)
{
    TSingletonMetaInfo::GetMetaInfo(GuidDe("{0D8A1F0E-0000-4000-8000-000000000001}"), QStringLiteral("Partage"));
    TSingletonMetaInfo::GetMetaInfo(GuidDe("{0D8A1F0E-0000-4000-8000-000000000002}"), QStringLiteral("Autre"), {QStringLiteral("PARTAGE")});
    EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("partage")));
    EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("inconnu")));
}

TEST(MetaInfo, ClasseEtSesAncetres)
{
    EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoClasse(nullptr));
    Ref<IMetaInfoClasse> d = TSingletonMetaInfo::GetMetaInfoClasse(TDescendant::Classe());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GetNom(), QStringLiteral("TDESCENDANT"));
    EXPECT_EQ(d->GetClasse(), TDescendant::Classe());
    Ref<IMetaInfoClasse> a = d->GetMetaInfoParent();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->GetClasse(), TAncetre::Classe());
    Ref<IMetaInfoClasse> racine = a->GetMetaInfoParent();
    ASSERT_TRUE(racine);
    EXPECT_EQ(racine->GetClasse(), TObject::Classe());
    EXPECT_FALSE(racine->GetMetaInfoParent());
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoClasse(TDescendant::Classe()), d) << "second appel : même entrée";
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoClasse(TAncetre::Classe()), a);
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("tdescendant")), Ref<IMetaInfo>(d));
}

TEST(MetaInfo, ExtensionSurUneMetaInfo)
{
    Ref<IMetaInfoClasse> m = TSingletonMetaInfo::GetMetaInfoClasse(TAncetre::Classe());
    EXPECT_TRUE(Supports<IInterfaceExtensible>(m));
    EXPECT_TRUE(Supports<IAvecMetaInfoClasse>(m));
}

} // namespace
