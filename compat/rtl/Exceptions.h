#pragma once
// The exception root and the run-time's exception family with their French
// messages. Every exception is a TObject with a class reference, so that it
// can travel by class name and be raised again with its dynamic type.
//
//   class EMonErreur : public Exception { CV_EXCEPTION(EMonErreur, Exception) };
//   throw EMonErreur(u"message"_s);
//   throw EMonErreur(Format(u"... %s", {x}));

#include "compat/rtl/Format.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/System.h"

#include <QByteArray>
#include <QString>

#include <exception>

class Exception : public TObject, public std::exception
{
    CV_CLASSE(Exception, TObject)

    Exception() = default;
    explicit Exception(const QString& message) : FMessage(message) {}
    Exception(const QString& format, std::initializer_list<TVarRec> args) : FMessage(::Format(format, args)) {}
    Exception(const TChaineRessource& message) : FMessage(message.Texte()) {}
    Exception(const TChaineRessource& format, std::initializer_list<TVarRec> args) : FMessage(::Format(format.Texte(), args)) {}
    // Unlike other objects, exceptions are values: C++ throws copies of them
    // and Clone/Relancer copy them with their dynamic type.
    Exception(const Exception& autre) : TObject(), std::exception(autre), FMessage(autre.FMessage) {}
    Exception& operator=(const Exception& autre)
    {
        std::exception::operator=(autre);
        SetMessage(autre.FMessage);
        return *this;
    }

    const QString& Message() const { return FMessage; }
    void SetMessage(const QString& message) { FMessage = message; FUtf8.clear(); }
    const char* what() const noexcept override;

    // A copy with the dynamic type (caller owns it) and a raise of *this with
    // its dynamic type.
    virtual Exception* Clone() const { return new Exception(*this); }
    [[noreturn]] virtual void Relancer() const { throw *this; }

private:
    QString FMessage;
    mutable QByteArray FUtf8;
};

// Inside the body of every exception class, first. Inherits the
// constructors of the parent.
#define CV_EXCEPTION(Nom, NomParent)                                                                 \
    CV_CLASSE(Nom, NomParent)                                                                        \
    using NomParent::NomParent;                                                                      \
    Nom* Clone() const override { return new Nom(*this); }                                          \
    [[noreturn]] void Relancer() const override { throw *this; }                                     \
                                                                                                     \
public:

// Exceptions whose parameterless constructor carries the run-time's message.
#define CV_EXCEPTION_MESSAGE(Nom, NomParent, Ressource)                                              \
    CV_EXCEPTION(Nom, NomParent)                                                                     \
    Nom() : NomParent(QString(Ressource)) {}                                                         \
                                                                                                     \
public:

namespace RS_SysConst {
CV_RESOURCESTRING(SysConst, SRangeError, "Erreur de vérification d'étendue")
CV_RESOURCESTRING(SysConst, SIntOverflow, "Débordement d'entier")
CV_RESOURCESTRING(SysConst, SDivByZero, "Division par zéro")
CV_RESOURCESTRING(SysConst, SInvalidOp, "Opération en virgule flottante incorrecte")
CV_RESOURCESTRING(SysConst, SZeroDivide, "Division en virgule flottante par zéro")
CV_RESOURCESTRING(SysConst, SOverflow, "Débordement en virgule flottante")
CV_RESOURCESTRING(SysConst, SUnderflow, "Débordement négatif en virgule flottante")
CV_RESOURCESTRING(SysConst, SInvalidCast, "Transtypage incorrect")
CV_RESOURCESTRING(SysConst, SIntfCastError, "Interface non supportée")
CV_RESOURCESTRING(SysConst, SOutOfMemory, "Mémoire insuffisante")
CV_RESOURCESTRING(SysConst, SInvalidPointer, "Opération de pointeur incorrecte")
CV_RESOURCESTRING(SysConst, SAccessViolation, "Violation d'accès")
CV_RESOURCESTRING(SysConst, SOperationAborted, "Opération abandonnée")
CV_RESOURCESTRING(SysConst, SAssertionFailed, "Echec de l'assertion")
CV_RESOURCESTRING(SysConst, SInvalidInteger, "'%s' n'est pas une valeur entière correcte")
CV_RESOURCESTRING(SysConst, SInvalidFloat, "'%s' n'est pas une valeur en virgule flottante correcte")
CV_RESOURCESTRING(SysConst, SInvalidBoolean, "'%s' n'est pas une valeur booléenne correcte")
CV_RESOURCESTRING(SysConst, SInvalidDate, "'%s' n'est pas une date correcte")
CV_RESOURCESTRING(SysConst, SDateEncodeError, "Argument incorrect pour le codage de date")
CV_RESOURCESTRING(SysConst, STimeEncodeError, "Argument incorrect pour le codage de l'heure")
CV_RESOURCESTRING(SysConst, SInvalidFormat, "Format '%s' incorrect ou incompatible avec l'argument")
CV_RESOURCESTRING(SysConst, SArgumentMissing, "Aucun argument pour le format '%s'")
CV_RESOURCESTRING(SysConst, SInvalidGUID, "'%s' n'est pas une valeur GUID correcte")
CV_RESOURCESTRING(SysConst, SListIndexError, "Index de liste hors limites (%d)")
CV_RESOURCESTRING(SysConst, SDuplicateItem, "Doublons non autorisés")
CV_RESOURCESTRING(SysConst, SSortedListError, "Opération non autorisée sur une liste triée")
CV_RESOURCESTRING(SysConst, SListCapacityError, "Capacité de la liste hors limites (%d)")
CV_RESOURCESTRING(SysConst, SListCountError, "Compte de la liste hors limites (%d)")
CV_RESOURCESTRING(SysConst, SGenericItemNotFound, "Elément introuvable")
CV_RESOURCESTRING(SysConst, SReadError, "Erreur de lecture du flux")
CV_RESOURCESTRING(SysConst, SWriteError, "Erreur d'écriture dans le flux")
CV_RESOURCESTRING(SysConst, SArgumentOutOfRange, "Argument hors limites")
CV_RESOURCESTRING(SysConst, SOSError, "Erreur système. Code : %d.\n%s")
CV_RESOURCESTRING(SysConst, SUnkOSError, "Une erreur d'appel à une fonction du système d'exploitation s'est produite")
} // namespace RS_SysConst

