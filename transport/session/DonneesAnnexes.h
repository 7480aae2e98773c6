#pragma once
// The annex bytes of a remote request on a base: the base's simulation
// state, the connected user's login token and the preferred interface
// languages; and the refusals that the exclusive-use mode imposes on a
// request before it is sent and when it is executed. Every count read is
// checked against the bytes received.

#include "transport/session/EtatModeExclusif.h"

#include "compat/rtl/ResourceStrings.h"

#include <QList>

namespace RS_DonneesAnnexes {
CV_RESOURCESTRING(DonneesAnnexes, SInterditModeExclusifClient, "Opération interdite en mode usage exclusif.")
CV_RESOURCESTRING(DonneesAnnexes, SInterditModeExclusifServeur, "Opération interdite lorsque le serveur est en mode usage exclusif.")
CV_RESOURCESTRING(DonneesAnnexes, SFormatInconnu, "Le serveur a reçu des données dans un format inconnu")
CV_RESOURCESTRING(DonneesAnnexes, STailleInattendue, "Les données reçues n'ont pas la taille attendue.")
} // namespace RS_DonneesAnnexes

// Operations this client may send while it holds the exclusive mode.
inline constexpr Cardinal cAutoriseeModeExclusifClient = 0x200;
// Operations any client may send while another holds the exclusive mode.
inline constexpr Cardinal cAutoriseeModeExclusifServeur = 0x80;

struct TypeDonneesAnnexesBaseXi
{
    bool EnSimulation = false;
    Cardinal Jeton = 0;
    QList<Word> Langues;

    static TypeDonneesAnnexesBaseXi Create(bool AEnSimulation, Cardinal AJeton, const QList<Word>& ALangues)
    {
        return {AEnSimulation, AJeton, ALangues};
    }
    // 9 + 2 x N bytes.
    QByteArray VersOctets() const;
    // Raises "Le serveur a reçu des données dans un format inconnu" unless
    // the bytes hold exactly the record.
    static TypeDonneesAnnexesBaseXi DeOctets(const QByteArray& ADonneesAnnexes);
};

// The language preferences alone: 4 + 2 x N bytes.
QByteArray LanguesVersOctets(const QList<Word>& ALangues);
// Raises "Les données reçues n'ont pas la taille attendue." unless exact.
QList<Word> LanguesDeOctets(const QByteArray& ADonnees);

// Before sending an operation with the flags AAutorisations: raises when
// the exclusive mode forbids it (nothing checked without a state).
void ControlerEnvoiModeExclusif(const Ref<IConsultationEtatModeExclusif>& AEtat, Cardinal AAutorisations);
// When executing it.
void ControlerExecutionModeExclusif(const Ref<IConsultationEtatModeExclusif>& AEtat, Cardinal AAutorisations);

// The serialisable classes of the session that are rebuilt by class from
// the wire; also the list of the only classes rebuilt.
void DeclarerClassesSerialisables();
