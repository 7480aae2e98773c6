// Interlocutors and the remote invoker: the byte layouts of requests,
// answers and routing data; two linked local interlocutors serving a test
// service; and two interlocutors joined by a channel that delivers on the
// next turn of the event loop, so that calls really wait.

#include "CanalEssai.h"

#include "transport/invocation/AttenteInterlocuteur.h"

using namespace essai_invocation;

namespace {

const TGUID G1 = GuidDe("{11111111-2222-3333-4455-66778899AABB}");
const TGUID G2 = GuidDe("{00112233-4455-6677-8899-AABBCCDDEEFF}");

// ---------------------------------------------------------------------------
// Byte layouts

TEST(OctetsInterlocuteurs, RequeteDeRecupererProxies)
{
    const QByteArray donnees = EcrireDonneesRequete(IServiceGestionProxies::IID, 3, Octets("04 20 00 00"), QByteArray("ab"));
    EXPECT_EQ(Hex(donnees), Hex("13 20 C0 0E A4 FA 16 49 BC D2 55 6B 43 D6 F3 4E"
                                " 03 00 00 00 04 00 00 00 02 00 00 00"
                                " 04 20 00 00 61 62"));
}

TEST(OctetsInterlocuteurs, ReponsesDeStatutZeroEtUn)
{
    EXPECT_EQ(Hex(EcrireDonneesReponse(0, QByteArray())), Hex("00 00 00 00 00"));
    EXPECT_EQ(Hex(EcrireDonneesReponse(0, Octets("0E 00 00 00"))), Hex("00 04 00 00 00 0E 00 00 00"));
    // Status 1: the exception written with its class name (as the registry
    // keeps it), then its message.
    auto interlocuteur = NouveauRef<IInterlocuteur, TInterlocuteur>(1, nullptr, false);
    const QByteArray exception = interlocuteur->SerialiserException(ERoutageImpossible(QStringLiteral("x")));
    EXPECT_EQ(Hex(exception), Hex("12 00 00 00 45 52 4F 55 54 41 47 45 49 4D 50 4F 53 53 49 42 4C 45 01 00 00 00 78"));
    EXPECT_EQ(Hex(EcrireDonneesReponse(1, exception)), "01 1B 00 00 00 " + Hex(exception));
    interlocuteur->SetConnecte(false);
}

TEST(OctetsInterlocuteurs, DonneesDeRoutage)
{
    TypeInfoInterlocuteurConnectePortable e;
    e.Identifiant = G1;
    e.IdCible = G1;
    e.IdInterlocuteurOrig = G2;
    e.IdInterlocuteurDeclarant = G2;
    e.Fonctions = 2;
    e.ChaineConnexion = QStringLiteral("é");
    const QByteArray donnees = EcrireInfoRoutage({G2, {e}});
    const std::string g1 = "11 11 11 11 22 22 33 33 44 55 66 77 88 99 AA BB";
    const std::string g2 = "33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF";
    const std::string nul = "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
    EXPECT_EQ(Hex(donnees), "01 00 00 00 " + g2 + " 01 00 00 00 " + g1 + " " + g1 + " " + g2 + " " + g2 +
                                " 02 00 00 00 02 00 00 00 C3 A9 " + nul);
    const auto relu = LireInfoRoutage(donnees);
    EXPECT_EQ(relu.IdInterlocuteurDeclarant, G2);
    ASSERT_EQ(relu.InfoConnectes.size(), 1);
    EXPECT_EQ(relu.InfoConnectes.at(0).IdInterlocuteurOrig, G2);
    EXPECT_EQ(relu.InfoConnectes.at(0).ChaineConnexion, QStringLiteral("é"));
}

TEST(OctetsInterlocuteurs, DesDonneesDeRoutageMalFormeesSontRefusees)
{
    TypeInfoInterlocuteurConnectePortable e;
    const QByteArray une = EcrireInfoRoutage({G2, {e}}); // 24 + 88 bytes
    ASSERT_EQ(une.size(), 24 + TailleMinEntreeRoutage);
    QByteArray version2 = une;
    version2[0] = 2;
    QByteArray enorme = une.left(24);
    enorme[20] = char(0xFF);
    enorme[21] = char(0xFF);
    enorme[22] = char(0xFF);
    enorme[23] = char(0x7F);
    QByteArray deux = une;
    deux[20] = 2; // two entries, bytes for one
    QByteArray negatif = une;
    negatif[23] = char(0x80);
    QByteArray chaineLongue = une;
    chaineLongue[24 + 68] = char(0xFF); // the string's count
    chaineLongue[24 + 71] = char(0x7F);
    for (const QByteArray& donnees : {QByteArray(), version2, enorme, deux, negatif, une.left(une.size() - 1), chaineLongue}) {
        try {
            LireInfoRoutage(donnees);
            ADD_FAILURE() << Hex(donnees);
        } catch (const EExceptionMauvaisFormatInfoRoutage& ex) {
            EXPECT_EQ(ex.Message(), QStringLiteral("Les informations de routage ont un format incorrect"));
        }
    }
}

TEST(OctetsInterlocuteurs, DesLongueursIncorrectesSontRefuseesALaReception)
{
    auto interlocuteur = NouveauRef<IInterlocuteur, TInterlocuteur>(1, nullptr, false);
    const TGUID id = interlocuteur->GetIdentifiant();
    struct Cas
    {
        const char* Nom;
        Integer Genre;
        QByteArray Donnees;
        const char* Message;
    };
    const QByteArray entete = EcrireDonneesRequete(G1, 3, QByteArray(), QByteArray());
    QByteArray p1 = entete;
    p1[20] = 1;
    QByteArray debordement = entete;
    for (int i = 20; i < 28; ++i)
        debordement[i] = char(0xFF);
    const std::vector<Cas> cas = {
        {"requête de 27 octets", 4, entete.left(27), "La requête a un format incorrect."},
        {"requête de 28 octets avec P = 1", 4, p1, "La requête a un format incorrect."},
        {"P + A débordent", 4, debordement, "La requête a un format incorrect."},
        {"réponse de 4 octets", 8, Octets("00 00 00 00"), "La réponse a un format incorrect."},
        {"réponse de 5 octets avec L = 1", 8, Octets("00 01 00 00 00"), "La réponse a un format incorrect."},
        {"genre 0", 0, entete, "La requête a un format incorrect."},
    };
    for (const Cas& c : cas) {
        try {
            interlocuteur->Transmettre(nullptr, G1, id, 0, c.Genre, c.Donnees);
            ADD_FAILURE() << c.Nom;
        } catch (const EExceptionSerialisable& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message)) << c.Nom;
        }
    }
    interlocuteur->SetConnecte(false);
}

