#pragma once
// A client connection without socket: the orders it sends are recorded and
// handed to a function (the network of the test), and the orders the
// network delivers are executed on it as a received order would be.

#include "transport/connection/IntermediaireReseau.h"

#include <functional>

namespace essai_connexion {

struct TOrdreEnvoye
{
    QByteArray Ordre;
    TypeInfosEchange Destination;
    Integer Autorisations;
};

class TCommuniquantEssai : public TObjetInterfacable, public virtual ICommuniquantReseau
{
    CV_CLASSE(TCommuniquantEssai, TObjetInterfacable)
    CV_INTERFACES(TCommuniquantEssai, ICibleOrdreReseau, ICommuniquantReseau)

    TCommuniquantEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference), FEvenements(Nouveau<TGestionnaireInvocateursMultiples>()) {}
    ~TCommuniquantEssai() override { Liberer(FEvenements); }
    TCommuniquantEssai(const TCommuniquantEssai&) = delete;
    TCommuniquantEssai& operator=(const TCommuniquantEssai&) = delete;

    TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override { return FEvenements; }
    void ChiffrerReception(Integer) override {}
    bool EstActif(TypeDefinitionProtocole) override { return Actif; }
    void SetActif(TypeDefinitionProtocole, bool AActif) override { Actif = AActif; }
    bool EstActifUnProtocole() override { return Actif; }
    void EnvoyerOrdre(TOrdreReseau* AOrdre, const TypeInfosEchange& AInfosEchange, TypeDefinitionProtocole, Integer AAutorisations) override
    {
        const QByteArray octets = OrdresSerialises::Ecrire(AOrdre);
        Envoyes.append({octets, AInfosEchange, AAutorisations});
        if (Reseau)
            Reseau(AInfosEchange, octets, AAutorisations);
    }
    void Deconnecter() override { Actif = false; }

    // What the network delivers.
    void Recevoir(const TypeInfosEchange& AInfosEchange, const QByteArray& AOrdre)
    {
        OrdresSerialises::Lire(AOrdre)->Executer(this, AInfosEchange);
    }

    bool Actif = true;
    QList<TOrdreEnvoye> Envoyes;
    std::function<void(const TypeInfosEchange&, const QByteArray&, Integer)> Reseau;

private:
    TGestionnaireInvocateursMultiples* FEvenements;
};

} // namespace essai_connexion