class EAbort : public Exception { CV_EXCEPTION_MESSAGE(EAbort, Exception, RS_SysConst::SOperationAborted) };
class EHeapException : public Exception { CV_EXCEPTION(EHeapException, Exception) };
class EOutOfMemory : public EHeapException { CV_EXCEPTION_MESSAGE(EOutOfMemory, EHeapException, RS_SysConst::SOutOfMemory) };
class EInvalidPointer : public EHeapException { CV_EXCEPTION_MESSAGE(EInvalidPointer, EHeapException, RS_SysConst::SInvalidPointer) };
class EExternal : public Exception { CV_EXCEPTION(EExternal, Exception) };
class EIntError : public EExternal { CV_EXCEPTION(EIntError, EExternal) };
class EDivByZero : public EIntError { CV_EXCEPTION_MESSAGE(EDivByZero, EIntError, RS_SysConst::SDivByZero) };
class ERangeError : public EIntError { CV_EXCEPTION_MESSAGE(ERangeError, EIntError, RS_SysConst::SRangeError) };
class EIntOverflow : public EIntError { CV_EXCEPTION_MESSAGE(EIntOverflow, EIntError, RS_SysConst::SIntOverflow) };
class EMathError : public EExternal { CV_EXCEPTION(EMathError, EExternal) };
class EInvalidOp : public EMathError { CV_EXCEPTION_MESSAGE(EInvalidOp, EMathError, RS_SysConst::SInvalidOp) };
class EZeroDivide : public EMathError { CV_EXCEPTION_MESSAGE(EZeroDivide, EMathError, RS_SysConst::SZeroDivide) };
class EOverflow : public EMathError { CV_EXCEPTION_MESSAGE(EOverflow, EMathError, RS_SysConst::SOverflow) };
class EUnderflow : public EMathError { CV_EXCEPTION_MESSAGE(EUnderflow, EMathError, RS_SysConst::SUnderflow) };
class EAccessViolation : public EExternal { CV_EXCEPTION_MESSAGE(EAccessViolation, EExternal, RS_SysConst::SAccessViolation) };
class EInvalidCast : public Exception { CV_EXCEPTION_MESSAGE(EInvalidCast, Exception, RS_SysConst::SInvalidCast) };
class EIntfCastError : public Exception { CV_EXCEPTION_MESSAGE(EIntfCastError, Exception, RS_SysConst::SIntfCastError) };
class EConvertError : public Exception { CV_EXCEPTION(EConvertError, Exception) };
class EAssertionFailed : public Exception { CV_EXCEPTION_MESSAGE(EAssertionFailed, Exception, RS_SysConst::SAssertionFailed) };
class EArgumentException : public Exception { CV_EXCEPTION(EArgumentException, Exception) };
class EArgumentOutOfRangeException : public EArgumentException { CV_EXCEPTION_MESSAGE(EArgumentOutOfRangeException, EArgumentException, RS_SysConst::SArgumentOutOfRange) };
class EArgumentNilException : public EArgumentException { CV_EXCEPTION(EArgumentNilException, EArgumentException) };
class ENotSupportedException : public Exception { CV_EXCEPTION(ENotSupportedException, Exception) };
class ENotImplemented : public Exception { CV_EXCEPTION(ENotImplemented, Exception) };
class EInvalidOpException : public Exception { CV_EXCEPTION(EInvalidOpException, Exception) };
class EListError : public Exception { CV_EXCEPTION(EListError, Exception) };
class EStringListError : public Exception { CV_EXCEPTION(EStringListError, Exception) };
class EStreamError : public Exception { CV_EXCEPTION(EStreamError, Exception) };
class EFilerError : public EStreamError { CV_EXCEPTION(EFilerError, EStreamError) };
class EReadError : public EFilerError { CV_EXCEPTION_MESSAGE(EReadError, EFilerError, RS_SysConst::SReadError) };
class EWriteError : public EFilerError { CV_EXCEPTION_MESSAGE(EWriteError, EFilerError, RS_SysConst::SWriteError) };
class EFOpenError : public EFilerError { CV_EXCEPTION(EFOpenError, EFilerError) };
class EFCreateError : public EFilerError { CV_EXCEPTION(EFCreateError, EFilerError) };
class EEncodingError : public Exception { CV_EXCEPTION(EEncodingError, Exception) };
class EVariantError : public Exception { CV_EXCEPTION(EVariantError, Exception) };
class EPropertyError : public Exception { CV_EXCEPTION(EPropertyError, Exception) };

// System errors: the code and the system's text.
class EOSError : public Exception
{
    CV_EXCEPTION(EOSError, Exception)
    Cardinal ErrorCode = 0;
};
class EInOutError : public Exception
{
    CV_EXCEPTION(EInOutError, Exception)
    Integer ErrorCode = 0;
};

// The last system error (errno) as EOSError, "Erreur système. Code : %d.\n%s".
[[noreturn]] void RaiseLastOSError();
[[noreturn]] void RaiseLastOSError(int code);
// The text the system gives for an error code.
QString SysErrorMessage(int code);
