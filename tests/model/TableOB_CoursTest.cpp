// The course tables in a small base: five courses over four resources, a
// parent with two children and a local copy, checked against tables of
// cases; the weightings and typologies the courses name; the relations of
// courses with resources and parents.

#include "model/SupportBaseCours.h"
#include "model/TableOB_Cours.h"
#include "model/TableOB_Oral.h"
#include "model/TableOB_RelationCours.h"
#include "model/TableOB_RelationParenteCours.h"

#include "core/xi/BaseXiMemoire.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

TypeDomaine Semaines(std::initializer_list<Integer> ASemaines)
{
    TypeDomaine d;
    for (Integer s : ASemaines)
        d.AjouterCycle(s);
    return d;
}

TypeDomaine Plage(Integer ADebut, Integer AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

struct BaseCours : ::testing::Test
{
    TBaseCoursEssai* Base = Nouveau<TBaseCoursEssai>();
    Ref<TBaseTransMemoire> Trans = NouveauRef<TBaseTransMemoire>(Base);
    TParametresTemps* Temps = Base->Objet<TParametresTemps>();
    TXiCours* Cours = Base->Objet<TXiCours>();
    TXiPonderation* Ponderations = Base->Objet<TXiPonderation>();
    TXiTypologieCours* Typologies = Base->Objet<TXiTypologieCours>();
    TXiRessource* Ressources = Base->Objet<TXiRessource>();
    TXiRelationCours* Relations = Base->Objet<TXiRelationCours>();
    TXiRelationParenteCours* Parentes = Base->Objet<TXiRelationParenteCours>();

    Cardinal Matiere = 0, Ponderation60 = 0, Ponderation30 = 0, Aucune = 0;
    Cardinal Prof = 0, Classe = 0, Salle = 0, Groupe = 0;
    Cardinal C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0, Supprime = 0;

    BaseCours()
    {
        TBaseTransMemoire::Attacher(Base, Trans);
        TypeParametresTempsInitiaux cadre = ParametresTempsParDefaut(TDateTime(46265.0));
        cadre.NombreSemaines = 40;
        Temps->InitialiserParDefaut(cadre);

        TypeMatiere m;
        Base->Objet<TXiMatiere>()->ViderEnregistrement(m);
        m.Libelle = u"Maths"_s;
        Matiere = Base->Objet<TXiMatiere>()->Creer(m);
        Ponderation60 = Ponderation(60, 60);
        Ponderation30 = Ponderation(30, 60);
        Ponderations->SetNumeroPonderationParDefaut(Ponderation60);
        TypeTypologieCours t;
        Typologies->ViderEnregistrement(t);
        t.Nom = u"Aucun"_s;
        Aucune = Typologies->Creer(t);
        Typologies->SetNumeroAucune(Aucune);
        Typologies->AjouterArticleInitial(Aucune);

        Prof = Ressource(TypeGenreRessource::Professeur, u"Dupont"_s);
        Classe = Ressource(TypeGenreRessource::Classe, u"1A"_s);
        Salle = Ressource(TypeGenreRessource::Salle, u"S1"_s);
        Groupe = Ressource(TypeGenreRessource::Groupe, u"G1"_s);

        C1 = NouveauCours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, Semaines({3, 4}), Plage(1, 10), [](TypeCours& c) {
            c.Place = 10;
            c.Duree = 3;
            c.Memo = u"a\r\nb\nc"_s;
            c.Reference = u"R1"_s;
            c.AppelOblig = true;
            c.NombreSemaines = 2;
        });
        C2 = NouveauCours(TypeParenteCours::CoursPere, TypeEtatCours::Pose, Semaines({5}), Plage(10, 20));
        C3 = NouveauCours(TypeParenteCours::CoursFils, TypeEtatCours::APoser, {}, Semaines({6, 7}),
                          [](TypeCours& c) { c.Fractionnement = TypeGenreFractionnement::NonFractionnable; });
        C4 = NouveauCours(TypeParenteCours::CoursFils, TypeEtatCours::Impose, Semaines({8, 9}), Semaines({8, 9}), [](TypeCours& c) {
            c.Fractionnement = TypeGenreFractionnement::Superposable;
            c.CoursMobile = true;
        });
        const Cardinal c1 = C1;
        C5 = NouveauCours(TypeParenteCours::CoursSimple, TypeEtatCours::EnEchec, {}, Semaines({2}), [c1](TypeCours& c) {
            c.Persistance = TypePersistance::epLocale;
            c.NumeroCoursCopie = c1;
            c.CoursMobile = true;
            c.NombreSemaines = 3;
        });
        Supprime = NouveauCours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, Semaines({1}), Semaines({1}));
        Cours->Supprimer({Supprime});

        Parente(C2, C3);
        Parente(C2, C4);
    }
    ~BaseCours() override
    {
        TBaseTransMemoire::Attacher(Base, nullptr);
        Liberer(Base);
    }

    Cardinal Ponderation(Integer ANumerateur, Integer ADenominateur)
    {
        TypePonderation p;
        Ponderations->ViderEnregistrement(p);
        p.Numerateur = ANumerateur;
        p.Denominateur = ADenominateur;
        return Ponderations->Creer(p);
    }
    Cardinal Ressource(TypeGenreRessource AGenre, const QString& ANom)
    {
        TypeRessource r;
        r.Genre = AGenre;
        r.Nom = ANom;
        return Ressources->Creer(r);
    }
    template <class F = void (*)(TypeCours&)>
    Cardinal NouveauCours(TypeParenteCours AParente, TypeEtatCours AEtat, const TypeDomaine& ADomaine, const TypeDomaine& APotentiel,
                          F AComplement = [](TypeCours&) {})
    {
        TypeCours c;
        Cours->ViderEnregistrement(c);
        c.ParenteCours = AParente;
        c.Etat = AEtat;
        c.DomaineCours = ADomaine;
        c.DomainePotentiel = APotentiel;
        AComplement(c);
        return Cours->Creer(c);
    }
    void Parente(Cardinal APere, Cardinal AFils)
    {
        TypeRelationParenteCours r;
        r.NumeroCoursPere = APere;
        r.NumeroCoursFils = AFils;
        Parentes->Creer(r);
    }
    Cardinal Relation(Cardinal ACours, Cardinal ARessource, Integer AOrdre, const TypeDomaine& ADomaine)
    {
        TypeRelationCours r;
        Relations->ViderEnregistrement(r);
        r.NumeroCours = ACours;
        r.NumeroRessource = ARessource;
        r.NumeroOrdre = AOrdre;
        r.DomaineRelation = ADomaine;
        return Relations->Creer(r);
    }
};

