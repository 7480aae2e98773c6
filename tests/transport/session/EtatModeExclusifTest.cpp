#include "transport/session/EtatModeExclusif.h"

#include "transport/client/ClientServeur.h"

#include "tests/support/Octets.h"

#include "core/object/DictionnaireExtensions.h"
#include "core/serialization/FormateurBinaire.h"

#include <gtest/gtest.h>

using namespace essai;

namespace {

using GAC = TypeGenreApplicationCalvern;

QByteArray Contenu(TOrdreReseau* AOrdre)
{
    TMemoryStream flux;
    const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
    AOrdre->Serialiser(f.Get(), TFSTout::Format());
    return QByteArray(static_cast<const char*>(flux.Memory()), qsizetype(flux.Size()));
}

template <class T>
void Relire(const QByteArray& AOctets, T& AOrdre)
{
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.constData(), AOctets.size());
    flux.SetPosition(0);
    const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
    AOrdre.Deserialiser(f.Get(), TFSTout::Format());
}

// Records what every event says, as "F"/"N" (filtered or not) + values.
class TAbonneEssai : public TAbonneChangementModeExclusif
{
    CV_CLASSE(TAbonneEssai, TAbonneChangementModeExclusif)

    TAbonneEssai(TGestionnaireInvocateursMultiples* AGestion, QStringList* AJournal)
        : TAbonneChangementModeExclusif(AGestion, 0x0F), FJournal(AJournal)
    {
    }
    void SurChangementModeExclusif(bool AMode, GAC AGenre, Integer AIdent, bool AValidees, TypeActionExclusive, Integer, Cardinal) override
    {
        FJournal->append(QStringLiteral("F mode %1 %2 %3 %4").arg(AMode).arg(Integer(AGenre)).arg(AIdent).arg(AValidees));
    }
    void SurChangementModeExclusifNonFiltre(bool AMode, GAC AGenre, Integer AIdent, bool, TypeActionExclusive, Integer, Cardinal,
                                            bool AVerrouNotif, bool APassage) override
    {
        FJournal->append(QStringLiteral("N mode %1 %2 %3 v%4 p%5").arg(AMode).arg(Integer(AGenre)).arg(AIdent).arg(AVerrouNotif).arg(APassage));
    }
    void SurChangementVerrouModeExclusif(bool AVerrou, GAC AGenre, Integer AIdent) override
    {
        FJournal->append(QStringLiteral("F verrou %1 %2 %3").arg(AVerrou).arg(Integer(AGenre)).arg(AIdent));
    }
    void SurChangementVerrouModeExclusifNonFiltre(bool AVerrou, GAC AGenre, Integer AIdent, bool AVerrouNotif) override
    {
        FJournal->append(QStringLiteral("N verrou %1 %2 %3 v%4").arg(AVerrou).arg(Integer(AGenre)).arg(AIdent).arg(AVerrouNotif));
    }

private:
    QStringList* FJournal;
};

class EtatModeExclusif : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Evenements = Nouveau<TGestionnaireInvocateursMultiples>();
        EvenementsClient = Nouveau<TGestionnaireInvocateursMultiples>();
        EvenementsLogin = Nouveau<TGestionnaireInvocateursMultiples>();
        Objet = Nouveau<TGestionEtatModeExclusifClient>(Evenements, EvenementsClient, EvenementsLogin, [this] { return MonIdent; },
                                                        QList<TAbonneChangementModeExclusif*>{Nouveau<TAbonneEssai>(Evenements, &Journal)});
        Etat = Ref<IManipulationEtatModeExclusif>(Objet);
        Consultation = Ref<IConsultationEtatModeExclusif>(Objet);
    }
    void TearDown() override
    {
        Etat = nullptr;
        Consultation = nullptr;
        Liberer(Evenements);
        Liberer(EvenementsClient);
        Liberer(EvenementsLogin);
    }

public:
    Integer MonIdent = 7;
    QStringList Journal;
    TGestionnaireInvocateursMultiples* Evenements = nullptr;
    TGestionnaireInvocateursMultiples* EvenementsClient = nullptr;
    TGestionnaireInvocateursMultiples* EvenementsLogin = nullptr;
    TGestionEtatModeExclusifClient* Objet = nullptr;
    Ref<IManipulationEtatModeExclusif> Etat;
    Ref<IConsultationEtatModeExclusif> Consultation;
};

} // namespace

