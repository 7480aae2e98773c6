// Partitions and resource structure, part links, teachers' quotas and
// diplomas, orals, curricula, import/export records, establishments and the
// history of the base.

#include "model/scolarite/SupportScolarite.h"
#include "model/ParametresOB_Configuration.h"
#include "model/TableOB_Calendrier.h"
#include "model/TableOB_Oral.h"
#include "model/TableOB_Periode.h"
#include "model/TableOB_Ponderation.h"
#include "model/TableOB_TypologieCours.h"
#include "model/TableOB_StatutProfesseur.h"
#include "model/scolarite/TableCP_FormatImportExport.h"
#include "model/scolarite/TableCP_RapportDImport.h"
#include "model/scolarite/TableCP_SourceImportAuto.h"
#include "model/scolarite/TableOB_Cursus.h"
#include "model/scolarite/TableOB_Etablissement.h"
#include "model/scolarite/TableOB_GenreEtablissement.h"
#include "model/scolarite/TableOB_InformationBase.h"
#include "model/scolarite/TableOB_LiensPartie.h"
#include "model/scolarite/TableOB_MatiereCursus.h"
#include "model/scolarite/TableOB_Module.h"
#include "model/scolarite/TableOB_Partition.h"
#include "model/scolarite/TableOB_QuotitesProfesseur.h"
#include "model/scolarite/TableOB_RelationCoursCursus.h"
#include "model/scolarite/TableOB_RelationOralEleve.h"
#include "model/scolarite/TableOB_RelationRessourcePartition.h"
#include "model/scolarite/TableOB_RelationRessources.h"
#include "model/scolarite/TableOB_RessourceCursus.h"

namespace {

using namespace Qt::StringLiterals;

struct Structure : BaseScolarite
{
    Cardinal Classe = Ressource(TypeGenreRessource::Classe, u"1A"_s);

