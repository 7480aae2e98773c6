#include "archive/server/GestionMessagesMetiersBase.h"
#include "archive/server/GestionTransactionnelFichierExterne.h"
#include "archive/server/JournalisationOperationCoursBase.h"
#include "archive/server/RecherchesBase.h"

#include "netbase/base/NetBase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class TBaseVide : public TBaseXi
{
    CV_CLASSE(TBaseVide, TBaseXi)
public:
    explicit TBaseVide(Integer ANumero = 1) : TBaseXi(ANumero) {}

protected:
    void CreerTables() override {}
};

QByteArray Hex(const char* AHex)
{
    return QByteArray::fromHex(QByteArray(AHex).replace(' ', ""));
}

QByteArray Contenu(TMemoryStream& AFlux)
{
    return QByteArray(static_cast<const char*>(AFlux.Memory()), qsizetype(AFlux.Size()));
}

void Ecrire(const QString& ANom, const QByteArray& AOctets)
{
    QDir().mkpath(QFileInfo(ANom).absolutePath());
    QFile f(ANom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AOctets);
}

QByteArray Lire(const QString& ANom)
{
    QFile f(ANom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Genres 3 and 10 are configured, each in its own folder under a root.
class TRepertoiresEssai : public TObjetInterfacable, public virtual IRepertoiresFichiersExternes
{
    CV_CLASSE(TRepertoiresEssai, TObjetInterfacable)
    CV_INTERFACES(TRepertoiresEssai, IRepertoiresFichiersExternes)
public:
    explicit TRepertoiresEssai(const QString& ARacine) : TObjetInterfacable(TLiberation::ALaDerniereReference), Racine(ARacine) {}
    QString RepertoireGenre(Cardinal AGenre) override
    {
        return AGenre == 3 || AGenre == 10 ? Racine + QStringLiteral("/G") + QString::number(AGenre) : QString();
    }
    QString RepertoireTransactions() override { return Racine + QStringLiteral("/_SysTransaction"); }
    QString Racine;
};

class FichiersExternes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Base = Nouveau<TBaseVide>(1);
        Client = Temp.filePath(QStringLiteral("client"));
        Serveur = Temp.filePath(QStringLiteral("serveur"));
        Gestion = Nouveau<TGestionTransactionnelFichierExterneClient>(Base, NouveauRef<IRepertoiresFichiersExternes, TRepertoiresEssai>(Client));
        QDir().mkpath(Client + QStringLiteral("/_SysTransaction"));
    }
    void TearDown() override
    {
        Liberer(Gestion);
        Liberer(Base);
    }
    Integer Appliquer(const QByteArray& ASection)
    {
        TBaseXi* base = Nouveau<TBaseVide>(2);
        Ref<IGestionTransactionnelFichierExterne> s = NouveauRef<IGestionTransactionnelFichierExterne, TGestionTransactionnelFichierExterneServeur>(
            base, NouveauRef<IRepertoiresFichiersExternes, TRepertoiresEssai>(Serveur));
        TMemoryStream flux;
        flux.WriteBuffer(ASection.constData(), ASection.size());
        flux.SetPosition(0);
        const Integer n = s->TraiterFluxFichiersExternes(&flux);
        s = nullptr;
        Liberer(base);
        return n;
    }
    QByteArray Section(Integer& ANombre)
    {
        TMemoryStream flux;
        ANombre = Gestion->TraiterFluxFichiersExternes(&flux);
        return Contenu(flux);
    }

    QTemporaryDir Temp;
    QString Client;
    QString Serveur;
    TBaseXi* Base = nullptr;
    TGestionTransactionnelFichierExterneClient* Gestion = nullptr;
};

using A = TypeActionFichierExterneClient;

} // namespace

