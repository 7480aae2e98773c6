#include "compat/rtl/Classes.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

// ---------------------------------------------------------------------------

Int64 TStream::Size()
{
    const Int64 position = Seek(0, TSeekOrigin::soCurrent);
    const Int64 taille = Seek(0, TSeekOrigin::soEnd);
    Seek(position, TSeekOrigin::soBeginning);
    return taille;
}

void TStream::SetSize(Int64)
{
}

void TStream::ReadBuffer(void* ABuffer, Int64 ACount)
{
    if (ACount != 0 && Read(ABuffer, ACount) != ACount)
        throw EReadError();
}

void TStream::WriteBuffer(const void* ABuffer, Int64 ACount)
{
    if (ACount != 0 && Write(ABuffer, ACount) != ACount)
        throw EWriteError();
}

Int64 TStream::CopyFrom(TStream* ASource, Int64 ACount)
{
    if (ACount <= 0) {
        ASource->SetPosition(0);
        ACount = ASource->Size();
    }
    // A memory source is copied in one block, without a buffer.
    if (auto* memoire = dynamic_cast<TCustomMemoryStream*>(ASource)) {
        const Int64 position = memoire->PositionCourante();
        if (position < 0 || ACount > memoire->Size() - position)
            throw EReadError();
        WriteBuffer(static_cast<const Byte*>(memoire->Memory()) + position, ACount);
        memoire->Seek(ACount, TSeekOrigin::soCurrent);
        return ACount;
    }
    constexpr Int64 TailleTampon = 0xF000;
    QByteArray tampon(int(std::min(ACount, TailleTampon)), Qt::Uninitialized);
    Int64 reste = ACount;
    while (reste > 0) {
        const Int64 n = std::min(reste, TailleTampon);
        ASource->ReadBuffer(tampon.data(), n);
        WriteBuffer(tampon.constData(), n);
        reste -= n;
    }
    return ACount;
}

// ---------------------------------------------------------------------------

Int64 TCustomMemoryStream::Read(void* ABuffer, Int64 ACount)
{
    if (FPosition < 0 || ACount <= 0)
        return 0;
    const Int64 n = std::min(ACount, FTaille - FPosition);
    if (n <= 0)
        return 0;
    std::memcpy(ABuffer, FMemoire + FPosition, std::size_t(n));
    FPosition += n;
    return n;
}

Int64 TCustomMemoryStream::Seek(Int64 AOffset, TSeekOrigin AOrigin)
{
    switch (AOrigin) {
    case TSeekOrigin::soBeginning: FPosition = AOffset; break;
    case TSeekOrigin::soCurrent: FPosition += AOffset; break;
    case TSeekOrigin::soEnd: FPosition = FTaille + AOffset; break;
    }
    return FPosition;
}

void TCustomMemoryStream::SaveToStream(TStream* AFlux)
{
    AFlux->WriteBuffer(FMemoire, FTaille);
}

void TCustomMemoryStream::SaveToFile(const QString& ANomFichier)
{
    TFileStream fichier(ANomFichier, fmCreate);
    SaveToStream(&fichier);
}

// ---------------------------------------------------------------------------

TMemoryStream::~TMemoryStream()
{
    std::free(FMemoire);
}

void TMemoryStream::SetCapacity(Int64 ACapacite)
{
    if (ACapacite < FTaille)
        ACapacite = FTaille;
    if (ACapacite == FCapacite)
        return;
    if (ACapacite == 0) {
        std::free(FMemoire);
        FMemoire = nullptr;
        FCapacite = 0;
        return;
    }
    if (std::uint64_t(ACapacite) > std::numeric_limits<std::size_t>::max() / 2)
        throw EStreamError(QString(RS_Classes::SMemoryStreamError));
    void* nouvelle = std::realloc(FMemoire, std::size_t(ACapacite));
    if (!nouvelle)
        throw EStreamError(QString(RS_Classes::SMemoryStreamError));
    FMemoire = static_cast<Byte*>(nouvelle);
    FCapacite = ACapacite;
}

void TMemoryStream::Agrandir(Int64 ATailleVoulue)
{
    if (ATailleVoulue <= FCapacite)
        return;
    // Blocks of 8 KB, at least half again the current capacity, so that a
    // stream written a few bytes at a time is not copied at every block.
    constexpr Int64 Bloc = 0x2000;
    Int64 capacite = std::max(ATailleVoulue, FCapacite + FCapacite / 2);
    capacite = (capacite + (Bloc - 1)) & ~(Bloc - 1);
    SetCapacity(capacite);
}

