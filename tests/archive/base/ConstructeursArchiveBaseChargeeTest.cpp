#include "archive/base/ConstructeursArchiveBaseChargee.h"
#include "archive/base/UtilitaireParametresBase.h"

#include "archive/zip/EmplacementsAArchiver.h"
#include "compat/zip/Zip.h"
#include "core/object/DictionnaireExtensions.h"
#include "core/xi/I_GestionBaseUtilisateurs.h"
#include "model/OBBaseXi.h"
#include "model/ParametresOB_Proprietes.h"
#include "netbase/client/Instanciateurs.h"

#include "tests/netbase/commandes/BaseCommandes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class TUtilisateurConnecteEssai : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte
{
    CV_CLASSE(TUtilisateurConnecteEssai, TObjetInterfacable)
    CV_INTERFACES(TUtilisateurConnecteEssai, IGestionUtilisateurConnecte)

public:
    TUtilisateurConnecteEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    Cardinal NumeroUtilisateurConnecte() override { return 7; }
    bool PeutDesignerCalendrierParDefaut() override { return false; }
};

class TGestionBaseUtilisateursEssai : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs
{
    CV_CLASSE(TGestionBaseUtilisateursEssai, TObjetInterfacable)
    CV_INTERFACES(TGestionBaseUtilisateursEssai, IGestionBaseUtilisateurs)

public:
    TGestionBaseUtilisateursEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    TBaseXiUTI* BaseXiUTI() override { return nullptr; }
    Boolean BaseUTICreee() override { return false; }
};

TBaseXiOB* NouvelleBaseOB(Integer ARang)
{
    return Nouveau<TBaseXiOB>(ARang, NouveauRef<IGestionUtilisateurConnecte, TUtilisateurConnecteEssai>(), nullptr, nullptr,
                              NouveauRef<IGestionBaseUtilisateurs, TGestionBaseUtilisateursEssai>(), nullptr);
}

// Every genre in a folder of its own, named after its number.
QString SousRepertoireParNumero(Cardinal AGenre)
{
    return QStringLiteral("G%1").arg(AGenre);
}

void Ecrire(const QString& ANom, const QByteArray& AOctets)
{
    QDir().mkpath(QFileInfo(ANom).absolutePath());
    QFile f(ANom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ANom.toStdString();
    f.write(AOctets);
}

QStringList Elements(TConstructeurArchive* AConstructeur)
{
    QStringList r;
    for (const TNoeudXml& n : AConstructeur->DescriptifArchive().DocumentElement().SelectNodes(QStringLiteral("*")))
        r << n.NodeName();
    return r;
}

class ArchiveBaseChargee : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DefinirSousRepertoireGenreFichierExterne(&SousRepertoireParNumero);
        Dossier = Temp.path();
        Base = Dossier + QStringLiteral("/Plan 2024.orb");
        Ecrire(Base, "contenu de la base");
        Ecrire(Dossier + QStringLiteral("/Plan 2024/UTILISATEURS/u1.util"), "u1");
        Xi = NouvelleBaseOB(0);
        Xi->ParametresProprietes()->SetIdentificateurBase(4242u);
        TSetupBaseXi::SetIdentifiant(Xi, QStringLiteral("{GUID-CHARGEE}"));
    }
    void TearDown() override
    {
        Liberer(Xi);
        DefinirSousRepertoireGenreFichierExterne(nullptr);
    }

    QTemporaryDir Temp;
    QString Dossier;
    QString Base;
    TBaseXiOB* Xi = nullptr;
};

} // namespace