TEST_F(FichiersExternes, SectionDoreeEtApplication)
{
    Ecrire(Client + QStringLiteral("/G10/p.txt"), "xy");
    Ecrire(Serveur + QStringLiteral("/G3/a/b.jpg"), "ancien");
    Gestion->MemoriserAction(10, QStringLiteral("p.txt"), A::AFXC_Creer);
    Gestion->MemoriserAction(3, QStringLiteral("a\\b.jpg"), A::AFXC_Supprimer);
    Gestion->MemoriserAction(3, QStringLiteral("absent.txt"), A::AFXC_Supprimer); // deleted on neither side
    Integer n = 0;
    const QByteArray section = Section(n);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(section, Hex("02000000"
                           "03000000 07000000 615C622E6A7067"
                           "03000000 0A000000 616273656E742E747874"
                           "01000000"
                           "0A000000 05000000 702E747874 02000000 7879"));
    EXPECT_FALSE(QFileInfo::exists(Client + QStringLiteral("/_SysTransaction")));
    EXPECT_TRUE(Gestion->ActionsMemorisees(10, QStringLiteral("p.txt")).EstVide());

    // A deletion of a missing file is not counted and does not stop the rest.
    EXPECT_EQ(Appliquer(section), 2);
    EXPECT_FALSE(QFileInfo::exists(Serveur + QStringLiteral("/G3/a/b.jpg")));
    EXPECT_EQ(Lire(Serveur + QStringLiteral("/G10/p.txt")), QByteArray("xy"));
}

TEST_F(FichiersExternes, SuitesDActions)
{
    struct Cas
    {
        std::vector<A> Actions;
        TypeActionsFichierExterneClient Attendu;
        QByteArray Section; // the file's content is "v"
    };
    const QByteArray ecriture = Hex("00000000 01000000 0A000000 05000000 662E747874 01000000 76");
    const Cas cas[] = {
        {{A::AFXC_Creer, A::AFXC_Supprimer}, {}, QByteArray()}, // nothing sent, stream untouched
        {{A::AFXC_Supprimer, A::AFXC_Creer}, {A::AFXC_Supprimer, A::AFXC_Creer}, ecriture},
        {{A::AFXC_Modifier, A::AFXC_Modifier, A::AFXC_Modifier}, {A::AFXC_Modifier}, ecriture},
        {{A::AFXC_Modifier, A::AFXC_Supprimer, A::AFXC_Supprimer}, {A::AFXC_Supprimer}, Hex("01000000 0A000000 05000000 662E747874 00000000")},
    };
    Ecrire(Client + QStringLiteral("/G10/f.txt"), "v");
    for (const Cas& c : cas) {
        QDir().mkpath(Client + QStringLiteral("/_SysTransaction"));
        for (A a : c.Actions)
            Gestion->MemoriserAction(10, QStringLiteral("f.txt"), a);
        EXPECT_TRUE(Gestion->ActionsMemorisees(10, QStringLiteral("f.txt")) == c.Attendu);
        Integer n = 0;
        EXPECT_EQ(Section(n), c.Section);
        EXPECT_FALSE(QFileInfo::exists(Client + QStringLiteral("/_SysTransaction")));
    }
}

TEST_F(FichiersExternes, FichierLocalDisparuIgnore)
{
    Gestion->MemoriserAction(10, QStringLiteral("parti.txt"), A::AFXC_Creer);
    Gestion->MemoriserAction(27, QStringLiteral("non configure.txt"), A::AFXC_Creer);
    Integer n = -1;
    EXPECT_EQ(Section(n), Hex("00000000 00000000"));
    EXPECT_EQ(n, 0);
}

