#include "core/xi/ReferencesJson.h"
#include "core/xi/Xi.h"

#include "core/object/MetaInfo.h"

#include <gtest/gtest.h>

#include <functional>

void InitialiserModule_core_results();

namespace {

using namespace Qt::StringLiterals;

// ---------------------------------------------------------------------------
// A small base whose tables bear the product's names, with only the fields
// the references read.

struct TypeCalendrierEssai
{
    Cardinal Ident = 0;
    QString Libelle;
};
CV_ENREGISTREMENT(TypeCalendrierEssai, Ident, Libelle)

struct TypeEleveEssai
{
    Cardinal Ident = 0;
    QString Nom;
    QString Prenom;
};
CV_ENREGISTREMENT(TypeEleveEssai, Ident, Nom, Prenom)

struct TypePersonneEssai
{
    Cardinal Ident = 0;
    QString Nom;
    QString Prenoms;
};
CV_ENREGISTREMENT(TypePersonneEssai, Ident, Nom, Prenoms)

// Nom, and a field of another type bearing a label's name.
struct TypeNomEssai
{
    Cardinal Ident = 0;
    QString Nom;
    Integer Libelle = 0;
};
CV_ENREGISTREMENT(TypeNomEssai, Ident, Nom, Libelle)

struct TypeFichierExterneEssai
{
    Cardinal Ident = 0;
    Cardinal Genre = 0;
    QString CheminRelatif_;
};
CV_ENREGISTREMENT(TypeFichierExterneEssai, Ident, Genre, CheminRelatif_)

struct TypeDocumentEssai
{
    Cardinal Ident = 0;
    Cardinal NumeroFichierExterne = 0;
};
CV_ENREGISTREMENT(TypeDocumentEssai, Ident, NumeroFichierExterne)

#define TABLE_ESSAI(Classe, Type)                                                                    \
    class Classe : public TXiClientServeur<Type>                                                     \
    {                                                                                                \
        CV_CLASSE(Classe, TXiClientServeur<Type>)                                                    \
    };

TABLE_ESSAI(TXiCalendrier, TypeCalendrierEssai)
TABLE_ESSAI(TXiMatiere, TypeCalendrierEssai)
TABLE_ESSAI(TXiEleve, TypeEleveEssai)
TABLE_ESSAI(TXiResponsable, TypePersonneEssai)
TABLE_ESSAI(TXiRessource, TypeNomEssai)
TABLE_ESSAI(TXiCopieUtilisateur, TypeNomEssai)
TABLE_ESSAI(TXiPartition, TypeNomEssai)
TABLE_ESSAI(TXiFamille_Base, TypeNomEssai)
TABLE_ESSAI(TXiFichierExterne, TypeFichierExterneEssai)
TABLE_ESSAI(TXiDocumentJoint, TypeDocumentEssai)
TABLE_ESSAI(TXiPeriodeNotation, TypeCalendrierEssai)
// Not named after a product table: one found through its ancestor, one
// through its persistence; the families' table is its generated base class.
class TXiPeriodeNotationOB : public TXiPeriodeNotation
{
    CV_CLASSE(TXiPeriodeNotationOB, TXiPeriodeNotation)
};
TABLE_ESSAI(TXiLieuxEssai, TypeCalendrierEssai)

#undef TABLE_ESSAI

class TPersistanceNommee : public TObjetInterfacable, public virtual IPersistanceXi
{
    CV_CLASSE(TPersistanceNommee, TObjetInterfacable)
    CV_INTERFACES(TPersistanceNommee, IPersistanceXi)

    explicit TPersistanceNommee(const QString& ANom) : TObjetInterfacable(TLiberation::ALaDerniereReference), FNom(ANom) {}

    Cardinal Creer(const void*) override { return 0; }
    bool Modifier(Cardinal, const void*) override { return false; }
    void Supprimer(const TCardinalDynArray&) override {}
    QString GetNomPersistance() override { return FNom; }

private:
    QString FNom;
};

class TBaseReferences : public TBaseXi
{
    CV_CLASSE(TBaseReferences, TBaseXi)

    TBaseReferences() : TBaseXi(1) {}

