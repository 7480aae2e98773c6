// The references of homework entries, their documents and links, family
// relations, questionnaire runs, identities, tokens and identifiers to the
// tables of programmes, curricula, companies and internships.

#include "model/personnes/SupportPersonnes.h"

#include "model/TableOB_Eleve.h"
#include "model/TableOB_Matiere.h"
#include "model/TableOB_Ressource.h"
#include "model/personnes/TableOB_Authentifiant.h"
#include "model/personnes/TableOB_ExecutionQCM.h"
#include "model/personnes/TableOB_IdSourceIdentifiant.h"
#include "model/personnes/TableOB_OAuth2.h"
#include "model/personnes/TableOB_ProgrammeTAF.h"
#include "model/personnes/TableOB_RelationDocumentJointTAF.decl.h"
#include "model/personnes/TableOB_RelationFamille.h"
#include "model/personnes/TableOB_RelationURLProgrammeContenu.h"
#include "model/personnes/TableOB_RelationURLProgrammeTAF.h"
#include "model/scolarite/TableOB_Cursus.h"
#include "model/scolarite/TableOB_Entreprise.h"
#include "model/scolarite/TableOB_MaitreDeStage.h"
#include "model/scolarite/TableOB_Module.h"
#include "model/scolarite/TableOB_Partition.h"
#include "model/scolarite/TableOB_Programme.h"
#include "model/scolarite/TableOB_ProgrammeContenu.h"
#include "model/scolarite/TableOB_ServiceProgramme.h"

#include <functional>

