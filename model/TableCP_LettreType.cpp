#include "model/TableCP_LettreType.h"

bool TXiLettreTypeCP::EstLettreTypeSuivante(Cardinal ANumero) const
{
    const TypeLettreTypeCP* lettre = Contenu(ANumero);
    if (!lettre)
        return false;
    for (Cardinal n : GetNumerosArticles())
        if (Contenu(n)->IdentLettreTypeSuivante == lettre->Ident)
            return true;
    return false;
}

bool TXiLettreTypeCP::FichierLettreTypeExiste(Cardinal ANumero) const
{
    const TypeLettreTypeCP* lettre = Contenu(ANumero);
    if (!lettre || !FichiersExternes())
        return false;
    return FichiersExternes()->Existe(CGenreFichierExterneLettreType,
                                      FichiersExternes()->NomFichier(lettre->NumeroFichierExterne));
}
