#include "core/results/Resultat.h"
#include "core/results/ResultatBase.h"

#include "core/serialization/ContexteSerialisation.h"

#include "OutilsResultats.h"

#include <QHash>

#include <gtest/gtest.h>

#include <functional>

using namespace essai_resultats;

namespace {

Ref<IResultat> Erreur(const QString& message)
{
    return NouveauRef<IResultat, TErreur>(message);
}

QStringList Messages(const TTableauResultats& resultats)
{
    QStringList messages;
    for (const Ref<IResultat>& r : resultats)
        messages << r->GetMessage();
    return messages;
}

// ---------------------------------------------------------------------------
// Trees.

int gErreursVivantes = 0;
class TErreurComptee : public TErreur
{
    CV_CLASSE(TErreurComptee, TErreur)
    TErreurComptee() { ++gErreursVivantes; }
    ~TErreurComptee() override { --gErreursVivantes; }
};

TEST(Resultat, UnResultatNeufEstVideEtSansErreur)
{
    Ref<IResultat> r = NouveauRef<IResultat, TResultat>();
    EXPECT_EQ(r->GetNombreResultats(), 0);
    EXPECT_TRUE(r->GetMessage().isEmpty());
    EXPECT_FALSE(r->EstErreur());
    EXPECT_FALSE(r->EstAnnulation());
    Exception* e = r->CreerException();
    EXPECT_EQ(e->ClassName(), QStringLiteral("EResultat"));
    EXPECT_TRUE(e->Message().isEmpty());
    Liberer(e);
}

TEST(Resultat, UnResultatInstancieSeLibereToujoursLuiMeme)
{
    // Whatever flag the instanciator is asked for, the last reference frees it.
    const Ref<IMetaInfoClasse> meta = TObjetSerialisable::DeclarerMetaInfoClasse<TErreurComptee>();
    const Ref<IInstanciateurObjetSerialisable> parFlag = Supports<IInstanciateurObjetSerialisable>(meta);
    const Ref<IInstanciateur> parDefaut = Supports<IInstanciateur>(meta);
    ASSERT_TRUE(parFlag);
    ASSERT_TRUE(parDefaut);
    gErreursVivantes = 0;
    const std::function<TObject*()> creations[] = {[&] { return parFlag->InstancierObjetSerialisable(false); },
                                                   [&] { return parDefaut->CreerInstance(); }};
    for (const auto& creer : creations) {
        TObject* objet = creer();
        ASSERT_TRUE(objet);
        EXPECT_EQ(gErreursVivantes, 1);
        Ref<IResultat> r(dynamic_cast<IResultat*>(objet));
        r = nullptr;
        EXPECT_EQ(gErreursVivantes, 0);
    }
}

TEST(Resultat, ExceptionSelonLaNatureDuResultat)
{
    struct TCas
    {
        const char* Nom;
        std::function<IResultat*()> Creer;
        const char* Classe;
        const char* Message;
    };
    const std::vector<TCas> cas = {
        {"erreur", [] { return Nouveau<TErreur>(QStringLiteral("e")); }, "EResultat", "e"},
        {"annulation", [] { return Nouveau<TErreurAnnulation>(QStringLiteral("a")); }, "EResultatAnnulation", "a"},
        {"statut d'annulation", [] { return Nouveau<TErreurStatut>(QStringLiteral("s"), Byte(0x10)); }, "EResultatAnnulation", "s"},
        {"statut d'erreur", [] { return Nouveau<TErreurStatut>(QStringLiteral("s"), Byte(0x84)); }, "EResultat", "s"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Ref<IResultat> r(c.Creer());
        try {
            LeverException(r->CreerException());
        } catch (const EResultat& e) {
            EXPECT_EQ(e.ClassName(), QString::fromLatin1(c.Classe));
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
            EXPECT_EQ(e.FResultat.Identite(), r.Identite());
        }
    }
}

TEST(Resultat, TousLesResultatsEnProfondeurDAbord)
{
    Ref<IResultat> racine = NouveauRef<IResultat, TResultat>();
    Ref<IResultat> a = Erreur(QStringLiteral("A"));
    Erreur(QStringLiteral("A1"))->AjouterAuResultat(a.Get());
    racine->AjouterResultat(a.Get());
    racine->AjouterResultat(Erreur(QStringLiteral("B")).Get());
    racine->AjouterResultat(nullptr);
    a->AjouterAuResultat(nullptr);

    EXPECT_EQ(racine->GetNombreResultats(), 2);
    EXPECT_EQ(Messages(racine->GetResultats()), QStringList({"A", "B"}));
    EXPECT_EQ(Messages(racine->GetTousLesResultats()), QStringList({"A", "A1", "B"}));
}

TEST(Resultat, LesEnfantsVontAvecLeurDernierDetenteur)
{
    int& vivants = gErreursVivantes;
    vivants = 0;
    {
        Ref<IResultat> racine = NouveauRef<IResultat, TErreurComptee>();
        Nouveau<TErreurComptee>()->AjouterAuResultat(racine.Get());
        Exception* e = racine->CreerException();
        racine = nullptr;
        EXPECT_EQ(vivants, 2); // the exception holds the tree
        Liberer(e);
    }
    EXPECT_EQ(vivants, 0);
}

TEST(Resultat, AjouterAErreurRegroupeSousUnParent)
{
    Ref<IErreur> parent;
    NouveauRef<IErreur, TErreur>(QStringLiteral("un"))->AjouterAErreur(parent, QStringLiteral("Echecs"));
    ASSERT_TRUE(parent);
    const IErreur* premier = parent.Get();
    NouveauRef<IErreur, TErreur>(QStringLiteral("deux"))->AjouterAErreur(parent, QStringLiteral("autre"));
    EXPECT_EQ(parent.Get(), premier);
    EXPECT_EQ(parent->GetMessage(), QStringLiteral("Echecs"));
    EXPECT_TRUE(parent->EstErreur());
    EXPECT_EQ(Messages(parent->GetResultats()), QStringList({"un", "deux"}));
}

class TResultatTitreEssai : public TResultatAvecTitre
{
    CV_CLASSE(TResultatTitreEssai, TResultatAvecTitre)
    TResultatTitreEssai() = default;
    QString GetTitre() override { return QStringLiteral("T"); }
    QString GetMessage() override { return QStringLiteral("m"); }
};

TEST(Resultat, TexteDuResultat)
{
    Ref<IResultat> racine = Erreur(QStringLiteral("X"));
    Ref<IResultat> a = Erreur(QStringLiteral("a"));
    a->AjouterResultat(NouveauRef<IResultat, TResultatTitreEssai>().Get());
    racine->AjouterResultat(a.Get());
    racine->AjouterResultat(Erreur(QStringLiteral("b")).Get());

    EXPECT_EQ(TexteDuResultat(racine.Get(), false, QStringLiteral(", ")), QStringLiteral("X, a, m, b"));
    EXPECT_EQ(TexteDuResultat(racine.Get(), true, QStringLiteral(", ")), QStringLiteral("X, a, T\r\nm, b"));
    EXPECT_EQ(TexteDuResultat(Erreur(QStringLiteral("seul")).Get(), true, QStringLiteral("|")), QStringLiteral("seul"));
    EXPECT_EQ(TexteDuResultat(nullptr, true, QStringLiteral("|")), QString());
}

TEST(Resultat, TestsDuStatut)
{
    struct TCas
    {
        Byte Statut;
        bool T04, T08, TC0, T80, T20, Sans34, Annulation;
    };
    const std::vector<TCas> cas = {
        {0x00, false, false, false, false, false, true, false},
        {0x84, true, false, true, true, false, false, false}, // document that cannot be loaded
        {0x08, false, true, false, false, false, true, false}, // colour sets not recognised
        {0x10, false, false, false, false, false, false, true},
        {0x20, false, false, false, false, true, false, false},
        {0x40, false, false, true, false, false, true, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(int(c.Statut));
        Ref<IErreurStatut> e = NouveauRef<IErreurStatut, TErreurStatut>(QStringLiteral("s"), c.Statut);
        EXPECT_EQ(e->TestStatut04(), c.T04);
        EXPECT_EQ(e->TestStatut08(), c.T08);
        EXPECT_EQ(e->TestStatutC0(), c.TC0);
        EXPECT_EQ(e->TestStatut80(), c.T80);
        EXPECT_EQ(e->TestStatut20(), c.T20);
        EXPECT_EQ(e->TestSansStatut34(), c.Sans34);
        EXPECT_EQ(e->EstAnnulation(), c.Annulation);
        EXPECT_TRUE(e->EstErreur());
    }
}

// ---------------------------------------------------------------------------
// Exceptions carrying results.

TEST(EResultat, AjouterResultatParentEnveloppeLeResultatPorte)
{
    EResultat e(Erreur(QStringLiteral("profond")).Get());
    Ref<IResultat> interne = e.GetResultat();
    e.AjouterResultatParent(Erreur(QStringLiteral("appelant")).Get());
    EXPECT_EQ(e.Message(), QStringLiteral("appelant"));
    ASSERT_EQ(e.GetResultat()->GetNombreResultats(), 1);
    EXPECT_EQ(e.GetResultat()->GetResultats().last().Identite(), interne.Identite());
}

TEST(EResultat, LeResultatSeTrouveDansToutesLesExceptions)
{
    // One carrying a result gives it; another gives an error with its message.
    const Ref<IResultat> porte = Erreur(QStringLiteral("porté"));
    EXPECT_EQ(ResultatDeException(EResultat(porte.Get())).Identite(), porte.Identite());
    const Ref<IResultat> construit = ResultatDeException(EConvertError(QStringLiteral("conversion")));
    EXPECT_EQ(Classe(construit), QStringLiteral("TErreur"));
    EXPECT_EQ(construit->GetMessage(), QStringLiteral("conversion"));
    const Ref<IResultat> vide = ResultatDeException(EResultat(nullptr));
    EXPECT_EQ(Classe(vide), QStringLiteral("TErreur"));
}

TEST(EResultat, LeMessageLuEstCeluiDuResultat)
{
    // Message "ancien" on the stream, then a TErreur "nouveau": the result's wins.
    EResultat e(Erreur(QStringLiteral("nouveau")).Get());
    e.SetMessage(QStringLiteral("ancien"));
    const QByteArray octets = Ecrire([&](IFormatter* f) { EcrireException(f, e); });
    std::unique_ptr<Exception, void (*)(Exception*)> lu(Lire(octets, [](IFormatter* f) { return LireException(f); }),
                                                      [](Exception* x) { Liberer(x); });
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Message(), QStringLiteral("nouveau"));

    // No result on the stream: the message read stays, no result carried.
    const QByteArray sansResultat = Ecrire([](IFormatter* f) { EcrireException(f, EResultat(QStringLiteral("seul"))); });
    std::unique_ptr<Exception, void (*)(Exception*)> lu2(Lire(sansResultat, [](IFormatter* f) { return LireException(f); }),
                                                       [](Exception* x) { Liberer(x); });
    ASSERT_TRUE(lu2);
    EXPECT_EQ(lu2->Message(), QStringLiteral("seul"));
    EXPECT_FALSE(dynamic_cast<EResultat&>(*lu2).FResultat);
}

// ---------------------------------------------------------------------------
// Serialized form.

TEST(ResultatSerialise, OctetsDUnArbre)
{
    Ref<IResultat> racine = Erreur(QStringLiteral("X"));
    racine->AjouterResultat(NouveauRef<IResultat, TErreurAnnulation>(QStringLiteral("a")).Get());
    racine->AjouterResultat(NouveauRef<IResultat, TErreurStatut>(QStringLiteral("é"), Byte(132)).Get());
    const QByteArray octets = Ecrire([&](IFormatter* f) { f->EcrireInterface(racine.Get(), TFSTout::Format()); });
    EXPECT_EQ(Hex(octets), Hex("07 00 00 00 54 45 52 52 45 55 52 "                               // TERREUR
                               "02 00 00 00 "                                                    // two children
                               "11 00 00 00 54 45 52 52 45 55 52 41 4E 4E 55 4C 41 54 49 4F 4E " // TERREURANNULATION
                               "00 00 00 00 01 00 00 00 61 "                                     // no child, "a"
                               "0D 00 00 00 54 45 52 52 45 55 52 53 54 41 54 55 54 "             // TERREURSTATUT
                               "00 00 00 00 02 00 00 00 C3 A9 "                                  // no child, "é"
                               "84 "                                                             // its status
                               "01 00 00 00 58"));                                               // "X"

    const Ref<IResultat> lu = Lire(octets, [](IFormatter* f) { return f->LireInterface(TFSTout::Format()).Interroger<IResultat>(); });
    ASSERT_TRUE(lu);
    EXPECT_EQ(Classe(lu), QStringLiteral("TErreur"));
    EXPECT_EQ(lu->GetMessage(), QStringLiteral("X"));
    const TTableauResultats enfants = lu->GetResultats();
    ASSERT_EQ(enfants.size(), 2);
    EXPECT_EQ(Classe(enfants[0]), QStringLiteral("TErreurAnnulation"));
    EXPECT_EQ(enfants[0]->GetMessage(), QStringLiteral("a"));
    EXPECT_EQ(Classe(enfants[1]), QStringLiteral("TErreurStatut"));
    EXPECT_EQ(enfants[1]->GetMessage(), QStringLiteral("é"));
}

TEST(ResultatSerialise, LeStatutVoyage)
{
    // A cancellation by its status must be one on the other side too.
    const Ref<IResultat> lu = AllerRetour(NouveauRef<IResultat, TErreurStatut>(QStringLiteral("s"), Byte(0x90)).Get());
    ASSERT_TRUE(lu);
    EXPECT_TRUE(lu->EstAnnulation());
    const Ref<IErreurStatut> statut = lu.Interroger<IErreurStatut>();
    ASSERT_TRUE(statut);
    EXPECT_TRUE(statut->TestStatut80());
    Exception* e = lu->CreerException();
    EXPECT_EQ(e->ClassName(), QStringLiteral("EResultatAnnulation"));
    Liberer(e);
}

int gExceptionsTemoinsDetruites = 0;
class EExceptionTemoin : public EExceptionSerialisable
{
    CV_EXCEPTION(EExceptionTemoin, EExceptionSerialisable)
    ~EExceptionTemoin() override { ++gExceptionsTemoinsDetruites; }
};

TEST(ResultatSerialise, LesObjetsQuiNeSontPasDesResultatsSontLibresEtIgnores)
{
    // A TResultat whose children are an exception (not a result), then "NIL".
    const QByteArray exception = Ecrire([](IFormatter* f) { EcrireException(f, EExceptionTemoin(QStringLiteral("x"))); });
    const QByteArray octets = Octets("09 00 00 00 54 52 45 53 55 4C 54 41 54 02 00 00 00") + exception + Octets("03 00 00 00 4E 49 4C");
    gExceptionsTemoinsDetruites = 0;
    const Ref<IResultat> lu = Lire(octets, [](IFormatter* f) { return f->LireInterface(TFSTout::Format()).Interroger<IResultat>(); });
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetNombreResultats(), 0);
    EXPECT_EQ(gExceptionsTemoinsDetruites, 1);

    // Likewise for the result an EResultat carries.
    gExceptionsTemoinsDetruites = 0;
    const QByteArray eresultat = Octets("09 00 00 00 45 52 45 53 55 4C 54 41 54 01 00 00 00 6D") + exception;
    Exception* e = Lire(eresultat, [](IFormatter* f) { return LireException(f); });
    ASSERT_TRUE(e);
    EXPECT_EQ(gExceptionsTemoinsDetruites, 1);
    EXPECT_FALSE(dynamic_cast<EResultat&>(*e).FResultat);
    EXPECT_EQ(e->Message(), QStringLiteral("m"));
    Liberer(e);

    // An exception counts no reference: read by interface, it is freed at
    // once and answered as no object.
    gExceptionsTemoinsDetruites = 0;
    EXPECT_FALSE(Lire(exception, [](IFormatter* f) { return f->LireInterface(TFSTout::Format()); }));
    EXPECT_EQ(gExceptionsTemoinsDetruites, 1);
}

// An input found by fuzzing the readers, read as a result tree with short
// reads answering -1: a parameter serializer of a service description names
// an exception where a serializer should be. The exception is freed, and the
// serializer, not being a result, goes with the reader's reference.
TEST(ResultatSerialise, UneExceptionALaPlaceDUnSerialisateurEstLiberee)
{
    const QByteArray octets = Octets(
        "24 00 00 00 54 53 45 52 49 41 4C 49 53 41 54 45 55 52 50 41 52 41 4D 45 54 52 45 54 41 42 4C 45 "
        "41 55 4F 55 56 45 52 54 09 00 00 F0 30 19 00 00 00 45 45 52 52 45 55 52 43 52 45 41 54 49 4F 4E "
        "49 4D 50 4F 53 53 49 42 4C 45 24 00 FF FF FF FF FF FF");
    TMemoryStream flux;
    flux.WriteBuffer(octets.constData(), octets.size());
    flux.SetPosition(0);
    const Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(nullptr, &flux);
    f->SetLeverExceptions(false);
    const Ref<IInterface> lu = f->LireInterface(TFSTout::Format());
    ASSERT_TRUE(lu);
    EXPECT_EQ(ObjetDe(lu)->ClassName(), QStringLiteral("TSerialisateurParametreTableauOuvert"));
    EXPECT_FALSE(lu.Interroger<IResultat>());
}

TEST(ResultatSerialise, UneImbricationSansFinEstRefusee)
{
    // TRESULTAT with one child, nested far deeper than any real result.
    QByteArray octets;
    for (int i = 0; i < 5000; ++i)
        octets += Octets("09 00 00 00 54 52 45 53 55 4C 54 41 54 01 00 00 00");
    EXPECT_THROW(Lire(octets, [](IFormatter* f) { return f->LireInterface(TFSTout::Format()); }), EReadError);

    // A real depth still reads.
    QByteArray raisonnable;
    for (int i = 0; i < 50; ++i)
        raisonnable += Octets("09 00 00 00 54 52 45 53 55 4C 54 41 54 01 00 00 00");
    raisonnable += Octets("03 00 00 00 4E 49 4C");
    EXPECT_NO_THROW(Lire(raisonnable, [](IFormatter* f) { return f->LireInterface(TFSTout::Format()); }));
}

TEST(ResultatSerialise, ToutesLesClassesSontLisiblesSansAvoirEteEcrites)
{
    // The letter-template results are written by no test: reading them
    // proves that the start-up declared them.
    struct TCas
    {
        const char* Hex;
        const char* Classe;
        const char* Message;
    };
    const std::vector<TCas> cas = {
        {"23 00 00 00 54 52 45 53 55 4C 54 41 54 4C 45 54 54 52 45 4F 52 49 47 49 4E 41 4C 45 49 4E 45 58 49 53 54 41 4E 54 45 "
         "00 00 00 00",
         "TResultatLettreOriginaleInexistante", "Le modèle original de la lettre type est introuvable sur le disque."},
        {"2E 00 00 00 54 52 45 53 55 4C 54 41 54 52 45 50 45 52 54 4F 49 52 45 4C 45 54 54 52 45 53 4F 52 49 47 49 4E 41 4C 45 53 "
         "49 4E 45 58 49 53 54 41 4E 54 00 00 00 00",
         "TResultatRepertoireLettresOriginalesInexistant", "Le répertoire contenant les lettres types originales n'existe pas."},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Classe);
        const Ref<IResultat> lu = Lire(Octets(c.Hex), [](IFormatter* f) { return f->LireInterface(TFSTout::Format()).Interroger<IResultat>(); });
        ASSERT_TRUE(lu);
        EXPECT_EQ(Classe(lu), QString::fromLatin1(c.Classe));
        EXPECT_EQ(lu->GetMessage(), QString::fromUtf8(c.Message));
        EXPECT_TRUE(lu->EstErreur());
    }

