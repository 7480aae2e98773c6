#pragma once
// Block allocators: many small fixed-size elements carved out of growing
// blocks, with freed elements recycled through a free list. Allocation and
// release are constant-time; the memory manager is called once per block.
// Nothing is checked: releasing an element twice, or one from another
// allocator, is the caller's error.

#include "compat/rtl/System.h"

#include <new>
#include <type_traits>

struct TypeBlocMemoire;
using TypePtrBlocMemoire = TypeBlocMemoire*;

// Header that starts every block; the elements follow it.
struct TypeBlocMemoire
{
    void* Adresse;       // first element
    Integer NbElems;
    TypePtrBlocMemoire BlocPrecedent;
};

class TAllocateurParBloc : public TObject
{
    CV_CLASSE(TAllocateurParBloc, TObject)

    // The element size is rounded up to a multiple of 8.
    TAllocateurParBloc(Integer tailleElement, Integer nbElementsPremierBloc);
    ~TAllocateurParBloc() override;
    TAllocateurParBloc(const TAllocateurParBloc&) = delete;
    TAllocateurParBloc& operator=(const TAllocateurParBloc&) = delete;

    void* Allouer();
    void Relacher(void* element);
    virtual void Clear();

    Integer NbElemsAlloues() const { return FNbElemsAlloues; }
    Integer TailleBloc() const { return FTailleBloc; }
    Integer NbElementsProchaineAlloc() const { return FNbElementsProchaineAlloc; }
    TypePtrBlocMemoire DernierBloc() const { return FDernierBloc; }

protected:
    // Adds an owner slot (a pointer-sized word) at the end of each element.
    void AjouterSlotProprietaire(Integer position);
    Integer OffsetOwner() const { return FOffsetOwner; }
    void*& Proprietaire(void* element) const { return *reinterpret_cast<void**>(static_cast<char*>(element) + FOffsetOwner); }
    // Visits every element ever handed out (the newest block only up to its
    // first fresh element), newest block first.
    template <class F>
    void PourChaqueElementServi(F f);

private:
    TypePtrBlocMemoire FDernierBloc = nullptr;
    Integer FNbElemsAlloues = 0;
    Integer FTailleBloc;
    Integer FOffsetOwner = 0;
    Integer FNbElementsProchaineAlloc;
    Integer FNbElemsAvantNouvelleAlloc = 0;
    void* FAddrRecyclage = nullptr;
    void* FAddrElementLibre = nullptr;
};

template <class F>
void TAllocateurParBloc::PourChaqueElementServi(F f)
{
    for (TypePtrBlocMemoire bloc = FDernierBloc; bloc; bloc = bloc->BlocPrecedent) {
        Integer n = bloc->NbElems;
        if (bloc == FDernierBloc)
            n -= FNbElemsAvantNouvelleAlloc;
        char* element = static_cast<char*>(bloc->Adresse);
        for (Integer i = 0; i < n; ++i, element += FTailleBloc)
            f(static_cast<void*>(element));
    }
}

// Instances of one class on top of the raw allocator. A fresh instance is
// value-initialised in zeroed memory (the table articles rely on all-zero
// defaults); instances that need their destructor run get an owner slot so
// that Clear can tell live elements from free ones.
template <class T>
class TAllocateurRawObjects : public TAllocateurParBloc
{
public:
    TAllocateurRawObjects(Integer tailleBlocInitial, bool destructeurNecessaire)
        : TAllocateurParBloc(Integer(sizeof(T)), tailleBlocInitial), FDestructeurNecessaire(destructeurNecessaire)
    {
        static_assert(alignof(T) <= 8, "elements are aligned on at most 8 bytes");
        if (FDestructeurNecessaire || FCleanupNecessaire)
            AjouterSlotProprietaire(Integer(sizeof(T)));
    }
    ~TAllocateurRawObjects() override { Clear(); }

    T* AllouerObjet()
    {
        void* element = Allouer();
        std::memset(element, 0, sizeof(T));
        return new (element) T();
    }

    void DetruireObjet(T* objet)
    {
        if (FDestructeurNecessaire || FCleanupNecessaire)
            objet->~T();
        Relacher(objet);
    }

    void DetruireTousLesObjets()
    {
        PourChaqueElementServi([this](void* element) {
            if (Proprietaire(element)) {
                static_cast<T*>(element)->~T();
                if (Proprietaire(element))
                    Relacher(element);
            }
        });
    }

    void Clear() override
    {
        if (NbElemsAlloues() > 0 && (FDestructeurNecessaire || FCleanupNecessaire))
            DetruireTousLesObjets();
        TAllocateurParBloc::Clear();
    }

    bool DestructeurNecessaire() const { return FDestructeurNecessaire; }
    static constexpr bool CleanupNecessaire() { return !std::is_trivially_destructible_v<T>; }

private:
    bool FDestructeurNecessaire;
    static constexpr bool FCleanupNecessaire = !std::is_trivially_destructible_v<T>;
};
