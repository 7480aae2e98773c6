#include "model/personnes/TableOB_LettreEnvoyee.h"

TypeEnsembleCardinal TXiLettreEnvoyee::LettresDeGenreDestinataireEntre(TypeGenreIndividu AGenre, TDateTime ADebut,
                                                                       TDateTime AFin) const
{
    TypeEnsembleCardinal resultat;
    TypeLettreEnvoyeeCP cle;
    cle._GenreDestinataire = Convertir(AGenre);
    for (Cardinal n : IndexGenreDestinataireDate()->GetNumerosArticles(cle, 1))
        if (const TypeLettreEnvoyeeCP* l = Contenu(n); l && double(l->DateEnvoi) >= double(ADebut) && double(l->DateEnvoi) <= double(AFin))
            resultat.Add(n);
    return resultat;
}

TypeEnsembleCardinal TXiLettreEnvoyee::LettresAvecMedia(TypeMediaMessage AMedia) const
{
    TypeEnsembleCardinal resultat;
    for (Cardinal n : GetNumerosArticles())
        if (const TypeLettreEnvoyeeCP* l = Contenu(n); l && l->Media.Contient(AMedia))
            resultat.Add(n);
    return resultat;
}

bool TXiLettreEnvoyee::FichierLettreExiste(Cardinal ALettre) const
{
    const TypeLettreEnvoyeeCP* l = Contenu(ALettre);
    if (!l || !FichiersExternes())
        return false;
    const QString nom = FichiersExternes()->NomFichier(l->NumeroFichierExterne);
    return !nom.isEmpty() && FichiersExternes()->Existe(3, nom);
}
