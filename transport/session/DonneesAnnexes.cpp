#include "transport/session/DonneesAnnexes.h"

#include "transport/session/NotificationsReseau.h"
#include "transport/session/OrdresMessages.h"

#include "transport/connection/IntermediaireReseau.h"

#include <QtEndian>

namespace {

void AjouterCardinal(QByteArray& AOctets, Cardinal AValeur)
{
    char b[4];
    qToLittleEndian(AValeur, b);
    AOctets.append(b, 4);
}

void AjouterLangues(QByteArray& AOctets, const QList<Word>& ALangues)
{
    AjouterCardinal(AOctets, Cardinal(ALangues.size()));
    for (Word l : ALangues) {
        char b[2];
        qToLittleEndian(l, b);
        AOctets.append(b, 2);
    }
}

// The languages from APosition; false unless the rest is exactly the list.
bool LireLangues(const QByteArray& AOctets, qsizetype APosition, QList<Word>& ALangues)
{
    if (AOctets.size() - APosition < 4)
        return false;
    const quint64 n = qFromLittleEndian<quint32>(AOctets.constData() + APosition);
    const quint64 reste = quint64(AOctets.size() - APosition - 4);
    if (reste != 2 * n)
        return false;
    ALangues.clear();
    ALangues.reserve(qsizetype(n));
    for (quint64 i = 0; i < n; ++i)
        ALangues.append(qFromLittleEndian<quint16>(AOctets.constData() + APosition + 4 + qsizetype(2 * i)));
    return true;
}

} // namespace

QByteArray TypeDonneesAnnexesBaseXi::VersOctets() const
{
    QByteArray octets;
    octets.append(char(EnSimulation ? 1 : 0));
    AjouterCardinal(octets, Jeton);
    AjouterLangues(octets, Langues);
    return octets;
}

TypeDonneesAnnexesBaseXi TypeDonneesAnnexesBaseXi::DeOctets(const QByteArray& ADonneesAnnexes)
{
    TypeDonneesAnnexesBaseXi d;
    if (ADonneesAnnexes.size() < 5)
        throw Exception(RS_DonneesAnnexes::SFormatInconnu);
    d.EnSimulation = ADonneesAnnexes.at(0) != 0;
    d.Jeton = qFromLittleEndian<quint32>(ADonneesAnnexes.constData() + 1);
    if (!LireLangues(ADonneesAnnexes, 5, d.Langues))
        throw Exception(RS_DonneesAnnexes::SFormatInconnu);
    return d;
}

QByteArray LanguesVersOctets(const QList<Word>& ALangues)
{
    QByteArray octets;
    AjouterLangues(octets, ALangues);
    return octets;
}

QList<Word> LanguesDeOctets(const QByteArray& ADonnees)
{
    QList<Word> langues;
    if (!LireLangues(ADonnees, 0, langues))
        throw Exception(RS_DonneesAnnexes::STailleInattendue);
    return langues;
}

void ControlerEnvoiModeExclusif(const Ref<IConsultationEtatModeExclusif>& AEtat, Cardinal AAutorisations)
{
    if (!AEtat || !AEtat->BaseEnModeExclusif())
        return;
    if (AEtat->ClientEnModeExclusif()) {
        if (!(AAutorisations & cAutoriseeModeExclusifClient))
            throw Exception(RS_DonneesAnnexes::SInterditModeExclusifClient);
    } else if (!(AAutorisations & cAutoriseeModeExclusifServeur))
        throw Exception(RS_DonneesAnnexes::SInterditModeExclusifServeur);
}

void ControlerExecutionModeExclusif(const Ref<IConsultationEtatModeExclusif>& AEtat, Cardinal AAutorisations)
{
    if (AEtat && AEtat->BaseEnModeExclusif() &&
        !(AAutorisations & (cAutoriseeModeExclusifClient | cAutoriseeModeExclusifServeur)))
        throw Exception(RS_DonneesAnnexes::SInterditModeExclusifServeur);
}

void DeclarerClassesSerialisables()
{
    TObjetSerialisable::DeclarerMetaInfoClasse<TCommandeEnvoiMessage>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TCommandeEnvoyerMessage>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TCommandeTransfererLogHier>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TNotificationsReseau>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TNotifierChangementModeExclusif>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TNotifierChangementVerrouModeExclusif>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TOrdreCommIntermediaireReseau>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TMessageInterne>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TCommandeDeconnexionClient>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TCommandeChangementsInfosO365>();
}
