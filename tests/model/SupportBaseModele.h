#pragma once
// A base holding one of every table and parameter set declared in the model,
// each made once the objects it keeps exist, for tests of tables that refer
// to others.

#include "model/Declarations_model.decl.h"

#include "core/xi/BaseXi.h"

#include <algorithm>

class TBaseModeleEssai : public TBaseXi
{
    CV_CLASSE(TBaseModeleEssai, TBaseXi)

    TBaseModeleEssai() : TBaseXi(1) {}

    TObjetsDeclares Objets;

    template <class T>
    T* Objet() const
    {
        return Objets.Objet<T>();
    }

protected:
    template <class D, class F>
    void CreerDansLOrdre(QList<D> ARestants, F ACreer)
    {
        while (!ARestants.isEmpty()) {
            const auto pret = std::find_if(ARestants.begin(), ARestants.end(), [this](const D& ADeclaration) {
                return std::all_of(ADeclaration.Gardes.begin(), ADeclaration.Gardes.end(),
                                   [this](TClass AClasse) { return Objets.Contient(AClasse); });
            });
            if (pret == ARestants.end())
                throw Exception(QStringLiteral("Objets gardés introuvables"));
            ACreer(*pret);
            ARestants.erase(pret);
        }
    }
    void CreerParametres() override
    {
        CreerDansLOrdre(DeclarationsParametres_model(), [this](const TDeclarationParametres& ADeclaration) {
            TParametresBase* p = ADeclaration.Creer(Objets);
            AjouterParametres(p);
            Objets.Ajouter(ADeclaration.Classe, p);
        });
    }
    void CreerTables() override
    {
        CreerDansLOrdre(DeclarationsTables_model(), [this](const TDeclarationTable& ADeclaration) {
            TXiClientServeur_* t = ADeclaration.Creer(Objets);
            AjouterTable(t);
            Objets.Ajouter(ADeclaration.Classe, t);
        });
    }
};
