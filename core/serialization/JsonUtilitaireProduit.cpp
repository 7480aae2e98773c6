#include "core/serialization/JsonUtilitaireProduit.h"

#include "core/serialization/JsonHttpChaine.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

constexpr quint64 cNaNPositif = 0x7FF8000000000000ull;
constexpr quint64 cNaNNegatif = 0xFFF8000000000000ull;
constexpr quint64 cPremiereMarque = 0x10;

quint64 Bits(double AValeur)
{
    return std::bit_cast<quint64>(AValeur);
}

// The codes the pages know, by exact pattern.
struct TCodeMarque
{
    quint64 Motif;
    int Code;
};
constexpr TCodeMarque cCodesMarques[] = {
    {cNaNNegatif | 0x11, 1}, {cNaNNegatif | 0x13, 2}, {cNaNNegatif | 0x14, 3}, {cNaNNegatif | 0x12, 4},
    {cNaNNegatif | 0x10, 5}, {cNaNPositif | 0x11, 6}, {cNaNPositif | 0x10, 7},
};

} // namespace

bool NoteEstUneValeur(double ANote)
{
    return std::isfinite(ANote);
}

bool NoteEstMarqueSpeciale(double ANote)
{
    const quint64 motif = Bits(ANote) & ~quint64(0xF);
    return motif == (cNaNPositif | cPremiereMarque) || motif == (cNaNNegatif | cPremiereMarque);
}

QString THttpChaineNote::TypeNoteToString(const TRequetesVisuCPCalculMoyenne*, double AValeur)
{
    if (NoteEstUneValeur(AValeur))
        return THttpChaine::DoubleToString(AValeur);
    if (NoteEstMarqueSpeciale(AValeur)) {
        const quint64 motif = Bits(AValeur);
        for (const TCodeMarque& m : cCodesMarques)
            if (m.Motif == motif)
                return u'|' + QString::number(m.Code);
    }
    return QString();
}

void TJSONUtilitaireProduit::SetNote(TJSONObject* ajson, const QString& ANom, double AValeur) const
{
    AddPair(ajson, ANom, CreerNote(AValeur));
}

TJSONObject TJSONUtilitaireProduit::CreerNote(double AValeur) const
{
    return CreerVariable(TypeHttpVariable::TypeHttpNote, THttpChaineNote::TypeNoteToString(FRequetesVisuCalculMoyenne, AValeur));
}

TJSONValuePtr TJSONUtilitaireProduit::CreerFichierBase64(const QString& ABase64, TJSONArray* AJSONCollections)
{
    if (!AJSONCollections || !AJSONCollections->is_array())
        return nullptr;
    AJSONCollections->push_back(ABase64.toStdString());
    const Cardinal position = Cardinal(AJSONCollections->size() - 1);
    return std::make_unique<TJSONValue>(CreerVariable(TypeHttpVariable::TypeHttpFichierBase64, TJSONValue(position)));
}
