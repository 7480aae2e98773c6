#pragma once
// The binary formatter of every binary exchange (network orders, remote
// calls, modification commands, base files and caches): fixed-width values
// as their little-endian machine images, strings as a signed 32-bit byte
// count followed by the text in the formatter's encoding (UTF-8 in every
// use), no names, no tags, no header. A record is the plain concatenation of
// its values; the reader asks for the same values in the same order.
//
// TBinaryFormatterWithSize puts a 32-bit size before every fixed-width value
// and raw block, and turns structures into size-prefixed blocks, so that a
// reader can detect a value of the wrong size and skip it.
//
//   TMemoryStream flux;
//   Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
//   f->EcrireLongInt(1);           // 01 00 00 00
//   f->EcrireString(u"abc"_s);     // 03 00 00 00 61 62 63
//
// Every count or length read from the stream is checked against the bytes
// that remain before anything is allocated: a hostile count raises
// EReadError "Erreur de lecture du flux" in every error mode.

#include "core/serialization/FormateurBase.h"

#include <QtEndian>

#include <bit>
#include <type_traits>

namespace RS_FormateurBinaire {
CV_RESOURCESTRING(FormateurBinaire, SElementsSansTypeInfo, "Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution")
} // namespace RS_FormateurBinaire

struct IBinaryFormatter : virtual IFormatter
{
    CV_INTERFACE(IBinaryFormatter, IFormatter, "{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}")
    // EcrireOctets and LireOctets come from IFormateurTypesSimples.
    // A signed 32-bit byte count, then the whole of AFlux from its first byte.
    virtual Integer EcrireFlux(TStream* AFlux) = 0;
    // The count, then the bytes into AFlux at its position. A negative count
    // reads as empty; a count past the end of the data raises EReadError in
    // every error mode.
    virtual Integer LireFlux(TStream* AFlux) = 0;
};

class TBinaryFormatter : public TCustomFormateur, public virtual IBinaryFormatter
{
    CV_CLASSE(TBinaryFormatter, TCustomFormateur)
    CV_INTERFACES(TBinaryFormatter, IFormateurTypesSimples, IFormatter, IBinaryFormatter)

    // Strings in UTF-8 unless another encoding is given.
    explicit TBinaryFormatter(TEncoding* AEncodage = nullptr, TStream* AFlux = nullptr, bool AProprietaireFlux = false,
                              TLiberation ALiberation = TLiberation::ALaDerniereReference);

    Integer Write(const void* AValeur, PTypeInfo ATypeInfo) override;
    Integer Read(void* AValeur, PTypeInfo ATypeInfo) override;

    using IFormateurTypesSimples::LireBooleen;
    Integer EcrireBooleen(TBooleenOctet AValeur) override { return EcrireFixe(&AValeur.Octet, 1); }
    Integer LireBooleen(TBooleenOctet& AValeur) override { return LireFixe(&AValeur.Octet, 1); }
    Integer EcrireShortInt(ShortInt AValeur) override { return EcrireFixe(&AValeur, 1); }
    Integer LireShortInt(ShortInt& AValeur) override { return LireFixe(&AValeur, 1); }
    Integer EcrireSmallInt(SmallInt AValeur) override { return EcrireImage(AValeur); }
    Integer LireSmallInt(SmallInt& AValeur) override { return LireImage(AValeur); }
    Integer EcrireLongInt(Integer AValeur) override { return EcrireImage(AValeur); }
    Integer LireLongInt(Integer& AValeur) override { return LireImage(AValeur); }
    Integer EcrireInt64(Int64 AValeur) override { return EcrireImage(AValeur); }
    Integer LireInt64(Int64& AValeur) override { return LireImage(AValeur); }
    Integer EcrireByte(Byte AValeur) override { return EcrireFixe(&AValeur, 1); }
    Integer LireByte(Byte& AValeur) override { return LireFixe(&AValeur, 1); }
    // As the base does, without its second dispatch when nothing can differ.
    Integer EcrireEntier(Integer AValeur) override
    {
        return FCheminDirect ? TBinaryFormatter::EcrireLongInt(AValeur) : TCustomFormateur::EcrireEntier(AValeur);
    }
    Integer LireEntier(Integer& AValeur) override
    {
        return FCheminDirect ? TBinaryFormatter::LireLongInt(AValeur) : TCustomFormateur::LireEntier(AValeur);
    }
    Integer EcrireCardinal(Cardinal AValeur) override
    {
        return FCheminDirect ? TBinaryFormatter::EcrireLongWord(AValeur) : TCustomFormateur::EcrireCardinal(AValeur);
    }
    Integer LireCardinal(Cardinal& AValeur) override
    {
        return FCheminDirect ? TBinaryFormatter::LireLongWord(AValeur) : TCustomFormateur::LireCardinal(AValeur);
    }
    Integer EcrireWord(Word AValeur) override { return EcrireImage(AValeur); }
    Integer LireWord(Word& AValeur) override { return LireImage(AValeur); }
    Integer EcrireLongWord(LongWord AValeur) override { return EcrireImage(AValeur); }
    Integer LireLongWord(LongWord& AValeur) override { return LireImage(AValeur); }
    Integer EcrireUInt64(UInt64 AValeur) override { return EcrireImage(AValeur); }
    Integer LireUInt64(UInt64& AValeur) override { return LireImage(AValeur); }
    Integer EcrireSingle(float AValeur) override { return EcrireImage(AValeur); }
    Integer LireSingle(float& AValeur) override { return LireImage(AValeur); }
    Integer EcrireDouble(double AValeur) override { return EcrireImage(AValeur); }
    Integer LireDouble(double& AValeur) override { return LireImage(AValeur); }
    Integer EcrireDateTime(TDateTime AValeur) override { return EcrireDouble(AValeur.Valeur()); }
    Integer LireDateTime(TDateTime& AValeur) override;
    Integer EcrireChar(WideChar AValeur) override { return EcrireImage(AValeur); }
    Integer LireChar(WideChar& AValeur) override { return LireImage(AValeur); }
    Integer EcrireString(const QString& AValeur) override;
    Integer LireString(QString& AValeur) override;
    Integer EcrireGUID(const TGUID& AValeur) override;
    Integer LireGUID(TGUID& AValeur) override;
    // A block transfer (EcrireBrut / LireBrut); the one path of every
    // fixed-width value, which TBinaryFormatterWithSize frames.
    Integer EcrireOctets(const void* ABuffer, Integer ACount) override { return EcrireBrut(ABuffer, ACount); }
    Integer LireOctets(void* ABuffer, Integer ACount) override { return LireBrut(ABuffer, ACount); }
    // Structures take no room: nothing is written, 0 is answered.
    Integer DebutEcritureStructure(const QString& ANom) override { return 0; }
    Integer DebutLectureStructure(const QString& ANom) override { return 0; }
    Integer FinEcritureStructure() override { return 0; }
    Integer FinLectureStructure() override { return 0; }

