#pragma once
// The letter templates shared by the products, with the predefined templates
// protected from deletion in memory.

#include "model/TableCP_LettreType.decl.h"
#include "model/TableCP_FichierExterne.h"
#include "model/TableCP_SMSType.h"
#include "model/TableOB_Entete.h"

// The kinds of external file of letter templates, and of the originals
// shipped with the program.
inline constexpr Cardinal CGenreFichierExterneLettreType = 2;
inline constexpr Cardinal CGenreFichierExterneOriginauxLettreType = 11;

class TXiLettreTypeCP : public TXiLettreTypeCP_Base
{
    CV_CLASSE(TXiLettreTypeCP, TXiLettreTypeCP_Base)

    using TXiLettreTypeCP_Base::TXiLettreTypeCP_Base;

    TCardinalDynArray ListeParGenreEtCategorie(Integer AGenreDestinataire, Integer ACategorie,
                                               const TypeProduitsMessage& AProduits) const
    {
        TypeLettreTypeCP cle;
        cle._GenreDestinataire = AGenreDestinataire;
        cle._Categorie = ACategorie;
        return ListeParGenreCategorieEtProduits(IndexGenreCategorieLibelle(), cle, AProduits);
    }
    // Some template, N itself included, names N's Ident as its next one.
    bool EstLettreTypeSuivante(Cardinal ANumero) const;

    // The template exists and its file is known among the letter templates.
    bool FichierLettreTypeExiste(Cardinal ANumero) const;
    static QString NomFichierLettreType(const QString& ALibelle) { return ALibelle; }

    virtual bool EstModeleMotDePasse(Cardinal) const { return false; }
};