TEST_F(BaseCours, UnNouveauCoursPorteSesValeursParDefaut)
{
    TypeCours c;
    Cours->ViderEnregistrement(c);
    EXPECT_EQ(c.ParenteCours, TypeParenteCours::CoursSimple);
    EXPECT_EQ(c.Etat, TypeEtatCours::APoser);
    EXPECT_EQ(c.Place, 120) << "past the last place of a 6-day week of 20 places";
    EXPECT_EQ(c.Fractionnement, TypeGenreFractionnement::SansSuperposition);
    EXPECT_EQ(c.NumeroMatiere, 1u);
    EXPECT_EQ(c.NumeroPonderationAvantApport, Ponderation60);
    EXPECT_EQ(c.NumeroPonderationApresApport, Ponderation60);
    EXPECT_EQ(c.NumeroPonderationT2, Ponderation60);
    EXPECT_EQ(c.NumeroTypologie, Aucune);
    EXPECT_EQ(c.NumeroSite, 0u);
    EXPECT_EQ(c.Persistance, TypePersistance::epBase);
    EXPECT_TRUE(c.DomaineCours.EstVide());
    // The cursor's window record is all zeros.
    TypeCours fenetre;
    Cours->ViderFenetre(&fenetre);
    EXPECT_EQ(fenetre.Place, 0);
    EXPECT_EQ(fenetre.NumeroPonderationT2, 0u);
}

