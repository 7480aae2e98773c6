#include "core/text/FluxTexte.h"

#include "core/text/Chaines.h"

#include <QFile>

namespace {

TEncoding* OuUtf8(TEncoding* encodage)
{
    return encodage ? encodage : TEncoding::UTF8();
}

} // namespace

Integer LireTexteEtEncodage(TStream* AFlux, QString& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodage)
{
    TEncoding* parDefaut = OuUtf8(AEncodageParDefaut);
    AFlux->SetPosition(0);
    const Int64 taille = AFlux->Size();
    AEncodage = parDefaut;
    if (taille <= 0) {
        AContenu.clear();
        return 0;
    }
    QByteArray octets(qsizetype(taille), Qt::Uninitialized);
    AFlux->ReadBuffer(octets.data(), taille);
    const Integer marque = DetecterEncodage(octets, AEncodage, parDefaut);
    AContenu = AEncodage->GetString(octets, marque, Integer(taille) - marque);
    return Integer(taille);
}

Integer LireTexte(TStream* AFlux, QString& AContenu, TEncoding* AEncodageParDefaut)
{
    TEncoding* encodage = nullptr;
    const Integer lus = LireTexteEtEncodage(AFlux, AContenu, AEncodageParDefaut, encodage);
    if (encodage != OuUtf8(AEncodageParDefaut))
        LibererEncodage(encodage);
    return lus;
}

Integer EcrireTexteFlux(TStream* AFlux, const QString& AContenu, TEncoding* AEncodage)
{
    AFlux->SetSize(0);
    AFlux->SetPosition(0);
    if (AContenu.isEmpty())
        return 0;
    TEncoding* encodage = OuUtf8(AEncodage);
    const QByteArray marque = encodage->GetPreamble();
    const QByteArray octets = encodage->GetBytes(AContenu);
    AFlux->WriteBuffer(marque.constData(), marque.size());
    AFlux->WriteBuffer(octets.constData(), octets.size());
    return Integer(marque.size() + octets.size());
}

TRessourceTexte::TRessourceTexte(const QString& ANomRessource, const QString& AType)
{
    QFile ressource(QStringLiteral(":/") + AType + u'/' + ANomRessource);
    if (!ressource.open(QIODevice::ReadOnly))
        throw EResNotFound(RS_FluxTexte::SResNotFound, {ANomRessource});
    FDonnees = ressource.readAll();
    SetPointer(FDonnees.data(), FDonnees.size());
}

Int64 TRessourceTexte::Write(const void*, Int64)
{
    throw EStreamError(RS_FluxTexte::SCantWriteResourceStreamError);
}
