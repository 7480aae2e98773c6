#pragma once
// A session of a course, named by the course and a week, and the sorted set
// of sessions. The comparer, equality and hash of sessions are declared on
// the type at start-up, so that generic sorted sets and hash containers of
// sessions share one order.

#include "core/calendar/Type_Domaine.h"
#include "core/containers/EnsembleValeurs.h"
#include "core/serialization/Comparateurs.h"

#include <QHashFunctions>
#include <QList>

struct TypeSeance
{
    TypeNumeroCycle Semaine = 0;
    Cardinal NumeroCours = 0;

    void Init(Cardinal ANumeroCours, TypeNumeroCycle ASemaine)
    {
        NumeroCours = ANumeroCours;
        Semaine = ASemaine;
    }
    static TypeSeance Create(Cardinal ANumeroCours, TypeNumeroCycle ASemaine)
    {
        TypeSeance s;
        s.Init(ANumeroCours, ASemaine);
        return s;
    }
    friend bool operator==(const TypeSeance& A, const TypeSeance& B)
    {
        return A.NumeroCours == B.NumeroCours && A.Semaine == B.Semaine;
    }
    // By course, then by week.
    friend bool operator<(const TypeSeance& A, const TypeSeance& B)
    {
        return A.NumeroCours != B.NumeroCours ? A.NumeroCours < B.NumeroCours : A.Semaine < B.Semaine;
    }
};
CV_ENREGISTREMENT(TypeSeance, Semaine, NumeroCours)

// -1, 0 or 1 in the order above.
Integer ComparerSeances(const TypeSeance& A, const TypeSeance& B);
// The course shifted left by 8 bits, the week in the low 8 bits.
inline size_t qHash(const TypeSeance& ASeance, size_t ASeed = 0)
{
    return ::qHash(quint32((ASeance.NumeroCours << 8) | ASeance.Semaine), ASeed);
}

class TComparerSeance : public TComparerDecl
{
public:
    TComparateur_ GetComparateur() const override;
};

// Distinct sessions in ascending order, copied by value.
struct TypeEnsembleSeance : TEnsembleValeurs<TypeEnsembleSeance, TypeSeance, TOrdreNaturel<TypeSeance>>
{
};

// Declares the comparer of sessions on their type (module start).
void InitialiserUnite_Type_Seance();
