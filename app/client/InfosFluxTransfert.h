#pragma once
// The descriptions of the streams that carry whole bases and archives: the
// client's save of a base, an archived base asked for and the server's
// answer, a hosting archive, and the base a server publishes with the
// server's answer.

#include "app/client/InfosFlux.h"

#include "core/serialization/TypesApplication.h"
#include "core/xi/XiClientIP.h"

#include <QByteArray>
#include <QStringList>

namespace RS_InfosFluxTransfert {
CV_RESOURCESTRING(InfosFluxTransfert, STransfertBase, "Transfert de la base en cours...")
CV_RESOURCESTRING(InfosFluxTransfert, STransfertArchiveBase, "Transfert archive base...")
} // namespace RS_InfosFluxTransfert

// Sent with the client's save of a base.
class TInfosExploitationFluxNetBase : public TInfosFlux
{
    CV_CLASSE(TInfosExploitationFluxNetBase, TInfosFlux)

    TInfosExploitationFluxNetBase() = default;
    TInfosExploitationFluxNetBase(bool AEnClair, const QStringList& AValeurs) : TInfosFlux(AEnClair), Valeurs(AValeurs) {}

    QString TexteTransfert() const override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    QStringList Valeurs;
    // Annexed data follow the base.
    bool AvecDonneesAnnexes = false;
};

// An archived base asked for; sent compressed.
class TInfosProductionFluxBaseArchivee : public TInfosFlux
{
    CV_CLASSE(TInfosProductionFluxBaseArchivee, TInfosFlux)

    TInfosProductionFluxBaseArchivee() = default;
    // An archive or a backup of the server, by its path.
    TInfosProductionFluxBaseArchivee(const QString& ATexte, TypeGenreBaseDemandee AGenre)
        : TInfosFlux(false), FTexte(ATexte), FGenre(AGenre)
    {
    }
    const QString& Texte() const { return FTexte; }
    TypeGenreBaseDemandee Genre() const { return FGenre; }

    QString TexteTransfert() const override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    QString FTexte;
    TypeGenreBaseDemandee FGenre = TypeGenreBaseDemandee::GBD_Nul;
};

// The server's answer to an archived base asked for.
class TInfosFluxBaseArchiveProduit : public TInfosFlux
{
    CV_CLASSE(TInfosFluxBaseArchiveProduit, TInfosFlux)

    TInfosFluxBaseArchiveProduit() = default;
    // The base name, then two texts (the second names the archive or
    // backup to the user).
    TInfosFluxBaseArchiveProduit(const QString& ANomBase, const QString& ATexte2, const QString& ATexte3)
        : FNomBase(ANomBase), FTexte2(ATexte2), FTexte3(ATexte3)
    {
    }
    const QString& NomBase() const { return FNomBase; }
    const QString& Texte2() const { return FTexte2; }
    const QString& Texte3() const { return FTexte3; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    QString FNomBase;
    QString FTexte2;
    QString FTexte3;
};

class TInfosFluxExploiteFichierHebergement : public TInfosFlux
{
    CV_CLASSE(TInfosFluxExploiteFichierHebergement, TInfosFlux)

    TInfosFluxExploiteFichierHebergement() = default;

    QString TexteTransfert() const override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    Cardinal Valeur = 0;
};

// The server's answer to the published base asked for.
class TInfosFluxNetBaseProduit : public TInfosFlux
{
    CV_CLASSE(TInfosFluxNetBaseProduit, TInfosFlux)

    TInfosFluxNetBaseProduit() = default;
    // The base name, and whether the bytes are a minimal stream to combine
    // with the cached copy.
    TInfosFluxNetBaseProduit(const QString& ANomBase, bool AFluxMinimal) : FNomBase(ANomBase), FFluxMinimal(AFluxMinimal) {}
    const QString& NomBase() const { return FNomBase; }
    bool FluxMinimal() const { return FFluxMinimal; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    QString FNomBase;
    bool FFluxMinimal = false;
};

// The base a server publishes, asked for with the bytes that the client's
// cache holds for it (none when it holds none); sent compressed.
class TInfosProductionFluxNetBase : public TInfosFlux
{
    CV_CLASSE(TInfosProductionFluxNetBase, TInfosFlux)

    TInfosProductionFluxNetBase() = default;
    // The fingerprints of the client's cached copy (empty without one) and
    // the filtered data.
    TInfosProductionFluxNetBase(const QByteArray& AOctets, const QStringList& AValeurs)
        : TInfosFlux(false), FOctets(AOctets), FValeurs(AValeurs)
    {
    }
    const QByteArray& Octets() const { return FOctets; }
    const QStringList& Valeurs() const { return FValeurs; }

    QString TexteTransfert() const override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    QByteArray FOctets;
    QStringList FValeurs;
};

// The parameters of a user for a base (declared for the downloaders; its
// wire form comes with the user parameters' own service).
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

// Declares the family for reading back.
void InitialiserUnite_InfosFluxTransfert();
