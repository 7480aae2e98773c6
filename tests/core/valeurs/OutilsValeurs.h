#pragma once
// Shared helpers of the value-layer tests: bytes as hex text, the bytes a
// binary formatter writes, and a reader over given bytes that checks that
// every byte was read.

#include "core/serialization/FormateurBinaire.h"

#include "compat/rtl/Classes.h"

#include "support/Octets.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>

namespace essai_valeurs {

using essai::Hex;
using essai::Octets;

// The length-prefixed UTF-8 form of a text, as hex.
inline std::string HexChaine(const QString& texte)
{
    const QByteArray utf8 = texte.toUtf8();
    const qint32 n = qint32(utf8.size());
    QByteArray octets(reinterpret_cast<const char*>(&n), 4);
    return Hex(octets + utf8);
}

// Hex parts joined by spaces.
inline std::string Joindre(std::initializer_list<std::string> parties)
{
    std::string resultat;
    for (const std::string& p : parties) {
        if (p.empty())
            continue;
        if (!resultat.empty())
            resultat += ' ';
        resultat += p;
    }
    return resultat;
}

template <class F>
QByteArray Ecrire(F ecrire)
{
    TMemoryStream flux;
    {
        Ref<IFormatter> formateur = NouveauRef<IFormatter, TBinaryFormatter>(nullptr, &flux);
        ecrire(formateur.Get());
    }
    return QByteArray(static_cast<const char*>(flux.Memory()), qsizetype(flux.Size()));
}

// Reads the bytes with `lire`; when it returns normally, every byte must
// have been consumed.
template <class F>
auto Lire(const QByteArray& octets, F lire)
{
    TMemoryStream flux;
    flux.WriteBuffer(octets.constData(), octets.size());
    flux.SetPosition(0);
    Ref<IFormatter> formateur = NouveauRef<IFormatter, TBinaryFormatter>(nullptr, &flux);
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

} // namespace essai_valeurs
