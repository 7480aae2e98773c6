// A base in server mode and a client base read from the same bytes: the
// server's committed commands, broadcast to the client, keep both equal,
// and the server's file, with its appended commands, reads back as its
// memory.

#include "BaseCommandes.h"

#include <QTemporaryDir>

namespace {

// Hands the commands marked for broadcast to the client's reader, as the
// notification order does.
class TDiffusionEssai : public TObjetInterfacable, public virtual INotifiantCommandesModifications
{
    CV_CLASSE(TDiffusionEssai, TObjetInterfacable)
    CV_INTERFACES(TDiffusionEssai, INotifiantCommandesModifications)

    explicit TDiffusionEssai(TNetBaseTrans* AClient) : TObjetInterfacable(TLiberation::ALaDerniereReference), Client(AClient) {}
    void NotifierCommandes(const QList<TypeCommandeSerialisee>& ACommandes, const TGUID&) override
    {
        QByteArray flux;
        for (const TypeCommandeSerialisee& c : ACommandes)
            if (c.Actions.Contient(TypeActionCommandeSerialisee::ACS_DiffusionClient))
                flux.append(QByteArray(c.Flux));
        ++Lots;
        Client->LireCommandes(flux, false);
    }

    TNetBaseTrans* Client;
    Integer Lots = 0;
};

TypeSalle Salle(const QString& ANom, Integer AValeur)
{
    TypeSalle s;
    s.Nom = ANom;
    s.Valeur = AValeur;
    return s;
}

void Modifier(Base& ABase, Cardinal ANumero, const QString& ANom, Integer AValeur)
{
    TypeSalle s = ABase.Salles()->Lire(ANumero);
    s.Nom = ANom;
    s.Valeur = AValeur;
    ABase.Salles()->Modifier(ANumero, s);
}

TEST(ServeurClient, TheClientFollowsTheServerAndTheFileReadsBackAsMemory)
{
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(u"serveur.orb"_s);
    Base serveur;
    ASSERT_FALSE(serveur.Net->CreerBase(nom));
    serveur.Xi->Parametres->SetTitre(u"départ"_s);
    serveur.Net->EcrireBaseDansFichiers();

    Base client;
    ASSERT_FALSE(client.LireFlux(serveur.Flux()));
    ASSERT_EQ(client.Flux(), serveur.Flux());

    const Ref<TDiffusionEssai> diffusion = NouveauRef<TDiffusionEssai>(client.Net);
    serveur.Net->SetModeServeur(true);
    serveur.Net->SetNotifiant(Ref<INotifiantCommandesModifications>(diffusion.Get()));

    auto transaction = [&](const std::function<void()>& AScript, bool AValider = true) {
        const Ref<ITransactionBase> t = serveur.Net->DemarrerTransaction(false);
        AScript();
        if (AValider)
            t->Commit();
        else
            t->Rollback();
    };
    // Creations.
    transaction([&] {
        for (const QString& n : {u"A"_s, u"B"_s, u"C"_s, u"D"_s}) {
            TypeSalle s = Salle(n, 1);
            serveur.Salles()->Creer(s);
        }
    });
    // Modifications, deletions, parameters, inside one another.
    transaction([&] {
        const Ref<ITransactionBase> interne = serveur.Net->DemarrerTransaction(false);
        Modifier(serveur, 2, u"B modifiée"_s, 7);
        serveur.Salles()->Supprimer({1, 3});
        interne->Commit();
        serveur.Xi->Parametres->SetDuree(45);
        serveur.Xi->Parametres->SetTitre(u"été"_s);
    });
    // Thrown away on the server: nothing travels.
    transaction(
        [&] {
            TypeSalle s = Salle(u"jamais"_s, 0);
            serveur.Salles()->Creer(s);
            serveur.Xi->Parametres->SetDuree(1);
        },
        false);
    // A simulation inside a real change is rolled back alone.
    transaction([&] {
        TypeSalle s = Salle(u"E"_s, 5);
        serveur.Salles()->Creer(s);
        const Ref<ITransactionBase> simulation = serveur.Net->DemarrerTransaction(true);
        serveur.Salles()->Supprimer({2});
        simulation->Rollback();
    });
    // Without a transaction, a change is committed at once.
    Modifier(serveur, 4, u"D seule"_s, 2);
    // A notification travels with the rest (this client skips it).
    serveur.Net->AjouterNotification(TGUID::FromString(u"{0A0B0C0D-0000-4000-8000-000000000002}"_s), 3, QByteArray(), 0);

    EXPECT_EQ(diffusion->Lots, 5);
    // E took the number A left.
    EXPECT_EQ(serveur.Noms(), (QStringList{u"E"_s, u"B modifiée"_s, u"D seule"_s}));
    EXPECT_EQ(client.Noms(), serveur.Noms());
    EXPECT_EQ(client.Xi->Parametres->Duree(), 45);
    EXPECT_EQ(client.Xi->Parametres->Titre(), u"été"_s);
    EXPECT_EQ(client.Net->Notifications()->NotificationsIgnorees(), 1);
    EXPECT_EQ(essai::Hex(client.Flux()), essai::Hex(serveur.Flux()));

    // The file: the base as created, then the appended commands.
    const QByteArray memoire = serveur.Flux();
    const QStringList noms = serveur.Noms();
    serveur.Net->Fermer();
    Base relue;
    ASSERT_FALSE(relue.Net->LireBaseDepuisFichiers(nom));
    EXPECT_EQ(relue.Noms(), noms);
    EXPECT_EQ(relue.Xi->Parametres->Titre(), u"été"_s);
    EXPECT_EQ(essai::Hex(relue.Flux()), essai::Hex(memoire));
    relue.Net->Fermer();
}

} // namespace
