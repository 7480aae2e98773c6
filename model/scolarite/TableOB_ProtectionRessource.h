#pragma once
// The users and user groups granted a protected resource.

#include "model/scolarite/TableOB_ProtectionRessource.decl.h"
#include "model/EnsembleAdministre.h"

class TXiProtectionRessource : public TXiProtectionRessource_Base
{
    CV_CLASSE(TXiProtectionRessource, TXiProtectionRessource_Base)

    using TXiProtectionRessource_Base::TXiProtectionRessource_Base;

    // In order, without repeats.
    QList<TypeAdministre> AdministresDeRessource(Cardinal ARessource) const
    {
        TypeEnsembleAdministre ensemble;
        for (const Cardinal n : ListeParRessource(ARessource))
            if (const TypeProtectionRessource* p = Contenu(n))
                ensemble.Add(p->Administre);
        return ensemble.Items();
    }
    TCardinalDynArray ListeParNumeroEtGenreAdministre(Cardinal ANumero, TypeGenreAdministre AGenre) const
    {
        TypeProtectionRessource cle{};
        cle.Administre.Genre = AGenre;
        cle.Administre.NumeroAdministre = ANumero;
        return IndexNumeroGenreAdministre()->GetNumerosArticles(cle);
    }
};
