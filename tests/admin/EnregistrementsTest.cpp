// The records of the user base through their serializers (Booleans and
// enumerations on one byte, texts as UTF-8 with their byte count): the exact
// bytes of each, read back to the same value.

#include "admin/Types_BaseUtilisateurs.decl.h"

#include "core/serialization/FormateurBinaire.h"
#include "core/serialization/SerialisateurDuType.h"

#include "support/Octets.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace essai;

namespace {

// The record's value in a container of its serializer, written or read
// through the binary formatter, as services and tables carry it.
template <class T>
QByteArray Ecrire(const T& AValeur)
{
    const Ref<ISerialisateurParametre> serialisateur = SerialisateurPour<T>();
    TConteneurParametre* conteneur = serialisateur->CreerConteneur(QStringLiteral("P"));
    serialisateur->CopierValeur(&AValeur, conteneur->FAdresseValeur, false);
    TMemoryStream flux;
    Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
    serialisateur->SerialiserValeur(conteneur, f.Get(), TFSTout::Format(), false);
    serialisateur->LibererConteneur(conteneur, true);
    return QByteArray(static_cast<const char*>(flux.Memory()), qsizetype(flux.Size()));
}

template <class T>
T Relire(const QByteArray& AOctets)
{
    const Ref<ISerialisateurParametre> serialisateur = SerialisateurPour<T>();
    TConteneurParametre* conteneur = serialisateur->CreerConteneur(QStringLiteral("P"));
    // Hostile bytes make the read raise: the container goes all the same.
    const std::unique_ptr<TConteneurParametre, std::function<void(TConteneurParametre*)>> garde(
        conteneur, [&serialisateur](TConteneurParametre* c) { serialisateur->LibererConteneur(c, true); });
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.constData(), AOctets.size());
    flux.SetPosition(0);
    Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
    serialisateur->DeserialiserValeur(conteneur, f.Get(), TFSTout::Format(), false);
    EXPECT_EQ(flux.Position(), flux.Size());
    T resultat{};
    serialisateur->CopierValeur(conteneur->FAdresseValeur, &resultat, false);
    return resultat;
}

template <class T>
void VerifierOctets(const T& AValeur, const char* AAttendu)
{
    const QByteArray octets = Ecrire(AValeur);
    EXPECT_EQ(Hex(octets), Hex(AAttendu));
    EXPECT_EQ(Ecrire(Relire<T>(octets)), octets);
}

TEST(Enregistrements, OctetsDesPetitsEnregistrements)
{
    VerifierOctets(TypeTelephone(QStringLiteral("33"), QStringLiteral("06")),
                   "02 00 00 00 33 33 02 00 00 00 30 36");

    TypeAffectationUtilisateur affectation;
    affectation.Ident = 7;
    affectation.NumeroServeurDonnees = 1;
    affectation.NumeroGroupeUtilisateurs = 2;
    affectation.NumeroUtilisateur = 0x01020304;
    affectation.Synchronise = true;
    VerifierOctets(affectation, "07 00 00 00 01 00 00 00 02 00 00 00 04 03 02 01 01");

    TypeModeleAffectationUtilisateur modeleAffectation;
    modeleAffectation.Ident = 1;
    modeleAffectation.NumeroModeleServeurDonnees = 2;
    VerifierOctets(modeleAffectation, "01 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 00");

    TypeModeleServeurDonnees modele;
    modele.Ident = 3;
    modele.NomModeleServeurDonnees = QStringLiteral("é");
    VerifierOctets(modele, "03 00 00 00 02 00 00 00 C3 A9");
}

TEST(Enregistrements, OctetsDuGroupe)
{
    TypeGroupeUtilisateurs groupe;
    groupe.Ident = 1;
    groupe.Nom = QStringLiteral("A");
    groupe.Autorisations = TypeGenreAutorisation::GA_Consult;
    groupe.ConnexionAutorisee[TypeGenreClientMetier::GCM_RERIVORAZAR] = true;
    groupe.Droits[TypeGenreClientMetier::GCM_KRT] = QByteArray("\x02", 1);
    groupe.DelaiDeconnexion = 7200;
    groupe.OrigineCreation = TypeOrigineCreationGroupeUtilisateur::OCGU_ConseildeClasse;
    VerifierOctets(groupe, "01 00 00 00  01 00 00 00 41  03"
                           "00 01"                                 // connections, per client
                           "01 00 00 00 02  00 00 00 00"           // rights, per client
                           "00  20 1C 00 00  00  00 00 00 00  08");
}

