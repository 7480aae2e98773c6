#include "model/TableOB_RelationDemandeReservationDestinataire.h"

Cardinal TXiRelationDemandeReservationDestinataire::NumeroRelationDeDemande(
    Cardinal ADemande, const TypeAdministre& ADestinataire, TypeRelationDemandeReservationDestinataire& ARelation) const
{
    const Cardinal n = NumeroRelationDestinataire(ADestinataire, ADemande);
    (void)TryLire(n, ARelation); // the empty record when there is none
    return n;
}

TCardinalDynArray TXiRelationDemandeReservationDestinataire::ListeParDestinataireGenreEtNumero(Cardinal ANumero,
                                                                                              TypeGenreAdministre AGenre) const
{
    TypeRelationDemandeReservationDestinataire cle;
    cle.Destinataire = TypeAdministre::Create(AGenre, ANumero);
    return IndexGenreNumeroDestinataire()->GetNumerosArticles(cle);
}

TCardinalDynArray TXiRelationDemandeReservationDestinataire::RelationsDeDemandeParGenres(Cardinal ADemande,
                                                                                        const TypeGenresAdministre& AGenres) const
{
    TypeRelationDemandeReservationDestinataire cle;
    cle.NumeroDemandeReservation = ADemande;
    TypeEnsembleCardinal resultat;
    for (Cardinal n : IndexDemande()->GetNumerosArticles(cle))
        if (const auto* r = Contenu(n); r && AGenres.Contient(r->Destinataire.Genre))
            resultat.Add(n);
    return resultat.Items();
}

TypeEnsembleAdministre TXiRelationDemandeReservationDestinataire::DestinatairesDeDemande(Cardinal ADemande,
                                                                                        const TypeGenresAdministre& AGenres) const
{
    TypeEnsembleAdministre resultat;
    for (Cardinal n : RelationsDeDemandeParGenres(ADemande, AGenres))
        resultat.Add(Contenu(n)->Destinataire);
    return resultat;
}
