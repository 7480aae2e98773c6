#pragma once
// The parameter serializer of a type: from its type information (the rule of
// the service descriptions) or from its C++ type.

#include "core/serialization/SerialisateurRecord.h"
#include "core/serialization/SerialisateursSimples.h"
#include "core/serialization/SerialisateursTableaux.h"


// From type information alone: the rule of the service descriptions (raw by
// storage width for ordinals, floats, sets, GUID, records field by field,
// arrays, strings...); nil for a type the rule does not cover. Typed
// interfaces and dynamic arrays are handled through the operations their
// type information carries; one without them is described, but its values
// cannot be handled (SerialisateurPour needs no information for them).
Ref<ISerialisateurParametre> SerialisateurDeType(PTypeInfo AType);
Ref<ISerialisateurParametre> CreerSerialisateurTableauOuvert(const Ref<ISerialisateurParametre>& AElement);

namespace cv_detail {

template <class T>
struct EstRef : std::false_type {};
template <class I>
struct EstRef<Ref<I>> : std::true_type
{
    using Interface = I;
};

template <class T>
struct EstTableauDynamique : std::false_type {};
template <class E>
struct EstTableauDynamique<QList<E>> : std::true_type
{
    using Element = E;
};
template <class E>
struct EstTableauDynamique<std::vector<E>> : std::true_type
{
    using Element = E;
};

template <class T>
struct EstTableauFixe : std::false_type {};
template <class E, std::size_t N>
struct EstTableauFixe<std::array<E, N>> : std::true_type
{
    using Element = E;
    static constexpr Integer Nombre = Integer(N);
};

template <class T>
struct EstTableauOuvert : std::false_type {};
template <class E>
struct EstTableauOuvert<TTableauOuvertDistant<E>> : std::true_type
{
    using Element = E;
};

template <class T>
constexpr bool EstObjet = std::is_pointer_v<T> && std::is_base_of_v<TObject, std::remove_cv_t<std::remove_pointer_t<T>>>;
} // namespace cv_detail

// The serializer of a value of C++ type T (a parameter, a result, an
// element): nil when no kind carries T.
template <class T>
Ref<ISerialisateurParametre> SerialisateurPour()
{
    using V = std::remove_cv_t<T>;
    if constexpr (cv_detail::EstRef<V>::value) {
        using I = typename cv_detail::EstRef<V>::Interface;
        auto* s = Nouveau<TSerialisateurParametreInterface>(I::IID);
        s->DefinirForme(FormeDe<V>(), cv_detail::AccesInterfaceDe<I>());
        return Ref<ISerialisateurParametre>(s);
    } else if constexpr (cv_detail::EstObjet<V>) {
        auto* s = Nouveau<TSerialisateurParametreObject>();
        s->DefinirForme(cv_detail::AccesObjetDe<std::remove_cv_t<std::remove_pointer_t<V>>>());
        return Ref<ISerialisateurParametre>(s);
    } else if constexpr (std::is_same_v<V, QByteArray>) {
        Ref<ISerialisateurParametre> element = SerialisateurPour<Byte>();
        auto* s = Nouveau<TSerialisateurParametreTableauDynamique>(element);
        s->DefinirForme(FormeDe<V>(), cv_detail::AccesOctets());
        return Ref<ISerialisateurParametre>(s);
    } else if constexpr (cv_detail::EstTableauDynamique<V>::value) {
        using E = typename cv_detail::EstTableauDynamique<V>::Element;
        Ref<ISerialisateurParametre> element = SerialisateurPour<E>();
        if (!element)
            return {};
        auto* s = Nouveau<TSerialisateurParametreTableauDynamique>(element);
        s->DefinirForme(FormeDe<V>(), cv_detail::AccesTableauDe<V, E>());
        return Ref<ISerialisateurParametre>(s);
    } else if constexpr (cv_detail::EstTableauFixe<V>::value) {
        using E = typename cv_detail::EstTableauFixe<V>::Element;
        static_assert(sizeof(V) == sizeof(E) * cv_detail::EstTableauFixe<V>::Nombre);
        Ref<ISerialisateurParametre> element = SerialisateurPour<E>();
        if (!element)
            return {};
        return NouveauRef<ISerialisateurParametre, TSerialisateurParametreTableauTailleFixe>(cv_detail::EstTableauFixe<V>::Nombre, element);
    } else if constexpr (cv_detail::EstTableauOuvert<V>::value) {
        using E = typename cv_detail::EstTableauOuvert<V>::Element;
        static_assert(sizeof(V) == sizeof(TypeTableauOuvert));
        Ref<ISerialisateurParametre> element = SerialisateurPour<E>();
        if (!element)
            return {};
        return CreerSerialisateurTableauOuvert(element);
    } else {
        Ref<ISerialisateurParametre> s = SerialisateurDeType(TypeInfo<V>());
        if (!s)
            return s;
        // The C++ form of the value where it is not the stored image.
        if (auto* raw = dynamic_cast<TSerialisateurParametreRaw*>(ObjetDe(s))) {
            if constexpr (std::is_trivially_copyable_v<V>)
                raw->DefinirForme(FormeDe<V>());
        } else if (auto* record = dynamic_cast<TSerialisateurParametreRecord*>(ObjetDe(s))) {
            record->DefinirForme(FormeDe<V>());
        }
        return s;
    }
}