    const char* noms[] = {"TRESULTAT", "TRESULTATAVECTITRE", "TERREUR_", "TERREUR", "TERREURANNULATION", "TERREURSTATUT",
                          "TRESULTATOPERATIONTABLEAU", "TRESULTATBASE", "TRESULTATBASEDROITSINSUFFISANTS",
                          "TRESULTATBASESUPPRESSIONTABLEAUPARTIELLE", "TRESULTATBASEMEFNONCONCERNE1ERECHAIRE"};
    for (const char* nom : noms) {
        SCOPED_TRACE(nom);
        const Ref<IMetaInfo> info = TSingletonMetaInfo::GetMetaInfoParNom(QString::fromLatin1(nom));
        ASSERT_TRUE(info);
        EXPECT_TRUE(Supports<IInstanciateur>(info));
    }
}

// ---------------------------------------------------------------------------
// Results of an operation on many articles.

// A typed table whose article n has the identifier 100 + n, except the
// articles listed as without identifier.
class TTableEssai : public ITableElementsResultat
{
public:
    QString GetNomPersistanceTable() override { return QStringLiteral("Cours"); }
    Cardinal GetIdent(Cardinal ANumero) override
    {
        if (ANumero == 0 || SansIdent.contains(ANumero))
            return 0;
        return 100 + ANumero;
    }
    Cardinal GetIdentAvecException(Cardinal ANumero) override
    {
        if (ANumero == 0)
            return 0;
        const Cardinal ident = GetIdent(ANumero);
        if (ident == 0)
            throw EListError(QStringLiteral("article %d inexistant"), {ANumero});
        return ident;
    }
    Cardinal ChercherParIdentAvecException(Cardinal AIdent) override
    {
        if (AIdent == 0)
            return 0;
        if (AIdent <= 100)
            throw EListError(QStringLiteral("ident %d inexistant"), {AIdent});
        return AIdent - 100;
    }

