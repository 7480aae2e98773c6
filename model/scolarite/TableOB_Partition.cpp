#include "model/scolarite/TableOB_Partition.h"

#include <algorithm>

QString TXiPartition::GetLibelle(Cardinal ANumero) const
{
    const TypePartition* p = Contenu(ANumero);
    if (!p)
        return {};
    QString libelle = p->Nom.isEmpty() ? RS_TableOB_Partition::SOptions.Texte() : p->Nom;
    if (p->ListeNominative)
        libelle += QStringLiteral(" *");
    return libelle;
}

void TXiPartition::ListeDeClassePourGenre(TypeListeCardinal& AListe, Cardinal AClasse, TypeGenreRessource AGenre) const
{
    AListe.Clear();
    if (AGenre != TypeGenreRessource::Option && AGenre != TypeGenreRessource::TD)
        return;
    TypePartition cle{};
    cle.NumeroClasse = AClasse;
    TypeParcoursTrie parcours;
    parcours.DebutRecherche(IndexClasseNom(), &cle);
    while (parcours.Suivant()) {
        const TypePartition* p = Contenu(parcours.FNumero);
        if (!p || p->NumeroClasse != AClasse)
            break;
        if ((AGenre == TypeGenreRessource::Option) == p->Nom.isEmpty())
            AListe.Append(parcours.FNumero);
    }
}

TCardinalDynArray TXiPartition::ListeClassesDePartitions(const TCardinalDynArray& APartitions) const
{
    TCardinalDynArray classes;
    for (const Cardinal n : APartitions)
        classes.append(GetNumeroClasse(n));
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    return classes;
}

TypeRessourceEx TXiPartition::RessourceEx(Cardinal ANumero) const
{
    TypeRessourceEx r;
    if (ArticleExiste(ANumero))
        r.Init(TypeGenreRessourceEx::PartitionEx, ANumero);
    else
        r.InitInvalide();
    return r;
}