// ---------------------------------------------------------------------------
// One interlocutor

TEST(Interlocuteur, UnNouvelInterlocuteurEstConnecteEtNeRouteQueLuiMeme)
{
    auto* objet = Nouveau<TInterlocuteur>(1, nullptr, false);
    Ref<IInterlocuteur> i(objet);
    EXPECT_TRUE(i->GetConnecte());
    const auto routes = i->InterlocuteursConnectes(nullptr);
    ASSERT_EQ(routes.size(), 1);
    EXPECT_EQ(routes.at(0).Identifiant, i->GetIdentifiant());
    EXPECT_EQ(routes.at(0).Cible.Identite(), i.Identite());
    EXPECT_EQ(i->GetIdInterlocuteurOrig(), i->GetIdentifiant());
    // Its proxy manager is published at once.
    EXPECT_TRUE(i->GetListeProxies()->ProxyRecense(IServiceGestionProxies::IID));

    objet->SetDernierNumeroEchange(2147483646);
    EXPECT_EQ(i->NouveauNumeroEchange(), 2147483647u);
    EXPECT_EQ(i->NouveauNumeroEchange(), 1u);
    EXPECT_EQ(i->NouveauNumeroEchange(), 2u);

    i->SetConnecte(false);
    EXPECT_FALSE(i->GetConnecte());
    EXPECT_FALSE(i->GetListeProxies()->ProxyRecense(IServiceGestionProxies::IID));
    EXPECT_THROW(i->EnvoyerRequete(G1, G2, 0, 0, G1, 3, {}, {}), Exception);
}

// ---------------------------------------------------------------------------
// Two linked local interlocutors

class DeuxInterlocuteursLies : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PreparerBoucle();
        DeclarerServicesEssai();
        A = NouveauRef<IInterlocuteur, TInterlocuteur>(1, nullptr, false);
        B = NouveauRef<IInterlocuteur, TInterlocuteur>(2, nullptr, false);
        Service = Nouveau<TServiceCalcul>(B->GetListeProxies());
        ConnecterInterlocuteurs(A, B);
        Invocateur = NouveauRef<IInvocateurService, TInvocateurServiceInterlocuteur>(A, B->GetIdentifiant(), 0x2004, nullptr);
        Client = Nouveau<TListeProxiesServicesInvocables>();
        RecupererProxiesDistants(Client, Invocateur, nullptr, TFSTout::Format());
        Calcul = Supports<IServiceCalcul>(Client->GetProxy(IServiceCalcul::IID));
    }
    void TearDown() override
    {
        Calcul = nullptr;
        Client->Vider();
        Liberer(Client);
        Invocateur = nullptr;
        A->SetConnecte(false);
        B->SetConnecte(false);
    }

    Ref<IInterlocuteur> A;
    Ref<IInterlocuteur> B;
    TServiceCalcul* Service = nullptr;
    Ref<IInvocateurService> Invocateur;
    TListeProxiesServicesInvocables* Client = nullptr;
    Ref<IServiceCalcul> Calcul;
};

