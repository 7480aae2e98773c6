#pragma once
// A growable table of unsigned 32-bit numbers (article numbers, component
// numbers), kept sorted without duplicates (InsererTrie) or filled in any
// order (Ajouter), written to and read from a formatter as a serializable
// object.
//
// Positions of ChercherTrie, Chercher and InsererTrie count from 1; GetIndice
// takes a position counted from 0. The owner frees the table.

#include "core/serialization/ObjetSerialisable.h"

#include "core/object/Instanciateurs.h"

#include <vector>

class TTableauIndices : public TObjetSerialisable
{
    CV_CLASSE(TTableauIndices, TObjetSerialisable)

    // Every creator of the system passes 16.
    explicit TTableauIndices(Integer AIncrementTaille = 16);
    ~TTableauIndices() override;

    void Vider();
    Integer NbIndices() const { return FNbIndices; }
    Integer Taille() const { return FTaille; }
    Integer IncrementTaille() const { return FIncrementTaille; }
    // ERangeError outside 0..NbIndices-1.
    Cardinal GetIndice(Integer AIndex) const;

    // Binary search in a sorted table: found or not, APosition is where the
    // value is or belongs (from 1).
    Boolean ChercherTrie(Cardinal AValeur, Integer& APosition) const;
    // The first position (from 1) holding the value, by a walk from the start.
    Boolean Chercher(Cardinal AValeur, Integer& APosition) const;
    // False when the value was already there.
    Boolean InsererTrie(Cardinal AValeur);
    Boolean Ajouter(Cardinal AValeur);
    // Keeps the first occurrence of each number, in order.
    virtual void SupprimerDoublons();
    void Copier(const TTableauIndices* ATableau);
    void AjouterTableau(const TTableauIndices* ATableau);

    // The count, then each number.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // Only the instanciator of its own, under IInstanciateur.
    static void DeclarerInstanciateurs(TClass AClasse, const Ref<IMetaInfoClasse>& AMetaInfoClasse);

private:
    // Capacity for one more number; the growth step counts as at least 1,
    // whatever the table was created with.
    void Agrandir();
    Integer Pas() const { return FIncrementTaille > 0 ? FIncrementTaille : 1; }
    void Reallouer(Integer ATaille);

    Integer FTaille = 0;
    Integer FNbIndices = 0;
    Integer FIncrementTaille;
    std::vector<Cardinal> FIndices; // FTaille numbers; the first FNbIndices hold values
};

class TInstanciateurTableauIndices : public TCustomInstanciateur
{
    CV_CLASSE(TInstanciateurTableauIndices, TCustomInstanciateur)

    explicit TInstanciateurTableauIndices(TClass AClasse) : TCustomInstanciateur(AClasse) {}

    // A new table of the class with a growth step of 16.
    TObject* CreerInstance() override;
};

// Declares the table's class with its instanciator.
void InitialiserUnite_TableauIndices();
