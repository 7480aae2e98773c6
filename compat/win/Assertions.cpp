#include "compat/win/Assertions.h"

#include "compat/rtl/Exceptions.h"

#include <atomic>

namespace {

std::atomic<TAssertErrorProc>& Gestionnaire()
{
    static std::atomic<TAssertErrorProc> gestionnaire{&AssertionStandard};
    return gestionnaire;
}

} // namespace

TAssertErrorProc AssertErrorProc()
{
    return Gestionnaire().load();
}

void SetAssertErrorProc(TAssertErrorProc AProc)
{
    Gestionnaire().store(AProc ? AProc : &AssertionStandard);
}

void AssertionStandard(const QString& AMessage, const QString& AFichier, Integer ALigne)
{
    throw EAssertionFailed(Format(RS_Assertions::SAssertError.Texte(), {AMessage, AFichier, ALigne}));
}

void EchecAssertion(const QString& AMessage, const char* AFichier, int ALigne)
{
    AssertErrorProc()(AMessage, QString::fromUtf8(AFichier), ALigne);
}

void EchecAssertion(const char* AFichier, int ALigne)
{
    EchecAssertion(QString(RS_SysConst::SAssertionFailed), AFichier, ALigne);
}
