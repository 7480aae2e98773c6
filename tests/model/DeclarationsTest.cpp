// The code generated from the *.decl.toml descriptions: first a walk over
// every declared table and parameter set of the model and of the test
// descriptions (new declarations are tested here without a line more), then
// the behaviour of each generated form on the test descriptions.

#include "model/DeclarationsTest.h"
#include "model/Declarations_model.decl.h"
#include "model/Declarations_tests_model.decl.h"

#include "core/valeurs/NetException.h"
#include "core/xi/BaseXiMemoire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

QList<TDeclarationTable> ToutesLesTables()
{
    return DeclarationsTables_model() + DeclarationsTables_tests_model();
}

QList<TDeclarationParametres> TousLesParametres()
{
    return DeclarationsParametres_model() + DeclarationsParametres_tests_model();
}

// Makes each declaration once the objects its constructor keeps exist.
template <class D, class F>
void CreerDansLOrdre(QList<D> ARestants, const TObjetsDeclares& AObjets, F ACreer)
{
    while (!ARestants.isEmpty()) {
        const auto pret = std::find_if(ARestants.begin(), ARestants.end(), [&AObjets](const D& ADeclaration) {
            return std::all_of(ADeclaration.Gardes.begin(), ADeclaration.Gardes.end(),
                               [&AObjets](TClass AClasse) { return AObjets.Contient(AClasse); });
        });
        if (pret == ARestants.end())
            throw Exception(u"Objets gardés introuvables pour "_s + ARestants.first().Classe->Nom);
        ACreer(*pret);
        ARestants.erase(pret);
    }
}

// A base holding one of every declared parameter set and table, with the
// kinds of the references by kind associated as the descriptions say.
class TBaseDeclarations : public TBaseXi
{
    CV_CLASSE(TBaseDeclarations, TBaseXi)

    TBaseDeclarations() : TBaseXi(1) {}

    TObjetsDeclares Objets;

    TXiClientServeur_* TableDeClasse(const QString& ANom) const
    {
        for (TXiClientServeur_* t : Tables())
            if (t->ClassName() == ANom)
                return t;
        return nullptr;
    }
    TParametresBase* JeuDeClasse(TClass AClasse) const
    {
        for (TParametresBase* p : Parametres())
            if (p->ClassType() == AClasse)
                return p;
        return nullptr;
    }
    template <class T>
    T* Jeu() const
    {
        return static_cast<T*>(JeuDeClasse(T::Classe()));
    }

protected:
    void CreerParametres() override
    {
        CreerDansLOrdre(TousLesParametres(), Objets, [this](const TDeclarationParametres& ADeclaration) {
            TParametresBase* p = ADeclaration.Creer(Objets);
            AjouterParametres(p);
            Objets.Ajouter(ADeclaration.Classe, p);
        });
    }
    void CreerTables() override
    {
        CreerDansLOrdre(ToutesLesTables(), Objets, [this](const TDeclarationTable& ADeclaration) {
            TXiClientServeur_* t = ADeclaration.Creer(Objets);
            AjouterTable(t);
            Objets.Ajouter(ADeclaration.Classe, t);
        });
    }
    void DeclarerAssociations() override
    {
        for (const TDeclarationTable& t : ToutesLesTables())
            for (const TDeclarationReference& r : t.References) {
                if (!r.TypeGenre)
                    continue;
                QList<TXiClientServeur_*> tables;
                for (const QString& nom : r.DestinationsParGenre)
                    tables.append(TableDeClasse(nom));
                Associations()->Ajouter(r.TypeGenre, tables);
            }
    }
};

// The written form of a set, or its rollback snapshot.
QByteArray Ecrire(TParametresBase* AParametres, bool ARollback)
{
    auto* flux = Nouveau<TMemoryStream>();
    const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), flux, true);
    if (ARollback)
        AParametres->SerialiserRollback(f.Get(), TFSRollbackTransaction::Format());
    else
        AParametres->Serialiser(f.Get(), TFSElements::Format());
    return QByteArray(static_cast<const char*>(flux->Memory()), qsizetype(flux->Size()));
}

void Lire(TParametresBase* AParametres, const QByteArray& AOctets, bool ARollback)
{
    auto* flux = Nouveau<TMemoryStream>();
    const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), flux, true);
    flux->Write(AOctets.constData(), AOctets.size());
    flux->SetPosition(0);
    if (ARollback)
        AParametres->DeserialiserRollback(f.Get(), TFSRollbackTransaction::Format());
    else
        AParametres->Deserialiser(f.Get(), TFSElements::Format());
}

// A base wired to an in-memory transaction provider, with a subscriber of
// every parameter event.
struct BaseDeclarations : ::testing::Test
{
    TBaseDeclarations* Base = Nouveau<TBaseDeclarations>();
    Ref<TBaseTransMemoire> Trans = NouveauRef<TBaseTransMemoire>(Base);
    QStringList Evenements;

    BaseDeclarations()
    {
        TBaseTransMemoire::Attacher(Base, Trans);
        Base->Publisher()->Abonner(TypeCallbackNotification::De<&BaseDeclarations::Recevoir>(this), {CEvenementParametresBase});
    }
    ~BaseDeclarations() override
    {
        TBaseTransMemoire::Attacher(Base, nullptr);
        Liberer(Base);
    }
    void Recevoir(TPublisher*, const TStringDynArray& AChemin, void*) { Evenements << AChemin.join(u'/'); }
};

// ---------------------------------------------------------------------------
// Every declaration.