TEST_F(ArchiveBaseChargee, LesLocalisationsSelonLesGenresAnnexes)
{
    // The nine attached-document genres, written in the reverse of the
    // order the archive must keep.
    for (Cardinal genre : {31u, 30u, 25u, 29u, 28u, 24u, 22u, 9u, 1u})
        Ecrire(Dossier + QStringLiteral("/Plan 2024/G%1/d.pdf").arg(genre), "d");
    Ecrire(Dossier + QStringLiteral("/Plan 2024/G15/j.log"), "j");
    using K = TypeFichierAnnexeArchive;
    const QString docs[] = {u"DocJoints"_s,       u"DocJointStage"_s,         u"DocJointMatiere"_s,
                            u"DocJointAbsence"_s, u"DocJointRetard"_s,        u"DocJointDispense"_s,
                            u"DocJointSuiviEtudiant"_s, u"DocJointDevoir"_s, u"DocJointMemoCours"_s};
    struct Cas
    {
        const char* Nom;
        TypeFichiersAnnexesArchives Annexes;
        QString Archive;   // the name given to the build
        QString Fichier;   // the file written
        QStringList Attendus;
    };
    const Cas cas[] = {
        {"aucun genre", {}, u"Support"_s, u"Support.zip"_s, {u"VersionLogicielEcrivain"_s, u"Base"_s}},
        {"profils seuls", {K::FAA_FichierProfils}, u"Support.tmp"_s, u"Support.tmp"_s, {u"VersionLogicielEcrivain"_s, u"Base"_s}},
        {"documents joints", {K::FAA_DocumentsJoints}, u"Docs"_s, u"Docs.zip"_s,
         QStringList{u"VersionLogicielEcrivain"_s, u"Base"_s} + QStringList(std::begin(docs), std::end(docs))},
        {"journal des opérations", {K::FAA_JournalOperations}, u"J.zip"_s, u"J.zip"_s,
         {u"VersionLogicielEcrivain"_s, u"Base"_s, u"JournalOperations"_s}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        auto* constructeur = NouveauConstructeurArchiveBaseSansProfils(Xi, Base, c.Annexes);
        constructeur->LancerConstruction(Dossier + u'/' + c.Archive);
        EXPECT_EQ(Elements(constructeur), c.Attendus);
        const TNoeudXml base = constructeur->DescriptifArchive().DocumentElement().SelectSingleNode(QStringLiteral("Base"));
        EXPECT_EQ(base.GetAttribute(QStringLiteral("Identificateur")), u"4242"_s);
        EXPECT_EQ(base.GetAttribute(QStringLiteral("GuidBase")), u"{GUID-CHARGEE}"_s);
        Liberer(constructeur);
        EXPECT_TRUE(QFileInfo::exists(Dossier + u'/' + c.Fichier));
        Ref<IUnZipper> u = NouveauRef<IUnZipper, TCVUnZipper>();
        u->OuvrirFichier(Dossier + u'/' + c.Fichier);
        QStringList entrees;
        for (Integer i = 0; i < u->NombreFichiers(); ++i)
            entrees << u->NomFichier(i);
        EXPECT_TRUE(entrees.contains(u"Plan 2024.orb"_s));
        EXPECT_TRUE(entrees.contains(u"Plan 2024\\UTILISATEURS\\u1.util"_s));
        EXPECT_EQ(entrees.contains(u"Plan 2024\\G15\\j.log"_s), c.Annexes.Contient(K::FAA_JournalOperations));
        EXPECT_EQ(entrees.filter(QStringLiteral("d.pdf")).size(), c.Annexes.Contient(K::FAA_DocumentsJoints) ? 9 : 0);
    }
}

TEST_F(ArchiveBaseChargee, BaseHebergeeAvecSonNumero)
{
    auto* c = NouveauConstructeurArchiveHOrb(Xi, Base, QStringLiteral("H-77"));
    c->LancerConstruction(Dossier + QStringLiteral("/heberge.tmp"));
    EXPECT_EQ(c->DescriptifArchive().DocumentElement().GetAttribute(QStringLiteral("NumeroHebergement")), u"H-77"_s);
    EXPECT_EQ(c->ListeAArchiver().size(), 21u);
    EXPECT_EQ(c->DescriptifArchive().DocumentElement().SelectSingleNode(QStringLiteral("Base")).GetAttribute(QStringLiteral("Identificateur")),
              u"4242"_s);
    EXPECT_EQ(c->ListeExtensionsIgnorees().size(), 17);
    Liberer(c);
    EXPECT_TRUE(QFileInfo::exists(Dossier + QStringLiteral("/heberge.tmp")));
    EXPECT_FALSE(QFileInfo::exists(Dossier + QStringLiteral("/heberge.tmp.zip")));
}

namespace {

TypeServicesInstanciateur ServicesOB()
{
    TypeServicesInstanciateur s;
    s.InfosProduit = NouveauRef<IInfosProduitNetBase, essai_commandes::TInfosProduitEssai>();
    s.CreerBaseXi = [](Integer ARang) -> TBaseXi* { return NouvelleBaseOB(ARang); };
    return s;
}

// A list of bases and the provider of auxiliary instanciators, both
// registered for the time of a test.
class ParametresBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Fournisseur = Ref<IFournisseurInstanciateurBaseAuxiliaire>(Nouveau<TFournisseurInstanciateurBaseAuxiliaireOB>(ServicesOB()));
        Liste = Nouveau<TListeNetBases>(Fournisseur->CreerInstanciateur(), Ref<IMajGlobalesTablesXi>());
        GardeListe = Ref<IListeNetBases>(Liste);
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Ref<IInterface>(static_cast<IListeNetBases*>(Liste)));
        TSingletonDictionnaireExtensions::AjouterExtension(IFournisseurInstanciateurBaseAuxiliaire::IID, Ref<IInterface>(Fournisseur.Get()));
    }
    void TearDown() override
    {
        TSingletonDictionnaireExtensions::SupprimerExtension(IFournisseurInstanciateurBaseAuxiliaire::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
        Liste->Vider();
    }

    QTemporaryDir Temp;
    Ref<IFournisseurInstanciateurBaseAuxiliaire> Fournisseur;
    TListeNetBases* Liste = nullptr;
    Ref<IListeNetBases> GardeListe;
};

} // namespace

