#include "transport/login/GestionnaireLogin.h"
#include "transport/login/ServicesLogin.h"

#include "core/serialization/FormateurBinaire.h"

#include <gtest/gtest.h>

namespace {

// A manager that records what it was asked.
class TGestionnaireEssai : public TObjetInterfacable, public virtual IGestionnaireLoginClient
{
    CV_CLASSE(TGestionnaireEssai, TObjetInterfacable)
    CV_INTERFACES(TGestionnaireEssai, IGestionnaireLoginClient, IGestionnaireLogin)

    explicit TGestionnaireEssai(QString ANom, QStringList* AJournal)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FNom(std::move(ANom)), FJournal(AJournal)
    {
    }

    TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override { return nullptr; }
    void SetGestionnaireEvenements(TGestionnaireInvocateursMultiples* A) override { Evenements = A; }
    TypeResultatReponseLogin Loguer(const Ref<IInfosLogin>&) override { return Noter(u"Loguer"); }
    TypeResultatReponseLogin Reloguer(bool) override { return Noter(u"Reloguer"); }
    void Deloguer() override { Noter(u"Deloguer"); }
    TypeResultatReponseLogin ChangerDeLogin(const Ref<IInfosLogin>&) override { return Noter(u"ChangerDeLogin"); }
    void MemoriserInfosLoginService(const QString&, const TypeLoginChiffre&, const TypeMotDePasseChiffre&) override
    {
        Noter(u"MemoriserInfosLoginService");
    }
    TGUID GetGUIDServiceLogin() override { return IServiceLoginCalvern::IID; }

    TGestionnaireInvocateursMultiples* Evenements = nullptr;

private:
    TypeResultatReponseLogin Noter(const char16_t* AOperation)
    {
        FJournal->append(FNom + u' ' + QString::fromUtf16(AOperation));
        return TypeResultatReponseLogin::LoginOk;
    }
    QString FNom;
    QStringList* FJournal;
};

Ref<IInfosLogin> InfosChallenge()
{
    return NouveauRef<IInfosLogin, TInfosLoginCalvern>(QString(), TypeLoginChiffre::Create(QStringLiteral("a")),
                                                        TypeMotDePasseChiffre::Create(QStringLiteral("b")),
                                                        TypeModeDeLogin::ML_ModeAdministratif, TypeMethodeDeLogin::ML_Standard,
                                                        TypeStatutConnexion::DemandeAutomatique, TypeDemandeJeton::DJ_Oui, nullptr);
}

Ref<IInfosLogin> InfosCas()
{
    return NouveauRef<IInfosLogin, TInfosLoginCas>(TypeLoginChiffre::Create(QStringLiteral("ST-1")), TypeModeDeLogin::ML_ModeAdministratif,
                                                    TypeStatutConnexion::DemandeAutomatique, TypeDemandeJeton::DJ_Oui, nullptr);
}

} // namespace

// Each login goes to the manager of its information's kind; what follows
// goes to the manager of the last login; the registry hands its events
// manager to each manager it receives.
TEST(ManagerGestionnairesLogin, RoutesByTheKindOfInformation)
{
    QStringList journal;
    const auto registre = NouveauRef<IManagerGestionnairesLoginClient, TManagerGestionnairesLoginClient>();
    auto* challenge = Nouveau<TGestionnaireEssai>(QStringLiteral("challenge"), &journal);
    auto* cas = Nouveau<TGestionnaireEssai>(QStringLiteral("cas"), &journal);
    registre->AjouterGestionnaire(IInfosLoginCalvern::IID, Ref<IGestionnaireLoginClient>(challenge));
    registre->AjouterGestionnaire(IInfosLoginCas::IID, Ref<IGestionnaireLoginClient>(cas));
    EXPECT_EQ(challenge->Evenements, registre->GetEvenements());
    EXPECT_EQ(registre->GetGestionnaireEvenements(), registre->GetEvenements());
    EXPECT_THROW(registre->Reloguer(false), ELoginClient);

    registre->Loguer(InfosCas());
    registre->Reloguer(false);
    registre->Loguer(InfosChallenge());
    registre->Deloguer();
    registre->ChangerDeLogin(InfosChallenge());
    registre->MemoriserInfosLoginService(QStringLiteral("s"), {}, {});
    EXPECT_EQ(journal, QStringList({QStringLiteral("cas Loguer"), QStringLiteral("cas Reloguer"), QStringLiteral("challenge Loguer"),
                                    QStringLiteral("challenge Deloguer"), QStringLiteral("challenge ChangerDeLogin"),
                                    QStringLiteral("challenge MemoriserInfosLoginService")}));
    EXPECT_TRUE(registre->GetGUIDServiceLogin().EstVide());
    EXPECT_THROW(registre->AjouterGestionnaire(IInfosLoginCas::IID, Ref<IGestionnaireLoginClient>(cas)), ELoginClient);
}

// No manager for an information: the message names its class and the
// current manager stays.
TEST(ManagerGestionnairesLogin, NoManagerForTheInformation)
{
    QStringList journal;
    const auto registre = NouveauRef<IManagerGestionnairesLoginClient, TManagerGestionnairesLoginClient>();
    registre->AjouterGestionnaire(IInfosLoginCas::IID,
                                  NouveauRef<IGestionnaireLoginClient, TGestionnaireEssai>(QStringLiteral("cas"), &journal));
    registre->Loguer(InfosCas());
    try {
        registre->Loguer(InfosChallenge());
        FAIL();
    } catch (const ELoginClient& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Pas de gestionnaire login pour \"TInfosLoginCalvern\""));
    }
    registre->Reloguer(false);
    EXPECT_EQ(journal.last(), QStringLiteral("cas Reloguer"));
}

// The CAS configuration travels with its three fields, the button mode on
// four bytes, and the button follows its mode.
TEST(ConfigurationGestionnaireLoginCAS, FieldsAndButtonModes)
{
    TConfigurationGestionnaireLoginCAS configuration;
    configuration.UrlPageLogin = QStringLiteral("https://cas/login");
    configuration.UrlService = QStringLiteral("ent/orbalis");
    configuration.ModeBoutonAuthentificationDirecte = 2;
    TMemoryStream flux;
    {
        const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
        configuration.Serialiser(f.Get(), TFSTout::Format());
    }
    EXPECT_EQ(flux.Size(), Int64(4 + 17 + 4 + 11 + 4));
    flux.SetPosition(0);
    TConfigurationGestionnaireLoginCAS relue;
    const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
    relue.Deserialiser(f.Get(), TFSTout::Format());
    EXPECT_EQ(relue.UrlService, configuration.UrlService);
    EXPECT_EQ(relue.ModeBoutonAuthentificationDirecte, 2);
    EXPECT_FALSE(relue.BoutonVisibleAuDepart());
    EXPECT_TRUE(relue.BoutonVisibleApresErreur());
    relue.ModeBoutonAuthentificationDirecte = 0;
    EXPECT_FALSE(relue.BoutonVisibleApresErreur());
}

TEST(MemorisationJetonLogin, KeepsTheLastToken)
{
    const auto jeton = NouveauRef<IMemorisationJetonLogin, TMemorisationJetonLogin>();
    EXPECT_EQ(jeton->GetJeton(), 0u);
    jeton->SetJeton(42);
    EXPECT_EQ(jeton->GetJeton(), 42u);
}