TEST_F(BaseDeclarations, ChaqueTableDeclareSesIndexEtSesReferences)
{
    const QList<TDeclarationTable> declarations = ToutesLesTables();
    ASSERT_FALSE(declarations.isEmpty());
    for (const TDeclarationTable& d : declarations) {
        SCOPED_TRACE((d.Description + u" "_s + d.Classe->Nom).toStdString());
        TXiClientServeur_* table = Base->GetTable(d.Classe);
        ASSERT_NE(table, nullptr);
        // The Ident index comes first, then the declared ones; references add
        // their own search indexes.
        const qsizetype ident = table->IndexIdent() ? 1 : 0;
        EXPECT_GE(table->IndexesComparaison().size(), ident + d.Index.size());
        EXPECT_EQ(table->ChampsSecrets(), d.Secrets);

        ASSERT_EQ(table->ReferencementsSortants().size(), d.References.size());
        for (qsizetype i = 0; i < d.References.size(); ++i) {
            const TDeclarationReference& attendue = d.References.at(i);
            TReferencement* r = table->ReferencementsSortants().at(i);
            SCOPED_TRACE(attendue.Champ.toStdString());
            EXPECT_EQ(r->FChamp->FNomChamp, attendue.Champ);
            if (!attendue.TypeGenre) {
                const QList<TXiClientServeur_*> destinations = r->TablesDestination();
                ASSERT_EQ(destinations.size(), 1) << "the destination table exists";
                EXPECT_EQ(destinations.first()->ClassName(), attendue.Destination);
                continue;
            }
            auto* parGenre = dynamic_cast<TReferencementParGenre*>(r);
            ASSERT_NE(parGenre, nullptr);
            ASSERT_EQ(parGenre->FTables.size(), attendue.DestinationsParGenre.size());
            for (qsizetype g = 0; g < parGenre->FTables.size(); ++g) {
                const QString& nom = attendue.DestinationsParGenre.at(g);
                TXiClientServeur_* destination = parGenre->FTables.at(g);
                if (nom.isEmpty()) {
                    EXPECT_EQ(destination, nullptr);
                } else {
                    EXPECT_TRUE(destination && destination->ClassName() == nom) << nom.toStdString();
                }
            }
        }
    }
}

TEST_F(BaseDeclarations, ChaqueJeuDeParametresRejoueSesModificationsEtRelitSaFormeEcrite)
{
    const QList<TDeclarationParametres> declarations = TousLesParametres();
    ASSERT_FALSE(declarations.isEmpty());
    for (const TDeclarationParametres& d : declarations) {
        SCOPED_TRACE((d.Description + u" "_s + d.Classe->Nom).toStdString());
        TParametresBase* p = Base->JeuDeClasse(d.Classe);
        ASSERT_NE(p, nullptr);
        const QByteArray vide = Ecrire(p, false);
        bool persiste = false;

        for (const TDeclarationChampParametres& c : d.Champs) {
            SCOPED_TRACE(c.Nom.toStdString());
            if (c.Numero < 0)
                continue;
            TDictionnaireParametres parametres;
            for (const Ref<ICustomParametre>& parametre : c.Echantillon())
                parametres.Ajouter(parametre);
            const qsizetype commandes = Trans->Commandes().size();
            const qsizetype evenements = Evenements.size();
            p->AppliquerModification(c.Numero, &parametres);
            if (c.Transitoire) {
                EXPECT_EQ(Trans->Commandes().size(), commandes) << "a transient field writes no command";
                EXPECT_EQ(Evenements.size(), evenements) << "a transient field publishes nothing";
                continue;
            }
            persiste = true;
            EXPECT_EQ(Trans->Commandes().size(), commandes + 1);
            if (c.Tag.isEmpty()) {
                EXPECT_EQ(Evenements.size(), evenements);
            } else {
                ASSERT_EQ(Evenements.size(), evenements + 1);
                EXPECT_EQ(Evenements.last(), d.Classe->Nom + u"/ApresModification/"_s + c.Tag);
            }
            // The same value again is no change, but for arrays.
            p->AppliquerModification(c.Numero, &parametres);
            EXPECT_EQ(Trans->Commandes().size(), commandes + 1 + (c.Tableau ? 1 : 0));
        }
        p->AppliquerModification(100000, nullptr);

        // The written form and the rollback snapshot read back into a new set.
        const QByteArray ecrit = Ecrire(p, false);
        const QByteArray instantane = Ecrire(p, true);
        if (persiste) {
            EXPECT_NE(ecrit, vide);
        }
        TParametresBase* relu = d.Creer(Base->Objets);
        Lire(relu, ecrit, false);
        EXPECT_EQ(Ecrire(relu, false), ecrit);
        Lire(relu, instantane, true);
        EXPECT_EQ(Ecrire(relu, true), instantane);
        Liberer(relu);
    }

    // The commands, replayed on another base, give the same sets.
    TBaseDeclarations* autre = Nouveau<TBaseDeclarations>();
    for (const TypeCommandeSerialisee& commande : Trans->Commandes())
        EXPECT_TRUE(TCommandeParametresBase::Executer(autre, commande.Flux));
    for (const TDeclarationParametres& d : declarations) {
        SCOPED_TRACE(d.Classe->Nom.toStdString());
        EXPECT_EQ(Ecrire(autre->JeuDeClasse(d.Classe), false), Ecrire(Base->JeuDeClasse(d.Classe), false));
    }
    Liberer(autre);
}

// ---------------------------------------------------------------------------
// Tables.

struct TablesEssai : BaseDeclarations
{
    TXiPaysEssai_Base* Pays = Base->GetTable<TXiPaysEssai_Base>();
    TXiLieuEssai* Lieux = Base->GetTable<TXiLieuEssai>();

    Cardinal CreerPays(const QString& ANom, const QString& ANationalite = QString(), const QString& ACode = QString())
    {
        TypePaysEssai p;
        p.Nom = ANom;
        // Unique indexes refuse a repeated key: a nationality of its own.
        p.Nationalite = ANationalite.isEmpty() ? ANom : ANationalite;
        p.Code = ACode;
        return Pays->Creer(p);
    }
    Cardinal CreerLieu(const QString& ALibelle, Cardinal APays = 0, Cardinal ACouleur = 1)
    {
        TypeLieuEssai l;
        Lieux->InitialiserEnregistrement(l);
        l.Libelle = ALibelle;
        l.NumeroPays = APays;
        l.Couleur = ACouleur;
        return Lieux->Creer(l);
    }
};