TEST_F(DeuxInterlocuteursLies, ChacunRouteLesIdentifiantsDeLAutre)
{
    EXPECT_EQ(A->GetInterlocuteurs().size(), 1);
    EXPECT_EQ(A->GetInterlocuteurs().at(0).Identite(), B.Identite());
    EXPECT_EQ(B->InterlocuteursConnectes(nullptr).size(), 2);
    DeconnecterInterlocuteurs(A, B);
    EXPECT_TRUE(A->GetInterlocuteurs().isEmpty());
    EXPECT_EQ(B->InterlocuteursConnectes(nullptr).size(), 1);
    // Linking when one of them is disconnected does nothing.
    B->SetConnecte(false);
    ConnecterInterlocuteurs(A, B);
    EXPECT_EQ(A->InterlocuteursConnectes(nullptr).size(), 1);
}

TEST_F(DeuxInterlocuteursLies, AppelsAllerRetourEtSansRetour)
{
    ASSERT_TRUE(Calcul);
    QString texte = QStringLiteral("t");
    double moyenne = 0;
    EXPECT_EQ(Calcul->Calculer(9, texte, Sortie<double>(moyenne)), 18);
    EXPECT_EQ(texte, QStringLiteral("t!"));
    EXPECT_EQ(moyenne, 4.5);

    // One-way: nothing comes back, the service ran; the caller's bytes stay.
    QByteArray parametres = Octets("01 00 00 00 61");
    EXPECT_TRUE(Invocateur->Invoquer(IServiceCalcul::IID, 6, parametres, 0, true).isEmpty());
    EXPECT_EQ(Service->Appels.last(), QStringLiteral("Noter a"));
    // Two-way: the caller's bytes are emptied once sent.
    parametres = Octets("01 00 00 00 62");
    EXPECT_TRUE(Invocateur->Invoquer(IServiceCalcul::IID, 6, parametres, 0, false).isEmpty());
    EXPECT_TRUE(parametres.isEmpty());
    EXPECT_EQ(Service->Appels.last(), QStringLiteral("Noter b"));
}

TEST_F(DeuxInterlocuteursLies, UneExceptionDistanteGardeSaClasse)
{
    try {
        Calcul->Refuser(QStringLiteral("Cours déjà placé"));
        FAIL();
    } catch (const EEssaiRefusDistant& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cours déjà placé"));
    }
    // An exception of a class that cannot travel arrives as the stand-in.
    QByteArray parametres = Octets("FF FF FF 7F");
    EXPECT_THROW(Invocateur->Invoquer(IServiceCalcul::IID, 4, parametres, 0, false), EExceptionSerialisable);
    // An index the service does not have.
    parametres.clear();
    try {
        Invocateur->Invoquer(IServiceCalcul::IID, 99, parametres, 0, false);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Indice de méthode incorrect (99)"))) << e.Message().toStdString();
    }
}

TEST_F(DeuxInterlocuteursLies, UneDestinationInconnue)
{
    auto* perdu = Nouveau<TInvocateurServiceInterlocuteur>(A, G1, 0x2004, nullptr);
    Ref<IInvocateurService> tenu(perdu);
    QByteArray parametres;
    // One-way: dropped without a word.
    EXPECT_NO_THROW(tenu->Invoquer(IServiceCalcul::IID, 5, parametres, 0, true));
    try {
        tenu->Invoquer(IServiceCalcul::IID, 5, parametres, 0, false);
        FAIL();
    } catch (const ERoutageImpossible& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Routage impossible vers %1").arg(G1.ToString()));
    }
    EXPECT_EQ(static_cast<TInterlocuteur*>(ObjetDe(A.Get()))->NombreEchanges(), 0);
}

// Annexed data that its manager refuses to compute.
class TRefus : public TObjetInterfacable, public virtual IGestionDonneesAnnexes
{
    CV_CLASSE(TRefus, TObjetInterfacable)
    CV_INTERFACES(TRefus, IGestionDonneesAnnexes)
    TRefus() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    QByteArray CalculerDonneesAnnexes(Cardinal) override { throw Exception(QStringLiteral("mode exclusif")); }
    Ref<IInterface> OuvrirContexte(const QByteArray&, Cardinal) override { return nullptr; }
    void FermerContexte(const Ref<IInterface>&, bool) override {}
};

