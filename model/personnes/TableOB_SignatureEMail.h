#pragma once
// E-mail signatures of users and groups.

#include "model/TableCP_FichierExterne.h"
#include "model/personnes/TableCP_SignatureEMail.decl.h"

class TXiSignatureEMail : public TXiSignatureEMailCP_Base
{
    CV_CLASSE(TXiSignatureEMail, TXiSignatureEMailCP_Base)

    using TXiSignatureEMailCP_Base::TXiSignatureEMailCP_Base;

    // The owner's ordinary signatures (not references), in name order.
    TCardinalDynArray ListeParProprietaire(TypeGenreAdministre AGenre, Cardinal AProprietaire) const
    {
        return ListeParProprietaireEtDefautRef(Integer(AGenre), AProprietaire, 0);
    }
    // The owner's default; through a reference article, the signature it
    // stands for; 0 when none.
    Cardinal SignatureParDefaut(TypeGenreAdministre AGenre, Cardinal AProprietaire) const
    {
        const Cardinal n = PremiereParProprietaireEtDefaut(Integer(AGenre), AProprietaire, true);
        const TypeSignatureEMailCP* s = Contenu(n);
        return s && s->DefautRef != 0 ? s->DefautRef : n;
    }
    // Signatures of a sharing level above 0, ascending.
    TCardinalDynArray ListeSignaturesPartagees() const
    {
        TCardinalDynArray resultat;
        for (Cardinal n : GetNumerosArticles())
            if (const TypeSignatureEMailCP* s = Contenu(n); s && s->NiveauPartage > 0)
                resultat.append(n);
        return resultat;
    }
    // The user's signatures, in name order.
    TCardinalDynArray ListeSignaturesUtilisateur(Cardinal ACopieUtilisateur) const
    {
        return ListeParGenreEtProprietaire(Integer(TypeGenreAdministre::User), ACopieUtilisateur);
    }
};