TEST_F(FichiersExternes, SectionsHostilesSansEffetHorsDuDossier)
{
    struct Cas
    {
        const char* Hex;
        Integer Attendu;
    };
    const Cas cas[] = {
        // A path that leaves the genre's folder, then a sound one.
        {"00000000 02000000 0A000000 0B000000 2E2E2F2E2E2F782E747874 01000000 78"
         "0A000000 05000000 792E747874 01000000 79",
         1},
        // An absolute path.
        {"00000000 01000000 0A000000 06000000 2F746D702F78 01000000 78", 0},
        // Counts and lengths beyond the bytes left.
        {"FFFFFF7F", 0},
        {"00000000 01000000 0A000000 FFFFFF7F", 0},
        {"00000000 01000000 0A000000 01000000 7A FFFFFF7F 00", 0},
        {"", 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Appliquer(Hex(c.Hex)), c.Attendu) << c.Hex;
    EXPECT_FALSE(QFileInfo::exists(Temp.filePath(QStringLiteral("x.txt"))));
    EXPECT_FALSE(QFileInfo::exists(Serveur + QStringLiteral("/x.txt")));
    EXPECT_EQ(Lire(Serveur + QStringLiteral("/G10/y.txt")), QByteArray("y"));
}

TEST_F(FichiersExternes, EnregistrementDansLaBase)
{
    EXPECT_EQ(GetGestionTransactionnelFichierExterneClient(Base), Gestion);
    EXPECT_THROW(Nouveau<TGestionTransactionnelFichierExterneClient>(Base, nullptr), EListError);
    Liberer(Gestion);
    Gestion = nullptr;
    EXPECT_EQ(GetGestionTransactionnelFichierExterneClient(Base), nullptr);
    Gestion = Nouveau<TGestionTransactionnelFichierExterneClient>(Base, nullptr);
    EXPECT_EQ(GetGestionTransactionnelFichierExterneClient(Base), Gestion);
}

TEST(RecherchesBase, ServiceAbsentMasquesEtAdministration)
{
    TBaseXi* base = Nouveau<TBaseVide>(1);
    try {
        GetServiceFichierExterne(base);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}"_qs)) << e.Message().toStdString();
    }
    EXPECT_EQ(GetGestionMessagesMetiersBase(base), nullptr);
    Liberer(base);
    EXPECT_EQ(GetMasqueFichiersGenre(21), u".util"_qs);
    Ref<IAdminGestionArchivageSauvegarde> admin;
    EXPECT_FALSE(TryGetAdminGestionArchivageSauvegarde(admin));
}

namespace {

class TJournalEssai : public TJournalisationOperationCours
{
    CV_CLASSE(TJournalEssai, TJournalisationOperationCours)
public:
    TJournalEssai() = default;
    QStringList Appels;
    QString GetCheminCompletJournal() override { return {}; }
    QList<TStream*> GetListeStreamJounaux() override { return {}; }
    void JournaliserOperationGenre(Integer AOperation, Integer ANombre, Cardinal ANumeroCours) override
    {
        Appels << QStringLiteral("%1 %2 %3").arg(AOperation).arg(ANombre).arg(ANumeroCours);
    }
    void JournaliserOperationGenre(const QString& ATexte, Integer ANombre, Cardinal ANumero) override
    {
        Appels << QStringLiteral("%1 %2 %3").arg(ATexte).arg(ANombre).arg(ANumero);
    }
    TObject* EffacerLesJournauxInutiles() override { return nullptr; }
    void JournaliserModificationMode() override {}
    void MettreAJourTimerJournal() override {}
    void OuvrirJournalAujourdhui() override {}
    void FermerJournal() override {}
};

} // namespace

TEST(JournalOperations, SansJournalRienAvecJournalTransmis)
{
    TBaseXi* base = Nouveau<TBaseVide>(1);
    EXPECT_NO_THROW(JournaliserOperation(base, 3, 1, 12));
    auto* journal = Nouveau<TJournalEssai>();
    base->EnregistrerObjet(ClasseDe<TJournalisationOperationCours>(), journal, true);
    JournaliserOperation(base, 27, 1, 12);
    JournaliserOperationTexte(base, QStringLiteral("oral"), 1, 4);
    EXPECT_EQ(journal->Appels, (QStringList{u"27 1 12"_qs, u"oral 1 4"_qs}));
    Liberer(base);
}

