#include "transport/orders/OrdreReseau.h"

#include "transport/invocation/ProxiesServices.h"

#include "core/serialization/FormateurBinaire.h"

#include "compat/rtl/Classes.h"

namespace OrdresSerialises {

QByteArray Ecrire(TOrdreReseau* AOrdre)
{
    TMemoryStream flux;
    {
        Ref<IBinaryFormatter> formateur = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
        formateur->EcrireObjet(AOrdre, TFSTout::Format());
    }
    return QByteArray(static_cast<const char*>(flux.Memory()), qsizetype(flux.Size()));
}

Ref<IOrdreReseau> Lire(const QByteArray& ABuffer)
{
    TMemoryStream flux;
    if (!ABuffer.isEmpty())
        flux.WriteBuffer(ABuffer.constData(), ABuffer.size());
    flux.SetPosition(0);
    Ref<IBinaryFormatter> formateur = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
    formateur->SetContexte(NouveauRef<IContexteSerialisation, TContexteSerialisationFiltre>(
        Ref<IContexteSerialisation>(), QList<TClass>{TOrdreReseau::Classe()}));
    const Ref<IInterface> lu = formateur->LireInterface(TFSTout::Format());
    Ref<IOrdreReseau> ordre = lu.Interroger<IOrdreReseau>();
    if (!ordre)
        throw EReadError();
    return ordre;
}

} // namespace OrdresSerialises
