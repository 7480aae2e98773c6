#pragma once
// Sent SMS. The kinds of people are stored as integers and read as
// TypeGenreIndividu.

#include "model/TableOB_SMSType.h"
#include "model/personnes/TableCP_SMSEnvoye.decl.h"
#include "model/personnes/Type_Messages.h"

class TXiSMSEnvoye : public TXiSMSEnvoyeCP_Base
{
    CV_CLASSE(TXiSMSEnvoye, TXiSMSEnvoyeCP_Base)

    using TXiSMSEnvoyeCP_Base::TXiSMSEnvoyeCP_Base;

    // Every SMS whose state is still open, in table order.
    TCardinalDynArray SMSAMettreAJour() const;
    // In index order (date).
    TCardinalDynArray SMSDeGenreDestinataireEntre(TypeGenreIndividu AGenre, TDateTime ADebut, TDateTime AFin) const;
    TCardinalDynArray SMSDeDestinataire(Cardinal ANumero, TypeGenreIndividu AGenre) const
    {
        return SMSDeDestinataireCP(ANumero, Convertir(AGenre));
    }
    TCardinalDynArray SMSDeCible(Cardinal ANumero, TypeGenreIndividu AGenre) const
    {
        return SMSDeCibleCP(ANumero, Convertir(AGenre));
    }
    static TypeGenreIndividu GenreDestinataire(const TypeSMSEnvoyeCP& ASMS) { return TypeGenreIndividu(ASMS._GenreDestinataire); }
    static TypeGenreIndividu GenreCible(const TypeSMSEnvoyeCP& ASMS) { return TypeGenreIndividu(ASMS._GenreCible); }
};