namespace {

using namespace Qt::StringLiterals;

constexpr Cardinal Absent = 999;

struct ReferencesScolarite : BasePersonnes
{
    Cardinal Ressource(TypeGenreRessource AGenre, const QString& ANom)
    {
        TypeRessource r;
        Table<TXiRessource>()->InitialiserContenu(r, AGenre);
        r.Nom = ANom;
        return Table<TXiRessource>()->Creer(r);
    }
    Cardinal Programme(TypeGenreProgramme AGenre, Cardinal AProprietaire, const QString& ANom)
    {
        return Ajouter<TXiProgramme>([&](TypeProgramme& p) {
            p.GenreProgramme = AGenre;
            p.NoRessource = AProprietaire;
            p.Nom = ANom;
        });
    }
    Cardinal Entree(Cardinal AProgramme)
    {
        return Ajouter<TXiProgrammeTAF>([&](TypeProgrammeTAF& t) { t.NoProgramme = AProgramme; });
    }
    Cardinal Contenu(Cardinal AProgramme)
    {
        return Ajouter<TXiProgrammeContenu>([&](TypeProgrammeContenu& c) { c.NoProgramme = AProgramme; });
    }
    Cardinal Lien(const QString& ANom)
    {
        return Ajouter<TXiURL_Base>([&](TypeURL& u) { u.Nom = ANom; });
    }
    // The fields of the record whose reference designates no article.
    template <class TTable>
    QStringList ChampsInvalides(const typename TTable::TypeEnregistrement& AEnregistrement)
    {
        QStringList champs;
        for (TReferencement* r : Table<TTable>()->ReferencesInvalides(&AEnregistrement))
            champs.append(r->FChamp->FNomChamp);
        return champs;
    }
};

TEST_F(ReferencesScolarite, EntreesDeProgrammeEtLeurProprietaire)
{
    const Cardinal prof = Ressource(TypeGenreRessource::Professeur, u"Dupont"_s);
    const Cardinal programme = Programme(TypeGenreProgramme::ProgrammeEnseignant, prof, u"Algèbre"_s);
    const Cardinal entree = Ajouter<TXiProgrammeTAF>([&](TypeProgrammeTAF& t) {
        t.NoProgramme = programme;
        t.GenreProgramme = TypeGenreProgramme::ProgrammeMatiere;
    });
    TXiProgrammeTAF* entrees = Table<TXiProgrammeTAF>();
    EXPECT_EQ(entrees->GetNoRessourceDuProgramme(entree), prof);
    EXPECT_EQ(entrees->GetNoRessourceDuProgramme(0), 0u);
    EXPECT_EQ(entrees->GetNoRessourceDuProgramme(Absent), 0u);
    // The programme's kind is still held in one byte.
    static_assert(sizeof(TypeProgrammeTAF::GenreProgramme) == 1);
    EXPECT_EQ(entrees->Contenu(entree)->GenreProgramme, TypeGenreProgramme::ProgrammeMatiere);

    // An entry belongs to an existing programme, which then cannot go.
    EXPECT_THROW(Entree(0), Exception);
    EXPECT_THROW(Entree(Absent), Exception);
    EXPECT_TRUE(Table<TXiProgramme>()->EstReferencePar(entrees, programme));
    EXPECT_THROW(Table<TXiProgramme>()->Supprimer({programme}), Exception);

    // A document of an entry is an existing attached document.
    TypeRelationDocumentJointTAF document;
    Table<TXiRelationDocumentJointTAF_Base>()->ViderEnregistrement(document);
    document.NumeroProgrammeTAF = entree;
    for (const Cardinal numero : {Cardinal(0), Absent}) {
        document.NumeroDocumentJoint = numero;
        EXPECT_EQ(ChampsInvalides<TXiRelationDocumentJointTAF_Base>(document), QStringList({u"NumeroDocumentJoint"_s}));
    }
}

TEST_F(ReferencesScolarite, LiensUtilisesParUnProprietaireDeProgramme)
{
    const Cardinal dupont = Ressource(TypeGenreRessource::Professeur, u"Dupont"_s);
    const Cardinal martin = Ressource(TypeGenreRessource::Professeur, u"Martin"_s);
    const Cardinal deDupont = Programme(TypeGenreProgramme::ProgrammeEnseignant, dupont, u"Algèbre"_s);
    const Cardinal deMartin = Programme(TypeGenreProgramme::ProgrammeEnseignant, martin, u"Algèbre"_s);
    const Cardinal seul = Lien(u"Seul"_s);
    const Cardinal partage = Lien(u"Partagé"_s);
    const Cardinal orphelin = Lien(u"Orphelin"_s);

    const Cardinal contenu = Contenu(deDupont);
    Ajouter<TXiRelationURLProgrammeContenu>([&](TypeRelationURLProgrammeContenu& r) {
        r.NumeroProgrammeContenu = contenu;
        r.NumeroURL = seul;
    });
    const Cardinal entreeDupont = Entree(deDupont);
    const Cardinal entreeMartin = Entree(deMartin);
    for (const Cardinal entree : {entreeDupont, entreeMartin})
        Ajouter<TXiRelationURLProgrammeTAF>([&](TypeRelationURLProgrammeTAF& r) {
            r.NumeroProgrammeTAF = entree;
            r.NumeroURL = partage;
        });

    TXiRelationURLProgrammeContenu* parContenu = Table<TXiRelationURLProgrammeContenu>();
    TXiRelationURLProgrammeTAF* parEntree = Table<TXiRelationURLProgrammeTAF>();
    struct Cas
    {
        Cardinal Lien, Ressource;
        bool ParContenu, ParEntree;
    };
    for (const Cas& c : {Cas{seul, dupont, true, false}, Cas{seul, martin, false, false}, Cas{partage, dupont, false, true},
                         Cas{partage, martin, false, true}, Cas{orphelin, dupont, false, false}, Cas{orphelin, 0, false, false},
                         Cas{seul, 0, false, false}}) {
        EXPECT_EQ(parContenu->URLUtiliseeParRessource(c.Lien, c.Ressource), c.ParContenu) << c.Lien << " " << c.Ressource;
        EXPECT_EQ(parEntree->URLUtiliseeParRessource(c.Lien, c.Ressource), c.ParEntree) << c.Lien << " " << c.Ressource;
    }

    // The content of a link relation is an existing programme content.
    TypeRelationURLProgrammeContenu r;
    parContenu->ViderEnregistrement(r);
    r.NumeroURL = orphelin;
    r.NumeroProgrammeContenu = Absent;
    EXPECT_EQ(ChampsInvalides<TXiRelationURLProgrammeContenu>(r), QStringList({u"NumeroProgrammeContenu"_s}));
    EXPECT_THROW(Table<TXiProgrammeContenu>()->Supprimer({contenu}), Exception);
}

// Each kind reaches its own table: an existing article of it is accepted,
// a number it lacks is refused.
TEST_F(ReferencesScolarite, DestinationsSelonLeGenre)
{
    const Cardinal cursus = Ajouter<TXiCursus>([](TypeCursus& c) { c.Libelle = u"Licence"_s; });
    const Cardinal module = Ajouter<TXiModule>([](TypeModule& m) { m.Libelle = u"M1"_s; });
    const Cardinal entreprise = Ajouter<TXiEntreprise>([](TypeEntreprise&) {});
    const Cardinal maitre = Ajouter<TXiMaitreDeStage>([](TypeMaitreDeStage& m) { m.Nom = u"Durand"_s; });
    const Cardinal classe = Ressource(TypeGenreRessource::Classe, u"1A"_s);
    const Cardinal partition = Ajouter<TXiPartition>([&](TypePartition& p) {
        p.NumeroClasse = classe;
        p.Nom = u"Demi-groupes"_s;
    });
    const Cardinal prof = Ressource(TypeGenreRessource::Professeur, u"Dupont"_s);
    const Cardinal maths = Ajouter<TXiMatiere>([](TypeMatiere& m) { m.Libelle = u"Maths"_s; });
    const Cardinal service = Ajouter<TXiServiceProgramme>([&](TypeServiceProgramme& s) {
        s.NumeroProgramme = Programme(TypeGenreProgramme::ProgrammeEnseignant, prof, u"Algèbre"_s);
        s.NumeroMatiere = maths;
    });

    struct Cas
    {
        const char* Nom;
        Cardinal Article;
        // The fields whose reference is invalid in a record designating
        // that number.
        std::function<QStringList(Cardinal)> Invalides;
    };
    const auto famille = [&](TypeGenreFamilles AGenre) {
        return [this, AGenre](Cardinal ANumero) {
            TypeRelationFamille r;
            Table<TXiRelationFamille>()->ViderEnregistrement(r);
            r.GenreFamille = AGenre;
            r.NumeroElement = ANumero;
            QStringList champs = ChampsInvalides<TXiRelationFamille>(r);
            champs.removeAll(u"NumeroFamille"_s);
            champs.removeAll(u"NumeroSousFamille"_s);
            return champs;
        };
    };
    const auto execution = [this](Cardinal ANumero) {
        TypeExecutionQCM e;
        Table<TXiExecutionQCM>()->ViderEnregistrement(e);
        e.GenreReference1 = e.GenreReference2 = TypeReferenceExecutionQCM::TR_ServiceProgramme;
        e.NumeroReference1 = e.NumeroReference2 = ANumero;
        QStringList champs = ChampsInvalides<TXiExecutionQCM>(e);
        champs.removeAll(u"NumeroQCM"_s);
        return champs;
    };
    const auto authentifiant = [this](Cardinal ANumero) {
        TypeAuthentifiant a;
        Table<TXiAuthentifiant>()->ViderEnregistrement(a);
        a.GenreConnexion = TypeGenreConnexion::GConnex_MaitreStage;
        a.NumeroIndividu = ANumero;
        return ChampsInvalides<TXiAuthentifiant>(a);
    };
    const auto jeton = [this](TypeGenreIndividuAuteur AGenre) {
        return [this, AGenre](Cardinal ANumero) {
            TypeOAuth2CP o;
            Table<TXiOauth2>()->ViderEnregistrement(o);
            o._GenreUtilisateur = Integer(AGenre);
            o.NumeroUtilisateur = ANumero;
            return ChampsInvalides<TXiOauth2>(o);
        };
    };
    const auto identifiant = [this](TypeGenreRessourceSourceIdentifiant AGenre) {
        return [this, AGenre](Cardinal ANumero) {
            TypeIdSourceIdentifiant i;
            Table<TXiIdSourceIdentifiant>()->ViderEnregistrement(i);
            i.GenreRessource = AGenre;
            i.NumeroRessource = ANumero;
            QStringList champs = ChampsInvalides<TXiIdSourceIdentifiant>(i);
            champs.removeAll(u"NumeroSourceIdentifiant"_s);
            return champs;
        };
    };
    const QList<Cas> cas = {
        {"famille de cursus", cursus, famille(TypeGenreFamilles::GF_Cursus)},
        {"famille de modules", module, famille(TypeGenreFamilles::GF_Modules)},
        {"famille d'entreprises", entreprise, famille(TypeGenreFamilles::GF_Entreprises)},
        {"famille de maîtres de stage", maitre, famille(TypeGenreFamilles::GF_MaitresDeStage)},
        {"exécution d'un service de programme", service, execution},
        {"authentifiant de maître de stage", maitre, authentifiant},
        {"jeton de contact d'entreprise", entreprise, jeton(TypeGenreIndividuAuteur::GIA_ResponsableEntreprise)},
        {"jeton de maître de stage", maitre, jeton(TypeGenreIndividuAuteur::GIA_MaitreDeStage)},
        {"identifiant de partition", partition, identifiant(TypeGenreRessourceSourceIdentifiant::RP_Partition)},
        {"identifiant d'étudiant", Ajouter<TXiEleve>([](TypeEleve& e) { e.Nom = u"Petit"_s; }), identifiant(TypeGenreRessourceSourceIdentifiant::RP_Eleve)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_TRUE(c.Invalides(c.Article).isEmpty()) << c.Invalides(c.Article).join(u", "_s).toStdString();
        EXPECT_FALSE(c.Invalides(Absent).isEmpty());
    }
}

// Every kind of family names the table of its elements.
TEST_F(ReferencesScolarite, QuinzeGenresDeFamille)
{
    const QStringList noms = TypeInfo<TypeGenreFamilles>()->NomsValeurs;
    ASSERT_EQ(noms.size(), 15);
    bool trouvee = false;
    for (const TDeclarationTable& t : DeclarationsTables_model())
        for (const TDeclarationReference& r : t.References)
            if (t.Classe->Nom == u"TXiRelationFamille"_s && r.Champ == u"NumeroElement"_s) {
                trouvee = true;
                ASSERT_EQ(r.DestinationsParGenre.size(), noms.size());
                for (qsizetype g = 0; g < noms.size(); ++g)
                    EXPECT_FALSE(r.DestinationsParGenre[g].isEmpty()) << noms[g].toStdString();
            }
    EXPECT_TRUE(trouvee);
}

} // namespace
