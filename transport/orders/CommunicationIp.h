#pragma once
// The protocol-independent communication object: the table of the orders
// it knows, the sending of orders as compressed (and, once switched,
// enciphered) frames, the incremental reader that takes whole frames out of
// a reception buffer, and the dispatch of each order to its handler.
//
// Everything runs on the main thread; the socket side lives in the
// descendants (CommunicationTcp.h).

#include "transport/orders/BufferDynamique.h"
#include "transport/orders/Trames.h"
#include "transport/orders/TypesClientServeur.h"

#include <QByteArray>
#include <QList>

#include <functional>
#include <map>
#include <memory>

using TOnExecutionOrdreReseau =
    TMethode<void(TObject*, const TypeAdresseDistante&, const TypeInfosEchange&, Integer, QByteArray&)>;

class TGestionnaireInvocateursMultiples;

class TCommunicationIp : public TObject
{
    CV_CLASSE(TCommunicationIp, TObject)

    // The events manager receives the events of the object (it may be
    // nil: then nothing is raised).
    explicit TCommunicationIp(TGestionnaireInvocateursMultiples* AGestionnaireEvenements = nullptr);
    ~TCommunicationIp() override;

    bool Actif() const { return FActif; }
    TGestionnaireInvocateursMultiples* GestionnaireEvenements() const { return FGestionnaireEvenements; }

    // The activation protocol: the queries may refuse (unless forced); the
    // result tells whether the object is active, respectively inactive,
    // afterwards.
    bool Activer(bool AForcer);
    bool Desactiver(TypeModeDeconnexionApplicatif AMode, bool AForcer);

    QString AdresseLocal = QStringLiteral("0.0.0.0");
    QString AdresseDistant = QStringLiteral("127.0.0.1");
    QString PortLocal = QStringLiteral("0");
    const QString& PortDistant() const { return FPortDistant; }
    virtual void SetPortDistant(const QString& APort) { FPortDistant = APort; }
    TypeGenreApplicationCalvern GenreApplication = TypeGenreApplicationCalvern::GAC_Indefini;
    TypeProduitCalvernSystems GenreProduit = TypeProduitCalvernSystems::PCV_NONASSIGNE;
    QString NomApplication;

    TSurRequeteActivation SurRequeteActivation;
    TSurRequeteActivation SurRequeteDesactivation;
    TSurActivation SurActivation;
    TSurActivation SurDesactivation;
    TSurSuppressionInfosDistant SurSuppressionInfosDistant;
    TRemplirHostClient OnRemplirInfosHostClient;
    TRemplirHostServeur OnRemplirInfosHostServeur;
    TSurReceptionHostClient OnReceptionHostClient;
    TSurReceptionHostServeur OnReceptionHostServeur;

    // The client's announcement, filled by the owner, then with the station's
    // name and addresses.
    void EnvoyerHostClient(const TypeInfosEchange& AInfosEchange, TypeVersionHostClient AVersionFormatHost,
                           Byte AVersionFormatPaquet);
    void EnvoyerHostServeur(const TypeInfosEchange& AInfosEchange, const TEnvoiHostServeur* AHost,
                            TypeVersionHostServeur AVersionFormatHost, Byte AVersionFormatPaquet);

    // Order table. Bounds above 0xC800000 are lowered to it.
    void DefinirOrdreReseau(Cardinal AOrdreID, const QString& ANom, Cardinal ATailleMin, Cardinal ATailleMax,
                            const TypeTraitementOrdre& ATraitement);
    bool ChercherOrdreReseau(Cardinal AOrdreID, TypeOrdreReseau& ADefinition) const;
    // The name, or the identifier in lower-case hexadecimal.
    QString StrOrdreReseau(Cardinal AOrdreID) const;

