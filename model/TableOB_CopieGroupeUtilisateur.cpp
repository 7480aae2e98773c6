#include "model/TableOB_CopieGroupeUtilisateur.h"

#include "model/TableOB_CopieUtilisateur.h"

Cardinal TXiCopieGroupeUtilisateur::NumeroCopieParNom(const QString& ANom) const
{
    if (ANom.isEmpty())
        return 0;
    TypeCopieGroupeUtilisateur cle;
    cle.Nom = ANom;
    return IndexNom()->ChercherNumero(cle);
}

Ref<IAdministresBase> TXiCopieGroupeUtilisateur::TableGroupesUtilisateurs() const
{
    return AdministresBaseDe(DictionnaireExtensions());
}

void TXiCopieGroupeUtilisateur::RecalerNumerosOriginaux()
{
    const Ref<IAdministresBase> base = TableGroupesUtilisateurs();
    for (Cardinal n : GetNumerosArticles()) {
        TypeCopieGroupeUtilisateur copie = Lire(n);
        const Cardinal numero = base->NumeroGroupeParIdent(copie.IdentOriginal);
        if (numero != copie.NoOriginal) {
            copie.NoOriginal = numero;
            Modifier(n, copie);
        }
    }
}
