#include "ApplicationEssai.h"

#include "app/application/ApplicationCalvern.h"

#include "app/core/InformationApplication.h"
#include "app/core/PersistanceParametres.h"

#include "CommunProduits/Affichage/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/I_MessageSimple.h"

#include "transport/invocation/GestionnaireInterlocuteurs.h"

#include "core/trace/Attente.h"
#include "core/trace/JournalAdmin.h"
#include "core/trace/JournalEvenementsWindows.h"

#include <QDir>
#include <QFileInfo>

namespace {

using namespace essai_application;

// Declines every message and keeps them, so that no test waits on a box.
class TMessagesNotes : public TObjetInterfacable, public virtual IGestionMessageSimple
{
    CV_CLASSE(TMessagesNotes, TObjetInterfacable)
    CV_INTERFACES(TMessagesNotes, IGestionMessageSimple)
public:
    explicit TMessagesNotes(QStringList* AMessages) : TObjetInterfacable(TLiberation::ALaDerniereReference), FMessages(AMessages) {}
    Integer AfficherMessage(bool, const QString& AMessage, const QString&, Byte, TMsgDlgButtons, TControl*, bool, bool, Byte,
                            Byte) override
    {
        FMessages->append(AMessage);
        return 2;
    }
    Integer AfficherMessageAvecDelai(const QString& AMessage, const QString&, Integer, Byte, TMsgDlgButtons, bool, Byte, Byte) override
    {
        FMessages->append(AMessage);
        return 0;
    }
    bool EstInteractif() override { return false; }

private:
    QStringList* FMessages;
};

// The chain's product level with the failures a test asks for.
class TApplicationEssai : public TApplicationOBBase
{
    CV_CLASSE(TApplicationEssai, TApplicationOBBase)
public:
    explicit TApplicationEssai(bool AAvecInformation = true)
        : TApplicationOBBase(AAvecInformation ? NouveauRef<IInformationApplication, TInformationApplicationOB>(
                                                    TypeGenreApplicationCalvern::GAC_Client, TypeVersion{{3, 2, 1}})
                                              : Ref<IInformationApplication>(),
                             nullptr)
    {
    }

    void Initialize() override
    {
        inherited::Initialize();
        // Messages of this run go to the notes, above the skinned handler.
        TSingletonDictionnaireExtensions::Get<IPileGestionMessageSimple>()->Empiler(
            NouveauRef<IGestionMessageSimple, TMessagesNotes>(&Messages));
        NotesEmpilees = true;
        if (!ErreurInitialize.isEmpty())
            throw Exception(ErreurInitialize);
    }
    void Run() override
    {
        Etapes << QStringLiteral("Run");
        if (!ErreurRun.isEmpty())
            throw Exception(ErreurRun);
    }
    void Finalize() override
    {
        Etapes << QStringLiteral("Finalize");
        inherited::Finalize();
    }
    void VerifierVersionWindows() override
    {
        if (WindowsAncien)
            throw Exception(RS_ApplicationCalvern::SVersionWindows);
    }
    void TraiterErreurInitialize(const QString& AClasse, const QString& AMessage) override
    {
        Etapes << QStringLiteral("ErreurInitialize:") + AMessage;
        if (ErreurDansGestionnaire)
            throw Exception(QStringLiteral("panne du gestionnaire"));
        // Before the notes are stacked the skinned box would wait for a user.
        if (NotesEmpilees)
            inherited::TraiterErreurInitialize(AClasse, AMessage);
        else
            Messages << AMessage;
    }
    void TraiterErreurRun(const QString& AClasse, const QString& AMessage) override
    {
        Etapes << QStringLiteral("ErreurRun:") + AMessage;
        if (ErreurDansGestionnaire)
            throw Exception(QStringLiteral("panne du gestionnaire"));
        inherited::TraiterErreurRun(AClasse, AMessage);
    }

    QStringList Etapes;
    QStringList Messages;
    QString ErreurInitialize;
    QString ErreurRun;
    bool WindowsAncien = false;
    bool ErreurDansGestionnaire = false;
    bool NotesEmpilees = false;
};

// The keys the chain registers between Initialize and Finalize.
const QList<TGUID>& ClesDeLaChaine()
{
    static const QList<TGUID> cles = {IInformationApplication::IID, IDossierSpecial::IID, IGestionGlobaleEvenements::IID,
                                      IListePersistanceParametresApplicatif::IID, IAttente::IID, IGestionnaireInterlocuteurs::IID,
                                      IAdminJournalEvenement::IID, IJournalEvenements::IID, IPileGestionMessageSimple::IID,
                                      IGestionCacheImages::IID, IFournisseurTexteRemplacementImage::IID};
    return cles;
}

QStringList ClesPresentes()
{
    QStringList presentes;
    for (const TGUID& g : ClesDeLaChaine()) {
        Ref<IInterface> i;
        if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions()->TryGetNonType(g, i))
            presentes << g.ToString();
    }
    return presentes;
}

class ApplicationCalvern : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DefinirRacineCommune(RacineCommuneParDefaut());
        Application()->Reprendre();
    }
    void TearDown() override { DefinirRacineCommune(RacineCommuneParDefaut()); }
};

