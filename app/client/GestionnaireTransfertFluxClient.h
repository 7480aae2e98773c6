#pragma once
// The client's stream-transfer manager as its users see it: whole bases,
// archives and user parameters travel as byte streams described by a
// stream description. Declared here for its users; the manager itself and
// the wire forms of the descriptions come with the client runtime services
// of the data connection.

#include "transport/client/PatienceInterlocuteur.h"

#include "core/object/ObjetInterfacable.h"
#include "core/serialization/TypesApplication.h"
#include "core/xi/XiClientIP.h"

#include "compat/rtl/Classes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What is asked for or sent. Raw: the bytes travel uncompressed.
class TInfosFlux : public TObject
{
    CV_CLASSE(TInfosFlux, TObject)
    TInfosFlux() = default;
    explicit TInfosFlux(bool AEnClair) : FEnClair(AEnClair) {}
    bool EnClair() const { return FEnClair; }

private:
    bool FEnClair = false;
};

// An archive or a backup of the server, by its path.
class TInfosProductionFluxBaseArchivee : public TInfosFlux
{
    CV_CLASSE(TInfosProductionFluxBaseArchivee, TInfosFlux)
    TInfosProductionFluxBaseArchivee() = default;
    TInfosProductionFluxBaseArchivee(const QString& ATexte, TypeGenreBaseDemandee AGenre) : FTexte(ATexte), FGenre(AGenre) {}
    const QString& Texte() const { return FTexte; }
    TypeGenreBaseDemandee Genre() const { return FGenre; }

private:
    QString FTexte;
    TypeGenreBaseDemandee FGenre = TypeGenreBaseDemandee::GBD_Nul;
};

// The server's answer: the base name, then two texts (the second names the
// archive or backup to the user).
class TInfosFluxBaseArchiveProduit : public TInfosFlux
{
    CV_CLASSE(TInfosFluxBaseArchiveProduit, TInfosFlux)
    TInfosFluxBaseArchiveProduit() = default;
    TInfosFluxBaseArchiveProduit(const QString& ANomBase, const QString& ATexte2, const QString& ATexte3)
        : FNomBase(ANomBase), FTexte2(ATexte2), FTexte3(ATexte3)
    {
    }
    const QString& NomBase() const { return FNomBase; }
    const QString& Texte2() const { return FTexte2; }
    const QString& Texte3() const { return FTexte3; }

private:
    QString FNomBase;
    QString FTexte2;
    QString FTexte3;
};

// The published base, with the fingerprints of the client's cached copy
// (empty without one) and the filtered data.
class TInfosProductionFluxNetBase : public TInfosFlux
{
    CV_CLASSE(TInfosProductionFluxNetBase, TInfosFlux)
    TInfosProductionFluxNetBase() = default;
    TInfosProductionFluxNetBase(const QByteArray& AOctets, const QStringList& AValeurs) : FOctets(AOctets), FValeurs(AValeurs) {}
    const QByteArray& Octets() const { return FOctets; }
    const QStringList& Valeurs() const { return FValeurs; }

private:
    QByteArray FOctets;
    QStringList FValeurs;
};

// The server's answer: the base name, and whether the bytes are a minimal
// stream to combine with the cached copy.
class TInfosFluxNetBaseProduit : public TInfosFlux
{
    CV_CLASSE(TInfosFluxNetBaseProduit, TInfosFlux)
    TInfosFluxNetBaseProduit() = default;
    TInfosFluxNetBaseProduit(const QString& ANomBase, bool AFluxMinimal) : FNomBase(ANomBase), FFluxMinimal(AFluxMinimal) {}
    const QString& NomBase() const { return FNomBase; }
    bool FluxMinimal() const { return FFluxMinimal; }

private:
    QString FNomBase;
    bool FFluxMinimal = false;
};

// The parameters of a user for a base.
class TInfosFluxParametresUtilisateur : public TInfosFlux
{
    CV_CLASSE(TInfosFluxParametresUtilisateur, TInfosFlux)
    TInfosFluxParametresUtilisateur() = default;
    TInfosFluxParametresUtilisateur(Byte AGenreUtilisateur, Cardinal AIdentUtilisateur, Cardinal AIdentUtilisateurEtendu,
                                    TypeProduitCalvernSystems AGenreClient, TypeGenreBaseDemandee AGenreBase, const QString& AIdentifiantBase)
        : GenreUtilisateur(AGenreUtilisateur), IdentUtilisateur(AIdentUtilisateur), IdentUtilisateurEtendu(AIdentUtilisateurEtendu),
          GenreClient(AGenreClient), GenreBase(AGenreBase), IdentifiantBase(AIdentifiantBase)
    {
    }
    Byte GenreUtilisateur = 0;
    Cardinal IdentUtilisateur = 0;
    Cardinal IdentUtilisateurEtendu = 0;
    TypeProduitCalvernSystems GenreClient{};
    TypeGenreBaseDemandee GenreBase = TypeGenreBaseDemandee::GBD_Nul;
    QString IdentifiantBase;
};

struct IGestionnaireTransfertFluxClient : virtual IInterface
{
    CV_INTERFACE(IGestionnaireTransfertFluxClient, IInterface, "{5E3A9C17-2B64-4D08-A3F1-8C7D0E6B2F49}")
    // Downloads what the description asks for, from interlocutor AInterlocuteur
    // (else AInterlocuteurRepli); the answer's description belongs to the caller.
    virtual void RecevoirFlux(QByteArray& AOctets, TInfosFlux* AInfosProductionFlux, Integer AInterlocuteur, Integer AInterlocuteurRepli,
                              const Ref<IProgression>& AProgression, TInfosFlux*& AInfosFluxProduit) = 0;
    // Uploads the stream; the answer belongs to the caller.
    virtual TInfosFlux* TransmettreFlux(TInfosFlux* AInfosFluxProduit, Integer AInterlocuteur, Integer AInterlocuteurRepli,
                                        const Ref<IProgression>& AProgression, TStream* AFlux) = 0;
};
