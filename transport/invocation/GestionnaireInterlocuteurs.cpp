#include "transport/invocation/GestionnaireInterlocuteurs.h"

#include "core/trace/Journal.h"

#include "core/object/DictionnaireExtensions.h"

TGestionnaireInterlocuteurs::~TGestionnaireInterlocuteurs()
{
    DeconnecterTout();
}

void TGestionnaireInterlocuteurs::Publier(const Ref<IInterlocuteur>& AInterlocuteur)
{
    const Integer fonctions = AInterlocuteur->GetFonctions();
    for (const Ref<IInterlocuteur>& i : std::as_const(FInterlocuteurs))
        if (i->GetFonctions() & fonctions)
            throw Exception(RS_GestionnaireInterlocuteurs::SMemesFonctions);
    FInterlocuteurs.append(AInterlocuteur);
}

Ref<IInterlocuteur> TGestionnaireInterlocuteurs::Interlocuteur(Integer AFonctions)
{
    for (const Ref<IInterlocuteur>& i : std::as_const(FInterlocuteurs))
        if (i->GetFonctions() & AFonctions)
            return i;
    return nullptr;
}

void TGestionnaireInterlocuteurs::DeconnecterTout()
{
    const TypeInterlocuteurs interlocuteurs = FInterlocuteurs;
    for (const Ref<IInterlocuteur>& i : interlocuteurs)
        i->SetConnecte(false);
    FInterlocuteurs.clear();
}

Ref<IInterlocuteur> TFournisseurInterlocuteurPublic::InterlocuteurObligatoire(Integer AFonctions)
{
    return InterlocuteurDeNumeroObligatoire(AFonctions, FRepli);
}

Ref<IInterlocuteur> TFournisseurInterlocuteurPublic::Interlocuteur(Integer AFonctions)
{
    return InterlocuteurDeNumero(AFonctions, FRepli);
}

namespace {
Ref<IInterlocuteur> Obligatoire(const Ref<IInterlocuteur>& AInterlocuteur)
{
    if (!AInterlocuteur)
        throw Exception(RS_GestionnaireInterlocuteurs::SInterlocuteurNonTrouve);
    return AInterlocuteur;
}
} // namespace

Ref<IInterlocuteur> InterlocuteurPublie(Integer AFonctions)
{
    Ref<IGestionnaireInterlocuteurs> gestionnaire;
    if (!TSingletonDictionnaireExtensions::TryGet(gestionnaire))
        return nullptr;
    return gestionnaire->Interlocuteur(AFonctions);
}

Ref<IInterlocuteur> InterlocuteurPublieObligatoire(Integer AFonctions)
{
    return Obligatoire(InterlocuteurPublie(AFonctions));
}

Ref<IInterlocuteur> TrouverInterlocuteurConnecte(const Ref<IInterlocuteur>& AInterlocuteur, Integer AFonctions)
{
    if (!AInterlocuteur)
        return nullptr;
    for (const Ref<IInterlocuteur>& i : AInterlocuteur->GetInterlocuteurs())
        if (i->GetFonctions() & AFonctions)
            return i;
    return nullptr;
}

Ref<IInterlocuteur> TrouverInterlocuteurConnecteObligatoire(const Ref<IInterlocuteur>& AInterlocuteur, Integer AFonctions)
{
    return Obligatoire(TrouverInterlocuteurConnecte(AInterlocuteur, AFonctions));
}

Ref<IInterlocuteur> InterlocuteurDeNumero(Integer AFonctions, Integer ARepli)
{
    if (Ref<IInterlocuteur> publie = InterlocuteurPublie(AFonctions))
        return publie;
    return TrouverInterlocuteurConnecte(InterlocuteurPublie(ARepli), AFonctions);
}

Ref<IInterlocuteur> InterlocuteurDeNumeroObligatoire(Integer AFonctions, Integer ARepli)
{
    return Obligatoire(InterlocuteurDeNumero(AFonctions, ARepli));
}

bool TryChargerProxiesBases()
{
    try {
        if (const Ref<IInterlocuteur> i = InterlocuteurDeNumero(131072, 262144))
            i->ChargerProxies();
        if (const Ref<IInterlocuteur> i = InterlocuteurDeNumero(2, 1))
            i->ChargerProxies();
        InterlocuteurDeNumeroObligatoire(8, 4)->ChargerProxies();
        return true;
    } catch (const Exception& e) {
        JournaliserException(e, QStringLiteral("TryChargerProxiesBases"));
        return false;
    }
}