TEST_F(DeuxInterlocuteursLies, UnRefusDesDonneesAnnexesNeConsommeAucunNumero)
{
    const Cardinal avant = A->NouveauNumeroEchange();
    Invocateur->SetGestionDonneesAnnexes(NouveauRef<IGestionDonneesAnnexes, TRefus>());
    EXPECT_THROW(Calcul->Compter(), Exception);
    EXPECT_EQ(A->NouveauNumeroEchange(), avant + 1);
    EXPECT_TRUE(Service->Appels.isEmpty());
}

// ---------------------------------------------------------------------------
// Two interlocutors over a channel that delivers later

class InterlocuteursSurCanal : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PreparerBoucle();
        DeclarerServicesEssai();
        Fabrique = NouveauRef<IFabriqueInvocateursInterlocuteurs, TFabriqueInvocateursInterlocuteurs>(0x2004, nullptr);
        A = NouveauRef<IInterlocuteur, TInterlocuteur>(1, NouveauRef<IInterface, TConnecteurEssai>(Fabrique), false);
        B = NouveauRef<IInterlocuteur, TInterlocuteur>(2, nullptr, false);
        Service = Nouveau<TServiceCalcul>(B->GetListeProxies());
        CanalA = Nouveau<TCanalEssai>();
        CanalB = Nouveau<TCanalEssai>();
        CanalA->Autre = CanalB;
        CanalB->Autre = CanalA;
        CanalA->Local = A;
        CanalB->Local = B;
        static_cast<TInterlocuteur*>(ObjetDe(A.Get()))->DeclarerInterlocuteurs(Ref<IIntermediaire>(CanalA));
        static_cast<TInterlocuteur*>(ObjetDe(B.Get()))->DeclarerInterlocuteurs(Ref<IIntermediaire>(CanalB));
        CanalA->Differe = true;
        CanalB->Differe = true;
        Invocateur = Fabrique->CreerInvocateur(A, B->GetIdentifiant());
        Client = Nouveau<TListeProxiesServicesInvocables>();
    }
    void TearDown() override
    {
        Calcul = nullptr;
        Client->Vider();
        Liberer(Client);
        Invocateur = nullptr;
        CanalA->Differe = CanalB->Differe = false;
        A->SetConnecte(false);
        B->SetConnecte(false);
        CanalA->Local = nullptr;
        CanalB->Local = nullptr;
        QCoreApplication::processEvents();
        Liberer(CanalA);
        Liberer(CanalB);
    }

    void Charger()
    {
        RecupererProxiesDistants(Client, Invocateur, nullptr, TFSTout::Format());
        Calcul = Supports<IServiceCalcul>(Client->GetProxy(IServiceCalcul::IID));
        ASSERT_TRUE(Calcul);
    }

    Ref<IFabriqueInvocateursInterlocuteurs> Fabrique;
    Ref<IInterlocuteur> A;
    Ref<IInterlocuteur> B;
    TServiceCalcul* Service = nullptr;
    TCanalEssai* CanalA = nullptr;
    TCanalEssai* CanalB = nullptr;
    Ref<IInvocateurService> Invocateur;
    TListeProxiesServicesInvocables* Client = nullptr;
    Ref<IServiceCalcul> Calcul;
};

TEST_F(InterlocuteursSurCanal, LesAnnoncesCreentUneImageDuPair)
{
    ASSERT_EQ(A->GetInterlocuteurs().size(), 1);
    const Ref<IInterlocuteur> image = A->GetInterlocuteurs().at(0);
    EXPECT_TRUE(image->GetEstImage());
    EXPECT_EQ(image->GetIdInterlocuteurOrig(), B->GetIdentifiant());
    EXPECT_EQ(image->GetFonctions(), 2);
    EXPECT_EQ(static_cast<TInterlocuteur*>(ObjetDe(image.Get()))->EtatProxies(), 0);
}

