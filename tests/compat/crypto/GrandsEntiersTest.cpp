// BIGNUM serves only as the oracle of these tests.
#include "compat/crypto/GrandsEntiers.h"

#include "compat/rtl/Exceptions.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace {

using Mots = std::vector<Cardinal>;

struct TLibererBN
{
    void operator()(BIGNUM* b) const { BN_free(b); }
};
using TBN = std::unique_ptr<BIGNUM, TLibererBN>;

TBN VersBN(const Mots& x)
{
    Mots copie = x;
    InverserOctets(copie.data(), Integer(copie.size()));
    return TBN(BN_bin2bn(reinterpret_cast<const unsigned char*>(copie.data()), int(copie.size() * 4), nullptr));
}

Mots DepuisBN(const BIGNUM* b, std::size_t n)
{
    Mots x(n);
    if (BN_bn2binpad(b, reinterpret_cast<unsigned char*>(x.data()), int(n * 4)) < 0)
        ADD_FAILURE() << "trop grand pour " << n << " mots";
    InverserOctets(x.data(), Integer(n));
    return x;
}

// Random numbers with the shapes that break long division: all ones,
// leading zero words, a top word of FFFFFFFF, single words.
class Hasard
{
public:
    explicit Hasard(unsigned graine) : FGen(graine) {}

    Mots Nombre(std::size_t n)
    {
        Mots x(n);
        const int forme = int(FGen() % 6);
        for (auto& m : x)
            m = forme == 0 ? 0xFFFFFFFFu : forme == 1 ? Cardinal(FGen() % 3) : Cardinal(FGen());
        if (forme == 2 && n > 1)
            for (std::size_t i = n / 2; i < n; ++i)
                x[i] = 0;
        if (forme == 3)
            x[n - 1] = 0xFFFFFFFFu;
        if (forme == 4)
            x[n - 1] = 1;
        return x;
    }
    Mots NonNul(std::size_t n)
    {
        Mots x = Nombre(n);
        if (LongueurSignificative(x.data(), Integer(n)) == 0)
            x[0] = 1 + Cardinal(FGen() % 1000);
        return x;
    }
    std::size_t Taille() { return 1 + FGen() % 12; }

private:
    std::mt19937 FGen;
};

TEST(GrandsEntiers, WordOperationsAtTheirLimits)
{
    Byte retenue = 1;
    EXPECT_EQ(AdditionnerAvecRetenue(0xFFFFFFFFu, 0, retenue), 0u);
    EXPECT_EQ(retenue, 1);
    retenue = 0;
    EXPECT_EQ(AdditionnerAvecRetenue(2, 3, retenue), 5u);
    EXPECT_EQ(retenue, 0);
    Byte emprunt = 1;
    EXPECT_EQ(SoustraireAvecRetenue(0, 0, emprunt), 0xFFFFFFFFu);
    EXPECT_EQ(emprunt, 1);
    emprunt = 0;
    EXPECT_EQ(SoustraireAvecRetenue(5, 3, emprunt), 2u);
    EXPECT_EQ(emprunt, 0);
    Cardinal haut = 0xFFFFFFFFu;
    EXPECT_EQ(MultiplierAjouter(0xFFFFFFFFu, 0xFFFFFFFFu, haut), 0u);
    EXPECT_EQ(haut, 0xFFFFFFFFu);

    const Mots x = {5, 0, 7, 0, 0};
    const Cardinal* place = nullptr;
    EXPECT_EQ(LongueurSignificative(x.data(), 5, &place), 3);
    EXPECT_EQ(place, &x[2]);
    const Mots zero(4);
    EXPECT_EQ(LongueurSignificative(zero.data(), 4, &place), 0);
    EXPECT_EQ(place, nullptr);

    Mots o = {0x01020304, 0x05060708};
    InverserOctets(o.data(), 2);
    EXPECT_EQ(o, (Mots{0x08070605, 0x04030201}));
    InverserOctets(o.data(), 2);
    EXPECT_EQ(o, (Mots{0x01020304, 0x05060708}));

    Mots p(5);
    MultiplierParMot(Mots{0xFFFFFFFFu, 2}.data(), 2, 3, 2, p.data());
    EXPECT_EQ(p, (Mots{0, 0, 0xFFFFFFFDu, 8, 0}));
}

