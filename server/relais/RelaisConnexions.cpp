#include "server/relais/RelaisConnexions.h"

bool TRelaisConnexions::AttribuerIdent(Integer AIdentConnexion, Integer APair)
{
    if (!FConnexions.contains(AIdentConnexion) || !FConnexions.contains(APair) || AIdentConnexion == APair)
        return false;
    QSet<Integer>& pairs = FConnexions[AIdentConnexion];
    if (pairs.contains(APair))
        return false;
    pairs.insert(APair);
    auto* ordre = Nouveau<TOrdreIdentConnexionRelayee>(APair);
    const Ref<IOrdreReseau> tenu(ordre);
    FEnvoi(AIdentConnexion, TypeInfosEchange::De(AIdentConnexion, TypeGenreEchange::GE_Unique), OrdresSerialises::Ecrire(ordre), 0);
    return true;
}

bool TRelaisConnexions::Relayer(Integer AIdentSource, const TypeInfosEchange& AInfosEchange, const QByteArray& AOrdre,
                                Integer AAutorisations)
{
    Ref<IOrdreReseau> lu;
    try {
        lu = OrdresSerialises::Lire(AOrdre);
    } catch (const Exception&) {
        return false;
    }
    auto* ordre = dynamic_cast<TOrdreCommIntermediaireReseau*>(ObjetDe(lu.Get()));
    if (!ordre || AInfosEchange.Genre != TypeGenreEchange::GE_Unique)
        return false;
    const Integer destination = AInfosEchange.IdentConnexion;
    // Only between connections that were told of each other.
    if (!Connait(destination, AIdentSource) || !Connait(AIdentSource, destination))
        return false;
    FEnvoi(destination, TypeInfosEchange::De(AIdentSource, TypeGenreEchange::GE_Unique), AOrdre, AAutorisations);
    return true;
}

void TRelaisConnexions::SignalerDeconnexion(Integer AIdentConnexion)
{
    if (!FConnexions.remove(AIdentConnexion))
        return;
    for (auto it = FConnexions.begin(); it != FConnexions.end(); ++it) {
        if (!it->remove(AIdentConnexion))
            continue;
        auto* ordre = Nouveau<TOrdreIdentConnexionRelayee>(AIdentConnexion, true);
        const Ref<IOrdreReseau> tenu(ordre);
        FEnvoi(it.key(), TypeInfosEchange::De(it.key(), TypeGenreEchange::GE_Unique), OrdresSerialises::Ecrire(ordre), 0);
    }
}
