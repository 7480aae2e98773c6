// The user base object: its tables in creation order, the defaults of a new
// base, the accessors with and without a registered manager, and the wire
// indexes of its services.

#include "SupportBaseUtilisateurs.h"

#include "admin/ServicesBaseUtilisateurs.h"

using namespace essai_uti;

namespace {

TEST_F(BaseUtilisateurs, OrdreDeCreationDesTables)
{
    QStringList classes;
    for (TXiClientServeur_* t : Base->Tables())
        classes << t->ClassName();
    EXPECT_EQ(classes, QStringList({"TXiModeleServeurDonnees", "TXiO365", "TXiGroupeUtilisateurs", "TXiServeurDonnees",
                                    "TXiServeurSecondaire", "TXiUtilisateur", "TXiAffectationUtilisateur",
                                    "TXiModeleAffectationUtilisateur"}));
    EXPECT_EQ(Base->GetTable<TXiUtilisateur>(), Base->Utilisateurs());
    EXPECT_EQ(Base->Groupes()->O365(), Base->ComptesO365());
    EXPECT_EQ(Base->Utilisateurs()->O365(), Base->ComptesO365());
    EXPECT_EQ(Base->Parametres(), QList<TParametresBase*>({Base->ParametresSaisieMotsDePasse()}));
    EXPECT_EQ(Base->Requetes().size(), 3);
    // The references to the Office 365 accounts resolve.
    TypeUtilisateur u;
    Base->Utilisateurs()->InitialiserEnregistrement(u);
    u.LoginUtilisateur = TypeLoginChiffre::Create(QStringLiteral("x"));
    u.NumeroO365 = 5;
    EXPECT_ANY_THROW(Base->Utilisateurs()->Creer(u));
}

TEST_F(BaseUtilisateurs, ValeursParDefaut)
{
    EXPECT_EQ(Base->ParametresSaisieMotsDePasse()->GetTailleMinMotDePasse(), 0);
    Base->InitialiserBaseVide();
    EXPECT_EQ(Base->ParametresSaisieMotsDePasse()->GetTailleMinMotDePasse(), 8);
}

class TGestionnaireEssai : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs
{
    CV_CLASSE(TGestionnaireEssai, TObjetInterfacable)
    CV_INTERFACES(TGestionnaireEssai, IGestionBaseUtilisateurs)

    explicit TGestionnaireEssai(TBaseXiUTI* ABase) : TObjetInterfacable(TLiberation::ALaDerniereReference), FBase(ABase) {}
    TBaseXiUTI* BaseXiUTI() override { return FBase; }
    Boolean BaseUTICreee() override { return FBase != nullptr; }

    TBaseXiUTI* FBase;
};

TEST_F(BaseUtilisateurs, Accesseurs)
{
    auto tous = [] {
        return QList<const void*>({GetBaseXiUTI(), GetTableServeursDonneesUTI(), GetTableServeursSecondairesUTI(),
                                   GetTableGroupesUtilisateursUTI(), GetTableUtilisateursUTI(),
                                   GetTableAffectationsUtilisateursUTI()});
    };
    const QList<const void*> aucun(6, nullptr);
    EXPECT_FALSE(GetGestionnaireBaseUtilisateurs());
    EXPECT_EQ(tous(), aucun);

    auto gestionnaire = NouveauRef<IGestionBaseUtilisateurs, TGestionnaireEssai>(nullptr);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, gestionnaire);
    EXPECT_TRUE(GetGestionnaireBaseUtilisateurs());
    EXPECT_EQ(tous(), aucun);
    static_cast<TGestionnaireEssai*>(ObjetDe(gestionnaire.Get()))->FBase = Base;
    EXPECT_EQ(tous(), QList<const void*>({Base, Base->ServeursDonnees(), Base->ServeursSecondaires(), Base->Groupes(),
                                          Base->Utilisateurs(), Base->Affectations()}));
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    EXPECT_EQ(tous(), aucun);
}

