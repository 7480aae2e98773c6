#include "model/personnes/TableOB_SMSEnvoye.h"

TCardinalDynArray TXiSMSEnvoye::SMSAMettreAJour() const
{
    const TypeEtatsSMS ouverts = EtatsSMSOuverts();
    TCardinalDynArray resultat;
    for (Cardinal n : GetNumerosArticles())
        if (const TypeSMSEnvoyeCP* s = Contenu(n); s && ouverts.Contient(s->Etat))
            resultat.append(n);
    return resultat;
}

TCardinalDynArray TXiSMSEnvoye::SMSDeGenreDestinataireEntre(TypeGenreIndividu AGenre, TDateTime ADebut, TDateTime AFin) const
{
    TCardinalDynArray resultat;
    TypeSMSEnvoyeCP cle;
    cle._GenreDestinataire = Convertir(AGenre);
    for (Cardinal n : IndexGenreDestinataireDate()->GetNumerosArticles(cle, 1))
        if (const TypeSMSEnvoyeCP* s = Contenu(n); s && double(s->DateEnvoi) >= double(ADebut) && double(s->DateEnvoi) <= double(AFin))
            resultat.append(n);
    return resultat;
}
