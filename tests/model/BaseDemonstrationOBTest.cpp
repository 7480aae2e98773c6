// The demonstration content: its counts, its references, and its
// transaction.

#include "model/BaseDemonstrationOB.h"

#include "core/xi/BaseXiMemoire.h"
#include "core/xi/I_GestionBaseUtilisateurs.h"
#include "model/OBBaseXi.h"
#include "model/TableOB_AutorisationProfesseur.h"
#include "model/TableOB_Cours.h"
#include "model/TableOB_Entete.h"
#include "model/TableOB_Matiere.h"
#include "model/TableOB_Ponderation.h"
#include "model/TableOB_RelationCours.h"
#include "model/TableOB_Ressource.h"
#include "model/TableOB_Site.h"
#include "model/TableOB_Eleve.h"
#include "model/TableOB_RelationRessourceEleve.h"
#include "model/TableOB_TypologieCours.h"
#include "model/notation/TableOB_CalendrierNotation.h"
#include "model/notation/TableOB_Devoir.h"
#include "model/notation/TableOB_GenreNotation.h"
#include "model/notation/TableOB_NiveauMention.h"
#include "model/notation/TableOB_NoteDEleve.h"
#include "model/notation/TableOB_PeriodeNotation.h"
#include "model/notation/TableOB_RelationPeriodeNotationServiceNotation.h"
#include "model/notation/TableOB_RelationRessourceServiceNotation.h"
#include "model/notation/TableOB_ServiceNotation.h"
#include "model/personnes/TableOB_RelationEleveResponsable.h"
#include "model/scolarite/TableOB_AbsenceEleve.h"
#include "model/scolarite/TableOB_Entreprise.h"
#include "model/scolarite/TableOB_Etablissement.h"
#include "model/scolarite/TableOB_MaitreDeStage.h"
#include "model/scolarite/TableOB_RelationStageMaitreDeStage.h"
#include "model/scolarite/TableOB_Stage.h"
#include "model/TableOB_MotifAbsence.h"
#include "model/personnes/TableOB_Responsable.h"
#include "model/scolarite/TableOB_Partition.h"
#include "model/scolarite/TableOB_RelationRessourcePartition.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TGestionBaseUtilisateursDemo : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs
{
    CV_CLASSE(TGestionBaseUtilisateursDemo, TObjetInterfacable)
    CV_INTERFACES(TGestionBaseUtilisateursDemo, IGestionBaseUtilisateurs)

public:
    TGestionBaseUtilisateursDemo() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    TBaseXiUTI* BaseXiUTI() override { return nullptr; }
    Boolean BaseUTICreee() override { return false; }
};

class BaseDemonstration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Base = Nouveau<TBaseXiOB>(1, nullptr, nullptr, nullptr,
                                  NouveauRef<IGestionBaseUtilisateurs, TGestionBaseUtilisateursDemo>(), nullptr);
        Trans = NouveauRef<TBaseTransMemoire>(Base);
        TBaseTransMemoire::Attacher(Base, Trans);
    }
    void TearDown() override
    {
        TBaseTransMemoire::Attacher(Base, nullptr);
        Trans = nullptr;
        Liberer(Base);
    }

    TBaseXiOB* Base = nullptr;
    Ref<TBaseTransMemoire> Trans;
};

} // namespace

TEST_F(BaseDemonstration, CompteParTableEtReferencesValides)
{
    RemplirBaseDemonstration(Base);
    struct Cas
    {
        TXiClientServeur_* Table;
        Cardinal Nombre;
    };
    // Resources: 40 teachers, 60 rooms, 30 cohorts, 2 TD groups per cohort.
    const Cas cas[] = {{Base->Site(), 2},
                       {Base->Ponderation(), 1},
                       {Base->TypologieCours(), 1},
                       {Base->Entete(), 1},
                       {Base->AutorisationProfesseur(), 1},
                       {Base->Etablissement(), 1},
                       {Base->Matiere(), 50},
                       {Base->Ressource(), 190},
                       {Base->Partition(), 30},
                       {Base->RelationRessourcePartition(), 60},
                       {Base->Eleve(), 750},
                       {Base->Responsable(), 750},
                       {Base->RelationEleveResponsable(), 750},
                       {Base->RelationRessourceEleve(), 1500},
                       {Base->CalendrierNotation(), 1},
                       {Base->PeriodeNotation(), 2},
                       {Base->GenreNotation(), 2},
                       {Base->NiveauMention(), 5},
                       {Base->ServiceNotation(), 150},
                       {Base->RelationRessourceServiceNotation(), 150},
                       {Base->RelationPeriodeNotationServiceNotation(), 300},
                       {Base->Devoir(), 300},
                       {Base->NoteDEleve(), 7500},
                       {Base->MotifAbsence(), 2},
                       {Base->AbsenceEleve(), 300},
                       {Base->Entreprise(), 10},
                       {Base->MaitreDeStage(), 10},
                       {Base->Stage(), 60},
                       {Base->RelationStageMaitreDeStage(), 60},
                       {Base->Cours(), 800},
                       {Base->RelationCours(), 2400}};
    Cardinal total = 0;
    for (const Cas& c : cas) {
        EXPECT_EQ(c.Table->NbArticles(), c.Nombre) << c.Table->ClassName().toStdString();
        total += c.Nombre;
    }
    Cardinal tous = 0;
    for (TXiClientServeur_* t : Base->Tables())
        tous += t->NbArticles();
    EXPECT_EQ(tous, total) << "no other table gets articles";
    for (const TypeReferenceInvalide& r : Base->VerifierReferences())
        ADD_FAILURE() << r.Table->ClassName().toStdString() << " " << r.Numero << " " << r.Champ.toStdString();
    EXPECT_EQ(Base->Ponderation()->NumeroPonderationParDefaut(), 1u);
    // The default articles are found as such.
    EXPECT_NE(Base->Entete()->ChercherEntetePrincipal(), 0u);
    EXPECT_EQ(Base->Entete()->NumeroEntetePrincipal(), Base->Entete()->ChercherEntetePrincipal());
    EXPECT_NE(Base->AutorisationProfesseur()->ProfilPredefini(), 0u);
    EXPECT_EQ(Base->Etablissement()->NumeroEtablissementPrincipal(), Base->Etablissement()->ChercherEtablissementPrincipal());
    EXPECT_NE(Base->Etablissement()->NumeroEtablissementPrincipal(), 0u);
}

TEST_F(BaseDemonstration, UneTransactionAnnuleeLaisseToutesLesTablesVides)
{
    const Ref<ITransactionBase> englobante = Base->DebuterTransaction(true);
    RemplirBaseDemonstration(Base);
    EXPECT_EQ(Base->Cours()->NbArticles(), 800u);
    englobante->Rollback();
    for (TXiClientServeur_* t : Base->Tables())
        EXPECT_EQ(t->NbArticles(), 0u) << t->ClassName().toStdString();
}
