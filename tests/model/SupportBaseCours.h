#pragma once
// A base of every model table whose references by kind are associated as
// the product's base associates them: modifiers to user copies or
// resources, administered persons to group copies or user copies.

#include "model/SupportBaseModele.h"
#include "model/TableOB_CopieGroupeUtilisateur.h"
#include "model/TableOB_CopieUtilisateur.h"
#include "model/TableOB_Ressource.h"
#include "model/Type_Administre.h"

class TBaseCoursEssai : public TBaseModeleEssai
{
    CV_CLASSE(TBaseCoursEssai, TBaseModeleEssai)

    TBaseCoursEssai() = default;

protected:
    void DeclarerAssociations() override
    {
        Associations()->Ajouter(TypeInfo<TypeGenreModifiant>(), {Objet<TXiCopieUtilisateur>(), Objet<TXiRessource>()});
        Associations()->Ajouter(TypeInfo<TypeGenreAdministre>(), {Objet<TXiCopieGroupeUtilisateur>(), Objet<TXiCopieUtilisateur>()});
    }
};