Int64 TMemoryStream::Write(const void* ABuffer, Int64 ACount)
{
    if (FPosition < 0 || ACount <= 0)
        return 0;
    const Int64 fin = FPosition + ACount;
    if (fin > FTaille) {
        Agrandir(fin);
        if (FPosition > FTaille)
            std::memset(FMemoire + FTaille, 0, std::size_t(FPosition - FTaille));
        FTaille = fin;
    }
    std::memcpy(FMemoire + FPosition, ABuffer, std::size_t(ACount));
    FPosition = fin;
    return ACount;
}

void TMemoryStream::SetSize(Int64 ATaille)
{
    if (ATaille < 0)
        ATaille = 0;
    const Int64 ancienne = FTaille;
    if (ATaille > FCapacite)
        SetCapacity(ATaille);
    if (ATaille > ancienne)
        std::memset(FMemoire + ancienne, 0, std::size_t(ATaille - ancienne));
    FTaille = ATaille;
    if (FPosition > ATaille)
        FPosition = ATaille;
}

void TMemoryStream::Clear()
{
    FTaille = 0;
    FPosition = 0;
    SetCapacity(0);
}

void TMemoryStream::LoadFromStream(TStream* AFlux)
{
    AFlux->SetPosition(0);
    const Int64 taille = AFlux->Size();
    SetSize(taille);
    if (taille != 0)
        AFlux->ReadBuffer(FMemoire, taille);
    FPosition = 0;
}

void TMemoryStream::LoadFromFile(const QString& ANomFichier)
{
    TFileStream fichier(ANomFichier, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(&fichier);
}

// ---------------------------------------------------------------------------

namespace {
// Calls the transfer AAppel(position, remaining) until ACount bytes have
// moved, the descriptor reports an end or an error; an interrupted call is
// repeated. Answers the bytes moved.
template <class P, class F>
Int64 TransfererTout(P* ABuffer, Int64 ACount, F AAppel)
{
    if (ACount <= 0)
        return 0;
    Int64 total = 0;
    while (total < ACount) {
        const ssize_t n = AAppel(ABuffer + total, std::size_t(ACount - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        total += n;
    }
    return total;
}
} // namespace

Int64 THandleStream::Read(void* ABuffer, Int64 ACount)
{
    return TransfererTout(static_cast<char*>(ABuffer), ACount,
                          [this](char* p, std::size_t n) { return ::read(FHandle, p, n); });
}

Int64 THandleStream::Write(const void* ABuffer, Int64 ACount)
{
    return TransfererTout(static_cast<const char*>(ABuffer), ACount,
                          [this](const char* p, std::size_t n) { return ::write(FHandle, p, n); });
}

Int64 THandleStream::Seek(Int64 AOffset, TSeekOrigin AOrigin)
{
    const int origine = AOrigin == TSeekOrigin::soBeginning ? SEEK_SET
                      : AOrigin == TSeekOrigin::soCurrent  ? SEEK_CUR
                                                           : SEEK_END;
    return Int64(::lseek(FHandle, off_t(AOffset), origine));
}

Int64 THandleStream::Size()
{
    struct stat etat{};
    if (::fstat(FHandle, &etat) != 0)
        return -1;
    return Int64(etat.st_size);
}

void THandleStream::SetSize(Int64 ATaille)
{
    const Int64 position = Position();
    if (::ftruncate(FHandle, off_t(ATaille)) != 0)
        RaiseLastOSError();
    if (position > ATaille)
        Seek(ATaille, TSeekOrigin::soBeginning);
}

// ---------------------------------------------------------------------------

namespace {
int OuvrirFichier(const QString& nom, Word mode)
{
    const QByteArray chemin = QFile::encodeName(nom);
    if ((mode & 0xFF00) == fmCreate)
        return ::open(chemin.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    int drapeaux = O_RDONLY;
    switch (mode & 0x3) {
    case fmOpenWrite: drapeaux = O_WRONLY; break;
    case fmOpenReadWrite: drapeaux = O_RDWR; break;
    default: break;
    }
    return ::open(chemin.constData(), drapeaux | O_CLOEXEC);
}
} // namespace

TFileStream::TFileStream(const QString& ANomFichier, Word AMode) : THandleStream(-1), FNomFichier(ANomFichier)
{
    FHandle = OuvrirFichier(ANomFichier, AMode);
    if (FHandle < 0) {
        const int code = errno;
        const QString complet = QFileInfo(ANomFichier).absoluteFilePath();
        if ((AMode & 0xFF00) == fmCreate)
            throw EFCreateError(RS_Classes::SFCreateErrorEx, {complet, SysErrorMessage(code)});
        throw EFOpenError(RS_Classes::SFOpenErrorEx, {complet, SysErrorMessage(code)});
    }
}

TFileStream::~TFileStream()
{
    if (FHandle >= 0)
        ::close(FHandle);
}
