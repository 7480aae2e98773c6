#include "transport/session/NotificationsReseau.h"

#include "netbase/commandes/NetBaseTrans.h"

#include "transport/invocation/GestionnaireInterlocuteurs.h"

void TNotificationsReseau::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireCardinal(NumeroInterlocuteur);
    AFormateur->EcrireCardinal(NumeroInterlocuteurSecours);
    quint64 total = 0;
    for (const TypeCommandeSerialisee& c : CommandesAEnvoyer)
        if (c.Actions.Contient(TypeActionCommandeSerialisee::ACS_DiffusionClient))
            total += quint64(c.Flux.size());
    if (total > 0xFFFFFFFFu)
        throw EWriteError();
    AFormateur->EcrireGUID(GuidEmetteur);
    AFormateur->EcrireCardinal(Cardinal(total));
    for (TypeCommandeSerialisee& c : CommandesAEnvoyer) {
        if (c.Actions.Contient(TypeActionCommandeSerialisee::ACS_DiffusionClient) && !c.Flux.isEmpty())
            AFormateur->EcrireOctets(c.Flux.constData(), Integer(c.Flux.size()));
        c.Flux.clear();
    }
    CommandesAEnvoyer.clear();
}

void TNotificationsReseau::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireCardinal(NumeroInterlocuteur);
    AFormateur->LireCardinal(NumeroInterlocuteurSecours);
    AFormateur->LireGUID(GuidEmetteur);
    Cardinal taille = 0;
    AFormateur->LireCardinal(taille);
    TStream* flux = AFormateur->GetFlux();
    const Int64 reste = flux ? flux->Size() - flux->Position() : 0;
    if (Int64(taille) > reste)
        throw EReadError();
    FluxRecu.resize(qsizetype(taille));
    if (taille > 0)
        AFormateur->LireOctets(FluxRecu.data(), Integer(taille));
}

void TNotificationsReseau::Executer(ICibleOrdreReseau*, const TypeInfosEchange&)
{
    if (FluxRecu.isEmpty())
        return;
    const Ref<IInterlocuteur> interlocuteur = InterlocuteurDeNumero(Integer(NumeroInterlocuteur), Integer(NumeroInterlocuteurSecours));
    if (!interlocuteur)
        return;
    const Ref<IContexteSerialisation> contexte = interlocuteur->GetContexteSerialisation();
    if (!contexte)
        return;
    TObject* objet = contexte->GetObjet(QStringLiteral("NetBase"));
    if (!objet)
        return;
    auto* base = dynamic_cast<TNetBaseTrans*>(objet);
    if (!base)
        throw EInvalidCast();
    const Ref<IIdentiteCopieBase> identite = Supports<IIdentiteCopieBase>(Ref<IInterface>(static_cast<IInfosNetBase*>(base)));
    const bool emetteur = identite && identite->GuidCopieBase() == GuidEmetteur;
    base->LireCommandes(FluxRecu, emetteur);
}

void InitialiserUnite_NotificationsReseau()
{
    TObjetSerialisable::DeclarerMetaInfoClasse<TNotificationsReseau>();
}
