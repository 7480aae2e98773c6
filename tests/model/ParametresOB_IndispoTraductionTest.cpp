#include "model/ParametresOB_IndispoParDefaut.h"
#include "model/ParametresOB_ModificationTraduction.h"

#include "compat/rtl/Classes.h"
#include "core/serialization/FormateurBinaire.h"
#include "core/valeurs/ParametresTypes.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

using namespace Qt::StringLiterals;

template <class P>
QByteArray FormeEcrite(P* AParametres)
{
    auto* flux = Nouveau<TMemoryStream>();
    const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), flux, true);
    TFSElements::Format()->Serialiser(AParametres, f.Get());
    return QByteArray(static_cast<const char*>(flux->Memory()), qsizetype(flux->Size()));
}

TEST(ParametresIndispoParDefaut, ListsByKindWrittenFormAndReplay)
{
    auto* p = Nouveau<TParametresIndispoParDefaut>();
    p->SetIndispoParDefautProfesseur({5, 1});
    p->InitialiserParDefaut();
    for (int genre = 0; genre < 6; ++genre) {
        EXPECT_TRUE(p->GetIndispoParDefaut(TypeGenreRessource(genre)).isEmpty());
        EXPECT_TRUE(p->GetVoeuParDefaut(TypeGenreRessource(genre)).isEmpty());
    }
    p->SetIndispoParDefautProfesseur({7, 3});
    p->SetVoeuParDefautProfesseur({8});
    p->SetIndispoParDefautClasse({2});
    p->SetVoeuParDefautClasse({4, 9});
    EXPECT_EQ((TIntegerDynArray{7, 3}), p->GetIndispoParDefaut(TypeGenreRessource::Professeur));
    EXPECT_EQ((TIntegerDynArray{8}), p->GetVoeuParDefaut(TypeGenreRessource::Professeur));
    EXPECT_EQ((TIntegerDynArray{2}), p->GetIndispoParDefaut(TypeGenreRessource::Classe));
    EXPECT_EQ((TIntegerDynArray{4, 9}), p->GetVoeuParDefaut(TypeGenreRessource::Classe));
    EXPECT_TRUE(p->GetIndispoParDefaut(TypeGenreRessource::Salle).isEmpty());
    EXPECT_TRUE(p->GetVoeuParDefaut(TypeGenreRessource::Groupe).isEmpty());

    // Each list: its length, then its elements, in declaration order.
    EXPECT_EQ(QByteArray::fromHex("020000000700000003000000"
                                  "0100000008000000"
                                  "0100000002000000"
                                  "020000000400000009000000")
                  .toHex(),
              FormeEcrite(p).toHex());

    auto* dictionnaire = Nouveau<TDictionnaireParametres>();
    dictionnaire->Ajouter(TParametreIntegerArray::Creer({11, 12}, u"AVoeuParDefautClasse"_s));
    p->ExecuterModification(3, dictionnaire);
    EXPECT_EQ((TIntegerDynArray{11, 12}), p->GetVoeuParDefaut(TypeGenreRessource::Classe));
    Liberer(dictionnaire);
    Liberer(p);
}

TEST(ParametresModificationTraduction, DefaultAndWrittenForm)
{
    auto* p = Nouveau<TParametresModificationTraduction>();
    EXPECT_FALSE(p->GetAvecRemplacement());
    p->InitialiserParDefaut();
    EXPECT_TRUE(p->GetAvecRemplacement());
    EXPECT_EQ(QByteArray::fromHex("01").toHex(), FormeEcrite(p).toHex());
    Liberer(p);
}

} // namespace
