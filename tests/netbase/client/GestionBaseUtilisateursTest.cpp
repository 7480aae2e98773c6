// The user-base manager over real ".profils" files in a scratch folder: the
// answers of the opening, the stream form, and the replacement of the file
// whether the replacing file reads, the save fails or the password is kept.

#include "netbase/client/GestionBaseUtilisateurs.h"

#include "compat/win/BoiteMessage.h"

#include "tests/admin/net/SupportBaseUTI.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Gives each new pair this client's version and product, as the product's
// instanciator does, without the initial-article managers that ask the
// server.
class TApresCreationEssai : public TObjetInterfacable, public virtual IApresCreationBasesUTI
{
    CV_CLASSE(TApresCreationEssai, TObjetInterfacable)
    CV_INTERFACES(TApresCreationEssai, IApresCreationBasesUTI)

public:
    TApresCreationEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void ApresCreation(TBaseXiUTI*, TNetBaseUTI* ANetBaseUTI) override
    {
        ANetBaseUTI->DefinirVersionEtProduit(4, 0, 0);
        ANetBaseUTI->SetVersionBase(ANetBaseUTI->GetVersionApplication(), false);
    }
};

struct Gestion : ::testing::Test
{
    QTemporaryDir Dossier;
    QStringList Messages;
    TFournisseurBoiteMessage Precedent;
    QString Connecte;

    Gestion()
    {
        Precedent = DefinirFournisseurBoiteMessage([this](const QString&, const QString& ATexte, Cardinal, const QStringList&) {
            Messages << ATexte;
            return IDOK;
        });
    }
    ~Gestion() override { DefinirFournisseurBoiteMessage(Precedent); }

    QString Chemin(const QString& ANom) const { return Dossier.path() + u'/' + ANom; }

    // A manager of ANom in the scratch folder (no file when empty), its base
    // created as the client does at start-up.
    Ref<IGestionNetBaseUtilisateurs> Gestionnaire(const QString& ANom, TGestionnaireInvocateursMultiples* AEvenements = nullptr)
    {
        auto* instanciateur = Nouveau<TInstanciateurBaseUTIClient>(2, Infos(4), 0, Ref<IFournisseurInterlocuteurUTI>(), 0,
                                                                   NouveauRef<IApresCreationBasesUTI, TApresCreationEssai>());
        const QString dossier = Dossier.path();
        Ref<IGestionNetBaseUtilisateurs> g = NouveauRef<IGestionNetBaseUtilisateurs, TGestionBaseUtilisateurs>(
            instanciateur, [dossier] { return dossier; }, ANom, AEvenements, [this] { return Connecte; });
        g->CreerBaseUtilisateurs();
        return g;
    }

