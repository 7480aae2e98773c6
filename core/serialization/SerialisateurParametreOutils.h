#pragma once
// Helpers shared by the units of the parameter serializers; not for use
// outside them.

#include "core/serialization/SerialisateurParametre.h"

#include "compat/rtl/Classes.h"

#include <cstring>
#include <memory>

namespace cv_parametres {

template <class F>
void ElementTrace(IFormatter* AFormateur, const QString& ANom, F AEcrire)
{
    AFormateur->DebutEcritureStructure(ANom);
    AEcrire();
    AFormateur->FinEcritureStructure();
}

inline std::size_t Arrondir(std::size_t AValeur, std::size_t AMultiple)
{
    return AMultiple <= 1 ? AValeur : (AValeur + AMultiple - 1) / AMultiple * AMultiple;
}

inline Integer ArrondirEntier(Integer AValeur, Integer AMultiple)
{
    return AMultiple <= 1 ? AValeur : (AValeur + AMultiple - 1) / AMultiple * AMultiple;
}

inline Byte* Decaler(void* AAdresse, std::size_t ADecalage)
{
    return static_cast<Byte*>(AAdresse) + ADecalage;
}

inline const Byte* Decaler(const void* AAdresse, std::size_t ADecalage)
{
    return static_cast<const Byte*>(AAdresse) + ADecalage;
}

// A dynamic array of elements counted by element: how a length read from a
// stream is bounded before the array is made.
inline void VerifierLongueurTableau(IFormatter* AFormateur, Int64 ANombreOctets)
{
    TStream* flux = AFormateur->GetFlux();
    const Int64 taille = flux ? flux->Size() : 0;
    if (ANombreOctets < 0 || ANombreOctets > 4 * taille)
        throw Exception(RS_SysConst::SReadError);
}

[[noreturn]] inline void LeverNonTransportable(const QString& ANomType)
{
    throw EInvalidOpException(RS_ParametresSerialisation::SValeurNonTransportable, {ANomType});
}

// Dynamic arrays read from a stream without a C++ type: a shared block of
// elements in the element serializer's form.
using TTableauGenerique = std::shared_ptr<TStockageElements>;

inline const TAccesTableauDynamique* AccesTableauGenerique()
{
    static const TAccesTableauDynamique acces{
        [](const void* p) {
            const TTableauGenerique& t = *static_cast<const TTableauGenerique*>(p);
            return t ? t->Nombre() : 0;
        },
        [](void* p, Integer i) { return (*static_cast<TTableauGenerique*>(p))->Element(i); },
        [](const void* p, Integer i) -> const void* { return (*static_cast<const TTableauGenerique*>(p))->Element(i); },
        [](void* p, Integer n, ISerialisateurParametre* element) {
            TTableauGenerique& t = *static_cast<TTableauGenerique*>(p);
            if (n <= 0)
                t.reset();
            else
                t = std::make_shared<TStockageElements>(Ref<ISerialisateurParametre>(element), n);
        },
        [](const void* p) { return static_cast<const TTableauGenerique*>(p)->use_count() > 1; },
    };
    return &acces;
}

} // namespace cv_parametres
