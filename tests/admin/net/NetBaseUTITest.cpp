// The user base's network base: the run states of the servers behind their
// guard, and the save that follows each outermost commit.

#include "tests/admin/net/SupportBaseUTI.h"

#include "core/object/DictionnaireExtensions.h"
#include "core/trace/Journal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

struct EtatsServeurs : ::testing::Test
{
    // Two data servers and one secondary server on the first.
    static void Remplir(BaseUTI& ABase, TypeEtatServeur AEtat)
    {
        const Cardinal s1 = ABase.Serveur(11, u"A"_s);
        ABase.Serveur(12, u"B"_s);
        TypeServeurSecondaire s;
        ABase.Xi->ServeursSecondaires()->InitialiserEnregistrement(s);
        s.Ident = 30;
        s.GUID = u"{S}"_s;
        s.NumeroServeurDonnees = s1;
        s.Etat = AEtat;
        BaseUTI::Charger(ABase.Xi->ServeursSecondaires(), s);
        for (Cardinal n : ABase.Xi->ServeursDonnees()->GetNumerosArticles()) {
            TypeServeurDonnees d = ABase.Xi->ServeursDonnees()->Lire(n);
            d.Etat = AEtat;
            (void)ABase.Xi->ServeursDonnees()->AppliquerModification(n, d);
        }
    }
    static QByteArray Ecrire(BaseUTI& ABase)
    {
        TMemoryStream m;
        Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
        ABase.Net->EcrireEtatsServeursBase(f.Get());
        return QByteArray(static_cast<const char*>(m.Memory()), m.Size());
    }
    static QString Lire(BaseUTI& ABase, const QByteArray& AOctets)
    {
        TMemoryStream m;
        m.WriteBuffer(AOctets.constData(), AOctets.size());
        m.SetPosition(0);
        Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
        try {
            ABase.Net->LireEtatsServeursBase(f.Get());
        } catch (const Exception& E) {
            return E.Message();
        }
        return {};
    }
    static TypeEtatServeur EtatServeur(BaseUTI& ABase, Cardinal AIdent)
    {
        return ABase.Xi->ServeursDonnees()->Lire(ABase.Xi->ServeursDonnees()->ChercherParIdent(AIdent)).Etat;
    }
};

TEST_F(EtatsServeurs, BlocsGardesParLeNombreDArticles)
{
    BaseUTI source;
    Remplir(source, TypeEtatServeur::ES_EnService);
    const QByteArray octets = Ecrire(source);
    EXPECT_EQ(essai::Hex(octets), essai::Hex("04 03 02 01 02 00 00 00 0B 00 00 00 02 0C 00 00 00 02"
                                             " 04 03 02 01 01 00 00 00 1E 00 00 00 02"));
    struct Cas
    {
        const char* Nom;
        std::function<QByteArray()> Octets;
        QString Message;
        bool ServeursAppliques;
    };
    const QList<Cas> cas = {
        {"intacts", [&] { return octets; }, QString(), true},
        {"un serveur secondaire de trop",
         [&] {
             QByteArray o = octets;
             o[22] = 2;
             return o;
         },
         u"décalage entre nombre d'articles"_s, true},
        {"sans garde",
         [&] {
             QByteArray o = octets;
             o[0] = 5;
             return o;
         },
         u"décalage"_s, false},
        {"compte au-delà des octets restants",
         [&] {
             QByteArray o = octets.left(8);
             o[4] = char(0xFF);
             return o;
         },
         u"décalage entre nombre d'articles"_s, false},
        {"tronqué", [&] { return octets.left(14); }, u"décalage entre nombre d'articles"_s, false},
    };
    for (const Cas& c : cas) {
        BaseUTI cible;
        Remplir(cible, TypeEtatServeur::ES_Arrete);
        const QString message = Lire(cible, c.Octets());
        EXPECT_TRUE(c.Message.isEmpty() ? message.isEmpty() : message.startsWith(c.Message)) << c.Nom << ": " << message.toStdString();
        EXPECT_EQ(EtatServeur(cible, 12), c.ServeursAppliques ? TypeEtatServeur::ES_EnService : TypeEtatServeur::ES_Arrete) << c.Nom;
    }
}

TEST_F(EtatsServeurs, UnIdentInconnuEstLuEtIgnore)
{
    BaseUTI source;
    Remplir(source, TypeEtatServeur::ES_Lance);
    QByteArray octets = Ecrire(source);
    octets[8] = 99; // the first data server's ident
    BaseUTI cible;
    Remplir(cible, TypeEtatServeur::ES_Arrete);
    EXPECT_EQ(Lire(cible, octets), QString());
    EXPECT_EQ(EtatServeur(cible, 11), TypeEtatServeur::ES_Arrete);
    EXPECT_EQ(EtatServeur(cible, 12), TypeEtatServeur::ES_Lance);
}

