#pragma once
// Byte streams with the run-time's semantics: a position that may be set
// anywhere (reads past the end give nothing, writes past the end extend the
// stream), Read and Write answering what they moved, ReadBuffer and
// WriteBuffer raising EReadError / EWriteError when short, CopyFrom.

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/System.h"
#include "compat/rtl/Types.h"

#include <QString>

#include <cstring>

namespace RS_Classes {
CV_RESOURCESTRING(Classes, SFCreateErrorEx, "Impossible de créer le fichier \"%s\". %s")
CV_RESOURCESTRING(Classes, SFOpenErrorEx, "Impossible d'ouvrir le fichier \"%s\". %s")
CV_RESOURCESTRING(Classes, SMemoryStreamError, "Mémoire insuffisante pour étendre le flux mémoire")
} // namespace RS_Classes

enum class TSeekOrigin : quint8 { soBeginning, soCurrent, soEnd };

class TStream : public TObject
{
    CV_CLASSE(TStream, TObject)

    // Moves up to ACount bytes; answers how many (0 at or past the end, and
    // for a negative count).
    virtual Int64 Read(void* ABuffer, Int64 ACount) = 0;
    virtual Int64 Write(const void* ABuffer, Int64 ACount) = 0;
    // Answers the new position.
    virtual Int64 Seek(Int64 AOffset, TSeekOrigin AOrigin) = 0;

    Int64 Position() { return Seek(0, TSeekOrigin::soCurrent); }
    void SetPosition(Int64 APosition) { Seek(APosition, TSeekOrigin::soBeginning); }
    virtual Int64 Size();
    virtual void SetSize(Int64 ATaille);

    // The whole count or EReadError "Erreur de lecture du flux".
    void ReadBuffer(void* ABuffer, Int64 ACount);
    // The whole count or EWriteError "Erreur d'écriture dans le flux".
    void WriteBuffer(const void* ABuffer, Int64 ACount);
    // Copies ACount bytes from ASource's position; a count of 0 or less copies
    // the whole of ASource from its first byte. Answers the count copied; a
    // source that runs out raises EReadError.
    Int64 CopyFrom(TStream* ASource, Int64 ACount);
};

// A stream over a block of memory it does not grow.
class TCustomMemoryStream : public TStream
{
    CV_CLASSE(TCustomMemoryStream, TStream)

    Int64 Read(void* ABuffer, Int64 ACount) override;
    Int64 Seek(Int64 AOffset, TSeekOrigin AOrigin) override;
    Int64 Size() override { return FTaille; }

    // The bytes, Size() of them.
    void* Memory() const { return FMemoire; }
    // Position and size without a virtual call.
    Int64 PositionCourante() const { return FPosition; }
    Int64 TailleCourante() const { return FTaille; }

    // Reads exactly ACount bytes without a virtual call; false (and nothing
    // moved) when fewer remain.
    bool LireDirect(void* ABuffer, Int64 ACount)
    {
        if (FPosition < 0 || ACount < 0 || FTaille - FPosition < ACount)
            return false;
        std::memcpy(ABuffer, FMemoire + FPosition, std::size_t(ACount));
        FPosition += ACount;
        return true;
    }
    // The next ACount bytes where they sit, the position moved past them;
    // nullptr (and nothing moved) when fewer remain.
    const void* LireEnPlace(Int64 ACount)
    {
        if (FPosition < 0 || ACount < 0 || FTaille - FPosition < ACount)
            return nullptr;
        const Byte* p = FMemoire + FPosition;
        FPosition += ACount;
        return p;
    }
    // Whether LireDirect and EcrireDirect may stand for Read and Write: a
    // derived class that reads or writes differently clears it.
    bool AccesDirectPermis() const { return FAccesDirect; }

    void SaveToStream(TStream* AFlux);
    void SaveToFile(const QString& ANomFichier);

protected:
    void SetPointer(void* AMemoire, Int64 ATaille)
    {
        FMemoire = static_cast<Byte*>(AMemoire);
        FTaille = ATaille;
    }

    Byte* FMemoire = nullptr;
    Int64 FTaille = 0;
    Int64 FPosition = 0;
    bool FAccesDirect = true;
};

// A growable in-memory stream; the gap left by a write past the end is
// filled with zeros.
class TMemoryStream : public TCustomMemoryStream
{
    CV_CLASSE(TMemoryStream, TCustomMemoryStream)

    TMemoryStream() = default;
    ~TMemoryStream() override;
    TMemoryStream(const TMemoryStream&) = delete;
    TMemoryStream& operator=(const TMemoryStream&) = delete;

    Int64 Write(const void* ABuffer, Int64 ACount) override;
    void SetSize(Int64 ATaille) override;

    // Empties the stream and gives its memory back.
    void Clear();
    Int64 Capacity() const { return FCapacite; }
    void SetCapacity(Int64 ACapacite);
    // Replaces the content with the whole of AFlux (from its first byte);
    // the position goes to 0.
    void LoadFromStream(TStream* AFlux);
    void LoadFromFile(const QString& ANomFichier);

    // Writes without a virtual call when the capacity allows; the formatters'
    // fixed-width values go through here.
    Int64 EcrireDirect(const void* ABuffer, Int64 ACount)
    {
        if (FPosition >= 0 && ACount > 0 && FPosition + ACount <= FCapacite && FPosition <= FTaille) {
            std::memcpy(FMemoire + FPosition, ABuffer, std::size_t(ACount));
            FPosition += ACount;
            if (FPosition > FTaille)
                FTaille = FPosition;
            return ACount;
        }
        return Write(ABuffer, ACount);
    }

private:
    void Agrandir(Int64 ATailleVoulue);

    Int64 FCapacite = 0;
};

// File open modes; the share flags are accepted and ignored (the platform
// has advisory locks only).
inline constexpr Word fmCreate = 0xFF00;
inline constexpr Word fmOpenRead = 0x0000;
inline constexpr Word fmOpenWrite = 0x0001;
inline constexpr Word fmOpenReadWrite = 0x0002;
inline constexpr Word fmShareCompat = 0x0000;
inline constexpr Word fmShareExclusive = 0x0010;
inline constexpr Word fmShareDenyWrite = 0x0020;
inline constexpr Word fmShareDenyRead = 0x0030;
inline constexpr Word fmShareDenyNone = 0x0040;

// A stream over an open file descriptor.
class THandleStream : public TStream
{
    CV_CLASSE(THandleStream, TStream)

    explicit THandleStream(int AHandle) : FHandle(AHandle) {}

    Int64 Read(void* ABuffer, Int64 ACount) override;
    Int64 Write(const void* ABuffer, Int64 ACount) override;
    Int64 Seek(Int64 AOffset, TSeekOrigin AOrigin) override;
    Int64 Size() override;
    // EOSError when the file cannot be resized.
    void SetSize(Int64 ATaille) override;
    int Handle() const { return FHandle; }

protected:
    int FHandle = -1;
};

class TFileStream : public THandleStream
{
    CV_CLASSE(TFileStream, THandleStream)

    // fmCreate creates or empties the file (EFCreateError on failure); the
    // other modes open an existing file (EFOpenError).
    TFileStream(const QString& ANomFichier, Word AMode);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    const QString& FileName() const { return FNomFichier; }

private:
    QString FNomFichier;
};
