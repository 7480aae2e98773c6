#include "model/notes/Type_NoteEx.h"

#include "compat/rtl/Exceptions.h"

void TypeListeNoteEx::RendrePrive()
{
    if (FItems && FItems.use_count() > 1)
        FItems = std::make_shared<TypeTableauNoteEx>(*FItems);
}

void TypeListeNoteEx::Append(const TypeNoteEx& AItem)
{
    if (!FItems || Integer(FItems->size()) <= FCount) {
        const Integer capacite = FCount <= 7 ? 8 : FCount + FCount / 2;
        auto nouveau = std::make_shared<TypeTableauNoteEx>(size_t(capacite));
        if (FItems)
            std::copy(FItems->begin(), FItems->begin() + FCount, nouveau->begin());
        FItems = std::move(nouveau);
    } else
        RendrePrive();
    (*FItems)[size_t(FCount)] = AItem;
    ++FCount;
}

void TypeListeNoteEx::Assign(const TypeListeNoteEx& ASource)
{
    FCount = ASource.FCount;
    FItems = ASource.FItems ? std::make_shared<TypeTableauNoteEx>(*ASource.FItems) : nullptr;
}

void TypeListeNoteEx::Reserver(Integer ACapacite)
{
    if (ACapacite <= Capacite())
        return;
    auto nouveau = std::make_shared<TypeTableauNoteEx>(size_t(ACapacite));
    if (FItems)
        std::copy(FItems->begin(), FItems->begin() + FCount, nouveau->begin());
    FItems = std::move(nouveau);
}

Integer TypeListeNoteEx::IndiceVerifie(Integer AIndex) const
{
    const Integer i = AIndex < 0 ? AIndex + FCount : AIndex;
    if (i < 0 || i >= FCount)
        throw ERangeError();
    return i;
}

TypeNoteEx TypeListeNoteEx::Items(Integer AIndex) const
{
    return (*FItems)[size_t(IndiceVerifie(AIndex))];
}

void TypeListeNoteEx::SetItems(Integer AIndex, const TypeNoteEx& AItem)
{
    const Integer i = IndiceVerifie(AIndex);
    RendrePrive();
    (*FItems)[size_t(i)] = AItem;
}

TypeTableauNoteEx TypeListeNoteEx::_ItemsByRef() const
{
    return FItems ? TypeTableauNoteEx(FItems->begin(), FItems->begin() + FCount) : TypeTableauNoteEx();
}

void TypeListeNoteEx::Clear()
{
    FCount = 0;
    FItems.reset();
}

TypeTableauDeNotes TypeTableauDeNotes::Create(const TypeTableauDeNotes& ASource)
{
    TypeTableauDeNotes t;
    t.Liste.Assign(ASource.Liste);
    t.FCachesInvalides = true;
    return t;
}

void TypeTableauDeNotes::AjouterNoteEx(const TypeNoteEx& ANote)
{
    Liste.Append(ANote);
    FCachesInvalides = true;
}

Integer TypeTableauDeNotes::IndiceDeNumero(Cardinal ANumero) const
{
    Integer i = 0;
    for (const TypeNoteEx& e : Liste) {
        if (e.Numero == ANumero)
            return i;
        ++i;
    }
    return -1;
}

TypeNote TypeTableauDeNotes::NoteDeNumero(Cardinal ANumero) const
{
    const Integer i = IndiceDeNumero(ANumero);
    return i < 0 ? NoteVide : Liste.GetVal(i).Note;
}

TypeNote TypeTableauDeNotes::BonusDeNumero(Cardinal ANumero) const
{
    const Integer i = IndiceDeNumero(ANumero);
    return i < 0 ? 0.0 : Liste.GetVal(i).Note;
}

TypeNoteEx TypeTableauDeNotes::NoteExDeNumero(Cardinal ANumero) const
{
    const Integer i = IndiceDeNumero(ANumero);
    return i < 0 ? TypeNoteEx::Vide() : Liste.GetVal(i);
}

void TypeTableauDeNotes::RecompterCaches() const
{
    if (!FCachesInvalides)
        return;
    FCacheNombreNotes = 0;
    FCacheNombreNotesFacultativesBonus = 0;
    FCacheNombreNotesFacultativesNotes = 0;
    for (const TypeNoteEx& e : Liste) {
        if (!NoteExComptee(e))
            continue;
        if (e.FacultatifBonus)
            ++FCacheNombreNotesFacultativesBonus;
        else if (e.FacultatifNote)
            ++FCacheNombreNotesFacultativesNotes;
        else
            ++FCacheNombreNotes;
    }
    FCachesInvalides = false;
}

Integer TypeTableauDeNotes::NombreNotes() const
{
    RecompterCaches();
    return FCacheNombreNotes;
}

Integer TypeTableauDeNotes::NombreNotesFacultativesBonus() const
{
    RecompterCaches();
    return FCacheNombreNotesFacultativesBonus;
}

Integer TypeTableauDeNotes::NombreNotesFacultativesNotes() const
{
    RecompterCaches();
    return FCacheNombreNotesFacultativesNotes;
}

Integer TypeTableauDeNotes::NombreNotesComptees() const
{
    RecompterCaches();
    return FCacheNombreNotes + FCacheNombreNotesFacultativesBonus + FCacheNombreNotesFacultativesNotes;
}

bool TypeTableauDeNotes::SansNoteNiFacultativeNote() const
{
    RecompterCaches();
    return FCacheNombreNotes == 0 && FCacheNombreNotesFacultativesNotes == 0;
}
