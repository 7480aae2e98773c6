#include "core/object/AllocateurParBloc.h"

#include <cstdlib>

namespace {
constexpr Integer TailleEnTete = Integer(sizeof(TypeBlocMemoire));
static_assert(sizeof(TypeBlocMemoire) == 24, "a block header is three words");

Integer ArrondirA8(Integer n)
{
    return (n + 7) / 8 * 8;
}
} // namespace

TAllocateurParBloc::TAllocateurParBloc(Integer tailleElement, Integer nbElementsPremierBloc)
    : FTailleBloc(ArrondirA8(qMax(tailleElement, 1))), FNbElementsProchaineAlloc(qMax(nbElementsPremierBloc, 1))
{
}

TAllocateurParBloc::~TAllocateurParBloc()
{
    TAllocateurParBloc::Clear();
}

void TAllocateurParBloc::AjouterSlotProprietaire(Integer position)
{
    FOffsetOwner = ArrondirA8(position);
    FTailleBloc = FOffsetOwner + 8;
}

void* TAllocateurParBloc::Allouer()
{
    void* element;
    if (FAddrRecyclage) {
        element = FAddrRecyclage;
        FAddrRecyclage = *static_cast<void**>(FAddrRecyclage);
    } else {
        if (FNbElemsAvantNouvelleAlloc == 0) {
            const Integer n = FNbElementsProchaineAlloc;
            auto* bloc = static_cast<TypeBlocMemoire*>(std::malloc(std::size_t(TailleEnTete) + std::size_t(FTailleBloc) * std::size_t(n)));
            if (!bloc)
                throw std::bad_alloc();
            bloc->Adresse = reinterpret_cast<char*>(bloc) + TailleEnTete;
            bloc->NbElems = n;
            bloc->BlocPrecedent = FDernierBloc;
            FDernierBloc = bloc;
            FAddrElementLibre = bloc->Adresse;
            FNbElemsAvantNouvelleAlloc = n;
            FNbElementsProchaineAlloc = n + n / 2 + 1;
        }
        element = FAddrElementLibre;
        FAddrElementLibre = static_cast<char*>(FAddrElementLibre) + FTailleBloc;
        --FNbElemsAvantNouvelleAlloc;
    }
    ++FNbElemsAlloues;
    if (FOffsetOwner)
        Proprietaire(element) = this;
    return element;
}

void TAllocateurParBloc::Relacher(void* element)
{
    if (FOffsetOwner)
        Proprietaire(element) = nullptr;
    *static_cast<void**>(element) = FAddrRecyclage;
    FAddrRecyclage = element;
    --FNbElemsAlloues;
}

void TAllocateurParBloc::Clear()
{
    while (FDernierBloc) {
        TypePtrBlocMemoire bloc = FDernierBloc;
        FDernierBloc = bloc->BlocPrecedent;
        FNbElementsProchaineAlloc = bloc->NbElems;
        std::free(bloc);
    }
    FAddrRecyclage = nullptr;
    FAddrElementLibre = nullptr;
    FNbElemsAvantNouvelleAlloc = 0;
    FNbElemsAlloues = 0;
}
