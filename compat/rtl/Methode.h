#pragma once
// Delphi's "procedure of object": a method bound to its object, compared by
// object and method. Closures use std::function instead.
//
//   TMethode<void(int)> m = TMethode<void(int)>::De<&TFenetre::Changer>(fenetre);
//   if (m) m(3);

#include <utility>

template <class Signature>
class TMethode;

template <class R, class... A>
class TMethode<R(A...)>
{
public:
    TMethode() = default;

    template <auto Methode, class T>
    static TMethode De(T* objet)
    {
        TMethode m;
        m.FObjet = objet;
        m.FTrampoline = &Trampoline<Methode, T>;
        return m;
    }

    explicit operator bool() const { return FTrampoline != nullptr; }
    bool Assigne() const { return FTrampoline != nullptr; }
    void* Objet() const { return FObjet; }

    R operator()(A... args) const { return FTrampoline(FObjet, std::forward<A>(args)...); }

    friend bool operator==(const TMethode& a, const TMethode& b)
    {
        return a.FObjet == b.FObjet && a.FTrampoline == b.FTrampoline;
    }

private:
    template <auto Methode, class T>
    static R Trampoline(void* objet, A... args)
    {
        return (static_cast<T*>(objet)->*Methode)(std::forward<A>(args)...);
    }

    void* FObjet = nullptr;
    R (*FTrampoline)(void*, A...) = nullptr;
};
