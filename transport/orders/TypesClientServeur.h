#pragma once
// What the communication objects share with the client-server objects that
// own them: the reasons of a deactivation, the contexts of the activation
// queries, connection records and the event types raised to subscribers.

#include "transport/orders/EnvoiHost.h"
#include "transport/orders/Evenements.h"
#include "transport/orders/TypesOrdres.h"

#include "compat/rtl/DateTime.h"

#include <QList>

class QTcpSocket;

using TypeEnsembleProtocoles = TEnsemble<TypeDefinitionProtocole>;

struct TypeContexteActivation
{
    TypeEnsembleProtocoles Protocoles;
    bool VerifierEmplacementBase = false;
    bool VerifierArchiveSauvegarde = false;

    static TypeContexteActivation Create(TypeEnsembleProtocoles AProtocoles, bool AVerifierEmplacementBase,
                                         bool AVerifierArchiveSauvegarde)
    {
        return {AProtocoles, AVerifierEmplacementBase, AVerifierArchiveSauvegarde};
    }
    static TypeContexteActivation CreateClient(TypeDefinitionProtocole AProtocole)
    {
        return {TypeEnsembleProtocoles() + AProtocole, false, false};
    }
};

struct TypeContexteDesactivation
{
    TypeEnsembleProtocoles Protocoles;
    TypeModeDeconnexionApplicatif Motif = TypeModeDeconnexionApplicatif::MDA_Aucun;
    bool VerifierClients = false;

    static TypeContexteDesactivation Create(TypeEnsembleProtocoles AProtocoles, TypeModeDeconnexionApplicatif AMotif,
                                            bool AVerifierClients)
    {
        return {AProtocoles, AMotif, AVerifierClients};
    }
};

CV_ENUM(TypeGenreChangementTableCommunication, GCTC_Initialisation, GCTC_Finalisation, GCTC_Creation, GCTC_Modification,
        GCTC_Suppression)
CV_ENUM(TypeCompatibiliteApplications, CA_MiseAJourInutile, CA_MiseAJourPossible, CA_MiseAJourObligatoire,
        CA_VersionsCompatibles, CA_VersionsIncompatibles, CA_ApplicationsIncompatibles)
CV_ENUM(TypeCauseIncompatibiliteApplication, CIA_AucuneIncompatibilite, CIA_ProduitsIncompatibles,
        CIA_ApplicationsIncompatibles, CIA_DistributionsIncompatibles, CIA_VersionsIncompatibles)
CV_ENUM(TypeGenreChangementActivation, ECA_Pre, ECA_Post)
// The socket error kinds, named as the events that report them.
CV_ENUM(TErrorEvent, eeGeneral, eeSend, eeReceive, eeConnect, eeDisconnect, eeAccept, eeLookup)

struct TypeInfosConnexion
{
    Integer IdentConnexion = 0;
    TypeAdresseDistante AdresseIP;
    TypeGenreApplicationCalvern GenreClient = TypeGenreApplicationCalvern::GAC_Indefini;
    Cardinal IdentServeurDonnees = 0;
    Cardinal IdentServeurSecondaire = 0;
};
using TypeTableauInfosConnexions = QList<TypeInfosConnexion>;

// Properties of the communication objects for their owner.
using TSurRequeteActivation = TMethode<bool(TObject* ASender)>;
using TSurActivation = TMethode<void(TObject* ASender)>;
using TSurConnexionDeconnexion = TMethode<void(TObject* ASender, Integer AIdentConnexion, Integer AIdentConnexionServeur)>;
using TSurCommunicationPreteTcp =
    TMethode<void(Integer ALocal, Integer ADirect, Integer AServeurDonnees, Integer AServeurSecondaire)>;
using TSurAffectationIdentConnexion = TMethode<void(Integer ALocal, Integer AIdentConnexion)>;
// ASocket: the socket of the connection in error (nil once it is gone).
using TSurErreurSocket =
    TMethode<void(TObject* ASender, QTcpSocket* ASocket, TErrorEvent AErrorEvent, Integer& AErrorCode)>;
using TRemplirHostClient = TMethode<void(TObject* ASender, Integer AIdentConnexion, TEnvoiHostClient* AHost)>;
using TRemplirHostServeur = TMethode<void(TObject* ASender, Integer AIdentConnexion, TEnvoiHostServeur* AHost)>;
using TSurReceptionHostServeur =
    TMethode<bool(TObject* ASender, Integer AIdentConnexion, const TypeAdresseDistante& AAdresse, TEnvoiHostServeur* AHost)>;
using TSurReceptionHostClient =
    TMethode<bool(TObject* ASender, Integer AIdentConnexion, const TypeAdresseDistante& AAdresse, TEnvoiHostClient* AHost)>;
using TSurSuppressionInfosDistant = TMethode<void(Integer AIdentConnexion, Integer AIdentConnexionServeur)>;
using TOnDeverrouillageMaJBase = TMethode<void(bool AJouerCommandes)>;
// A hub's change of its connection table.
using TSurChangementTableCommunication = TMethode<void(Cardinal AIdentServeurDonnees,
                                                       TypeGenreChangementTableCommunication AChangement,
                                                       const TypeTableauInfosConnexions& AInfosConnexions)>;