    static Cardinal Utilisateur(IGestionNetBaseUtilisateurs* AGestion, Cardinal AIdent, const QString& ALogin, const QString& AMotDePasse)
    {
        TXiUtilisateur* table = AGestion->BaseXiUTI()->Utilisateurs();
        TypeUtilisateur u;
        table->InitialiserEnregistrement(u);
        u.Ident = AIdent;
        u.LoginUtilisateur = TypeLoginChiffre::Create(ALogin);
        u.MotDePasse = TypeMotDePasseChiffre::Create(AMotDePasse);
        u.Nom = ALogin;
        if (table->DernierIdent() < AIdent)
            table->SetDernierIdent(AIdent);
        return table->AppliquerCreation(u);
    }
    static void Sauver(IGestionNetBaseUtilisateurs* AGestion)
    {
        const Ref<IResultat> r = AGestion->NetBaseUtilisateurs()->EcrireBase(nullptr, 0);
        ASSERT_FALSE(r && r->EstErreur()) << r->GetMessage().toStdString();
    }
    static QStringList Logins(IGestionNetBaseUtilisateurs* AGestion)
    {
        QStringList logins;
        TXiUtilisateur* table = AGestion->BaseXiUTI()->Utilisateurs();
        for (Cardinal n : table->GetNumerosArticles())
            logins << table->GetLogin(n).GetValeur();
        logins.sort();
        return logins;
    }
    static QString MotDePasse(IGestionNetBaseUtilisateurs* AGestion, const QString& ALogin)
    {
        TXiUtilisateur* table = AGestion->BaseXiUTI()->Utilisateurs();
        TypeUtilisateur u;
        return table->EssayerLireUtilisateur(table->ChercherParLoginEnClair(ALogin), u) ? u.MotDePasse.GetValeur() : QString();
    }
    QByteArray Octets(const QString& ANom) const
    {
        QFile f(Chemin(ANom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Ecrire(const QString& ANom, const QByteArray& AOctets) const
    {
        QFile f(Chemin(ANom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AOctets);
    }
    // A saved file of those users, its manager gone.
    void Fichier(const QString& ANom, const QList<std::pair<QString, QString>>& AUtilisateurs)
    {
        const Ref<IGestionNetBaseUtilisateurs> g = Gestionnaire(ANom);
        ASSERT_EQ(g->OuvrirBaseUtilisateurs(false), OBU_FichierCree);
        Cardinal ident = 1;
        for (const auto& [login, mdp] : AUtilisateurs)
            Utilisateur(g.Get(), ident++, login, mdp);
        Sauver(g.Get());
    }
};

TEST_F(Gestion, SansFichierRienNEstMontre)
{
    const Ref<IGestionNetBaseUtilisateurs> g = Gestionnaire(QString());
    EXPECT_EQ(g->NomFichierBaseUtilisateurs(), QString());
    EXPECT_EQ(g->OuvrirBaseUtilisateurs(true), OBU_AucunFichier);
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_NE(g->BaseXiUTI(), nullptr);
}

TEST_F(Gestion, FichierAbsentCreeEnsuiteLu)
{
    {
        const Ref<IGestionNetBaseUtilisateurs> g = Gestionnaire(u"base.profils"_s);
        EXPECT_EQ(g->NomFichierBaseUtilisateurs(), Chemin(u"base.profils"_s));
        EXPECT_EQ(g->OuvrirBaseUtilisateurs(true), OBU_FichierCree);
        EXPECT_TRUE(QFile::exists(Chemin(u"base.profils"_s)));
        Utilisateur(g.Get(), 7, u"dupont"_s, u"secret"_s);
        Sauver(g.Get());
    }
    const Ref<IGestionNetBaseUtilisateurs> g = Gestionnaire(u"base.profils"_s);
    EXPECT_EQ(g->OuvrirBaseUtilisateurs(true), OBU_FichierLu);
    EXPECT_EQ(Logins(g.Get()), QStringList{u"dupont"_s});
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
}

TEST_F(Gestion, FichierIlisibleRemplaceParUneBaseNeuve)
{
    Ecrire(u"base.profils"_s, QByteArray(200, 'x'));
    const Ref<IGestionNetBaseUtilisateurs> g = Gestionnaire(u"base.profils"_s);
    EXPECT_EQ(g->OuvrirBaseUtilisateurs(false), OBU_FichierRecree);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages.first().startsWith(u"Lecture de la base utilisateurs base.profils impossible ("_s)) << Messages.first().toStdString();
    EXPECT_EQ(g->BaseXiUTI()->Utilisateurs()->NbArticles(), 0u);
    g->LibererBaseUtilisateurs();
    // The new file reads.
    const Ref<IGestionNetBaseUtilisateurs> relu = Gestionnaire(u"base.profils"_s);
    EXPECT_EQ(relu->OuvrirBaseUtilisateurs(false), OBU_FichierLu);
}

TEST_F(Gestion, FichierTenuParUnAutre)
{
    const Ref<IGestionNetBaseUtilisateurs> premier = Gestionnaire(u"base.profils"_s);
    ASSERT_EQ(premier->OuvrirBaseUtilisateurs(false), OBU_FichierCree);
    const Ref<IGestionNetBaseUtilisateurs> second = Gestionnaire(u"base.profils"_s);
    EXPECT_EQ(second->OuvrirBaseUtilisateurs(false), OBU_FichierInaccessible);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_EQ(Messages.first(), u"Le fichier base.profils est en cours d'utilisation."_s);
}

TEST_F(Gestion, CreationImpossible)
{
    // Where the folder should be, a file stands.
    Ecrire(u"dossier"_s, "x");
    const Ref<IGestionNetBaseUtilisateurs> g = Gestionnaire(u"dossier/base.profils"_s);
    EXPECT_EQ(g->OuvrirBaseUtilisateurs(false), OBU_CreationImpossible);
    EXPECT_EQ(Messages.size(), 1);
}

TEST_F(Gestion, VerificationDEcritureEchouee)
{
    const Ref<IGestionNetBaseUtilisateurs> g = Gestionnaire(u"base.profils"_s);
    ASSERT_EQ(g->OuvrirBaseUtilisateurs(true), OBU_FichierCree);
    g->LibererBaseUtilisateurs();
    g->CreerBaseUtilisateurs();
    // Where the new image would be written, a folder stands: the save fails.
    ASSERT_TRUE(QDir(Dossier.path()).mkdir(u"base.tmp"_s));
    EXPECT_EQ(g->OuvrirBaseUtilisateurs(true), OBU_EcritureRefusee);
    EXPECT_FALSE(g->EcritureAutorisee());
    ASSERT_TRUE(QDir(Dossier.path()).rmdir(u"base.tmp"_s));
    EXPECT_TRUE(g->EcritureAutorisee());
}

TEST_F(Gestion, FormeFluxRelueMemeDepuisLaFin)
{
    // The stream carries the file of the base.
    const Ref<IGestionNetBaseUtilisateurs> source = Gestionnaire(u"source.profils"_s);
    ASSERT_EQ(source->OuvrirBaseUtilisateurs(false), OBU_FichierCree);
    Utilisateur(source.Get(), 7, u"dupont"_s, u"a"_s);
    Utilisateur(source.Get(), 8, u"durand"_s, u"b"_s);
    Sauver(source.Get());
    TMemoryStream flux;
    source->EcrireBaseUtilisateursDansFlux(&flux);
    // The stream ends with the 27 zero integers.
    ASSERT_GE(flux.Size(), 4 * TGestionBaseUtilisateurs::NombreEntiersFinFlux);
    const QByteArray octets(static_cast<const char*>(flux.Memory()), flux.Size());
    EXPECT_EQ(octets.right(4 * TGestionBaseUtilisateurs::NombreEntiersFinFlux), QByteArray(4 * TGestionBaseUtilisateurs::NombreEntiersFinFlux, '\0'));
    ASSERT_EQ(flux.Position(), flux.Size());

    const Ref<IGestionNetBaseUtilisateurs> cible = Gestionnaire(QString());
    cible->LireBaseUtilisateursDepuisFlux(&flux);
    EXPECT_EQ(Logins(cible.Get()), (QStringList{u"dupont"_s, u"durand"_s}));
    EXPECT_EQ(flux.Position(), flux.Size());

    // A stream cut short is refused.
    TMemoryStream court;
    court.WriteBuffer(octets.constData(), octets.size() - 4);
    const Ref<IGestionNetBaseUtilisateurs> autre = Gestionnaire(QString());
    EXPECT_THROW(autre->LireBaseUtilisateursDepuisFlux(&court), Exception);
}

TEST_F(Gestion, RemplacementGardeLeMotDePasseDuConnecte)
{
    Fichier(u"remplacant.profils"_s, {{u"dupont"_s, u"nouveau"_s}, {u"durand"_s, u"autre"_s}});
    const QByteArray remplacant = Octets(u"remplacant.profils"_s);
    const Ref<IGestionNetBaseUtilisateurs> g = Gestionnaire(u"base.profils"_s);
    ASSERT_EQ(g->OuvrirBaseUtilisateurs(false), OBU_FichierCree);
    Utilisateur(g.Get(), 1, u"dupont"_s, u"ancien"_s);
    Sauver(g.Get());
    Connecte = u"dupont"_s;

    EXPECT_TRUE(g->RemplacerFichierBaseUtilisateurs(Chemin(u"remplacant.profils"_s), true));
    EXPECT_EQ(Logins(g.Get()), (QStringList{u"dupont"_s, u"durand"_s}));
    EXPECT_EQ(MotDePasse(g.Get(), u"dupont"_s), u"ancien"_s);
    EXPECT_EQ(MotDePasse(g.Get(), u"durand"_s), u"autre"_s);
    // The replacing file is left as it was.
    EXPECT_EQ(Octets(u"remplacant.profils"_s), remplacant);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
}

TEST_F(Gestion, RemplacementSansGarderLeMotDePasse)
{
    Fichier(u"remplacant.profils"_s, {{u"dupont"_s, u"nouveau"_s}});
    const Ref<IGestionNetBaseUtilisateurs> g = Gestionnaire(u"base.profils"_s);
    ASSERT_EQ(g->OuvrirBaseUtilisateurs(false), OBU_FichierCree);
    Utilisateur(g.Get(), 1, u"dupont"_s, u"ancien"_s);
    Sauver(g.Get());
    Connecte = u"dupont"_s;
    EXPECT_TRUE(g->RemplacerFichierBaseUtilisateurs(Chemin(u"remplacant.profils"_s), false));
    EXPECT_EQ(MotDePasse(g.Get(), u"dupont"_s), u"nouveau"_s);
}

TEST_F(Gestion, RemplacementQuiEchoueLaisseLaBaseInchangee)
{
    struct Cas
    {
        const char* Nom;
        bool RemplacantIlisible;
        bool SauvegardeImpossible;
        const char* DebutMessage;
    } cas[] = {
        {"remplaçant illisible", true, false, "Lecture de la base utilisateurs remplacant.profils impossible ("},
        // The replacing base is read, but its image cannot be written: the
        // previous file stays whole.
        {"écriture interrompue", false, true, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        QDir(Dossier.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Dossier.path()));
        if (c.RemplacantIlisible) {
            Ecrire(u"remplacant.profils"_s, QByteArray(120, 'y'));
        } else {
            Fichier(u"remplacant.profils"_s, {{u"durand"_s, u"x"_s}});
        }
        const Ref<IGestionNetBaseUtilisateurs> g = Gestionnaire(u"base.profils"_s);
        ASSERT_EQ(g->OuvrirBaseUtilisateurs(false), OBU_FichierCree);
        Utilisateur(g.Get(), 1, u"dupont"_s, u"ancien"_s);
        Sauver(g.Get());
        const QByteArray avant = Octets(u"base.profils"_s);
        if (c.SauvegardeImpossible) {
            ASSERT_TRUE(QDir(Dossier.path()).mkdir(u"base.tmp"_s));
        }
        QString message;
        try {
            g->RemplacerFichierBaseUtilisateurs(Chemin(u"remplacant.profils"_s), false);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& E) {
            message = E.Message();
        }
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.DebutMessage))) << message.toStdString();
        EXPECT_FALSE(message.isEmpty());
        EXPECT_EQ(Octets(u"base.profils"_s), avant);
        ASSERT_NE(g->BaseXiUTI(), nullptr);
        EXPECT_EQ(Logins(g.Get()), QStringList{u"dupont"_s});
        EXPECT_EQ(g->NetBaseUtilisateurs()->NomFichier(), QFileInfo(Chemin(u"base.profils"_s)).absoluteFilePath());
    }
}

