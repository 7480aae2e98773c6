#include "compat/rtl/Exceptions.h"

#include <cerrno>
#include <cstring>

const char* Exception::what() const noexcept
{
    if (FUtf8.isEmpty())
        FUtf8 = FMessage.toUtf8();
    return FUtf8.constData();
}

QString SysErrorMessage(int code)
{
    char tampon[256] = {};
    // The GNU strerror_r returns the text, which may not be in the buffer.
    const char* texte = strerror_r(code, tampon, sizeof tampon);
    return QString::fromLocal8Bit(texte);
}

void RaiseLastOSError(int code)
{
    EOSError e = code != 0 ? EOSError(RS_SysConst::SOSError, {code, SysErrorMessage(code)})
                           : EOSError(QString(RS_SysConst::SUnkOSError));
    e.ErrorCode = Cardinal(code);
    throw e;
}

void RaiseLastOSError()
{
    RaiseLastOSError(errno);
}
