// The product base object: what a built base holds, in which order, what a
// failed build leaves, the reset of the time frame.

#include "model/OBBaseXi.h"

#include "core/xi/I_GestionBaseUtilisateurs.h"
#include "model/ParametresOB_Proprietes.h"
#include "model/ParametresOB_Temps.h"
#include "model/Requetes_AdministreUtilisateur.h"
#include "model/TableOB_CopieUtilisateur.h"
#include "model/TableOB_Eleve.h"
#include "model/scolarite/Requetes_Cours.h"
#include "model/TableOB_Ressource.h"
#include "model/TableOB_StatutProfesseur.h"
#include "model/Type_SemaineEtPlace.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class TUtilisateurConnecteEssai : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte
{
    CV_CLASSE(TUtilisateurConnecteEssai, TObjetInterfacable)
    CV_INTERFACES(TUtilisateurConnecteEssai, IGestionUtilisateurConnecte)

public:
    TUtilisateurConnecteEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    Cardinal NumeroUtilisateurConnecte() override { return 7; }
    bool PeutDesignerCalendrierParDefaut() override { return false; }
};

class TGestionBaseUtilisateursEssai : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs
{
    CV_CLASSE(TGestionBaseUtilisateursEssai, TObjetInterfacable)
    CV_INTERFACES(TGestionBaseUtilisateursEssai, IGestionBaseUtilisateurs)

public:
    TGestionBaseUtilisateursEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    TBaseXiUTI* BaseXiUTI() override { return nullptr; }
    Boolean BaseUTICreee() override { return false; }
};

// Fails the last step of the build and says when it is destroyed.
class TBaseXiOBEchec : public TBaseXiOB
{
    CV_CLASSE(TBaseXiOBEchec, TBaseXiOB)

public:
    TBaseXiOBEchec(const Ref<IGestionBaseUtilisateurs>& AGestion, std::shared_ptr<bool> ADetruite)
        : TBaseXiOB(1, NouveauRef<IGestionUtilisateurConnecte, TUtilisateurConnecteEssai>(), nullptr, nullptr, AGestion,
                    nullptr),
          FDetruite(std::move(ADetruite))
    {
    }
    ~TBaseXiOBEchec() override { *FDetruite = true; }

protected:
    void CreerRequetesVisu() override
    {
        TBaseXiOB::CreerRequetesVisu();
        throw Exception(u"échec de construction"_s);
    }

private:
    std::shared_ptr<bool> FDetruite;
};

std::unique_ptr<TBaseXiOB, void (*)(TBaseXiOB*)> NouvelleBase()
{
    return {Nouveau<TBaseXiOB>(1, NouveauRef<IGestionUtilisateurConnecte, TUtilisateurConnecteEssai>(), nullptr,
                               nullptr, NouveauRef<IGestionBaseUtilisateurs, TGestionBaseUtilisateursEssai>(), nullptr),
            [](TBaseXiOB* b) { Liberer(b); }};
}

QString NomSansBase(TObject* AObjet)
{
    QString nom = AObjet->ClassName();
    if (nom.endsWith(u"_Base"_s))
        nom.chop(5);
    return nom;
}

// Records what the base asks of it.
class TGestionnaireInitiauxEssai : public TGestionnaireArticlesInitiaux
{
    CV_CLASSE(TGestionnaireInitiauxEssai, TGestionnaireArticlesInitiaux)

public:
    explicit TGestionnaireInitiauxEssai(QStringList* AAppels) : FAppels(AAppels) {}
    void PreparerArticlesInitiaux(Boolean ALectureSeule) override { FAppels->append(u"Preparer %1"_s.arg(int(ALectureSeule))); }
    void InitialiserArticles(Boolean ALectureSeule) override { FAppels->append(u"Initialiser %1"_s.arg(int(ALectureSeule))); }
    void CompleterArticles(Cardinal) override { FAppels->append(u"Completer"_s); }

private:
    QStringList* FAppels;
};

} // namespace

TEST(OBBaseXi, ChaqueLectureRetrouveLesArticlesInitiauxSansRienCreer)
{
    auto base = NouvelleBase();
    QStringList appels;
    base->SetGestionnaireArticlesInitiaux(base->StatutProfesseur()->ClassType(),
                                          NouveauRef<IGestionnaireArticlesInitiaux, TGestionnaireInitiauxEssai>(&appels));
    base->Vider();
    base->ApresLecture();
    base->ApresLecture();
    EXPECT_EQ(appels, (QStringList{u"Preparer 1"_s, u"Initialiser 1"_s, u"Preparer 1"_s, u"Initialiser 1"_s}));
}

TEST(OBBaseXi, UneBaseVideTientSesObjetsDansLOrdre)
{
    auto base = NouvelleBase();
    ASSERT_EQ(base->NbTables(), 200);
    EXPECT_EQ(NomSansBase(base->GetTableParRang(0)), u"TXiActiviteEntreprise"_s);
    EXPECT_EQ(NomSansBase(base->GetTableParRang(33)), u"TXiMatiere"_s);
    EXPECT_EQ(NomSansBase(base->GetTableParRang(94)), u"TXiRessource"_s);
    EXPECT_EQ(NomSansBase(base->GetTableParRang(170)), u"TXiCours"_s);
    EXPECT_EQ(NomSansBase(base->GetTableParRang(199)), u"TXiRelationURLProgrammeTAF"_s);
    for (TXiClientServeur_* t : base->Tables())
        EXPECT_EQ(base->GetTable(t->ClassType()), t) << t->ClassName().toStdString();

    ASSERT_EQ(base->Parametres().size(), 20);
    EXPECT_EQ(base->Parametres().first()->ClassName(), u"TParametresArchivage"_s);
    EXPECT_EQ(base->Parametres().last()->ClassName(), u"TParametresSite"_s);

    ASSERT_EQ(base->Requetes().size(), 83);
    EXPECT_EQ(base->Requetes().first()->ClassName(), u"TRequetesAdministre"_s);
    EXPECT_EQ(base->Requetes().at(44)->ClassName(), u"TRequetesTypologieCours"_s);
    EXPECT_EQ(base->Requetes().at(45)->ClassName(), u"TRequetesVisuCalculMoyenne"_s);
    EXPECT_EQ(base->Requetes().last()->ClassName(), u"TRequetesVisuCours"_s);
    for (TRequetesXi* r : base->Requetes())
        EXPECT_EQ(r->Extensions(), base->Extensions());
}

