// The teaching-service session manager over a small timetable: one teacher
// and one cohort in Maths on two courses in different rooms, an unplaced,
// a failed and a parent course; keys, service lists in time order, counts
// before a date, programme contents by rank, a change followed by a lookup,
// and nested transactions rolled back level by level.

#include "model/scolarite/SupportScolarite.h"
#include "model/ParametresOB_LibelleHeure.h"
#include "model/TableOB_Ponderation.h"
#include "model/TableOB_RelationCours.h"
#include "model/TableOB_TypologieCours.h"
#include "model/scolarite/GestionSeanceDeService.h"
#include "model/scolarite/TableOB_ProgrammeContenu.h"
#include "model/scolarite/TableOB_RelationServiceProgrammeRessource.h"
#include "model/scolarite/TableOB_ServiceProgramme.h"

#include <tuple>

namespace {

using namespace Qt::StringLiterals;

TypeDomaine Semaines(std::initializer_list<Integer> ASemaines)
{
    TypeDomaine d;
    for (const Integer s : ASemaines)
        d.AjouterCycle(s);
    return d;
}

struct SeancesDeService : BaseScolarite
{
    TXiCours* Cours = Table<TXiCours>();
    Cardinal Maths = 0, Prof = 0, Prof2 = 0, Classe = 0, Salle1 = 0, Salle2 = 0;
    Cardinal A = 0, B = 0, NonPlace = 0, Echec = 0, Pere = 0, SeuleClasse = 0;
    TRequetesCours* Requetes = nullptr;
    TGestionSeanceDeService* Gestion = nullptr;

    SeancesDeService()
    {
        TypeParametresTempsInitiaux cadre = ParametresTempsParDefaut(Jour(2024, 1, 1));
        cadre.NombreSemaines = 40;
        Table<TParametresTemps>()->InitialiserParDefaut(cadre);
        Table<TParametresLibelleHeure>()->InitialiserParDefaut();
        const Cardinal ponderation = Ajouter<TXiPonderation>([](TypePonderation& p) {
            p.Numerateur = 1;
            p.Denominateur = 1;
        });
        Table<TXiPonderation>()->SetNumeroPonderationParDefaut(ponderation);
        const Cardinal aucune = Ajouter<TXiTypologieCours>([](TypeTypologieCours& t) { t.Nom = u"Aucun"_s; });
        Table<TXiTypologieCours>()->SetNumeroAucune(aucune);

        // A first subject and resources, so that numbers and Idents differ.
        Matiere(u"Histoire"_s);
        Maths = Matiere(u"Maths"_s);
        Salle1 = Ressource(TypeGenreRessource::Salle, u"S1"_s);
        Classe = Ressource(TypeGenreRessource::Classe, u"1A"_s);
        Prof = Ressource(TypeGenreRessource::Professeur, u"Dupont"_s);
        Salle2 = Ressource(TypeGenreRessource::Salle, u"S2"_s);
        Prof2 = Ressource(TypeGenreRessource::Professeur, u"Martin"_s);

        // Monday 8:00 in weeks 3, 4 and 7; Tuesday 8:00 in week 3.
        A = NouveauCours(TypeEtatCours::Pose, TypeParenteCours::CoursSimple, Semaines({3, 4, 7}), 0, {Prof, Classe, Salle1});
        B = NouveauCours(TypeEtatCours::Pose, TypeParenteCours::CoursSimple, Semaines({3}), 20, {Prof, Classe, Salle2});
        NonPlace = NouveauCours(TypeEtatCours::APoser, TypeParenteCours::CoursSimple, Semaines({5}), 0, {Prof, Classe});
        Echec = NouveauCours(TypeEtatCours::EnEchec, TypeParenteCours::CoursSimple, Semaines({6}), 0, {Prof, Classe});
        Pere = NouveauCours(TypeEtatCours::Pose, TypeParenteCours::CoursPere, Semaines({8}), 0, {Prof, Classe});
        SeuleClasse = NouveauCours(TypeEtatCours::Pose, TypeParenteCours::CoursSimple, Semaines({9}), 40, {Classe});

        Requetes = Nouveau<TRequetesCours>(Cours, Table<TXiRelationCours>(), Table<TXiRessource>(), Table<TParametresTemps>(),
                                           Table<TParametresLibelleHeure>(), Table<TXiProgramme>(), Table<TXiProgrammeContenu>(),
                                           Table<TXiServiceProgramme>(), Table<TXiRelationServiceProgrammeRessource>());
        Gestion = Nouveau<TGestionSeanceDeService>(Cours, Requetes, Table<TXiRessource>(), Table<TXiMatiere>(), Base->Publisher());
        Gestion->Reinitialiser();
    }
    ~SeancesDeService() override
    {
        Liberer(Gestion);
        Liberer(Requetes);
    }

