#include "app/display/GestionnaireNetBaseAffichee.h"

#include "core/object/DictionnaireExtensions.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QFile>
#include <QFileInfo>

namespace {

class TNetBaseEssai : public TObjetInterfacable, public virtual INetBaseAffichee
{
    CV_CLASSE(TNetBaseEssai, TObjetInterfacable)
    CV_INTERFACES(TNetBaseEssai, INetBaseAffichee)

    explicit TNetBaseEssai(QStringList* AJournal) : TObjetInterfacable(TLiberation::ALaDerniereReference), FJournal(AJournal) {}
    TBaseXi* GetBaseXi() override { return nullptr; }
    bool Fermer(bool AEcrire) override
    {
        *FJournal << QStringLiteral("fermer %1").arg(AEcrire);
        return AccepteFermeture;
    }
    void InvaliderVerification() override { *FJournal << QStringLiteral("invalider"); }
    void Vider() override { *FJournal << QStringLiteral("vider"); }
    void SetMessagesMetiers(bool AActifs) override { *FJournal << QStringLiteral("messages %1").arg(AActifs); }
    QStringList TracesDebug() override { return {QStringLiteral("trace")}; }

    bool AccepteFermeture = true;

private:
    QStringList* FJournal;
};

class TListeEssai : public TObjetInterfacable, public virtual IListeNetBasesAffichage
{
    CV_CLASSE(TListeEssai, TObjetInterfacable)
    CV_INTERFACES(TListeEssai, IListeNetBasesAffichage)

    explicit TListeEssai(QStringList* AJournal) : TObjetInterfacable(TLiberation::ALaDerniereReference), FJournal(AJournal) {}
    Ref<INetBaseAffichee> NetBase(Integer ARang) override { return ARang == 0 ? Base : nullptr; }
    Ref<INetBaseAffichee> CreerNetBase(Integer) override
    {
        if (!Base)
            Base = NouveauRef<INetBaseAffichee, TNetBaseEssai>(FJournal);
        return Base;
    }
    void Oublier(Integer) override
    {
        *FJournal << QStringLiteral("oublier");
        Base = nullptr;
    }

    Ref<INetBaseAffichee> Base;

private:
    QStringList* FJournal;
};

class TFermetureEssai : public TObjetInterfacable, public virtual IGestionFermetureBase
{
    CV_CLASSE(TFermetureEssai, TObjetInterfacable)
    CV_INTERFACES(TFermetureEssai, IGestionFermetureBase)

    explicit TFermetureEssai(QStringList* AJournal) : TObjetInterfacable(TLiberation::ALaDerniereReference), FJournal(AJournal) {}
    bool ConfirmerFermeture(const Ref<INetBaseAffichee>&, bool AQuitter, bool& ANePasEcrire) override
    {
        *FJournal << QStringLiteral("confirmer %1").arg(AQuitter);
        ANePasEcrire = NePasEcrire;
        return Accepte;
    }
    void ApresFermeture(const Ref<INetBaseAffichee>&, bool AEcrire) override { *FJournal << QStringLiteral("apres %1").arg(AEcrire); }

    bool Accepte = true;
    bool NePasEcrire = false;

private:
    QStringList* FJournal;
};

class TLecteurEssai : public TObjetInterfacable, public virtual ILireBase
{
    CV_CLASSE(TLecteurEssai, TObjetInterfacable)
    CV_INTERFACES(TLecteurEssai, ILireBase)

    explicit TLecteurEssai(QStringList* AJournal) : TObjetInterfacable(TLiberation::ALaDerniereReference), FJournal(AJournal) {}
    bool LireBase(const Ref<INetBaseAffichee>&, const QString& ANomFichier, const Ref<IProgression>&, const QString&,
                  const TypeOptionsLireBase&) override
    {
        *FJournal << QStringLiteral("lire ") + QFileInfo(ANomFichier).fileName();
        if (!Backup.isEmpty()) {
            const QString b = Backup;
            Backup.clear();
            throw EExceptionAbandonPourRecuperationBackup(b, nullptr);
        }
        return Reussi;
    }
    bool Reussi = true;
    QString Backup;

private:
    QStringList* FJournal;
};

// The client's instanciator: installs the closing auxiliary when it has one.
class TInstanciateurEssai : public TInstanciateurGestionNetBaseAffichee
{
    CV_CLASSE(TInstanciateurEssai, TInstanciateurGestionNetBaseAffichee)
    using TInstanciateurGestionNetBaseAffichee::TInstanciateurGestionNetBaseAffichee;