// Messages of the exception journal, kept for the test.
class TJournalEssai : public TObjetInterfacable, public virtual IJournalException
{
    CV_CLASSE(TJournalEssai, TObjetInterfacable)
    CV_INTERFACES(TJournalEssai, IJournalException)

public:
    TJournalEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void JournaliserException(const Exception& E, const QString& AContexte) override { Messages << AContexte + u": "_s + E.Message(); }
    void JournaliserMessage(const QString& AContexte, const QString& ATexte) override { Messages << AContexte + u": "_s + ATexte; }
    QStringList Messages;
};

struct Sauvegarde : ::testing::Test
{
    QTemporaryDir Dossier;
    QString Nom() const { return Dossier.path() + u"/base.profils"_s; }
    static void Commit(BaseUTI& ABase, int AImbriquees)
    {
        const Ref<ITransactionBase> t = ABase.Net->DemarrerTransaction(false);
        for (int i = 0; i < AImbriquees; ++i)
            ABase.Net->DemarrerTransaction(false)->Commit();
        t->Commit();
    }
};

TEST_F(Sauvegarde, UneSeuleFoisAuCommitExterieur)
{
    BaseUTI base;
    ASSERT_FALSE(base.Net->CreerBase(Nom()));
    base.Utilisateur(7, u"dupont"_s, u"Dupont"_s);
    Commit(base, 2);
    EXPECT_EQ(base.Net->NombreSauvegardes(), 1);
    // The save holds what the base holds now.
    QFile f(Nom());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QTemporaryDir ailleurs;
    BaseUTI relue;
    ASSERT_EQ(relue.LireFichier(f.readAll(), ailleurs.path()), QString());
    EXPECT_EQ(relue.Xi->Utilisateurs()->NbArticles(), 1u);
}

TEST_F(Sauvegarde, TransactionSurUneBaseDistante)
{
    BaseUTI base;
    // The service calls go to the server: the user base still starts its
    // transactions (its changes are the server's).
    const Ref<IInterlocuteur> serveur = NouveauRef<IInterlocuteur, TInterlocuteur>(8, Ref<IInterface>(), false);
    base.Net->SetInterlocuteurs(base.Net->InterlocuteurCourant(), serveur);
    ASSERT_TRUE(base.Net->AppelsDistants());
    EXPECT_NO_THROW(base.Net->DemarrerTransaction(false)->Commit());
    base.Net->SetInterlocuteurs(base.Net->InterlocuteurCourant(), Ref<IInterlocuteur>());
    serveur->SetConnecte(false);
}

TEST_F(Sauvegarde, SondeDUnFichier)
{
    BaseUTI base;
    ASSERT_FALSE(base.Net->CreerBase(Nom()));
    Commit(base, 0);
    TClass classe = nullptr;
    TypeVersion version;
    Byte produit = 0;
    BaseUTI sonde;
    sonde.Net->LireVersionFichierBase(Nom(), classe, version, produit);
    EXPECT_EQ(classe, TNetFormatterBaseUtilisateurs::Classe());
    EXPECT_EQ(version, VersionDe({5, 0, 1, 0}));
    EXPECT_EQ(produit, ProduitBaseUtilisateur);
}

TEST_F(Sauvegarde, FichierPriveDansUnDossierPrive)
{
    const QString nom = Dossier.path() + u"/profils/base.profils"_s;
    BaseUTI base;
    ASSERT_FALSE(base.Net->CreerBase(nom));
    base.Utilisateur(7, u"dupont"_s, u"Dupont"_s);
    Commit(base, 0);
    const auto mode = [](const QString& AChemin) {
        struct stat etat {};
        return ::stat(QFile::encodeName(AChemin).constData(), &etat) == 0 ? int(etat.st_mode & 0777) : -1;
    };
    EXPECT_EQ(mode(nom), 0600);
    EXPECT_EQ(mode(Dossier.path() + u"/profils"_s), 0700);
}

TEST_F(Sauvegarde, UnEchecGardeLAncienFichierEtVaAuJournal)
{
    BaseUTI base;
    ASSERT_FALSE(base.Net->CreerBase(Nom()));
    Commit(base, 0);
    QFile f(Nom());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray avant = f.readAll();
    f.close();
    // Where the new image would be written, a folder stands.
    ASSERT_TRUE(QDir(Dossier.path()).mkdir(u"base.tmp"_s));
    auto* journal = Nouveau<TJournalEssai>();
    const Ref<IJournalException> tenu(journal);
    TSingletonDictionnaireExtensions::AjouterExtension(IJournalException::IID, Ref<IInterface>(static_cast<IJournalException*>(journal)));
    base.Utilisateur(8, u"durand"_s, u"Durand"_s);
    Commit(base, 0);
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournalException::IID);
    EXPECT_EQ(journal->Messages.size(), 1) << journal->Messages.join(u'\n').toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), avant);
}

} // namespace