    Cardinal NouveauCours(TypeEtatCours AEtat, TypeParenteCours AParente, const TypeDomaine& ADomaine, Integer APlace,
                          std::initializer_list<Cardinal> ARessources)
    {
        TypeCours c;
        Cours->ViderEnregistrement(c);
        c.Etat = AEtat;
        c.ParenteCours = AParente;
        c.DomaineCours = ADomaine;
        c.Place = APlace;
        c.Duree = 2;
        c.NumeroMatiere = Maths;
        const Cardinal cours = Cours->Creer(c);
        for (const Cardinal r : ARessources)
            Relation(cours, r, ADomaine);
        return cours;
    }
    void Relation(Cardinal ACours, Cardinal ARessource, const TypeDomaine& ADomaine)
    {
        Ajouter<TXiRelationCours>([&](TypeRelationCours& r) {
            r.NumeroCours = ACours;
            r.NumeroRessource = ARessource;
            r.NumeroOrdre = Integer(Table<TXiRelationCours>()->ListeParCours(ACours).size());
            r.DomaineRelation = ADomaine;
        });
    }
    // What the network base tells the subscribers after a change of courses.
    void Notifier(TypeOperation AOperation, const TCardinalDynArray& ACours)
    {
        Base->Publisher()->NotifierTable(Cours, AOperation, ACours, {});
    }
    Cardinal Ident(Cardinal ARessource) const { return Table<TXiRessource>()->GetIdent(ARessource); }

