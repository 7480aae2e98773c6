#include "model/TableOB_CopieUtilisateur.h"

#include "compat/rtl/SysUtils.h"

Ref<IUtilisateursBase> TXiCopieUtilisateur::TableUtilisateurs() const
{
    Ref<IUtilisateursBase> utilisateurs;
    if (TDictionnaireExtensions* d = DictionnaireExtensions())
        utilisateurs = d->Get<IAccesUtilisateursCopies>()->GetBaseUtilisateurs();
    if (!utilisateurs)
        throw Exception(RS_TableOB_CopieUtilisateur::SBaseUtilisateursNonAssignee);
    return utilisateurs;
}

Cardinal TXiCopieUtilisateur::NumeroCopieDUtilisateur(Cardinal ANumeroUtilisateur) const
{
    if (ANumeroUtilisateur == 0)
        return 0;
    TypeCopieUtilisateur cle;
    cle.NoOriginal = ANumeroUtilisateur;
    return IndexNoOriginal()->ChercherNumero(cle);
}

Cardinal TXiCopieUtilisateur::NumeroCopieDIdentOriginal(Cardinal AIdent) const
{
    if (AIdent == 0)
        return 0;
    TypeCopieUtilisateur cle;
    cle.IdentOriginal = AIdent;
    return IndexIdentOriginal()->ChercherNumero(cle);
}

Cardinal TXiCopieUtilisateur::NumeroParNomPrenom(const QString& ANom, const QString& APrenom) const
{
    if (ANom.isEmpty())
        return 0;
    TypeCopieUtilisateur cle;
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    return IndexNomPrenom()->ChercherNumero(cle);
}

Cardinal TXiCopieUtilisateur::NumeroCopieUtilisateurCourant() const
{
    if (!FGestionUtilisateurConnecte)
        return 0;
    return NumeroCopieDUtilisateur(FGestionUtilisateurConnecte->NumeroUtilisateurConnecte());
}

TypeModifiant TXiCopieUtilisateur::ModifiantCourant() const
{
    TypeModifiant m;
    m.Genre = TypeGenreModifiant::dmUtilisateur;
    m.Numero = NumeroCopieUtilisateurCourant();
    return m;
}

QString TXiCopieUtilisateur::NomUtilisateur(Cardinal ANumero) const
{
    const TypeCopieUtilisateur* copie = Contenu(ANumero);
    if (!copie || copie->Nom.isEmpty())
        return {};
    QString civilite;
    if (!TableUtilisateurs()->LireCivilite(copie->NoOriginal, civilite))
        civilite.clear();
    return Trim(civilite + u' ' + copie->Nom + u' ' + copie->Prenom);
}

void TXiCopieUtilisateur::SynchroniserNumerosOriginaux()
{
    const Ref<IUtilisateursBase> utilisateurs = TableUtilisateurs();
    for (Cardinal n : GetNumerosArticles()) {
        TypeCopieUtilisateur copie = Lire(n);
        const Cardinal numero = utilisateurs->NumeroParIdent(copie.IdentOriginal);
        if (numero == copie.NoOriginal)
            continue;
        copie.NoOriginal = numero;
        Modifier(n, copie);
    }
}