TEST_F(ApplicationCalvern, PhasesEtCodeDeSortie)
{
    struct TCas
    {
        const char* Nom;
        QString ErreurInitialize;
        QString ErreurRun;
        bool ErreurDansGestionnaire;
        QStringList Etapes;
        int Code;
    };
    const QList<TCas> cas = {
        {"sans erreur", {}, {}, false, {"Run", "Finalize"}, 0},
        {"erreur d'initialisation: pas de Run", "init", {}, false, {"ErreurInitialize:init", "Finalize"}, 0},
        {"erreur de Run", {}, "run", false, {"Run", "ErreurRun:run", "Finalize"}, 0},
        {"gestionnaire en panne: Finalize quand même, échec", "init", {}, true, {"ErreurInitialize:init", "Finalize"}, cCodeSortieEchec},
        {"gestionnaire de Run en panne", {}, "run", true, {"Run", "ErreurRun:run", "Finalize"}, cCodeSortieEchec},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TApplicationEssai* a = Nouveau<TApplicationEssai>();
        a->ErreurInitialize = c.ErreurInitialize;
        a->ErreurRun = c.ErreurRun;
        a->ErreurDansGestionnaire = c.ErreurDansGestionnaire;
        EXPECT_EQ(a->Execute(), c.Code);
        EXPECT_EQ(a->Etapes, c.Etapes);
        EXPECT_EQ(ClesPresentes(), QStringList());
        EXPECT_EQ(a->CompteurInitialisations(), 0);
        Liberer(a);
    }
}

TEST_F(ApplicationCalvern, WindowsAncienArreteLeDemarrageEtToutEstRetire)
{
    TApplicationEssai* a = Nouveau<TApplicationEssai>();
    a->WindowsAncien = true;
    EXPECT_EQ(a->Execute(), 0);
    EXPECT_EQ(a->Etapes, (QStringList{QStringLiteral("ErreurInitialize:Ce programme nécessite au minimum Windows Vista / Windows Server 2008"),
                                      QStringLiteral("Finalize")}));
    EXPECT_EQ(ClesPresentes(), QStringList());
    Liberer(a);
}

TEST_F(ApplicationCalvern, DossierNonInscriptibleDroitsInsuffisants)
{
    // Below a plain file the folder cannot be made, so it cannot be written in.
    const QString fichier = DossierEssai().filePath(QStringLiteral("unfichier"));
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    try {
        TApplicationCommuneGraphique::VerifierDossierDonnees(fichier + QStringLiteral("/dessous/"));
        FAIL() << "dossier non inscriptible accepté";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Droits insuffisants"));
    }
    const QString bon = DossierEssai().filePath(QStringLiteral("societe/"));
    EXPECT_NO_THROW(TApplicationCommuneGraphique::VerifierDossierDonnees(bon));
    EXPECT_TRUE(QFileInfo(bon).isDir());
}

TEST_F(ApplicationCalvern, DossierDeLaSocietePriveALUtilisateur)
{
    TApplicationEssai* a = Nouveau<TApplicationEssai>();
    a->Initialize();
    const QFileInfo info(a->DossierDonnees());
    EXPECT_TRUE(info.isDir());
    EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                    | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    EXPECT_EQ(ClesPresentes().size(), ClesDeLaChaine().size());
    a->Finalize();
    EXPECT_EQ(ClesPresentes(), QStringList());
    Liberer(a);
}

TEST_F(ApplicationCalvern, CrochetsEtNotificationDeFermeture)
{
    TApplicationEssai* a = Nouveau<TApplicationEssai>();
    a->Initialize();
    EXPECT_TRUE(a->CrochetsInstalles());
    EXPECT_TRUE(bool(Application()->OnMessage));
    int fermetures = 0;
    struct TAbonne
    {
        int* N;
        void Fermeture() { ++*N; }
    } abonne{&fermetures};
    GestionnaireEvenementsGlobal()->GetInvocateur<TNotifFermetureApplication>()->Abonner(
        TNotifFermetureApplication::De<&TAbonne::Fermeture>(&abonne));
    a->Finalize();
    EXPECT_EQ(fermetures, 1);
    EXPECT_FALSE(a->CrochetsInstalles());
    EXPECT_FALSE(bool(Application()->OnMessage));
    Liberer(a);
}

TEST_F(ApplicationCalvern, InstanceUniqueEtTranstypages)
{
    ASSERT_FALSE(TInstanceApplicationCalvern::EstEnregistree());
    try {
        TInstanceApplicationCalvern::Instance();
        FAIL() << "instance absente acceptée";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Calvern Systems : Application non initialisée"));
    }
    TApplicationEssai* premiere = Nouveau<TApplicationEssai>(false);
    TApplicationEssai* seconde = Nouveau<TApplicationEssai>(false);
    EXPECT_TRUE(TInstanceApplicationCalvern::Enregistrer(premiere));
    EXPECT_FALSE(TInstanceApplicationCalvern::Enregistrer(seconde));
    EXPECT_EQ(TInstanceApplicationCalvern::Instance(), premiere);
    EXPECT_EQ(TApplicationOBBase::GetApplicationOBBase(), premiere);
    EXPECT_EQ(TApplicationCalvernVcl::GetApplicationVcl(), premiere);
    TInstanceApplicationCalvern::Finaliser();
    EXPECT_FALSE(TInstanceApplicationCalvern::EstEnregistree());
    Liberer(seconde);
}

TEST_F(ApplicationCalvern, AutoTestXmlPasseEtTraitementsImageDeclares)
{
    TApplicationEssai* a = Nouveau<TApplicationEssai>();
    a->Initialize();
    EXPECT_NO_THROW(a->VerifierMsxml());
    a->LancerApplication();
    const Ref<IGestionCacheImages> cache = TSingletonDictionnaireExtensions::Get<IGestionCacheImages>();
    TGraphic* g = cache->GetImage(TCVPngImage::Classe(), QStringLiteral("CoursFixe"), false);
    EXPECT_NE(g, nullptr);
    EXPECT_EQ(TApplicationOB::NomsImagesPng().size(), 35);
    a->Finalize();
    Liberer(a);
}

} // namespace
