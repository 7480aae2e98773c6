#pragma once
// The descriptions of the streams that carry whole bases and archives: the
// client's save of a base, an archived base asked for and the server's
// answer, a hosting archive, and the base a server publishes with the
// server's answer.

#include "app/client/InfosFlux.h"

#include "compat/rtl/TypInfo.h"

#include <QByteArray>
#include <QStringList>

namespace RS_InfosFluxTransfert {
CV_RESOURCESTRING(InfosFluxTransfert, STransfertBase, "Transfert de la base en cours...")
CV_RESOURCESTRING(InfosFluxTransfert, STransfertArchiveBase, "Transfert archive base...")
} // namespace RS_InfosFluxTransfert

CV_ENUM(TypeGenreBaseDemandee, GBD_Nul, GBD_BasePubliee, GBD_BaseAnneePrecedente, GBD_BaseArchive, GBD_BaseSauvegarde,
        GBD_BaseLocaleClient)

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
    TInfosProductionFluxBaseArchivee(const QString& ATexte, TypeGenreBaseDemandee AGenre)
        : TInfosFlux(false), Texte(ATexte), Genre(AGenre)
    {
    }

    QString TexteTransfert() const override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    QString Texte;
    TypeGenreBaseDemandee Genre = TypeGenreBaseDemandee::GBD_Nul;
};

// The server's answer to an archived base asked for.
class TInfosFluxBaseArchiveProduit : public TInfosFlux
{
    CV_CLASSE(TInfosFluxBaseArchiveProduit, TInfosFlux)

    TInfosFluxBaseArchiveProduit() = default;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    QString Texte1;
    QString Texte2;
    QString Texte3;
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

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    QString Texte;
    bool Indicateur = false;
};

// The base a server publishes, asked for with the bytes that the client's
// cache holds for it (none when it holds none); sent compressed.
class TInfosProductionFluxNetBase : public TInfosFlux
{
    CV_CLASSE(TInfosProductionFluxNetBase, TInfosFlux)

    TInfosProductionFluxNetBase() = default;
    TInfosProductionFluxNetBase(const QByteArray& AOctets, const QStringList& AValeurs)
        : TInfosFlux(false), Octets(AOctets), Valeurs(AValeurs)
    {
    }

    QString TexteTransfert() const override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    QByteArray Octets;
    QStringList Valeurs;
};

// Declares the family for reading back.
void InitialiserUnite_InfosFluxTransfert();
