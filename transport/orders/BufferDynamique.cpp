#include "transport/orders/BufferDynamique.h"

#include <cstring>

bool TBufferDynamique::Put(const void* ABuf, Cardinal ACount)
{
    if (ACount == 0)
        return true;
    FChunks.emplace_back(static_cast<const char*>(ABuf), qsizetype(ACount));
    FTaille += ACount;
    return true;
}

bool TBufferDynamique::Get(void* ABuf, Cardinal ACount)
{
    if (ACount > FTaille)
        return false;
    char* sortie = static_cast<char*>(ABuf);
    Cardinal reste = ACount;
    while (reste > 0) {
        const QByteArray& chunk = FChunks[FPremier];
        const Cardinal n = qMin(Cardinal(chunk.size()) - FSrc, reste);
        std::memcpy(sortie, chunk.constData() + FSrc, n);
        sortie += n;
        reste -= n;
        FSrc += n;
        if (FSrc == Cardinal(chunk.size())) {
            ++FPremier;
            FSrc = 0;
        }
    }
    FTaille -= ACount;
    if (FSauveSrc >= 0)
        FLusDepuisSauvegarde += ACount;
    return true;
}

void TBufferDynamique::Sauver()
{
    FSauvePremier = FPremier;
    FSauveSrc = Integer(FSrc);
    FLusDepuisSauvegarde = 0;
}

void TBufferDynamique::Restaurer()
{
    if (FSauveSrc < 0)
        return;
    FPremier = FSauvePremier;
    FSrc = Cardinal(FSauveSrc);
    FTaille += FLusDepuisSauvegarde;
    FLusDepuisSauvegarde = 0;
    FSauveSrc = -1;
}

void TBufferDynamique::ReInitSauvegarde()
{
    FChunks.erase(FChunks.begin(), FChunks.begin() + qsizetype(FPremier));
    FPremier = 0;
    FSauvePremier = 0;
    FSauveSrc = -1;
    FLusDepuisSauvegarde = 0;
}

void TBufferDynamique::Clear()
{
    FChunks.clear();
    FPremier = 0;
    FSrc = 0;
    FSauvePremier = 0;
    FSauveSrc = -1;
    FLusDepuisSauvegarde = 0;
    FTaille = 0;
}

bool TBufferDynamique::LireSocket(const std::function<QByteArray()>& AReception)
{
    const QByteArray recu = AReception();
    if (recu.isEmpty())
        return false;
    return Put(recu);
}

bool TBufferDynamique::EcrireSocket(const std::function<Int64(const char*, Int64)>& AEnvoi)
{
    char piece[cTaillePieceEcriture];
    while (!EstVide()) {
        const Cardinal n = qMin(FTaille, cTaillePieceEcriture);
        Sauver();
        Get(piece, n);
        const Int64 pris = AEnvoi(piece, n);
        if (pris == Int64(n)) {
            ReInitSauvegarde();
            continue;
        }
        Restaurer();
        if (pris > 0) {
            Sauver();
            Get(piece, Cardinal(pris));
            ReInitSauvegarde();
        }
        break;
    }
    return true;
}
