#include "app/core/RapportErreur.h"

#include "app/core/InformationApplication.h"
#include "app/core/JournalCommun.h"
#include "app/core/OptionsShell.h"

#include "tests/app/core/ApplicationEssai.h"

#include "core/object/DictionnaireExtensions.h"

#include "compat/vcl/Forms.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <ctime>

namespace essai_rapport {

class EEssaiRapport : public Exception { CV_EXCEPTION(EEssaiRapport, Exception) };
class EEssaiDerivee : public EEssaiRapport { CV_EXCEPTION(EEssaiDerivee, EEssaiRapport) };

class TGestionEssai : public TGestionRapportErreur
{
    CV_CLASSE(TGestionEssai, TGestionRapportErreur)

    using TGestionRapportErreur::TGestionRapportErreur;
    QStringList Vues;

protected:
    void TraiterException(TObject*, Exception* E) override { Vues << E->Message(); }
};

class TFournisseurEssai : public TObjetInterfacable, public virtual IFournisseurInformationsRapportErreur
{
    CV_CLASSE(TFournisseurEssai, TObjetInterfacable)
    CV_INTERFACES(TFournisseurEssai, IFournisseurInformationsRapportErreur)

    TFournisseurEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void AjouterInformations(QMap<QString, QString>& AInformations) override
    {
        AInformations.insert(QStringLiteral("AffichageCourant"), QStringLiteral("Emploi du temps.Grille"));
    }
};

// Local time in the zone given, for the length of a test.
class TFuseau
{
public:
    explicit TFuseau(const char* AZone) : FAncien(qgetenv("TZ"))
    {
        qputenv("TZ", AZone);
        ::tzset();
    }
    ~TFuseau()
    {
        if (FAncien.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", FAncien);
        ::tzset();
    }

private:
    QByteArray FAncien;
};

TypeContenuRapportErreur Contenu()
{
    TypeContenuRapportErreur c;
    c.NomProduit = QStringLiteral("ORBALIS");
    c.NomComposant = QStringLiteral("CLIENT");
    c.PaysDistrib = QStringLiteral("FR");
    c.Version = VersionDe({2018, 0, 2, 5});
    c.Os = QStringLiteral("Debian GNU/Linux 12");
    c.ClassName = QStringLiteral("EConvertError");
    c.CauseTechnique = QStringLiteral("'x' n'est pas un entier");
    c.Commentaire = QStringLiteral("a<b>'c");
    c.FormatDecimal = u',';
    c.DateMachine = QDateTime(QDate(2018, 3, 5), QTime(14, 7, 9, 120));
    c.AffichageCourant = QStringLiteral("Cours");
    c.Admin = true;
    return c;
}

TEST(RapportErreur, DocumentGolden)
{
    TFuseau fuseau("Europe/Paris");
    EXPECT_EQ(QString::fromUtf8(DocumentRapportErreur(Contenu())),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                             "<RapportErreur version=\"1.0\"><IdentificationErreur>"
                             "<Produit NomProduit=\"ORBALIS\" NomComposant=\"CLIENT\" PaysDistrib=\"FR\" Plateforme=\"64bit\">"
                             "<TypeVersion><Numero>2018</Numero><Numero>0</Numero><Numero>2</Numero><Numero>5</Numero></TypeVersion>"
                             "<AdresseErreur>00000000</AdresseErreur></Produit></IdentificationErreur>"
                             "<IdentificationClient><Os>Debian GNU/Linux 12</Os></IdentificationClient>"
                             "<ClassName>EConvertError</ClassName><CauseTechnique>'x' n'est pas un entier</CauseTechnique>"
                             "<Commentaire>a b  c</Commentaire><FormatDecimal>,</FormatDecimal>"
                             "<DateMachine>2018-03-05T14:07:09.120+01:00</DateMachine><AffichageCourant>Cours</AffichageCourant>"
                             "<Debug>False</Debug><DisqueDistant>False</DisqueDistant><Admin>True</Admin></RapportErreur>\r\n"));
}

TEST(RapportErreur, MachineDateEndsWithTheLocalOffsetOrZ)
{
    struct TCas
    {
        const char* Zone;
        QString Attendu;
    };
    const TCas cas[] = {
        {"Europe/Paris", "2018-03-05T14:07:09.120+01:00"},
        {"UTC", "2018-03-05T14:07:09.120Z"},
        {"America/St_Johns", "2018-03-05T14:07:09.120-03:30"},
    };
    for (const TCas& c : cas) {
        TFuseau fuseau(c.Zone);
        EXPECT_EQ(TexteDateMachine(QDateTime(QDate(2018, 3, 5), QTime(14, 7, 9, 120))), c.Attendu) << c.Zone;
    }
}

TEST(RapportErreur, PlainListIsTestedBeforeTheDroppedOne)
{
    const Ref<IInformationApplication> info =
        NouveauRef<IInformationApplication, TInformationApplicationOB>(TypeGenreApplicationCalvern::GAC_Client, VersionDe({2018}));
    auto* g = Nouveau<TGestionEssai>(info, QList<TClass>{EEssaiRapport::Classe()}, QList<TClass>{EEssaiDerivee::Classe()});
    const Ref<IGestionRapportErreur> gestion(g);
    EXPECT_EQ(g->ClasserException(EEssaiDerivee(QStringLiteral("x"))), 1);
    EXPECT_EQ(g->ClasserException(EEssaiRapport(QStringLiteral("x"))), 2);
    EXPECT_EQ(g->ClasserException(EConvertError(QStringLiteral("x"))), 0);
    // It is the toolkit's exception handler while it lives.
    try {
        throw EConvertError(QStringLiteral("vue"));
    } catch (...) {
        Application()->HandleException(nullptr);
    }
    EXPECT_EQ(g->Vues, QStringList{QStringLiteral("vue")});
}

TEST(RapportErreur, ReportGathersTheApplicationAndTheProviders)
{
    const Ref<IInformationApplication> info =
        NouveauRef<IInformationApplication, TInformationApplicationOB>(TypeGenreApplicationCalvern::GAC_Client, VersionDe({2018, 1}));
    info->SetPaysDistribution(TypePaysDistribution::SUISSE);
    auto* g = Nouveau<TGestionEssai>(info, QList<TClass>{}, QList<TClass>{});
    const Ref<IGestionRapportErreur> gestion(g);
    const Ref<IFournisseurInformationsRapportErreur> f = NouveauRef<IFournisseurInformationsRapportErreur, TFournisseurEssai>();
    gestion->AjouterFournisseur(f);
    const TypeContenuRapportErreur c =
        g->ContenuRapport(EConvertError(QStringLiteral("mauvais")), TDateTime::FromQDateTime(QDateTime(QDate(2019, 1, 2), QTime(3, 4))),
                          QStringLiteral("commentaire"));
    EXPECT_EQ(c.NomProduit, QStringLiteral("ORBALIS"));
    EXPECT_EQ(c.NomComposant, QStringLiteral("CLIENT"));
    EXPECT_EQ(c.PaysDistrib, QStringLiteral("CH"));
    EXPECT_EQ(c.Version, VersionDe({2018, 1}));
    EXPECT_EQ(c.ClassName, QStringLiteral("EConvertError"));
    EXPECT_EQ(c.AffichageCourant, QStringLiteral("Emploi du temps.Grille"));
    EXPECT_EQ(c.DateMachine, QDateTime(QDate(2019, 1, 2), QTime(3, 4)));
    gestion->EnleverFournisseur(f);
    EXPECT_TRUE(g->ContenuRapport(EConvertError(QStringLiteral("x")), TDateTime(), QString()).AffichageCourant.isEmpty());
}

TEST(RapportErreur, WithoutAnAddressNothingIsSentAndTheJournalKeepsIt)
{
    OptionsCommunProduits() = TypeOptionsCommunProduits();
    ASSERT_TRUE(TServiceRapportErreur::AdresseRapport().isEmpty()) << "no built-in host";
    QTemporaryDir temp;
    auto* journal = Nouveau<TJournalException>(temp.path() + u'/');
    TSingletonDictionnaireExtensions::AjouterExtension(IJournalException::IID, Ref<IInterface>(static_cast<IJournalException*>(journal)));
    TServicesApplication::Finaliser();
    const Ref<IGestionRapportErreur> gestion(Nouveau<TGestionEssai>(nullptr, QList<TClass>{}, QList<TClass>{}));
    static_cast<TGestionEssai*>(ObjetDe(gestion))->EnvoyerRapport(EConvertError(QStringLiteral("perdue")), Now(), QStringLiteral("avis"));
    const QString fichier = journal->Journal()->GetNomFichierCourant();
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournalException::IID);
    EXPECT_EQ(TServicesApplication::Nombre(TypeDeclenchementServiceCalvern::dsiIdle, TypePrioriteServiceCalvern::psiIndifferent), 0);
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString contenu = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(contenu.contains(QStringLiteral("[RapportErreur][EConvertError][00000000] perdue")));
    EXPECT_TRUE(contenu.contains(QStringLiteral("[RapportErreur] avis")));
}

