#include "compat/crypto/GrandsEntiers.h"

#include "compat/rtl/Exceptions.h"

#include <cstring>
#include <memory>
#include <utility>

namespace {

void Effacer(Cardinal* x, Integer n)
{
    if (n > 0)
        std::memset(x, 0, std::size_t(n) * sizeof(Cardinal));
}

void Copier(Cardinal* d, const Cardinal* s, Integer n)
{
    if (n > 0)
        std::memmove(d, s, std::size_t(n) * sizeof(Cardinal));
}

[[noreturn]] void LeverDiviseurNul()
{
    throw ERangeError(RS_GrandsEntiers::SDiviseurNul);
}

Cardinal Plafond32(quint64 v)
{
    return v > 0xFFFFFFFFu ? 0xFFFFFFFFu : Cardinal(v);
}

} // namespace

Cardinal AdditionnerAvecRetenue(Cardinal a, Cardinal b, Byte& ARetenue)
{
    const quint64 s = quint64(a) + b + (ARetenue ? 1 : 0);
    ARetenue = Byte(s >> 32);
    return Cardinal(s);
}

Cardinal SoustraireAvecRetenue(Cardinal a, Cardinal b, Byte& AEmprunt)
{
    const quint64 s = quint64(a) - b - (AEmprunt ? 1 : 0);
    AEmprunt = (s >> 32) ? 1 : 0;
    return Cardinal(s);
}

Cardinal MultiplierAjouter(Cardinal a, Cardinal b, Cardinal& ARetenue)
{
    const quint64 t = quint64(a) * b + ARetenue;
    ARetenue = Cardinal(t >> 32);
    return Cardinal(t);
}

Integer LongueurSignificative(const Cardinal* x, Integer n, const Cardinal** AHaut)
{
    Integer l = n;
    while (l > 0 && x[l - 1] == 0)
        --l;
    if (AHaut)
        *AHaut = l > 0 ? x + (l - 1) : nullptr;
    return l;
}

void InverserOctets(Cardinal* x, Integer n)
{
    auto* o = reinterpret_cast<unsigned char*>(x);
    std::size_t i = 0;
    std::size_t j = std::size_t(n) * 4;
    while (i + 1 < j)
        std::swap(o[i++], o[--j]);
}

// The word loops keep their carry in a local, so that it stays in a register.
void AdditionnerMots(const Cardinal* x, const Cardinal* y, Cardinal* ADestination, Integer n, Byte& ARetenue)
{
    quint64 retenue = ARetenue ? 1 : 0;
    for (Integer i = 0; i < n; ++i) {
        const quint64 s = quint64(x[i]) + y[i] + retenue;
        ADestination[i] = Cardinal(s);
        retenue = s >> 32;
    }
    ARetenue = Byte(retenue);
}

void SoustraireMots(const Cardinal* x, const Cardinal* y, Cardinal* ADestination, Integer n, Byte& AEmprunt)
{
    quint64 emprunt = AEmprunt ? 1 : 0;
    for (Integer i = 0; i < n; ++i) {
        const quint64 s = quint64(x[i]) - y[i] - emprunt;
        ADestination[i] = Cardinal(s);
        emprunt = (s >> 32) ? 1 : 0;
    }
    AEmprunt = Byte(emprunt);
}

void MultiplierParMot(const Cardinal* x, Integer n, Cardinal w, Integer k, Cardinal* ADestination)
{
    Effacer(ADestination, k);
    quint64 retenue = 0;
    for (Integer i = 0; i < n; ++i) {
        const quint64 t = quint64(x[i]) * w + retenue;
        ADestination[k + i] = Cardinal(t);
        retenue = t >> 32;
    }
    ADestination[k + n] = Cardinal(retenue);
}

void MultiplierMots(const Cardinal* x, const Cardinal* y, Cardinal* ADestination, Integer n, Cardinal* ATravail)
{
    const Integer n2 = 2 * n;
    Effacer(ADestination, n2);
    Effacer(ATravail, 4 * n);
    Cardinal* produit = ATravail;
    // The running sum alternates between the destination and the second
    // half of the work area, so that the last sum lands in the destination
    // without a copy.
    Cardinal* sommes[2] = {ADestination, ATravail + n2};
    int courante = (n % 2 == 0) ? 0 : 1; // holds the (zero) sum before the first step
    for (Integer i = 0; i < n; ++i) {
        // x * y[i] shifted by i words: i + n + 1 <= 2n words; the rest stays zero.
        MultiplierParMot(x, n, y[i], i, produit);
        Effacer(produit + i + n + 1, n2 - (i + n + 1));
        Byte retenue = 0;
        AdditionnerMots(sommes[courante], produit, sommes[1 - courante], n2, retenue);
        courante = 1 - courante;
    }
}

