#pragma once
// A paged store of integers: the block grows by pages of ten. Extraction
// takes the last value stored (last in, first out) or the first one.
//
// The process keeps one stack of base ranks: code that is about to work on
// an auxiliary base pushes the rank of the base the application was working
// on, which the base loader keeps in RangBaseCourant.

#include "compat/rtl/System.h"
#include "compat/rtl/Types.h"

#include <vector>

class TStockage : public TObject
{
    CV_CLASSE(TStockage, TObject)

    // FILO: last in, first out; otherwise first in, first out.
    explicit TStockage(bool FILO = false) : StockageFILO(FILO) {}

    static constexpr Integer TaillePage = 10;

    void Add(Integer valeur);
    // The values of another store, in the order they were stored.
    void Add(const TStockage& AAutre);

    Integer Len() const { return Nombre; }
    bool Encore() const { return Nombre > 0; }
    // ERangeError on an empty store.
    Integer Extraire();
    // The pages stay allocated.
    void Vider() { Nombre = 0; }

    Integer Nombre = 0;
    Integer NbPages = 0;
    bool StockageFILO = false;

private:
    std::vector<Integer> FTableStockage;
};

class TPile : public TStockage
{
    CV_CLASSE(TPile, TStockage)

    TPile() : TStockage(true) {}
};

// The process-wide stack of base ranks; it lives until the end of the
// program.
TPile* PileRangsBases();

// The rank of the base the application works on, 0 for the main base. The
// base loader sets it as it creates, chooses and closes bases.
Integer RangBaseCourant();
void SetRangBaseCourant(Integer ARang);

// Pushes RangBaseCourant on PileRangsBases (the base-parameters utility,
// when it is created).
void EmpilerRangBaseCourant();
