#include "ApplicationEssai.h"

#include "app/application/ApplicationClientGraphique.h"

#include "app/core/InformationApplication.h"
#include "app/core/LigneDeCommande.h"
#include "app/core/RapportErreur.h"

#include <QDir>

#include "CommunProduits/Affichage/GestionSkin.h"

namespace {

using namespace essai_application;

class TClientEssai : public TApplicationClientGraphique
{
    CV_CLASSE(TClientEssai, TApplicationClientGraphique)
public:
    TClientEssai()
        : TApplicationClientGraphique(NouveauRef<IInformationApplication, TInformationApplicationOB>(
                                          TypeGenreApplicationCalvern::GAC_Client, TypeVersion{{3, 2, 1}}),
                                      nullptr)
    {
    }
    void Run() override {}
    void TypeUtilisateursParent(Byte& ATypeUsers, QString& ALogin) { TApplicationClientGraphique::TypeUtilisateursInfosDynamiques(ATypeUsers, ALogin); }
};

QStringList InterfacesPresentes()
{
    QStringList presentes;
    const QList<QPair<QString, TGUID>> cles{{QStringLiteral("IGestionSkin"), IGestionSkin::IID},
                                            {QStringLiteral("IMoteurAffichage"), IMoteurAffichage::IID},
                                            {QStringLiteral("IMoteurAffichageParametre"), IMoteurAffichageParametre::IID},
                                            {QStringLiteral("IUtilitaireMoteurAffichageParametreSecondaire"),
                                             IUtilitaireMoteurAffichageParametreSecondaire::IID},
                                            {QStringLiteral("IMoteurAffichageParametresPref"), IMoteurAffichageParametresPref::IID}};
    for (const auto& [nom, guid] : cles) {
        Ref<IInterface> i;
        if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions()->TryGetNonType(guid, i))
            presentes << nom;
    }
    return presentes;
}

TEST(ApplicationClientGraphique, LancementPuisFinalisation)
{
    DefinirRacineCommune(RacineCommuneParDefaut());
    Application()->Reprendre();
    auto* a = Nouveau<TClientEssai>();
    a->Initialize();
    EXPECT_EQ(InterfacesPresentes(), QStringList{QStringLiteral("IGestionSkin")});
    a->LancerApplication();
    EXPECT_EQ(InterfacesPresentes().size(), 5);
    EXPECT_EQ(Application()->ActionUpdateDelay(), 1500);
    Ref<IMoteurAffichage> moteur = TSingletonDictionnaireExtensions::Get<IMoteurAffichage>();
    TCVGroupesDeTravail* groupes = moteur->GetGroupesDeTravail();
    QStringList cles;
    for (Integer i = 0; i < groupes->Nombre(); ++i)
        cles << groupes->GetItemFromIndex(i)->ID;
    EXPECT_EQ(cles, ClesGroupesDeTravailClient());
    // The composition is in the work groups' dictionary for the portions.
    EXPECT_EQ(groupes->Objets()->Get<TCVCompositionAffichage>(), moteur->GetComposition());
    moteur = Ref<IMoteurAffichage>();
    Byte types = 0;
    QString login;
    a->TypeUtilisateursParent(types, login);
    EXPECT_EQ(types, 0);
    a->Finalize();
    EXPECT_EQ(InterfacesPresentes(), QStringList());
    Liberer(a);
}

} // namespace

namespace {

class TRapportsNotes : public TObjetInterfacable, public virtual IGestionRapportErreur
{
    CV_CLASSE(TRapportsNotes, TObjetInterfacable)
    CV_INTERFACES(TRapportsNotes, IGestionRapportErreur)
public:
    TRapportsNotes() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void GererException(TObject*, Exception* E) override { Messages << E->Message(); }
    void AjouterFournisseur(const Ref<IFournisseurInformationsRapportErreur>& AFournisseur) override { Fournisseurs << AFournisseur; }
    void EnleverFournisseur(const Ref<IFournisseurInformationsRapportErreur>& AFournisseur) override { Fournisseurs.removeAll(AFournisseur); }
    QStringList Messages;
    QList<Ref<IFournisseurInformationsRapportErreur>> Fournisseurs;
};

TEST(ApplicationClientGraphique, ExceptionDeLaBoucleAuxRapportsEtAdresseCourante)
{
    DefinirRacineCommune(RacineCommuneParDefaut());
    Application()->Reprendre();
    auto rapports = NouveauRef<TRapportsNotes>();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionRapportErreur::IID, Ref<IInterface>(Ref<IGestionRapportErreur>(rapports.Get())));
    auto* a = Nouveau<TClientEssai>();
    a->Initialize();
    a->LancerApplication();
    // The engine's provider tells the reports which display was shown.
    ASSERT_EQ(rapports->Fournisseurs.size(), 1);
    QMap<QString, QString> infos;
    rapports->Fournisseurs.first()->AjouterInformations(infos);
    EXPECT_TRUE(infos.contains(QStringLiteral("AffichageCourant")));
    try {
        throw Exception(QStringLiteral("panne dans la boucle"));
    } catch (...) {
        Application()->HandleException(nullptr);
    }
    EXPECT_EQ(rapports->Messages, QStringList{QStringLiteral("panne dans la boucle")});
    a->Finalize();
    EXPECT_TRUE(rapports->Fournisseurs.isEmpty());
    Liberer(a);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionRapportErreur::IID);
}