    TXiCalendrier* Calendriers = nullptr;
    TXiMatiere* Matieres = nullptr;
    TXiEleve* Eleves = nullptr;
    TXiResponsable* Responsables = nullptr;
    TXiRessource* Ressources = nullptr;
    TIndexComparaison<TypeNomEssai>* RessourcesParNom = nullptr;
    TXiCopieUtilisateur* Utilisateurs = nullptr;
    TXiPartition* Partitions = nullptr;
    TXiFamille_Base* Familles = nullptr;
    TXiFichierExterne* Fichiers = nullptr;
    TXiDocumentJoint* Documents = nullptr;
    TXiPeriodeNotationOB* Periodes = nullptr;
    TXiLieuxEssai* Lieux = nullptr;

protected:
    void CreerTables() override
    {
        AjouterTable(Calendriers = Nouveau<TXiCalendrier>());
        AjouterTable(Matieres = Nouveau<TXiMatiere>());
        AjouterTable(Eleves = Nouveau<TXiEleve>());
        AjouterTable(Responsables = Nouveau<TXiResponsable>());
        AjouterTable(Ressources = Nouveau<TXiRessource>());
        RessourcesParNom = Ressources->CreerIndex(false, {u"Nom"_s});
        AjouterTable(Utilisateurs = Nouveau<TXiCopieUtilisateur>());
        AjouterTable(Partitions = Nouveau<TXiPartition>());
        AjouterTable(Familles = Nouveau<TXiFamille_Base>());
        AjouterTable(Fichiers = Nouveau<TXiFichierExterne>());
        AjouterTable(Documents = Nouveau<TXiDocumentJoint>());
        AjouterTable(Periodes = Nouveau<TXiPeriodeNotationOB>());
        Periodes->CreerIndex(true, {u"Libelle"_s});
        AjouterTable(Lieux = Nouveau<TXiLieuxEssai>());
    }
};

template <class T, class Table>
Cardinal Creer(Table* ATable, T AEnregistrement)
{
    return ATable->Creer(AEnregistrement);
}

// Display names of the product's queries, recording what was asked.
class TLibellesEssai : public TObjetInterfacable, public virtual ILibellesRequetesVisu
{
    CV_CLASSE(TLibellesEssai, TObjetInterfacable)
    CV_INTERFACES(TLibellesEssai, ILibellesRequetesVisu)

    TLibellesEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    QString NomCompletEleve(Cardinal ANumero, Integer AFormat) override { return u"élève %1/%2"_s.arg(ANumero).arg(AFormat); }
    QString NomCompletMaitreDeStage(Cardinal ANumero, Integer AFormat) override
    {
        return u"tuteur %1/%2"_s.arg(ANumero).arg(AFormat);
    }
    QString NomCompletResponsable(Cardinal ANumero, Integer AFormat) override
    {
        return u"parent %1/%2"_s.arg(ANumero).arg(AFormat);
    }
    QString LibelleFamille(Cardinal ANumero) override { return u"famille %1"_s.arg(ANumero); }
    QString LibelleSousFamille(Cardinal ANumero) override { return u"sous-famille %1"_s.arg(ANumero); }
};

// Identifiers sent as text: the identifier and the table's class.
class TCryptageEssai : public TObjetInterfacable, public virtual ICryptageXml
{
    CV_CLASSE(TCryptageEssai, TObjetInterfacable)
    CV_INTERFACES(TCryptageEssai, ICryptageXml)

    TCryptageEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    QString CrypterIdent(Cardinal AIdent, const QString& ANomClasseTable) override
    {
        return u"#%1@%2"_s.arg(AIdent).arg(ANomClasseTable);
    }
};

// A base with a few articles and its data object.
class ReferencesJsonTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InitialiserModule_core_results();
        InitialiserUnite_ReferencesJson();
    }

    void SetUp() override
    {
        B = Nouveau<TBaseReferences>();
        // Number 1 of the resources is taken again after a deletion: its
        // Ident (3) is no longer its number.
        Creer(B->Ressources, TypeNomEssai{0, u"Zoé"_s, 0});
        Creer(B->Ressources, TypeNomEssai{0, u"Alain"_s, 0});
        B->Ressources->Supprimer({1});
        Creer(B->Ressources, TypeNomEssai{0, u"Marc"_s, 0});

        Creer(B->Calendriers, TypeCalendrierEssai{0, u"Semestre"_s});
        Creer(B->Calendriers, TypeCalendrierEssai{0, QString()});
        Creer(B->Matieres, TypeCalendrierEssai{0, u"Mathématiques"_s});
        Creer(B->Eleves, TypeEleveEssai{0, u"Durand"_s, u"Léa"_s});
        Creer(B->Eleves, TypeEleveEssai{0, QString(), u"Noé"_s});
        Creer(B->Eleves, TypeEleveEssai{0, u"Petit"_s, QString()});
        Creer(B->Responsables, TypePersonneEssai{0, u"Martin"_s, u"Paul Henri"_s});
        Creer(B->Responsables, TypePersonneEssai{0, u"Roux"_s, QString()});
        Creer(B->Utilisateurs, TypeNomEssai{0, u"Admin"_s, 0});
        Creer(B->Partitions, TypeNomEssai{0, u"Langues"_s, 0});
        Creer(B->Partitions, TypeNomEssai{0, QString(), 0});
        Creer(B->Familles, TypeNomEssai{0, u"Sciences"_s, 0});
        Creer(B->Fichiers, TypeFichierExterneEssai{0, 4, u"Modeles\\2024\\bulletin.pdf"_s});
        Creer(B->Fichiers, TypeFichierExterneEssai{0, 9, u"stages/convention.odt"_s});
        Creer(B->Documents, TypeDocumentEssai{0, 1});
        Creer(B->Documents, TypeDocumentEssai{0, 2});
        Creer(B->Documents, TypeDocumentEssai{0, 0});
        Creer(B->Periodes, TypeCalendrierEssai{0, u"Trimestre 2"_s});
        Creer(B->Periodes, TypeCalendrierEssai{0, u"Trimestre 1"_s});
        Creer(B->Lieux, TypeCalendrierEssai{0, u"Lyon"_s});
        B->Lieux->SetPersistance(NouveauRef<IPersistanceXi, TPersistanceNommee>(u"LIEU"_s));
        D = Nouveau<TXmlDonnee>(B);
    }
    void TearDown() override
    {
        Liberer(D);
        Liberer(B);
    }

    static QString Json(const TJSONObject& AObjet) { return TJSONUtilitaire::ToStr(&AObjet); }

    TBaseReferences* B = nullptr;
    TXmlDonnee* D = nullptr;
};

// ---------------------------------------------------------------------------

struct CasReference
{
    const char* Nom;
    std::function<TJSONUtilitaireXi*(TXmlDonnee*)> Utilitaire;
    Cardinal Numero;
    QString Libelle;
    Integer Genre;
    Integer Position;
    bool AvecLibelle;
    QString Attendu;
};