TEST(GrandsEntiers, DifferentialAgainstBigNum)
{
    Hasard h(20260101);
    TBN attendu(BN_new());
    BN_CTX* ctx = BN_CTX_new();
    for (int essai = 0; essai < 400; ++essai) {
        const std::size_t n = h.Taille();
        const Mots x = h.Nombre(n);
        const Mots y = h.Nombre(n);
        const Mots mod = h.NonNul(n);
        const TBN bx = VersBN(x), by = VersBN(y), bm = VersBN(mod);

        // Sum and difference over n words, with their carries.
        Mots s(n);
        Byte retenue = 0;
        AdditionnerMots(x.data(), y.data(), s.data(), Integer(n), retenue);
        BN_add(attendu.get(), bx.get(), by.get());
        Mots sAttendu = DepuisBN(attendu.get(), n + 1);
        EXPECT_EQ(Mots(sAttendu.begin(), sAttendu.begin() + long(n)), s);
        EXPECT_EQ(retenue, sAttendu[n]);
        Byte emprunt = 0;
        SoustraireMots(x.data(), y.data(), s.data(), Integer(n), emprunt);
        EXPECT_EQ(emprunt, BN_cmp(bx.get(), by.get()) < 0 ? 1 : 0);
        if (!emprunt) {
            BN_sub(attendu.get(), bx.get(), by.get());
            EXPECT_EQ(DepuisBN(attendu.get(), n), s);
        }

        // Exact product.
        Mots p(2 * n), travail(4 * n, 0xDEADBEEF);
        MultiplierMots(x.data(), y.data(), p.data(), Integer(n), travail.data());
        BN_mul(attendu.get(), bx.get(), by.get(), ctx);
        EXPECT_EQ(DepuisBN(attendu.get(), 2 * n), p) << "n=" << n;

        // Remainder of a longer dividend.
        const std::size_t m = n + h.Taille();
        const Mots dividende = h.Nombre(m);
        Mots r(n), travailReste(std::size_t(TailleTravailReste(Integer(m), Integer(n))), 0xDEADBEEF);
        ResteDivision(dividende.data(), Integer(m), mod.data(), Integer(n), r.data(), travailReste.data());
        BN_mod(attendu.get(), VersBN(dividende).get(), bm.get(), ctx);
        EXPECT_EQ(DepuisBN(attendu.get(), n), r) << "essai " << essai;

        // Modular product and power.
        Mots mm(n), travailMM(std::size_t(TailleTravailMultiplierModulo(Integer(n))), 0xDEADBEEF);
        MultiplierModulo(x.data(), y.data(), mod.data(), mm.data(), Integer(n), travailMM.data());
        BN_mod_mul(attendu.get(), bx.get(), by.get(), bm.get(), ctx);
        EXPECT_EQ(DepuisBN(attendu.get(), n), mm);

        if (n <= 6) {
            Mots e(n);
            ExponentiationModulaire(x.data(), y.data(), mod.data(), e.data(), Integer(n));
            BN_mod_exp(attendu.get(), bx.get(), by.get(), bm.get(), ctx);
            EXPECT_EQ(DepuisBN(attendu.get(), n), e) << "essai " << essai;
        }
    }
    BN_CTX_free(ctx);
}