    QList<Cardinal> SansIdent;
};

// The network table of a context.
class TNetXiEssai : public TObject, public IFournisseurTableElementsResultat
{
    CV_CLASSE(TNetXiEssai, TObject)
    TNetXiEssai() = default;
    ITableElementsResultat* GetTableElementsResultat() override { return &Table; }
    TTableEssai Table;
};

class ResultatOperationTableau : public ::testing::Test
{
protected:
    ResultatOperationTableau()
    {
        Contexte->SetObjet(QStringLiteral("Cours"), &NetXi);
        Edition = ResultatSuppressionTableauPartielle(false);
        Edition->SetTable(&NetXi.Table);
        Resultat = Edition.Interroger<IResultatOperationTableau>();
    }

    TNetXiEssai NetXi;
    Ref<IContexteSerialisation> Contexte = NouveauRef<IContexteSerialisation, TContexteSerialisation>();
    Ref<IEditionResultatOperationTableau> Edition;
    Ref<IResultatOperationTableau> Resultat;
};

TEST_F(ResultatOperationTableau, ErreurEtAnnulationSelonLesListes)
{
    struct TCas
    {
        const char* Nom;
        int Succes;
        QList<Cardinal> Echecs;
        QList<Cardinal> Annules;
        bool Erreur;
        bool Annulation;
    };
    const std::vector<TCas> cas = {
        {"rien", 0, {}, {}, false, false},
        {"succès et échec annulé", 3, {5}, {5}, true, false},
        {"échecs tous annulés", 0, {5, 6}, {6, 5}, true, true},
        {"un échec non annulé", 0, {5, 6}, {5}, true, false},
        {"annulé sans échec", 0, {}, {4}, false, true},
        {"succès et annulé", 1, {}, {4}, false, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Ref<IEditionResultatOperationTableau> e = ResultatModificationTableauPartielle(false);
        for (int i = 0; i < c.Succes; ++i)
            e->AjouterSucces({Cardinal(i)});
        for (Cardinal n : c.Echecs)
            e->AjouterEchec(n);
        for (Cardinal n : c.Annules)
            e->AjouterAnnulation(n);
        const Ref<IResultatOperationTableau> r = e.Interroger<IResultatOperationTableau>();
        EXPECT_EQ(r->EstErreur(), c.Erreur);
        EXPECT_EQ(r->EstAnnulation(), c.Annulation);
        EXPECT_EQ(r->GetNombreEchecs(), c.Echecs.size());
    }
}

TEST_F(ResultatOperationTableau, AjouterSuccesCompteLesElements)
{
    Edition->AjouterSucces({1, 2, 3, 4, 5});
    Edition->AjouterSucces({});
    EXPECT_EQ(Resultat->GetNombreSucces(), 5);
}

TEST_F(ResultatOperationTableau, ResultatDeChaqueElement)
{
    struct TCas
    {
        const char* Nom;
        std::function<IResultat*()> Creer;
        bool SansLever;
        bool Reponse;
        int Succes;
        QList<Cardinal> Echecs;
        QList<Cardinal> Annules;
        const char* ExceptionLevee; // nullptr: none
        int Enfants;
    };
    const std::vector<TCas> cas = {
        {"aucun résultat", [] { return nullptr; }, false, true, 1, {}, {}, nullptr, 0},
        {"résultat neutre", [] { return Nouveau<TResultat>(); }, false, true, 1, {}, {}, nullptr, 1},
        {"photo", [] { return Nouveau<TResultatErreurFichierPhoto>(); }, false, true, 1, {}, {}, nullptr, 1},
        {"annulation sans erreur", [] { return Nouveau<TResultatBaseMefNonConcerne1ereChaire>(); }, false, false, 0, {}, {7}, nullptr, 1},
        {"erreur sans lever", [] { return Nouveau<TErreur>(QStringLiteral("e")); }, true, false, 0, {7}, {}, nullptr, 1},
        {"erreur", [] { return Nouveau<TErreur>(QStringLiteral("e")); }, false, false, 0, {7}, {}, "EResultat", 1},
        {"droits insuffisants", [] { return Nouveau<TResultatBaseDroitsInsuffisants>(); }, false, false, 0, {7}, {7}, "EResultatAnnulation", 1},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Ref<IEditionResultatOperationTableau> e = ResultatSuppressionTableauPartielle(false);
        const Ref<IResultatOperationTableau> r = e.Interroger<IResultatOperationTableau>();
        Ref<IResultat> element(c.Creer());
        QString levee;
        bool reponse = !c.Reponse;
        try {
            reponse = e->AjouterResultatElement(element.Get(), 7, c.SansLever);
        } catch (const EResultat& x) {
            levee = x.ClassName();
            // The operation's own result, with its message.
            EXPECT_EQ(x.FResultat.Identite(), r.Identite());
            EXPECT_EQ(x.Message(), QStringLiteral("Erreur(s) lors de la suppression d'un tableau d'articles"));
        }
        EXPECT_EQ(levee, c.ExceptionLevee ? QString::fromLatin1(c.ExceptionLevee) : QString());
        if (!c.ExceptionLevee) {
            EXPECT_EQ(reponse, c.Reponse);
        }
        EXPECT_EQ(r->GetNombreSucces(), c.Succes);
        EXPECT_EQ(r->GetElementsEnEchec().Items(), c.Echecs);
        EXPECT_EQ(r->GetElementsAnnules().Items(), c.Annules);
        EXPECT_EQ(r->GetNombreResultats(), c.Enfants);
    }
}

TEST_F(ResultatOperationTableau, LeResultatLuiMemeNEstPasSonPropreEnfant)
{
    Edition->AjouterEchec(3);
    EXPECT_FALSE(Edition->AjouterResultatElement(Resultat.Get(), 3, true));
    EXPECT_EQ(Resultat->GetNombreResultats(), 0);
}

TEST_F(ResultatOperationTableau, AjouterException)
{
    // The result an exception carries is reported as it is.
    Edition->AjouterException(EResultat(NouveauRef<IResultat, TErreurAnnulation>(QStringLiteral("stop")).Get()), 4, true);
    // Any other exception becomes an error with its message.
    Edition->AjouterException(EConvertError(QStringLiteral("illisible")), 9, true);
    EXPECT_EQ(Resultat->GetElementsEnEchec().Items(), QList<Cardinal>({4, 9}));
    EXPECT_EQ(Resultat->GetElementsAnnules().Items(), QList<Cardinal>({4}));
    const TTableauResultats enfants = Resultat->GetResultats();
    ASSERT_EQ(enfants.size(), 2);
    EXPECT_EQ(Classe(enfants[0]), QStringLiteral("TErreurAnnulation"));
    EXPECT_EQ(Classe(enfants[1]), QStringLiteral("TErreur"));
    EXPECT_EQ(enfants[1]->GetMessage(), QStringLiteral("illisible"));
}

TEST_F(ResultatOperationTableau, ResultatSiNecessaire)
{
    Ref<IResultat> r = NouveauRef<IResultat, TResultat>();
    EXPECT_FALSE(Edition->GetResultatSiNecessaire(r, 0));
    EXPECT_FALSE(r);
    EXPECT_TRUE(Edition->GetResultatSiNecessaire(r, 2));
    EXPECT_EQ(r.Identite(), Resultat.Identite());
    Edition->AjouterResultat(Erreur(QStringLiteral("x")).Get());
    r = nullptr;
    EXPECT_TRUE(Edition->GetResultatSiNecessaire(r, 0));
    EXPECT_EQ(r.Identite(), Resultat.Identite());
}

TEST_F(ResultatOperationTableau, OctetsEtRelecture)
{
    Edition->AjouterSucces({1, 2, 3});
    Edition->AjouterResultatElement(Erreur(QStringLiteral("e")).Get(), 7, true);
    Edition->AjouterAnnulation(7);

    const QByteArray octets = Ecrire([&](IFormatter* f) { f->EcrireInterface(Resultat.Get(), TFSTout::Format()); });
    EXPECT_EQ(Hex(octets),
              Hex("28 00 00 00 54 52 45 53 55 4C 54 41 54 42 41 53 45 53 55 50 50 52 45 53 53 49 4F 4E 54 41 42 4C 45 41 55 "
                  "50 41 52 54 49 45 4C 4C 45 "                           // TRESULTATBASESUPPRESSIONTABLEAUPARTIELLE
                  "01 00 00 00 07 00 00 00 54 45 52 52 45 55 52 00 00 00 00 01 00 00 00 65 " // one child: TErreur "e"
                  "05 00 00 00 43 6F 75 72 73 "                           // the table's persistence name
                  "03 00 00 00 "                                          // three successes
                  "01 00 00 00 6B 00 00 00 "                              // failed: article 7 as identifier 107
                  "01 00 00 00 6B 00 00 00"));                            // cancelled: likewise

    const Ref<IResultat> lu = Lire(
        octets, [](IFormatter* f) { return f->LireInterface(TFSTout::Format()).Interroger<IResultat>(); }, Contexte);
    ASSERT_TRUE(lu);
    EXPECT_EQ(Classe(lu), QStringLiteral("TResultatBaseSuppressionTableauPartielle"));
    const Ref<IResultatOperationTableau> r = lu.Interroger<IResultatOperationTableau>();
    EXPECT_EQ(r->GetNombreSucces(), 3);
    EXPECT_EQ(r->GetElementsEnEchec().Items(), QList<Cardinal>({7}));
    EXPECT_EQ(r->GetElementsAnnules().Items(), QList<Cardinal>({7}));
    EXPECT_EQ(Messages(r->GetResultats()), QStringList({"e"}));
    EXPECT_EQ(static_cast<TResultatOperationTableau*>(ObjetDe(r))->GetTable(), &NetXi.Table);
}

TEST_F(ResultatOperationTableau, ArticleSansIdentifiant)
{
    NetXi.Table.SansIdent = {8};
    Edition->AjouterEchec(8);
    Edition->AjouterEchec(0);
    EXPECT_THROW(Ecrire([&](IFormatter* f) { f->EcrireInterface(Resultat.Get(), TFSTout::Format()); }), EListError);

    Edition->SetIdentTolerant(true);
    const QByteArray octets = Ecrire([&](IFormatter* f) { f->EcrireInterface(Resultat.Get(), TFSTout::Format()); });
    EXPECT_TRUE(octets.endsWith(Octets("02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")));
}

TEST_F(ResultatOperationTableau, LectureSansLaTableAttendue)
{
    Edition->AjouterEchec(2);
    const QByteArray octets = Ecrire([&](IFormatter* f) { f->EcrireInterface(Resultat.Get(), TFSTout::Format()); });
    auto lire = [](IFormatter* f) { return f->LireInterface(TFSTout::Format()); };
    // No context, or a context that does not hold the table.
    EXPECT_THROW(Lire(octets, lire), EListError);
    EXPECT_THROW(Lire(octets, lire, NouveauRef<IContexteSerialisation, TContexteSerialisation>()), EListError);
    // A context whose object under that name is no network table.
    TObject autre;
    Ref<IContexteSerialisation> mauvais = NouveauRef<IContexteSerialisation, TContexteSerialisation>();
    mauvais->SetObjet(QStringLiteral("Cours"), &autre);
    EXPECT_THROW(Lire(octets, lire, mauvais), EInvalidCast);
    // An identifier that designates no article.
    QByteArray faux = octets;
    faux.replace(Octets("66 00 00 00"), Octets("05 00 00 00"));
    EXPECT_THROW(Lire(faux, lire, Contexte), EListError);
}

TEST_F(ResultatOperationTableau, SansTableLesNumerosVoyagentTelsQuels)
{
    // A result raised at its first failure, before the service set its table.
    Ref<IEditionResultatOperationTableau> e = ResultatCreationTableauPartielle(false);
    QByteArray octets;
    try {
        e->AjouterResultatElement(Erreur(QStringLiteral("refus")).Get(), 12, false);
    } catch (const EResultat& x) {
        octets = Ecrire([&](IFormatter* f) { EcrireException(f, x); });
    }
    ASSERT_FALSE(octets.isEmpty());
    EXPECT_TRUE(octets.endsWith(Octets("00 00 00 00 00 00 00 00 01 00 00 00 0C 00 00 00 00 00 00 00")));
    bool levee = false;
    try {
        Lire(octets, [](IFormatter* f) {
            LeverException(LireException(f));
            return 0;
        });
    } catch (const EResultat& x) {
        levee = true;
        const Ref<IResultatOperationTableau> r = x.FResultat.Interroger<IResultatOperationTableau>();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->GetElementsEnEchec().Items(), QList<Cardinal>({12}));
        EXPECT_EQ(x.Message(), QStringLiteral("Erreur(s) lors de la création d'un tableau d'articles"));
    }
    EXPECT_TRUE(levee);
}

} // namespace