void ResteDivision(const Cardinal* ADividende, Integer m, const Cardinal* ADiviseur, Integer n, Cardinal* ADestination,
                   Cardinal* ATravail)
{
    const Cardinal* haut = nullptr;
    const Integer d = LongueurSignificative(ADiviseur, n, &haut);
    if (d == 0)
        LeverDiviseurNul();
    const Cardinal D = *haut;

    Cardinal* W = ATravail;
    Cardinal* diviseur = W + m;       // d + 1 words
    Cardinal* produit = diviseur + d + 1;
    Cardinal* difference = produit + d + 1;
    Copier(W, ADividende, m);
    Copier(diviseur, ADiviseur, d);
    diviseur[d] = 0;

    // The running remainder only decreases: its length is sought from the
    // previous one down.
    Integer longueur = m;
    for (;;) {
        const Integer w = longueur = LongueurSignificative(W, longueur);
        if (w < d)
            break;
        const Cardinal T = W[w - 1];
        const quint64 V = w >= 2 ? (quint64(T) << 32) | W[w - 2] : quint64(T);
        Cardinal q;
        Cardinal minorant;
        Integer largeur; // d or d + 1 words aligned at the top of W
        if (T >= D) {
            q = T / D;
            minorant = D == 0xFFFFFFFFu ? 0 : T / (D + 1);
            largeur = d;
        } else {
            if (w == d)
                break;
            q = Plafond32(V / D);
            minorant = Plafond32(V / (quint64(D) + 1));
            largeur = d + 1;
        }
        bool fini = false;
        for (;;) {
            const Integer debut = w - largeur;
            MultiplierParMot(diviseur, d, q, 0, produit);
            Byte emprunt = 0;
            SoustraireMots(W + debut, produit, difference, largeur, emprunt);
            // Aligned on d words, a product of d + 1 words is too large.
            if (largeur == d && produit[d] != 0)
                emprunt = 1;
            if (!emprunt) {
                Copier(W + debut, difference, largeur);
                break;
            }
            if (minorant != 0) {
                q = minorant;
                minorant = 0;
            } else if (q != 1) {
                q = 1;
            } else if (w == d) {
                fini = true;
                break;
            } else {
                largeur = d + 1;
                q = minorant = Plafond32(V / (quint64(D) + 1));
            }
        }
        if (fini)
            break;
    }
    const Integer k = std::min(m, n);
    Copier(ADestination, W, k);
    Effacer(ADestination + k, n - k);
}

void MultiplierModulo(const Cardinal* x, const Cardinal* y, const Cardinal* AModulo, Cardinal* ADestination, Integer n,
                      Cardinal* ATravail)
{
    if (LongueurSignificative(AModulo, n) == 0)
        LeverDiviseurNul();
    Cardinal* produit = ATravail;
    Cardinal* reste = ATravail + 2 * n;
    MultiplierMots(x, y, produit, n, reste);
    ResteDivision(produit, 2 * n, AModulo, n, ADestination, reste);
}

void ExponentiationModulaireTravail(const Cardinal* ABase, const Cardinal* AExposant, const Cardinal* AModulo,
                                    Cardinal* ADestination, Integer n, Cardinal* ATravail)
{
    if (LongueurSignificative(AModulo, n) == 0)
        LeverDiviseurNul();
    Cardinal* b[2] = {ATravail, ATravail + n};
    Cardinal* r[2] = {ATravail + 2 * n, ATravail + 3 * n};
    Cardinal* travail = ATravail + 4 * n;
    int ib = 0;
    int ir = 0;
    Copier(b[0], ABase, n);
    Effacer(r[0], n);
    r[0][0] = 1;
    const Integer e = LongueurSignificative(AExposant, n);
    for (Integer i = 0; i < e; ++i) {
        const Cardinal mot = AExposant[i];
        const bool dernier = i == e - 1;
        for (int bit = 0; bit < 32; ++bit) {
            const Cardinal poids = Cardinal(1) << bit;
            if (dernier && poids > mot)
                break;
            if (mot & poids) {
                MultiplierModulo(r[ir], b[ib], AModulo, r[1 - ir], n, travail);
                ir = 1 - ir;
            }
            MultiplierModulo(b[ib], b[ib], AModulo, b[1 - ib], n, travail);
            ib = 1 - ib;
        }
    }
    if (e == 0) {
        // 1 modulo the modulus: 0 when the modulus is 1.
        ResteDivision(r[ir], n, AModulo, n, r[1 - ir], travail);
        ir = 1 - ir;
    }
    Copier(ADestination, r[ir], n);
}

void ExponentiationModulaire(const Cardinal* ABase, const Cardinal* AExposant, const Cardinal* AModulo, Cardinal* ADestination,
                             Integer n)
{
    const std::unique_ptr<Cardinal[]> travail(new Cardinal[std::size_t(TailleTravailExponentiation(n))]);
    ExponentiationModulaireTravail(ABase, AExposant, AModulo, ADestination, n, travail.get());
}
