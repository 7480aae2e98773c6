#include "model/TableOB_Cours.h"

#include <QStringList>

void TXiCours::InitialiserEnregistrement(TypeCours& ACours)
{
    inherited::InitialiserEnregistrement(ACours);
    ACours.ParenteCours = TypeParenteCours::CoursSimple;
    ACours.Etat = TypeEtatCours::APoser;
    ACours.Place = Temps() ? Temps()->NombrePlacesSemaine() : 0;
    ACours.CoursMobile = false;
    ACours.Fractionnement = TypeGenreFractionnement::SansSuperposition;
    ACours.NumeroMatiere = 1;
    const Cardinal ponderation = Ponderations() ? Ponderations()->NumeroPonderationParDefaut() : 0;
    ACours.NumeroPonderationAvantApport = ponderation;
    ACours.NumeroPonderationApresApport = ponderation;
    ACours.NumeroPonderationT2 = ponderation;
    ACours.NumeroTypologie = Typologies() ? Typologies()->NumeroAucune() : 0;
    ACours.Protection = TypeProtectionAcces::AccesLibre;
    ACours.NumeroSite = Sites() ? Sites()->SiteParDefaut(CUsageSiteCours) : 0;
    ACours.Persistance = TypePersistance::epBase;
    ACours.NumeroCoursCopie = 0;
}

TCardinalDynArray TXiCours::ListeParCreateur(Cardinal ANumero, TypeGenreModifiant AGenre) const
{
    TypeCours cle;
    cle.Createur.Init(AGenre, ANumero);
    return IndexCreateur()->GetNumerosArticles(cle);
}

TCardinalDynArray TXiCours::ListeParDernierModifiant(Cardinal ANumero, TypeGenreModifiant AGenre) const
{
    TypeCours cle;
    cle.DernierModifiant.Init(AGenre, ANumero);
    return IndexDernierModifiant()->GetNumerosArticles(cle);
}

TypeDomaine TXiCours::UnionDomainesPotentiels(TTableauOuvert<Cardinal> ANumeros) const
{
    TypeDomaine resultat;
    for (Cardinal n : ANumeros)
        resultat = resultat + Lire(n).DomainePotentiel;
    return resultat;
}

bool TXiCours::EstImposeOuTjsPose(Cardinal ANumero) const
{
    const TypeCours* c = Contenu(ANumero);
    return c && (c->Etat == TypeEtatCours::Impose || c->Etat == TypeEtatCours::TjsPose);
}

bool TXiCours::EstPlace(Cardinal ANumero) const
{
    const TypeCours* c = Contenu(ANumero);
    return c && EtatCoursEstPlace(c->Etat);
}

bool TXiCours::ParenteEst(Cardinal ANumero, TypeParenteCours AParente) const
{
    const TypeCours* c = Contenu(ANumero);
    return c && c->ParenteCours == AParente;
}

bool TXiCours::EstAppelObligatoire(Cardinal ANumero) const
{
    const TypeCours* c = Contenu(ANumero);
    return c && c->AppelOblig;
}

bool TXiCours::EstPersistantEnBase(Cardinal ANumero) const
{
    const TypeCours* c = Contenu(ANumero);
    return c && c->Persistance == TypePersistance::epBase;
}

bool TXiCours::EstSuperposable(Cardinal ANumero) const
{
    const TypeCours* c = Contenu(ANumero);
    return c && c->Fractionnement == TypeGenreFractionnement::Superposable;
}

bool TXiCours::EstFractionnable(Cardinal ANumero) const
{
    const TypeCours* c = Contenu(ANumero);
    return c && c->Fractionnement != TypeGenreFractionnement::NonFractionnable;
}

bool TXiCours::EstSurUneSeuleSemaine(Cardinal ANumero) const
{
    const TypeCours* c = Contenu(ANumero);
    return c && c->DomaineCours.NombreCycles() == 1;
}

bool TXiCours::DomaineEffectifIntersecte(Cardinal ANumero, const TypeDomaine& ADomaine) const
{
    const TypeCours* c = Contenu(ANumero);
    if (!c)
        return false;
    const bool potentiel = c->ParenteCours == TypeParenteCours::CoursPere || c->Etat == TypeEtatCours::EnEchec
                        || c->Etat == TypeEtatCours::APoser;
    const TypeDomaine& domaine = potentiel ? c->DomainePotentiel : c->DomaineCours;
    return !domaine.EstDisjoint(ADomaine);
}

