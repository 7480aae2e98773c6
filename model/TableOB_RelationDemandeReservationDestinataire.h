#pragma once
// The recipients of each booking request.

#include "model/EnsembleAdministre.h"
#include "model/TableOB_CopieGroupeUtilisateur.h"
#include "model/TableOB_DemandeReservation.h"
#include "model/TableOB_RelationDemandeReservationDestinataire.decl.h"

class TXiRelationDemandeReservationDestinataire : public TXiRelationDemandeReservationDestinataire_Base
{
    CV_CLASSE(TXiRelationDemandeReservationDestinataire, TXiRelationDemandeReservationDestinataire_Base)

    using TXiRelationDemandeReservationDestinataire_Base::TXiRelationDemandeReservationDestinataire_Base;

    // The same pair taken request first; ARelation receives the record.
    Cardinal NumeroRelationDeDemande(Cardinal ADemande, const TypeAdministre& ADestinataire,
                                     TypeRelationDemandeReservationDestinataire& ARelation) const;
    TCardinalDynArray ListeParDestinataireGenreEtNumero(Cardinal ANumero, TypeGenreAdministre AGenre) const;
    // Ascending.
    TCardinalDynArray RelationsDeDemandeParGenres(Cardinal ADemande, const TypeGenresAdministre& AGenres) const;
    TypeEnsembleAdministre DestinatairesDeDemande(Cardinal ADemande, const TypeGenresAdministre& AGenres) const;
};