TEST_F(InterlocuteursSurCanal, LaRequeteDeRecupererProxiesSurLeFil)
{
    CanalA->Envoyes.clear();
    Charger();
    ASSERT_FALSE(CanalA->Envoyes.isEmpty());
    const TMessageEssai& m = CanalA->Envoyes.at(0);
    EXPECT_EQ(m.Genre, 0x8180 | 4);
    EXPECT_EQ(m.Source, A->GetIdentifiant());
    EXPECT_EQ(m.Destination, B->GetIdentifiant());
    EXPECT_EQ(Hex(m.Donnees), Hex("13 20 C0 0E A4 FA 16 49 BC D2 55 6B 43 D6 F3 4E 03 00 00 00 04 00 00 00 00 00 00 00 04 20 00 00"));
    // The answer came back with status 0.
    ASSERT_FALSE(CanalB->Envoyes.isEmpty());
    EXPECT_EQ(CanalB->Envoyes.last().Genre, 0x8180 | 0x1000 | 8);
    EXPECT_EQ(Hex(CanalB->Envoyes.last().Donnees.left(1)), Hex("00"));
}

TEST_F(InterlocuteursSurCanal, UnAppelImbriquePendantUneAttente)
{
    Charger();
    QStringList journal;
    QStringList erreurs;
    Plus_tard(0, [&] {
        QString texte = QStringLiteral("interne");
        double m = 0;
        journal << QStringLiteral("interne %1").arg(Calcul->Calculer(2, texte, Sortie<double>(m)));
    }, &erreurs);
    QString texte = QStringLiteral("externe");
    double moyenne = 0;
    journal << QStringLiteral("externe %1").arg(Calcul->Calculer(5, texte, Sortie<double>(moyenne)));
    EXPECT_EQ(journal, (QStringList{"interne 4", "externe 10"}));
    EXPECT_TRUE(erreurs.isEmpty()) << erreurs.join(u'\n').toStdString();
    EXPECT_EQ(texte, QStringLiteral("externe!"));
}

TEST_F(InterlocuteursSurCanal, UneDeconnexionLibereLesTroisAppelsEnAttente)
{
    Charger();
    CanalA->Muet = true; // the server keeps the link and never answers
    QStringList erreurs;
    auto appeler = [&] {
        try {
            Calcul->Compter();
            erreurs << QStringLiteral("réponse");
        } catch (const EInterruptionAttenteReponse& e) {
            erreurs << e.Message();
        }
    };
    Plus_tard(0, [&] {
        Plus_tard(0, [&] {
            Plus_tard(0, [&] { A->SetConnecte(false); });
            appeler();
        });
        appeler();
    });
    appeler();
    EXPECT_EQ(erreurs, QStringList(3, QStringLiteral("Le canal de communication a été fermé.")));
    EXPECT_EQ(static_cast<TInterlocuteur*>(ObjetDe(A.Get()))->NombreEchanges(), 0);
}

TEST_F(InterlocuteursSurCanal, UnEchangeInterrompuFinitParSonMessage)
{
    Charger();
    CanalA->Muet = true;
    Cardinal numero = 0;
    // The exchange numbers are consecutive: the next call takes the next one.
    const Cardinal prochain = A->NouveauNumeroEchange() + 1;
    Plus_tard(0, [&] {
        numero = prochain;
        A->InterrompreEchange(A->GetIdentifiant(), B->GetIdentifiant(), numero, 0x10, QStringLiteral("Appel interrompu"));
    });
    try {
        Calcul->Compter();
        FAIL();
    } catch (const EInterruptionAttenteReponse& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Appel interrompu"));
    }
    EXPECT_EQ(numero, prochain);
    // The reflected answer never went to the peer.
    EXPECT_EQ(CanalA->Envoyes.last().Genre & (GenreMessage::Reflechie | GenreMessage::Reponse),
              GenreMessage::Reflechie | GenreMessage::Reponse);
}

TEST_F(InterlocuteursSurCanal, UnPairRetireLImageEtLesAppelsEchouent)
{
    Charger();
    const Ref<IInterlocuteur> image = A->GetInterlocuteurs().at(0);
    CanalA->Differe = CanalB->Differe = false;
    B->SetConnecte(false);
    // The withdrawal is not sent when the whole interlocutor goes (no
    // intermediary named): the channel's close tells the far side.
    EXPECT_EQ(A->GetInterlocuteurs().size(), 1);
    // Told explicitly, the far side forgets the peer and its image.
    TypeInfoInterlocuteurConnectePortable retrait;
    retrait.Identifiant = image->GetIdInterlocuteurOrig();
    A->Transmettre(Ref<IIntermediaire>(CanalA), image->GetIdInterlocuteurOrig(), IdDestinationRoutage, 0, 258,
                   EcrireInfoRoutage({image->GetIdInterlocuteurOrig(), {retrait}}));
    EXPECT_TRUE(A->GetInterlocuteurs().isEmpty());
    EXPECT_FALSE(image->GetConnecte());
}

} // namespace

