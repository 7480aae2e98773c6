#pragma once
// Grade entries and grade tables: one entry per student, with the flags that
// decide how it counts in an average, and the counts of the entries that do.

#include "compat/rtl/Types.h"
#include "model/notes/Type_Coefficient.h"
#include "model/notes/Type_Note.h"

#include <QList>

#include <memory>
#include <vector>

struct TypeNoteEx
{
    TypeNote Note = 0;
    TypeNote Bareme = 0;
    TypeNote BaremeReferent = 0;
    // Note / Bareme, or the special value of Note.
    TypeNote NoteSurUn = 0;
    TypeCoefficient Coefficient = 0;
    bool FacultatifBonus = false;
    bool FacultatifNote = false;
    bool SiSuperieureA10 = false;
    bool RamenerSurBaremeRef = false;
    bool AIgnorer = false;
    Cardinal Numero = 0;

    // The entry of an absent student: an empty grade, everything else zero.
    static TypeNoteEx Vide()
    {
        TypeNoteEx e;
        e.Note = NoteVide;
        e.NoteSurUn = NoteVide;
        return e;
    }
};

using TypeTableauNoteEx = std::vector<TypeNoteEx>;

// A list of entries whose item array is shared between copies and made
// private before the first write.
class TypeListeNoteEx
{
public:
    Integer Count() const { return FCount; }
    Integer Capacite() const { return FItems ? Integer(FItems->size()) : 0; }

    void Append(const TypeNoteEx& AItem);
    void Assign(const TypeListeNoteEx& ASource);
    // Room for ACapacite items without growing; never shrinks.
    void Reserver(Integer ACapacite);
    // A negative position counts from the end; outside the list raises the
    // range error.
    TypeNoteEx Items(Integer AIndex) const;
    void SetItems(Integer AIndex, const TypeNoteEx& AItem);
    const TypeNoteEx& GetVal(Integer AIndex) const { return (*FItems)[size_t(AIndex)]; }
    TypeTableauNoteEx _ItemsByRef() const;
    void Clear();
    // No item, the storage kept for the next ones.
    void Vider() { FCount = 0; }

    const TypeNoteEx* begin() const { return FItems ? FItems->data() : nullptr; }
    const TypeNoteEx* end() const { return FItems ? FItems->data() + FCount : nullptr; }

private:
    Integer IndiceVerifie(Integer AIndex) const;
    void RendrePrive();

    Integer FCount = 0;
    std::shared_ptr<TypeTableauNoteEx> FItems;
};

class TypeTableauDeNotes
{
public:
    static TypeTableauDeNotes Create(const TypeTableauDeNotes& ASource);

    void InvaliderCaches() { FCachesInvalides = true; }
    void AjouterNoteEx(const TypeNoteEx& ANote);
    Integer IndiceDeNumero(Cardinal ANumero) const;
    TypeNote NoteDeNumero(Cardinal ANumero) const;
    TypeNote BonusDeNumero(Cardinal ANumero) const;
    TypeNoteEx NoteExDeNumero(Cardinal ANumero) const;
    Integer NombreNotes() const;
    Integer NombreNotesFacultativesBonus() const;
    Integer NombreNotesFacultativesNotes() const;
    Integer NombreNotesComptees() const;
    bool SansNoteNiFacultativeNote() const;
    Integer Count() const { return Liste.Count(); }

    TypeListeNoteEx Liste;

private:
    void RecompterCaches() const;

    mutable Integer FCacheNombreNotes = 0;
    mutable Integer FCacheNombreNotesFacultativesBonus = 0;
    mutable Integer FCacheNombreNotesFacultativesNotes = 0;
    mutable bool FCachesInvalides = false;
};

using TypeTableauxDeNotes = QList<TypeTableauDeNotes>;

// An entry counts when it is not ignored and its grade is a number.
inline bool NoteExComptee(const TypeNoteEx& ANote)
{
    return !ANote.AIgnorer && NoteEstUneValeur(ANote.Note);
}