TEST(RapportErreur, ReportToAnUnreachableServiceLeavesOnlyAnIdleServiceUntilTheThreadEnds)
{
    TServicesApplication::Finaliser();
    OptionsCommunProduits().RapportErreurTest.urlactive = true;
    OptionsCommunProduits().RapportErreurTest.url = QStringLiteral("http://127.0.0.1:1/rapport-erreur.php");
    EXPECT_EQ(TServiceRapportErreur::AdresseRapport(), QStringLiteral("http://127.0.0.1:1/rapport-erreur.php"));
    const Ref<IGestionRapportErreur> gestion(Nouveau<TGestionEssai>(nullptr, QList<TClass>{}, QList<TClass>{}));
    static_cast<TGestionEssai*>(ObjetDe(gestion))->EnvoyerRapport(EConvertError(QStringLiteral("x")), Now(), QString());
    OptionsCommunProduits() = TypeOptionsCommunProduits();
    const auto nombre = [] {
        return TServicesApplication::Nombre(TypeDeclenchementServiceCalvern::dsiIdle, TypePrioriteServiceCalvern::psiIndifferent);
    };
    EXPECT_EQ(nombre(), 1);
    QElapsedTimer chrono;
    chrono.start();
    while (nombre() > 0 && chrono.elapsed() < 20000) {
        TServicesApplication::Invoquer(TypeDeclenchementServiceCalvern::dsiIdle);
        QThread::msleep(5);
    }
    EXPECT_EQ(nombre(), 0) << "the service removes itself once the thread has ended";
}

} // namespace essai_rapport
