#include "core/serialization/FormateurBinaire.h"

#include <QStringConverter>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace {
bool EstUtf8(const TEncoding* encodage)
{
    return !encodage || encodage->CodePage() == CP_UTF8;
}

// UTF-8 as the platform converts it: an unpaired surrogate becomes U+FFFD,
// and an initial U+FEFF is text like any other character, so that every
// string comes back as it was written. `out` has room for 3 bytes per code
// unit.
char* EncoderUtf8(char* out, QStringView texte)
{
    QStringEncoder encodeur(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    return encodeur.appendToBuffer(out, texte);
}

// Well-formed UTF-8 into `out` (room for `taille` code units); false at the
// first malformed sequence, left to the platform decoder and its
// replacement rules.
bool DecoderUtf8Valide(const uchar* p, qsizetype taille, char16_t* out, qsizetype& unites)
{
    const uchar* const fin = p + taille;
    char16_t* o = out;
    while (p < fin) {
        const uchar c = *p;
        if (c < 0x80) {
            *o++ = c;
            ++p;
            continue;
        }
        const auto suite = [](uchar x) { return (x & 0xC0) == 0x80; };
        if (c >= 0xC2 && c <= 0xDF) {
            if (fin - p < 2 || !suite(p[1]))
                return false;
            *o++ = char16_t(((c & 0x1F) << 6) | (p[1] & 0x3F));
            p += 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            if (fin - p < 3 || !suite(p[1]) || !suite(p[2]))
                return false;
            if ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] > 0x9F))
                return false; // overlong form or surrogate
            *o++ = char16_t(((c & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
            p += 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            if (fin - p < 4 || !suite(p[1]) || !suite(p[2]) || !suite(p[3]))
                return false;
            if ((c == 0xF0 && p[1] < 0x90) || (c == 0xF4 && p[1] > 0x8F))
                return false;
            const char32_t u = (char32_t(c & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12) | (char32_t(p[2] & 0x3F) << 6) | (p[3] & 0x3F);
            *o++ = char16_t(0xD7C0 + (u >> 10));
            *o++ = char16_t(0xDC00 | (u & 0x3FF));
            p += 4;
        } else {
            return false;
        }
    }
    unites = o - out;
    return true;
}

// Decodes into the target's own storage when it has room (a reader that
// reuses its records allocates nothing); UTF-8 never gives more code units
// than bytes. A fresh target of a short text is decoded on the stack first
// and allocated at its exact length: records read by the thousand keep no
// slack, and the string is made in one step.
void DecoderUtf8(QString& cible, const char* debut, qsizetype taille)
{
    if (cible.isDetached() && cible.capacity() >= taille) {
        cible.resize(taille);
    } else {
        constexpr qsizetype MaxPile = 256;
        if (taille <= MaxPile) {
            char16_t tampon[MaxPile];
            qsizetype unites = 0;
            if (DecoderUtf8Valide(reinterpret_cast<const uchar*>(debut), taille, tampon, unites)) {
                if (cible.isDetached() && cible.capacity() >= unites) {
                    cible.resize(unites);
                    std::memcpy(cible.data(), tampon, std::size_t(unites) * sizeof(char16_t));
                } else {
                    cible = QString(reinterpret_cast<const QChar*>(tampon), unites);
                }
                return;
            }
        }
        cible = QString(taille, Qt::Uninitialized);
    }
    qsizetype unites = 0;
    if (!DecoderUtf8Valide(reinterpret_cast<const uchar*>(debut), taille, reinterpret_cast<char16_t*>(cible.data()), unites)) {
        QStringDecoder decodeur(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        unites = decodeur.appendToBuffer(cible.data(), QByteArrayView(debut, taille)) - cible.constData();
    }
    cible.truncate(unites);
}

// Width in bytes of an ordinal stored in memory.
int LargeurOrdinal(PTypeInfo info)
{
    switch (info->OrdType) {
    case otSByte:
    case otUByte: return 1;
    case otSWord:
    case otUWord: return 2;
    default: return 4;
    }
}

// Bits of the first and last byte of a set's image that hold no element.
struct TMasquesEnsemble
{
    Byte Premier;
    Byte Dernier;
};
TMasquesEnsemble MasquesHorsBornes(PTypeInfo base)
{
    const int min = int(base->MinValue);
    const int max = int(base->MaxValue);
    return {Byte((1u << (min & 7)) - 1u), Byte(~((2u << (max & 7)) - 1u))};
}
bool EnsembleHorsBornes(const Byte* octets, int taille, PTypeInfo base)
{
    const TMasquesEnsemble m = MasquesHorsBornes(base);
    return (octets[0] & m.Premier) != 0 || (octets[taille - 1] & m.Dernier) != 0;
}

// The element type of a dynamic array, which its elements cannot go without.
PTypeInfo TypeElements(PTypeInfo ATypeInfo)
{
    if (!ATypeInfo->ElemType)
        throw Exception(RS_FormateurBinaire::SElementsSansTypeInfo, {ATypeInfo->Nom});
    return ATypeInfo->ElemType;
}
} // namespace

// ---------------------------------------------------------------------------

TBinaryFormatter::TBinaryFormatter(TEncoding* AEncodage, TStream* AFlux, bool AProprietaireFlux, TLiberation ALiberation)
    : TCustomFormateur(AEncodage ? AEncodage : TEncoding::UTF8(), AFlux, AProprietaireFlux, ALiberation)
{
}

void TBinaryFormatter::AfterConstruction()
{
    TCustomFormateur::AfterConstruction();
    FCheminDirect = ClassType() == TBinaryFormatter::Classe();
}

Integer TBinaryFormatter::Echec(bool AEcriture)
{
    if (FLeverExceptions) {
        if (AEcriture)
            throw EWriteError();
        throw EReadError();
    }
    return -1;
}

void TBinaryFormatter::VerifierReste(Int64 ACount)
{
    TStream* flux = GetFlux();
    Int64 reste;
    if (auto* memoire = dynamic_cast<TCustomMemoryStream*>(flux))
        reste = memoire->TailleCourante() - memoire->PositionCourante();
    else
        reste = flux->Size() - flux->Position();
    if (ACount < 0 || ACount > reste)
        throw EReadError();
}

// ---------------------------------------------------------------------------
// Block transfer.

Integer TBinaryFormatter::EcrireBrut(const void* ABuffer, Integer ACount)
{
    if (ACount <= 0)
        return 0;
    if (GetFlux()->Write(ABuffer, ACount) != ACount)
        return Echec(true);
    return ACount;
}

Integer TBinaryFormatter::LireBrut(void* ABuffer, Integer ACount)
{
    if (ACount <= 0)
        return 0;
    if (GetFlux()->Read(ABuffer, ACount) != ACount)
        return Echec(false);
    return ACount;
}

Integer TBinaryFormatter::EcrireFlux(TStream* AFlux)
{
    const Int64 taille = AFlux ? AFlux->Size() : 0;
    // A count that does not fit would be read back as another length.
    if (taille > std::numeric_limits<Integer>::max())
        throw EWriteError();
    const Integer compte = qToLittleEndian(Integer(taille));
    const Integer n = EcrireBrut(&compte, 4);
    if (n < 0 || taille <= 0)
        return n;
    GetFlux()->CopyFrom(AFlux, 0);
    return 4 + Integer(taille);
}

Integer TBinaryFormatter::LireFlux(TStream* AFlux)
{
    Integer compte = 0;
    const Integer n = LireBrut(&compte, 4);
    if (n < 0)
        return n;
    compte = qFromLittleEndian(compte);
    if (compte <= 0)
        return n;
    // Checked before the target grows: a hostile count allocates nothing.
    VerifierReste(compte);
    AFlux->CopyFrom(GetFlux(), compte);
    return 4 + compte;
}

// ---------------------------------------------------------------------------
// Fixed-width values.

Integer TBinaryFormatter::LireDateTime(TDateTime& AValeur)
{
    double valeur = AValeur.Valeur();
    const Integer n = LireDouble(valeur);
    if (n > 0)
        AValeur = TDateTime(valeur);
    return n;
}

Integer TBinaryFormatter::EcrireGUID(const TGUID& AValeur)
{
    const std::array<quint8, 16> octets = AValeur.Octets();
    return EcrireFixe(octets.data(), 16);
}

Integer TBinaryFormatter::LireGUID(TGUID& AValeur)
{
    quint8 octets[16];
    const Integer n = LireFixe(octets, 16);
    if (n > 0)
        AValeur = TGUID::DepuisOctets(octets);
    return n;
}

// ---------------------------------------------------------------------------
// Strings: the same bytes as EcrireFlux of a stream holding the encoded text.

Integer TBinaryFormatter::EcrireString(const QString& AValeur)
{
    const auto ecrire = [this](const char* octets, Integer taille) {
        const Integer compte = qToLittleEndian(taille);
        const Integer n = EcrireBrut(&compte, 4);
        if (n < 0 || taille == 0)
            return n;
        if (GetFlux()->Write(octets, taille) != taille)
            throw EWriteError();
        return 4 + taille;
    };
    const bool utf8 = EstUtf8(FEncodage);
    // Short UTF-8 texts are encoded on the stack, count first, and go
    // straight to a memory stream in one block.
    constexpr qsizetype MaxPile = 512;
    if (utf8 && AValeur.size() <= MaxPile) {
        char tampon[4 + 3 * MaxPile];
        const Integer taille = Integer(EncoderUtf8(tampon + 4, AValeur) - (tampon + 4));
        if (FCheminDirect) {
            if (TMemoryStream* memoire = FluxMemoire()) {
                qToLittleEndian(taille, tampon);
                return memoire->EcrireDirect(tampon, 4 + taille) == 4 + taille ? 4 + taille : Echec(true);
            }
        }
        return ecrire(tampon + 4, taille);
    }
    QByteArray octets;
    if (utf8) {
        octets.resize(3 * AValeur.size());
        octets.truncate(EncoderUtf8(octets.data(), AValeur) - octets.constData());
    } else {
        octets = FEncodage->GetBytes(AValeur);
    }
    if (octets.size() > std::numeric_limits<Integer>::max())
        throw EWriteError();
    return ecrire(octets.constData(), Integer(octets.size()));
}

Integer TBinaryFormatter::LireString(QString& AValeur)
{
    Integer compte = 0;
    const Integer n = LireFixeBrut(&compte);
    if (n < 0) {
        AValeur.clear();
        return n;
    }
    compte = qFromLittleEndian(compte);
    if (compte <= 0) {
        AValeur.clear();
        return n;
    }
    const auto decoder = [&](const void* octets) {
        if (EstUtf8(FEncodage))
            DecoderUtf8(AValeur, static_cast<const char*>(octets), compte);
        else
            AValeur = FEncodage->GetString(QByteArray::fromRawData(static_cast<const char*>(octets), compte));
    };
    if (FCheminDirect && EstUtf8(FEncodage)) {
        if (TMemoryStream* memoire = FluxMemoire()) {
            const void* octets = memoire->LireEnPlace(compte);
            if (!octets)
                throw EReadError();
            decoder(octets);
            return 4 + compte;
        }
    }
    // Checked before anything is allocated: a hostile count raises.
    VerifierReste(compte);
    TStream* flux = GetFlux();
    if (auto* memoire = dynamic_cast<TCustomMemoryStream*>(flux); memoire && memoire->AccesDirectPermis()) {
        decoder(static_cast<const char*>(memoire->Memory()) + memoire->PositionCourante());
        memoire->Seek(compte, TSeekOrigin::soCurrent);
        return 4 + compte;
    }
    QByteArray octets(compte, Qt::Uninitialized);
    flux->ReadBuffer(octets.data(), compte);
    decoder(octets.constData());
    return 4 + compte;
}

Integer TBinaryFormatter::LireFixeBrut(Integer* ACompte)
{
    if (FCheminDirect) {
        if (auto* memoire = FluxMemoire())
            return memoire->LireDirect(ACompte, 4) ? 4 : Echec(false);
    }
    return LireBrut(ACompte, 4);
}

// ---------------------------------------------------------------------------
// By type information: enumerations, sets and dynamic arrays here, the rest
// in the base.

Int64 TBinaryFormatter::TailleMinimale(PTypeInfo ATypeInfo) const
{
    if (!ATypeInfo)
        return 0;
    switch (ATypeInfo->Kind) {
    case tkInteger: return LargeurOrdinal(ATypeInfo);
    case tkEnumeration: return 4;
    case tkFloat:
        return ATypeInfo->FloatType == ftSingle ? 4 : ATypeInfo->FloatType == ftDouble ? 8 : 0;
    case tkInt64: return 8;
    case tkUString:
    case tkClass:
    case tkDynArray: return 4;
    case tkSet: return ATypeInfo->CompType ? ATypeInfo->CompType->TailleEnsemble() : 0;
    default: return 0;
    }
}

Integer TBinaryFormatter::Write(const void* AValeur, PTypeInfo ATypeInfo)
{
    if (!ATypeInfo)
        LeverNeSaitPasEcrire(ATypeInfo);
    switch (ATypeInfo->Kind) {
    case tkEnumeration: {
        Cardinal valeur = 0;
        switch (LargeurOrdinal(ATypeInfo)) {
        case 1: valeur = *static_cast<const quint8*>(AValeur); break;
        case 2: valeur = *static_cast<const quint16*>(AValeur); break;
        default: valeur = *static_cast<const quint32*>(AValeur); break;
        }
        if (FLeverExceptions && (valeur < Cardinal(ATypeInfo->MinValue) || valeur > Cardinal(ATypeInfo->MaxValue)))
            throw ERangeError(QString(RS_SysConst::SWriteError));
        return EcrireCardinal(valeur);
    }
    case tkSet: {
        const PTypeInfo base = ATypeInfo->CompType;
        if (!base)
            LeverNeSaitPasEcrire(ATypeInfo);
        const int taille = base->TailleEnsemble();
        const auto* octets = static_cast<const Byte*>(AValeur);
        if (FLeverExceptions && EnsembleHorsBornes(octets, taille, base))
            throw ERangeError(QString(RS_SysConst::SWriteError));
        return EcrireOctets(octets, taille);
    }
    case tkDynArray: {
        const PTypeInfo element = TypeElements(ATypeInfo);
        const TOperationsTableauDynamique* ops = OperationsTableauDynamique(ATypeInfo);
        if (!ops)
            LeverNeSaitPasEcrire(ATypeInfo);
        const qsizetype longueur = ops->Longueur(AValeur);
        if (longueur > std::numeric_limits<Integer>::max())
            throw EWriteError();
        Integer total = EcrireEntier(Integer(longueur));
        if (total < 0)
            return -1;
        for (qsizetype i = 0; i < longueur; ++i) {
            const Integer n = Write(ops->Element(AValeur, i), element);
            if (n < 0)
                return -1;
            total += n;
        }
        return total;
    }
    default:
        return TCustomFormateur::Write(AValeur, ATypeInfo);
    }
}

Integer TBinaryFormatter::Read(void* AValeur, PTypeInfo ATypeInfo)
{
    if (!ATypeInfo)
        LeverNeSaitPasLire(ATypeInfo);
    switch (ATypeInfo->Kind) {
    case tkEnumeration: {
        Cardinal valeur = 0;
        const Integer n = LireCardinal(valeur);
        if (n > 0) {
            if (valeur < Cardinal(ATypeInfo->MinValue) || valeur > Cardinal(ATypeInfo->MaxValue))
                throw ERangeError(QString(RS_SysConst::SReadError));
            switch (LargeurOrdinal(ATypeInfo)) {
            case 1: *static_cast<quint8*>(AValeur) = quint8(valeur); break;
            case 2: *static_cast<quint16*>(AValeur) = quint16(valeur); break;
            default: *static_cast<quint32*>(AValeur) = valeur; break;
            }
        }
        return n;
    }
    case tkSet: {
        const PTypeInfo base = ATypeInfo->CompType;
        if (!base)
            LeverNeSaitPasLire(ATypeInfo);
        const int taille = base->TailleEnsemble();
        // Read aside: a refused image never reaches the variable.
        Byte octets[32] = {};
        const Integer n = LireOctets(octets, taille);
        if (n > 0) {
            if (EnsembleHorsBornes(octets, taille, base))
                throw ERangeError(QString(RS_SysConst::SReadError));
            std::memcpy(AValeur, octets, std::size_t(taille));
        }
        return n;
    }
    case tkDynArray: {
        const PTypeInfo element = TypeElements(ATypeInfo);
        const TOperationsTableauDynamique* ops = OperationsTableauDynamique(ATypeInfo);
        if (!ops)
            LeverNeSaitPasLire(ATypeInfo);
        Integer longueur = 0;
        Integer total = LireEntier(longueur);
        if (total < 0)
            return -1;
        if (longueur < 0)
            throw EReadError();
        Int64 minimum = TailleMinimale(element);
        if (minimum == 0 && longueur > 0) {
            // Kinds this formatter cannot read fail before anything is
            // allocated (an empty array of them still reads: it holds none);
            // the float kinds that take no room count one byte, so that a
            // count still bounds the allocation.
            if (element->Kind != tkFloat)
                LeverNeSaitPasLire(element);
            minimum = 1;
        }
        VerifierReste(Int64(longueur) * minimum);
        ops->Redimensionner(AValeur, longueur);
        for (Integer i = 0; i < longueur; ++i) {
            const Integer n = Read(ops->ElementModifiable(AValeur, i), element);
            if (n < 0)
                return -1;
            total += n;
        }
        return total;
    }
    default:
        return TCustomFormateur::Read(AValeur, ATypeInfo);
    }
}

// ---------------------------------------------------------------------------

TBinaryFormatterWithSize::TBinaryFormatterWithSize(TEncoding* AEncodage, TStream* AFlux, bool AProprietaireFlux,
                                                   TLiberation ALiberation)
    : TBinaryFormatter(AEncodage, AFlux, AProprietaireFlux, ALiberation)
{
    FSansElementsObjet = true;
}

TBinaryFormatterWithSize::~TBinaryFormatterWithSize()
{
    if (FTampons) {
        for (TMemoryStream* tampon : *FTampons)
            Liberer(tampon);
        delete FTampons;
        FTampons = nullptr;
    }
}

TMemoryStream* TBinaryFormatterWithSize::Tampon(Integer ANiveau)
{
    if (!FTampons)
        FTampons = new QList<TMemoryStream*>;
    if (ANiveau < FTampons->size()) {
        TMemoryStream* tampon = FTampons->at(ANiveau);
        tampon->SetSize(0);
        tampon->SetPosition(0);
        return tampon;
    }
    TMemoryStream* tampon = Nouveau<TMemoryStream>();
    FTampons->append(tampon);
    return tampon;
}

TStream* TBinaryFormatterWithSize::GetFlux()
{
    if (FNbNiveaux > 0)
        return FTampons->at(FNbNiveaux - 1);
    return FFlux;
}

Integer TBinaryFormatterWithSize::EcrireOctets(const void* ABuffer, Integer ACount)
{
    const Integer taille = qToLittleEndian(ACount);
    if (EcrireBrut(&taille, 4) < 0)
        return -1;
    if (EcrireBrut(ABuffer, ACount) < 0)
        return -1;
    return 4 + std::max(ACount, 0);
}

Integer TBinaryFormatterWithSize::LireOctets(void* ABuffer, Integer ACount)
{
    Integer stockee = 0;
    if (LireBrut(&stockee, 4) < 0)
        return -1;
    stockee = qFromLittleEndian(stockee);
    if (stockee == ACount) {
        if (LireBrut(ABuffer, ACount) < 0)
            return -1;
        return 4 + std::max(ACount, 0);
    }
    if (FLeverExceptions)
        throw EReadError();
    // The value of the wrong size is stepped over so that the reader can go on.
    GetFlux()->Seek(Int64(Cardinal(stockee)), TSeekOrigin::soCurrent);
    return -1;
}

Integer TBinaryFormatterWithSize::DebutEcritureStructure(const QString&)
{
    Tampon(FNbNiveaux);
    ++FNbNiveaux;
    return 0;
}

Integer TBinaryFormatterWithSize::FinEcritureStructure()
{
    if (FNbNiveaux <= 0)
        return -1;
    TMemoryStream* tampon = FTampons->at(FNbNiveaux - 1);
    --FNbNiveaux;
    return EcrireFlux(tampon);
}

Integer TBinaryFormatterWithSize::DebutLectureStructure(const QString&)
{
    TMemoryStream* tampon = Tampon(FNbNiveaux);
    const Integer n = LireFlux(tampon);
    if (n != -1) {
        ++FNbNiveaux;
        tampon->SetPosition(0);
    }
    return n;
}

Integer TBinaryFormatterWithSize::FinLectureStructure()
{
    if (FNbNiveaux <= 0)
        return -1;
    --FNbNiveaux;
    return 0;
}