namespace {

// ---------------------------------------------------------------------------
// The waiter of one exchange

TEST(GestEchangeInterlocuteurs, PremiereReponseEtArretDeLApplication)
{
    auto interlocuteur = NouveauRef<IInterlocuteur, TInterlocuteur>(1, nullptr, false);
    {
        auto attente = NouveauRef<IGestEchangeInterlocuteurs, TGestEchangeInterlocuteurs>(interlocuteur, true);
        EXPECT_FALSE(attente->EstTerminee(false));
        EXPECT_TRUE(attente->EstTerminee(true));
        attente->SurReponse(0, QByteArray("tard")); // after the end: ignored
        try {
            attente->GetReponse();
            FAIL();
        } catch (const EAbort& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("L'attente a été interrompue avant d'obtenir une réponse."));
        }
    }
    {
        // Not interruptible: the application's end does not end the wait.
        auto attente = NouveauRef<IGestEchangeInterlocuteurs, TGestEchangeInterlocuteurs>(interlocuteur, false);
        EXPECT_FALSE(attente->EstTerminee(true));
        attente->SurReponse(0, QByteArray("un"));
        attente->SurReponse(0, QByteArray("deux"));
        EXPECT_TRUE(attente->EstTerminee(true));
        EXPECT_EQ(attente->GetReponse(), QByteArray("un"));
        EXPECT_TRUE(attente->GetReponse().isEmpty()); // moved out
    }
    {
        auto attente = NouveauRef<IGestEchangeInterlocuteurs, TGestEchangeInterlocuteurs>(interlocuteur, true);
        attente->SurReponse(0, QByteArray());
        EXPECT_TRUE(attente->GetReponse().isEmpty());
    }
    {
        auto attente = NouveauRef<IGestEchangeInterlocuteurs, TGestEchangeInterlocuteurs>(interlocuteur, true);
        attente->SurReponse(1, interlocuteur->SerialiserException(ERoutageImpossible(QStringLiteral("loin"))));
        EXPECT_THROW(attente->GetReponse(), ERoutageImpossible);
    }
    interlocuteur->SetConnecte(false);
}

// A supervisor that never interrupts.
class TTimeoutInterlocuteurEssai : public TTimeoutInterlocuteur
{
    CV_CLASSE(TTimeoutInterlocuteurEssai, TTimeoutInterlocuteur)
    TTimeoutInterlocuteurEssai() : TTimeoutInterlocuteur(0u) {}
};

// Records the wake-up period of each wait, then waits as the console does.
class TAttenteEssai : public TAttenteApplicationConsole
{
    CV_CLASSE(TAttenteEssai, TAttenteApplicationConsole)
    TAttenteEssai() = default;
    void Attendre(const Ref<IConditionFinDAttente>& ACondition, Cardinal ADelaiMs) override
    {
        Periodes << ADelaiMs;
        inherited::Attendre(ACondition, ADelaiMs);
    }
    QList<Cardinal> Periodes;
};