TEST_F(Gestion, CopieSepareeEtEvenements)
{
    TGestionnaireInvocateursMultiples evenements;
    QStringList recus;
    struct Ecouteur
    {
        QStringList* Recus;
        void Creation(TBaseXiUTI* ABase, TNetBaseUTI*) { *Recus << (ABase ? u"creation"_s : u"?"_s); }
        void Liberation(TBaseXiUTI* const& ABase, TNetBaseUTI*) { *Recus << (ABase ? u"liberation"_s : u"?"_s); }
    } ecouteur{&recus};
    evenements.GetInvocateur<TEvenementCreationBaseUtilisateurs>()->Abonner(
        TEvenementCreationBaseUtilisateurs::De<&Ecouteur::Creation>(&ecouteur));
    evenements.GetInvocateur<TEvenementLiberationBaseUtilisateurs>()->Abonner(
        TEvenementLiberationBaseUtilisateurs::De<&Ecouteur::Liberation>(&ecouteur));
    {
        const Ref<IGestionNetBaseUtilisateurs> g = Gestionnaire(QString(), &evenements);
        EXPECT_FALSE(g->CopieSepareeFournie());
        TBaseXiUTI* const base = g->BaseXiUTI();
        TNetBaseUTI* const net = g->NetBaseUtilisateurs();
        TBaseXiUTI* copie = nullptr;
        TNetBaseUTI* netCopie = nullptr;
        g->CreerBaseUtilisateursSeparee(copie, netCopie);
        ASSERT_NE(copie, nullptr);
        EXPECT_NE(copie, base);
        EXPECT_EQ(g->BaseXiUTI(), base);
        EXPECT_EQ(g->NetBaseUtilisateurs(), net);
        EXPECT_TRUE(g->CopieSepareeFournie());
        Liberer(netCopie);
        Liberer(copie);
        g->LibererBaseUtilisateurs();
        EXPECT_EQ(g->BaseXiUTI(), nullptr);
        g->CreerBaseUtilisateurs();
        EXPECT_FALSE(g->CopieSepareeFournie());
    }
    EXPECT_EQ(recus, (QStringList{u"creation"_s, u"liberation"_s, u"creation"_s, u"liberation"_s}));
}

} // namespace
