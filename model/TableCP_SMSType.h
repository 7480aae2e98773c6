#pragma once
// The SMS templates shared by the products, with the predefined templates
// protected in memory: neither changed nor deleted.

#include "model/TableCP_SMSType.decl.h"

// The articles of an index walked on its first two key fields whose products
// share one with the given set, in index order.
template <class T>
TCardinalDynArray ListeParGenreCategorieEtProduits(TIndexComparaison<T>* AIndex, const T& ACle,
                                                  const TypeProduitsMessage& AProduits)
{
    TCardinalDynArray resultat;
    for (Cardinal n : AIndex->GetNumerosArticles(ACle, 2)) {
        const T* article = static_cast<const T*>(TCustomXi::ContenuArticle(AIndex->Table(), n));
        if (!(article->ProduitsUtilisateurs * AProduits).EstVide())
            resultat.append(n);
    }
    return resultat;
}

class TXiSMSTypeCP : public TXiSMSTypeCP_Base
{
    CV_CLASSE(TXiSMSTypeCP, TXiSMSTypeCP_Base)

    TXiSMSTypeCP() = default;

    // In name order, the templates of that kind and category seen by one of
    // the products.
    TCardinalDynArray ListeParGenreEtCategorie(Integer AGenreDestinataire, Integer ACategorie,
                                               const TypeProduitsMessage& AProduits) const
    {
        TypeSMSTypeCP cle;
        cle._GenreDestinataire = AGenreDestinataire;
        cle._Categorie = ACategorie;
        return ListeParGenreCategorieEtProduits(IndexGenreCategorieLibelle(), cle, AProduits);
    }

    // The product says which templates send a login and a password.
    virtual bool EstModeleMotDePasse(Cardinal) const { return false; }
};
