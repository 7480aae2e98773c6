// The deletion check of referenced articles, asked through a scripted
// message box, over a product base filled as a load fills it.

#include "model/OBBaseXi_Suppression.h"

#include "compat/win/BoiteMessage.h"
#include "core/xi/I_GestionBaseUtilisateurs.h"
#include "model/OBBaseXi.h"
#include "model/TableOB_Cours.h"
#include "model/TableOB_Eleve.h"
#include "model/TableOB_Matiere.h"
#include "model/TableOB_RelationCours.h"
#include "model/personnes/TableOB_NiveauSondage.h"
#include "model/TableOB_ModeleCours.h"
#include "model/TableOB_TypologieCours.h"
#include "model/notation/TableOB_NoteDEleve.h"
#include "model/notation/TableOB_ServiceNotation.h"
#include "model/scolarite/TableOB_AbsenceEleve.h"
#include "model/scolarite/TableOB_MatiereCursus.h"
#include "model/scolarite/TableOB_Stage.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class TGestionBaseUtilisateursVide : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs
{
    CV_CLASSE(TGestionBaseUtilisateursVide, TObjetInterfacable)
    CV_INTERFACES(TGestionBaseUtilisateursVide, IGestionBaseUtilisateurs)

public:
    TGestionBaseUtilisateursVide() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    TBaseXiUTI* BaseXiUTI() override { return nullptr; }
    Boolean BaseUTICreee() override { return false; }
};

struct Question
{
    QString Titre;
    QString Texte;
    Cardinal Type = 0;
};

const TypeFormatsSuppression FormatsTypes{u"%s types"_s,
                                          u"Ce type est utilisé dans %s et ne sera pas supprimé."_s,
                                          u"1 type est utilisé dans %s et ne sera pas supprimé."_s,
                                          u"%0:s types sont utilisés dans %1:s et ne seront pas supprimés."_s,
                                          u"Ce type est utilisé dans %s mais sera supprimé."_s,
                                          u"Des types sont utilisés dans %s mais seront supprimés."_s,
                                          u"Confirmez-vous la suppression de %s types?"_s};

const TypeFormatsSuppression FormatsEtudiants{u"%s étudiants"_s,
                                              u"Cet étudiant possède %s et ne sera pas supprimé."_s,
                                              u"1 étudiant possède %s et ne sera pas supprimé."_s,
                                              u"%0:s étudiants possèdent %1:s et ne seront pas supprimés."_s,
                                              u"Cet étudiant possède %s mais sera supprimé."_s,
                                              u"Des étudiants possèdent %s mais seront supprimés."_s,
                                              u"Confirmez-vous la suppression de %s étudiants?"_s};

class SuppressionReferencee : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Base = Nouveau<TBaseXiOB>(1, nullptr, nullptr, nullptr,
                                  NouveauRef<IGestionBaseUtilisateurs, TGestionBaseUtilisateursVide>(), nullptr);
        Ancien = DefinirFournisseurBoiteMessage([this](const QString& ATitre, const QString& ATexte, Cardinal AType,
                                                       const QStringList&) {
            Questions.append(Question{ATitre, ATexte, AType});
            return Reponse;
        });
    }
    void TearDown() override
    {
        DefinirFournisseurBoiteMessage(Ancien);
        Liberer(Base);
    }

    template <class R>
    static Cardinal Charger(TXiClientServeur_* ATable, const R& ARecord)
    {
        ATable->DebuterApplicationFaits();
        const Cardinal n = ATable->AppliquerCreation(&ARecord);
        ATable->TerminerApplicationFaits();
        return n;
    }
    Cardinal Eleve() { return Charger(Base->Eleve(), TypeEleve{}); }
    void Note(Cardinal AEleve)
    {
        TypeNoteDEleve n;
        n.NumeroEleve = AEleve;
        Charger(Base->NoteDEleve(), n);
    }
    void Absence(Cardinal AEleve)
    {
        TypeAbsenceEleve a;
        a.NumeroEleve = AEleve;
        Charger(Base->AbsenceEleve(), a);
    }
    void Stage(Cardinal AEleve)
    {
        TypeStage s;
        s.NumeroEtudiant = AEleve;
        Charger(Base->Stage(), s);
    }

    TBaseXiOB* Base = nullptr;
    TFournisseurBoiteMessage Ancien;
    QList<Question> Questions;
    Integer Reponse = IDYES;
};

} // namespace

TEST_F(SuppressionReferencee, UnTypeUtiliseParDesCoursEtDesModelesNeSeSupprimePas)
{
    const Cardinal type = Charger(Base->TypologieCours(), TypeTypologieCours{});
    TypeCours c;
    c.NumeroTypologie = type;
    Charger(Base->Cours(), c);
    TypeModeleCours m;
    m.NumeroTypologie = type;
    Charger(Base->ModeleCours(), m);

    QString message;
    TCardinalDynArray supprimables{99};
    EXPECT_FALSE(ConfirmerSuppression({type}, Base->TypologieCours(), true, message, FormatsTypes, false, supprimables));
    EXPECT_TRUE(supprimables.isEmpty());
    const QString liste = u"\r\n        - des cours\r\n        - des modèles de cours\r\n"_s;
    EXPECT_EQ(message, u"Ce type est utilisé dans "_s + liste + u" et ne sera pas supprimé."_s);
    ASSERT_EQ(Questions.size(), 1);
    EXPECT_EQ(Questions.at(0).Titre, u"Suppression impossible"_s);
    EXPECT_EQ(Questions.at(0).Texte, message);
}