TEST(OrdresModeExclusif, GoldenBytes)
{
    auto* mode = Nouveau<TNotifierChangementModeExclusif>();
    const Ref<IOrdreReseau> tenu(mode);
    mode->GenreApplication = GAC::GAC_ServeurDonnees;
    mode->IdentConnexion = -2;
    mode->ModeExclusif = true;
    mode->ModificationsValidees = false;
    mode->Action = TypeActionExclusive::AE_ChangementConnexion;
    mode->IdentClientDemandeur = 0x0102;
    mode->IdentUtilisateurDemandeur = 0xFFFFFFF0u;
    const QByteArray octets = Contenu(mode);
    EXPECT_EQ(octets.size(), 22);
    EXPECT_EQ(Hex(octets), Hex("02 00 00 00 FE FF FF FF 01 00 01 00 00 00 02 01 00 00 F0 FF FF FF"));
    // The enumerations keep their low byte on reading.
    QByteArray haut = octets;
    haut[1] = '\x05';
    TNotifierChangementModeExclusif relu;
    Relire(haut, relu);
    EXPECT_EQ(relu.GenreApplication, GAC::GAC_ServeurDonnees);
    EXPECT_EQ(relu.IdentConnexion, -2);
    EXPECT_TRUE(relu.ModeExclusif);
    EXPECT_EQ(relu.Action, TypeActionExclusive::AE_ChangementConnexion);
    EXPECT_EQ(relu.IdentUtilisateurDemandeur, 0xFFFFFFF0u);
    EXPECT_THROW(Relire(octets.left(21), relu), Exception);

    auto* verrou = Nouveau<TNotifierChangementVerrouModeExclusif>();
    const Ref<IOrdreReseau> tenu2(verrou);
    verrou->GenreApplication = GAC::GAC_Client;
    verrou->IdentConnexion = 9;
    verrou->Verrou = true;
    EXPECT_EQ(Hex(Contenu(verrou)), Hex("01 00 00 00 09 00 00 00 01"));
    // Both classes are rebuilt from the wire.
    EXPECT_NE(dynamic_cast<TNotifierChangementVerrouModeExclusif*>(ObjetDe(OrdresSerialises::Lire(OrdresSerialises::Ecrire(verrou)).Get())),
              nullptr);
    EXPECT_NE(dynamic_cast<TNotifierChangementModeExclusif*>(ObjetDe(OrdresSerialises::Lire(OrdresSerialises::Ecrire(mode)).Get())),
              nullptr);
}

TEST_F(EtatModeExclusif, ChangesAsATable)
{
    Consultation->DeverrouillerNotifications();
    struct Pas
    {
        const char* Nom;
        char Genre;   // 'm' mode, 'v' lock
        bool Valeur;
        GAC Application;
        Integer Ident;
        bool Change;
    };
    const Pas pas[] = {
        {"base mode", 'm', true, GAC::GAC_ServeurDonnees, 3, true},
        {"same base mode", 'm', true, GAC::GAC_ServeurDonnees, 3, false},
        {"base lock", 'v', true, GAC::GAC_ServeurDonnees, 3, true},
        {"base mode while locked: ignored", 'm', false, GAC::GAC_ServeurDonnees, 3, false},
        {"base unlocked", 'v', false, GAC::GAC_ServeurDonnees, 3, true},
        {"the same order now applies", 'm', false, GAC::GAC_ServeurDonnees, 3, true},
        {"client mode of another connection", 'm', true, GAC::GAC_Client, 8, false},
        {"client mode of connection 0", 'm', true, GAC::GAC_Client, 0, false},
        {"client mode of this connection", 'm', true, GAC::GAC_Client, 7, true},
        {"client lock of connection 0", 'v', true, GAC::GAC_Client, 0, true},
        {"client lock of another connection", 'v', false, GAC::GAC_Client, 8, false},
        {"client lock unchanged", 'v', true, GAC::GAC_Client, 7, false},
        {"unknown kind", 'm', true, GAC::GAC_Relais, 7, false},
    };
    for (const Pas& p : pas) {
        Journal.clear();
        const bool change = p.Genre == 'm' ? Etat->ChangerModeExclusif(p.Valeur, p.Application, p.Ident)
                                           : Etat->ChangerVerrouModeExclusif(p.Valeur, p.Application, p.Ident);
        EXPECT_EQ(change, p.Change) << p.Nom;
        EXPECT_EQ(Journal.size(), p.Change ? 2 : 0) << p.Nom << ": " << Journal.join(u',').toStdString();
    }
    EXPECT_FALSE(Consultation->BaseEnModeExclusif());
    EXPECT_TRUE(Consultation->ClientEnModeExclusif());
    EXPECT_TRUE(Consultation->ClientVerrouModeExclusif());
}

TEST_F(EtatModeExclusif, LockedNotificationsAndTheirRelease)
{
    struct Cas
    {
        const char* Nom;
        bool Validees;
        bool Passage;
    };
    const Cas cas[] = {{"left after validating", true, false}, {"left without validating", false, true}};
    for (const Cas& k : cas) {
        Objet->ReinitialiserEtat();
        Journal.clear();
        EXPECT_TRUE(Etat->ChangerModeExclusif(true, GAC::GAC_ServeurDonnees, 3));
        Etat->SetModificationsValidees(k.Validees);
        EXPECT_TRUE(Etat->ChangerModeExclusif(false, GAC::GAC_ServeurDonnees, 3));
        EXPECT_EQ(Journal, (QStringList{QStringLiteral("N mode 1 2 3 v1 p1"), QStringLiteral("N mode 0 2 3 v1 p1")}))
            << k.Nom << ": only the unfiltered subscribers hear";
        Journal.clear();
        EXPECT_EQ(Consultation->DeverrouillerNotifications(), k.Passage) << k.Nom;
        EXPECT_EQ(Objet->NotificationsVerrouillees(), !k.Passage) << k.Nom;
        EXPECT_TRUE(Journal.isEmpty()) << k.Nom << ": everything false, nothing replayed";
    }
}