TEST_F(BaseCours, PredicatsEtAccesseursParCours)
{
    using M = TypeMobiliteCours;
    struct Cas
    {
        const char* Nom;
        Cardinal Cours;
        bool Place, ImposeOuTjsPose, Pere, Fils, Simple, EnBase, Superposable, Fractionnable, UneSemaine, Appel;
        Integer PlaceCours;
        Cardinal Reel;
        M Mobilite;
        bool SemainesAtteignables;
    };
    const Cas cas[] = {
        {"0", 0, false, false, false, false, false, false, false, false, false, false, 0, 0, M::Determine, false},
        {"supprime", Supprime, false, false, false, false, false, false, false, false, false, false, 0, Supprime, M::Determine, false},
        {"C1", C1, true, false, false, false, true, true, false, true, false, true, 10, C1, M::Determine, true},
        {"C2", C2, true, false, true, false, false, true, false, true, true, false, 120, C2, M::Determine, false},
        {"C3", C3, false, false, false, true, false, true, false, false, false, false, 120, C3, M::Determine, true},
        {"C4", C4, true, true, false, true, false, true, true, true, false, false, 120, C4, M::Cumulable, false},
        {"C5", C5, false, false, false, false, true, false, false, true, false, false, 120, C1, M::Mobile, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(Cours->EstPlace(c.Cours), c.Place);
        EXPECT_EQ(Cours->EstImposeOuTjsPose(c.Cours), c.ImposeOuTjsPose);
        EXPECT_EQ(Cours->EstCoursPere(c.Cours), c.Pere);
        EXPECT_EQ(Cours->EstCoursFils(c.Cours), c.Fils);
        EXPECT_EQ(Cours->EstCoursSimple(c.Cours), c.Simple);
        EXPECT_EQ(Cours->EstPersistantEnBase(c.Cours), c.EnBase);
        EXPECT_EQ(Cours->EstSuperposable(c.Cours), c.Superposable);
        EXPECT_EQ(Cours->EstFractionnable(c.Cours), c.Fractionnable);
        EXPECT_EQ(Cours->EstSurUneSeuleSemaine(c.Cours), c.UneSemaine);
        EXPECT_EQ(Cours->EstAppelObligatoire(c.Cours), c.Appel);
        EXPECT_EQ(Cours->GetPlace(c.Cours), c.PlaceCours);
        EXPECT_EQ(Cours->GetNumeroCoursReel(c.Cours), c.Reel);
        EXPECT_EQ(Cours->GetMobilite(c.Cours), c.Mobilite);
        EXPECT_EQ(Cours->NombreSemainesAtteignable(c.Cours), c.SemainesAtteignables);
        if (c.Cours == 0 || c.Cours == Supprime) {
            EXPECT_EQ(Cours->GetNumeroMatiere(c.Cours), 0u);
            EXPECT_TRUE(Cours->GetIntervalPlaces(c.Cours).EstVide());
            EXPECT_TRUE(Cours->DomaineEffectif(c.Cours).EstVide());
            EXPECT_FALSE(Cours->DomaineEffectifIntersecte(c.Cours, Plage(1, 40)));
            EXPECT_TRUE(Cours->GetMemo(c.Cours, 1, 0, u"|"_s).isEmpty());
            EXPECT_EQ(Cours->NombreLignesMemo(c.Cours), 0);
        }
    }
    const TypeIntervalPlaces i = Cours->GetIntervalPlaces(C1);
    EXPECT_FALSE(i.EstVide());
    EXPECT_EQ(i.FPlaceDebut, 10);
    EXPECT_EQ(i.FPlaceFin, 12);
    EXPECT_EQ(Cours->NombreLignesMemo(C1), 3);
    EXPECT_EQ(Cours->GetMemo(C1, 1, 0, u" / "_s), u"a / b / c"_s);
    bool coupe = false;
    EXPECT_EQ(Cours->GetMemoFormate(C1, 2, 0, u" "_s, coupe), u"a"_s);
    EXPECT_TRUE(coupe);
    EXPECT_TRUE(Cours->AuMoinsUnSuperposable({C1, C4}));
    EXPECT_FALSE(Cours->AuMoinsUnSuperposable({C1, Supprime, 0}));
}

TEST_F(BaseCours, DomaineEffectifEtDomaineDuTestDePlacement)
{
    struct Cas
    {
        const char* Nom;
        Cardinal Cours;
        TypeDomaine Effectif;
        TypeDomaine Teste;
        bool Intersecte;
    };
    const Cas cas[] = {
        // A placed parent: its weeks, but the placement test reads its potential weeks.
        {"parent place, ses semaines", C2, Semaines({5}), Semaines({5}), false},
        {"parent place, son potentiel", C2, Semaines({5}), Semaines({12}), true},
        {"simple place", C1, Semaines({3, 4}), Semaines({4}), true},
        {"simple place, hors semaines", C1, Semaines({3, 4}), Semaines({7}), false},
        {"a poser", C3, Semaines({6, 7}), Semaines({6}), true},
        {"en echec", C5, Semaines({2}), Semaines({3}), false},
        {"impose", C4, Semaines({8, 9}), Semaines({9}), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(Cours->DomaineEffectif(c.Cours), c.Effectif);
        EXPECT_EQ(Cours->DomaineEffectifIntersecte(c.Cours, c.Teste), c.Intersecte);
    }
}

TEST_F(BaseCours, DomainesParGenre)
{
    TypeDomaine hors = Plage(1, 40);
    hors.EnleverCycle(3);
    hors.EnleverCycle(4);
    const std::pair<TypeGenreDomaine, TypeDomaine> cas[] = {
        {TypeGenreDomaine::DToutDomaine, Plage(1, 40)},
        {TypeGenreDomaine::DHorsDomaineCours, hors},
        {TypeGenreDomaine::DDomaineCours, Semaines({3, 4})},
        {TypeGenreDomaine::DDomainePotentiel, Plage(1, 10)},
        {TypeGenreDomaine(9), TypeDomaine()},
    };
    for (const auto& [genre, attendu] : cas) {
        EXPECT_EQ(Cours->GetDomaine(C1, genre), attendu) << int(genre);
        EXPECT_TRUE(Cours->GetDomaine(Supprime, genre).EstVide());
    }
    EXPECT_EQ(Cours->UnionDomainesPotentiels({C3, C5}), Semaines({2, 6, 7}));
    EXPECT_TRUE(Cours->UnionDomainesPotentiels({}).EstVide());
    EXPECT_THROW(Cours->UnionDomainesPotentiels({C3, Supprime}), EExceptionArticleInexistant);
}

TEST_F(BaseCours, ListesParIndex)
{
    EXPECT_EQ(Cours->ListeCoursPeres(), TCardinalDynArray({C2}));
    EXPECT_EQ(Cours->ListeCoursFils(), TCardinalDynArray({C3, C4}));
    EXPECT_EQ(Cours->ListeCoursSimples(), TCardinalDynArray({C1, C5}));
    EXPECT_EQ(Cours->PremierCoursDeParente(TypeParenteCours::CoursFils), C3);
    EXPECT_EQ(Cours->ListeCopiesDeCours(C1), TCardinalDynArray({C5}));
    EXPECT_TRUE(Cours->ExisteReference(u"R1"_s));
    EXPECT_FALSE(Cours->ExisteReference(u"R2"_s));
    EXPECT_EQ(Cours->ListeParReference(u"R1"_s), TCardinalDynArray({C1}));
    EXPECT_EQ(Cours->ListeParMatiere(Matiere).size(), 5);
    EXPECT_TRUE(Cours->ListeParMatiere(Matiere + 1).isEmpty());
    EXPECT_EQ(Cours->ListeParCreateur(0, TypeGenreModifiant::dmUtilisateur).size(), 5);
    EXPECT_TRUE(Cours->ListeParCreateur(0, TypeGenreModifiant::dmRessource).isEmpty());
}

TEST_F(BaseCours, VerrouDeCompactage)
{
    EXPECT_FALSE(Cours->EstCompactageVerrouille());
    Cours->DecrementerNiveau();
    EXPECT_EQ(Cours->NiveauCompactage(), 0u);
    Cours->IncrementerNiveau();
    Cours->IncrementerNiveau();
    Cours->DecrementerNiveau();
    EXPECT_TRUE(Cours->EstCompactageVerrouille());
    Cours->DecrementerNiveau();
    EXPECT_FALSE(Cours->EstCompactageVerrouille());
}

TEST_F(BaseCours, PonderationsValeursEtHeuresPonderees)
{
    const Cardinal p45 = Ponderation(45, 60);
    const Cardinal zero = Ponderation(5, 0);
    EXPECT_DOUBLE_EQ(Ponderations->Valeur(p45), 0.75);
    EXPECT_DOUBLE_EQ(Ponderations->Valeur(zero), 0.0);
    EXPECT_DOUBLE_EQ(Ponderations->Valeur(0), 0.0);
    struct Cas
    {
        const char* Nom;
        Integer Heures;
        TypeRepartitionPonderations Repartition;
        Integer Attendu;
    };
    const Cas cas[] = {
        {"exemple", 10, {Ponderation60, 1, Ponderation30, 3}, 7},
        {"aucune heure", 0, {Ponderation60, 1, Ponderation30, 3}, 0},
        {"aucune semaine", 10, {Ponderation60, 0, Ponderation30, 0}, 0},
        {"ponderation absente", 10, {Ponderation60, 1, 99, 3}, 0},
        {"denominateur nul en second", 10, {Ponderation60, 1, zero, 3}, 3},
        {"denominateur nul en premier", 10, {zero, 1, Ponderation60, 3}, 7},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Ponderations->HeuresPonderees(c.Heures, c.Repartition), c.Attendu) << c.Nom;
    EXPECT_EQ(MultiplierDiviser(10, 1, 4), 3);
    EXPECT_EQ(MultiplierDiviser(-10, 1, 4), -3);
    EXPECT_EQ(MultiplierDiviser(7, 30, 60), 4);
    EXPECT_EQ(MultiplierDiviser(5, 3, 0), -1);
}

TEST_F(BaseCours, PonderationsParValeurEtParDefaut)
{
    const Cardinal tiers = Ponderation(1, 3);
    const Cardinal millieme = Ponderation(333, 1000);
    const Cardinal zero = Ponderation(5, 0);
    // By value in the total order of doubles: 0, 1/3, 0.333, 0.5, 1.
    EXPECT_EQ(Ponderations->IndexValeur()->Numeros(), TCardinalDynArray({zero, millieme, tiers, Ponderation30, Ponderation60}));
    // To the thousandth, 1/3 and 333/1000 are one value.
    TypePonderation cle;
    cle.Numerateur = 333;
    cle.Denominateur = 1000;
    EXPECT_EQ(Ponderations->IndexValeurMillieme()->NbArticlesEgaux(&cle), 2);
    EXPECT_EQ(Ponderations->IndexValeur()->NbArticlesEgaux(&cle), 1);
    // The default may be neither changed nor deleted, until the table is emptied.
    EXPECT_FALSE(Ponderations->EstModifiable(Ponderation60));
    EXPECT_FALSE(Ponderations->EstSupprimable(Ponderation60));
    EXPECT_TRUE(Ponderations->EstSupprimable(Ponderation30));
    EXPECT_FALSE(Ponderations->SuppressionPossible(Ponderation60, [](Cardinal, TXiClientServeur_*) { return true; }));
    EXPECT_TRUE(Ponderations->SuppressionPossible(Ponderation30, [](Cardinal, TXiClientServeur_*) { return true; }));
    TypePonderation nouvelle;
    Ponderations->ViderEnregistrement(nouvelle);
    EXPECT_EQ(nouvelle.Numerateur, 1);
    EXPECT_EQ(nouvelle.Denominateur, 1);
}

TEST_F(BaseCours, TypologiesEtAucune)
{
    TypeTypologieCours t;
    Typologies->ViderEnregistrement(t);
    EXPECT_EQ(t.Couleur, CCouleurFaceBouton);
    t.Nom = u"TD"_s;
    const Cardinal td = Typologies->Creer(t);
    t.Nom = u"Cours"_s;
    const Cardinal cours = Typologies->Creer(t);
    EXPECT_TRUE(Typologies->EstAucune(Aucune));
    EXPECT_FALSE(Typologies->EstAucune(td));
    EXPECT_FALSE(Typologies->EstAucune(0));
    EXPECT_EQ(Typologies->ListeSansAucune().Items(), TCardinalDynArray({cours, td}));
    EXPECT_FALSE(Typologies->SuppressionPossible(Aucune, [](Cardinal, TXiClientServeur_*) { return true; }));
    EXPECT_FALSE(Typologies->AjouterArticleInitial(Aucune));
    EXPECT_EQ(TXiTypologieCours::LibelleAucune(), u"Aucun"_s);
}

struct RelationsCours : BaseCours
{
    Cardinal R1 = 0, R2 = 0, R3 = 0, R4 = 0, R5 = 0, R6 = 0, R7 = 0;

    RelationsCours()
    {
        R1 = Relation(C1, Prof, 1, Plage(1, 10));
        R2 = Relation(C1, Salle, 1, Plage(1, 10));
        R3 = Relation(C1, Salle, 2, Semaines({3, 4}));
        R4 = Relation(C2, Prof, 1, Plage(10, 20));
        R5 = Relation(C4, Classe, 1, Semaines({8, 9}));
        R6 = Relation(C3, Groupe, 1, Semaines({6, 7}));
        R7 = Relation(C5, Prof, 1, Semaines({2}));
    }
};

TEST_F(RelationsCours, NouvelleRelationEtDoublons)
{
    TypeRelationCours r;
    Relations->ViderEnregistrement(r);
    EXPECT_EQ(r.NumeroOrdre, 1);
    EXPECT_EQ(r.Persistance, TypePersistance::epBase);
    r.NumeroCours = C1;
    r.NumeroRessource = Salle;
    r.NumeroOrdre = 2;
    EXPECT_EQ(Relations->CreerArticle(r), 0u) << "course, resource and order twice";
    r.NumeroOrdre = 3;
    EXPECT_NE(Relations->CreerArticle(r), 0u);
}

TEST_F(RelationsCours, Requetes)
{
    using G = TypeGenreRessource;
    EXPECT_EQ(Relations->ListeParCours(C1), TCardinalDynArray({R1, R2, R3}));
    EXPECT_EQ(Relations->NombreParCours(C1), 3);
    EXPECT_EQ(Relations->NumeroRelation(C1, Salle, 2), R3);
    EXPECT_EQ(Relations->NumeroRelation(C1, Salle, 3), 0u);
    EXPECT_EQ(Relations->ListeParRessource(Prof), TCardinalDynArray({R1, R4, R7}));
    EXPECT_EQ(Relations->NumeroRelationUnique(C1, Salle), 0u);
    EXPECT_EQ(Relations->NumeroRelationUnique(C1, Prof), R1);
    EXPECT_EQ(Relations->NumeroRelationUnique(C2, Salle), 0u);
    EXPECT_EQ(Relations->NombreParCoursEtRessource(C1, Salle), 2);
    EXPECT_EQ(Relations->DomaineRelations(C1, Salle), Plage(1, 10));
    EXPECT_TRUE(Relations->DomaineRelations(C2, Salle).EstVide());
    EXPECT_EQ(Relations->ListeParCoursEtGenreRessource(C1, G::Salle), TCardinalDynArray({R2, R3}));
    EXPECT_EQ(Relations->ListeParCoursEtRessourceSurDomaine(C1, Salle, Semaines({5})), TCardinalDynArray({R2}));

    struct Cas
    {
        const char* Nom;
        TypeEnsembleGenresRessource Genres;
        TypeDomaine Domaine;
        TCardinalDynArray Attendu;
    };
    const Cas cas[] = {
        {"professeur et salle", {G::Professeur, G::Salle}, Semaines({4}), {R1, R2, R3}},
        {"salle hors semaines 3-4", {G::Salle}, Semaines({5}), {R2}},
        {"aucun genre", {}, Plage(1, 40), {}},
        {"aucune semaine", {G::Professeur, G::Salle}, TypeDomaine(), {}},
        {"tout sauf salle", {G::Professeur, G::Groupe, G::Classe, G::TD, G::Option}, Plage(1, 40), {R1}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Relations->ListeParCoursEtGenresSurDomaine(C1, c.Genres, c.Domaine), c.Attendu) << c.Nom;

    EXPECT_EQ(Relations->ListeParRessourceSurDomaine(Prof, Semaines({15})), TCardinalDynArray({R4}));
    EXPECT_EQ(Relations->ListeParRessourceSurDomaine(Prof, Semaines({2})), TCardinalDynArray({R1, R7}));
    EXPECT_EQ(Relations->ListeParRessourceSurAnnee(Prof), TCardinalDynArray({R1, R4, R7}));
    // One course per relation: the room held twice by C1 lists it twice.
    EXPECT_EQ(Relations->ListeCoursDeRessourceParParente(Salle, {TypeParenteCours::CoursSimple}), TCardinalDynArray({C1, C1}));
    EXPECT_TRUE(Relations->ListeCoursDeRessourceParParente(Salle, {TypeParenteCours::CoursPere}).isEmpty());
    const QList<TypeCardinalDomaine> paires = Relations->EnsembleRelationsEtDomaines(C1, Salle);
    ASSERT_EQ(paires.size(), 2);
    EXPECT_EQ(paires[0].Numero, R2);
    EXPECT_EQ(paires[1].Domaine, Semaines({3, 4}));
}

TEST_F(RelationsCours, ExisteCoursDeRessourceNeDemandeQueLesSemainesCommunes)
{
    std::vector<std::pair<Cardinal, TypeDomaine>> appels;
    const auto noter = [&appels](Cardinal ACours, const TypeDomaine& ADomaine) {
        appels.emplace_back(ACours, ADomaine);
        return false;
    };
    EXPECT_FALSE(Relations->ExisteCoursDeRessource(Prof, Plage(15, 30), noter));
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(appels[0].first, C2);
    EXPECT_EQ(appels[0].second, Plage(15, 20));
    appels.clear();
    EXPECT_TRUE(Relations->ExisteCoursDeRessource(Prof, Semaines({2, 12}), [&](Cardinal ACours, const TypeDomaine& ADomaine) {
        noter(ACours, ADomaine);
        return ACours == C2;
    }));
    // In course order; the first true answer ends the walk before C5.
    ASSERT_EQ(appels.size(), 2u);
    EXPECT_EQ(appels[0], std::make_pair(C1, Semaines({2})));
    EXPECT_EQ(appels[1], std::make_pair(C2, Semaines({12})));
    appels.clear();
    EXPECT_FALSE(Relations->ExisteCoursDeRessource(Prof, Semaines({40}), noter));
    EXPECT_TRUE(appels.empty());
}

TEST_F(RelationsCours, ParentsEtEnfants)
{
    EXPECT_EQ(Parentes->CoursPere(C3), C2);
    EXPECT_EQ(Parentes->CoursPere(C1), 0u);
    EXPECT_EQ(Parentes->ListeCoursFils(C2), TCardinalDynArray({C3, C4}));
    EXPECT_EQ(Parentes->DomaineCoursFilsPlaces(C2), Semaines({8, 9}));
    EXPECT_TRUE(Parentes->DomaineCoursFilsPlaces(C1).EstVide());
    TypeRelationParenteCours r;
    r.NumeroCoursPere = C1;
    r.NumeroCoursFils = C3;
    EXPECT_EQ(Parentes->CreerArticle(r), 0u) << "a second parent for one child";
    // Children that all wait give no weeks.
    TypeCours c4 = Cours->Lire(C4);
    c4.Etat = TypeEtatCours::APoser;
    Cours->Modifier(C4, c4);
    EXPECT_TRUE(Parentes->DomaineCoursFilsPlaces(C2).EstVide());
}

TEST_F(BaseCours, Oraux)
{
    TXiOral* oraux = Base->Objet<TXiOral>();
    TypeOral o;
    oraux->ViderEnregistrement(o);
    o.NumeroCours = C1;
    o.DureeOralParEleve = 15;
    const Cardinal oral1 = oraux->Creer(o);
    o.NumeroCours = C4;
    const Cardinal oral4 = oraux->Creer(o);
    o.NumeroCours = C1;
    EXPECT_EQ(oraux->CreerArticle(o), 0u) << "one oral per course";
    EXPECT_EQ(oraux->ListeParCours({C4, C2, C1}), TCardinalDynArray({oral1, oral4}));
    oraux->Supprimer({oral4});
    EXPECT_EQ(oraux->NumerosCours({oral1, oral4}), TCardinalDynArray({C1, 0}));
    EXPECT_EQ(oraux->GetDureeOralParEleve(oral1), 15);
    EXPECT_EQ(LibelleRepartitionOral(TypeRepartitionOral::ro_aleatoire), u"Aléatoire"_s);
    EXPECT_TRUE(LibelleRepartitionOral(TypeRepartitionOral(2)).isEmpty());
}

} // namespace