TEST(GrandsEntiers, RemainderEdgeCases)
{
    struct Cas
    {
        const char* Nom;
        Mots Dividende;
        Mots Diviseur;
    };
    const Cas cas[] = {
        {"plus petit que le diviseur", {7, 3, 0}, {9, 3, 0}},
        {"multiple", {0, 0, 0x10}, {0, 1, 0}},
        {"mot haut FFFFFFFF", {0x12345678, 0x9ABCDEF0, 0xFFFFFFFE, 0xFFFFFFFF, 0x7}, {0x1, 0x0, 0xFFFFFFFF, 0, 0}},
        {"tout à FFFFFFFF", {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, {0xFFFFFFFF, 0xFFFFFFFF, 0, 0}},
        {"diviseur 1", {5, 6, 7}, {1, 0, 0}},
        {"diviseur un mot FFFFFFFF", {0xFFFFFFFE, 0xFFFFFFFF, 0xFFFFFFFF}, {0xFFFFFFFF, 0, 0}},
        {"sommet égal", {0, 0, 5}, {1, 0, 5}},
    };
    BN_CTX* ctx = BN_CTX_new();
    for (const Cas& c : cas) {
        const Integer m = Integer(c.Dividende.size());
        const Integer n = Integer(c.Diviseur.size());
        Mots r(static_cast<std::size_t>(n)), travail(static_cast<std::size_t>(TailleTravailReste(m, n)));
        ResteDivision(c.Dividende.data(), m, c.Diviseur.data(), n, r.data(), travail.data());
        TBN attendu(BN_new());
        BN_mod(attendu.get(), VersBN(c.Dividende).get(), VersBN(c.Diviseur).get(), ctx);
        EXPECT_EQ(DepuisBN(attendu.get(), std::size_t(n)), r) << c.Nom;
    }
    BN_CTX_free(ctx);
    Mots r(3), travail(16);
    ResteDivision(Mots{7, 3, 0}.data(), 3, Mots{9, 3, 0}.data(), 3, r.data(), travail.data());
    EXPECT_EQ(r, (Mots{7, 3, 0}));
}

TEST(GrandsEntiers, ZeroDivisorOrModulusIsARangeError)
{
    const Mots zero(3), un = {1, 0, 0};
    Mots r(3), travail(64);
    EXPECT_THROW(ResteDivision(un.data(), 3, zero.data(), 3, r.data(), travail.data()), ERangeError);
    EXPECT_THROW(MultiplierModulo(un.data(), un.data(), zero.data(), r.data(), 3, travail.data()), ERangeError);
    EXPECT_THROW(ExponentiationModulaire(un.data(), un.data(), zero.data(), r.data(), 3), ERangeError);
}

TEST(GrandsEntiers, PowersOfZeroAndOne)
{
    const Mots base = {0x89ABCDEF, 0x76543210, 0x5}, mod = {0x11, 0x0, 0x3};
    Mots r(3);
    ExponentiationModulaire(base.data(), Mots{1, 0, 0}.data(), mod.data(), r.data(), 3);
    Mots attendu(3), travail(std::size_t(TailleTravailReste(3, 3)));
    ResteDivision(base.data(), 3, mod.data(), 3, attendu.data(), travail.data());
    EXPECT_EQ(r, attendu);
    ExponentiationModulaire(base.data(), Mots{0, 0, 0}.data(), mod.data(), r.data(), 3);
    EXPECT_EQ(r, (Mots{1, 0, 0}));
    ExponentiationModulaire(base.data(), Mots{0, 0, 0}.data(), Mots{1, 0, 0}.data(), r.data(), 3);
    EXPECT_EQ(r, (Mots{0, 0, 0}));
}

// A block below the modulus, enciphered with the public exponent and
// deciphered with the private one, comes back: big-endian blocks converted
// by reversing their bytes.
TEST(GrandsEntiers, RsaRoundTripOn2048Bits)
{
    EVP_PKEY* cle = EVP_RSA_gen(2048);
    ASSERT_NE(cle, nullptr);
    BIGNUM *bn = nullptr, *be = nullptr, *bd = nullptr;
    ASSERT_EQ(EVP_PKEY_get_bn_param(cle, OSSL_PKEY_PARAM_RSA_N, &bn), 1);
    ASSERT_EQ(EVP_PKEY_get_bn_param(cle, OSSL_PKEY_PARAM_RSA_E, &be), 1);
    ASSERT_EQ(EVP_PKEY_get_bn_param(cle, OSSL_PKEY_PARAM_RSA_D, &bd), 1);
    constexpr std::size_t n = 64;
    auto blocGrosBoutiste = [](const BIGNUM* b) {
        Mots x(n);
        BN_bn2binpad(b, reinterpret_cast<unsigned char*>(x.data()), int(n * 4));
        return x;
    };
    Mots modulo = blocGrosBoutiste(bn), e = blocGrosBoutiste(be), d = blocGrosBoutiste(bd);
    for (Mots* x : {&modulo, &e, &d})
        InverserOctets(x->data(), Integer(n));

    Mots clair(n);
    std::mt19937 gen(7);
    for (auto& m : clair)
        m = Cardinal(gen());
    clair[n - 1] = 0x00FFFFFF; // below the modulus, whose top bit is set
    Mots chiffre(n), dechiffre(n);
    ExponentiationModulaire(clair.data(), e.data(), modulo.data(), chiffre.data(), Integer(n));
    EXPECT_NE(chiffre, clair);
    ExponentiationModulaire(chiffre.data(), d.data(), modulo.data(), dechiffre.data(), Integer(n));
    EXPECT_EQ(dechiffre, clair);

    BN_free(bn);
    BN_free(be);
    BN_free(bd);
    EVP_PKEY_free(cle);
}

} // namespace