bool TXiCours::AuMoinsUnSuperposable(TTableauOuvert<Cardinal> ANumeros) const
{
    for (Cardinal n : ANumeros)
        if (EstSuperposable(n))
            return true;
    return false;
}

TypeIntervalPlaces TXiCours::GetIntervalPlaces(Cardinal ANumero) const
{
    TypeIntervalPlaces resultat;
    if (const TypeCours* c = Contenu(ANumero))
        resultat.SetPlaces(c->Place, c->Place + c->Duree - 1);
    return resultat;
}

TypeDomaine TXiCours::DomaineEffectif(Cardinal ANumero) const
{
    const TypeCours* c = Contenu(ANumero);
    if (!c)
        return TypeDomaine();
    return EtatCoursEstPlace(c->Etat) ? c->DomaineCours : c->DomainePotentiel;
}

TypeDomaine TXiCours::GetDomaine(Cardinal ANumero, TypeGenreDomaine AGenre) const
{
    const TypeCours* c = Contenu(ANumero);
    if (!c)
        return TypeDomaine();
    const TypeDomaine annee = Temps() ? Temps()->DomaineAnnee() : TypeDomaine();
    switch (AGenre) {
    case TypeGenreDomaine::DToutDomaine: return annee;
    case TypeGenreDomaine::DHorsDomaineCours: return annee - c->DomaineCours;
    case TypeGenreDomaine::DDomaineCours: return c->DomaineCours;
    case TypeGenreDomaine::DDomainePotentiel: return c->DomainePotentiel;
    }
    return TypeDomaine();
}

Cardinal TXiCours::GetNumeroCoursReel(Cardinal ANumero) const
{
    const TypeCours* c = Contenu(ANumero);
    return c && c->Persistance == TypePersistance::epLocale ? c->NumeroCoursCopie : ANumero;
}

QString TXiCours::GetMemo(Cardinal ANumero, Integer AMode, Integer ALigne, const QString& ASeparateur) const
{
    bool tronque = false;
    return GetMemoFormate(ANumero, AMode, ALigne, ASeparateur, tronque);
}

QString TXiCours::GetMemoFormate(Cardinal ANumero, Integer AMode, Integer ALigne, const QString& ASeparateur,
                                 bool& ATronque) const
{
    ATronque = false;
    const TypeCours* c = Contenu(ANumero);
    return c ? MettreEnFormeMemo(c->Memo, AMode, ALigne, ASeparateur, ATronque) : QString();
}

Integer TXiCours::NombreLignesMemo(Cardinal ANumero) const
{
    const TypeCours* c = Contenu(ANumero);
    if (!c || c->Memo.isEmpty())
        return 0;
    // A break ends a line; text after the last break is one more line.
    Integer lignes = 0;
    const QString& m = c->Memo;
    bool texteApres = false;
    for (qsizetype i = 0; i < m.size(); ++i) {
        if (m[i] == u'\r' || m[i] == u'\n') {
            ++lignes;
            texteApres = false;
            if (m[i] == u'\r' && i + 1 < m.size() && m[i + 1] == u'\n')
                ++i;
        } else
            texteApres = true;
    }
    return lignes + (texteApres ? 1 : 0);
}

TypeMobiliteCours TXiCours::GetMobilite(Cardinal ANumero) const
{
    const TypeCours* c = Contenu(ANumero);
    if (!c)
        return TypeMobiliteCours::Determine;
    const int mobilite = (c->CoursMobile ? 1 : 0) + (c->Fractionnement == TypeGenreFractionnement::Superposable ? 1 : 0);
    return TypeMobiliteCours(mobilite);
}

bool TXiCours::NombreSemainesAtteignable(Cardinal ANumero) const
{
    const TypeCours* c = Contenu(ANumero);
    if (!c)
        return false;
    if (c->Fractionnement == TypeGenreFractionnement::NonFractionnable)
        return true;
    return c->ParenteCours == TypeParenteCours::CoursSimple && c->DomainePotentiel.NombreCycles() >= c->NombreSemaines;
}