namespace {

class TGestionDiffereEssai : public TObjetInterfacable, public virtual IGestionTraitementDiffere
{
    CV_CLASSE(TGestionDiffereEssai, TObjetInterfacable)
    CV_INTERFACES(TGestionDiffereEssai, IGestionTraitementDiffere)
public:
    TGestionDiffereEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    QList<Ref<ITraitementDiffere>> File;
    void EnregistrerMenu(TMenu*) override {}
    void EnregistrerElementMenu(TMenuItem*) override {}
    bool DiffererNotifyEvent(const TNotifyEvent&, TObject*, bool, bool) override { return false; }
    bool DeclencherElementMenu(const QString&, TObject*, bool, bool) override { return false; }
    bool DiffererTraitement(const Ref<ITraitementDiffere>& ATraitement, bool AFileBouclePrincipale) override
    {
        EXPECT_FALSE(AFileBouclePrincipale);
        File << ATraitement;
        return true;
    }
    bool DiffererCallback(const TMethodeSansParametre&, bool) override { return false; }
    bool TraitementsEnAttente() override { return !File.isEmpty(); }
};

class TAnalyseurEssai : public TObjetInterfacable, public virtual IAnalyseurExecutionPossibleTraitementDiffere
{
    CV_CLASSE(TAnalyseurEssai, TObjetInterfacable)
    CV_INTERFACES(TAnalyseurEssai, IAnalyseurExecutionPossibleTraitementDiffere)
public:
    TAnalyseurEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    bool Possible = false;
    bool ExecutionPossible() override { return Possible; }
};

class TMessageEssai : public TObjetInterfacable, public virtual IMessageMetierBase
{
    CV_CLASSE(TMessageEssai, TObjetInterfacable)
    CV_INTERFACES(TMessageEssai, IMessageMetierBase)
public:
    TMessageEssai(QStringList* AJournal, const QString& ANom, bool AEchec)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), Journal(AJournal), Nom(ANom), Echec(AEchec)
    {
    }
    QStringList* Journal;
    QString Nom;
    bool Echec;
    bool MessageAAfficher() override { return true; }
    void TraiterMessage() override
    {
        *Journal << Nom;
        if (Echec)
            throw Exception(QStringLiteral("échec"));
    }
};

class TInfosEssai : public TObjetInterfacable, public virtual IInfosProduitNetBase
{
    CV_CLASSE(TInfosEssai, TObjetInterfacable)
    CV_INTERFACES(TInfosEssai, IInfosProduitNetBase)
public:
    TInfosEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    TypeVersion GetVersionApplication() override { return VersionDe({2026, 1}); }
    QString GetNomApplication() override { return QStringLiteral("ORBALIS"); }
    Byte GetProduit() override { return 4; }
    Byte GetGenreApplication() override { return 1; }
    Byte GetPays() override { return 0; }
};

} // namespace

TEST(MessagesMetiers, FileAnalyseursEtProducteurs)
{
    TNetBase* netBase = Nouveau<TNetBase>(0, nullptr, Byte(0), Ref<IPersonnalisationNetBase>(), NouveauRef<IInfosProduitNetBase, TInfosEssai>());
    auto* differe = Nouveau<TGestionDiffereEssai>();
    const Ref<IGestionTraitementDiffere> gestionDiffere(differe);
    auto* analyseur = Nouveau<TAnalyseurEssai>();
    const Ref<IAnalyseurExecutionPossibleTraitementDiffere> refAnalyseur(analyseur);
    QStringList journal;
    auto* gestion = Nouveau<TGestionMessagesMetiersBase>(
        nullptr, netBase, gestionDiffere, QList<Ref<IAnalyseurExecutionPossibleTraitementDiffere>>{refAnalyseur},
        QList<Ref<IMessageMetierBase>>{NouveauRef<IMessageMetierBase, TMessageEssai>(&journal, QStringLiteral("a"), true),
                                       NouveauRef<IMessageMetierBase, TMessageEssai>(&journal, QStringLiteral("b"), false)});

    gestion->GestionActivationGestionMessages(false);
    netBase->DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureBase);
    EXPECT_TRUE(differe->File.isEmpty());

    gestion->GestionActivationGestionMessages(true);
    netBase->DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureBase);
    ASSERT_EQ(differe->File.size(), 1);
    EXPECT_FALSE(differe->File[0]->EstExecutable());
    analyseur->Possible = true;
    EXPECT_TRUE(differe->File[0]->EstExecutable());
    EXPECT_TRUE(differe->File[0]->ExecuterTraitement());
    EXPECT_EQ(journal, (QStringList{u"a"_qs, u"b"_qs}));

    // Destroyed with a treatment still queued: the treatment does nothing.
    netBase->DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureBase);
    Liberer(gestion);
    EXPECT_TRUE(differe->File[1]->ExecuterTraitement());
    EXPECT_EQ(journal.size(), 2);
    Liberer(netBase);
}