TEST_F(SuppressionReferencee, UnEtudiantAvecNotesEtAbsencesSeSupprimeApresConfirmation)
{
    const Cardinal eleve = Eleve();
    Note(eleve);
    Absence(eleve);
    QString message;
    TCardinalDynArray supprimables;
    EXPECT_TRUE(ConfirmerSuppression({eleve}, Base->Eleve(), true, message, FormatsEtudiants, false, supprimables));
    EXPECT_EQ(supprimables, TCardinalDynArray{eleve});
    EXPECT_EQ(message, u"Cet étudiant possède \r\n        - des absences\r\n        - des notes\r\n mais sera supprimé."
                       u"\r\nConfirmez-vous la suppression?"_s);
    ASSERT_EQ(Questions.size(), 1);
    EXPECT_EQ(Questions.at(0).Titre, u"Suppression"_s);
}

TEST_F(SuppressionReferencee, TroisEtudiantsDontUnEnStage)
{
    const Cardinal premier = Eleve();
    const Cardinal deuxieme = Eleve();
    const Cardinal troisieme = Eleve();
    Stage(premier);
    Absence(premier);
    Note(deuxieme);
    Note(troisieme);
    QString message;
    TCardinalDynArray supprimables;
    EXPECT_TRUE(ConfirmerSuppression({premier, deuxieme, troisieme}, Base->Eleve(), false, message, FormatsEtudiants,
                                     false, supprimables));
    EXPECT_EQ(supprimables, (TCardinalDynArray{deuxieme, troisieme}));
    // The absences of the student who stays are not mentioned.
    EXPECT_EQ(message, u"1 étudiant possède des stages et ne sera pas supprimé.\r\n\r\n"
                       u"Des étudiants possèdent des notes mais seront supprimés.\r\n"
                       u"Confirmez-vous la suppression de 2 étudiants?"_s);
    ASSERT_EQ(Questions.size(), 1);
    EXPECT_EQ(Questions.at(0).Titre, u"Suppression - 3 étudiants"_s);
}

TEST_F(SuppressionReferencee, LeTexteDeLAppelantNEstPasUnFormat)
{
    const Cardinal premier = Eleve();
    const Cardinal second = Eleve();
    Stage(premier);
    QString message = u"Remise de 50% %s %d %0:s"_s;
    TCardinalDynArray supprimables;
    EXPECT_TRUE(ConfirmerSuppression({premier, second}, Base->Eleve(), false, message, FormatsEtudiants, false,
                                     supprimables));
    EXPECT_EQ(message, u"Remise de 50% %s %d %0:s\r\n\r\n1 étudiant possède des stages et ne sera pas supprimé.\r\n"
                       u"Confirmez-vous la suppression de 1 étudiants?"_s);
}

TEST_F(SuppressionReferencee, SansPersonnePourRepondreRienNEstConfirme)
{
    DefinirFournisseurBoiteMessage(nullptr);
    const Cardinal eleve = Eleve();
    QString message;
    TCardinalDynArray supprimables;
    EXPECT_FALSE(ConfirmerSuppression({eleve}, Base->Eleve(), true, message, FormatsEtudiants, false, supprimables));
    // Asked even when nothing may be deleted.
    Reponse = IDYES;
    DefinirFournisseurBoiteMessage([this](const QString& ATitre, const QString& ATexte, Cardinal AType,
                                          const QStringList&) {
        Questions.append(Question{ATitre, ATexte, AType});
        return Reponse;
    });
    message.clear();
    EXPECT_TRUE(MessageSuppression(1, 0, 1, QString(), QString(), true, message, FormatsEtudiants, true));
    EXPECT_EQ(message, u"Confirmez-vous la suppression?"_s);
}

TEST_F(SuppressionReferencee, UneReferenceQuiNeDesigneRienEstSignalee)
{
    EXPECT_TRUE(Base->VerifierReferences().isEmpty());
    const Cardinal eleve = Eleve();
    Note(eleve);
    Note(42);
    // Both grades also lack their assignment (NumeroDevoir 0, not allowed).
    QList<TypeReferenceInvalide> eleves;
    Integer devoirs = 0;
    for (const TypeReferenceInvalide& r : Base->VerifierReferences()) {
        EXPECT_EQ(r.Table, Base->NoteDEleve());
        if (r.Champ == u"NumeroEleve"_s)
            eleves.append(r);
        else if (r.Champ == u"NumeroDevoir"_s)
            ++devoirs;
    }
    EXPECT_EQ(devoirs, 2);
    ASSERT_EQ(eleves.size(), 1);
    EXPECT_EQ(eleves.at(0).Numero, 2u);
}

TEST_F(SuppressionReferencee, PredicatEtTablesSansRegle)
{
    const Cardinal servie = Charger(Base->Matiere(), TypeMatiere{});
    const Cardinal enCursus = Charger(Base->Matiere(), TypeMatiere{});
    TypeServiceNotation s;
    s.NumeroMatiere = servie;
    Charger(Base->ServiceNotation(), s);
    TypeMatiereCursus mc;
    mc.NumeroMatiere = enCursus;
    Charger(Base->MatiereCursus(), mc);
    EXPECT_FALSE(PeutSupprimerArticle(servie, Base->Matiere()));
    EXPECT_TRUE(PeutSupprimerArticle(enCursus, Base->Matiere()));
    EXPECT_EQ(LibelleUtilisationTable(Base->RelationCours()->ClassType()), u"des cours"_s);
    EXPECT_EQ(LibelleUtilisationTable(Base->Cours()->ClassType()), u"des cours"_s);
    EXPECT_TRUE(TablesEmpechantSuppression(Base->NiveauSondage()->ClassType()).isEmpty());
    EXPECT_TRUE(LibelleUtilisationTable(Base->NiveauSondage()->ClassType()).isEmpty());
}
