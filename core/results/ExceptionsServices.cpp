#include "core/results/ExceptionsServices.h"

void EContenuArticleAvecRefInvalide::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireClasse(ClasseXi);
}

void EContenuArticleAvecRefInvalide::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireClasse(ClasseXi);
}

void EReferenceInvalide::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireClasse(ClasseXi);
    AFormateur->EcrireCardinal(Numero);
}

void EReferenceInvalide::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireClasse(ClasseXi);
    AFormateur->LireCardinal(Numero);
}

void EAmenagementDomaineFerie::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->GetMethodesParametrees()->Ecrire(FCyclesConflit);
}

void EAmenagementDomaineFerie::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->GetMethodesParametrees()->Lire(FCyclesConflit);
}

void InitialiserUnite_ExceptionsServices()
{
    EExceptionSerialisable::DeclarerMetaInfoClasse<EArgumentInvalide>();
    EExceptionSerialisable::DeclarerMetaInfoClasse<EContenuArticleAvecRefInvalide>();
    EExceptionSerialisable::DeclarerMetaInfoClasse<EReferenceInvalide>();
    EExceptionSerialisable::DeclarerMetaInfoClasse<EOperationNonApplicable>();
    EExceptionSerialisable::DeclarerMetaInfoClasse<EEtapeRefusee>();
    EExceptionSerialisable::DeclarerMetaInfoClasse<EAmenagementDomaineFerie>();
    EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurAnormale>();
}