    Ref<IGestionFermetureBase> Fermeture;
    Ref<ILireBase> Lecteur;

protected:
    void ConfigurerGestionnaire(const Ref<IIHMGestionFichier>&, const Ref<IListeNetBasesAffichage>&,
                                TGestionnaireNetBaseAffichee* AGestionnaire) override
    {
        AGestionnaire->AuxGestionFermetureBase = Fermeture;
        AGestionnaire->AuxLireBase = Lecteur;
    }
};

class GestionnaireNetBaseAffichee : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Liste = Nouveau<TListeEssai>(&Journal);
        RefListe = Ref<IListeNetBasesAffichage>(Liste);
        Instanciateur = Nouveau<TInstanciateurEssai>(RefListe, nullptr);
        TSingletonDictionnaireExtensions::AjouterExtension(IInstanciateurGestionNetBaseAffichee::IID,
                                                           Ref<IInterface>(static_cast<IInterface*>(
                                                               static_cast<IInstanciateurGestionNetBaseAffichee*>(Instanciateur))));
    }
    void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionNetBaseAffichee::IID); }

    TNetBaseEssai* Afficher()
    {
        Liste->CreerNetBase(0);
        return static_cast<TNetBaseEssai*>(ObjetDe(Liste->Base.Get()));
    }

    QStringList Journal;
    TListeEssai* Liste = nullptr;
    Ref<IListeNetBasesAffichage> RefListe;
    TInstanciateurEssai* Instanciateur = nullptr;
};

} // namespace

TEST_F(GestionnaireNetBaseAffichee, ClosingWithoutDisplayedBaseAsksNothing)
{
    Instanciateur->Fermeture = NouveauRef<IGestionFermetureBase, TFermetureEssai>(&Journal);
    EXPECT_TRUE(FermerBaseAffichee(false, nullptr));
    EXPECT_TRUE(FermerBaseAfficheeSansConfirmation(true, nullptr));
    EXPECT_TRUE(Journal.isEmpty());
}

TEST_F(GestionnaireNetBaseAffichee, ConfirmationAndClose)
{
    struct TCas
    {
        const char* Nom;
        bool AvecConfirmation;
        bool Accepte;
        bool NePasEcrire;
        bool BaseAccepte;
        bool Resultat;
        QStringList Attendu;
        bool BaseGardee;
    };
    const TCas cas[] = {
        {"refused confirmation keeps the base", true, false, false, true, false, {"confirmer 0"}, true},
        {"agreed", true, true, false, true, true, {"confirmer 0", "fermer 1", "invalider", "apres 1", "oublier"}, false},
        {"agreed without user parameters", true, true, true, true, true, {"confirmer 0", "fermer 0", "invalider", "apres 0", "oublier"}, false},
        {"a base whose close refuses is still forgotten", true, true, false, false, false, {"confirmer 0", "fermer 1", "oublier"}, false},
        {"no closing auxiliary: closed without asking", false, false, false, true, true, {"fermer 1", "invalider", "oublier"}, false},
    };
    for (const TCas& c : cas) {
        Journal.clear();
        auto* fermeture = Nouveau<TFermetureEssai>(&Journal);
        fermeture->Accepte = c.Accepte;
        fermeture->NePasEcrire = c.NePasEcrire;
        Instanciateur->Fermeture = c.AvecConfirmation ? Ref<IGestionFermetureBase>(fermeture) : nullptr;
        if (!c.AvecConfirmation)
            Liberer(fermeture);
        Afficher()->AccepteFermeture = c.BaseAccepte;
        EXPECT_EQ(FermerBaseAffichee(false, nullptr), c.Resultat) << c.Nom;
        EXPECT_EQ(Journal, c.Attendu) << c.Nom;
        EXPECT_EQ(bool(Liste->Base), c.BaseGardee) << c.Nom;
        Liste->Base = nullptr;
    }
}

