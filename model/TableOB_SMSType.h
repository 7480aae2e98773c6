#pragma once
// The product's SMS templates.

#include "model/TableCP_SMSType.h"
#include "model/Type_CategorieMessage.decl.h"
#include "model/Type_GenreIndividu.h"
#include "model/Type_OrigineCreationSMSType.h"

class TXiSMSType : public TXiSMSTypeCP
{
    CV_CLASSE(TXiSMSType, TXiSMSTypeCP)

    TXiSMSType() = default;

    // A template that sends a login and a password; never one addressed to
    // staff.
    bool EstModeleMotDePasse(Cardinal ANumero) const override
    {
        const TypeSMSTypeCP* sms = Contenu(ANumero);
        return sms && EnregistrementEstModeleMotDePasse(*sms);
    }
    static bool EnregistrementEstModeleMotDePasse(const TypeSMSTypeCP& ASMS);

    using TXiSMSTypeCP::ListeParGenreEtCategorie;
    // The templates the product's users see.
    TCardinalDynArray ListeParGenreEtCategorie(TypeGenreIndividu AGenre, TypeCategorieMessage ACategorie) const
    {
        return ListeParGenreEtCategorie(Convertir(AGenre), Convertir(ACategorie),
                                        TypeProduitsMessage{TypeProduitCalvernSystems::PCV_OB});
    }
    static TypeCategorieMessage CategorieDe(const TypeSMSTypeCP& ASMS) { return TypeCategorieMessage(ASMS._Categorie); }
};