TEST_F(InterlocuteursSurCanal, UneAttenteSuperviseeSeReveilleToutesLes500Ms)
{
    Charger();
    Ref<IAttente> precedente = TSingletonDictionnaireExtensions::Get<IAttente>();
    auto* essai = Nouveau<TAttenteEssai>();
    TSingletonDictionnaireExtensions::SupprimerExtension(IAttente::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(IAttente::IID, Ref<IInterface>(static_cast<IAttente*>(essai)));
    const auto supervise = NouveauRef<IInvocateurService, TInvocateurServiceInterlocuteur>(
        A, B->GetIdentifiant(), 0x2004, NouveauRef<IGestionAttenteMaxInterlocuteur, TTimeoutInterlocuteurEssai>());
    QByteArray parametres;
    supervise->Invoquer(IServiceCalcul::IID, 5, parametres, 0, false);
    parametres.clear();
    Invocateur->Invoquer(IServiceCalcul::IID, 5, parametres, 0, false);
    EXPECT_EQ(essai->Periodes, (QList<Cardinal>{500, INFINITE}));
    TSingletonDictionnaireExtensions::SupprimerExtension(IAttente::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(IAttente::IID, Ref<IInterface>(precedente));
}

// ---------------------------------------------------------------------------
// A channel used before

TEST_F(InterlocuteursSurCanal, UneAnnonceParUnSecondCanalEstRefuseeTantQueLePremierRoute)
{
    CanalA->Differe = CanalB->Differe = false;
    CanalA->Envoyes.clear();
    CanalA->Muet = CanalB->Muet = true; // the first channel is dead, though both sides still route through it
    auto* secondA = Nouveau<TCanalEssai>();
    auto* secondB = Nouveau<TCanalEssai>();
    secondA->Autre = secondB;
    secondB->Autre = secondA;
    secondA->Local = A;
    secondB->Local = B;
    auto* b = static_cast<TInterlocuteur*>(ObjetDe(B.Get()));
    try {
        b->DeclarerInterlocuteurs(Ref<IIntermediaire>(secondB));
        ADD_FAILURE() << "annonce acceptée";
    } catch (const ERoutageImpossibleSilencieux& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Le canal de communication utilisé précédemment n'est pas encore fermé. "
                                              "Veuillez retenter de vous connecter ultérieurement."));
    }
    int sondes = 0;
    for (const TMessageEssai& m : std::as_const(CanalA->Envoyes))
        sondes += m.Genre == 16640 ? 1 : 0;
    EXPECT_EQ(sondes, 1);
    // Nothing of the refused announcement stays: A still sees B through
    // the first channel only.
    EXPECT_EQ(A->GetInterlocuteurs().size(), 1);

    // The old channel's routes withdrawn (its far side answered the probes,
    // or it closed), the next announcement goes through.
    TypeInfoInterlocuteurConnectePortable retrait;
    retrait.Identifiant = B->GetIdentifiant();
    A->Transmettre(Ref<IIntermediaire>(CanalA), B->GetIdentifiant(), IdDestinationRoutage, 0, 258,
                   EcrireInfoRoutage({B->GetIdentifiant(), {retrait}}));
    A->SupprimerInterlocuteursConnectes(A->InterlocuteursConnectes(nullptr), Ref<IIntermediaire>(CanalA));
    EXPECT_NO_THROW(b->DeclarerInterlocuteurs(Ref<IIntermediaire>(secondB)));
    EXPECT_EQ(A->GetInterlocuteurs().size(), 1);

    A->SetConnecte(false);
    B->SetConnecte(false);
    secondA->Local = nullptr;
    secondB->Local = nullptr;
    Liberer(secondA);
    Liberer(secondB);
}

TEST_F(InterlocuteursSurCanal, UneSondePourUnIdentifiantInconnuRevientEnRetrait)
{
    CanalA->Differe = CanalB->Differe = false;
    CanalB->Envoyes.clear();
    CanalA->Transmettre(nullptr, A->GetIdentifiant(), G1, 0, 16640, QByteArray());
    ASSERT_EQ(CanalB->Envoyes.size(), 1);
    const TMessageEssai& m = CanalB->Envoyes.at(0);
    EXPECT_EQ(m.Genre, 258);
    EXPECT_EQ(m.Source, B->GetIdentifiant());
    EXPECT_EQ(m.Destination, IdDestinationRoutage);
    const auto info = LireInfoRoutage(m.Donnees);
    EXPECT_EQ(info.IdInterlocuteurDeclarant, B->GetIdentifiant());
    ASSERT_EQ(info.InfoConnectes.size(), 1);
    EXPECT_EQ(info.InfoConnectes.at(0).Identifiant, G1);
    EXPECT_EQ(info.InfoConnectes.at(0).IdCible, G1);
}

} // namespace

