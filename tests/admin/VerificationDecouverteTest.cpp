// The check of server-discovery answers: only datagrams signed with the
// product's constant pass, and only their answer part is handed on.

#include "admin/VerificationDecouverte.h"

#include "support/Octets.h"

#include <gtest/gtest.h>

using namespace essai;

namespace {

TEST(VerificationDecouverte, MotDeControle)
{
    // Computed apart from this code: crc32(0xFFFFFFFF, "A") of zlib, xor the
    // constant, little-endian, then the answer.
    const TBytes unOctet = Octets("B5 CC 76 B1 41");
    EXPECT_EQ(VerifierReponseDecouverte(unOctet), TBytes("A", 1));
    EXPECT_EQ(SignerReponseDecouverte(TBytes("A", 1)), unOctet);

    const TBytes reponse("<serveur nom=\"MonoServeur\"/>");
    const TBytes datagramme = SignerReponseDecouverte(reponse);
    EXPECT_EQ(VerifierReponseDecouverte(datagramme), reponse);

    for (qsizetype i = 0; i < datagramme.size(); ++i) {
        TBytes change = datagramme;
        change[i] = char(change[i] ^ 0x01);
        EXPECT_TRUE(VerifierReponseDecouverte(change).isEmpty()) << i;
    }
}

TEST(VerificationDecouverte, TropCourt)
{
    for (const TBytes& d : {TBytes(), TBytes(1, '\0'), TBytes(4, '\0'), SignerReponseDecouverte(TBytes()),
                            TBytes(4, '\xff')})
        EXPECT_TRUE(VerifierReponseDecouverte(d).isEmpty()) << Hex(d);
}

} // namespace
