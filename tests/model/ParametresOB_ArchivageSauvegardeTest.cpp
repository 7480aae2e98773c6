#include "model/ParametresOB_Archivage.h"
#include "model/ParametresOB_Sauvegarde.h"

#include "SupportParametres.h"

#include "compat/rtl/DateTime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace {

// A directories manager that answers one folder for one key.
class TGestionnaireTest : public TObjetInterfacable, public virtual IGestionnaireRepertoire
{
    CV_CLASSE(TGestionnaireTest, TObjetInterfacable)
    CV_INTERFACES(TGestionnaireTest, IGestionnaireRepertoire)

    TGestionnaireTest(const QString& ACle, const QString& ARepertoire)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FCle(ACle), FRepertoire(ARepertoire)
    {
    }
    QString Repertoire(const QString& ACle) override { return ACle == FCle ? FRepertoire : QString(); }

private:
    QString FCle, FRepertoire;
};

const TDateTime CJour = EncodeDate(2025, 3, 10);

TEST(ParametresArchivage, DefaultsAskedAtTenOClock)
{
    auto* p = Nouveau<TParametresArchivage>();
    p->SetHorloge([] { return CJour + 10.0 / 24; });
    struct TCas
    {
        bool PasDansLePasse;
        double Attendue;
    } cas[] = {{false, CJour.Valeur() + 1.0 / 3}, {true, CJour.Valeur() + 1 + 1.0 / 3}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.PasDansLePasse);
        TypeParametresArchivage d;
        p->GetParametresParDefaut(d, c.PasDansLePasse);
        EXPECT_DOUBLE_EQ(c.Attendue, d.DateProchainArchivage.Valeur());
        EXPECT_TRUE(d.ArchivageActif);
        EXPECT_EQ(TMethodesOptionsArchivage::EnsembleEnCardinal(d.OptionsArchivage), 2u);
        EXPECT_DOUBLE_EQ(1.0 / 3, d.HeureArchivage.Valeur());
        EXPECT_EQ(15, d.NombreArchivesMax);
        EXPECT_FALSE(d.AvecPhoto || d.AvecDocJoint || d.AvecLettreEnvoyee);
    }
    // Asked before 08:00, today's archive is still to come.
    p->SetHorloge([] { return CJour + 7.0 / 24; });
    TypeParametresArchivage d;
    p->GetParametresParDefaut(d, true);
    EXPECT_DOUBLE_EQ(CJour.Valeur() + 1.0 / 3, d.DateProchainArchivage.Valeur());

    // The set stores the record without the flag.
    p->SetHorloge([] { return CJour + 10.0 / 24; });
    p->InitialiserParDefaut();
    EXPECT_DOUBLE_EQ(CJour.Valeur() + 1.0 / 3, p->GetDateProchainArchivage().Valeur());
    EXPECT_EQ(p->GetParametres().NombreArchivesMax, 15);
    Liberer(p);
}

TEST(ParametresArchivage, WrittenFormAndOptionsAsCardinal)
{
    auto* p = Nouveau<TParametresArchivage>();
    p->SetHorloge([] { return CJour + 10.0 / 24; });
    p->InitialiserParDefaut();
    p->SetRepertoireArchivage(u"/a"_s);
    EXPECT_EQ((Booleen(true) + Entier32(2) + Reel(1.0 / 3) + Entier32(15) + Texte(u"/a"_s)
               + Reel(CJour.Valeur() + 1.0 / 3) + Booleen(false) + Booleen(false) + Booleen(false))
                  .toHex(),
              FormeEcrite(p).toHex());
    // No transient field: the snapshot is the written form.
    EXPECT_EQ(FormeEcrite(p).toHex(), FormeEcrite(p, true).toHex());

    p->SetOptionsArchivage({TypeOptionArchivage::oaAChaqueOuverture, TypeOptionArchivage::oaQuotidien,
                            TypeOptionArchivage::oaAPremiereOuverture});
    EXPECT_EQ(FormeEcrite(p).mid(1, 4).toHex(), Entier32(7).toHex());
    EXPECT_TRUE(TMethodesOptionsArchivage::CardinalEnEnsemble(2) == TypeOptionsArchivage{TypeOptionArchivage::oaQuotidien});
    Liberer(p);
}

TEST(ParametresSauvegarde, DefaultsWrittenFormAndTheTwoProducts)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString fichier = dossier.filePath(u"Ecole.ob"_s);
    struct TCas
    {
        TParametresCPSauvegarde* Jeu;
        QString SousRepertoire;
    };
    const std::vector<TCas> cas = {{Nouveau<TParametresSauvegarde>(), u"Sauvegardes"_s},
                                   {Nouveau<TParametresSauvegardeMonoposte>(), u"SauvegardesMonoposte"_s}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.SousRepertoire.toStdString());
        c.Jeu->SetPersistance(NouveauRef<IPersistanceParametresBase, TPersistanceFichierTest>(fichier));
        c.Jeu->InitialiserParDefaut();
        const TypeParametresSauvegarde d = c.Jeu->GetParametres();
        EXPECT_TRUE(d.SauvegardeActive);
        EXPECT_EQ(24, d.FrequenceSauvegarde);
        EXPECT_EQ(dossier.filePath(c.SousRepertoire), d.RepertoireSauvegarde);
        EXPECT_EQ(0, d.CompteurDerniereSauvegarde);
        EXPECT_DOUBLE_EQ(0, d.DateDerniereSauvegarde.Valeur());
        EXPECT_EQ((Booleen(true) + Entier32(24) + Texte(d.RepertoireSauvegarde) + Entier32(0) + Reel(0)).toHex(),
                  FormeEcrite(c.Jeu).toHex());
        Liberer(c.Jeu);
    }
}