TEST_F(ReferencesJsonTest, ReferenceDUnArticle)
{
    const std::vector<CasReference> cas = {
        {"rien d'autre que l'identifiant nul", [](TXmlDonnee* d) { return d->FCours; }, 0, QString(), -1, -1, true,
         uR"({"N":"0"})"_s},
        {"l'identifiant, pas le numéro", [](TXmlDonnee* d) { return d->FRessource; }, 1, QString(), 3, 5, true,
         uR"({"L":"Marc","N":"3","G":3,"P":5})"_s},
        {"un numéro sans article", [](TXmlDonnee* d) { return d->FRessource; }, 9, QString(), -1, -1, true,
         uR"({"N":"0"})"_s},
        {"le rang dans l'ordre de tri", [](TXmlDonnee* d) { return d->FRessource; }, 2, QString(), -1, -2, true,
         uR"({"L":"Alain","N":"2","P":1})"_s},
        {"-2 sans ordre de tri", [](TXmlDonnee* d) { return d->FMatiere; }, 1, QString(), 7, -2, true,
         uR"({"L":"Mathématiques","N":"1","G":7})"_s},
        {"le libellé donné l'emporte", [](TXmlDonnee* d) { return d->FMatiere; }, 1, u"Maths"_s, 0, 0, true,
         uR"({"L":"Maths","N":"1","G":0,"P":0})"_s},
        {"sans libellé demandé", [](TXmlDonnee* d) { return d->FMatiere; }, 1, u"Maths"_s, -1, -1, false,
         uR"({"N":"1"})"_s},
        {"écrivain générique : aucun libellé", [](TXmlDonnee* d) { return d->FPeriode; }, 1, QString(), -1, -1, true,
         uR"({"N":"0"})"_s},
        {"table trouvée par sa classe ancêtre", [](TXmlDonnee* d) { return d->FPeriodeNotation; }, 2, QString(), -1, -2,
         true, uR"({"L":"Trimestre 1","N":"2","P":1})"_s},
        {"table trouvée par sa persistance", [](TXmlDonnee* d) { return d->FLieu; }, 1, QString(), -1, -1, true,
         uR"({"L":"Lyon","N":"1"})"_s},
    };
    for (const CasReference& c : cas) {
        TJSONUtilitaireXi* utilitaire = c.Utilitaire(D);
        ASSERT_NE(utilitaire, nullptr) << c.Nom;
        EXPECT_EQ(Json(utilitaire->ArticleToJSON(c.Numero, c.Libelle, c.Genre, c.Position, c.AvecLibelle)), c.Attendu)
            << c.Nom;
    }
}

struct CasLibelle
{
    const char* Nom;
    std::function<TJSONUtilitaireXi*(TXmlDonnee*)> Utilitaire;
    Cardinal Numero;
    QString Attendu;
};

TEST_F(ReferencesJsonTest, LibellesParTable)
{
    const std::vector<CasLibelle> cas = {
        {"calendrier nommé", [](TXmlDonnee* d) { return d->FCalendrier; }, 1, u"Semestre"_s},
        {"calendrier sans libellé", [](TXmlDonnee* d) { return d->FCalendrier; }, 2, u"Défaut"_s},
        {"calendrier absent", [](TXmlDonnee* d) { return d->FCalendrier; }, 7, u"Défaut"_s},
        {"partition nommée", [](TXmlDonnee* d) { return d->FPartition; }, 1, u"Langues"_s},
        {"partition sans nom", [](TXmlDonnee* d) { return d->FPartition; }, 2, u"Options"_s},
        {"partition absente", [](TXmlDonnee* d) { return d->FPartition; }, 3, QString()},
        {"document : chemin Windows", [](TXmlDonnee* d) { return d->FDocumentJoint; }, 1, u"bulletin.pdf"_s},
        {"document : chemin à barres obliques", [](TXmlDonnee* d) { return d->FDocumentJoint; }, 2, u"convention.odt"_s},
        {"document sans fichier", [](TXmlDonnee* d) { return d->FDocumentJoint; }, 3, QString()},
        {"élève : nom et prénom", [](TXmlDonnee* d) { return d->FEleve; }, 1, u"Durand Léa"_s},
        {"élève sans nom", [](TXmlDonnee* d) { return d->FEleve; }, 2, u"Noé"_s},
        {"élève sans prénom", [](TXmlDonnee* d) { return d->FEleve; }, 3, u"Petit "_s},
        {"élève absent", [](TXmlDonnee* d) { return d->FEleve; }, 4, QString()},
        {"parent : nom et prénoms", [](TXmlDonnee* d) { return d->FResponsable; }, 1, u"Martin Paul Henri"_s},
        {"parent sans prénom", [](TXmlDonnee* d) { return d->FResponsable; }, 2, u"Roux"_s},
        {"parent absent", [](TXmlDonnee* d) { return d->FResponsable; }, 3, QString()},
        {"famille", [](TXmlDonnee* d) { return d->FFamille; }, 1, u"Sciences"_s},
        {"utilisateur", [](TXmlDonnee* d) { return d->FUtilisateur; }, 1, u"Admin"_s},
        {"utilisateur nul", [](TXmlDonnee* d) { return d->FUtilisateur; }, 0, QString()},
        {"table absente de la base", [](TXmlDonnee* d) { return d->FStage; }, 1, QString()},
    };
    for (const CasLibelle& c : cas)
        EXPECT_EQ(c.Utilitaire(D)->StrLibelle(c.Numero), c.Attendu) << c.Nom;

    // The users' writer refuses a number that designates no copy.
    EXPECT_THROW(D->FUtilisateur->StrLibelle(5), EExceptionArticleInexistant);
    EXPECT_THROW(D->FUtilisateur->ArticleToJSON(5, QString(), -1, -1, true), EExceptionArticleInexistant);
    EXPECT_EQ(Json(D->FUtilisateur->ArticleToJSON(5, u"Ancien"_s, -1, -1, true)), uR"({"L":"Ancien","N":"0"})"_s)
        << "un libellé donné n'a pas besoin de l'article";

    // A field of that name but not of text type gives nothing.
    EXPECT_EQ(LireChampTexteXi(B->Ressources, 2, u"libelle"_s), QString());
    EXPECT_EQ(LireChampTexteXi(B->Ressources, 2, u"NOM"_s), u"Alain"_s) << "noms de champs sans égard à la casse";
    EXPECT_EQ(LireChampCardinalXi(B->Documents, 2, u"NumeroFichierExterne"_s), 2u);
    EXPECT_EQ(LireChampCardinalXi(B->Ressources, 2, u"Nom"_s), 0u);
}

