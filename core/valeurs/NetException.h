#pragma once
// The root of the networked base's exceptions and the one this layer
// raises: reading a base file, a section or a set of parameters failed.
// They carry the result gathered so far and travel with their class.

#include "core/results/Resultat.h"

class EExceptionNet : public EResultat
{
    CV_EXCEPTION(EExceptionNet, EResultat)
};

class EExceptionLectureFichier : public EExceptionNet
{
    CV_EXCEPTION(EExceptionLectureFichier, EExceptionNet)
};

// Declares both classes, so that the other side can read them back.
void InitialiserUnite_NetException();
