#include "core/serialization/Formateur.h"

#include <QHash>

namespace {
// The object's IInterface, counted for the duration of the call; nil when
// the object has none.
Ref<IInterface> InterfaceDeObjet(TObject* objet)
{
    auto* i = dynamic_cast<IInterface*>(objet);
    if (!i)
        return {};
    void* p = nullptr;
    if (i->QueryInterface(IInterface::IID, &p) != S_OK)
        return {};
    return Ref<IInterface>::Adopter(static_cast<IInterface*>(p));
}
} // namespace

void TCustomFormatSerialisation::Serialiser(TObject* AObjet, IFormatter* AFormateur) const
{
    const Ref<IInterface> i = InterfaceDeObjet(AObjet);
    if (i)
        SerialiserInterface(i.Get(), AFormateur);
}

void TCustomFormatSerialisation::Deserialiser(TObject* AObjet, IFormatter* AFormateur) const
{
    const Ref<IInterface> i = InterfaceDeObjet(AObjet);
    if (i)
        DeserialiserInterface(i.Get(), AFormateur);
}

// Each format below passes `this`, the class reference the call was made on,
// also when it falls back on its parent's interface: nested objects are then
// written in the format first asked for.

void TFSTout::SerialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const
{
    if (const Ref<IFSTout> i = Supports<IFSTout>(AInterface))
        i->Serialiser(AFormateur, this);
}

void TFSTout::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const
{
    if (const Ref<IFSTout> i = Supports<IFSTout>(AInterface))
        i->Deserialiser(AFormateur, this);
}

void TFSPourTrace::SerialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const
{
    if (const Ref<IFSPourTrace> i = Supports<IFSPourTrace>(AInterface))
        i->SerialiserPourTrace(AFormateur, this);
    else
        TFSTout::SerialiserInterface(AInterface, AFormateur);
}

void TFSPourTrace::DeserialiserInterface(IInterface*, IFormatter*) const
{
}

void TFSSerialisationGeneriqueV1::SerialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const
{
    if (const Ref<IFSSerialisationGeneriqueV1> i = Supports<IFSSerialisationGeneriqueV1>(AInterface))
        i->SerialiserGeneriqueV1(AFormateur, this);
    else
        TFSTout::SerialiserInterface(AInterface, AFormateur);
}

void TFSSerialisationGeneriqueV1::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const
{
    if (const Ref<IFSSerialisationGeneriqueV1> i = Supports<IFSSerialisationGeneriqueV1>(AInterface))
        i->DeserialiserGeneriqueV1(AFormateur, this);
    else
        TFSTout::DeserialiserInterface(AInterface, AFormateur);
}

void TFSSerialisationGeneriqueV1SousParametre::SerialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const
{
    if (const Ref<IFSSerialisationGeneriqueV1SousParametre> i = Supports<IFSSerialisationGeneriqueV1SousParametre>(AInterface))
        i->SerialiserSousParametre(AFormateur, this);
    else
        TFSSerialisationGeneriqueV1::SerialiserInterface(AInterface, AFormateur);
}

void TFSSerialisationGeneriqueV1SousParametre::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const
{
    if (const Ref<IFSSerialisationGeneriqueV1SousParametre> i = Supports<IFSSerialisationGeneriqueV1SousParametre>(AInterface))
        i->DeserialiserSousParametre(AFormateur, this);
    else
        TFSSerialisationGeneriqueV1::DeserialiserInterface(AInterface, AFormateur);
}

void TFSElements::SerialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const
{
    if (const Ref<IFSElements> i = Supports<IFSElements>(AInterface))
        i->SerialiserElements(AFormateur, this);
    else
        TFSTout::SerialiserInterface(AInterface, AFormateur);
}

void TFSElements::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const
{
    if (const Ref<IFSElements> i = Supports<IFSElements>(AInterface))
        i->DeserialiserElements(AFormateur, this);
    else
        TFSTout::DeserialiserInterface(AInterface, AFormateur);
}

void InitialiserUnite_Formateur()
{
    TSingletonMetaInfo::GetMetaInfo(IFSTout::IID, QStringLiteral("IFSTout"));
    TSingletonMetaInfo::GetMetaInfo(IFSPourTrace::IID, QStringLiteral("IFSPourTrace"));
    TSingletonMetaInfo::GetMetaInfo(IFSSerialisationGeneriqueV1::IID, QStringLiteral("IFSSerialisationGeneriqueV1"));
    TSingletonMetaInfo::GetMetaInfo(IFSSerialisationGeneriqueV1SousParametre::IID,
                                    QStringLiteral("IFSSerialisationGeneriqueV1SousParametre"));
    TSingletonMetaInfo::GetMetaInfo(IFSElements::IID, QStringLiteral("IFSElements"));
}

// ---------------------------------------------------------------------------

