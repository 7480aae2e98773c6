#include "model/scolarite/GestionSeanceDeService.h"

#include "model/TableOB_Cours.h"
#include "model/TableOB_Matiere.h"
#include "model/TableOB_Ressource.h"

#include <algorithm>

namespace {

// Weeks of the year that a course may be placed on.
constexpr Integer CDerniereSemaineSeance = 62;

TypeDomaine DomaineDeSemaine(Integer ASemaine)
{
    TypeDomaine domaine;
    domaine.AjouterCycle(ASemaine);
    return domaine;
}

TypeEnsembleGenresRessource GenresPublics()
{
    TypeEnsembleGenresRessource genres;
    for (const TypeGenreRessource g : {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option})
        genres.Inclure(g);
    return genres;
}

} // namespace

// ---------------------------------------------------------------------------
// TXiSeanceDeService

TXiSeanceDeService::TXiSeanceDeService(TXiCours* ACours, TRequetesCours* ARequetesCours, TXiRessource* ARessources,
                                       TXiMatiere* AMatieres, TPublisherBaseXi* APublisher,
                                       const Ref<IInterface>& AInstanciateurProgression)
    : FCours(ACours), FRequetesCours(ARequetesCours), FRessources(ARessources), FMatieres(AMatieres), FPublisher(APublisher),
      FInstanciateurProgression(AInstanciateurProgression)
{
}

TXiSeanceDeService::~TXiSeanceDeService()
{
    if (FPublisher)
        FPublisher->DesabonnerTable(TypeCallbackNotificationXi::De<&TXiSeanceDeService::SurModificationCours>(this), FCours);
}

void TXiSeanceDeService::Initialiser()
{
    TXi<TypeSeanceDeService>::Initialiser();
    FIndexClefService = CreerIndex(false, {QStringLiteral("ClefService")});
    FIndexClefMemesProfsMemesPublics = CreerIndex(false, {QStringLiteral("ClefMemesProfsMemesPublics")});
    FIndexClefMemeMatiereMemesPublics = CreerIndex(false, {QStringLiteral("ClefMemeMatiereMemesPublics")});
    FIndexCours = CreerIndex(false, {QStringLiteral("NumeroCours")});
    FCoursARecalculer.Clear();
    if (FPublisher)
        FPublisher->AbonnerTable(TypeCallbackNotificationXi::De<&TXiSeanceDeService::SurModificationCours>(this), FCours);
}

