#pragma once
// The table of the clients connected to the server side of the TCP
// communication: one article per client, found by its connection
// identifier, by its server-side connection identifier, and its child
// connections by their parent's identifier. Every lookup is a binary search
// in a sorted index.
//
// The kinds of application and product and the version come from
// core/serialization/TypesApplication.h. The enumerations and the
// enciphered and stream-format records below belong to the communication
// and login layers, which give them their meaning; the table only stores
// them. They are declared here, with their
// values in ordinal order, until those layers have units of their own.

#include "core/xi/Xi.h"

#include "core/serialization/TypesApplication.h"

#include "compat/crypto/LoginChiffre.h"
#include "compat/crypto/MotDePasseChiffre.h"
#include "compat/rtl/DateTime.h"

#include <netinet/in.h>

#include <array>

CV_ENUM(TypeStatutConnexion, AutoriseModif, AutoriseModifRestreinte, AutoriseConsult, DemandeModif, DemandeModifRestreinte,
        DemandeConsult, NonAutorise, DemandeInvite, DemandeAdmin, DemandeAutomatique)
CV_ENUM(TypeGenreClientMetier, GCM_KRT, GCM_RERIVORAZAR)
CV_ENUM(TypeDefinitionProtocole, UDP, TCP)
CV_ENUM(TypeModeDeLogin, ML_ModeAdministratif, ML_ModeEnseignant, ML_RerIvorazar)
CV_ENUM(TypeMethodeDeLogin, ML_Standard, ML_ServiceAuto)
CV_ENUM(TypeGenreBaseDemandee, GBD_Nul, GBD_BasePubliee, GBD_BaseAnneePrecedente, GBD_BaseArchive, GBD_BaseSauvegarde,
        GBD_BaseLocaleClient)
// GFD_Cryptees: compressed, then enciphered.
CV_ENUM(TypeGenreFormatDonnees, GFD_EnClair, GFD_Zippees, GFD_Cryptees)
CV_ENUM(TypeSensCommunication, SC_Emission, SC_Reception)

struct TypeInfosReceptionFichier
{
    Cardinal Taille = 0;
    Cardinal NbRecu = 0;
};
CV_ENREGISTREMENT(TypeInfosReceptionFichier, Taille, NbRecu)

struct TypeInfosEmissionFichier
{
    Cardinal Taille = 0;
    Cardinal NbRecu = 0;
};
CV_ENREGISTREMENT(TypeInfosEmissionFichier, Taille, NbRecu)

// One direction of a connection.
struct TypeFormatFluxDonnees
{
    // What the direction's cipher key derives from; empty until the
    // connection switches to encipherment.
    QString Cle;
    TypeGenreFormatDonnees Genre{};
    // Carried along, not interpreted here.
    Cardinal Performance = 0;

    bool operator==(const TypeFormatFluxDonnees&) const = default;
};
CV_ENREGISTREMENT(TypeFormatFluxDonnees, Cle, Genre, Performance)

struct TypeInfosFluxDonnees
{
    // The packet version used for sending.
    Byte VersionFormatPaquet = 0;
    // By TypeSensCommunication.
    std::array<TypeFormatFluxDonnees, NombreValeursEnum<TypeSensCommunication>()> Format{};
};
CV_ENREGISTREMENT(TypeInfosFluxDonnees, VersionFormatPaquet, Format)

using TypeChallenge = std::array<Byte, 16>;
// The positions at which a challenge is hidden.
using TypeMasqueCryptage = std::array<Byte, 16>;