namespace {

// ---------------------------------------------------------------------------
// Announcements received

class TCanalEnregistreur : public TObjetInterfacable, public virtual IIntermediaire
{
    CV_CLASSE(TCanalEnregistreur, TObjetInterfacable)
    CV_INTERFACES(TCanalEnregistreur, IIntermediaire)
    TCanalEnregistreur() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void Transmettre(const Ref<IIntermediaire>&, const TGUID& S, const TGUID& D, Cardinal N, Integer K, const QByteArray& ADonnees) override
    {
        Envoyes.append({S, D, N, K, ADonnees});
    }
    QList<TMessageEssai> Envoyes;
};

TEST(AnnoncesRecues, DeuxEntreesDeMemeOriginePartagentUneImage)
{
    auto A = NouveauRef<IInterlocuteur, TInterlocuteur>(1, nullptr, false);
    auto* canal = Nouveau<TCanalEnregistreur>();
    Ref<IIntermediaire> tenu(canal);
    TypeInfoInterlocuteurConnectePortable p1;
    p1.Identifiant = G1;
    p1.IdCible = G1;
    p1.IdInterlocuteurOrig = G2;
    p1.Fonctions = 2;
    TypeInfoInterlocuteurConnectePortable p2 = p1;
    p2.Identifiant = GuidDe("{99999999-8888-7777-6666-555555555555}");
    p2.IdCible = p2.Identifiant;
    A->Transmettre(tenu, G2, IdDestinationRoutage, 0, 257, EcrireInfoRoutage({G2, {p1, p2}}));
    ASSERT_EQ(A->GetInterlocuteurs().size(), 1);
    const Ref<IInterlocuteur> image = A->GetInterlocuteurs().at(0);
    EXPECT_TRUE(image->GetEstImage());
    EXPECT_EQ(image->GetIdInterlocuteurOrig(), G2);
    EXPECT_EQ(image->GetIdInterlocuteurDeclarant(), G2);
    EXPECT_EQ(image->GetFonctions(), 2);
    // The three identifiers route to the image through the channel.
    int versImage = 0;
    for (const TypeInfoInterlocuteurConnecte& e : A->InterlocuteursConnectes(nullptr))
        versImage += e.Cible.Identite() == image.Identite() ? 1 : 0;
    EXPECT_GE(versImage, 3);
    A->SetConnecte(false);
    EXPECT_FALSE(image->GetConnecte());
}

TEST(AnnoncesRecues, UneEntreeDeclareeParLeRecepteurEtInconnueRevientEnRetrait)
{
    auto A = NouveauRef<IInterlocuteur, TInterlocuteur>(1, nullptr, false);
    auto* canal = Nouveau<TCanalEnregistreur>();
    Ref<IIntermediaire> tenu(canal);
    TypeInfoInterlocuteurConnectePortable p;
    p.Identifiant = G1;
    p.IdCible = G1;
    p.IdInterlocuteurOrig = G1;
    p.IdInterlocuteurDeclarant = A->GetIdentifiant();
    A->Transmettre(tenu, G2, IdDestinationRoutage, 0, 257, EcrireInfoRoutage({G2, {p}}));
    EXPECT_TRUE(A->GetInterlocuteurs().isEmpty());
    ASSERT_EQ(canal->Envoyes.size(), 1);
    EXPECT_EQ(canal->Envoyes.at(0).Genre, 258);
    const auto retrait = LireInfoRoutage(canal->Envoyes.at(0).Donnees);
    EXPECT_EQ(retrait.IdInterlocuteurDeclarant, A->GetIdentifiant());
    ASSERT_EQ(retrait.InfoConnectes.size(), 1);
    EXPECT_EQ(retrait.InfoConnectes.at(0).Identifiant, G1);
    EXPECT_EQ(retrait.InfoConnectes.at(0).IdCible, G1);
    A->SetConnecte(false);
}

TEST(AnnoncesRecues, AvecIsolationUneEntreeSansIsolationPrendCelleDuDeclarant)
{
    auto A = NouveauRef<IInterlocuteur, TInterlocuteur>(1, nullptr, true);
    auto* canal = Nouveau<TCanalEnregistreur>();
    Ref<IIntermediaire> tenu(canal);
    TypeInfoInterlocuteurConnectePortable p;
    p.Identifiant = G1;
    p.IdCible = G1;
    p.IdInterlocuteurOrig = G1;
    A->Transmettre(tenu, G2, IdDestinationRoutage, 0, 257, EcrireInfoRoutage({G2, {p}}));
    bool vu = false;
    for (const TypeInfoInterlocuteurConnecte& e : A->InterlocuteursConnectes(nullptr))
        if (e.Identifiant == G1) {
            vu = true;
            EXPECT_EQ(e.IdIsolation, G2);
        }
    EXPECT_TRUE(vu);
    // Another channel sees only entries of its own isolation, of none, or of A's own.
    auto* autre = Nouveau<TCanalEnregistreur>();
    Ref<IIntermediaire> tenuAutre(autre);
    TypeInfoInterlocuteurConnectePortable q;
    q.Identifiant = GuidDe("{77777777-7777-7777-7777-777777777777}");
    q.IdCible = q.Identifiant;
    q.IdInterlocuteurOrig = q.Identifiant;
    q.IdIsolation = GuidDe("{12121212-3434-5656-7878-909090909090}");
    A->Transmettre(tenuAutre, q.Identifiant, IdDestinationRoutage, 0, 257, EcrireInfoRoutage({q.Identifiant, {q}}));
    for (const TypeInfoInterlocuteurConnecte& e : A->InterlocuteursConnectes(tenuAutre))
        EXPECT_NE(e.Identifiant, G1);
    // The entry added for the second channel was not passed to the first:
    // its isolation is not one of the first channel's.
    for (const TMessageEssai& m : std::as_const(canal->Envoyes)) {
        if (m.Genre != 257)
            continue;
        for (const auto& e : LireInfoRoutage(m.Donnees).InfoConnectes) {
            EXPECT_NE(e.Identifiant, q.Identifiant);
        }
    }
    A->SetConnecte(false);
}

} // namespace