TEST_F(ParametresBase, FichierIlliblePasDIdentite)
{
    const QString illisible = Temp.path() + QStringLiteral("/illisible.orb");
    Ecrire(illisible, QByteArray(300, 'x'));
    const QString vide = Temp.path() + QStringLiteral("/vide.orb");
    Ecrire(vide, QByteArray());
    for (const QString& nom : {Temp.path() + QStringLiteral("/absente.orb"), illisible, vide}) {
        SCOPED_TRACE(nom.toStdString());
        Cardinal identifiant = 99;
        QString guid = QStringLiteral("reste");
        EXPECT_FALSE(LireIdentiteBase(nom, identifiant, guid));
        EXPECT_EQ(identifiant, 0u);
        EXPECT_TRUE(guid.isEmpty());
        // The auxiliary base is gone with its utility.
        for (Integer rang = 0; rang < Liste->NombreEntrees(); ++rang)
            EXPECT_FALSE(Liste->ExisteNetBase(rang)) << rang;
    }
}

TEST_F(ParametresBase, RangAuxiliaireLibreEtRendu)
{
    // Rank 0 free, rank 1 taken: the utility takes rank 2, never rank 1.
    TNetBase* occupee = Liste->CreerNetBase(1);
    {
        std::unique_ptr<TUtilitaireParametresBaseOB, void (*)(TUtilitaireParametresBaseOB*)> u(
            Nouveau<TUtilitaireParametresBaseOB>(Temp.path() + QStringLiteral("/absente.orb"), Fournisseur->CreerInstanciateur()),
            [](TUtilitaireParametresBaseOB* p) { Liberer(p); });
        EXPECT_EQ(u->RangBase(), 2);
        EXPECT_EQ(Liste->NetBase(1), occupee);
        EXPECT_NE(u->GetBaseXiOB(), nullptr);
        EXPECT_FALSE(u->LireParametres());
        EXPECT_TRUE(u->GetStrCarteIdentite().isEmpty());
        EXPECT_TRUE(TUtilitaireParametresBase::VerifierNomBaseOriginal(u"n'importe quoi"_s, QString()));
    }
    EXPECT_FALSE(Liste->ExisteNetBase(2));
    EXPECT_EQ(Liste->NetBase(1), occupee);
}