struct TypeClientIP
{
    sockaddr_in Adresse{};
    TStringDynArray AdressesIpLocales;
    TypeGenreApplicationCalvern GenreClient{};
    TypeGenreClientMetier GenreClientMetier{};
    TypeProduitCalvernSystems GenreProduit{};
    QString Host;
    TypeVersion Version;
    QString StrVersion;
    QString IdSession;
    // The connection's socket; not owned by the record.
    TObject* SocketClient = nullptr;
    bool ConnexionPrete = false;
    Integer IdentConnexion = 0;
    Integer IdentConnexionParent = 0;
    Integer IdentConnexionServeur = 0;
    Cardinal IdentEtendu = 0;
    Cardinal IdentServeurDonnees = 0;
    Cardinal IdentServeurSecondaire = 0;
    TypeDefinitionProtocole Proto{};
    TypeStatutConnexion StatutDemande{};
    TypeStatutConnexion Statut{};
    bool EnService = false;
    Byte GenreUtilisateur = 0;
    Cardinal IdentUtilisateur = 0;
    TypeModeDeLogin ModeDeLogin{};
    TypeMethodeDeLogin MethodeDeLogin{};
    TypeLoginChiffre Login;
    TypeMotDePasseChiffre MotDePasse;
    TDateTime HeureConnexion;
    TypeInfosReceptionFichier InfosReceptionFichier;
    TypeInfosEmissionFichier InfosEmissionFichier;
    TypeGenreBaseDemandee GenreBaseDemandee{};
    QString StrIdentiteClient;
    QString StrBaseDemandee;
    // Reference-counted buffers that the record's finalization does not
    // release: whoever removes a client releases both.
    std::array<void*, 2> BuffersCommunication{};
    Cardinal NbEchecsConnexionConsecutifs = 0;
    Cardinal NbEchecsConnexionTotal = 0;
    Integer CompteurActivite = 0;
    QString CleChiffrement;
    TypeInfosFluxDonnees InfosFluxDonnees;
    TypeChallenge Challenge{};
    TypeMasqueCryptage Masque{};
    Integer NbRequetesHttpEnCours = 0;
    Integer NbReponsesHttpEnAttente = 0;
    bool PointsBlackListageConnexionARecuperer = false;
};
// Every field but the socket address, the login (whose type has no
// description) and the references the record does not own.
CV_ENREGISTREMENT(TypeClientIP, AdressesIpLocales, GenreClient, GenreClientMetier, GenreProduit, Host, Version, StrVersion, IdSession,
                  ConnexionPrete, IdentConnexion, IdentConnexionParent, IdentConnexionServeur, IdentEtendu, IdentServeurDonnees,
                  IdentServeurSecondaire, Proto, StatutDemande, Statut, EnService, GenreUtilisateur, IdentUtilisateur, ModeDeLogin,
                  MethodeDeLogin, MotDePasse, HeureConnexion, InfosReceptionFichier, InfosEmissionFichier, GenreBaseDemandee,
                  StrIdentiteClient, StrBaseDemandee, NbEchecsConnexionConsecutifs, NbEchecsConnexionTotal, CompteurActivite,
                  CleChiffrement, InfosFluxDonnees, Challenge, Masque, NbRequetesHttpEnCours, NbReponsesHttpEnAttente,
                  PointsBlackListageConnexionARecuperer)

class TXiClientIP : public TXi<TypeClientIP>
{
    CV_CLASSE(TXiClientIP, TXi<TypeClientIP>)

    void Initialiser() override;

    // 0 when no client carries it.
    Cardinal NumeroDeIdentConnexion(Integer AIdentConnexion);
    bool LireParIdentConnexion(Integer AIdentConnexion, Cardinal& ANumero, TypeClientIP& AClient);
    // Among several clients, the first in the index; when the answer is
    // false AClient carries no client.
    bool LireParIdentConnexionServeur(Integer AIdentConnexionServeur, Cardinal& ANumero, TypeClientIP& AClient);
    // A connection that names itself as its parent is never its own child.
    TCardinalDynArray NumerosConnexionsFilles(Integer AIdentConnexionParent);

    TIndexComparaison<TypeClientIP>* IndexConnexion() const { return FIndexConnexion; }
    TIndexComparaison<TypeClientIP>* IndexConnexionServeur() const { return FIndexConnexionServeur; }
    TIndexComparaison<TypeClientIP>* IndexParent() const { return FIndexParent; }

private:
    TIndexComparaison<TypeClientIP>* FIndexConnexion = nullptr;
    TIndexComparaison<TypeClientIP>* FIndexConnexionServeur = nullptr;
    TIndexComparaison<TypeClientIP>* FIndexParent = nullptr;
};