QString TXiSeanceDeService::ClefDeMatiereEtRessources(Cardinal AMatiere, const TCardinalDynArray& ARessources) const
{
    QString clef = QStringLiteral("M") + QString::number(FMatieres->ArticleExiste(AMatiere) ? FMatieres->GetIdent(AMatiere) : 0);
    QList<std::pair<Cardinal, TypeGenreRessource>> ressources;
    for (const Cardinal n : ARessources)
        if (const TypeRessource* r = FRessources->Contenu(n))
            ressources.append({r->Ident, r->Genre});
    std::sort(ressources.begin(), ressources.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    ressources.erase(std::unique(ressources.begin(), ressources.end(),
                                 [](const auto& A, const auto& B) { return A.first == B.first; }),
                     ressources.end());
    for (const auto& [ident, genre] : ressources) {
        const QString nom = NomGenreRessource(genre);
        clef += nom.left(nom.size() - 1) + QString::number(ident);
    }
    return clef;
}

QString TXiSeanceDeService::Clef(Cardinal ACours, Integer ASemaine, bool AAvecMatiere, const TypeEnsembleGenresRessource& AGenres) const
{
    const TypeCours* cours = FCours->Contenu(ACours);
    if (!cours)
        return {};
    return ClefDeMatiereEtRessources(AAvecMatiere ? cours->NumeroMatiere : 0,
                                     FRequetesCours->RessourcesDuCours(ACours, DomaineDeSemaine(ASemaine), AGenres));
}

QString TXiSeanceDeService::ClefServiceDeCoursEtSemaine(Cardinal ACours, Integer ASemaine) const
{
    return Clef(ACours, ASemaine, true, TRequetesCours::GenresDuService());
}

QString TXiSeanceDeService::ClefMemesProfsMemesPublicsDeCoursEtSemaine(Cardinal ACours, Integer ASemaine) const
{
    return Clef(ACours, ASemaine, false, TRequetesCours::GenresDuService());
}

QString TXiSeanceDeService::ClefMemeMatiereMemesPublicsDeCoursEtSemaine(Cardinal ACours, Integer ASemaine) const
{
    return Clef(ACours, ASemaine, true, GenresPublics());
}

TIndexComparaison<TypeSeanceDeService>* TXiSeanceDeService::IndexClefService()
{
    MettreAJour();
    return FIndexClefService;
}

TIndexComparaison<TypeSeanceDeService>* TXiSeanceDeService::IndexClefMemesProfsMemesPublics()
{
    MettreAJour();
    return FIndexClefMemesProfsMemesPublics;
}

TIndexComparaison<TypeSeanceDeService>* TXiSeanceDeService::IndexClefMemeMatiereMemesPublics()
{
    MettreAJour();
    return FIndexClefMemeMatiereMemesPublics;
}

TCardinalDynArray TXiSeanceDeService::NumerosSeancesDuCours(Cardinal ACours) const
{
    TypeSeanceDeService cle;
    cle.NumeroCours = ACours;
    return FIndexCours->GetNumerosArticles(cle);
}

void TXiSeanceDeService::MettreAJour()
{
    if (FCoursARecalculer.Count() == 0)
        return;
    const TCardinalDynArray cours = FCoursARecalculer.Items();
    TCardinalDynArray seances;
    for (const Cardinal c : cours)
        seances.append(NumerosSeancesDuCours(c));
    if (!seances.isEmpty())
        (void)SupprimerArticles(seances);
    AjouterSeancesDesCours(cours);
    FCoursARecalculer.Clear();
}

void TXiSeanceDeService::AjouterSeancesDesCours(const TCardinalDynArray& ACours)
{
    for (const Cardinal c : ACours) {
        const TypeCours* cours = FCours->Contenu(c);
        if (!cours || cours->ParenteCours == TypeParenteCours::CoursPere || cours->Etat == TypeEtatCours::EnEchec ||
            cours->Etat == TypeEtatCours::APoser)
            continue;
        const TypeDomaine domaine = cours->DomaineCours;
        for (Integer semaine = 1; semaine <= CDerniereSemaineSeance; ++semaine) {
            if (!domaine.Contient(semaine))
                continue;
            TypeSeanceDeService seance;
            seance.ClefService = ClefServiceDeCoursEtSemaine(c, semaine);
            seance.ClefMemesProfsMemesPublics = ClefMemesProfsMemesPublicsDeCoursEtSemaine(c, semaine);
            seance.ClefMemeMatiereMemesPublics = ClefMemeMatiereMemesPublicsDeCoursEtSemaine(c, semaine);
            seance.NumeroCours = c;
            seance.NumeroSemaine = semaine;
            (void)CreerArticle(seance);
        }
    }
}

void TXiSeanceDeService::Reinitialiser()
{
    TCardinalDynArray cours;
    for (Cardinal n = 1; n <= FCours->NumeroMax(); ++n)
        if (FCours->ArticleExiste(n))
            cours.append(n);
    AjouterSeancesDesCours(cours);
    FCoursARecalculer.Clear();
}

void TXiSeanceDeService::SurModificationCours(const TypeOperationXi& AOperation)
{
    switch (AOperation.Operation) {
    case TypeOperation::cNotifApresCreation:
    case TypeOperation::cNotifApresModification:
    case TypeOperation::cNotifAvantSuppression:
        for (const Cardinal n : AOperation.Numeros)
            if (n != 0)
                FCoursARecalculer.Add(n);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// TGestionSeanceDeService

TGestionSeanceDeService::TGestionSeanceDeService(TXiCours* ACours, TRequetesCours* ARequetesCours, TXiRessource* ARessources,
                                                 TXiMatiere* AMatieres, TPublisherBaseXi* APublisher,
                                                 const Ref<IInterface>& AInstanciateurProgression)
    : FXiSeanceDeService(
          Nouveau<TXiSeanceDeService>(ACours, ARequetesCours, ARessources, AMatieres, APublisher, AInstanciateurProgression)),
      FXiCours(ACours), FRequetesCours(ARequetesCours)
{
}

TGestionSeanceDeService::~TGestionSeanceDeService()
{
    Liberer(FXiSeanceDeService);
}

Integer TGestionSeanceDeService::NombreDeSeanceDeCoursDuService(Cardinal AMatiere, const TCardinalDynArray& ARessources,
                                                                TDateTime ADate)
{
    TypeSeanceDeService cle;
    cle.ClefService = FXiSeanceDeService->ClefDeMatiereEtRessources(AMatiere, ARessources);
    const TCardinalDynArray seances = FXiSeanceDeService->IndexClefService()->GetNumerosArticles(cle);
    if (ADate.Valeur() == 0.0)
        return Integer(seances.size());
    Integer nombre = 0;
    for (const Cardinal n : seances) {
        const TypeSeanceDeService* s = FXiSeanceDeService->Contenu(n);
        if (s && FRequetesCours->DateDeLaSeance(s->NumeroCours, s->NumeroSemaine).Valeur() < ADate.Valeur())
            ++nombre;
    }
    return nombre;
}

Cardinal TGestionSeanceDeService::NumeroContenuDuCoursNumeroPourLaSemaineDuProf(Cardinal ACours, Integer ASemaine,
                                                                                Cardinal AProfesseur)
{
    const TCardinalDynArray ressources =
        FRequetesCours->RessourcesDuCours(ACours, DomaineDeSemaine(ASemaine), TRequetesCours::GenresDuService());
    const TypeCours cours = FXiCours->Lire(ACours);
    const Cardinal programme = FRequetesCours->ProgrammeDuProfesseurPourLeService(AProfesseur, cours.NumeroMatiere, ressources);
    if (programme == 0)
        return 0;
    const Integer rang = NombreDeSeanceDeCoursDuService(cours.NumeroMatiere, ressources,
                                                        FRequetesCours->DateDeLaSeance(ACours, ASemaine));
    return FRequetesCours->ContenuDeRangDuProgramme(rang + 1, programme);
}

void TGestionSeanceDeService::Lister(TIndexComparaison<TypeSeanceDeService>* AIndex, const TypeSeanceDeService& ACle,
                                     TypeListeCardinal& AListeCours, TypeListeCardinal& AListeSemaines)
{
    for (const Cardinal n : AIndex->GetNumerosArticles(ACle)) {
        const TypeSeanceDeService* s = FXiSeanceDeService->Contenu(n);
        AListeCours.Append(s->NumeroCours);
        AListeSemaines.Append(Cardinal(s->NumeroSemaine));
    }
}

void TGestionSeanceDeService::GetListeSeancesDuMemeService(Cardinal ACours, Integer ASemaine, TypeListeCardinal& AListeCours,
                                                           TypeListeCardinal& AListeSemaines)
{
    AListeCours.Clear();
    AListeSemaines.Clear();
    if (!FXiCours->ArticleExiste(ACours))
        return;
    TypeSeanceDeService cle;
    cle.ClefService = FXiSeanceDeService->ClefServiceDeCoursEtSemaine(ACours, ASemaine);
    Lister(FXiSeanceDeService->IndexClefService(), cle, AListeCours, AListeSemaines);
}

void TGestionSeanceDeService::GetListeSeancesTrieesDuMemeService(Cardinal ACours, Integer ASemaine, TypeListeCardinal& AListeCours,
                                                                 TypeListeCardinal& AListeSemaines)
{
    AListeCours.Clear();
    AListeSemaines.Clear();
    if (!FXiCours->ArticleExiste(ACours))
        return;
    TypeSeanceDeService cle;
    cle.ClefService = FXiSeanceDeService->ClefServiceDeCoursEtSemaine(ACours, ASemaine);
    QList<TypeTriSceance> seances;
    for (const Cardinal n : FXiSeanceDeService->IndexClefService()->GetNumerosArticles(cle)) {
        const TypeSeanceDeService* s = FXiSeanceDeService->Contenu(n);
        seances.append({FRequetesCours->DateDeLaSeance(s->NumeroCours, s->NumeroSemaine), s->NumeroCours, s->NumeroSemaine});
    }
    // Sessions that start together come by course, then week, so that the
    // list is the same from one call to the next.
    std::sort(seances.begin(), seances.end(), [](const TypeTriSceance& A, const TypeTriSceance& B) {
        if (A.Date.Valeur() != B.Date.Valeur())
            return A.Date.Valeur() < B.Date.Valeur();
        if (A.NumeroCours != B.NumeroCours)
            return A.NumeroCours < B.NumeroCours;
        return A.IndexSemaine < B.IndexSemaine;
    });
    for (const TypeTriSceance& s : seances) {
        AListeCours.Append(s.NumeroCours);
        AListeSemaines.Append(Cardinal(s.IndexSemaine));
    }
}

void TGestionSeanceDeService::GetListeSeancesAvecMemeClassesEtMatiere(Cardinal ACours, Integer ASemaine,
                                                                      TypeListeCardinal& AListeCours,
                                                                      TypeListeCardinal& AListeSemaines)
{
    AListeCours.Clear();
    AListeSemaines.Clear();
    if (!FXiCours->ArticleExiste(ACours))
        return;
    TypeSeanceDeService cle;
    cle.ClefMemeMatiereMemesPublics = FXiSeanceDeService->ClefMemeMatiereMemesPublicsDeCoursEtSemaine(ACours, ASemaine);
    Lister(FXiSeanceDeService->IndexClefMemeMatiereMemesPublics(), cle, AListeCours, AListeSemaines);
}

void TGestionSeanceDeService::GetListeSeancesAvecMemeClassesEtProfs(Cardinal ACours, Integer ASemaine,
                                                                    TypeListeCardinal& AListeCours,
                                                                    TypeListeCardinal& AListeSemaines)
{
    AListeCours.Clear();
    AListeSemaines.Clear();
    if (!FXiCours->ArticleExiste(ACours))
        return;
    TypeSeanceDeService cle;
    cle.ClefMemesProfsMemesPublics = FXiSeanceDeService->ClefMemesProfsMemesPublicsDeCoursEtSemaine(ACours, ASemaine);
    Lister(FXiSeanceDeService->IndexClefMemesProfsMemesPublics(), cle, AListeCours, AListeSemaines);
}

// ---------------------------------------------------------------------------
// TInfosTransactionGestionSeanceDeService

TInfosTransactionGestionSeanceDeService::TInfosTransactionGestionSeanceDeService(TGestionSeanceDeService* AGestion)
    : FGestionSeanceDeService(AGestion)
{
    if (!FGestionSeanceDeService)
        return;
    TXiSeanceDeService* cache = FGestionSeanceDeService->XiSeanceDeService();
    FTransaction.FXi = cache->DebuterTransaction();
    FCoursARecalculerSauves = cache->CoursARecalculer();
}

void TInfosTransactionGestionSeanceDeService::Commit()
{
    if (FGestionSeanceDeService)
        FTransaction.Valider();
}

void TInfosTransactionGestionSeanceDeService::Rollback(TypeCasSimuRollback AEtaitSimulation)
{
    (void)AEtaitSimulation;
    if (!FGestionSeanceDeService)
        return;
    FTransaction.Annuler();
    FGestionSeanceDeService->XiSeanceDeService()->SetCoursARecalculer(FCoursARecalculerSauves);
}
