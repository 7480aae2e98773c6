#include "server/relais/RelaisConnexions.h"

#include "tests/transport/connection/CommuniquantEssai.h"
#include "tests/transport/invocation/CanalEssai.h"

#include "transport/invocation/GestionnaireInterlocuteurs.h"
#include "transport/invocation/InvocateurInterlocuteur.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <memory>

using namespace essai_connexion;
using namespace essai_invocation;

namespace {

// A client of the stand-in server: its connection, connector and network interlocutor.
struct TClient
{
    TClient(Integer AFonctions, const Ref<IFabriqueInvocateursInterlocuteurs>& AFabrique)
    {
        Communiquant = Nouveau<TCommuniquantEssai>();
        RefCommuniquant = Ref<ICommuniquantReseau>(Communiquant);
        Connecteur = NouveauRef<IConnecteurReseau, TConnecteurReseau>(RefCommuniquant, TypeDefinitionProtocole::TCP, AFabrique, true);
        Interlocuteur = Nouveau<TInterlocuteurReseau>(AFonctions, Connecteur);
        RefInterlocuteur = Ref<IInterlocuteur>(static_cast<IInterlocuteur*>(Interlocuteur));
    }
    ~TClient()
    {
        RefInterlocuteur->SetConnecte(false);
        Communiquant->Reseau = nullptr;
    }
    TClient(const TClient&) = delete;
    TClient& operator=(const TClient&) = delete;

    TCommuniquantEssai* Communiquant;
    Ref<ICommuniquantReseau> RefCommuniquant;
    Ref<IConnecteurReseau> Connecteur;
    TInterlocuteurReseau* Interlocuteur;
    Ref<IInterlocuteur> RefInterlocuteur;
};

void Tourner()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

class RelaisConnexions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PreparerBoucle();
        DeclarerServicesEssai();
        const auto fabrique = NouveauRef<IFabriqueInvocateursInterlocuteurs, TFabriqueInvocateursInterlocuteurs>(0x2004, nullptr);
        A = std::make_unique<TClient>(1, fabrique);
        B = std::make_unique<TClient>(2, fabrique);
        Service = Nouveau<TServiceCalcul>(B->RefInterlocuteur->GetListeProxies());
        Relais = std::make_unique<TRelaisConnexions>(
            [this](Integer AIdent, const TypeInfosEchange& AInfosVues, const QByteArray& AOrdre, Integer) {
                ++Livres;
                TCommuniquantEssai* cible = AIdent == cA ? A->Communiquant : AIdent == cB ? B->Communiquant : nullptr;
                if (!cible)
                    return;
                Ref<ICommuniquantReseau> tenu(cible);
                // On the next turn of the loop, as the network would.
                QTimer::singleShot(0, QCoreApplication::instance(), [tenu, cible, AInfosVues, AOrdre] {
                    try {
                        cible->Recevoir(AInfosVues, AOrdre);
                    } catch (const Exception&) {
                    }
                });
            });
        Relais->AjouterConnexion(cA);
        Relais->AjouterConnexion(cB);
        A->Communiquant->Reseau = [this](const TypeInfosEchange& AInfos, const QByteArray& AOrdre, Integer AAutorisations) {
            Refuses += Relais->Relayer(cA, AInfos, AOrdre, AAutorisations) ? 0 : 1;
        };
        B->Communiquant->Reseau = [this](const TypeInfosEchange& AInfos, const QByteArray& AOrdre, Integer AAutorisations) {
            Refuses += Relais->Relayer(cB, AInfos, AOrdre, AAutorisations) ? 0 : 1;
        };
    }
    void TearDown() override
    {
        A.reset();
        B.reset();
        Tourner();
        Relais.reset();
    }

    static constexpr Integer cA = 11;
    static constexpr Integer cB = 12;
    std::unique_ptr<TClient> A;
    std::unique_ptr<TClient> B;
    TServiceCalcul* Service = nullptr;
    std::unique_ptr<TRelaisConnexions> Relais;
    int Livres = 0;
    int Refuses = 0;
};

} // namespace

TEST_F(RelaisConnexions, TwoClientsExchangeThroughTheServerUntilThePeerGoes)
{
    EXPECT_TRUE(Relais->AttribuerIdent(cA, cB));
    EXPECT_TRUE(Relais->AttribuerIdent(cB, cA));
    EXPECT_FALSE(Relais->AttribuerIdent(cA, cB)) << "a second assignment of one identifier";
    Tourner();
    ASSERT_NE(A->Interlocuteur->Intermediaire(cB), nullptr);
    ASSERT_NE(B->Interlocuteur->Intermediaire(cA), nullptr);

    // The announcements crossed: A reaches B's service through its image.
    const Ref<IInterlocuteur> image = TrouverInterlocuteurConnecte(A->RefInterlocuteur, 2);
    ASSERT_TRUE(image);
    image->ChargerProxies();
    const Ref<IServiceCalcul> calcul = Supports<IServiceCalcul>(image->GetListeProxies()->GetProxy(IServiceCalcul::IID));
    ASSERT_TRUE(calcul);
    QString texte = QStringLiteral("relais");
    double moyenne = 0;
    EXPECT_EQ(calcul->Calculer(21, texte, Sortie<double>(moyenne)), 42);
    EXPECT_EQ(texte, QStringLiteral("relais!"));
    EXPECT_EQ(Service->Appels, QStringList{QStringLiteral("Calculer 21 relais")});
    EXPECT_EQ(Refuses, 0);

    // B goes: A is told, and its intermediary closes.
    Relais->SignalerDeconnexion(cB);
    Tourner();
    EXPECT_EQ(A->Interlocuteur->Intermediaire(cB), nullptr);
    EXPECT_FALSE(TrouverInterlocuteurConnecte(A->RefInterlocuteur, 2));
}

TEST_F(RelaisConnexions, TheServerRelaysOnlyBetweenConnectionsThatKnowEachOther)
{
    auto* ordre = Nouveau<TOrdreCommIntermediaireReseau>(TGUID(), TGUID(), 1, 0, QByteArray("x"));
    const Ref<IOrdreReseau> tenu(ordre);
    const QByteArray octets = OrdresSerialises::Ecrire(ordre);
    EXPECT_FALSE(Relais->Relayer(cA, TypeInfosEchange::De(cB, TypeGenreEchange::GE_Unique), octets, 0));
    Relais->AttribuerIdent(cA, cB);
    EXPECT_FALSE(Relais->Relayer(cA, TypeInfosEchange::De(cB, TypeGenreEchange::GE_Unique), octets, 0)) << "one side only";
    Relais->AttribuerIdent(cB, cA);
    EXPECT_TRUE(Relais->Relayer(cA, TypeInfosEchange::De(cB, TypeGenreEchange::GE_Unique), octets, 0));
    EXPECT_FALSE(Relais->Relayer(cA, TypeInfosEchange::De(cB, TypeGenreEchange::GE_TousConnectes), octets, 0));
    EXPECT_FALSE(Relais->Relayer(cA, TypeInfosEchange::De(99, TypeGenreEchange::GE_Unique), octets, 0));
    EXPECT_FALSE(Relais->Relayer(cA, TypeInfosEchange::De(cB, TypeGenreEchange::GE_Unique), QByteArray("garbage"), 0));
    Tourner();
}
