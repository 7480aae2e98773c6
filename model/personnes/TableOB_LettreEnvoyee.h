#pragma once
// Sent letters. The kinds of people are stored as integers and read as
// TypeGenreIndividu, the category as TypeCategorieMessage.

#include "model/TableCP_FichierExterne.h"
#include "model/TableOB_Entete.h"
#include "model/TableOB_LettreType.h"
#include "model/Type_CategorieMessage.decl.h"
#include "model/personnes/TableCP_LettreEnvoyee.decl.h"
#include "model/personnes/Type_Messages.h"

#include "core/containers/Ensembles.h"

class TXiLettreEnvoyee : public TXiLettreEnvoyeeCP_Base
{
    CV_CLASSE(TXiLettreEnvoyee, TXiLettreEnvoyeeCP_Base)

    using TXiLettreEnvoyeeCP_Base::TXiLettreEnvoyeeCP_Base;

    // The letters to people of that kind sent between the two dates
    // (included).
    TypeEnsembleCardinal LettresDeGenreDestinataireEntre(TypeGenreIndividu AGenre, TDateTime ADebut, TDateTime AFin) const;
    TCardinalDynArray LettresDeDestinataire(Cardinal ANumero, TypeGenreIndividu AGenre) const
    {
        return LettresDeDestinataireCP(ANumero, Convertir(AGenre));
    }
    TCardinalDynArray LettresDeCible(Cardinal ANumero, TypeGenreIndividu AGenre) const
    {
        return LettresDeCibleCP(ANumero, Convertir(AGenre));
    }
    TypeEnsembleCardinal LettresAvecMedia(TypeMediaMessage AMedia) const;
    // Whether the letter's archived file is among the files of kind 3.
    bool FichierLettreExiste(Cardinal ALettre) const;

    static TypeGenreIndividu GenreDestinataire(const TypeLettreEnvoyeeCP& ALettre) { return TypeGenreIndividu(ALettre._GenreDestinataire); }
    static TypeGenreIndividu GenreCible(const TypeLettreEnvoyeeCP& ALettre) { return TypeGenreIndividu(ALettre._GenreCible); }
    static TypeCategorieMessage Categorie(const TypeLettreEnvoyeeCP& ALettre) { return TypeCategorieMessage(ALettre._Categorie); }
};