TEST(Enregistrements, OctetsDuServeurEtDuCompteO365)
{
    TypeServeurSecondaire serveur;
    serveur.Ident = 2;
    serveur.Genre = TypeGenreServeurSecondaire::GSS_Relais;
    serveur.NumeroServeurDonnees = 1;
    serveur.ParametresPublication.PortTcpEcoute = QStringLiteral("80");
    serveur.ParametresPublication.Chiffre = true;
    serveur.ParametresPublication.AdressesIPLocale = {QStringLiteral("h")};
    serveur.Etat = TypeEtatServeur::ES_EnService;
    VerifierOctets(serveur, "02 00 00 00  00 00 00 00  00 00 00 00  02  01 00 00 00"
                            "00 00 00 00  02 00 00 00 38 30  00 00 00 00  00 00 00 00  01"
                            "00 00 00 00  01 00 00 00 01 00 00 00 68  00 00 00 00  00 00 00 00"
                            "00 00 00 00  00 00 00 00 00 00 00 00"
                            "02  00");

    TypeServeurDonnees donnees;
    donnees.Ident = 1;
    donnees.Reserve1[0] = -1;
    donnees.Reserve2[9] = 5;
    const TypeServeurDonnees relu = Relire<TypeServeurDonnees>(Ecrire(donnees));
    EXPECT_EQ(relu.Reserve1[0], -1);
    EXPECT_EQ(relu.Reserve2[9], 5);
    // Ident, four texts, twenty integers, publication (eight texts, a
    // Boolean, an array, a date), the state and the flag; one-byte ordinals.
    EXPECT_EQ(Ecrire(donnees).size(), 4 + 4 * 4 + 20 * 4 + (8 * 4 + 1 + 4 + 8) + 1 + 1);

    TypeO365 compte;
    compte.Ident = 9;
    compte.Etat = TypeEtatO365::EO_DemandeSuppression;
    compte.Synchronise = true;
    const QByteArray octets = Ecrire(compte);
    EXPECT_EQ(Ecrire(Relire<TypeO365>(octets)), octets);
    EXPECT_EQ(Hex(octets.right(8)), Hex("00 00 06 00 00 00 00 01"));
}

TEST(Enregistrements, UtilisateurRelu)
{
    TypeUtilisateur utilisateur;
    utilisateur.Ident = 4;
    utilisateur.GenreUtilisateur = TypeGenreUtilisateur::GU_Standard;
    utilisateur.Nom = QStringLiteral("Durand");
    utilisateur.TelephonePortable = TypeTelephone(QStringLiteral("262"), QStringLiteral("0692123456"));
    utilisateur.NumeroO365 = 3;
    utilisateur.DateGenerationMotDePasseTelechargementCertificat = TDateTime(45000.5);
    utilisateur.Synchronise = true;
    const QByteArray octets = Ecrire(utilisateur);
    const TypeUtilisateur relu = Relire<TypeUtilisateur>(octets);
    EXPECT_EQ(relu.Nom, utilisateur.Nom);
    EXPECT_EQ(relu.TelephonePortable, utilisateur.TelephonePortable);
    EXPECT_EQ(relu.TelephonePortable.GetIndicatif(), QStringLiteral("262"));
    EXPECT_EQ(relu.NumeroO365, 3u);
    EXPECT_TRUE(relu.Synchronise);
    EXPECT_EQ(Ecrire(relu), octets);
}

// A count read from the bytes is checked against what is left before
// anything is allocated: a hostile count fails the read.
TEST(Enregistrements, ComptesHostiles)
{
    // A group whose first rights array claims 2 GB.
    EXPECT_ANY_THROW(Relire<TypeGroupeUtilisateurs>(Octets("01 00 00 00  01 00 00 00 41  03  00 01"
                                                           "FF FF FF 7F 02  00 00 00 00"
                                                           "00  20 1C 00 00  00  00 00 00 00  08")));
    // A secondary server whose local addresses claim 2^31 - 1 strings.
    EXPECT_ANY_THROW(Relire<TypeServeurSecondaire>(Octets("02 00 00 00  00 00 00 00  00 00 00 00  02  01 00 00 00"
                                                          "00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  01"
                                                          "00 00 00 00  FF FF FF 7F 01 00 00 00 68")));
    // A text longer than the bytes left.
    EXPECT_ANY_THROW(Relire<TypeModeleServeurDonnees>(Octets("03 00 00 00  10 00 00 00 C3 A9")));
}