// The default folders of archives and backups, from the base's file in a
// temporary folder or from a directories manager.
struct Repertoires : ::testing::Test
{
    QTemporaryDir Dossier;
    TDictionnaireExtensions* Extensions = Nouveau<TDictionnaireExtensions>();

    ~Repertoires() override { Liberer(Extensions); }
    QString Chemin(const QString& ANom) const { return Dossier.filePath(ANom); }
    template <class P>
    void Relier(P* AJeu, const QString& AFichier)
    {
        AJeu->SetDictionnaireExtensions(Extensions);
        if (!AFichier.isNull())
            AJeu->SetPersistance(NouveauRef<IPersistanceParametresBase, TPersistanceFichierTest>(AFichier));
    }
};

TEST_F(Repertoires, VerifierRepertoireExistingMissingAndForced)
{
    ASSERT_TRUE(QDir().mkpath(Chemin(u"Existant"_s)));
    QFile unFichier(Chemin(u"fichier"_s));
    ASSERT_TRUE(unFichier.open(QIODevice::WriteOnly));
    unFichier.close();
    struct TCas
    {
        const char* Libelle;
        QString Stocke;
        bool Forcer;
        QString Attendu;
        bool Cree;
    };
    const std::vector<TCas> cas = {
        {"existing, kept", Chemin(u"Existant"_s), false, Chemin(u"Existant"_s), true},
        {"missing, kept and created", Chemin(u"Manquant/Sous"_s), false, Chemin(u"Manquant/Sous"_s), true},
        {"empty, the default", QString(), false, Chemin(u"Sauvegardes"_s), true},
        {"forced over an existing one", Chemin(u"Existant"_s), true, Chemin(u"Sauvegardes"_s), true},
        {"cannot be created: no error", Chemin(u"fichier/Sous"_s), false, Chemin(u"fichier/Sous"_s), false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        QDir(Chemin(u"Sauvegardes"_s)).removeRecursively();
        QDir(Chemin(u"Archives"_s)).removeRecursively();
        auto* sauvegarde = Nouveau<TParametresSauvegarde>();
        auto* archivage = Nouveau<TParametresArchivage>();
        Relier(sauvegarde, Chemin(u"Ecole.ob"_s));
        Relier(archivage, Chemin(u"Ecole.ob"_s));
        sauvegarde->SetRepertoireSauvegarde(c.Stocke);
        archivage->SetRepertoireArchivage(c.Stocke);
        EXPECT_NO_THROW(sauvegarde->VerifierRepertoire(c.Forcer));
        EXPECT_NO_THROW(archivage->VerifierRepertoire(c.Forcer));
        EXPECT_EQ(c.Attendu, sauvegarde->GetRepertoireSauvegarde());
        EXPECT_EQ(QString(c.Attendu).replace(u"Sauvegardes"_s, u"Archives"_s), archivage->GetRepertoireArchivage());
        EXPECT_EQ(c.Cree, QFileInfo(sauvegarde->GetRepertoireSauvegarde()).isDir());
        EXPECT_EQ(c.Cree, QFileInfo(archivage->GetRepertoireArchivage()).isDir());
        Liberer(archivage);
        Liberer(sauvegarde);
    }
}

TEST_F(Repertoires, TheDirectoriesManagerPlacesTheFolder)
{
    struct TCas
    {
        const char* Libelle;
        QString Cle;
        QString Reponse;
        bool Ajouter;
        QString Attendu;
    };
    const std::vector<TCas> cas = {
        {"no manager", QString(), QString(), false, Chemin(u"Sous"_s)},
        {"the manager's folder as it is", u"SAUVEGARDE"_s, u"/srv/gestion"_s, false, u"/srv/gestion"_s},
        {"the sub-folder appended", u"SAUVEGARDE"_s, u"/srv/gestion"_s, true, u"/srv/gestion/Sous"_s},
        {"nothing for this key", u"ARCHIVAGE"_s, u"/srv/gestion"_s, true, Chemin(u"Sous"_s)},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        Extensions->Vider();
        if (!c.Cle.isEmpty())
            Extensions->AjouterExtension(IGestionnaireRepertoire::IID,
                                         NouveauRef<IGestionnaireRepertoire, TGestionnaireTest>(c.Cle, c.Reponse));
        auto* p = Nouveau<TParametresCPSauvegarde>(u"Sous"_s, c.Ajouter);
        Relier(p, Chemin(u"Ecole.ob"_s));
        EXPECT_EQ(c.Attendu, p->RepertoireParDefaut());
        Liberer(p);
    }
    // Without a file nor a manager there is no folder, and none is created
    // in the working folder.
    Extensions->Vider();
    auto* p = Nouveau<TParametresArchivage>();
    Relier(p, QString());
    EXPECT_TRUE(p->RepertoireParDefaut().isEmpty());
    p->VerifierRepertoire(true);
    EXPECT_TRUE(p->GetRepertoireArchivage().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(u"Archives"_s));
    Liberer(p);
}

TEST_F(BaseParametres, ABackupCounterPublishesTheAddressOfItsValue)
{
    auto* p = Base->Jeu<TParametresSauvegarde>();
    p->SetCompteurDerniereSauvegarde(7);
    ASSERT_EQ(1, Evenements.size());
    EXPECT_EQ(u"TParametresSauvegarde/ApresModification/COMPTEURDERNIERESAUVEGARDE"_s, Evenements.last().Chemin);
    ASSERT_NE(nullptr, Evenements.last().Argument);
    EXPECT_EQ(7, *static_cast<const Integer*>(Evenements.last().Argument));
    TDictionnaireParametres lus;
    EXPECT_EQ(3, LireDerniereCommande(lus));
    EXPECT_EQ(7, lus.GetInteger(u"ACompteurDerniereSauvegarde"_s));
}

} // namespace
