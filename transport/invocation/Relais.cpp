#include "transport/invocation/Relais.h"

namespace {
QHash<TGUID, TypeInterfaceDistante>*& Registre()
{
    static QHash<TGUID, TypeInterfaceDistante>* registre = nullptr;
    return registre;
}
} // namespace

void TRegistreInterfacesDistantes::Enregistrer(const TypeInterfaceDistante& AInterface)
{
    if (!Registre()) {
        Registre() = new QHash<TGUID, TypeInterfaceDistante>();
        TClasseFinalisable::Enregistrer<TRegistreInterfacesDistantes>();
    }
    Registre()->insert(AInterface.Guid, AInterface);
}

const TypeInterfaceDistante* TRegistreInterfacesDistantes::Chercher(const TGUID& AGuid)
{
    if (!Registre())
        return nullptr;
    const auto it = Registre()->constFind(AGuid);
    return it == Registre()->cend() ? nullptr : &*it;
}

void TRegistreInterfacesDistantes::Finaliser()
{
    delete Registre();
    Registre() = nullptr;
}

bool DescriptionConforme(IInfoServiceInvocable* ARecue, IInfoServiceInvocable* ACompilee, QString* AMotif)
{
    auto refuser = [&](const QString& AMotifRefus) {
        if (AMotif)
            *AMotif = AMotifRefus;
        return false;
    };
    if (!ARecue || !ACompilee)
        return refuser(QStringLiteral("description absente"));
    if (ARecue->GetGuid() != ACompilee->GetGuid())
        return refuser(QStringLiteral("GUID %1 au lieu de %2").arg(ARecue->GetGuid().ToString(), ACompilee->GetGuid().ToString()));
    if (ARecue->GetNombreMethodes() != ACompilee->GetNombreMethodes())
        return refuser(QStringLiteral("%1 opérations au lieu de %2")
                           .arg(ARecue->GetNombreMethodes())
                           .arg(ACompilee->GetNombreMethodes()));
    for (Integer i = 3; i < ACompilee->GetNombreMethodes(); ++i) {
        TInfoMethodeServiceInvocable* recue = ARecue->GetMethode(i);
        TInfoMethodeServiceInvocable* compilee = ACompilee->GetMethode(i);
        if (!recue || !compilee || recue->Nom.compare(compilee->Nom, Qt::CaseInsensitive) != 0)
            return refuser(QStringLiteral("opération %1 : %2 au lieu de %3")
                               .arg(i)
                               .arg(recue ? recue->Nom : QString(), compilee ? compilee->Nom : QString()));
        if (recue->GetNombreParametres() != compilee->GetNombreParametres())
            return refuser(QStringLiteral("opération %1 : %2 paramètres au lieu de %3")
                               .arg(compilee->Nom)
                               .arg(recue->GetNombreParametres())
                               .arg(compilee->GetNombreParametres()));
        for (Integer k = 0; k < compilee->GetNombreParametres(); ++k) {
            TInfoParametreServiceInvocable* p = recue->GetInfoParametre(k);
            TInfoParametreServiceInvocable* q = compilee->GetInfoParametre(k);
            if (p->Nom.compare(q->Nom, Qt::CaseInsensitive) != 0 || p->Modes != q->Modes)
                return refuser(QStringLiteral("opération %1 : paramètre %2 : %3 au lieu de %4")
                                   .arg(compilee->Nom)
                                   .arg(k)
                                   .arg(p->Nom, q->Nom));
        }
    }
    return true;
}
