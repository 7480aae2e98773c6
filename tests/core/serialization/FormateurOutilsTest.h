#pragma once
// Shared helpers of the formatter tests: hex text of bytes, small test
// streams, and serializable test objects that record how they were reached.

#include "core/serialization/FormateurBinaire.h"

#include "core/object/Instanciateurs.h"

#include "support/Octets.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace essai_formateur {

using essai::Hex;
using essai::Octets;

// The bytes written so far into a memory stream.
inline QByteArray Contenu(TCustomMemoryStream& flux)
{
    return QByteArray(static_cast<const char*>(flux.Memory()), qsizetype(flux.Size()));
}

// A memory stream holding the given bytes, positioned at 0.
inline void Remplir(TMemoryStream& flux, const QByteArray& octets)
{
    flux.Clear();
    flux.WriteBuffer(octets.constData(), octets.size());
    flux.SetPosition(0);
}

// A stream over a byte array that is not a memory stream (the formatters'
// general path), taking at most `Limite` bytes in all when written to.
class TFluxOctetsEssai : public TStream
{
    CV_CLASSE(TFluxOctetsEssai, TStream)

    TFluxOctetsEssai() = default;
    explicit TFluxOctetsEssai(const QByteArray& octets, Int64 limite = -1) : Donnees(octets), Limite(limite) {}
    ~TFluxOctetsEssai() override
    {
        if (Detruit)
            *Detruit = true;
    }

    Int64 Read(void* ABuffer, Int64 ACount) override
    {
        const Int64 n = std::max<Int64>(0, std::min<Int64>(ACount, Donnees.size() - Pos));
        if (n > 0)
            std::memcpy(ABuffer, Donnees.constData() + Pos, std::size_t(n));
        Pos += n;
        return n;
    }
    Int64 Write(const void* ABuffer, Int64 ACount) override
    {
        Int64 n = ACount;
        if (Limite >= 0)
            n = std::max<Int64>(0, std::min<Int64>(ACount, Limite - Donnees.size()));
        if (n > 0) {
            if (Pos + n > Donnees.size())
                Donnees.resize(Pos + n);
            std::memcpy(Donnees.data() + Pos, ABuffer, std::size_t(n));
            Pos += n;
        }
        return n;
    }
    Int64 Seek(Int64 AOffset, TSeekOrigin AOrigin) override
    {
        Pos = AOrigin == TSeekOrigin::soBeginning ? AOffset : AOrigin == TSeekOrigin::soCurrent ? Pos + AOffset : Donnees.size() + AOffset;
        return Pos;
    }

    QByteArray Donnees;
    Int64 Limite = -1;
    Int64 Pos = 0;
    bool* Detruit = nullptr;
};

// What the test objects saw: the operation called and the format received.
inline QStringList& Journal()
{
    static QStringList journal;
    return journal;
}

inline QString NomFormat(TypeClasseFormatSerialisation format)
{
    return format ? format->ClassName() : QStringLiteral("nil");
}

// A serializable object of the full format: its content is one Integer.
// Registered with an instanciator under its class name in upper case.
class TEssaiObjetFormateur : public TObjetInterfacable, public virtual IFSTout, public virtual IAvecMetaInfoClasse
{
    CV_CLASSE(TEssaiObjetFormateur, TObjetInterfacable)
    CV_INTERFACES(TEssaiObjetFormateur, IFSTout, IAvecMetaInfoClasse)

    TEssaiObjetFormateur() : TObjetInterfacable(TLiberation::ParLeProprietaire) { ++Vivants(); }
    ~TEssaiObjetFormateur() override { --Vivants(); }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        Journal() << QStringLiteral("Serialiser ") + NomFormat(AFormat);
        AFormateur->EcrireLongInt(Valeur);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        Journal() << QStringLiteral("Deserialiser ") + NomFormat(AFormat);
        AFormateur->LireLongInt(Valeur);
        if (Valeur == EchecLecture)
            throw EConvertError(QStringLiteral("contenu refusé"));
    }
    Ref<IMetaInfoClasse> GetMetaInfoClasse() override { return Declarer(ClassType()); }

    static Ref<IMetaInfoClasse> Declarer(TClass classe)
    {
        Ref<IMetaInfoClasse> info = TSingletonMetaInfo::GetMetaInfoClasse(classe);
        if (!info.Interroger<IInstanciateur>())
            info->AjouterExtension(IInstanciateur::IID, Nouveau<TInstanciateur>(classe));
        return info;
    }
    static int& Vivants()
    {
        static int n = 0;
        return n;
    }

    // A content read with this value fails after it was read.
    static constexpr Integer EchecLecture = -999;
    Integer Valeur = 0;

    class TInstanciateur : public TCustomInstanciateur
    {
        CV_CLASSE(TInstanciateur, TCustomInstanciateur)
        using TCustomInstanciateur::TCustomInstanciateur;
        TObject* CreerInstance() override { return FClasse->Creer(); }
    };
};

} // namespace essai_formateur
