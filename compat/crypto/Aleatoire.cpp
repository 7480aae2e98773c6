#include "compat/crypto/Aleatoire.h"

#include "compat/rtl/Exceptions.h"

#include <openssl/rand.h>

#include <atomic>

namespace {
std::atomic<TSourceCleAleatoire32> gSource{nullptr};
}

void RemplirAleatoire(void* ADestination, qsizetype ATaille)
{
    if (ATaille <= 0)
        return;
    if (ATaille > INT_MAX || RAND_bytes(static_cast<unsigned char*>(ADestination), int(ATaille)) != 1)
        throw Exception(RS_Aleatoire::SAleatoireIndisponible);
}

TBytes OctetsAleatoires(qsizetype ATaille)
{
    TBytes r(std::max<qsizetype>(ATaille, 0), '\0');
    RemplirAleatoire(r.data(), r.size());
    return r;
}

Cardinal CleAleatoire32()
{
    if (TSourceCleAleatoire32 source = gSource.load())
        return source();
    Cardinal v = 0;
    RemplirAleatoire(&v, sizeof v);
    return v;
}

TSourceCleAleatoire32 DefinirSourceCleAleatoire32(TSourceCleAleatoire32 ASource)
{
    return gSource.exchange(ASource);
}

Cardinal AleatoireInferieurA(Cardinal ABorne)
{
    if (ABorne <= 1)
        return 0;
    // Values in the last incomplete run of ABorne would favour the small
    // results: they are drawn again.
    const Cardinal limite = Cardinal(0) - (Cardinal(0) - ABorne) % ABorne;
    for (;;) {
        Cardinal v = 0;
        RemplirAleatoire(&v, sizeof v);
        if (limite == 0 || v < limite)
            return v % ABorne;
    }
}

QList<Integer> PermutationAleatoire(Integer n)
{
    QList<Integer> resultat;
    if (n <= 0)
        return resultat;
    QList<Integer> restants;
    restants.reserve(n);
    for (Integer i = 0; i < n; ++i)
        restants.append(i);
    resultat.reserve(n);
    for (Integer i = 0; i < n; ++i) {
        const qsizetype k = qsizetype(AleatoireInferieurA(Cardinal(restants.size())));
        resultat.append(restants[k]);
        restants.removeAt(k);
    }
    return resultat;
}