TEST_F(TablesEssai, RecherchesParCle)
{
    const Cardinal france = CreerPays(u"France"_s, u"Française"_s, u"FR"_s);
    const Cardinal italie = CreerPays(u"Italie"_s, u"Italienne"_s, u"IT"_s);
    // Equal keys in a unique index (a stored base may hold them; only its
    // loading lets them in): the lower number is found.
    Pays->DebuterChargement();
    const Cardinal doublon = CreerPays(u"france"_s, u"x"_s);
    Pays->TerminerChargement();
    ASSERT_GT(doublon, france);
    struct Cas
    {
        const char* Libelle;
        Cardinal (TXiPaysEssai_Base::*Recherche)(const QString&) const;
        QString Cle;
        Cardinal Attendu;
    };
    const std::vector<Cas> cas = {
        {"same text", &TXiPaysEssai_Base::NumeroParNom, u"Italie"_s, italie},
        {"other case", &TXiPaysEssai_Base::NumeroParNom, u"ITALIE"_s, italie},
        {"equal keys", &TXiPaysEssai_Base::NumeroParNom, u"FRANCE"_s, france},
        {"accents count without ^", &TXiPaysEssai_Base::NumeroParNom, u"Itâlie"_s, 0},
        {"accents ignored with ^", &TXiPaysEssai_Base::NumeroParNationalite, u"francaise"_s, france},
        {"unknown", &TXiPaysEssai_Base::NumeroParNom, u"Espagne"_s, 0},
        {"empty", &TXiPaysEssai_Base::NumeroParNom, QString(), 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ((Pays->*c.Recherche)(c.Cle), c.Attendu) << c.Libelle;
}

TEST_F(TablesEssai, ListesSurLesPremiersChampsDeLIndex)
{
    const Cardinal france = CreerPays(u"France"_s);
    const Cardinal italie = CreerPays(u"Italie"_s);
    const Cardinal lyon = CreerLieu(u"Lyon"_s, france);
    const Cardinal paris = CreerLieu(u"Paris"_s, france);
    const Cardinal brest = CreerLieu(u"Brest"_s, france);
    CreerLieu(u"Rome"_s, italie);
    // The index sorts Libelle descending ("!Libelle") within a country.
    EXPECT_EQ(Lieux->ListeParPays(france), TCardinalDynArray({paris, lyon, brest}));
    EXPECT_EQ(Lieux->PremierDuPays(france), paris);
    EXPECT_TRUE(Lieux->ListeParPays(italie + 5).isEmpty());
    EXPECT_EQ(Lieux->PremierDuPays(italie + 5), 0u);
    EXPECT_EQ(Lieux->NombreDuPays(france), 3);
    EXPECT_EQ(Lieux->NombreDuPays(italie + 5), 0);
    EXPECT_EQ(Lieux->LibellesDuPays(france), QStringList({u"Paris"_s, u"Lyon"_s, u"Brest"_s})) << "in index order";
    TypeLieuEssai l = Lieux->Lire(paris);
    l.Couleur = 7;
    ASSERT_TRUE(Lieux->ModifierArticle(paris, l));
    EXPECT_EQ(Lieux->CouleursDuPays(france), QList<Cardinal>({1, 7})) << "ascending, without repeats";
    EXPECT_EQ(Lieux->NumeroParLibelle(u"brest"_s), brest);
    // Every place of the test has Auteur {gaRessource, 0}.
    EXPECT_EQ(Lieux->ListeParAuteur(TypeGenreAuteurEssai::gaRessource, 0).size(), 4);
    EXPECT_TRUE(Lieux->ListeParAuteur(TypeGenreAuteurEssai::gaUtilisateur, 0).isEmpty());
}

TEST_F(TablesEssai, AccesseursEtValeursDUnArticleAbsent)
{
    TypeLieuEssai l;
    Lieux->InitialiserEnregistrement(l);
    l.Libelle = u"Lyon"_s;
    l.Couleur = 0xFF;
    l.Note = 2.5;
    const Cardinal lyon = Lieux->Creer(l);
    const Cardinal supprime = CreerLieu(u"Nantes"_s);
    Lieux->Supprimer({supprime});
    for (Cardinal absent : {0u, supprime, 1000u}) {
        SCOPED_TRACE(absent);
        EXPECT_EQ(Lieux->GetLibelle(absent), QString());
        EXPECT_EQ(Lieux->GetCouleur(absent), 0x1FFFFFFFu) << "the value the description gives";
        EXPECT_FALSE(Lieux->EstActif(absent));
        EXPECT_EQ(Lieux->GetOptions(absent), TypeOptionsEssai());
        EXPECT_EQ(Lieux->GetGenreAuteur(absent), TypeGenreAuteurEssai::gaRessource);
        EXPECT_EQ(Lieux->GetNote(absent), 0.0);
    }
    EXPECT_EQ(Lieux->GetLibelle(lyon), u"Lyon"_s);
    EXPECT_EQ(Lieux->GetCouleur(lyon), 0xFFu);
    EXPECT_TRUE(Lieux->EstActif(lyon));
    EXPECT_EQ(Lieux->GetNote(lyon), 2.5);
    EXPECT_EQ(Pays->GetLibelle(CreerPays(u"Chili"_s, QString(), u"CL"_s)), u"Chili"_s);
}

TEST_F(TablesEssai, UnNouvelArticleADesValeursParDefautMaisPasLaFenetre)
{
    TypeLieuEssai l;
    l.Libelle = u"reste d'un autre article"_s;
    l.NumeroVoisin = 7;
    Lieux->InitialiserEnregistrement(l);
    EXPECT_EQ(l.Libelle, QString()) << "the record is cleared first";
    EXPECT_EQ(l.NumeroVoisin, 0u);
    EXPECT_EQ(l.Couleur, 0x808080u);
    EXPECT_TRUE(l.Actif);
    EXPECT_EQ(l.Options, TypeOptionsEssai({TypeOptionEssai::oeA, TypeOptionEssai::oeC}));
    EXPECT_EQ(l.Auteur.Genre, TypeGenreAuteurEssai::gaRessource);
    EXPECT_EQ(l.Note, 1.5);
    // The cursor's window starts all zeros.
    const TypeLieuEssai& fenetre = Lieux->Gestion()->Contenu();
    EXPECT_EQ(fenetre.Couleur, 0u);
    EXPECT_FALSE(fenetre.Actif);
    // A table without defaults keeps the engine's empty record.
    TypePaysEssai p;
    Pays->InitialiserEnregistrement(p);
    EXPECT_EQ(p.Nom, QString());
}

TEST_F(TablesEssai, IndexFiltreEtIndexDontLaTableChoisitLeMode)
{
    const Cardinal actif = CreerLieu(u"Actif"_s, 0, 0);
    const Cardinal inactif = CreerLieu(u"Inactif"_s, 0, 3);
    TypeLieuEssai l = Lieux->Lire(inactif);
    l.Actif = false;
    Lieux->Modifier(inactif, l);
    EXPECT_EQ(Lieux->IndexActifs()->Numeros(), TCardinalDynArray({actif}));
    // A place without a colour stays out of IndexColores.
    EXPECT_EQ(Lieux->IndexColores()->Numeros(), TCardinalDynArray({inactif}));
    EXPECT_EQ(Lieux->IndexLibelle()->Numeros().size(), 2);
}

TEST_F(TablesEssai, ReferencesVerifiees)
{
    const Cardinal france = CreerPays(u"France"_s);
    const Cardinal lyon = CreerLieu(u"Lyon"_s, france);
    struct Cas
    {
        const char* Libelle;
        void (*Preparer)(TypeLieuEssai&, Cardinal APays, Cardinal ALieu, Cardinal AIdentLieu);
        bool Valide;
    };
    const std::vector<Cas> cas = {
        {"0 allowed", [](TypeLieuEssai&, Cardinal, Cardinal, Cardinal) {}, true},
        {"existing country", [](TypeLieuEssai& l, Cardinal p, Cardinal, Cardinal) { l.NumeroPays = p; }, true},
        {"missing country", [](TypeLieuEssai& l, Cardinal p, Cardinal, Cardinal) { l.NumeroPays = p + 1; }, false},
        {"neighbour by number", [](TypeLieuEssai& l, Cardinal, Cardinal n, Cardinal) { l.NumeroVoisin = n; }, true},
        {"missing neighbour", [](TypeLieuEssai& l, Cardinal, Cardinal n, Cardinal) { l.NumeroVoisin = n + 9; }, false},
        {"twin by Ident", [](TypeLieuEssai& l, Cardinal, Cardinal, Cardinal i) { l.IdentJumeau = i; }, true},
        {"missing twin", [](TypeLieuEssai& l, Cardinal, Cardinal, Cardinal i) { l.IdentJumeau = i + 9; }, false},
        // By kind: a user's number is a country here, a resource's a place.
        {"author user", [](TypeLieuEssai& l, Cardinal p, Cardinal, Cardinal) {
             l.Auteur = {TypeGenreAuteurEssai::gaUtilisateur, p};
         },
         true},
        {"author resource", [](TypeLieuEssai& l, Cardinal, Cardinal n, Cardinal) {
             l.Auteur = {TypeGenreAuteurEssai::gaRessource, n};
         },
         true},
        {"author user missing", [](TypeLieuEssai& l, Cardinal, Cardinal n, Cardinal) {
             l.Auteur = {TypeGenreAuteurEssai::gaUtilisateur, n + 9};
         },
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        TypeLieuEssai l;
        Lieux->InitialiserEnregistrement(l);
        l.Libelle = QString::fromUtf8(c.Libelle);
        l.Auteur.Numero = lyon;
        c.Preparer(l, france, lyon, Lieux->GetIdent(lyon));
        if (c.Valide) {
            EXPECT_NE(Lieux->Creer(l), 0u);
        } else {
            EXPECT_THROW(Lieux->Creer(l), EExceptionReferencementInvalide);
        }
    }
    // A referenced country cannot go.
    EXPECT_THROW(Pays->Supprimer({france}), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TablesEssai, ListeDeSelection)
{
    TListeTextesNumeros liste;
    // An empty table: the empty entry alone.
    EXPECT_EQ(Lieux->RemplirListe(&liste, 0), 0);
    EXPECT_EQ(liste.Textes(), QStringList{QString()});
    EXPECT_EQ(liste.Numeros(), TCardinalDynArray{0});

    const Cardinal rome = CreerLieu(u"Rome"_s);
    const Cardinal arles = CreerLieu(u"Arles"_s);
    const Cardinal vide = CreerLieu(QString());
    const Cardinal supprime = CreerLieu(u"Nice"_s);
    Lieux->Supprimer({supprime});
    struct Cas
    {
        const char* Libelle;
        Cardinal Selection;
        Integer Position;
    };
    const std::vector<Cas> cas = {
        {"no selection", 0, 0},
        {"second in order", rome, 3},
        {"first in order", arles, 2},
        // Its text is found first on the empty entry.
        {"empty text", vide, 0},
        {"deleted", supprime, 0},
        {"never existed", 1000, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        liste.AddObject(u"reste"_s, 99);
        EXPECT_EQ(Lieux->RemplirListe(&liste, c.Selection), c.Position);
        EXPECT_EQ(liste.Textes(), QStringList({QString(), QString(), u"Arles"_s, u"Rome"_s}));
        EXPECT_EQ(liste.Numeros(), TCardinalDynArray({0, vide, arles, rome}));
        EXPECT_EQ(liste.MisesAJourEnCours(), 0);
    }

    // Without selection: nothing answered; the list finds texts ignoring case.
    CreerPays(u"Pérou"_s);
    CreerPays(u"chili"_s);
    Pays->RemplirListe(&liste);
    EXPECT_EQ(liste.Textes(), QStringList({QString(), u"chili"_s, u"Pérou"_s}));
    EXPECT_EQ(liste.IndexOf(u"CHILI"_s), 1);
    EXPECT_EQ(liste.IndexOf(u"Perou"_s), -1);
}

// ---------------------------------------------------------------------------
// Enumerations and sets.

// The protection form: what it refuses, 0 ignored, emptied by Vider, and
// carried by the table's transactions in a snapshot that a hand-written
// class extends.
TEST(DeclarationsProteges, RefusViderEtTransactions)
{
    auto* modeles = Nouveau<TXiModeleEssai>();
    TypeModeleEssai m;
    m.Libelle = u"A"_s;
    const Cardinal a = modeles->Creer(m);
    m.Libelle = u"B"_s;
    const Cardinal b = modeles->Creer(m);
    modeles->ProtegerModele(a);
    modeles->ProtegerModele(0);
    EXPECT_TRUE(modeles->EstProtege(a));
    EXPECT_FALSE(modeles->EstProtege(0));
    EXPECT_FALSE(modeles->EstSupprimable(a));
    EXPECT_TRUE(modeles->EstModifiable(a)) << "only deletion is refused";
    EXPECT_TRUE(modeles->EstSupprimable(b));

    modeles->SetFavori(a);
    modeles->DebuterTransaction();
    modeles->ProtegerModele(b);
    modeles->SetFavori(b);
    modeles->Vider();
    EXPECT_FALSE(modeles->EstProtege(a));
    modeles->AnnulerTransaction();
    EXPECT_TRUE(modeles->EstProtege(a));
    EXPECT_FALSE(modeles->EstProtege(b));
    EXPECT_EQ(modeles->Favori(), a) << "the hand-written state comes back with the protection";

    modeles->Vider();
    EXPECT_FALSE(modeles->EstProtege(a));
    EXPECT_TRUE(modeles->EstSupprimable(a));
    Liberer(modeles);
}

TEST(DeclarationsEnumerations, NomsEtConversionsDEnsembles)
{
    EXPECT_EQ(NomValeur(TypeOptionEssai::oeC), u"oeC"_s);
    EXPECT_EQ(NombreValeursEnum<TypeOptionEssai>(), 3);
    EXPECT_EQ(TypeOptionsEssai::TailleOctets, 1);
    struct Cas
    {
        TypeOptionsEssai Ensemble;
        Cardinal Valeur;
    };
    const std::vector<Cas> cas = {
        {{}, 0},
        {{TypeOptionEssai::oeA}, 1},
        {{TypeOptionEssai::oeB, TypeOptionEssai::oeC}, 6},
        {{TypeOptionEssai::oeA, TypeOptionEssai::oeB, TypeOptionEssai::oeC}, 7},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TMethodesOptionsEssai::EnsembleEnCardinal(c.Ensemble), c.Valeur);
        EXPECT_EQ(TMethodesOptionsEssai::CardinalEnEnsemble(c.Valeur), c.Ensemble);
    }
    // Bits of no element are dropped.
    EXPECT_EQ(TMethodesOptionsEssai::CardinalEnEnsemble(0xFFFFFFF9), TypeOptionsEssai({TypeOptionEssai::oeA}));
    EXPECT_EQ(EntierEnEnum<TypeOptionEssai>(2), TypeOptionEssai::oeC);
    EXPECT_THROW(EntierEnEnum<TypeOptionEssai>(3), ERangeError);
    EXPECT_THROW(EntierEnEnum<TypeOptionEssai>(-1), ERangeError);
}

// Every enumeration of the model and of the test descriptions: its names,
// labels and their resource keys, codes, the empty text outside the range,
// the Integer carrier, and its set's stored width and Cardinal form.
TEST(DeclarationsEnumerations, ChaqueEnumerationDeclaree)
{
    const QList<TDeclarationEnumeration> declarations =
        DeclarationsEnumerations_model() + DeclarationsEnumerations_tests_model();
    ASSERT_FALSE(declarations.isEmpty());
    for (const TDeclarationEnumeration& d : declarations) {
        ASSERT_NE(d.Type, nullptr);
        SCOPED_TRACE((d.Description + u" "_s + d.Type->Nom).toStdString());
        const int n = int(d.Valeurs.size());
        ASSERT_EQ(d.Type->Kind, tkEnumeration);
        EXPECT_EQ(d.Type->MinValue, 0);
        EXPECT_EQ(d.Type->MaxValue, n - 1);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(d.Type->NomValeur(i), d.Valeurs.at(i));
        EXPECT_EQ(d.Type->NomValeur(n), QString());
        // Ordinals outside the enumeration, up to what its byte holds.
        const QList<int> dehors = n < 256 ? QList<int>{n, 255} : QList<int>{};
        if (d.Libelle) {
            ASSERT_EQ(d.Libelles.size(), n);
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(d.Libelle(quint8(i)), d.Libelles.at(i)) << i;
                ASSERT_NE(d.Ressource(quint8(i)), nullptr);
                EXPECT_EQ(d.Ressource(quint8(i))->Cle(), d.Cles.at(i));
            }
            for (int o : dehors) {
                EXPECT_EQ(d.Libelle(quint8(o)), QString()) << o;
                EXPECT_EQ(d.Ressource(quint8(o)), nullptr) << o;
            }
        }
        if (d.Code) {
            ASSERT_EQ(d.Codes.size(), n);
            for (int i = 0; i < n; ++i)
                EXPECT_EQ(d.Code(quint8(i)), d.Codes.at(i)) << i;
            for (int o : dehors)
                EXPECT_EQ(d.Code(quint8(o)), QString()) << o;
        }
        if (d.Convertir) {
            for (int i = 0; i < n; ++i)
                EXPECT_EQ(d.Convertir(quint8(i)), i);
            for (int o : dehors) {
                try {
                    d.Convertir(quint8(o));
                    ADD_FAILURE() << "no ERangeError for " << o;
                } catch (const ERangeError& e) {
                    EXPECT_EQ(e.Message(), u"Valeur hors limites"_s);
                }
            }
        }
        if (d.TypeEnsemble) {
            // The stored width of Delphi's set: 1, 2, 4... bytes for up to 8, 16, 32... values.
            EXPECT_EQ(d.TailleEnsemble, TailleEnsembleDelphi(0, n - 1));
            EXPECT_EQ(d.TailleEnsembleCpp, d.TailleEnsemble);
            EXPECT_EQ(d.TypeEnsemble->Kind, tkSet);
        }
        if (d.CardinalAllerRetour) {
            const Cardinal tous = n >= 32 ? 0xFFFFFFFFu : (Cardinal(1) << n) - 1;
            EXPECT_EQ(d.CardinalAllerRetour(0xFFFFFFFFu), tous);
            EXPECT_EQ(d.CardinalAllerRetour(0), 0u);
            EXPECT_EQ(d.CardinalAllerRetour(1u << (n - 1)), 1u << (n - 1));
        }
    }
}

TEST(DeclarationsEnumerations, LibellesCodesEtConversion)
{
    EXPECT_EQ(LibelleCanalEssai(TypeCanalEssai::ceMobile), u"Application \"mobile\""_s);
    EXPECT_EQ(LibelleCanalEssai(TypeCanalEssai::ceSms), QString());
    EXPECT_EQ(RS_DeclarationsTest::ceNet.Cle(), u"DeclarationsTest.ceNet"_s);
    EXPECT_EQ(CodeCanalEssai(TypeCanalEssai::ceNet), u"Toujours posé"_s);
    EXPECT_EQ(Convertir(TypeCanalEssai::ceSms), 2);
    // Through the type's description: sets pass as their bytes, other types
    // are refused.
    const TypeCanauxEssai canaux{TypeCanalEssai::ceNet, TypeCanalEssai::ceSms};
    EXPECT_EQ(ConvertirEnEntier(TypeInfo<TypeCanauxEssai>(), &canaux), 5);
    const QString texte = u"x"_s;
    try {
        ConvertirEnEntier(TypeInfo<QString>(), &texte);
        ADD_FAILURE() << "no EConvertError";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), u"AValeur doit être un énuméré ou un ensemble"_s);
    }
    const Integer entier = 3;
    EXPECT_THROW(ConvertirEnEntier(TypeInfo<Integer>(), &entier), EConvertError);
}

// ---------------------------------------------------------------------------
// Fixed arrays of records.

TEST_F(BaseDeclarations, TableauxFixesNommesCommeLesDescripteurs)
{
    auto* entetes = Base->GetTable<TXiEnteteEssai_Base>();
    TInfosChamps* infos = entetes->GetInfosChamps();
    const QStringList noms = infos->GetNomChamps();
    for (const QString& nom : {u"Texte[0]"_s, u"Texte[4]"_s, u"Autorisations[ceNet]"_s, u"Autorisations[ceSms]"_s})
        EXPECT_TRUE(noms.contains(nom)) << nom.toStdString();
    EXPECT_FALSE(noms.contains(u"Texte[5]"_s));
    EXPECT_EQ(infos->GetInfoChamp(u"Texte[0]"_s)->FOffset, Integer(offsetof(TypeEnteteEssai, Texte)));
    EXPECT_EQ(infos->GetInfoChamp(u"Autorisations[ceSms]"_s)->FOffset,
              Integer(offsetof(TypeEnteteEssai, Autorisations)) + 2);

    // Texte[0] of the descriptors is the first line, Texte[1] in the code.
    TypeEnteteEssai e;
    entetes->InitialiserEnregistrement(e);
    EXPECT_EQ(e.Texte[5], u"fin"_s);
    EXPECT_TRUE(e.Autorisations[TypeCanalEssai::ceSms]);
    EXPECT_FALSE(e.Autorisations[TypeCanalEssai::ceNet]);
    EXPECT_THROW(e.Texte[0], ERangeError);
    EXPECT_THROW(e.Texte[6], ERangeError);
    e.Texte[1] = u"Première"_s;
    e.Autorisations[TypeCanalEssai::ceNet] = true;
    const Cardinal a = entetes->Creer(e);
    e.Texte[1] = u"Seconde"_s;
    e.Autorisations[TypeCanalEssai::ceNet] = false;
    const Cardinal b = entetes->Creer(e);

    EXPECT_EQ(entetes->NumeroParPremiereLigne(u"Première"_s), a);
    EXPECT_EQ(entetes->NumeroParPremiereLigne(u"Seconde"_s), b);
    EXPECT_EQ(entetes->ListeParNet(true, u"fin"_s), TCardinalDynArray({a}));
    EXPECT_EQ(entetes->ListeParNet(false, u"fin"_s), TCardinalDynArray({b}));
    EXPECT_EQ(entetes->GetPremiereLigne(b), u"Seconde"_s);
    EXPECT_TRUE(entetes->EstAutoriseNet(a));
    EXPECT_FALSE(entetes->EstAutoriseNet(b + 7));
}

// ---------------------------------------------------------------------------
// Parameter sets.

struct ParametresEssai : BaseDeclarations
{
    TParametresEssai_Base* P = Base->Jeu<TParametresEssai_Base>();
    static constexpr const char* CInfo = "InfoRollback_TParametresEssai_Base";

    TypeCommandeSerialisee DerniereCommande() const { return Trans->Commandes().last(); }
    // Reads the last command back: its setter number and its parameters.
    Integer LireDerniereCommande(TDictionnaireParametres& AParametres) const
    {
        QString classe;
        Integer numero = -1;
        TCommandeParametresBase::Lire(DerniereCommande().Flux, classe, numero, &AParametres);
        EXPECT_EQ(classe, u"TParametresEssai_Base"_s);
        return numero;
    }
};

TEST_F(ParametresEssai, ChaqueTypeSeCompareAvantDEtreChange)
{
    struct Cas
    {
        const char* Libelle;
        void (*Changer)(TParametresEssai_Base*);
        qsizetype Commandes; // after two identical calls
    };
    const std::vector<Cas> cas = {
        {"Boolean", [](TParametresEssai_Base* p) { p->SetActif(true); }, 1},
        {"Integer", [](TParametresEssai_Base* p) { p->SetDuree(3); }, 1},
        {"text, case counts", [](TParametresEssai_Base* p) { p->SetTitre(p->GetTitre() == u"a"_s ? u"A"_s : u"a"_s); }, 2},
        {"date-time", [](TParametresEssai_Base* p) { p->SetDebut(TDateTime(45000.25)); }, 1},
        // A special mark (a NaN payload) equals itself, as every setter of the base compares.
        {"NaN date-time", [](TParametresEssai_Base* p) {
             p->SetDebut(TDateTime(std::numeric_limits<double>::quiet_NaN()));
         },
         1},
        {"NaN double", [](TParametresEssai_Base* p) { p->SetTaux(std::numeric_limits<double>::quiet_NaN()); }, 1},
        {"two NaN payloads differ", [](TParametresEssai_Base* p) {
             const quint64 autre = DoubleEnBits(p->GetTaux()) == 0x7FF8000000000011ull ? 0x7FF8000000000012ull
                                                                                       : 0x7FF8000000000011ull;
             p->SetTaux(BitsEnDouble(autre));
         },
         2},
        {"domain", [](TParametresEssai_Base* p) { p->SetSemaines(TypeDomaine(UInt64(0x6))); }, 1},
        {"domain carried as Int64", [](TParametresEssai_Base* p) { p->SetVerrous(TypeDomaine(UInt64(0x6))); }, 1},
        {"enumeration", [](TParametresEssai_Base* p) { p->SetGenre(TypeGenreAuteurEssai::gaRessource); }, 1},
        {"set", [](TParametresEssai_Base* p) { p->SetOptions({TypeOptionEssai::oeB}); }, 1},
        {"array of equal elements", [](TParametresEssai_Base* p) { p->SetCours({1, 2}); }, 2},
        {"indexed element", [](TParametresEssai_Base* p) { p->SetPauses(4, 30); }, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        Trans->ViderCommandes();
        c.Changer(P);
        c.Changer(P);
        EXPECT_EQ(Trans->Commandes().size(), c.Commandes);
    }
}

TEST_F(ParametresEssai, ChampIndexe)
{
    P->SetActifs(TypeOptionEssai::oeC, true);
    EXPECT_TRUE(P->GetActifs(TypeOptionEssai::oeC));
    EXPECT_FALSE(P->GetActifs(TypeOptionEssai::oeA));
    EXPECT_EQ(Evenements.last(), u"TParametresEssai_Base/ApresModification/ACTIFS"_s);

    // The command carries the index first, then the value.
    TDictionnaireParametres lus;
    EXPECT_EQ(LireDerniereCommande(lus), 14);
    EXPECT_EQ(lus.Count(), 2);
    EXPECT_EQ(lus.GetInteger(u"AOptionActifs"_s), 2);
    EXPECT_TRUE(lus.GetBooleen(u"AActifs"_s));

    // Positions 1..4; outside, ERangeError and nothing changes.
    P->SetPauses(1, 10);
    P->SetPauses(4, 40);
    EXPECT_EQ(P->GetPauses(1), 10);
    EXPECT_EQ(P->GetPauses(4), 40);
    const qsizetype commandes = Trans->Commandes().size();
    EXPECT_THROW(P->SetPauses(0, 1), ERangeError);
    EXPECT_THROW(P->SetPauses(5, 1), ERangeError);
    EXPECT_THROW(P->GetPauses(5), ERangeError);
    EXPECT_EQ(Trans->Commandes().size(), commandes);

    // A replayed index outside the range is refused the same way.
    TDictionnaireParametres mauvais;
    mauvais.Ajouter(ParametreNomme<TParametreInteger>(9, u"APausePauses"_s));
    mauvais.Ajouter(ParametreNomme<TParametreInteger>(1, u"APauses"_s));
    EXPECT_THROW(P->ExecuterModification(15, &mauvais), ERangeError);
    TDictionnaireParametres genreInconnu;
    genreInconnu.Ajouter(ParametreNomme<TParametreInteger>(3, u"AOptionActifs"_s));
    genreInconnu.Ajouter(ParametreNomme<TParametreBooleen>(true, u"AActifs"_s));
    EXPECT_THROW(P->ExecuterModification(14, &genreInconnu), ERangeError);
    EXPECT_EQ(Trans->Commandes().size(), commandes);
}

TEST_F(ParametresEssai, ChampAPlusieursIndices)
{
    P->SetGrille(TypeOptionEssai::oeC, 3, 7);
    EXPECT_EQ(P->GetGrille(TypeOptionEssai::oeC, 3), 7);
    EXPECT_EQ(P->GetGrille(TypeOptionEssai::oeC, 2), 0);
    EXPECT_EQ(P->GetGrille(TypeOptionEssai::oeA, 3), 0);
    EXPECT_EQ(Evenements.last(), u"TParametresEssai_Base/ApresModification/GRILLE"_s);

    // The command carries the indices, outermost first, then the value.
    TDictionnaireParametres lus;
    EXPECT_EQ(LireDerniereCommande(lus), 16);
    EXPECT_EQ(lus.Count(), 3);
    EXPECT_EQ(lus.GetInteger(u"AOptionGrille"_s), 2);
    EXPECT_EQ(lus.GetInteger(u"AJourGrille"_s), 3);
    EXPECT_EQ(lus.GetInteger(u"AGrille"_s), 7);

    // Each index is checked: outside its own range, ERangeError and nothing
    // changes, also when the other index is valid.
    const QByteArray avant = Ecrire(P, false);
    const qsizetype commandes = Trans->Commandes().size();
    struct Cas
    {
        const char* Libelle;
        Integer Option, Jour;
    };
    const std::vector<Cas> horsBornes = {{"day 0", 0, 0}, {"day 4", 2, 4}, {"option 3", 3, 1}, {"option -1", -1, 1}};
    for (const Cas& c : horsBornes) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_THROW(P->SetGrille(TypeOptionEssai(quint8(c.Option)), c.Jour, 1), ERangeError);
        EXPECT_THROW(P->GetGrille(TypeOptionEssai(quint8(c.Option)), c.Jour), ERangeError);
        TDictionnaireParametres rejoue;
        rejoue.Ajouter(ParametreNomme<TParametreInteger>(c.Option, u"AOptionGrille"_s));
        rejoue.Ajouter(ParametreNomme<TParametreInteger>(c.Jour, u"AJourGrille"_s));
        rejoue.Ajouter(ParametreNomme<TParametreInteger>(1, u"AGrille"_s));
        EXPECT_THROW(P->ExecuterModification(16, &rejoue), ERangeError);
    }
    EXPECT_EQ(Trans->Commandes().size(), commandes);
    EXPECT_EQ(Ecrire(P, false), avant);

    // Written element by element, the last index running fastest: the
    // field is the last persisted one, 3 x 3 Integers.
    P->SetGrille(TypeOptionEssai::oeA, 2, 5);
    P->SetGrille(TypeOptionEssai::oeB, 1, 6);
    const QByteArray ecrit = Ecrire(P, false);
    ASSERT_GE(ecrit.size(), 36);
    std::vector<qint32> grille(9);
    std::memcpy(grille.data(), ecrit.constData() + ecrit.size() - 36, 36);
    EXPECT_EQ(grille, (std::vector<qint32>{0, 5, 0, 6, 0, 0, 0, 0, 7}));
}

TEST_F(ParametresEssai, ChampTransitoireEtRollback)
{
    P->SetDuree(1);
    P->SetCarte(u"avant"_s);
    Trans->ViderCommandes();
    Evenements.clear();

    const Ref<ITransactionBase> t = Base->DebuterTransaction(false);
    P->SetConsultable(true);
    EXPECT_NE(t->InfosTransaction(QString::fromLatin1(CInfo)), nullptr) << "a transient field takes the snapshot";
    P->SetCarte(u"après"_s);
    P->SetDuree(2);
    t->Rollback();
    EXPECT_FALSE(P->GetConsultable());
    EXPECT_EQ(P->GetCarte(), u"avant"_s);
    EXPECT_EQ(P->GetDuree(), 1);
    EXPECT_TRUE(Trans->Commandes().isEmpty());

    // Outside a transaction: stored, no command, nothing published.
    P->SetCarte(u"carte"_s);
    EXPECT_EQ(P->GetCarte(), u"carte"_s);
    EXPECT_TRUE(Trans->Commandes().isEmpty());
    EXPECT_TRUE(Evenements.isEmpty());
    // Not in the written form, but in the snapshot.
    TParametresEssai_Base* copie = Nouveau<TParametresEssai_Base>();
    Lire(copie, Ecrire(P, false), false);
    EXPECT_EQ(copie->GetCarte(), QString());
    Lire(copie, Ecrire(P, true), true);
    EXPECT_EQ(copie->GetCarte(), u"carte"_s);
    Liberer(copie);
}

TEST_F(ParametresEssai, ModificationsRecues)
{
    struct Cas
    {
        const char* Libelle;
        Integer Numero;
        QList<Ref<ICustomParametre>> Parametres;
        bool Leve;
    };
    const std::vector<Cas> cas = {
        {"unknown number", 6, {ParametreNomme<TParametreInteger>(1, u"ADuree"_s)}, false},
        {"missing parameter", 1, {ParametreNomme<TParametreInteger>(1, u"AAutre"_s)}, true},
        {"parameter of another kind", 1, {ParametreNomme<TParametreString>(u"1"_s, u"ADuree"_s)}, true},
        {"missing domain", 8, {}, true},
        {"enumeration out of range", 10, {ParametreNomme<TParametreInteger>(2, u"AGenre"_s)}, true},
    };
    const QByteArray avant = Ecrire(P, true);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        TDictionnaireParametres parametres;
        for (const Ref<ICustomParametre>& p : c.Parametres)
            parametres.Ajouter(p);
        if (c.Leve) {
            EXPECT_ANY_THROW(P->ExecuterModification(c.Numero, &parametres));
        } else {
            EXPECT_NO_THROW(P->ExecuterModification(c.Numero, &parametres));
        }
        EXPECT_EQ(Ecrire(P, true), avant) << "the set keeps its values";
    }
    TDictionnaireParametres absent;
    EXPECT_THROW(P->ExecuterModification(8, &absent), EExceptionLectureFichier);

    // A domain travels as a domain parameter, and is read back.
    P->SetSemaines(TypeDomaine(UInt64(0x1E)));
    TDictionnaireParametres lus;
    EXPECT_EQ(LireDerniereCommande(lus), 8);
    EXPECT_EQ(LireParametreDomaine(&lus, u"ASemaines"_s), TypeDomaine(UInt64(0x1E)));
    P->SetVerrous(TypeDomaine(UInt64(0x8000000000000002)));
    TDictionnaireParametres verrous;
    EXPECT_EQ(LireDerniereCommande(verrous), 9);
    EXPECT_EQ(verrous.GetInt64(u"AVerrous"_s), Int64(0x8000000000000002));
}