TEST_F(ReferencesJsonTest, LesRequetesDuProduitDonnentLesNoms)
{
    B->Extensions()->AjouterExtension(ILibellesRequetesVisu::IID,
                                      Ref<IInterface>(static_cast<ILibellesRequetesVisu*>(Nouveau<TLibellesEssai>())));
    EXPECT_EQ(D->FEleve->StrLibelle(1), u"élève 1/48"_s);
    EXPECT_EQ(D->FMaitreDeStage->StrLibelle(2), u"tuteur 2/2"_s);
    EXPECT_EQ(D->FResponsable->StrLibelle(3), u"parent 3/2"_s);
    EXPECT_EQ(D->FFamille->StrLibelle(4), u"famille 4"_s);
    EXPECT_EQ(D->FSousFamille->StrLibelle(5), u"sous-famille 5"_s);
}

TEST_F(ReferencesJsonTest, RessourceInternetSelonLeGenre)
{
    struct Cas
    {
        TypeHttpRessourceInternet Genre;
        Cardinal Numero;
        QString Attendu;
    };
    using RI = TypeHttpRessourceInternet;
    const std::vector<Cas> cas = {
        {RI::RessourceInternetEtudiants, 1, uR"({"L":"Durand Léa","N":"1","G":2})"_s},
        {RI::RessourceInternetAdministratifs, 1, uR"({"L":"Admin","N":"1","G":11})"_s},
        {RI::RessourceInternetMatiere, 1, uR"({"L":"Mathématiques","N":"1","G":7})"_s},
        {RI::RessourceInternetParents, 2, uR"({"L":"Roux","N":"2","G":9})"_s},
        // Teachers, rooms, groups and every other kind are resources.
        {RI::RessourceInternetEnseignants, 2, uR"({"L":"Alain","N":"2","G":0})"_s},
        {RI::RessourceInternetSalles, 1, uR"({"L":"Marc","N":"3","G":3})"_s},
        {RI::RessourceInternetQCM, 2, uR"({"L":"Alain","N":"2","G":19})"_s},
        {RI::RessourceInternetAucune, 2, uR"({"L":"Alain","N":"2","G":23})"_s},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Json(D->RessourceInternet()->ArticleToJSON(c.Numero, c.Genre, QString(), -1)), c.Attendu)
            << Integer(c.Genre);
    // The resources' sort order answers -2.
    EXPECT_EQ(Json(D->RessourceInternet()->ArticleToJSON(1, RI::RessourceInternetTD, u"TD A"_s, -2)),
              uR"({"L":"TD A","N":"3","G":4,"P":2})"_s);
}

