#pragma once
// Test services shared by the proxy, interlocutor and invoker tests: a
// service with in, var, out parameters and a result, one that refuses with
// an exception of its own class, and an in-process invoker that executes on
// a list of proxies directly.

#include "transport/invocation/ProxiesServices.h"

#include "core/serialization/FormateurBinaire.h"

#include "core/results/ExceptionSerialisable.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace essai_invocation {

class EEssaiRefusDistant : public EExceptionSerialisable
{
    CV_EXCEPTION(EEssaiRefusDistant, EExceptionSerialisable)
};

struct IServiceCalcul : virtual IInterface
{
    CV_INTERFACE(IServiceCalcul, IInterface, "{8E3B5A71-1C2D-4E6F-9A0B-C1D2E3F40516}")
    virtual Integer Calculer(Integer AEntree, QString& ATexte, Sortie<double> AMoyenne) = 0;
    virtual void Refuser(const QString& AMotif) = 0;
    virtual Integer Compter() = 0;
    virtual void Noter(const QString& ATexte) = 0;
};
CV_OPERATIONS(IServiceCalcul,
              CV_OP(Calculer, "AEntree", "ATexte", "AMoyenne"),
              CV_OP(Refuser, "AMotif"),
              CV_OP(Compter),
              CV_OP(Noter, "ATexte"))

} // namespace essai_invocation

CV_RELAIS(essai_invocation::IServiceCalcul)
    CV_RELAYER(Calculer, 3)
    CV_RELAYER(Refuser, 1)
    CV_RELAYER(Compter, 0)
    CV_RELAYER(Noter, 1)
CV_FIN_RELAIS

namespace essai_invocation {

// Records what reached it; Action runs inside Calculer (nested calls).
class TServiceCalcul : public TServiceInvocable, public virtual IServiceCalcul
{
    CV_CLASSE(TServiceCalcul, TServiceInvocable)
    CV_INTERFACES(TServiceCalcul, IServiceCalcul)

    explicit TServiceCalcul(TListeProxiesServicesInvocables* AListe, Cardinal AMasque = 0x2004)
        : TServiceInvocable(AListe), Masque(AMasque)
    {
    }

    Integer Calculer(Integer AEntree, QString& ATexte, Sortie<double> AMoyenne) override
    {
        Appels << QStringLiteral("Calculer %1 %2").arg(AEntree).arg(ATexte);
        if (Action)
            Action();
        ATexte += u'!';
        AMoyenne = AEntree / 2.0;
        return AEntree * 2;
    }
    void Refuser(const QString& AMotif) override
    {
        Appels << QStringLiteral("Refuser ") + AMotif;
        throw EEssaiRefusDistant(AMotif);
    }
    Integer Compter() override { return Integer(Appels.size()); }
    void Noter(const QString& ATexte) override { Appels << QStringLiteral("Noter ") + ATexte; }

    Cardinal Masque;
    QStringList Appels;
    std::function<void()> Action;

protected:
    void DeclarerEtPublier() override { PublierService<IServiceCalcul>(Masque); }
};

// Executes every call at once on a list of proxies, and records it.
class TInvocateurBoucle : public TObjetInterfacable, public virtual IInvocateurService
{
    CV_CLASSE(TInvocateurBoucle, TObjetInterfacable)
    CV_INTERFACES(TInvocateurBoucle, IInvocateurService)

    TInvocateurBoucle(TListeProxiesServicesInvocables* AListe, Cardinal ATypeDeClient)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), Liste(AListe), TypeDeClient(ATypeDeClient),
          Contexte(NouveauRef<IContexteSerialisation, TContexteSerialisation>())
    {
    }

    QByteArray Invoquer(const TGUID& AGuidService, Integer AIndiceMethode, QByteArray& AParametres,
                        Cardinal AAutorisationsSpeciales, bool AAsynchronePossible) override
    {
        Guids << AGuidService;
        Indices << AIndiceMethode;
        Parametres << AParametres;
        Autorisations << AAutorisationsSpeciales;
        const QByteArray donnees = Gestion ? Gestion->CalculerDonneesAnnexes(AAutorisationsSpeciales) : QByteArray();
        QByteArray reponse = Liste->InvoquerService(AGuidService, AIndiceMethode, AParametres, donnees, Contexte,
                                                    AAutorisationsSpeciales);
        Reponses << reponse;
        return AAsynchronePossible ? QByteArray() : reponse;
    }
    Cardinal GetTypeDeClient() override { return TypeDeClient; }
    bool GetReserve() override { return false; }
    Ref<IContexteSerialisation> GetContexteSerialisation() override { return Contexte; }
    Ref<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return Gestion; }
    void SetGestionDonneesAnnexes(const Ref<IGestionDonneesAnnexes>& AGestion) override { Gestion = AGestion; }

    TListeProxiesServicesInvocables* Liste;
    Cardinal TypeDeClient;
    Ref<IContexteSerialisation> Contexte;
    Ref<IGestionDonneesAnnexes> Gestion;
    QList<TGUID> Guids;
    QList<Integer> Indices;
    QList<QByteArray> Parametres;
    QList<Cardinal> Autorisations;
    QList<QByteArray> Reponses;
};

inline QByteArray Octets(const char* AHex)
{
    return QByteArray::fromHex(QByteArray(AHex).replace(' ', ""));
}

inline std::string Hex(const QByteArray& AOctets)
{
    return AOctets.toHex(' ').toUpper().toStdString();
}

inline std::string Hex(const char* AHex)
{
    return Hex(Octets(AHex));
}

inline Ref<IBinaryFormatter> Formateur(TStream* AFlux, const Ref<IContexteSerialisation>& AContexte = nullptr)
{
    Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), AFlux);
    f->SetContexte(AContexte);
    return f;
}

// A proxy as a peer receives it: written with its class and read back
// under the allow-list of proxies.
inline Ref<IProxyServiceInvocable> Transporter(const Ref<IProxyServiceInvocable>& AProxy)
{
    TMemoryStream flux;
    Formateur(&flux)->EcrireInterface(AProxy.Get(), TFSTout::Format());
    flux.SetPosition(0);
    return Supports<IProxyServiceInvocable>(Formateur(&flux, ContexteLectureProxies(nullptr))->LireInterface(TFSTout::Format()));
}

inline void DeclarerServicesEssai()
{
    EnregistrerInterfaceDistante<IServiceCalcul>();
    EExceptionSerialisable::DeclarerMetaInfoClasse<EEssaiRefusDistant>();
}

} // namespace essai_invocation