    Cardinal Partition(const QString& ANom, bool ANominative = false, Cardinal AClasse = 0)
    {
        return Ajouter<TXiPartition>([&](TypePartition& p) {
            p.Nom = ANom;
            p.NumeroClasse = AClasse ? AClasse : Classe;
            p.ListeNominative = ANominative;
        });
    }
    void Placer(Cardinal ARessource, Cardinal APartition)
    {
        Ajouter<TXiRelationRessourcePartition>([&](TypeRelationRessourcePartition& r) {
            r.NumeroRessource = ARessource;
            r.NumeroPartition = APartition;
        });
    }
};

TEST_F(Structure, LibellesEtListesDesPartitions)
{
    TXiPartition* partitions = Table<TXiPartition>();
    const Cardinal langues = Partition(u"Langues"_s);
    const Cardinal options = Partition(QString());
    const Cardinal eleves = Partition(u"Élèves"_s, true);
    const Cardinal groupes = Partition(u"Groupes"_s);
    EXPECT_THROW(Partition(QString()), Exception);
    const struct
    {
        Cardinal Partition;
        QString Libelle;
    } libelles[] = {{langues, u"Langues"_s}, {options, u"Options"_s}, {eleves, u"Élèves *"_s}, {0, QString()}};
    for (const auto& c : libelles)
        EXPECT_EQ(partitions->GetLibelle(c.Partition), c.Libelle) << c.Partition;
    EXPECT_EQ(partitions->PartitionOptions(Classe), options);
    EXPECT_TRUE(partitions->EstPartitionOptions(options));
    EXPECT_FALSE(partitions->EstPartitionOptions(0));

    TypeListeCardinal liste;
    liste.Append(99);
    partitions->ListeDeClassePourGenre(liste, Classe, TypeGenreRessource::TD);
    // By name, as the index compares texts.
    EXPECT_EQ(liste.Items(), TCardinalDynArray({eleves, groupes, langues}));
    partitions->ListeDeClassePourGenre(liste, Classe, TypeGenreRessource::Option);
    EXPECT_EQ(liste.Items(), TCardinalDynArray({options}));
    partitions->ListeDeClassePourGenre(liste, Classe, TypeGenreRessource::Salle);
    EXPECT_EQ(liste.Count(), 0);
    // Ordinary partitions before nominative lists.
    EXPECT_EQ(partitions->ListeParCle(Classe).last(), eleves);
    EXPECT_EQ(partitions->ListeClassesDePartitions({langues, 0, options}), TCardinalDynArray({0, Classe}));
    EXPECT_EQ(partitions->RessourceEx(langues).Genre, TypeGenreRessourceEx::PartitionEx);
    EXPECT_TRUE(partitions->RessourceEx(0).EstInvalide());

    // Resources of a partition: the last match wins, compared exactly.
    const Cardinal td1 = Ressource(TypeGenreRessource::TD, u"G1"_s, u"c"_s);
    const Cardinal td2 = Ressource(TypeGenreRessource::TD, u"G1"_s, u"c"_s);
    const Cardinal td3 = Ressource(TypeGenreRessource::TD, u"g1"_s, u"c"_s);
    for (const Cardinal td : {td2, td1, td3})
        Placer(td, groupes);
    TXiRelationRessourcePartition* relations = Table<TXiRelationRessourcePartition>();
    EXPECT_EQ(relations->ChercherRessourceDePartition(groupes, u"G1"_s, u"c"_s, TypeGenreRessource::TD), td2);
    EXPECT_EQ(relations->ChercherRessourceDePartition(groupes, u"G1"_s, u"C"_s, TypeGenreRessource::TD), 0u);
    EXPECT_EQ(relations->ChercherRessourceDePartition(groupes, u"g1"_s, u"c"_s, TypeGenreRessource::TD), td3);
    EXPECT_EQ(relations->ListeRessourcesDePartition(groupes), TCardinalDynArray({td1, td2, td3}));
    EXPECT_EQ(relations->ClasseDeRessource(td1), Classe);
    EXPECT_EQ(relations->ClasseDeRessource(Classe), 0u);

    const Cardinal r = Ajouter<TXiRelationRessources>([&](TypeRelationRessources& x) {
        x.GenreRessource1 = TypeGenreRessource::Classe;
        x.NumeroRessource1 = Classe;
        x.GenreRessource2 = TypeGenreRessource::TD;
        x.NumeroRessource2 = td1;
    });
    EXPECT_EQ(Table<TXiRelationRessources>()->RelationEntre(Classe, td1), r);
    EXPECT_EQ(Table<TXiRelationRessources>()->RelationEntre(td1, Classe), 0u);
}

TEST_F(Structure, LiensDeParties)
{
    const Cardinal a = Ressource(TypeGenreRessource::TD, u"A"_s), b = Ressource(TypeGenreRessource::TD, u"B"_s),
                   c = Ressource(TypeGenreRessource::Option, u"C"_s);
    const auto lier = [&](Cardinal A1, Cardinal A2) {
        return Ajouter<TXiLiensPartie>([&](TypeLiensPartie& l) {
            l.NumeroRessource1 = A1;
            l.NumeroRessource2 = A2;
        });
    };
    TXiLiensPartie* liens = Table<TXiLiensPartie>();
    const Cardinal ab = lier(a, b);
    EXPECT_THROW(lier(a, b), Exception);
    const Cardinal ba = lier(b, a);
    const Cardinal ca = lier(c, a);
    EXPECT_EQ(liens->LienEntre(b, a), ba);
    EXPECT_EQ(liens->LienEntre(a, c), ca);
    EXPECT_FALSE(liens->SontLiees(b, c));
    EXPECT_EQ(liens->LiensDePartie(a), TCardinalDynArray({ab, ba, ca}));
    EXPECT_EQ(liens->PartiesLiees(a), TCardinalDynArray({b, c}));
}

TEST_F(Structure, QuotitesDesEnseignantsEnEtHorsModeCFA)
{
    TXiQuotitesProfesseur* quotites = Table<TXiQuotitesProfesseur>();
    Table<TParametresTemps>()->SetNombreSemaines(36);
    TypeDomaine vingt;
    vingt.AjouterIntervalle(5, 24);
    const Cardinal statut = Ajouter<TXiStatutProfesseur>([&](TypeStatutProfesseur& s) {
        s.Nom = u"Certifié"_s;
        s.Quotite = 400;
        s.DomaineApplication = vingt;
    });
    TypeDomaine dix;
    dix.AjouterIntervalle(1, 10);
    Ajouter<TXiStatutProfesseur>([&](TypeStatutProfesseur& s) {
        s.Nom = u"Vacataire"_s;
        s.Quotite = 55;
        s.Defaut = true;
        s.DomaineApplication = dix;
    });
    const Cardinal prof = Ajouter<TXiRessource>([&](TypeRessource& r) {
        r.Genre = TypeGenreRessource::Professeur;
        r.Nom = u"Dupont"_s;
        r.QuotiteService = 100;
        r.NumeroStatut = 0;
    });
    const Cardinal profStatut = Ajouter<TXiRessource>([&](TypeRessource& r) {
        r.Genre = TypeGenreRessource::Professeur;
        r.Nom = u"Martin"_s;
        r.QuotiteService = 400;
        r.NumeroStatut = statut;
    });
    const auto semaines = [](const TypeQuotitesProfesseur& AQuotites) {
        QList<std::pair<Integer, Integer>> valeurs; // (week, value) of the non-zero weeks
        for (Integer s = 1; s <= 62; ++s)
            if (AQuotites.Quotites.Valeur(s) != 0)
                valeurs.append({s, AQuotites.Quotites.Valeur(s)});
        return valeurs;
    };
    const auto plage = [](Integer ADebut, Integer AFin, Integer AValeur) {
        QList<std::pair<Integer, Integer>> valeurs;
        for (Integer s = ADebut; s <= AFin; ++s)
            valeurs.append({s, AValeur});
        return valeurs;
    };
    TypeQuotitesProfesseur q;
    q.NumeroProfesseur = 77;
    quotites->InitialiserQuotites(prof, q);
    EXPECT_EQ(q.NumeroProfesseur, prof);
    EXPECT_EQ(semaines(q), plage(1, 36, 2));
    quotites->InitialiserQuotites(0, q);
    EXPECT_EQ(q.NumeroProfesseur, 0u);
    EXPECT_TRUE(semaines(q).isEmpty());

    Table<TParametresConfiguration>()->SetCFAActive(true);
    quotites->InitialiserQuotites(profStatut, q);
    EXPECT_EQ(semaines(q), plage(5, 24, 20));
    // Teacher 0, an absent teacher, a teacher without status: the default
    // status's quota over its weeks.
    for (const Cardinal p : {Cardinal(0), Cardinal(999), prof}) {
        quotites->InitialiserQuotites(p, q);
        EXPECT_EQ(semaines(q), plage(1, 10, 5)) << p;
    }

    // A year without weeks leaves nothing to divide by: 0 everywhere.
    Table<TParametresConfiguration>()->SetCFAActive(false);
    Table<TParametresTemps>()->SetNombreSemaines(0);
    quotites->InitialiserQuotites(prof, q);
    EXPECT_TRUE(semaines(q).isEmpty());
}

TEST_F(Structure, OrdreDePassageAUnOral)
{
    const Cardinal ponderation = Ajouter<TXiPonderation>([](TypePonderation& p) { p.Numerateur = p.Denominateur = 1; });
    const Cardinal typologie = Ajouter<TXiTypologieCours>([](TypeTypologieCours& x) { x.Nom = u"Aucun"_s; });
    const Cardinal matiere = Matiere(u"Oral"_s);
    const Cardinal cours = Ajouter<TXiCours>([&](TypeCours& c) {
        c.NumeroMatiere = matiere;
        c.NumeroPonderationAvantApport = c.NumeroPonderationApresApport = c.NumeroPonderationT2 = ponderation;
        c.NumeroTypologie = typologie;
    });
    const Cardinal oral = Ajouter<TXiOral>([&](TypeOral& o) { o.NumeroCours = cours; });
    const Cardinal alice = Eleve(u"Alice"_s), bruno = Eleve(u"Bruno"_s);
    const auto passage = [&](Cardinal AEleve, Integer AOrdre) {
        return Ajouter<TXiRelationOralEleve>([&](TypeRelationOralEleve& r) {
            r.NumeroOral = oral;
            r.NumeroEleve = AEleve;
            r.NumeroOrdreOral = AOrdre;
        });
    };
    passage(alice, 3);
    passage(bruno, 1);
    passage(alice, 2);
    passage(0, 4);
    EXPECT_THROW(passage(bruno, 2), Exception);
    TXiRelationOralEleve* relations = Table<TXiRelationOralEleve>();
    // Listed twice: the later order.
    EXPECT_EQ(relations->OrdreDeLEleve(oral, alice), 3);
    EXPECT_EQ(relations->OrdreDeLEleve(oral, bruno), 1);
    EXPECT_EQ(relations->OrdreDeLEleve(oral, 0), -1);
    EXPECT_EQ(relations->OrdreDeLEleve(oral, Eleve(u"Chloé"_s)), -1);
}

TEST(NomsDesRapports, NomArchiveSelonLeGenreEtLeMode)
{
    const struct
    {
        Byte Genre;
        bool Auto;
        QString Attendu;
    } cas[] = {
        {0, false, u"MASCIICours"_s}, {1, false, u"MASCIICours"_s}, {2, true, u"ALDAPCours"_s},
        {3, true, u"ASQLCours"_s},    {4, false, u"MtsiBaseCalvernCours"_s},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TXiRapportDImport::NomArchive(c.Genre, c.Auto, u"Cours"_s), c.Attendu) << int(c.Genre);
    EXPECT_EQ(TXiRapportDImport::NomFichierArchive(3, false, u"Cours"_s), u"MSQLCours.zip"_s);
    EXPECT_EQ(TXiFormatImportExport::NomFichierFormat(u"Élèves"_s), u"Élèves.xml"_s);
    EXPECT_EQ(LibelleGenreRapportImportExport(TypeGenreRapportImportExport::tgrieRapportExport), u"Résultat Export"_s);
}

TEST_F(Structure, RapportsEtImportsAutomatiques)
{
    TXiRapportDImport* rapports = Table<TXiRapportDImport>();
    const auto rapport = [&](TypeGenreRapportImportExport AGenre, double ADate) {
        return Ajouter<TXiRapportDImport>([&](TypeRapportDImport& r) {
            r.GenreRapport = AGenre;
            r.GenreImportExport = 3;
            r.Libelle = u"Cours"_s;
            r.Date = TDateTime(ADate);
        });
    };
    rapport(TypeGenreRapportImportExport::tgrieRapportImportDetaille, 10);
    const Cardinal tardive = rapport(TypeGenreRapportImportExport::tgrieRapportImportArchive, 20);
    const Cardinal ancienne = rapport(TypeGenreRapportImportExport::tgrieRapportImportArchive, 15);
    EXPECT_EQ(rapports->NumeroArchiveImport(3, false, u"Cours"_s), ancienne);
    EXPECT_NE(tardive, ancienne);
    EXPECT_EQ(rapports->NumeroRapportExport(3, false, u"Cours"_s), 0u);
    EXPECT_EQ(rapports->NumeroArchiveImport(3, true, u"Cours"_s), 0u);

    TXiSourceImportAuto* sources = Table<TXiSourceImportAuto>();
    const auto import = [&](const QString& AType, double ADate, bool ASucces) {
        return Ajouter<TXiSourceImportAuto>([&](TypeSourceImportAuto& s) {
            s.TypeDonnees = AType;
            s.DateDImport = TDateTime(ADate);
            s.SansErreur = ASucces;
        });
    };
    import(u"Cours"_s, 10, true);
    const Cardinal dernier = import(u"Cours"_s, 20, true);
    import(u"Cours"_s, 30, false);
    import(u"Étudiants"_s, 40, false);
    EXPECT_EQ(sources->DernierImportReussi(u"Cours"_s), dernier);
    EXPECT_EQ(sources->DernierImportReussi(u"Étudiants"_s), 0u);
    EXPECT_FALSE(Table<TXiFormatImportExport>()->EstFormatDImport(0));
}

TEST_F(Structure, EtablissementPrincipalEtGenres)
{
    TXiEtablissement* etablissements = Table<TXiEtablissement>();
    TypeEtablissement e;
    etablissements->ViderEnregistrement(e);
    EXPECT_EQ(e.Nom, TXiEtablissement::NomParDefaut());
    EXPECT_EQ(e.RangEtablissement, CRangEtablissementPrincipal);
    e.NumeroRNE = u"0750001A"_s;
    const Cardinal principal = etablissements->Creer(e);
    const Cardinal genre = Ajouter<TXiGenreEtablissement>([](TypeGenreEtablissement& g) { g.Libelle = u"Lycée"_s; });
    const Cardinal secondaire = Ajouter<TXiEtablissement>([&](TypeEtablissement& x) {
        x.RangEtablissement = CRangEtablissementSecondaire;
        x.NumeroRNE = u"0750002B"_s;
        x.NumeroGenreEtablissement = genre;
    });
    EXPECT_EQ(etablissements->ChercherEtablissementPrincipal(), principal);
    etablissements->SetNumeroEtablissementPrincipal(principal);
    EXPECT_FALSE(etablissements->EstSupprimable(principal));
    EXPECT_TRUE(etablissements->EstSupprimable(secondaire));
    EXPECT_FALSE(Table<TXiGenreEtablissement>()->EstSupprimable(genre));
    EXPECT_EQ(etablissements->ListeParGenre(genre), TCardinalDynArray({secondaire}));
    EXPECT_EQ(TexteRangEtablissement(1), u"Secondaire"_s);
    EXPECT_EQ(TexteRangEtablissement(2), QString());
    EXPECT_EQ(TexteOrigineConstruction(TypeOrigineConstruction::OC_AUTRE), u"Autre"_s);

    etablissements->Vider();
    EXPECT_EQ(etablissements->NumeroEtablissementPrincipal(), 0u);
    EXPECT_TRUE(etablissements->EstSupprimable(principal));
}

TEST_F(Structure, HistoriqueDeLaBase)
{
    TXiInformationBase* historique = Table<TXiInformationBase>();
    historique->SetHorloge([] { return TDateTime(45000.5); });
    TypeInformationBase i;
    historique->ViderEnregistrement(i);
    EXPECT_EQ(i.Date.Valeur(), 45000.5);
    EXPECT_EQ(i.Operation, TypeIBOperation::IBO_NonDefini);
    EXPECT_EQ(i.ApplicationInfo.TypeAppli, TypeGenreApplicationCalvern::GAC_Indefini);
    i.Operation = TypeIBOperation::IBO_ConversionFormatBase;
    const Cardinal n = historique->Creer(i);
    // Without the application's information, both versions are empty.
    EXPECT_EQ(historique->Description(n), u"Conversion de la base suite à une mise à jour (de  vers )"_s);
    EXPECT_EQ(historique->Description(0), QString());
    EXPECT_EQ(LibelleOperationInformationBase(TypeIBOperation::IBO_ConversionFormatBase, u"1.2.0.0"_s, u"2.0.0.0"_s),
              u"Conversion de la base suite à une mise à jour (de 1.2.0.0 vers 2.0.0.0)"_s);
    EXPECT_EQ(LibelleOperationInformationBase(TypeIBOperation::IBO_Creation, u"1"_s, u"2"_s), u"Création de la base (2)"_s);
}

TEST_F(Structure, CursusEtAffectations)
{
    const Cardinal cursus = Ajouter<TXiCursus>([](TypeCursus& c) { c.Libelle = u"Licence"_s; });
    const Cardinal module = Ajouter<TXiModule>([](TypeModule& m) { m.Libelle = u"Tronc"_s; });
    const Cardinal maths = Matiere(u"Maths"_s);
    const auto matiereCursus = [&](TypeGenreApport AGenre, Cardinal AElement) {
        return Ajouter<TXiMatiereCursus>([&](TypeMatiereCursus& m) {
            m.GenreApport = AGenre;
            m.NumeroElement = AElement;
            m.NumeroMatiere = maths;
        });
    };
    const Cardinal dansCursus = matiereCursus(TypeGenreApport::ApportCursus, cursus);
    const Cardinal dansModule = matiereCursus(TypeGenreApport::ApportModule, module);
    TXiMatiereCursus* matieres = Table<TXiMatiereCursus>();
    // A curriculum and a module of the same number are told apart.
    EXPECT_EQ(cursus, module);
    EXPECT_EQ(matieres->ChercherMatiereCursus(TypeGenreApport::ApportModule, module, maths), dansModule);
    EXPECT_EQ(matieres->MatieresCursusDeLElement(cursus, TypeGenreApport::ApportCursus), TCardinalDynArray({dansCursus}));
    EXPECT_EQ(matieres->NombreMatieresCursusDeLaMatiere(maths), 2);
    EXPECT_EQ(matieres->MatiereDeMatiereCursus(0), 0u);
    EXPECT_EQ(GenreApportEnChaine(TypeGenreApport::ApportModule), u"ApportModule"_s);
    EXPECT_EQ(NatureApportEnChaine(TypeNatureApport::NA_Obligatoire), u"Obligatoire"_s);

    const Cardinal eleve = Ressource(TypeGenreRessource::Classe, u"L1"_s);
    const Cardinal calendrier = Ajouter<TXiCalendrier>([](TypeCalendrier& c) { c.Libelle = u"Année"_s; });
    const Cardinal periode = Ajouter<TXiPeriode>([&](TypePeriode& p) {
        p.Libelle = u"S1"_s;
        p.NumeroCalendrier = calendrier;
    });
    TXiRessourceCursus* affectations = Table<TXiRessourceCursus>();
    for (const Cardinal p : {periode, Cardinal(0)})
        Ajouter<TXiRessourceCursus>([&](TypeRessourceCursus& r) {
            r.NumeroRessource = eleve;
            r.NumeroCursus = cursus;
            r.NumeroPeriode = p;
        });
    EXPECT_EQ(affectations->CursusDeLaRessource(eleve), TCardinalDynArray({cursus, cursus}));
    EXPECT_EQ(affectations->RessourcesDuCursus(cursus), TCardinalDynArray({eleve}));
    EXPECT_EQ(affectations->CursusDeLaRessourcePourPeriode(eleve, 0), cursus);
    EXPECT_EQ(affectations->NombreCursusDeLaRessource(eleve), 2);
    EXPECT_EQ(affectations->NombreCursusDeLaRessource(Classe), 0);
}

} // namespace
