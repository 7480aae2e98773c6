// The dispatcher of user-base subscribers and the refresher of a screen.

#include "admin/net/AbonneNotifModificationsBaseUTI.h"
#include "admin/net/GestionAbonnementsBaseUtilisateurs.h"

#include "tests/admin/net/SupportBaseUTI.h"

#include <memory>

namespace {

// The user-base manager as the dispatcher sees it: the base it holds now,
// and the invoker of the creation event.
class TSourceEssai : public TObjetInterfacable, public virtual ISourceBaseUtilisateurs
{
    CV_CLASSE(TSourceEssai, TObjetInterfacable)
    CV_INTERFACES(TSourceEssai, ISourceBaseUtilisateurs)

public:
    TSourceEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    ~TSourceEssai() override { Liberer(Invocateurs); }
    TBaseXiUTI* BaseXiUTI() override { return Base ? Base->Xi : nullptr; }
    TNetBaseUTI* NetBaseUTI() override { return Base ? Base->Net : nullptr; }
    TGestionnaireInvocateursMultiples* InvocateursEvenements() override { return Invocateurs; }

    void Charger()
    {
        Base = std::make_unique<BaseUTI>();
        TAbonneNotifModificationsBaseUTI::Creer(Base->Xi, Base->Net);
        Invocateurs->GetInvocateur<TEvenementCreationBaseUtilisateurs>()->Invocateur()(Base->Xi, Base->Net);
    }

    std::unique_ptr<BaseUTI> Base;
    TGestionnaireInvocateursMultiples* Invocateurs = Nouveau<TGestionnaireInvocateursMultiples>();
};

class TEcranEssai : public TObjetInterfacable, public virtual IActualisable
{
    CV_CLASSE(TEcranEssai, TObjetInterfacable)
    CV_INTERFACES(TEcranEssai, IActualisable)

public:
    TEcranEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void Actualiser() override { ++Actualisations; }
    int Actualisations = 0;
};

struct Abonnements : ::testing::Test
{
    TSourceEssai* Source = Nouveau<TSourceEssai>();
    Ref<ISourceBaseUtilisateurs> SourceRef{Source};
    TEcranEssai* Ecran = Nouveau<TEcranEssai>();
    Ref<IActualisable> EcranRef{Ecran};

    TGestionEvenementsBaseUtilisateurs* NouveauDispatcheur()
    {
        return Nouveau<TGestionEvenementsBaseUtilisateurs>(
            SourceRef, NouveauRef<IInstanciateurAbonneEvenementsBaseUtilisateurs, TInstanciateurActualisateurSurToutEvevement>(EcranRef));
    }
    TAbonneActualisateurSurToutEvevement* Abonne() const
    {
        return Source->Base ? Source->Base->Xi->GetObjetParClasse<TAbonneActualisateurSurToutEvevement>() : nullptr;
    }
    Cardinal AbonnesNotifications() const
    {
        return Source->Base->Net->GestionnaireEvenements()->GetInvocateur<Ref<INotifieurCSModificationsBaseUTI>>()->NombreAbonnes();
    }
    Ref<INotifieurCSDiffusionModificationsBaseUTI> Serveur() const
    {
        return Source->Base->Net->GestionnaireEvenements()->GetInvocateur<Ref<INotifieurCSDiffusionModificationsBaseUTI>>()->Invocateur();
    }
};

TEST_F(Abonnements, BaseDejaChargeeOuChargeeApres)
{
    Source->Charger();
    TGestionEvenementsBaseUtilisateurs* d = NouveauDispatcheur();
    EXPECT_NE(Abonne(), nullptr);
    EXPECT_EQ(AbonnesNotifications(), 1u);
    Liberer(d);
    EXPECT_EQ(Abonne(), nullptr);
    EXPECT_EQ(AbonnesNotifications(), 0u);

    Source->Base.reset();
    d = NouveauDispatcheur();
    EXPECT_EQ(Abonne(), nullptr);
    Source->Charger();
    EXPECT_NE(Abonne(), nullptr);
    Liberer(d);
}

TEST_F(Abonnements, LEcranSActualiseAChaqueChangement)
{
    Source->Charger();
    TGestionEvenementsBaseUtilisateurs* d = NouveauDispatcheur();
    TypeUtilisateur u;
    Source->Base->Xi->Utilisateurs()->InitialiserEnregistrement(u);
    u.Ident = 7;
    u.Nom = u"U"_s;
    u.LoginUtilisateur = TypeLoginChiffre::Create(u"u"_s);
    Serveur()->SurModificationUtilisateur(TypeGenreModifBU::GM_Creation, u);
    const int apresCreation = Ecran->Actualisations;
    EXPECT_GT(apresCreation, 0);
    TypeServeurDonnees s;
    Source->Base->Xi->ServeursDonnees()->InitialiserEnregistrement(s);
    s.Ident = 3;
    s.GUID = u"{S}"_s;
    s.NomSysteme = u"S"_s;
    Serveur()->SurModificationServeurDonnees(TypeGenreModifBU::GM_Creation, s, TypeEtatServeur::ES_Lance);
    EXPECT_GT(Ecran->Actualisations, apresCreation);
    // A table the screen does not follow.
    const int avant = Ecran->Actualisations;
    Serveur()->SurModificationModeleServeurDonnees(TypeGenreModifBU::GM_Creation, TypeModeleServeurDonnees{1, u"M"_s});
    EXPECT_EQ(Ecran->Actualisations, avant);
    Liberer(d);
    Serveur()->SurSuppressionUtilisateur(7);
    EXPECT_EQ(Ecran->Actualisations, avant);
}

TEST_F(Abonnements, UneBaseDetruiteAvantLeDispatcheur)
{
    Source->Charger();
    TGestionEvenementsBaseUtilisateurs* d = NouveauDispatcheur();
    Source->Base.reset();
    Liberer(d);
    SUCCEED();
}

} // namespace
