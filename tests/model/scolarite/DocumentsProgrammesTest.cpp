// Attached documents with the relative paths of their files, letter
// templates of elements, and programmes with their contents and services.

#include "model/scolarite/SupportScolarite.h"
#include "model/TableCP_FichierExterne.h"
#include "model/TableOB_MotifAbsence.h"
#include "model/TableOB_RelationCours.h"
#include "model/scolarite/TableOB_ProgrammeContenu.h"
#include "model/scolarite/TableOB_RelationElementLettreType.h"
#include "model/scolarite/TableOB_RelationServiceProgrammeRessource.h"
#include "model/scolarite/TableOB_ServiceProgramme.h"

namespace {

using namespace Qt::StringLiterals;

struct Documents : BaseScolarite
{
    TXiDocumentJoint* Docs = Table<TXiDocumentJoint>();
    Cardinal Eleve1 = Eleve(u"Alice"_s);
    Cardinal Motif = Ajouter<TXiMotifAbsence>([](TypeMotifAbsence& m) { m.Libelle = u"Maladie"_s; });

    Cardinal Fichier(Cardinal AGenre, const QString& AChemin, Int64 ATaille = 10)
    {
        return Ajouter<TXiFichierExterne>([&](TypeFichierExterne& f) {
            f.Genre = AGenre;
            f.CheminRelatif_ = AChemin;
            f.Taille = ATaille;
        });
    }
    Cardinal Absence()
    {
        return Ajouter<TXiAbsenceEleve>([&](TypeAbsenceEleve& a) {
            a.NumeroEleve = Eleve1;
            a.SemaineDebut = a.SemaineFin = 2;
            a.PlaceFin = Integer(Table<TXiAbsenceEleve>()->GetNumerosArticles().size());
            a.NumeroMotifAbsence = Motif;
        });
    }
    Cardinal Document(TypeGenreDocJoint AGenre, Cardinal AElement, Cardinal AFichier)
    {
        return Ajouter<TXiDocumentJoint>([&](TypeDocumentJoint& d) {
            d.GenreDocJoint = AGenre;
            d.NumeroElement = AElement;
            d.NumeroFichierExterne = AFichier;
        });
    }
};

TEST_F(Documents, CheminsRelatifsEtNomsDesFichiers)
{
    const Cardinal absence = Absence();
    const QString ident = QString::number(Table<TXiAbsenceEleve>()->GetIdent(absence));
    EXPECT_EQ(Docs->CheminRelatif(absence, TypeGenreDocJoint::DocJointAbsence, u"scan.pdf"_s), ident + u"\\scan.pdf"_s);
    EXPECT_EQ(GenreFichierExterneDocJoint(TypeGenreDocJoint::DocJointAbsence), 24u);
    EXPECT_FALSE(Docs->FichierExiste(absence, TypeGenreDocJoint::DocJointAbsence, u"scan.pdf"_s));
    const Cardinal scan = Fichier(24, ident + u"\\scan.pdf"_s, 1234);
    const Cardinal autreGenre = Fichier(25, ident + u"\\photo.png"_s);
    EXPECT_TRUE(Docs->FichierExiste(absence, TypeGenreDocJoint::DocJointAbsence, u"scan.pdf"_s));
    EXPECT_FALSE(Docs->FichierExiste(absence, TypeGenreDocJoint::DocJointAbsence, u"photo.png"_s));

    // A name that would leave the element's folder is refused.
    for (const QString& nom : {u"..\\..\\base.cfg"_s, u"../x.pdf"_s, u"a\\b.pdf"_s, u".."_s, u"C:x.pdf"_s, QString()}) {
        SCOPED_TRACE(nom.toStdString());
        EXPECT_THROW(Docs->CheminRelatif(absence, TypeGenreDocJoint::DocJointAbsence, nom), Exception);
        EXPECT_FALSE(Docs->FichierExiste(absence, TypeGenreDocJoint::DocJointAbsence, nom));
    }
    // An absent element raises, whatever the name.
    EXPECT_THROW(Docs->CheminRelatif(absence + 5, TypeGenreDocJoint::DocJointAbsence, u"scan.pdf"_s), EExceptionArticleInexistant);
    EXPECT_THROW(Docs->FichierExiste(absence + 5, TypeGenreDocJoint::DocJointAbsence, u"scan.pdf"_s), EExceptionArticleInexistant);

    const Cardinal d1 = Document(TypeGenreDocJoint::DocJointAbsence, absence, scan);
    const Cardinal d2 = Document(TypeGenreDocJoint::DocJointAbsence, absence, autreGenre);
    EXPECT_EQ(Docs->NomsFichiers({d1, d2}), u"scan.pdf, photo.png"_s);
    EXPECT_EQ(Docs->NomFichierSansExtension(d1), u"scan"_s);
    EXPECT_EQ(Docs->ExtensionFichier(d2), u".png"_s);
    EXPECT_EQ(Docs->TailleFichier(d1), 1234);
    EXPECT_THROW(Docs->TailleFichier(d2 + 5), EExceptionArticleInexistant);
    EXPECT_EQ(Docs->ListeDocumentsDElement(absence, TypeGenreDocJoint::DocJointAbsence), TCardinalDynArray({d1, d2}));
    EXPECT_TRUE(Docs->AuMoinsUnDocument({absence + 5, absence}, TypeGenreDocJoint::DocJointAbsence));
    EXPECT_FALSE(Docs->AuMoinsUnDocument({absence}, TypeGenreDocJoint::DocJointRetard));
    const Cardinal sansExtension = Document(TypeGenreDocJoint::DocJointAbsence, absence, Fichier(24, ident + u"\\lisezmoi"_s));
    EXPECT_EQ(Docs->ExtensionFichier(sansExtension), QString());
}

TEST_F(Documents, LettresTypesDesElements)
{
    const Cardinal absence = Absence();
    TXiRelationElementLettreType* relations = Table<TXiRelationElementLettreType>();
    const Cardinal r = Ajouter<TXiRelationElementLettreType>([&](TypeRelationElementLettreType& x) {
        x.GenreElement = TypeGenreElementAPubliposter::GLT_AbsenceEleve;
        x.NumeroElement = absence;
        x.GenreDestinataireLettreType = TypeGenreDestinataireLettreType::GDLT_Responsable;
    });
    EXPECT_EQ(relations->ChercherRelation(TypeGenreElementAPubliposter::GLT_AbsenceEleve, absence,
                                          TypeGenreDestinataireLettreType::GDLT_Responsable),
              r);
    EXPECT_EQ(relations->GetNumeroSMSTypeDeRelation(TypeGenreElementAPubliposter::GLT_AbsenceEleve, absence,
                                                    TypeGenreDestinataireLettreType::GDLT_Eleve),
              0u);
    EXPECT_EQ(relations->ListeParElement(absence, TypeGenreElementAPubliposter::GLT_AbsenceEleve), TCardinalDynArray({r}));
    EXPECT_FALSE(relations->LettreTypeUtilisee(1));
    EXPECT_EQ(LibelleGenreDestinataireLettreType(TypeGenreDestinataireLettreType::GDLT_MaitreDeStage), u"Maître de stage"_s);
    EXPECT_EQ(LibelleGenreDocJoint(TypeGenreDocJoint::DocJointSuiviEtudiant), u"Suivi étudiant"_s);
}

TEST_F(Documents, ProgrammesContenusEtServices)
{
    const Cardinal prof = Ressource(TypeGenreRessource::Professeur, u"Dupont"_s);
    const Cardinal classe = Ressource(TypeGenreRessource::Classe, u"1A"_s);
    const Cardinal salle = Ressource(TypeGenreRessource::Salle, u"S1"_s);
    const Cardinal maths = Matiere(u"Maths"_s);
    const auto programme = [&](TypeGenreProgramme AGenre, Cardinal AProprietaire, const QString& ANom) {
        return Ajouter<TXiProgramme>([&](TypeProgramme& p) {
            p.GenreProgramme = AGenre;
            p.NoRessource = AProprietaire;
            p.Nom = ANom;
        });
    };
    const Cardinal duProf = programme(TypeGenreProgramme::ProgrammeEnseignant, prof, u"Algèbre"_s);
    const Cardinal deMatiere = programme(TypeGenreProgramme::ProgrammeMatiere, maths, u"Algèbre"_s);
    EXPECT_THROW(programme(TypeGenreProgramme::ProgrammeEnseignant, prof, u"Algèbre"_s), Exception);
    TXiProgramme* programmes = Table<TXiProgramme>();
    EXPECT_EQ(programmes->GetProfesseur(duProf), prof);
    EXPECT_EQ(programmes->GetMatiere(duProf), 0u);
    EXPECT_EQ(programmes->GetProfesseur(deMatiere), 0u);
    EXPECT_EQ(programmes->GetNoRessource(deMatiere), maths);
    EXPECT_EQ(programmes->ListeParCle(prof, TypeGenreProgramme::ProgrammeEnseignant), TCardinalDynArray({duProf}));
    EXPECT_EQ(LibelleGenreProgramme(TypeGenreProgramme::ProgrammeMatiere), u"Par matière"_s);

    // Orders 1, 2, 2 and 3: ranks 1, 2, 2 and 4.
    TXiProgrammeContenu* contenus = Table<TXiProgrammeContenu>();
    TCardinalDynArray c;
    for (const Integer ordre : {1, 2, 2, 3})
        c.append(Ajouter<TXiProgrammeContenu>([&](TypeProgrammeContenu& x) {
            x.NoProgramme = duProf;
            x.NoOrdre = ordre;
        }));
    EXPECT_EQ(contenus->Rang(c[0]), 1);
    EXPECT_EQ(contenus->Rang(c[1]), 2);
    EXPECT_EQ(contenus->Rang(c[2]), 2);
    EXPECT_EQ(contenus->Rang(c[3]), 4);
    EXPECT_EQ(contenus->Rang(0), 1);
    EXPECT_EQ(contenus->GetDelai(0), -1);
    EXPECT_EQ(contenus->NombreParProgramme(duProf), 4);
    EXPECT_EQ(contenus->ChercherParOrdre(duProf, 3), c[3]);
    EXPECT_EQ(contenus->GetNoRessourceDuProgramme(c[0]), prof);

    const Cardinal service = Ajouter<TXiServiceProgramme>([&](TypeServiceProgramme& s) {
        s.NumeroProgramme = duProf;
        s.NumeroMatiere = maths;
    });
    for (const Cardinal r : {salle, prof, classe})
        Ajouter<TXiRelationServiceProgrammeRessource>([&](TypeRelationServiceProgrammeRessource& x) {
            x.NumeroService = service;
            x.NumeroRessource = r;
        });
    TypeEnsembleGenresRessource genres;
    genres.Inclure(TypeGenreRessource::Classe);
    genres.Inclure(TypeGenreRessource::Professeur);
    TXiRelationServiceProgrammeRessource* ressources = Table<TXiRelationServiceProgrammeRessource>();
    EXPECT_EQ(ressources->EnsembleRessourcesDeServiceParGenres(service, genres), TCardinalDynArray({prof, classe}));
    EXPECT_TRUE(ressources->EnsembleRessourcesDeServiceParGenres(service, {}).isEmpty());
    EXPECT_EQ(Table<TXiServiceProgramme>()->GetLibelleMatiere(service), u"Maths"_s);
    EXPECT_EQ(Table<TXiServiceProgramme>()->ListeParMatiereEtProgramme(maths, duProf), TCardinalDynArray({service}));
}

} // namespace