TEST_F(ReferencesJsonTest, LaDonneeCreeEtRangeLesEcrivains)
{
    const QList<TJSONUtilitaireXi*>& liste = D->ListeXi();
    ASSERT_EQ(liste.size(), 60);
    EXPECT_EQ(liste.first(), D->FAbsenceEleve);
    EXPECT_EQ(liste.at(57), D->FUtilisateur);
    EXPECT_EQ(liste.at(58), D->FOral) << "les oraux et les liens après le demandeur";
    EXPECT_EQ(liste.at(59), D->FURL);
    for (TJSONUtilitaireXi* u : liste) {
        EXPECT_EQ(u->XmlDonnee(), D);
        EXPECT_EQ(u->BaseXi(), B);
    }

    // Class, table and sort order of a few writers.
    EXPECT_EQ(D->FEleve->ClassName(), u"TXmlUtilitaireXiEleve"_s);
    EXPECT_EQ(D->FExecQCM->ClassName(), u"TXmlUtilitaireXiOb"_s);
    EXPECT_EQ(D->FPublicationSurInternet->ClassName(), u"TXmlUtilitaireXiPublicationSurInternet"_s);
    EXPECT_EQ(D->FEleve->Xi(), B->Eleves);
    EXPECT_EQ(D->FUtilisateur->Xi(), B->Utilisateurs);
    EXPECT_EQ(D->FPeriodeNotation->Xi(), B->Periodes);
    EXPECT_EQ(D->FLieu->Xi(), B->Lieux);
    EXPECT_EQ(D->FFamille->Xi(), B->Familles);
    EXPECT_EQ(D->FStage->Xi(), nullptr);
    EXPECT_EQ(D->FRessource->Index(), B->RessourcesParNom) << "l'ordre de tri, pas l'index des identifiants";
    EXPECT_EQ(D->FMatiere->Index(), nullptr);
    EXPECT_EQ(D->FCalendrier->Index(), nullptr) << "pas d'ordre de tri demandé";

    using RI = TypeHttpRessourceInternet;
    for (RI genre : {RI::RessourceInternetEnseignants, RI::RessourceInternetDiplomes, RI::RessourceInternetSalles,
                     RI::RessourceInternetTD, RI::RessourceInternetOption, RI::RessourceInternetGroupe})
        EXPECT_EQ(D->UtilitaireDeRessource(genre), D->FRessource);
    EXPECT_EQ(D->UtilitaireDeRessource(RI::RessourceInternetEtudiants), D->FEleve);
    EXPECT_EQ(D->UtilitaireDeRessource(RI::RessourceInternetAdministratifs), D->FUtilisateur);
    EXPECT_EQ(D->UtilitaireDeRessource(RI::RessourceInternetExecutionQCM), D->FExecQCM);
    EXPECT_EQ(D->UtilitaireDeRessource(RI::RessourceInternetAucune), nullptr);

    EXPECT_EQ(D->Demandeur()->FRessource, D->FRessource);
    EXPECT_EQ(D->Demandeur()->FUtilisateur, D->FUtilisateur);
    EXPECT_EQ(D->RessourceInternet()->FQCM, D->FQCM);
    EXPECT_EQ(D->RessourceInternet()->FExecQCM, D->FExecQCM);
    ASSERT_NE(D->UtilitaireJSON(), nullptr);
    EXPECT_EQ(D->DictionnaireNumeroVirtuel(), nullptr);
}

TEST_F(ReferencesJsonTest, IdentifiantsChiffres)
{
    D->SetCryptageXml(NouveauRef<ICryptageXml, TCryptageEssai>());
    EXPECT_EQ(Json(D->FRessource->ArticleToJSON(1, QString(), -1, -1, false)), uR"({"N":"#3@TXiRessource"})"_s);
    EXPECT_EQ(Json(D->FStage->ArticleToJSON(1, QString(), -1, -1, false)), uR"({"N":"#0@"})"_s);
    // A writer outside any data object sends the decimal identifier.
    TJSONUtilitaireXi seul(B, B->Ressources, nullptr);
    EXPECT_EQ(Json(seul.ArticleToJSON(1, QString(), -1, -1, false)), uR"({"N":"3"})"_s);
}

TEST_F(ReferencesJsonTest, ExceptionDeDechiffrementDeclaree)
{
    EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(u"EExceptionCryptageDechiffrement"_s));
}

} // namespace
