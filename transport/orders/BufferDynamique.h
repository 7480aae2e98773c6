#pragma once
// The byte queue between a socket and the frame layer: a chain of chunks,
// one per append, with a read position that can be saved and restored, so
// that the frame reader can try a frame and give back what it read when the
// frame is not whole yet. Chunks read are kept until the saved position is
// released (ReInitSauvegarde) and then freed at once.
//
// Shared between the communication object and the handlers that use it
// through std::shared_ptr: a handler keeps its copy for its whole run, so
// that a deactivation started from inside it cannot free the buffer under
// it.

#include "compat/rtl/System.h"
#include "compat/rtl/Types.h"

#include <QByteArray>

#include <deque>
#include <functional>

class TBufferDynamique : public TObject
{
    CV_CLASSE(TBufferDynamique, TObject)

    // The size of a piece written by EcrireSocket.
    static constexpr Cardinal cTaillePieceEcriture = 1024;

    TBufferDynamique() = default;

    // Unread bytes.
    Cardinal Size() const { return FTaille; }
    static constexpr Cardinal FreeSize() { return 0x7FFFFFE; }
    bool EstVide() const { return FPremier >= FChunks.size(); }

    // Appends a copy of ACount bytes as a new chunk; 0 bytes change nothing.
    bool Put(const void* ABuf, Cardinal ACount);
    bool Put(const QByteArray& ADonnees) { return Put(ADonnees.constData(), Cardinal(ADonnees.size())); }
    // False, copying nothing, when fewer than ACount bytes are unread.
    bool Get(void* ABuf, Cardinal ACount);

    void Sauver();
    // Back to the saved position, which is then forgotten. Without a saved
    // position: nothing.
    void Restaurer();
    // Frees the chunks read whole and forgets the saved position.
    void ReInitSauvegarde();
    void Clear();

    // Appends what AReception gives (the bytes waiting on a socket); an
    // empty answer changes nothing and gives False.
    bool LireSocket(const std::function<QByteArray()>& AReception);
    // Offers the unread bytes to AEnvoi in pieces of at most 1024 bytes
    // while it takes whole pieces; AEnvoi answers how many bytes it took
    // (negative: none). The bytes taken leave the buffer.
    bool EcrireSocket(const std::function<Int64(const char*, Int64)>& AEnvoi);

    // Chunks held in memory (read or not), for the tests of release.
    Cardinal NombreChunks() const { return Cardinal(FChunks.size()); }

private:
    // Front: the first chunk still held (the saved one, or the one being
    // read when nothing is saved).
    std::deque<QByteArray> FChunks;
    size_t FPremier = 0;
    Cardinal FSrc = 0;
    size_t FSauvePremier = 0;
    Integer FSauveSrc = -1;
    Cardinal FTaille = 0;
    // Bytes read since Sauver, given back by Restaurer.
    Cardinal FLusDepuisSauvegarde = 0;
};
