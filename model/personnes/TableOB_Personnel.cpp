#include "model/personnes/TableOB_Personnel.h"

bool TXiPersonnel::EstDeGenre(Cardinal ANumero, TypeGenrePersonnel AGenre) const
{
    const TypePersonnel* p = Contenu(ANumero);
    return p && p->Genre == AGenre;
}

QString TXiPersonnel::NomComplet(Cardinal ANumero, bool AAvecCivilite, bool AAvecPrenoms) const
{
    const TypePersonnel* p = Contenu(ANumero);
    if (!p)
        return QString();
    QString resultat;
    if (AAvecCivilite && Civilites())
        if (const auto* c = Civilites()->Contenu(p->NumeroCivilite))
            resultat = c->Nom + u' ';
    resultat += p->Nom;
    if (AAvecPrenoms)
        resultat += u' ' + p->Prenoms;
    return resultat;
}

QString TXiPersonnel::CiviliteDe(Cardinal ANumero) const
{
    const TypePersonnel* p = Contenu(ANumero);
    if (!p || !Civilites())
        return QString();
    const auto* c = Civilites()->Contenu(p->NumeroCivilite);
    return c ? c->Nom : QString();
}

TCardinalDynArray TXiPersonnel::ListeAppariteurs() const
{
    TCardinalDynArray resultat;
    for (Cardinal n : GetNumerosArticles())
        if (EstDeGenre(n, TypeGenrePersonnel::GP_Appariteur))
            resultat.append(n);
    return resultat;
}

Cardinal TXiPersonnel::ChercherParNomPrenoms(const QString& ANom, const QString& APrenoms) const
{
    if (ANom.isEmpty())
        return 0;
    TypePersonnel cle;
    cle.Nom = ANom;
    cle.Prenoms = APrenoms;
    return IndexNomPrenoms()->ChercherNumero(cle);
}

Cardinal TXiPersonnel::ChercherParTableExterne(TypeGenrePersonnel AGenre, Cardinal ANoTableExterne) const
{
    if (AGenre != TypeGenrePersonnel::GP_CopieUtilisateur)
        return 0;
    TypePersonnel cle;
    cle.Genre = AGenre;
    cle.NoTableExterne = ANoTableExterne;
    return IndexTableExterne()->ChercherNumero(cle);
}

TypeModeIndexation TXiPersonnel::EstIndexeParNom(const TypePersonnel& AEnregistrement) const
{
    return AEnregistrement.Nom.isEmpty() ? TypeModeIndexation::modeNonIndexe : TypeModeIndexation::modeUnique;
}

TypeModeIndexation TXiPersonnel::EstIndexeParTableExterne(const TypePersonnel& AEnregistrement) const
{
    return AEnregistrement.Genre == TypeGenrePersonnel::GP_CopieUtilisateur ? TypeModeIndexation::modeUnique
                                                                              : TypeModeIndexation::modeNonIndexe;
}
