#include "transport/invocation/AttenteInterlocuteur.h"

#include "core/trace/GestionnaireAssertions.h"

#include "compat/win/Temps.h"

TInfoEchangeInterlocuteur::TInfoEchangeInterlocuteur(const Ref<IInterlocuteur>& AInterlocuteur, const TGUID& AIdOrigine,
                                                     const TGUID& AIdDestination, Cardinal ANumero, Cardinal AAutorisations)
    : TObjetInterfacable(TLiberation::ALaDerniereReference),
      FInterlocuteur(AInterlocuteur),
      FIdOrigine(AIdOrigine),
      FIdDestination(AIdDestination),
      FNumero(ANumero),
      FAutorisations(AAutorisations)
{
}

void TInfoEchangeInterlocuteur::Interrompre(const QString& AMessage)
{
    FInterlocuteur->InterrompreEchange(FIdOrigine, FIdDestination, FNumero, Integer(FAutorisations), AMessage);
}

bool TServiceAttenteMaxInterlocuteur::Executer()
{
    if (FEnCours || !FActive)
        return true;
    FEnCours = true;
    struct TFin
    {
        bool& EnCours;
        ~TFin() { EnCours = false; }
    } fin{FEnCours};
    FSupervision->Surveiller();
    return true;
}

TGestionAttenteMaxInterlocuteur::TGestionAttenteMaxInterlocuteur()
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FService(Nouveau<TServiceAttenteMaxInterlocuteur>(this))
{
}

TGestionAttenteMaxInterlocuteur::~TGestionAttenteMaxInterlocuteur()
{
    Liberer(FService);
}

void TGestionAttenteMaxInterlocuteur::DebuterEchange(const Ref<IInterlocuteur>& AInterlocuteur, const TGUID& AIdOrigine,
                                                     const TGUID& AIdDestination, Cardinal ANumero, Cardinal AAutorisations)
{
    if (FInterruption)
        throw Exception(RS_AttenteInterlocuteur::SInterruptionEnCours);
    FEchanges.append(NouveauRef<IInfoEchangeInterlocuteur, TInfoEchangeInterlocuteur>(AInterlocuteur, AIdOrigine, AIdDestination,
                                                                                     ANumero, AAutorisations));
    if (FEchanges.size() == 1)
        DebutAttente();
}

void TGestionAttenteMaxInterlocuteur::TerminerEchange(const Ref<IInterlocuteur>& AInterlocuteur, Cardinal ANumero)
{
    for (qsizetype i = 0; i < FEchanges.size(); ++i) {
        const Ref<IInfoEchangeInterlocuteur>& e = FEchanges.at(i);
        if (e->GetNumero() == ANumero && e->GetInterlocuteur().Identite() == AInterlocuteur.Identite()) {
            FEchanges.removeAt(i);
            if (FEchanges.isEmpty())
                FinAttente();
            return;
        }
    }
}

bool TGestionAttenteMaxInterlocuteur::DelaiDepasse(Cardinal ADelai) const
{
    return ADelai != 0 && Cardinal(GetTickCount() - FTickDebut) > ADelai;
}

void TGestionAttenteMaxInterlocuteur::InterrompreEchanges(const QString& AMessage)
{
    if (FInterruption)
        return;
    FInterruption = true;
    const QList<Ref<IInfoEchangeInterlocuteur>> echanges = FEchanges;
    for (const Ref<IInfoEchangeInterlocuteur>& e : echanges)
        e->Interrompre(AMessage);
}

void TGestionAttenteMaxInterlocuteur::DebutAttente()
{
    FTickDebut = GetTickCount();
    FService->SetActive(true);
}

void TGestionAttenteMaxInterlocuteur::FinAttente()
{
    FInterruption = false;
    FService->SetActive(false);
}

TTimeoutInterlocuteur::TTimeoutInterlocuteur() : FDureeMax(OptionsLibrairies().Interlocuteur.DelaiAttenteMax) {}

void TTimeoutInterlocuteur::Surveiller()
{
    if (DelaiDepasse(FDureeMax))
        InterrompreEchanges(RS_AttenteInterlocuteur::SDureeMaximaleDepassee);
}
