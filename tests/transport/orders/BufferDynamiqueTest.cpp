#include "transport/orders/BufferDynamique.h"

#include <gtest/gtest.h>

namespace {

QByteArray Octets(int ATaille, char ADebut)
{
    QByteArray b(ATaille, '\0');
    for (int i = 0; i < ATaille; ++i)
        b[i] = char(ADebut + i);
    return b;
}

class BufferDynamique : public ::testing::Test
{
protected:
    void TearDown() override { Liberer(FBuffer); }
    TBufferDynamique* FBuffer = Nouveau<TBufferDynamique>();
};

TEST_F(BufferDynamique, GetOfEverythingEmptiesAndBeyondCopiesNothing)
{
    FBuffer->Put(Octets(6, 'a'));
    char sortie[7] = {};
    EXPECT_FALSE(FBuffer->Get(sortie, 7));
    EXPECT_EQ(FBuffer->Size(), 6u);
    EXPECT_EQ(sortie[0], 0);
    ASSERT_TRUE(FBuffer->Get(sortie, 6));
    EXPECT_TRUE(FBuffer->EstVide());
    EXPECT_EQ(FBuffer->Size(), 0u);
    EXPECT_EQ(QByteArray(sortie, 6), Octets(6, 'a'));
}

TEST_F(BufferDynamique, RestoreGivesBackTheSameBytesAcrossChunks)
{
    FBuffer->Put(Octets(6, 'a'));
    FBuffer->Put(Octets(20, 'A'));
    FBuffer->Sauver();
    char premier[10], second[10];
    ASSERT_TRUE(FBuffer->Get(premier, 10));
    // An append while a position is saved does not disturb it.
    FBuffer->Put(Octets(3, 'x'));
    FBuffer->Restaurer();
    EXPECT_EQ(FBuffer->Size(), 29u);
    ASSERT_TRUE(FBuffer->Get(second, 10));
    EXPECT_EQ(QByteArray(premier, 10), QByteArray(second, 10));
}

TEST_F(BufferDynamique, ReleaseFreesTheChunksReadWholeAndKeepsTheOffset)
{
    FBuffer->Put(Octets(6, 'a'));
    FBuffer->Put(Octets(20, 'A'));
    FBuffer->Sauver();
    char lu[8];
    ASSERT_TRUE(FBuffer->Get(lu, 8));
    FBuffer->ReInitSauvegarde();
    EXPECT_EQ(FBuffer->NombreChunks(), 1u);
    EXPECT_EQ(FBuffer->Size(), 18u);
    FBuffer->Restaurer(); // nothing saved any more
    char suite[1];
    ASSERT_TRUE(FBuffer->Get(suite, 1));
    EXPECT_EQ(suite[0], 'C');
}

TEST_F(BufferDynamique, PutOfNothingLeavesTheChain)
{
    FBuffer->Put("", 0);
    EXPECT_EQ(FBuffer->NombreChunks(), 0u);
    EXPECT_TRUE(FBuffer->EstVide());
}

TEST_F(BufferDynamique, PartialWriteKeepsTheRestAtTheHead)
{
    const QByteArray donnees = Octets(1500, 0);
    FBuffer->Put(donnees);
    QByteArray envoye;
    int appels = 0;
    FBuffer->EcrireSocket([&](const char* p, Int64 n) -> Int64 {
        ++appels;
        EXPECT_EQ(n, 1024);
        envoye.append(p, 300);
        return 300;
    });
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(FBuffer->Size(), 1200u);
    // The next flush takes everything in pieces of 1024 bytes at most.
    FBuffer->EcrireSocket([&](const char* p, Int64 n) -> Int64 {
        EXPECT_LE(n, 1024);
        envoye.append(p, n);
        return n;
    });
    EXPECT_TRUE(FBuffer->EstVide());
    EXPECT_EQ(envoye, donnees);
}

} // namespace
