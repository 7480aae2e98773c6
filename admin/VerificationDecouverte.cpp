#include "admin/VerificationDecouverte.h"

#include <zlib.h>

namespace {

constexpr qsizetype CTailleMotDeControle = 4;

Cardinal MotDeControle(const char* AOctets, qsizetype ATaille)
{
    // zlib's crc32 from the starting value FFFFFFFF, as the server computes it.
    uLong crc = 0xFFFFFFFFu;
    while (ATaille > 0) {
        const uInt morceau = uInt(std::min<qsizetype>(ATaille, 1 << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(AOctets), morceau);
        AOctets += morceau;
        ATaille -= morceau;
    }
    return Cardinal(crc) ^ CConstanteVerificationDecouverte;
}

} // namespace

TBytes VerifierReponseDecouverte(const TBytes& ADatagramme)
{
    if (ADatagramme.size() <= CTailleMotDeControle)
        return {};
    const auto* o = reinterpret_cast<const quint8*>(ADatagramme.constData());
    const Cardinal lu = Cardinal(o[0]) | Cardinal(o[1]) << 8 | Cardinal(o[2]) << 16 | Cardinal(o[3]) << 24;
    if (lu != MotDeControle(ADatagramme.constData() + CTailleMotDeControle, ADatagramme.size() - CTailleMotDeControle))
        return {};
    return ADatagramme.mid(CTailleMotDeControle);
}

TBytes SignerReponseDecouverte(const TBytes& AReponse)
{
    const Cardinal mot = MotDeControle(AReponse.constData(), AReponse.size());
    TBytes resultat;
    resultat.reserve(CTailleMotDeControle + AReponse.size());
    for (int i = 0; i < 4; ++i)
        resultat.append(char(quint8(mot >> (8 * i))));
    resultat.append(AReponse);
    return resultat;
}