TEST(ServicesBaseUtilisateurs, IndicesSurLeReseau)
{
    // The three operations of IInterface come first.
    EXPECT_EQ((IndiceOperation<IServiceServeurDonnees, &IServiceServeurDonnees::Creer>()), 3);
    EXPECT_EQ((IndiceOperation<IServiceServeurDonnees, &IServiceServeurDonnees::SupprimerAssociationPosteHote>()), 3 + 14);
    EXPECT_EQ((IndiceOperation<IServiceServeurDonnees, &IServiceServeurDonnees::Supprimer>()), 3 + 17);
    EXPECT_EQ((IndiceOperation<IServiceServeurDonnees, &IServiceServeurDonnees::AppliquerUnModele>()), 3 + 19);
    EXPECT_EQ((IndiceOperation<IServiceUtilisateur, &IServiceUtilisateur::SupprimerTableau>()), 3 + 25);
    EXPECT_EQ((IndiceOperation<IServiceGroupeUtilisateurs, &IServiceGroupeUtilisateurs::SupprimerTableau>()), 3 + 10);
    EXPECT_EQ((IndiceOperation<IServiceServeurSecondaire, &IServiceServeurSecondaire::SupprimerTableau>()), 3 + 15);
    EXPECT_EQ((IndiceOperation<IServiceAffectationUtilisateur,
                               &IServiceAffectationUtilisateur::RetirerTableauUtilisateursDuGroupe>()), 3 + 5);
}

template <class I>
void VerifierDescription(const char* AGuid, QStringList ANoms)
{
    const TDescriptionInterface d = DescriptionInterface<I>();
    EXPECT_EQ(d.Guid, TGUID::FromString(QString::fromLatin1(AGuid))) << AGuid;
    QStringList noms;
    for (const auto& m : d.Methodes)
        noms << m.Nom;
    EXPECT_EQ(noms.mid(0, ANoms.size()), ANoms) << AGuid;
    // Every parameter type has what the proxies need to carry it.
    const Ref<IInfoServiceInvocable> info = CreerInfoServiceInvocable<I>();
    EXPECT_EQ(info->GetNombreMethodes(), NombreOperations<I>()) << AGuid;
}

TEST(ServicesBaseUtilisateurs, Descriptions)
{
    VerifierDescription<IServiceUtilisateur>("{962FC43B-DBEB-4C81-901F-C9CC16B65FCD}",
                                             {"Creer", "ModifierCivilite", "ModifierNom", "ModifierPrenom"});
    VerifierDescription<IServiceGroupeUtilisateurs>("{CB0D3342-BFD7-4E40-BF10-0431D89D0CD8}",
                                                    {"Creer", "CreerAvecOrigineCreation", "DupliquerTableau"});
    VerifierDescription<IServiceServeurDonnees>("{BDA51CA6-C2B0-4474-AC85-D051EC15A47E}", {"Creer", "CreerSansNom"});
    VerifierDescription<IServiceServeurSecondaire>("{F8ACB6FC-5761-41FD-ABA9-C9E725C5EE16}", {"Creer", "CreerAvecGUID"});
    VerifierDescription<IServiceModeleServeurDonnees>("{3108EDBA-CA85-4D45-BB11-67E21C18FD82}",
                                                      {"Creer", "CreerDepuisServeurDonnees"});
    VerifierDescription<IServiceModeleAffectationUtilisateur>("{871477B7-23AF-4902-8E7B-100F92A6D440}",
                                                              {"Supprimer", "AffecterUtilisateurAuGroupe"});
    VerifierDescription<IServiceImportBaseUtilisateurs>("{03638431-D4AB-4983-9913-2CD19A3CC7D0}",
                                                        {"RecupererDonnees", "FusionnerDonnees"});
    VerifierDescription<IServiceEtatServeurDonnees>("{A3D81DBA-1D83-4D69-9125-967F96BBC9F6}",
                                                    {"ServeurDonneesArrete", "ServeurDonneesLance", "ServeurDonneesEnService"});
    VerifierDescription<IServiceAffectationUtilisateur>("{5C1E8B4A-7D2F-4E36-9A81-3B6F0D2C9E47}",
                                                        {"Supprimer", "SupprimerTableau", "AffecterUtilisateurAuGroupe"});
}

} // namespace
