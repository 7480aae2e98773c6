#pragma once
// Functional rights of a user group: numbered permissions that screens,
// menus and services ask before they offer an operation. A group stores
// them per business client as the 32-byte image of the set; the rest of the
// program reads them as a record of flags.

#include "admin/Types_BaseUtilisateurs.decl.h"

#include "compat/rtl/Sets.h"
#include "compat/rtl/Types.h"

#include <array>

// A right number, 1 to 255.
using TypeDroitGroupeUtilisateurs = Byte;
// Right n is bit (n mod 8) of byte (n div 8); bit 0 of byte 0 is never used.
using TypeDroitsGroupeUtilisateurs = TEnsembleIntervalle<1, 255>;
static_assert(TypeDroitsGroupeUtilisateurs::TailleOctets == 32);

inline constexpr int CNombreIndicateursDroitsFonctionnels = 106;

// One flag per right that the program asks; CDroitsDesIndicateurs gives the
// right of each flag.
struct TypeIndicateursDroitsFonctionnels
{
    std::array<Boolean, CNombreIndicateursDroitsFonctionnels> Indicateurs{};

    Boolean& operator[](int AIndice) { return Indicateurs.at(std::size_t(AIndice)); }
    Boolean operator[](int AIndice) const { return Indicateurs.at(std::size_t(AIndice)); }
    friend bool operator==(const TypeIndicateursDroitsFonctionnels&, const TypeIndicateursDroitsFonctionnels&) = default;
};

// The right of each flag, by flag index; the one table both conversions use.
inline constexpr std::array<TypeDroitGroupeUtilisateurs, CNombreIndicateursDroitsFonctionnels>
    CDroitsDesIndicateurs = {
        1,   3,   4,   5,   100, 102, 101, 50,  51,  52,  53,  6,   7,   8,   9,   10,  11,  12,
        13,  14,  15,  16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  33,  28,  103,
        55,  30,  31,  32,  56,  57,  58,  59,  34,  35,  42,  67,  60,  68,  61,  62,  63,  64,
        65,  36,  37,  38,  39,  40,  66,  41,  69,  43,  44,  45,  46,  153, 47,  70,  48,  49,
        71,  72,  151, 73,  152, 74,  154, 155, 156, 157, 158, 159, 160, 161, 75,  76,  77,  78,
        79,  162, 163, 164, 80,  165, 166, 81,  167, 168, 169, 170, 82,  171, 172, 220,
};

// The flag of a right, or -1 for a right without a flag.
int IndicateurDuDroit(TypeDroitGroupeUtilisateurs ADroit);

TypeIndicateursDroitsFonctionnels DroitsEnIndicateurs(const TypeDroitsGroupeUtilisateurs& ADroits);
// Rights without a flag are absent from the result.
TypeDroitsGroupeUtilisateurs IndicateursEnDroits(const TypeIndicateursDroitsFonctionnels& AIndicateurs);

// Always 32 bytes.
TBytes DroitsEnTableau(const TypeDroitsGroupeUtilisateurs& ADroits);
// The first 32 bytes of the stored array; bytes the array lacks (a new
// group's array is empty) count as no right.
TypeDroitsGroupeUtilisateurs TableauEnDroits(const TBytes& ATableau);

// The rights of a new group of the access level, for the timetable client.
TypeDroitsGroupeUtilisateurs DroitsParDefautDeGenreAutorisation(TypeGenreAutorisation AGenre);

// The rights from ADebut to AFin, both included.
TypeDroitsGroupeUtilisateurs DroitsDeAa(int ADebut, int AFin);
