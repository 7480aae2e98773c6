#pragma once
// Global pointers to the loaded bases. Some code reaches a base through a
// global variable (for the product, the current product base, read by
// GetBaseXiOB). A TMajGlobalesTablesXi declares once which globals stand for
// the base of which rank; when a base of a rank is loaded or closed, one
// MettreAJour sets or clears every global declared for that rank.
//
//   class TMajGlobalesProduit : public TMajGlobalesTablesXi
//   {
//       void DeclarerGlobales() override { DeclarerGlobale(0, &GBaseProduit); }
//   };
//   ...
//   maj->MettreAJour(0, base);      // loaded
//   maj->MettreAJour(0, nullptr);   // closed

#include "core/object/ObjetInterfacable.h"

#include <QList>

class TBaseXi;

struct IMajGlobalesTablesXi : virtual IInterface
{
    CV_INTERFACE(IMajGlobalesTablesXi, IInterface, "{0F706D64-6695-40D3-A789-D96FBB88AADE}")
    // Every global declared for ARang (and element ARang of every array of
    // globals) receives ABase; nil when the base of that rank is closed.
    virtual void MettreAJour(Integer ARang, TBaseXi* ABase) = 0;
};

class TMajGlobalesTablesXi : public TObjetInterfacable, public virtual IMajGlobalesTablesXi
{
    CV_CLASSE(TMajGlobalesTablesXi, TObjetInterfacable)
    CV_INTERFACES(TMajGlobalesTablesXi, IMajGlobalesTablesXi)

    // Infos of a global that is an array with one element per rank.
    static constexpr Integer CInfosTableauParRang = -2;

    struct TypeGlobaleXi
    {
        // The rank of the base, or CInfosTableauParRang.
        Integer Infos = 0;
        TClass ClasseXi = nullptr;
        // The global, or the first element of the array.
        TBaseXi** Pointeur = nullptr;
        // Elements of the array; 1 for a single global.
        Integer NbElements = 1;
    };

    explicit TMajGlobalesTablesXi(TLiberation ALiberation = TLiberation::ALaDerniereReference) : TObjetInterfacable(ALiberation) {}

    // Runs DeclarerGlobales.
    void Initialiser() override;

    void MettreAJour(Integer ARang, TBaseXi* ABase) override;

    const QList<TypeGlobaleXi>& Globales() const { return FGlobales; }

protected:
    virtual void DeclarerGlobales() = 0;
    // A global standing for the base of rank AInfos.
    void DeclarerGlobale(Integer AInfos, TBaseXi** APointeur);
    // An array of globals, element r standing for the base of rank r. Ranks
    // outside the array have no element and are left alone.
    void DeclarerGlobaleTableau(TBaseXi** APremier, Integer ANbElements);

private:
    QList<TypeGlobaleXi> FGlobales;
};

// ---------------------------------------------------------------------------
// The product's global: the base of rank 0.

// The current product base; nil while no base of rank 0 is loaded.
extern TBaseXi* GBaseXiOB;
inline TBaseXi* GetBaseXiOB()
{
    return GBaseXiOB;
}

class TMajGlobalesTablesXiOB : public TMajGlobalesTablesXi
{
    CV_CLASSE(TMajGlobalesTablesXiOB, TMajGlobalesTablesXi)

    explicit TMajGlobalesTablesXiOB(TLiberation ALiberation = TLiberation::ALaDerniereReference) : TMajGlobalesTablesXi(ALiberation) {}

protected:
    void DeclarerGlobales() override { DeclarerGlobale(0, &GBaseXiOB); }
};
