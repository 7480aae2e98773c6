#pragma once
// The host announcement that each end of a connection sends the other as
// order 6: what the application is (product, kind, version, country, packet
// version, system), plus the server's or the client's own details, as a
// small UTF-8 XML document under a root "Root".

#include "core/xi/XiClientIP.h"

#include "compat/rtl/Sets.h"
#include "compat/xml/DomXml.h"

#include <QByteArray>
#include <QString>

// The older naming of the application kind, still written beside it.
CV_ENUM(TypeGenreProcess, GP_Inconnu, GP_Controleur, GP_Serveur, GP_Client, GP_ServeurHttp, GP_Relais, GP_ServiceWeb,
        GP_AdminClientControleur)
CV_ENUM(TypeVersionHostServeur, VHS_HostServeurOldNV1, VHS_HostServeur1, VHS_HostServeurOldNV, VHS_HostServeur2,
        VHS_HostServeur3, VHS_HostServeur)
CV_ENUM(TypeVersionHostClient, VHC_HostClientOldNV, VHC_HostClientAvant2012, VHC_HostClientAvant2013, VHC_HostClient)
CV_ENUM(TypeOptionLancement, OL_MiseAJour)
using TypeOptionsLancement = TEnsemble<TypeOptionLancement>;

TypeGenreProcess GenreProcessDe(TypeGenreApplicationCalvern AGenre);
TypeGenreApplicationCalvern GenreApplicationDe(TypeGenreProcess AGenre);

class TEnvoiHost : public TObject
{
    CV_CLASSE(TEnvoiHost, TObject)

    TEnvoiHost() = default;

    TypeProduitCalvernSystems GenreProduit = TypeProduitCalvernSystems::PCV_NONASSIGNE;
    QString NomApplication; // not written
    TypeGenreApplicationCalvern GenreApplication = TypeGenreApplicationCalvern::GAC_Indefini;
    TypeVersion Version;
    QString StrVersion;
    TypePaysDistribution PaysDeDistribution = TypePaysDistribution::FRANCE;
    // The highest packet version this end speaks.
    Byte VersionFormatPaquet = 2;
    QString VersionWindows;

protected:
    virtual void Ecrire(const TNoeudXml& ARacine) const;
    virtual bool Lire(const TNoeudXml& ARacine);
    // The document's bytes, declaration included.
    QByteArray Document() const;
    // False for bytes that are no XML document beginning with "<?".
    bool Charger(const QByteArray& ABuffer);
    // An announcement without a version text gets the one the application
    // makes of its version, when the application is known. True.
    bool CompleterStrVersion();
};

class TEnvoiHostServeur : public TEnvoiHost
{
    CV_CLASSE(TEnvoiHostServeur, TEnvoiHost)

    TEnvoiHostServeur() = default;

    TypeVersionHostServeur VersionDeserialisation = TypeVersionHostServeur::VHS_HostServeur;
    QString NomFichier;
    QString Host;
    Word PortTCP = 0;
    Cardinal IdentServeurDonnees = 0;
    QString NomPlanning;
    QString IdentifiantBase;

    // Empty for any form but the current one.
    QByteArray Serialiser(TypeVersionHostServeur AVersion) const;
    bool Deserialiser(const QByteArray& ABuffer);

protected:
    void Ecrire(const TNoeudXml& ARacine) const override;
    bool Lire(const TNoeudXml& ARacine) override;
};

class TEnvoiHostClient : public TEnvoiHost
{
    CV_CLASSE(TEnvoiHostClient, TEnvoiHost)

    TEnvoiHostClient() = default;

    TypeVersionHostClient VersionDeserialisation = TypeVersionHostClient::VHC_HostClient;
    QString IdSession;
    QString Host;
    // in_addr values (the address bytes in network order).
    TCardinalDynArray AdressesIpLocales;
    TypeOptionsLancement Options;

    QByteArray Serialiser(TypeVersionHostClient AVersion) const;
    // The hub's side.
    bool Deserialiser(const QByteArray& ABuffer);

protected:
    void Ecrire(const TNoeudXml& ARacine) const override;
    bool Lire(const TNoeudXml& ARacine) override;
};