// The hand-written class of a set: its defaults, stored directly.
class TParametresEssaiDefauts : public TParametresEssai_Base
{
    CV_CLASSE(TParametresEssaiDefauts, TParametresEssai_Base)

    void InitialiserParDefaut() { InitialiserValeursParDefaut(); }
};

TEST_F(ParametresEssai, DefautsEtInterfaces)
{
    auto* p = Nouveau<TParametresEssaiDefauts>();
    Base->AjouterParametres(p);
    TBaseTransMemoire::Attacher(Base, Trans);
    Evenements.clear();
    p->InitialiserParDefaut();
    EXPECT_TRUE(p->GetActif());
    EXPECT_EQ(p->GetDuree(), 5);
    EXPECT_EQ(p->GetTitre(), u"Sans titre"_s);
    EXPECT_EQ(p->GetGenre(), TypeGenreAuteurEssai::gaRessource);
    EXPECT_EQ(p->GetCompteur(), 0u);
    EXPECT_TRUE(Trans->Commandes().isEmpty());
    EXPECT_TRUE(Evenements.isEmpty());

    // The read and write interfaces reach the same fields.
    const Ref<IParametresEssaiRW> rw = Supports<IParametresEssaiRW>(static_cast<IInterface*>(p));
    ASSERT_TRUE(rw);
    rw->SetDuree(8);
    const Ref<IParametresEssai> lecture = Supports<IParametresEssai>(static_cast<IInterface*>(p));
    ASSERT_TRUE(lecture);
    EXPECT_EQ(lecture->GetDuree(), 8);
    EXPECT_EQ(Trans->Commandes().size(), 1);

    // A set without interfaces keeps the sets it was given.
    auto* lie = Base->Jeu<TParametresEssaiLie_Base>();
    EXPECT_EQ(lie->Essai(), P);
    EXPECT_FALSE(Supports<IParametresEssai>(static_cast<IInterface*>(lie)));
}

} // namespace
