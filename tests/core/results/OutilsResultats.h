#pragma once
// Shared helpers of the results tests: a binary round trip as the link does
// it (one side writes into bytes, the other reads a copy of those bytes) and
// hex text of bytes.

#include "core/results/Resultat.h"

#include "core/serialization/FormateurBinaire.h"

#include "compat/rtl/Classes.h"

#include "support/Octets.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace essai_resultats {

using essai::Hex;
using essai::Octets;

// The bytes that `ecrire` puts through a binary formatter.
inline QByteArray Ecrire(const std::function<void(IFormatter*)>& ecrire)
{
    TMemoryStream flux;
    {
        Ref<IFormatter> formateur = NouveauRef<IFormatter, TBinaryFormatter>(nullptr, &flux);
        ecrire(formateur.Get());
    }
    return QByteArray(static_cast<const char*>(flux.Memory()), qsizetype(flux.Size()));
}

// Reads `octets` through a binary formatter with the given context; the
// reader must consume every byte.
template <class F>
auto Lire(const QByteArray& octets, F lire, const Ref<IContexteSerialisation>& contexte = {})
{
    TMemoryStream flux;
    flux.WriteBuffer(octets.constData(), octets.size());
    flux.SetPosition(0);
    Ref<IFormatter> formateur = NouveauRef<IFormatter, TBinaryFormatter>(nullptr, &flux);
    formateur->SetContexte(contexte);
    struct TFin
    {
        TMemoryStream& Flux;
        ~TFin() noexcept(false)
        {
            if (!std::uncaught_exceptions()) {
                EXPECT_EQ(Flux.Position(), Flux.Size()) << "octets non lus";
            }
        }
    } fin{flux};
    return lire(formateur.Get());
}

// A result tree written as an object and read back.
inline Ref<IResultat> AllerRetour(IResultat* resultat, const Ref<IContexteSerialisation>& contexte = {})
{
    const QByteArray octets = Ecrire([&](IFormatter* f) { f->EcrireInterface(resultat, TFSTout::Format()); });
    return Lire(
        octets, [](IFormatter* f) { return f->LireInterface(TFSTout::Format()).Interroger<IResultat>(); }, contexte);
}

inline QString Classe(const Ref<IResultat>& r)
{
    TObject* o = ObjetDe(r);
    return o ? o->ClassName() : QStringLiteral("nil");
}

} // namespace essai_resultats