TEST(ApplicationClientGraphique, TitreLanceADistance)
{
    DefinirRacineCommune(RacineCommuneParDefaut());
    auto* a = Nouveau<TClientEssai>();
    a->Initialize();
    const QString titre = a->StrTitreApplicationOB();
    EXPECT_FALSE(titre.contains(QStringLiteral("distance")));
    TLigneDeCommande::DefinirParametres({QStringLiteral("programme"), QStringLiteral("-CopieLocale")});
    EXPECT_EQ(a->StrTitreApplicationOB(), titre + QStringLiteral(" - Lancé à distance"));
    TLigneDeCommande::DefinirParametres({});
    EXPECT_FALSE(TApplicationOB::EstSurDisqueDistant(QDir::tempPath()));
    a->Finalize();
    Liberer(a);
}

} // namespace

#include "app/display/EcranPrincipalCalvern.h"

#include "CommunProduits/Affichage/I_MessageSimple.h"

namespace {

class TListeBasesScenario : public TObjetInterfacable, public virtual IListeNetBasesEcran
{
    CV_CLASSE(TListeBasesScenario, TObjetInterfacable)
    CV_INTERFACES(TListeBasesScenario, IListeNetBasesEcran)
public:
    TListeBasesScenario() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void AbonnerEvenementsBase(const TEvenementBaseEcranEvent& AEvenement) override { Abonnes.append(AEvenement); }
    void DesabonnerEvenementsBase(const TEvenementBaseEcranEvent& AEvenement) override { Abonnes.removeAll(AEvenement); }
    bool BaseChargee() override { return true; }
    bool ModeExclusifPermis() override { return false; }
    QList<TEvenementBaseEcranEvent> Abonnes;
};

TEST(ApplicationClientGraphique, FenetreDuClientALOuvertureDeLaBase)
{
    DefinirRacineCommune(RacineCommuneParDefaut());
    Application()->Reprendre();
    auto* a = Nouveau<TClientEssai>();
    a->Initialize();
    a->LancerApplication();
    // Messages (the screen check's) are noted, never shown.
    QStringList messages;
    TSingletonDictionnaireExtensions::Get<IPileGestionMessageSimple>()->Empiler(NouveauRef<IGestionMessageSimple, TGestionMessageSimpleCallback>(
        [&](const QString& AMessage, const QString&, Byte) { messages << AMessage; return Integer(1); },
        [&](const QString& AMessage, const QString&, Byte) { messages << AMessage; }, false));
    auto liste = NouveauRef<TListeBasesScenario>();
    TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBasesEcran::IID, Ref<IInterface>(Ref<IListeNetBasesEcran>(liste.Get())));
    auto* fenetre = Nouveau<TEcranPrincipalMinimal>();
    fenetre->SetBounds(0, 0, 1200, 800);
    fenetre->Show();
    ASSERT_EQ(liste->Abonnes.size(), 1);
    liste->Abonnes.first()(nullptr, TypeEvenementBaseEcran::evt_FinLectureBase);
    QStringList montres;
    for (TGraphicTab* onglet : fenetre->GroupeDeTravail()->Onglets())
        montres.prepend(onglet->Objet()->ID);
    EXPECT_EQ(montres, ClesGroupesDeTravailClient());
    EXPECT_EQ(fenetre->ModeCadre(), 0);
    liste->Abonnes.first()(nullptr, TypeEvenementBaseEcran::evt_AvantFermetureBase);
    EXPECT_TRUE(fenetre->Logo()->Visible());
    Liberer(fenetre);
    EXPECT_TRUE(liste->Abonnes.isEmpty());
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBasesEcran::IID);
    a->Finalize();
    EXPECT_EQ(InterfacesPresentes(), QStringList());
    Liberer(a);
    Application()->Reprendre();
}

} // namespace
