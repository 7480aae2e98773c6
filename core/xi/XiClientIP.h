#pragma once
// The table of the clients connected to the server side of the TCP
// communication: one article per client, found by its connection
// identifier, by its server-side connection identifier, and its child
// connections by their parent's identifier. Every lookup is a binary search
// in a sorted index.
//
// The enumerations and the enciphered, version and stream-format records
// below belong to the communication and login layers, which give them their
// meaning; the table only stores them.

#include "core/xi/Xi.h"

#include <netinet/in.h>

#include <array>

enum class TypeGenreApplicationCalvern : quint8 {};
enum class TypeProduitCalvernSystems : quint8 {};
enum class TypeStatutConnexion : quint8 {};
enum class TypeFormatFluxDonnees : quint8 {};
CV_ENUM(TypeGenreClientMetier, GCM_KRT, GCM_RERIVORAZAR)
CV_ENUM(TypeDefinitionProtocole, UDP, TCP)
CV_ENUM(TypeModeDeLogin, ML_ModeAdministratif, ML_ModeEnseignant, ML_RerIvorazar)
CV_ENUM(TypeMethodeDeLogin, ML_Standard, ML_ServiceAuto)
CV_ENUM(TypeGenreBaseDemandee, GBD_Nul, GBD_BasePubliee, GBD_BaseAnneePrecedente, GBD_BaseArchive, GBD_BaseSauvegarde,
        GBD_BaseLocaleClient)

struct TypeVersion
{
    TIntegerDynArray Numeros;
};

struct TypeLoginChiffre
{
    TBytes FValeurChiffree;
};

struct TypeMotDePasseChiffre
{
    TBytes FValeurChiffree;
};

struct TypeInfosReceptionFichier
{
    Cardinal Taille = 0;
    Cardinal NbRecu = 0;
};

struct TypeInfosEmissionFichier
{
    Cardinal Taille = 0;
    Cardinal NbRecu = 0;
};

struct TypeInfosFluxDonnees
{
    Byte VersionFormatPaquet = 0;
    std::array<TypeFormatFluxDonnees, 2> Format{};
};

using TypeChallenge = std::array<Byte, 16>;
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
    double HeureConnexion = 0;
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
// The fields whose types this layer describes; the others only travel with
// the record.
CV_ENREGISTREMENT(TypeClientIP, AdressesIpLocales, GenreClientMetier, Host, StrVersion, IdSession, ConnexionPrete, IdentConnexion,
                  IdentConnexionParent, IdentConnexionServeur, IdentEtendu, IdentServeurDonnees, IdentServeurSecondaire, Proto,
                  EnService, GenreUtilisateur, IdentUtilisateur, ModeDeLogin, MethodeDeLogin, HeureConnexion, GenreBaseDemandee,
                  StrIdentiteClient, StrBaseDemandee, NbEchecsConnexionConsecutifs, NbEchecsConnexionTotal, CompteurActivite,
                  CleChiffrement, Challenge, Masque, NbRequetesHttpEnCours, NbReponsesHttpEnAttente,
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