TEST(OBBaseXi, LesRequetesRecoiventLesObjetsDeLaBase)
{
    auto base = NouvelleBase();
    EXPECT_NE(base->RequetesVisuNotation()->RequetesVisuCPCalculMoyenne(), nullptr);
    EXPECT_EQ(base->RequetesVisuNotation()->RequetesVisuCPCalculMoyenne(), base->RequetesVisuCPCalculMoyenne());
    EXPECT_NE(static_cast<TRequetesXi*>(base->RequetesVisuCPCalculMoyenne()),
              static_cast<TRequetesXi*>(base->RequetesVisuCalculMoyenne()));
    // One factory, given to both, not registered.
    ASSERT_NE(base->FactoryTypeSemaineEtPlace(), nullptr);
    EXPECT_EQ(base->RequetesSeance()->FactoryTypeSemaineEtPlace(), base->FactoryTypeSemaineEtPlace());
    EXPECT_EQ(base->RequetesVisuRetardEleve()->FactoryTypeSemaineEtPlace(), base->FactoryTypeSemaineEtPlace());
    // The user-base manager of the base's own dictionary.
    EXPECT_EQ(base->RequetesAuthentifiant()->GestionBaseUtilisateurs().Get(),
              base->Extensions()->Get<IGestionBaseUtilisateurs>().Get());
    EXPECT_EQ(base->RequetesVisuAuthentifiant()->GestionBaseUtilisateurs().Get(),
              base->Extensions()->Get<IGestionBaseUtilisateurs>().Get());
    EXPECT_EQ(base->RequetesCours()->Ressources(), base->Ressource());
}

TEST(OBBaseXi, AssociationsParGenre)
{
    auto base = NouvelleBase();
    EXPECT_EQ(base->TableParGenreRessourceSourceIdentifiant(TypeGenreRessourceSourceIdentifiant::RP_Professeur),
              base->Ressource());
    EXPECT_EQ(base->TableParGenreRessourceSourceIdentifiant(TypeGenreRessourceSourceIdentifiant::RP_Salle), nullptr);
    EXPECT_EQ(base->TableParGenreRessourceSourceIdentifiant(TypeGenreRessourceSourceIdentifiant::RP_Eleve),
              static_cast<TXiClientServeur_*>(base->Eleve()));
    const auto modifiants = base->Associations()->Tables(TypeInfo<TypeGenreModifiant>());
    ASSERT_EQ(modifiants.size(), 2);
    EXPECT_EQ(modifiants.at(int(TypeGenreModifiant::dmUtilisateur)), base->CopieUtilisateur());
    EXPECT_EQ(modifiants.at(int(TypeGenreModifiant::dmRessource)), base->Ressource());
}

TEST(OBBaseXi, UnEchecDeConstructionLibereLaBase)
{
    auto detruite = std::make_shared<bool>(false);
    EXPECT_THROW(Nouveau<TBaseXiOBEchec>(NouveauRef<IGestionBaseUtilisateurs, TGestionBaseUtilisateursEssai>(),
                                         detruite),
                 Exception);
    EXPECT_TRUE(*detruite);

    // Without a user-base manager the request objects cannot be made.
    try {
        TBaseXiOB* b = Nouveau<TBaseXiOB>(1, nullptr, nullptr, nullptr, nullptr, nullptr);
        Liberer(b);
        FAIL() << "built without a user-base manager";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(u"Extension non recensée"_s)) << e.Message().toStdString();
    }
}

TEST(OBBaseXi, ModifiantsEtCarteIdentite)
{
    auto base = NouvelleBase();
    const TypeModifiant courant = base->ModifiantCourant();
    EXPECT_EQ(courant.Genre, TypeGenreModifiant::dmUtilisateur);
    EXPECT_EQ(courant.Numero, 0u);
    const TypeModifiant ressource = TBaseXiOB::ModifiantRessource(12);
    EXPECT_EQ(ressource.Genre, TypeGenreModifiant::dmRessource);
    EXPECT_EQ(ressource.Numero, 12u);
    base->ReinitialiserParametres();
    EXPECT_TRUE(base->GetCarteIdentite().isEmpty());
}

TEST(OBBaseXi, LaReinitialisationPartDuLundiLePlusProche)
{
    struct Cas
    {
        Word Jour; // December 2025: Monday 1st
        Word Lundi;
    };
    const Cas cas[] = {{1, 1}, {4, 1}, {5, 8}, {7, 8}};
    auto base = NouvelleBase();
    for (const Cas& c : cas) {
        const TDateTime jour = EncodeDate(2025, 12, c.Jour) + 0.5;
        base->SetHorloge([jour] { return jour; });
        base->ReinitialiserParametres();
        EXPECT_EQ(base->ParametresTemps()->GetPremiereDate(), EncodeDate(2025, 12, c.Lundi)) << c.Jour;
        EXPECT_EQ(base->ParametresTemps()->GetNombreSemaines(), 52);
    }
}