TEST_F(EtatModeExclusif, ReleaseReplaysTheStateThatIsSet)
{
    Etat->ChangerModeExclusif(true, GAC::GAC_ServeurDonnees, 3);
    Etat->ChangerVerrouModeExclusif(true, GAC::GAC_Client, 7);
    Journal.clear();
    EXPECT_TRUE(Consultation->DeverrouillerNotifications());
    EXPECT_EQ(Journal, (QStringList{QStringLiteral("N mode 1 2 0 v0 p1"), QStringLiteral("F mode 1 2 0 0"),
                                    QStringLiteral("N verrou 1 1 0 v0"), QStringLiteral("F verrou 1 1 0")}));
}

TEST_F(EtatModeExclusif, ResetsOnTcpChangeAndFailedLogin)
{
    struct Cas
    {
        const char* Nom;
        std::function<void(EtatModeExclusif*)> Evenement;
        bool Remis;
    };
    const Cas cas[] = {
        {"TCP activation", [](EtatModeExclusif* t) {
             t->EvenementsClient->GetInvocateur<TEvenementChangementActivationTcp>()->Invocateur()(true);
         }, true},
        {"refused login of the client", [](EtatModeExclusif* t) {
             t->EvenementsLogin->GetInvocateur<TEvenementReponseLogin>()->Invocateur()(
                 true, 7, 0, 0, 0, false, TypeStatutConnexion::DemandeModif, TypeStatutConnexion::NonAutorise,
                 TypeResultatReponseLogin::LoginOk, QString());
         }, true},
        {"accepted login of the client", [](EtatModeExclusif* t) {
             t->EvenementsLogin->GetInvocateur<TEvenementReponseLogin>()->Invocateur()(
                 true, 7, 0, 0, 0, false, TypeStatutConnexion::DemandeModif, TypeStatutConnexion::AutoriseConsult,
                 TypeResultatReponseLogin::LoginOk, QString());
         }, false},
        {"cancelled login of another", [](EtatModeExclusif* t) {
             t->EvenementsLogin->GetInvocateur<TEvenementAnnulationLogin>()->Invocateur()(false, 7);
         }, false},
        {"cancelled login of the client", [](EtatModeExclusif* t) {
             t->EvenementsLogin->GetInvocateur<TEvenementAnnulationLogin>()->Invocateur()(true, 7);
         }, true},
    };
    for (const Cas& k : cas) {
        Objet->ReinitialiserEtat();
        Consultation->DeverrouillerNotifications();
        Etat->ChangerModeExclusif(true, GAC::GAC_ServeurDonnees, 3);
        Etat->ChangerModeExclusif(true, GAC::GAC_Client, 7);
        Journal.clear();
        k.Evenement(this);
        EXPECT_EQ(Consultation->BaseEnModeExclusif(), !k.Remis) << k.Nom;
        EXPECT_EQ(Consultation->ClientEnModeExclusif(), !k.Remis) << k.Nom;
        EXPECT_EQ(Objet->NotificationsVerrouillees(), k.Remis) << k.Nom;
        EXPECT_TRUE(Journal.isEmpty()) << k.Nom << ": nothing is published for a reset";
    }
}

TEST_F(EtatModeExclusif, OrdersActOnTheRegisteredState)
{
    TNotifierChangementModeExclusif ordre;
    ordre.GenreApplication = GAC::GAC_ServeurDonnees;
    ordre.ModeExclusif = true;
    ordre.ModificationsValidees = true;
    ordre.IdentClientDemandeur = 4;
    ordre.IdentUtilisateurDemandeur = 12;
    ordre.Executer(nullptr, {});
    EXPECT_FALSE(Consultation->BaseEnModeExclusif()) << "no state registered: nothing";
    TSingletonDictionnaireExtensions::AjouterExtension(IManipulationEtatModeExclusif::IID, Ref<IInterface>(Etat));
    ordre.Executer(nullptr, {});
    TNotifierChangementVerrouModeExclusif verrou;
    verrou.GenreApplication = GAC::GAC_Client;
    verrou.Verrou = true;
    verrou.Executer(nullptr, {});
    TSingletonDictionnaireExtensions::SupprimerExtension(IManipulationEtatModeExclusif::IID);
    EXPECT_TRUE(Consultation->BaseEnModeExclusif());
    EXPECT_TRUE(Consultation->GetModificationsValidees());
    EXPECT_EQ(Consultation->GetIdentClientDemandeur(), 4);
    EXPECT_EQ(Consultation->GetIdentUtilisateurDemandeur(), 12u);
    EXPECT_TRUE(Consultation->ClientVerrouModeExclusif());
}
