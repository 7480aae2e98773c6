// The basic serializers and the serializer registry's factory.

#include "core/serialization/Comparateurs.h"
#include "core/serialization/Formateur.h"

#include "compat/nls/Encodages.h"

#include <algorithm>
#include <cstring>

namespace {

template <class T, class Ecrire, class Lire>
Integer Deplacer(TypeModeSerialisation AMode, void* AContenu, Ecrire ecrire, Lire lire)
{
    T& valeur = *static_cast<T*>(AContenu);
    if (AMode == TypeModeSerialisation::mSerialise)
        return ecrire(valeur);
    return lire(valeur);
}

} // namespace

Integer TBaseSerialiseur::SerialiserBool(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur)
{
    // A C++ bool may hold only 0 or 1: the byte read is taken as true when
    // it is not 0 (see IFormateurTypesSimples::LireBooleen(bool&)).
    return Deplacer<bool>(
        AMode, AContenu, [&](bool& v) { return AFormateur->EcrireBooleen(TBooleenOctet(v)); },
        [&](bool& v) { return AFormateur->LireBooleen(v); });
}

Integer TBaseSerialiseur::SerialiserChar(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur)
{
    return Deplacer<WideChar>(
        AMode, AContenu, [&](WideChar& v) { return AFormateur->EcrireChar(v); },
        [&](WideChar& v) { return AFormateur->LireChar(v); });
}

Integer TBaseSerialiseur::SerialiserInteger(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur)
{
    return Deplacer<Integer>(
        AMode, AContenu, [&](Integer& v) { return AFormateur->EcrireEntier(v); },
        [&](Integer& v) { return AFormateur->LireEntier(v); });
}

Integer TBaseSerialiseur::SerialiserWord(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur)
{
    return Deplacer<Word>(
        AMode, AContenu, [&](Word& v) { return AFormateur->EcrireWord(v); },
        [&](Word& v) { return AFormateur->LireWord(v); });
}

Integer TBaseSerialiseur::SerialiserCardinal(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur)
{
    return Deplacer<Cardinal>(
        AMode, AContenu, [&](Cardinal& v) { return AFormateur->EcrireCardinal(v); },
        [&](Cardinal& v) { return AFormateur->LireCardinal(v); });
}

Integer TBaseSerialiseur::SerialiserDouble(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur)
{
    return Deplacer<double>(
        AMode, AContenu, [&](double& v) { return AFormateur->EcrireDouble(v); },
        [&](double& v) { return AFormateur->LireDouble(v); });
}

Integer TBaseSerialiseur::SerialiserTDateTime(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur)
{
    return Deplacer<TDateTime>(
        AMode, AContenu, [&](TDateTime& v) { return AFormateur->EcrireDateTime(v); },
        [&](TDateTime& v) { return AFormateur->LireDateTime(v); });
}

Integer TBaseSerialiseur::SerialiserString(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur)
{
    return Deplacer<QString>(
        AMode, AContenu, [&](QString& v) { return AFormateur->EcrireString(v); },
        [&](QString& v) {
            v.clear();
            return AFormateur->LireString(v);
        });
}

Integer TBaseSerialiseur::SerialiserShortString(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur)
{
    auto* image = static_cast<Byte*>(AContenu);
    if (AMode == TypeModeSerialisation::mSerialise) {
        const QByteArray octets(reinterpret_cast<const char*>(image + 1), image[0]);
        return AFormateur->EcrireString(TEncoding::ANSI()->GetString(octets));
    }
    QString texte;
    const Integer n = AFormateur->LireString(texte);
    if (n < 0)
        return n;
    // The image holds 255 characters at most; each character of the text is
    // one byte of the code page once the text is cut.
    QByteArray octets = TEncoding::ANSI()->GetBytes(texte.left(255));
    octets.truncate(255);
    image[0] = Byte(octets.size());
    std::memcpy(image + 1, octets.constData(), std::size_t(octets.size()));
    return n;
}

