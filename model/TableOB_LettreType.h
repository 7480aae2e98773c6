#pragma once
// The product's letter templates.

#include "model/TableCP_LettreType.h"
#include "model/Type_CategorieMessage.decl.h"
#include "model/Type_GenreIndividu.h"
#include "model/Type_OrigineCreationLettreType.decl.h"

class TXiLettreType : public TXiLettreTypeCP
{
    CV_CLASSE(TXiLettreType, TXiLettreTypeCP)

    using TXiLettreTypeCP::TXiLettreTypeCP;

    // The connection letters of teachers, students, parents and internship
    // tutors (not the staff's).
    bool EstModeleMotDePasse(Cardinal ANumero) const override;

    using TXiLettreTypeCP::ListeParGenreEtCategorie;
    using TXiLettreTypeCP::ListeParOrigineCreation;
    TCardinalDynArray ListeParOrigineCreation(TypeOrigineCreationLettreType AOrigine) const
    {
        return ListeParOrigineCreation(Convertir(AOrigine));
    }
    TCardinalDynArray ListeParGenreEtCategorie(TypeGenreIndividu AGenre, TypeCategorieMessage ACategorie) const
    {
        return ListeParGenreEtCategorie(Convertir(AGenre), Convertir(ACategorie),
                                        TypeProduitsMessage{TypeProduitCalvernSystems::PCV_OB});
    }
    static Integer CategorieDe(const TypeLettreTypeCP& ALettre) { return ALettre._Categorie; }
    static Integer GenreDestinataireDe(const TypeLettreTypeCP& ALettre) { return ALettre._GenreDestinataire; }

    QString RepertoireLettresTypes() const
    {
        return FichiersExternes() ? FichiersExternes()->RepertoireRacinePourGenre(CGenreFichierExterneLettreType) : QString();
    }
    QString RepertoireOriginaux() const
    {
        return FichiersExternes() ? FichiersExternes()->RepertoireRacinePourGenre(CGenreFichierExterneOriginauxLettreType)
                                  : QString();
    }
};