    using TSeance = std::pair<Cardinal, Cardinal>;
    QList<TSeance> MemeService(Cardinal ACours, Integer ASemaine, bool ATrie = false)
    {
        TypeListeCardinal cours, semaines;
        if (ATrie)
            Gestion->GetListeSeancesTrieesDuMemeService(ACours, ASemaine, cours, semaines);
        else
            Gestion->GetListeSeancesDuMemeService(ACours, ASemaine, cours, semaines);
        QList<TSeance> seances;
        for (Integer i = 0; i < cours.Count(); ++i)
            seances.append({cours[i], semaines[i]});
        if (!ATrie)
            std::sort(seances.begin(), seances.end());
        return seances;
    }
    // Every entry of the cache as (course, week, service key), sorted.
    QList<std::tuple<Cardinal, Integer, QString>> Cache() const
    {
        QList<std::tuple<Cardinal, Integer, QString>> entrees;
        TXiSeanceDeService* cache = Gestion->XiSeanceDeService();
        for (Cardinal n = 1; n <= cache->NumeroMax(); ++n)
            if (const TypeSeanceDeService* s = cache->Contenu(n))
                entrees.append({s->NumeroCours, s->NumeroSemaine, s->ClefService});
        std::sort(entrees.begin(), entrees.end());
        return entrees;
    }
};

TEST_F(SeancesDeService, EntreesDesCoursPlacesSeulement)
{
    TXiSeanceDeService* cache = Gestion->XiSeanceDeService();
    EXPECT_EQ(cache->NumerosSeancesDuCours(A).size(), 3);
    EXPECT_EQ(cache->NumerosSeancesDuCours(B).size(), 1);
    for (const Cardinal sans : {NonPlace, Echec, Pere})
        EXPECT_TRUE(cache->NumerosSeancesDuCours(sans).isEmpty()) << sans;
    EXPECT_EQ(cache->NumerosSeancesDuCours(SeuleClasse).size(), 1);

    // Weeks beyond the year's 62 give no session.
    const Cardinal fin = NouveauCours(TypeEtatCours::Pose, TypeParenteCours::CoursSimple, Semaines({61, 62, 63}), 0, {Prof2});
    Notifier(TypeOperation::cNotifApresCreation, {fin});
    cache->MettreAJour();
    TCardinalDynArray semaines;
    for (const Cardinal n : cache->NumerosSeancesDuCours(fin))
        semaines.append(Cardinal(cache->Contenu(n)->NumeroSemaine));
    std::sort(semaines.begin(), semaines.end());
    EXPECT_EQ(semaines, TCardinalDynArray({61, 62}));
}

TEST_F(SeancesDeService, ClefsDesSeances)
{
    TXiSeanceDeService* cache = Gestion->XiSeanceDeService();
    const QString maths = QString::number(Table<TXiMatiere>()->GetIdent(Maths));
    // By ascending Ident: the cohort was made before the teacher; rooms
    // never enter a key.
    const QString publics = u"Class"_s + QString::number(Ident(Classe));
    const QString gens = publics + u"Professeu"_s + QString::number(Ident(Prof));
    EXPECT_EQ(cache->ClefServiceDeCoursEtSemaine(A, 3), u"M"_s + maths + gens);
    EXPECT_EQ(cache->ClefServiceDeCoursEtSemaine(B, 3), cache->ClefServiceDeCoursEtSemaine(A, 3));
    EXPECT_EQ(cache->ClefMemesProfsMemesPublicsDeCoursEtSemaine(A, 3), u"M0"_s + gens);
    EXPECT_EQ(cache->ClefMemeMatiereMemesPublicsDeCoursEtSemaine(A, 3), u"M"_s + maths + publics);
    EXPECT_EQ(cache->ClefMemesProfsMemesPublicsDeCoursEtSemaine(SeuleClasse, 9), u"M0"_s + publics);
    EXPECT_EQ(cache->ClefDeMatiereEtRessources(0, {Classe}), u"M0"_s + publics);
    EXPECT_EQ(cache->ClefDeMatiereEtRessources(Maths + 100, {Classe}), u"M0"_s + publics);
    EXPECT_EQ(cache->ClefServiceDeCoursEtSemaine(A + 100, 3), QString());
    // A resource given twice counts once.
    EXPECT_EQ(cache->ClefDeMatiereEtRessources(Maths, {Prof, Classe, Prof, Salle1}), u"M"_s + maths + u"Sall"_s + QString::number(Ident(Salle1)) + gens);
}

TEST_F(SeancesDeService, SeancesDuMemeServiceDansLOrdreDuTemps)
{
    EXPECT_EQ(MemeService(A, 3), QList<TSeance>({{A, 3}, {A, 4}, {A, 7}, {B, 3}}));
    EXPECT_EQ(MemeService(A, 3, true), QList<TSeance>({{A, 3}, {B, 3}, {A, 4}, {A, 7}}));
    EXPECT_TRUE(MemeService(A + 100, 3).isEmpty());
    // A later course at the same start as A in week 3 comes after it, by
    // course number, however the sort goes.
    const Cardinal d = NouveauCours(TypeEtatCours::Pose, TypeParenteCours::CoursSimple, Semaines({3}), 0, {Classe, Prof});
    Notifier(TypeOperation::cNotifApresCreation, {d});
    EXPECT_EQ(MemeService(A, 3, true), QList<TSeance>({{A, 3}, {d, 3}, {B, 3}, {A, 4}, {A, 7}}));
    Notifier(TypeOperation::cNotifAvantSuppression, {d});
    Table<TXiRelationCours>()->Supprimer(Table<TXiRelationCours>()->ListeParCours(d));
    Cours->Supprimer({d});

    TypeListeCardinal cours, semaines;
    Gestion->GetListeSeancesAvecMemeClassesEtProfs(SeuleClasse, 9, cours, semaines);
    EXPECT_EQ(cours.Items(), TCardinalDynArray({SeuleClasse}));
    // Same subject and cohort, whatever the teachers: the course of the
    // cohort alone too.
    Gestion->GetListeSeancesAvecMemeClassesEtMatiere(B, 3, cours, semaines);
    EXPECT_EQ(cours.Count(), 5);

    // Counts before a session's start: its rank from 0.
    EXPECT_EQ(Gestion->NombreDeSeanceDeCoursDuService(Maths, {Prof, Classe}, TDateTime()), 4);
    EXPECT_EQ(Gestion->NombreDeSeanceDeCoursDuService(Maths, {Classe, Prof}, Requetes->DateDeLaSeance(A, 3)), 0);
    EXPECT_EQ(Gestion->NombreDeSeanceDeCoursDuService(Maths, {Prof, Classe}, Requetes->DateDeLaSeance(B, 3)), 1);
    EXPECT_EQ(Gestion->NombreDeSeanceDeCoursDuService(Maths, {Prof, Classe}, Requetes->DateDeLaSeance(A, 7)), 3);
    // Monday of week 3 at 8:00; an unplaced course: Saturday of its week.
    EXPECT_DOUBLE_EQ(Requetes->DateDeLaSeance(A, 3).Valeur(), Jour(2024, 1, 15).Valeur() + 8.0 / 24);
    EXPECT_DOUBLE_EQ(Requetes->DateDeLaSeance(NonPlace, 5).Valeur(), Jour(2024, 2, 3).Valeur() + 0.999);
}

TEST_F(SeancesDeService, ContenuDuProgrammeParRangDeSeance)
{
    const Cardinal programme = Ajouter<TXiProgramme>([&](TypeProgramme& p) {
        p.Nom = u"Algèbre"_s;
        p.GenreProgramme = TypeGenreProgramme::ProgrammeEnseignant;
        p.NoRessource = Prof;
    });
    TCardinalDynArray contenus;
    for (Integer ordre = 1; ordre <= 3; ++ordre)
        contenus.append(Ajouter<TXiProgrammeContenu>([&](TypeProgrammeContenu& c) {
            c.NoProgramme = programme;
            c.NoOrdre = ordre;
        }));
    const Cardinal service = Ajouter<TXiServiceProgramme>([&](TypeServiceProgramme& s) {
        s.NumeroProgramme = programme;
        s.NumeroMatiere = Maths;
    });
    for (const Cardinal r : {Prof, Classe, Salle1})
        Ajouter<TXiRelationServiceProgrammeRessource>([&](TypeRelationServiceProgrammeRessource& r2) {
            r2.NumeroService = service;
            r2.NumeroRessource = r;
        });

    const struct
    {
        Cardinal Cours;
        Integer Semaine;
        Cardinal Attendu;
    } cas[] = {{A, 3, contenus[0]}, {B, 3, contenus[1]}, {A, 4, contenus[2]}, {A, 7, 0}};
    for (const auto& c : cas)
        EXPECT_EQ(Gestion->NumeroContenuDuCoursNumeroPourLaSemaineDuProf(c.Cours, c.Semaine, Prof), c.Attendu)
            << c.Cours << " " << c.Semaine;
    // Another teacher has no programme.
    EXPECT_EQ(Gestion->NumeroContenuDuCoursNumeroPourLaSemaineDuProf(A, 3, Prof2), 0u);
    EXPECT_THROW(Gestion->NumeroContenuDuCoursNumeroPourLaSemaineDuProf(A + 100, 3, Prof), EExceptionArticleInexistant);
    EXPECT_EQ(Requetes->ContenuDeRangDuProgramme(0, programme), 0u);
    EXPECT_EQ(Requetes->ContenuDeRangDuProgramme(3, 0), 0u);
}

TEST_F(SeancesDeService, UnChangementPuisUneRecherche)
{
    // A second teacher in week 4 only: that week's session leaves the
    // service.
    Relation(A, Prof2, Semaines({4}));
    Notifier(TypeOperation::cNotifApresModification, {A});
    EXPECT_EQ(Gestion->XiSeanceDeService()->CoursARecalculer().Count(), 1);
    EXPECT_EQ(MemeService(A, 3), QList<TSeance>({{A, 3}, {A, 7}, {B, 3}}));
    EXPECT_EQ(MemeService(A, 4), QList<TSeance>({{A, 4}}));
    EXPECT_EQ(Gestion->XiSeanceDeService()->CoursARecalculer().Count(), 0);

    // A deleted course leaves at the next lookup; other operations mark
    // nothing.
    Notifier(TypeOperation::cNotifAvantSuppression, {B});
    Table<TXiRelationCours>()->Supprimer(Table<TXiRelationCours>()->ListeParCours(B));
    Cours->Supprimer({B});
    Notifier(TypeOperation::cNotifApresSuppression, {B});
    Notifier(TypeOperation::cNotifAvantModification, {A});
    EXPECT_EQ(Gestion->XiSeanceDeService()->CoursARecalculer().Items(), TCardinalDynArray({B}));
    EXPECT_EQ(MemeService(A, 3), QList<TSeance>({{A, 3}, {A, 7}}));
}

TEST_F(SeancesDeService, TransactionsImbriqueesRestaurentEntreesEtMarques)
{
    const auto avant = Cache();
    auto* externe = new TInfosTransactionGestionSeanceDeService(Gestion);
    Relation(A, Prof2, Semaines({4}));
    Notifier(TypeOperation::cNotifApresModification, {A});
    const auto marquesExterne = Gestion->XiSeanceDeService()->CoursARecalculer().Items();

    auto* interne = new TInfosTransactionGestionSeanceDeService(Gestion);
    MemeService(A, 3); // refreshes inside the inner transaction
    Notifier(TypeOperation::cNotifApresModification, {B});
    EXPECT_NE(Cache(), avant);
    interne->Rollback(TypeCasSimuRollback::cRollbackHorsSimu);
    Liberer(interne);
    // Back to the inner opening: the entries not yet refreshed, A marked.
    EXPECT_EQ(Cache(), avant);
    EXPECT_EQ(Gestion->XiSeanceDeService()->CoursARecalculer().Items(), marquesExterne);

    MemeService(A, 3);
    EXPECT_NE(Cache(), avant);
    externe->Rollback(TypeCasSimuRollback::cRollbackHorsSimu);
    Liberer(externe);
    // Back to the outer opening: nothing marked.
    EXPECT_EQ(Cache(), avant);
    EXPECT_EQ(Gestion->XiSeanceDeService()->CoursARecalculer().Count(), 0);

    // A committed refresh stays; a companion without manager does nothing.
    auto* valide = new TInfosTransactionGestionSeanceDeService(Gestion);
    Notifier(TypeOperation::cNotifApresModification, {A});
    MemeService(A, 3);
    valide->Commit();
    Liberer(valide);
    EXPECT_NE(Cache(), avant);
    TInfosTransactionGestionSeanceDeService sans(nullptr);
    sans.Rollback(TypeCasSimuRollback::cRollbackHorsSimu);
    sans.Commit();
}

} // namespace