TEST(Enregistrements, OctetsDeLUtilisateur)
{
    TypeUtilisateur u;
    u.Ident = 4;
    u.GenreUtilisateur = TypeGenreUtilisateur::GU_Standard;
    u.Civilite = QStringLiteral("M");
    u.Nom = QStringLiteral("D");
    u.LoginUtilisateur.FValeurChiffree = TBytes("\xAB\xCD", 2);
    u.LoginUtilisateur.FModeComparaison = 3;
    u.MDPModifiable = true;
    u.AdminPotentiel = true;
    u.Email = QStringLiteral("@");
    u.TelephonePortable = TypeTelephone(QStringLiteral("262"), QStringLiteral("0692"));
    u.IdentifiantCAS = QStringLiteral("c");
    u.NumeroO365 = 3;
    u.AutorisationAccesConsoleHebergement = true;
    u.DateGenerationMotDePasseTelechargementCertificat = TDateTime(1.0);
    u.Synchronise = true;
    VerifierOctets(u, "04 00 00 00  04"                           // Ident, kind
                      "01 00 00 00 4D  01 00 00 00 44  00 00 00 00" // title, surname, first name
                      "02 00 00 00 AB CD  03 00 00 00"            // login: bytes, mode
                      "00 00 00 00  00 00 00 00"                  // password never assigned
                      "01 00 00 01"                               // four flags
                      "01 00 00 00 40"                            // e-mail
                      "00 00 00 00  00 00 00 00"                  // landline
                      "03 00 00 00 32 36 32  04 00 00 00 30 36 39 32" // mobile
                      "00 00 00 00  01 00 00 00 63"               // LDAP, CAS
                      "03 00 00 00  01"                           // account, hosting console
                      "00 00 00 00  00 00 00 00"                  // certificate password
                      "00 00 00 00 00 00 F0 3F  01");             // its date (1.0), synchronised
}

TEST(Enregistrements, OctetsDuServeurDeDonnees)
{
    TypeServeurDonnees s;
    s.Ident = 1;
    s.GUID = QStringLiteral("G");
    s.NomSysteme = QStringLiteral("S");
    s.Reserve1[0] = -1;
    s.Reserve2[9] = 5;
    s.ParametresPublication.AdresseIPEcoute = QStringLiteral("+");
    s.ParametresPublication.PortTcpPublic = QStringLiteral("1");
    s.ParametresPublication.DateDerniereUtilisation = TDateTime(2.0);
    s.Etat = TypeEtatServeur::ES_Lance;
    s.Synchronise = true;
    VerifierOctets(s, "01 00 00 00  01 00 00 00 47  01 00 00 00 53  00 00 00 00  00 00 00 00"
                      "FF FF FF FF  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"
                      "00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"
                      "00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"
                      "00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  05 00 00 00"
                      "01 00 00 00 2B  00 00 00 00  00 00 00 00  00 00 00 00  00" // listening, admin, secured
                      "00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"     // root, local IPs, machine, public
                      "01 00 00 00 31  00 00 00 00 00 00 00 40"                // public port, last use (2.0)
                      "01  01");                                               // state, synchronised
}

TEST(Enregistrements, OctetsDuCompteO365)
{
    TypeO365 compte;
    compte.Ident = 9;
    compte.Email = QStringLiteral("a");
    compte.MotDePasse.FValeurChiffree = TBytes("\x01", 1);
    compte.ImmutableID = QStringLiteral("i");
    compte.Etat = TypeEtatO365::EO_DemandeSuppression;
    compte.Details = QStringLiteral("d");
    compte.Synchronise = true;
    VerifierOctets(compte, "09 00 00 00  01 00 00 00 61  01 00 00 00 01  00 00 00 00"
                           "01 00 00 00 69  06  01 00 00 00 64  01");
}

} // namespace