    // An order without parameters; EMauvaiseVersionPaquet for a version
    // other than 1 and 2.
    void EnvoyerOrdre(const TypeInfosEchange& AInfosEchange, Cardinal AOrdreID, Byte AVersionFormatPaquet);
    // An order whose parameters are the pieces, joined from the last to the
    // first (put them in reverse order); the list is emptied. A bad version
    // sends nothing and raises nothing.
    void EnvoyerOrdre(const TypeInfosEchange& AInfosEchange, Cardinal AOrdreID, QList<QByteArray>& APieces,
                      Byte AVersionFormatPaquet);
    void EnvoyerOrdreRecord(const TypeInfosEchange& AInfosEchange, Cardinal AOrdreID, const void* ABuffer,
                            Cardinal ATaille, Byte AVersionFormatPaquet);
    // Relay order 0x70003 carrying the bytes of a serialised order (taken).
    void EmettreOrdreReseau(const TypeInfosEchange& AInfosEchange, Integer AAutorisations, QByteArray& ABuffer,
                            Byte AVersionFormatPaquet);
    // Order 6 with the bytes of a host announcement (taken).
    void EmettreHost(const TypeInfosEchange& AInfosEchange, QByteArray& ABuffer, Byte AVersionFormatPaquet);

    // Called once new bytes have been appended to ABuffer: extracts and
    // dispatches the whole frames while the object is active.
    void TraiterReception(const std::shared_ptr<TBufferDynamique>& ABuffer, const TypeAdresseDistante& AAdresse,
                          const QString& ANomDistant, Integer AIdentConnexion);

    // One frame out of the buffer: False when none is whole or the frame was
    // refused (the buffer is then cleared). A frame that is consumed but
    // carries no order gives True with order 0.
    bool ExtraireOrdreReseau(TBufferDynamique& ABuffer, const TypeAdresseDistante& AAdresse, const QString& ANomDistant,
                             Integer AIdentConnexion, TypeInfosEchange& AInfosEchange, Cardinal& AOrdreID,
                             QByteArray& AParametres);
    bool TraiterOrdreReseau(const TypeAdresseDistante& AAdresse, const QString& ANomDistant, Integer AIdentConnexion,
                            const TypeInfosEchange& AInfosEchange, Cardinal AOrdreID, QByteArray& AParametres);

    // The bytes to send for a compressed frame in the emission format;
    // empty for a clear format (nothing goes out).
    QByteArray ChiffrerTrame(Byte AVersion, const QByteArray& ATrameCompressee, const TypeFormatFluxDonnees& AFormat);

    // Every relay order received reaches it. Set before activation.
    TOnExecutionOrdreReseau ExecuterOrdreReseau;
    // Lines about formats and encipherment; never a key.
    std::function<void(const QString&)> TraceFormatEchanges;

protected:
    // A bad exchange. Nothing here.
    virtual void SignalerMauvaisFormat(Integer AIdentConnexion, const TypeAdresseDistante& AAdresse,
                                       const QString& AIdentMachine, const QString& ARaison);
    virtual void EmettreTrame(const TypeInfosEchange& AInfosEchange, QByteArray& ATrame, Byte AVersionFormatPaquet) = 0;
    virtual bool GetFormatFlux(Integer AIdentConnexion, TypeSensCommunication ASens, TypeFormatFluxDonnees& AFormat) = 0;
    virtual bool RecevoirHostServeur(const TypeAdresseDistante& AAdresse, const TypeInfosEchange& AInfosEchange,
                                     Cardinal AOrdreID, const Byte* AParametres, Cardinal ATaille) = 0;

    virtual bool ActiverCommunication();
    virtual bool DesactiverCommunication(TypeModeDeconnexionApplicatif AMode);
    void Tracer(const QString& ALigne) const;

    // Handler of the relay order, defined by the TCP level.
    bool TraiterOrdreRelaye(const TypeAdresseDistante& AAdresse, const TypeInfosEchange& AInfosEchange,
                            Cardinal AOrdreID, const Byte* AParametres, Cardinal ATaille);

private:
    bool RecevoirHostServeurVirtuel(const TypeAdresseDistante& AAdresse, const TypeInfosEchange& AInfosEchange,
                                    Cardinal AOrdreID, const Byte* AParametres, Cardinal ATaille)
    {
        return RecevoirHostServeur(AAdresse, AInfosEchange, AOrdreID, AParametres, ATaille);
    }
    void AssemblerEtEmettre(const TypeInfosEchange& AInfosEchange, QList<QByteArray>& APieces, Byte AVersion);

    bool FActif = false;
    QString FPortDistant = QStringLiteral("0");
    TGestionnaireInvocateursMultiples* FGestionnaireEvenements;
    std::map<Cardinal, TypeOrdreReseau> FTableOrdreReseau;
};
