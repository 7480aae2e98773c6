#include "archive/zip/ErreursExtractionArchiveHebergement.h"

#include "compat/rtl/Format.h"

QString TErreurExtracteurVersionNonSupportee::GetMessage()
{
    return Format(RS_ErreursExtractionArchiveHebergement::SVersionSuperieure, {TexteVersion(FVersionFichier), TexteVersion(FVersionHebergee)}) +
           QStringLiteral("\r\n") + QString(RS_ErreursExtractionArchiveHebergement::SDemanderDerniereVersion);
}

void TErreurExtracteurVersionNonSupportee::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    SerialiserVersion(FVersionFichier, AFormateur);
    SerialiserVersion(FVersionHebergee, AFormateur);
}

void TErreurExtracteurVersionNonSupportee::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    FVersionFichier = DeserialiserVersion(AFormateur);
    FVersionHebergee = DeserialiserVersion(AFormateur);
}

void InitialiserUnite_ErreursExtractionArchiveHebergement()
{
    TObjetSerialisable::DeclarerMetaInfoClasse<TErreurExtracteurArchiveIdent>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TErreurExtracteurArchiveNumeroHebergement>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TErreurExtracteurVersionNonSupportee>();
}
