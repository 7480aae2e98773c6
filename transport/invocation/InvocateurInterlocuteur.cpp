#include "transport/invocation/InvocateurInterlocuteur.h"

#include "core/object/DictionnaireExtensions.h"

TGestEchangeInterlocuteurs::TGestEchangeInterlocuteurs(const Ref<IInterlocuteur>& AInterlocuteur, bool AInterruptible)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FInterlocuteur(AInterlocuteur), FInterruptible(AInterruptible)
{
}

bool TGestEchangeInterlocuteurs::EstTerminee(bool AInterrompre)
{
    if (AInterrompre && FInterruptible && !FTermine) {
        FInterrompu = true;
        FTermine = true;
    }
    return FTermine;
}

void TGestEchangeInterlocuteurs::SurReponse(Byte AStatut, const QByteArray& AReponse)
{
    if (FTermine)
        return;
    FTermine = true;
    FStatut = AStatut;
    FReponse = AReponse;
}

QByteArray TGestEchangeInterlocuteurs::GetReponse()
{
    QByteArray reponse = std::move(FReponse);
    FReponse = QByteArray();
    if (FInterrompu)
        throw EAbort(RS_InvocateurInterlocuteur::SAttenteInterrompue);
    if (FStatut != 0)
        LeverException(FInterlocuteur->DeserialiserException(reponse));
    return reponse;
}

TInvocateurInterlocuteur::TInvocateurInterlocuteur(const Ref<IInterlocuteur>& AInterlocuteur, Cardinal ATypeDeClient)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FInterlocuteur(AInterlocuteur), FTypeDeClient(ATypeDeClient)
{
}

TInvocateurServiceInterlocuteur::TInvocateurServiceInterlocuteur(const Ref<IInterlocuteur>& AInterlocuteur,
                                                                 const TGUID& ADestination, Cardinal ATypeDeClient,
                                                                 const Ref<IGestionAttenteMaxInterlocuteur>& ASupervision)
    : TInvocateurInterlocuteur(AInterlocuteur, ATypeDeClient), FDestination(ADestination), FSupervision(ASupervision)
{
}

QByteArray TInvocateurServiceInterlocuteur::Invoquer(const TGUID& AGuidService, Integer AIndiceMethode, QByteArray& AParametres,
                                                     Cardinal AAutorisationsSpeciales, bool AAsynchronePossible)
{
    const Ref<IInterlocuteur> interlocuteur = FInterlocuteur;
    const TGUID origine = interlocuteur->GetIdentifiant();
    // A refusal here leaves the call unsent and consumes no number.
    const QByteArray annexes = FGestion ? FGestion->CalculerDonneesAnnexes(AAutorisationsSpeciales) : QByteArray();
    const Integer genre = Integer(AAutorisationsSpeciales);
    if (AAsynchronePossible) {
        interlocuteur->EnvoyerRequete(origine, FDestination, 0, genre, AGuidService, Cardinal(AIndiceMethode), AParametres, annexes);
        return QByteArray();
    }

    auto* attente = Nouveau<TGestEchangeInterlocuteurs>(interlocuteur, !(AAutorisationsSpeciales & AUTORISATION_ATTENTE_NON_INTERRUPTIBLE));
    const Ref<IGestEchangeInterlocuteurs> tenue(attente);
    const Cardinal numero = interlocuteur->NouveauNumeroEchange();
    interlocuteur->AjouterEchange(numero, tenue);
    struct TRetrait
    {
        IInterlocuteur* Interlocuteur;
        Cardinal Numero;
        ~TRetrait() { Interlocuteur->SupprimerEchange(Numero); }
    } retrait{interlocuteur.Get(), numero};

    interlocuteur->EnvoyerRequete(origine, FDestination, numero, genre, AGuidService, Cardinal(AIndiceMethode), AParametres, annexes);
    AParametres.clear();

    Cardinal periode = INFINITE;
    if (FSupervision) {
        periode = PERIODE_REVEIL_SUPERVISION;
        FSupervision->DebuterEchange(interlocuteur, origine, FDestination, numero, AAutorisationsSpeciales);
    }
    {
        struct TFinSupervision
        {
            IGestionAttenteMaxInterlocuteur* Supervision;
            const Ref<IInterlocuteur>& Interlocuteur;
            Cardinal Numero;
            ~TFinSupervision()
            {
                if (Supervision)
                    Supervision->TerminerEchange(Interlocuteur, Numero);
            }
        } finSupervision{FSupervision.Get(), interlocuteur, numero};
        if (!attente->EstTerminee(false))
            TSingletonDictionnaireExtensions::Get<IAttente>()->Attendre(Ref<IConditionFinDAttente>(tenue), periode);
    }
    return tenue->GetReponse();
}

TFabriqueInvocateursInterlocuteurs::TFabriqueInvocateursInterlocuteurs(Cardinal ATypeDeClient,
                                                                       const Ref<IGestionAttenteMaxInterlocuteur>& ASupervision)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FTypeDeClient(ATypeDeClient), FSupervision(ASupervision)
{
}

Ref<IInvocateurService> TFabriqueInvocateursInterlocuteurs::CreerInvocateur(const Ref<IInterlocuteur>& AInterlocuteur,
                                                                           const TGUID& ADestination)
{
    return NouveauRef<IInvocateurService, TInvocateurServiceInterlocuteur>(AInterlocuteur, ADestination, FTypeDeClient, FSupervision);
}
