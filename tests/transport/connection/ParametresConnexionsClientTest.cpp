#include "transport/connection/ParametresConnexionsClient.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ParametresConnexionsClient : public ::testing::Test
{
protected:
    QString Fichier() const { return FTemp.filePath(QStringLiteral("Client.xcfg")); }
    Ref<IPersistanceParametresApplicatif> Persistance()
    {
        return NouveauRef<IPersistanceParametresApplicatif, TPersistanceParametresApplicatif>(Fichier(), nullptr);
    }
    TParametresConnexionsClient* Ouvrir()
    {
        Tenu = nullptr;
        auto* p = Nouveau<TParametresConnexionsClient>(Persistance(), TypeParametresRechercheUDPClient{QStringLiteral("21200"), QStringLiteral("239.192.0.48")},
                                                       QStringLiteral("21201"));
        Tenu = Ref<IParametresConnexionClient>(p);
        return p;
    }
    void Ecrire(const QByteArray& AContenu)
    {
        QFile f(Fichier());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(AContenu);
    }
    QByteArray Lire()
    {
        QFile f(Fichier());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static TypeConnexionClient C(const char* AAdresse, const char* APort)
    {
        TypeConnexionClient c;
        c.AdresseServeur = QString::fromUtf8(AAdresse);
        c.PortServeur = QString::fromUtf8(APort);
        c.Description = QStringLiteral("d");
        return c;
    }

    QTemporaryDir FTemp;
    Ref<IParametresConnexionClient> Tenu;
};

} // namespace

TEST_F(ParametresConnexionsClient, AddModifyRemoveAndReload)
{
    TParametresConnexionsClient* p = Ouvrir();
    Integer ident = -1;
    EXPECT_TRUE(p->AjouterConnexion(C("serveur1", "21201"), false, ident));
    EXPECT_EQ(ident, 0);
    const QByteArray avant = Lire();
    EXPECT_FALSE(p->AjouterConnexion(C("SERVEUR1", "21201"), false, ident));
    EXPECT_EQ(ident, 0);
    EXPECT_EQ(Lire(), avant) << "nothing saved";
    EXPECT_TRUE(p->AjouterConnexion(C("ligne", "21205"), true, ident));
    EXPECT_EQ(ident, 1);
    EXPECT_EQ(p->GetConnexions().size(), 2);
    EXPECT_FALSE(Lire().contains("ligne")) << "the command line's entry is never written";

    TypeConnexionClient retenue = p->GetConnexion(0);
    EXPECT_EQ(retenue.Description, QStringLiteral("d"));
    EXPECT_THROW(p->GetConnexion(9), Exception);

    // Reloaded: positions from 1.
    p = Ouvrir();
    ASSERT_EQ(p->GetConnexions().size(), 1);
    EXPECT_EQ(p->GetConnexions().first().Identifiant, 1);
    EXPECT_EQ(p->GetConnexions().first().AdresseServeur, QStringLiteral("serveur1"));
    p->SupprimerConnexion(5);
    p->SupprimerConnexion(1);
    EXPECT_TRUE(Ouvrir()->GetConnexions().isEmpty());
}

TEST_F(ParametresConnexionsClient, ReadingCases)
{
    Ecrire("<ROOT VERSION=\"1\"><PARAMETRESCONNEXIONSCLIENT VERSION=\"1\">"
           "<PORTUDPSERVEUR>21300</PORTUDPSERVEUR><ADRESSEGROUPEMULTICASTV4>239.192.000.049</ADRESSEGROUPEMULTICASTV4>"
           "<CONNEXIONSCLIENT>"
           "<CONNEXIONCLIENT><NOMDOMAINE> a </NOMDOMAINE><PORTTCP> 1 </PORTTCP><DESCRIPTION> x </DESCRIPTION><PRODUIT>PCV_OB</PRODUIT>"
           "<FAMILLEADRESSERETENUE>2</FAMILLEADRESSERETENUE><ADRESSERETENUE>10.0.0.1</ADRESSERETENUE></CONNEXIONCLIENT>"
           "<CONNEXIONCLIENT><NOMDOMAINE>mauvais</NOMDOMAINE><FAMILLEADRESSERETENUE>2</FAMILLEADRESSERETENUE><ADRESSERETENUE>x</ADRESSERETENUE></CONNEXIONCLIENT>"
           "<CONNEXIONCLIENT><NOMDOMAINE>c</NOMDOMAINE></CONNEXIONCLIENT>"
           "</CONNEXIONSCLIENT><MODEDELOGIN>ML_ModeEnseignant</MODEDELOGIN><CONNEXIONDEPUISEXT>-1</CONNEXIONDEPUISEXT>"
           "</PARAMETRESCONNEXIONSCLIENT></ROOT>");
    TParametresConnexionsClient* p = Ouvrir();
    EXPECT_EQ(p->GetParametres().Port, QStringLiteral("21300"));
    EXPECT_EQ(p->GetParametres().AdresseGroupeMulticastV4, QStringLiteral("239.192.0.49"));
    ASSERT_EQ(p->GetConnexions().size(), 2) << "the unreadable entry is left out";
    EXPECT_EQ(p->GetConnexions().at(0).AdresseServeur, QStringLiteral("a"));
    EXPECT_EQ(p->GetConnexions().at(0).Description, QStringLiteral(" x "));
    EXPECT_EQ(p->GetConnexions().at(0).ProduitServeur, TypeProduitCalvernSystems::PCV_OB);
    EXPECT_EQ(p->GetConnexions().at(0).AdresseRetenue, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(p->GetConnexions().at(1).Identifiant, 3) << "the others keep their positions";
    EXPECT_EQ(p->GetModeDeLogin(), TypeModeDeLogin::ML_ModeEnseignant);
    EXPECT_TRUE(p->GetConnexionDepuisExterieur());
    EXPECT_FALSE(Lire().contains("mauvais")) << "rewritten without the bad entry";

    // Changing the description keeps the retained address; changing the port clears it.
    TypeConnexionClient c = p->GetConnexion(1);
    c.Description = QStringLiteral("y");
    p->ModifierConnexion(1, c);
    EXPECT_EQ(p->GetConnexion(1).AdresseRetenue, QStringLiteral("10.0.0.1"));
    c.PortServeur = QStringLiteral("2");
    p->ModifierConnexion(1, c);
    EXPECT_TRUE(p->GetConnexion(1).AdresseRetenue.isEmpty());
    EXPECT_EQ(p->GetConnexion(1).FamilleAdresseRetenue, 0);

    // An invalid group gives the defaults back and the section is rewritten.
    Ecrire("<ROOT VERSION=\"1\"><PARAMETRESCONNEXIONSCLIENT VERSION=\"1\"><PORTUDPSERVEUR>1</PORTUDPSERVEUR>"
           "<ADRESSEGROUPEMULTICASTV4>300.1.1.1</ADRESSEGROUPEMULTICASTV4></PARAMETRESCONNEXIONSCLIENT></ROOT>");
    p = Ouvrir();
    EXPECT_EQ(p->GetParametres().Port, QStringLiteral("21200"));
    EXPECT_EQ(p->GetParametres().AdresseGroupeMulticastV4, QStringLiteral("239.192.0.48"));
    EXPECT_TRUE(Lire().contains("239.192.0.48"));
    EXPECT_FALSE(p->SetAdresseGroupeMulticastV4(QStringLiteral("::1")));
}