TEST_F(GestionnaireNetBaseAffichee, OpeningAfterARefusedCloseAnswers2AndReadsNothing)
{
    auto* fermeture = Nouveau<TFermetureEssai>(&Journal);
    fermeture->Accepte = false;
    Instanciateur->Fermeture = Ref<IGestionFermetureBase>(fermeture);
    Instanciateur->Lecteur = NouveauRef<ILireBase, TLecteurEssai>(&Journal);
    Afficher();
    TBaseXi* base = nullptr;
    QStringList traces;
    EXPECT_EQ(OuvrirBaseAffichee(QStringLiteral("/nulle/part.orb"), nullptr, QString(), {}, base, traces), 2);
    EXPECT_EQ(Journal, QStringList{"confirmer 0"});
    EXPECT_TRUE(Liste->Base);
}

TEST_F(GestionnaireNetBaseAffichee, ReadingABase)
{
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("base.orb"));
    const QString backup = dossier.filePath(QStringLiteral("secours.orb"));
    for (const QString& f : {fichier, backup}) {
        QFile q(f);
        ASSERT_TRUE(q.open(QIODevice::WriteOnly));
    }
    TGestionnaireNetBaseAffichee gestionnaire(RefListe, nullptr);
    QStringList traces;
    // Without reader: refused before anything is made.
    try {
        gestionnaire.LireBase(fichier, traces, QString(), {});
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Aucun lecteur de base installé"));
    }
    auto* lecteur = Nouveau<TLecteurEssai>(&Journal);
    gestionnaire.AuxLireBase = Ref<ILireBase>(lecteur);

    // A missing file: the emptied base is forgotten, the reader never called.
    try {
        gestionnaire.LireBase(dossier.filePath(QStringLiteral("absente.orb")), traces, QString(), {});
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Fichier inexistant ou inacessible (%1)").arg(dossier.filePath(QStringLiteral("absente.orb"))));
    }
    EXPECT_EQ(Journal, (QStringList{"vider", "oublier"}));

    // Read with the business messages off, then on again.
    Journal.clear();
    EXPECT_TRUE(gestionnaire.LireBase(fichier, traces, QString(), {TypeOptionLireBase::OLB_DesactiverMessagesMetiersBase}));
    EXPECT_EQ(Journal, (QStringList{"messages 0", "lire base.orb", "messages 1"}));
    EXPECT_EQ(traces, QStringList{"trace"});
    EXPECT_TRUE(Liste->Base);

    // A reader that gives up for a backup: closed, then the backup is read.
    Liste->Base = nullptr;
    Journal.clear();
    lecteur->Backup = backup;
    EXPECT_TRUE(gestionnaire.LireBase(fichier, traces, QString(), {}));
    EXPECT_EQ(Journal, (QStringList{"lire base.orb", "vider", "oublier", "lire secours.orb"}));

    // A failed read empties and forgets the base.
    Liste->Base = nullptr;
    Journal.clear();
    lecteur->Reussi = false;
    EXPECT_FALSE(gestionnaire.LireBase(fichier, traces, QString(), {}));
    EXPECT_EQ(Journal, (QStringList{"lire base.orb", "vider", "oublier"}));
}

TEST_F(GestionnaireNetBaseAffichee, WithoutInstanciatorOrUnpacker)
{
    EXPECT_THROW(DecompacterBaseAffichee(QStringLiteral("x.zip"), {}), Exception) << "no unpacker installed";
    TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionNetBaseAffichee::IID);
    EXPECT_FALSE(FermerBaseAffichee(false, nullptr));
    EXPECT_FALSE(FermerBaseAfficheeSansConfirmation(false, nullptr));
    EXPECT_THROW(EnregistrerBaseAffichee(nullptr), Exception);
    EXPECT_THROW(IdentifiantConnexionServeurDonnees(), Exception);
    TIHMGestionFichierDefaut ihm;
    QString nom;
    EXPECT_THROW(ihm.ChoisirFichierBasePourSauvegarde(nom, QStringLiteral(".orb"), QString(), QString(), 0), Exception);
    SetUp();
}