    // The unframed block transfer to and from the current stream (GetFlux):
    // a short transfer raises EWriteError / EReadError when errors raise,
    // else answers -1.
    virtual Integer EcrireBrut(const void* ABuffer, Integer ACount);
    virtual Integer LireBrut(void* ABuffer, Integer ACount);
    Integer EcrireFlux(TStream* AFlux) override;
    Integer LireFlux(TStream* AFlux) override;

    void AfterConstruction() override;

protected:
    // A fixed-width value of ATaille bytes (already little-endian).
    Integer EcrireFixe(const void* AValeur, Integer ATaille)
    {
        if (FCheminDirect) {
            if (auto* memoire = FluxMemoire()) {
                if (memoire->EcrireDirect(AValeur, ATaille) == ATaille)
                    return ATaille;
                return Echec(true);
            }
        }
        return EcrireOctets(AValeur, ATaille);
    }
    Integer LireFixe(void* AValeur, Integer ATaille)
    {
        if (FCheminDirect) {
            if (auto* memoire = FluxMemoire())
                return memoire->LireDirect(AValeur, ATaille) ? ATaille : Echec(false);
        }
        return LireOctets(AValeur, ATaille);
    }
    // A number or a character as its little-endian image; the variable is
    // left as it was when the count is not positive.
    template <class T>
    Integer EcrireImage(T AValeur)
    {
        const TImage<T> image = qToLittleEndian(std::bit_cast<TImage<T>>(AValeur));
        return EcrireFixe(&image, Integer(sizeof(T)));
    }
    template <class T>
    Integer LireImage(T& AValeur)
    {
        TImage<T> image;
        const Integer n = LireFixe(&image, Integer(sizeof(T)));
        if (n > 0)
            AValeur = std::bit_cast<T>(qFromLittleEndian(image));
        return n;
    }
    // The 4-byte count that opens a string or a stream.
    Integer LireFixeBrut(Integer* ACompte);
    // -1, or the stream error when errors raise.
    Integer Echec(bool AEcriture);
    // Raises EReadError unless ACount bytes remain on the current stream.
    void VerifierReste(Int64 ACount);

    // The number of bytes a value of this type takes at least on the stream;
    // 0 when it can take none.
    Int64 TailleMinimale(PTypeInfo ATypeInfo) const;

private:
    // The unsigned integer of a value's width, which the byte order applies to.
    template <class T>
    using TImage = std::conditional_t<sizeof(T) == 2, quint16,
                                      std::conditional_t<sizeof(T) == 4, quint32, std::conditional_t<sizeof(T) == 8, quint64, void>>>;

    // The stream as a memory stream that may be reached directly, else nil.
    TMemoryStream* FluxMemoire()
    {
        if (FFlux != FFluxConnu) {
            FFluxConnu = FFlux;
            FMemoire = dynamic_cast<TMemoryStream*>(FFlux);
            if (FMemoire && !FMemoire->AccesDirectPermis())
                FMemoire = nullptr;
        }
        return FMemoire;
    }

    // Fixed-width values go straight to a memory stream only in a formatter
    // of exactly this class: a derived one may frame the block transfer or
    // answer another stream (set once constructed).
    bool FCheminDirect = false;
    TStream* FFluxConnu = nullptr;
    TMemoryStream* FMemoire = nullptr;
};

class TBinaryFormatterWithSize : public TBinaryFormatter
{
    CV_CLASSE(TBinaryFormatterWithSize, TBinaryFormatter)

    explicit TBinaryFormatterWithSize(TEncoding* AEncodage = nullptr, TStream* AFlux = nullptr, bool AProprietaireFlux = false,
                                      TLiberation ALiberation = TLiberation::ALaDerniereReference);
    ~TBinaryFormatterWithSize() override;

    // The stored size, then the bytes; a stored size other than ACount
    // raises EReadError, or with errors off skips the stored bytes and
    // answers -1.
    Integer EcrireOctets(const void* ABuffer, Integer ACount) override;
    Integer LireOctets(void* ABuffer, Integer ACount) override;
    // Writes go into the innermost open structure's buffer.
    TStream* GetFlux() override;
    Integer DebutEcritureStructure(const QString& ANom) override;
    Integer DebutLectureStructure(const QString& ANom) override;
    Integer FinEcritureStructure() override;
    Integer FinLectureStructure() override;

    Integer NiveauxOuverts() const { return FNbNiveaux; }

private:
    TMemoryStream* Tampon(Integer ANiveau);

    QList<TMemoryStream*>* FTampons = nullptr;
    Integer FNbNiveaux = 0;
};
