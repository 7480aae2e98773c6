#include "core/valeurs/TableauIndices.h"

#include "core/valeurs/LectureBornee.h"

#include "core/containers/ConteneursValeurs.h"

#include <algorithm>

TTableauIndices::TTableauIndices(Integer AIncrementTaille)
    : TObjetSerialisable(TLiberation::ParLeProprietaire), FIncrementTaille(AIncrementTaille)
{
}

TTableauIndices::~TTableauIndices()
{
    Vider();
}

void TTableauIndices::Vider()
{
    FIndices = std::vector<Cardinal>();
    FTaille = 0;
    FNbIndices = 0;
}

void TTableauIndices::Reallouer(Integer ATaille)
{
    FTaille = ATaille;
    FIndices.resize(std::size_t(ATaille));
}

void TTableauIndices::Agrandir()
{
    if (FNbIndices == FTaille)
        Reallouer(FTaille + Pas());
}

Cardinal TTableauIndices::GetIndice(Integer AIndex) const
{
    if (AIndex < 0 || AIndex >= FNbIndices)
        LeverErreurEtendue();
    return FIndices[std::size_t(AIndex)];
}

Boolean TTableauIndices::ChercherTrie(Cardinal AValeur, Integer& APosition) const
{
    if (FNbIndices == 0) {
        APosition = 1;
        return false;
    }
    // Positions from 1: the number at M is FIndices[M - 1].
    Integer L = 0;
    Integer R = FNbIndices + 1;
    while (L + 1 < R) {
        const Integer M = (L + R) / 2;
        const Cardinal v = FIndices[std::size_t(M - 1)];
        if (v >= AValeur)
            R = M;
        if (AValeur >= v)
            L = M;
    }
    APosition = R;
    return R <= FNbIndices && FIndices[std::size_t(R - 1)] == AValeur;
}

Boolean TTableauIndices::Chercher(Cardinal AValeur, Integer& APosition) const
{
    for (Integer i = 0; i < FNbIndices; ++i) {
        if (FIndices[std::size_t(i)] == AValeur) {
            APosition = i + 1;
            return true;
        }
    }
    return false;
}

Boolean TTableauIndices::InsererTrie(Cardinal AValeur)
{
    Integer position = 0;
    if (ChercherTrie(AValeur, position))
        return false;
    Agrandir();
    auto debut = FIndices.begin() + (position - 1);
    std::move_backward(debut, FIndices.begin() + FNbIndices, FIndices.begin() + FNbIndices + 1);
    *debut = AValeur;
    ++FNbIndices;
    return true;
}

Boolean TTableauIndices::Ajouter(Cardinal AValeur)
{
    Agrandir();
    FIndices[std::size_t(FNbIndices)] = AValeur;
    ++FNbIndices;
    return true;
}

void TTableauIndices::SupprimerDoublons()
{
    TTableauIndices* uniques = Nouveau<TTableauIndices>(16);
    try {
        for (Integer i = 0; i < FNbIndices; ++i) {
            Integer position = 0;
            if (!uniques->Chercher(FIndices[std::size_t(i)], position))
                uniques->Ajouter(FIndices[std::size_t(i)]);
        }
        Vider();
        AjouterTableau(uniques);
    } catch (...) {
        Liberer(uniques);
        throw;
    }
    Liberer(uniques);
}

void TTableauIndices::Copier(const TTableauIndices* ATableau)
{
    if (ATableau == this)
        return;
    Vider();
    if (!ATableau)
        return;
    FIndices = ATableau->FIndices;
    FTaille = ATableau->FTaille;
    FNbIndices = ATableau->FNbIndices;
}

void TTableauIndices::AjouterTableau(const TTableauIndices* ATableau)
{
    if (!ATableau)
        return;
    if (FTaille == 0) {
        Copier(ATableau);
        return;
    }
    const Integer ajoutes = ATableau->FNbIndices;
    if (ajoutes == 0)
        return;
    // Read before growing: the other table may be this one.
    const std::vector<Cardinal> autres(ATableau->FIndices.begin(), ATableau->FIndices.begin() + ajoutes);
    const Int64 voulu = Int64(FNbIndices) + ajoutes;
    Int64 taille = FTaille;
    if (taille < voulu)
        taille += (voulu - taille + Pas() - 1) / Pas() * Pas();
    if (taille > MaxInt)
        throw ERangeError();
    Reallouer(Integer(taille));
    std::copy(autres.begin(), autres.end(), FIndices.begin() + FNbIndices);
    FNbIndices += ajoutes;
}

void TTableauIndices::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireEntier(FNbIndices);
    for (Integer i = 0; i < FNbIndices; ++i)
        AFormateur->EcrireCardinal(FIndices[std::size_t(i)]);
}

void TTableauIndices::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    Vider();
    if (FIncrementTaille == 0)
        FIncrementTaille = 16;
    Integer nombre = 0;
    AFormateur->LireEntier(nombre);
    cv_valeurs::VerifierCompteLu(AFormateur, nombre, 4);
    if (nombre == 0)
        return;
    const Int64 pas = Pas();
    const Int64 taille = (Int64(nombre) + pas - 1) / pas * pas;
    Reallouer(Integer(std::min<Int64>(taille, MaxInt)));
    // A number counts once read: a read that fails with errors off ends
    // the table there, holding only what the stream gave.
    for (Integer i = 0; i < nombre; ++i) {
        if (AFormateur->LireCardinal(FIndices[std::size_t(i)]) < 0)
            return;
        FNbIndices = i + 1;
    }
}

void TTableauIndices::DeclarerInstanciateurs(TClass AClasse, const Ref<IMetaInfoClasse>& AMetaInfoClasse)
{
    if (!AMetaInfoClasse)
        return;
    AMetaInfoClasse->AjouterExtension(IInstanciateur::IID, Nouveau<TInstanciateurTableauIndices>(AClasse));
}

TObject* TInstanciateurTableauIndices::CreerInstance()
{
    if (!FClasse || !FClasse->InheritsFrom(TTableauIndices::Classe()))
        return nullptr;
    // The class's parameterless constructor uses the system's step of 16.
    return FClasse->Creer();
}

void InitialiserUnite_TableauIndices()
{
    TObjetSerialisable::RedefinirDeclarerInstanciateurs(TTableauIndices::Classe(), &TTableauIndices::DeclarerInstanciateurs);
    TObjetSerialisable::DeclarerMetaInfoClasse<TTableauIndices>();
}