Integer TBaseSerialiseur::SerialiserShortInt(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur)
{
    return Deplacer<ShortInt>(
        AMode, AContenu, [&](ShortInt& v) { return AFormateur->EcrireShortInt(v); },
        [&](ShortInt& v) { return AFormateur->LireShortInt(v); });
}

Integer TBaseSerialiseur::SerialiserByte(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur)
{
    return Deplacer<Byte>(
        AMode, AContenu, [&](Byte& v) { return AFormateur->EcrireByte(v); },
        [&](Byte& v) { return AFormateur->LireByte(v); });
}

Integer TBaseSerialiseur::SerialiserSmallInt(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur)
{
    return Deplacer<SmallInt>(
        AMode, AContenu, [&](SmallInt& v) { return AFormateur->EcrireSmallInt(v); },
        [&](SmallInt& v) { return AFormateur->LireSmallInt(v); });
}

Integer TBaseSerialiseur::SerialiserSingle(TypeModeSerialisation AMode, void* AContenu, IFormateurTypesSimples* AFormateur)
{
    return Deplacer<float>(
        AMode, AContenu, [&](float& v) { return AFormateur->EcrireSingle(v); },
        [&](float& v) { return AFormateur->LireSingle(v); });
}

// ---------------------------------------------------------------------------

void TInfosGlobalesSerialiseurs::EnregistrerTypesDeBase()
{
    EnregistrerType(TypeInfo<Cardinal>(), &TBaseSerialiseur::SerialiserCardinal);
    EnregistrerType(TypeInfo<TDateTime>(), &TBaseSerialiseur::SerialiserTDateTime);
    EnregistrerType(TypeInfo<bool>(), &TBaseSerialiseur::SerialiserBool);
    EnregistrerType(TypeInfo<Integer>(), &TBaseSerialiseur::SerialiserInteger);
    EnregistrerType(TypeInfo<double>(), &TBaseSerialiseur::SerialiserDouble);
    EnregistrerType(TypeInfo<Word>(), &TBaseSerialiseur::SerialiserWord);
    EnregistrerType(TypeInfo<char16_t>(), &TBaseSerialiseur::SerialiserChar);
    EnregistrerType(TypeInfo<QChar>(), &TBaseSerialiseur::SerialiserChar);
    EnregistrerType(TypeInfo<QString>(), &TBaseSerialiseur::SerialiserString);
}

TSerialiseur_ TInfosGlobalesSerialiseurs::Fabriquer(PTypeInfo ATypeInfo, Integer ASize)
{
    if (!ATypeInfo)
        return nullptr;
    if (auto* attribut = TAttributsTypes::Premier<DefaultSerializer>(ATypeInfo))
        return attribut->FSerialiseur_;
    // Narrow integers, one-byte characters and four-byte floats get a
    // serializer of their own width: a wider one would overrun the value.
    switch (ATypeInfo->Kind) {
    case tkInteger:
        switch (ASize) {
        case 1:
            return ATypeInfo->OrdType == otSByte ? &TBaseSerialiseur::SerialiserShortInt : &TBaseSerialiseur::SerialiserByte;
        case 2:
            return ATypeInfo->OrdType == otSWord ? &TBaseSerialiseur::SerialiserSmallInt : &TBaseSerialiseur::SerialiserWord;
        default:
            return &TBaseSerialiseur::SerialiserInteger;
        }
    case tkChar:
    case tkWChar:
        return ASize == 1 ? &TBaseSerialiseur::SerialiserByte : &TBaseSerialiseur::SerialiserChar;
    case tkFloat:
        if (ASize == 4 || ATypeInfo->FloatType == ftSingle)
            return &TBaseSerialiseur::SerialiserSingle;
        return &TBaseSerialiseur::SerialiserDouble;
    case tkString:
        return &TBaseSerialiseur::SerialiserShortString;
    case tkUString:
        return &TBaseSerialiseur::SerialiserString;
    default:
        return nullptr;
    }
}
