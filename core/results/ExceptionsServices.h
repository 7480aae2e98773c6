#pragma once
// The exceptions that the domain services raise for bad arguments, invalid
// references and refused operations. They travel to the client with their
// class and fields; the raiser fills the public fields after construction.

#include "core/results/ExceptionSerialisable.h"

#include "compat/rtl/Sets.h"

// The calendar's set of week numbers (the same type under the same name).
using TypeNumerosCycles = TEnsembleIntervalle<1, 62>;

class EArgumentInvalide : public EExceptionSerialisable
{
    CV_EXCEPTION(EArgumentInvalide, EExceptionSerialisable)
};

// An article refers to what does not exist.
class EContenuArticleAvecRefInvalide : public EExceptionSerialisable
{
    CV_EXCEPTION(EContenuArticleAvecRefInvalide, EExceptionSerialisable)

    // Message, then the table's class.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // The class of the typed table concerned.
    TClass ClasseXi = nullptr;
};

class EReferenceInvalide : public EExceptionSerialisable
{
    CV_EXCEPTION(EReferenceInvalide, EExceptionSerialisable)

    // Message, then the table's class, then the article number.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TClass ClasseXi = nullptr;
    Cardinal Numero = 0;
};

class EOperationNonApplicable : public EExceptionSerialisable
{
    CV_EXCEPTION(EOperationNonApplicable, EExceptionSerialisable)
};

class EEtapeRefusee : public EOperationNonApplicable
{
    CV_EXCEPTION(EEtapeRefusee, EOperationNonApplicable)
};

// A change of weeks that meets holidays.
class EAmenagementDomaineFerie : public EOperationNonApplicable
{
    CV_EXCEPTION(EAmenagementDomaineFerie, EOperationNonApplicable)

    // Message, then the weeks through the formatter's type-driven writer.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // The weeks in conflict with a holiday.
    TypeNumerosCycles FCyclesConflit;
};

class EErreurAnormale : public EExceptionSerialisable
{
    CV_EXCEPTION(EErreurAnormale, EExceptionSerialisable)
};

// Declares the meta-information of the seven classes above.
void InitialiserUnite_ExceptionsServices();
