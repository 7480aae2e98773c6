#include "model/EnumereOuEnsemble.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

namespace {

Int64 Ordinal(const void* AValeur, const TTypeInfo& AType)
{
    switch (AType.OrdType) {
    case otSByte:
        return *static_cast<const qint8*>(AValeur);
    case otUByte:
        return *static_cast<const quint8*>(AValeur);
    case otSWord: {
        qint16 v;
        std::memcpy(&v, AValeur, sizeof v);
        return v;
    }
    case otUWord: {
        quint16 v;
        std::memcpy(&v, AValeur, sizeof v);
        return v;
    }
    case otSLong: {
        qint32 v;
        std::memcpy(&v, AValeur, sizeof v);
        return v;
    }
    case otULong: {
        quint32 v;
        std::memcpy(&v, AValeur, sizeof v);
        return v;
    }
    }
    return 0;
}

// Calls AFaire with the ordinal of every member of a set, ascending. The
// bytes read never exceed the value's own size.
template <class F>
void PourChaqueMembre(const void* AValeur, const TTypeInfo& AEnsemble, F AFaire)
{
    const std::size_t taille = std::min<std::size_t>(std::size_t(std::max(AEnsemble.TailleDelphi, 0)), AEnsemble.TailleCpp);
    const Int64 premier = (AEnsemble.CompType->MinValue / 8) * 8;
    const auto* octets = static_cast<const quint8*>(AValeur);
    for (std::size_t o = 0; o < taille; ++o)
        for (int bit = 0; bit < 8; ++bit)
            if (octets[o] >> bit & 1)
                AFaire(premier + Int64(o) * 8 + bit);
}

bool EnsembleDEnumeration(const TTypeInfo& AType)
{
    return AType.Kind == tkSet && AType.CompType && AType.CompType->Kind == tkEnumeration;
}

} // namespace

QString EnumereOuEnsembleEnChaine(const void* AValeur, PTypeInfo AType)
{
    if (!AType)
        return QString();
    if (AType->Kind == tkEnumeration)
        return AType->NomValeur(Ordinal(AValeur, *AType));
    if (AType->Kind == tkSet) {
        if (!EnsembleDEnumeration(*AType))
            return QString();
        QStringList noms;
        PourChaqueMembre(AValeur, *AType, [&noms, AType](Int64 AOrdinal) { noms << AType->CompType->NomValeur(AOrdinal); });
        return u'[' + noms.join(QStringLiteral(", ")) + u']';
    }
    return QStringLiteral("Unknown type");
}

bool EnumereOuEnsembleValide(const void* AValeur, PTypeInfo AType)
{
    if (!AType)
        return true;
    if (AType->Kind == tkEnumeration) {
        const Int64 v = Ordinal(AValeur, *AType);
        return v >= AType->MinValue && v <= AType->MaxValue;
    }
    if (EnsembleDEnumeration(*AType)) {
        bool valide = true;
        PourChaqueMembre(AValeur, *AType, [&valide, AType](Int64 AOrdinal) {
            valide = valide && AOrdinal >= AType->CompType->MinValue && AOrdinal <= AType->CompType->MaxValue;
        });
        return valide;
    }
    return true;
}
